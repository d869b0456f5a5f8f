#include "rents/letters/lease/rentlettervars.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/records/year/maindb.h"
#include "core/settings/programini.h"
#include "core/text/strings/textclean.h"
#include "platform/db/values/daoconstants.h"
#include "print/letters/merge/fusionvars.h"
#include "rents/letters/lease/rentlettertext.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <iterator>

namespace kvb {

QString RentLetterDefaultTitle()
{
    return QStringLiteral("Madame, Monsieur");
}

QString RentLetterPref(Pref pref)
{
    static RentLetterRunMemo<int, QString> kept;
    return kept.Get(int(pref), [pref] { return ReadPref(pref); });
}

bool RentLetterRunLoad::Grouped(bool& fill)
{
    fill = false;
    const quint64 run = FusionRunId();
    if (run == 0)
        return false;
    if (run != run_) {
        run_ = run;
        letters_ = 0;
    }
    if (++letters_ < 2)
        return false;
    fill = letters_ == 2;
    return true;
}

QString RentLetterheadName()
{
    return QStringLiteral("Entête vierge") + ReadProgramParam(QStringLiteral("NUMENTETEGESTION"), QString()).trimmed()
           + QStringLiteral(".rtf");
}

void SetRentLetterVar(const QString& name, const QString& text)
{
    SetFusionVar(name, RtfMergeText(text));
}

QString RentLetterParagraphs(const QString& text)
{
    QStringList parts;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        parts << RtfMergeText(line);
    return parts.join(QStringLiteral("\\par "));
}

QString RentLetterAmount(double amount)
{
    // A run's letters write the same amounts over and over (nothing due, the rents, the
    // charges): each is formatted once for the run.
    static RentLetterRunMemo<quint64, QString> kept;
    return kept.Get(RentLetterAmountKey(amount), [amount] { return FormatNum(amount, AmountFormat()); });
}

QString RentLetterMoney(double amount)
{
    static RentLetterRunMemo<quint64, QString> kept;
    return kept.Get(RentLetterAmountKey(amount), [amount] {
        QString text = RentLetterAmount(amount) + QStringLiteral(" ") + Settings().BookCurrency;
        return SpacesToNbsp(text);
    });
}

namespace {

// The date as "dd<separator>MM<separator>yyyy" would write it, without reading the format for
// each of the letters' many dates.
QString rentlettervarsDate(const QDate& date, char16_t separator)
{
    if (!date.isValid())
        return QString();
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day); // one conversion of the day number
    if (year < 1000 || year > 9999)
        return date.toString(QStringLiteral("dd") + QChar(separator) + QStringLiteral("MM") + QChar(separator) + QStringLiteral("yyyy"));
    const auto digit = [](int value) { return char16_t(u'0' + value); };
    const char16_t text[] = {digit(day / 10),    digit(day % 10),         separator,
                             digit(month / 10),  digit(month % 10),       separator,
                             digit(year / 1000), digit(year / 100 % 10), digit(year / 10 % 10),
                             digit(year % 10)};
    return QString(reinterpret_cast<const QChar*>(text), std::size(text));
}

} // namespace

QString RentLetterDotted(const QDate& date)
{
    return rentlettervarsDate(date, u'.');
}

QString RentLetterDate(const QDate& date)
{
    return rentlettervarsDate(date, u'/');
}

QString RentLetterTrimmed(const platform::db::Recordset& rs, const char* field)
{
    return RowText(rs, field).trimmed();
}

namespace {

// The names of an address's variables under the prefix: ADR1 to ADR6, then TITRE; made once.
const std::array<QString, 7>& rentlettervarsAddressNames(const QString& prefix)
{
    static QHash<QString, std::array<QString, 7>> kept;
    auto it = kept.find(prefix);
    if (it == kept.end()) {
        std::array<QString, 7> names;
        for (int i = 0; i < 6; ++i)
            names[size_t(i)] = prefix + QStringLiteral("ADR") + QChar(u'1' + i);
        names[6] = prefix + QStringLiteral("TITRE");
        it = kept.insert(prefix, names);
    }
    return it.value();
}

// An address's seven values merged, in the order of rentlettervarsAddressNames.
std::array<QString, 7> rentlettervarsAddress(const platform::db::Recordset& account, bool dropComma)
{
    QString title = RentLetterTrimmed(account, "TITRE");
    if (title.isEmpty())
        title = RentLetterDefaultTitle();
    else if (dropComma && title.endsWith(u','))
        title.chop(1);
    return {RtfMergeText(RentLetterTrimmed(account, "JFC_NOM")),
            RtfMergeText(RentLetterTrimmed(account, "JFC_ADRESSE")),
            RtfMergeText(RentLetterTrimmed(account, "JFC_COMPADR1")),
            RtfMergeText(RentLetterTrimmed(account, "JFC_COMPADR2")),
            RtfMergeText((RowText(account, "JFC_CODPOST") + QStringLiteral(" ") + RowText(account, "JFC_VILLE")).trimmed()),
            RtfMergeText(RentLetterTrimmed(account, "JFC_PAYS")),
            RtfMergeText(title)};
}

} // namespace

