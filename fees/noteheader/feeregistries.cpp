#include "fees/noteheader/feeregistries.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffvariables.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

#include <QDate>

namespace kvb {

namespace {

// The registry accounts of the select, but parameter 209's, each as its last four digits, " - " and
// its title made short by the label rule given.
QStringList feeregistriesList(const QString& sql, QString (*label)(QString))
{
    QStringList registries;
    const QString excluded = ReadPref(Pref(209)).trimmed();
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString account = platform::CStr(GetField(rs, QStringLiteral("NCPT"))).trimmed();
        if (!excluded.isEmpty() && account == excluded)
            continue;
        registries << account.right(4) + QStringLiteral(" - ") + label(platform::CStr(GetField(rs, QStringLiteral("LIB"))));
    }
    rs.Close();
    return registries;
}

// A note's: dots made blanks, the words beginning "HYP" dropped.
QString feeregistriesNoteLabel(QString title)
{
    QStringList words = title.replace(u'.', u' ').split(u' ');
    words.removeIf([](const QString& word) { return word.toUpper().startsWith(u"HYP"); });
    return words.join(u' ').simplified();
}

// A project's: from "HYPO" on when the title holds it, then what follows the first blank.
QString feeregistriesProjectLabel(QString title)
{
    if (const qsizetype hypo = title.indexOf(QStringLiteral("HYPO")); hypo >= 0)
        title = title.mid(hypo);
    if (const qsizetype blank = title.indexOf(u' '); blank >= 0)
        title = title.mid(blank + 1).trimmed();
    return title;
}

} // namespace

QStringList FeeMortgageRegistries()
{
    return feeregistriesList(
        QStringLiteral("SELECT * FROM CPT WHERE ((NCPT>='44220000' AND NCPT<='44229999')) AND TYPE=0 AND CLASSE='' "
                       "ORDER BY NCPT"),
        feeregistriesNoteLabel);
}

QStringList ProjectMortgageRegistries()
{
    return feeregistriesList(
        QStringLiteral("SELECT * FROM CPT WHERE NCPT>='44220000' AND NCPT<='44229999' AND CLASSE='' ORDER BY NCPT"),
        feeregistriesProjectLabel);
}

int FeeDefaultRegistry(const QStringList& registries)
{
    if (registries.isEmpty())
        return -1;
    const QString preferred = ReadPref(Pref(216)).trimmed();
    for (int index = 0; index < registries.size(); ++index) {
        if (!preferred.isEmpty() && registries[index].left(4) == preferred.left(4))
            return index;
    }
    return 0;
}

int FeeRegistryOf(const QStringList& registries, const QString& code)
{
    const QString padded = code.trimmed().rightJustified(4, u'0');
    for (int index = 0; index < registries.size(); ++index) {
        if (registries[index].left(4) == padded)
            return index;
    }
    return -1;
}

QString FeeUnknownRegistry(const QString& code)
{
    return code.trimmed() + QStringLiteral(" COMPTE INTROUVABLE");
}

QStringList FeeVatRates()
{
    const double reduced = ParseMt(GetVarTaxeValue(QStringLiteral("TVAR"), ReadPref(Pref::DateComptable)));
    return {QStringLiteral("Taux normal"),
            QStringLiteral("Taux réduit (") + FormatNum(reduced * 100, QStringLiteral("0.00")) + QStringLiteral("%)"),
            QStringLiteral("Taux zéro %")};
}

int FeeVatMonth(const QString& deedDate)
{
    const int rule = int(platform::Val(ReadPref(Pref::TaxeUtilisationComptesTvaTimbres)));
    QString date;
    if (rule == 1)
        date = ReadPref(Pref::DateComptable);
    else if (rule == 0)
        date = deedDate;
    if (!platform::IsDate(date))
        return -1;
    return platform::Month(platform::CDate(date)) % 2;
}

const QStringList& MoisTvaItems()
{
    static const QStringList items = {QStringLiteral("0 - Pair"), QStringLiteral("1 - Impair")};
    return items;
}

} // namespace kvb
