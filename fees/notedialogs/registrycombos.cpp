#include "fees/notedialogs/registrycombos.h"

#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/records/records.h"
#include "platform/vb/conversions.h"
#include "platform/vb/dates.h"

namespace kvb {

namespace {

// Parameters without a name in the catalogue's list yet.
constexpr Pref registrycombosCapitalGainsAccount = Pref(209); // "Compte 'Impôt sur plus value'"
constexpr Pref registrycombosDefaultRegistry = Pref(216);     // "Bureau hypo par défaut"
constexpr int registrycombosAccountLength = 8;

// The title with its dots made blanks and the word beginning "HYP" dropped.
QString registrycombosTitle(QString title)
{
    title.replace(u'.', u' ');
    QStringList words = title.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].toUpper().startsWith(QStringLiteral("HYP"))) {
            words.removeAt(i);
            break;
        }
    }
    return words.join(u' ').simplified();
}

} // namespace

RegistryChoice HypoRegistryItems()
{
    const int digits = registrycombosAccountLength - 4;
    const QString low = QStringLiteral("4422") + QString(digits, u'0');
    const QString high = QStringLiteral("4422") + QString(digits, u'9');
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE ((NCPT>=? AND NCPT<=?)) AND TYPE=0 AND CLASSE='' ORDER BY NCPT"),
        platform::db::dbOpenSnapshot, {low, high});
    const QString excluded = ReadPref(registrycombosCapitalGainsAccount);
    const QString preferred = ReadPref(registrycombosDefaultRegistry);
    RegistryChoice choice;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString account = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
        if (account == excluded)
            continue;
        choice.items.append(account.right(4) + QStringLiteral(" - ") +
                            registrycombosTitle(platform::CStr(GetField(rs, QStringLiteral("LIB")))));
    }
    if (!choice.items.isEmpty())
        choice.selected = 0;
    for (qsizetype i = 0; i < choice.items.size(); ++i) {
        if (!preferred.isEmpty() && choice.items[i].left(4) == preferred.left(4)) {
            choice.selected = int(i);
            break;
        }
    }
    return choice;
}

const QStringList& MoisTvaItems()
{
    static const QStringList items = {QStringLiteral("0 - Pair"), QStringLiteral("1 - Impair")};
    return items;
}

} // namespace kvb