void SetRentLetterAddress(const platform::db::Recordset& account, const QString& prefix, bool dropComma)
{
    SetRentLetterAddress(account, {prefix}, dropComma);
}

void SetRentLetterAddress(const platform::db::Recordset& account, std::initializer_list<QString> prefixes, bool dropComma)
{
    // Read and escaped once, whatever the number of prefixes.
    const std::array<QString, 7> merged = rentlettervarsAddress(account, dropComma);
    for (const QString& prefix : prefixes) {
        const std::array<QString, 7>& names = rentlettervarsAddressNames(prefix);
        for (size_t i = 0; i < names.size(); ++i)
            SetFusionVar(names[i], merged[i]);
    }
}

QList<std::pair<QString, QString>> RentLetterAddressVars(const platform::db::Recordset& account, const QString& prefix,
                                                         bool dropComma)
{
    const std::array<QString, 7> merged = rentlettervarsAddress(account, dropComma);
    const std::array<QString, 7>& names = rentlettervarsAddressNames(prefix);
    QList<std::pair<QString, QString>> vars;
    for (size_t i = 0; i < names.size(); ++i)
        vars.append({names[i], merged[i]});
    return vars;
}

void SetRentLetterTiers(qint32 tiers)
{
    if (tiers == 0)
        return;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {tiers});
    if (!rs.Eof()) {
        SetRentLetterVar(QStringLiteral("TIERS-ADR1"), RentLetterTrimmed(rs, "ADR1"));
        SetRentLetterVar(QStringLiteral("TIERS-ADR2"), RentLetterTrimmed(rs, "ADR2"));
        SetRentLetterVar(QStringLiteral("TIERS-ADR3"), RentLetterTrimmed(rs, "ADR3"));
        SetRentLetterVar(QStringLiteral("TIERS-ADR4"), (RowText(rs, "CP") + QStringLiteral(" ") + RowText(rs, "LOC")).trimmed());
        SetRentLetterVar(QStringLiteral("TIERS-MANDAT"), RentLetterTrimmed(rs, "MANDAT"));
        SetRentLetterVar(QStringLiteral("TIERS-TEL"), RentLetterTrimmed(rs, "TEL"));
        SetRentLetterVar(QStringLiteral("TIERS-FAX"), RentLetterTrimmed(rs, "FAX"));
        SetRentLetterVar(QStringLiteral("TIERS-TITRE"), RentLetterDefaultTitle());
    }
    rs.Close();
}

RentLetterStreet RentLetterStreetOf(const platform::db::Recordset& building)
{
    const QString no = RentLetterTrimmed(building, "NO");
    const QString cp = RentLetterTrimmed(building, "CP");
    return {(no.isEmpty() ? QString() : no + QStringLiteral(", ")) + RentLetterTrimmed(building, "ADR"),
            (cp.isEmpty() ? QString() : cp + QStringLiteral(" ")) + RentLetterTrimmed(building, "LOC")};
}

void SetRentLetterLotAddress(const platform::db::Recordset& building, const platform::db::Recordset& lot)
{
    SetRentLetterLotAddress(RentLetterStreetOf(building), lot);
}

void SetRentLetterLotAddress(const RentLetterStreet& street, const platform::db::Recordset& lot)
{
    QStringList place;
    for (const char* field : {"ENTREE", "BATIMENT", "NIVEAU", "PORTE"}) {
        const QString part = RentLetterTrimmed(lot, field);
        if (!part.isEmpty())
            place << part;
    }
    QString adr1 = street.street;
    if (!place.isEmpty())
        adr1 += QStringLiteral(" - ") + place.join(u' ');
    SetRentLetterVar(QStringLiteral("BAIL-ADR1"), adr1);
    SetRentLetterVar(QStringLiteral("BAIL-ADR2"), street.town);
}

} // namespace kvb
