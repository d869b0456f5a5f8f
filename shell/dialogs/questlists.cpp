/*
 * Builds the lists and counts that the question dialog offers, from the accounting database, from
 * dates passed as text and from fixed wording. The functions that query here open a snapshot on
 * MainDb and copy what they need into plain texts or numbers, so a result keeps no tie to a
 * recordset. Quarter ends rest on DateSerial rolling over days and months that are out of range.
 * QuestCdcQuarters packs a quarter's first day into a number that QuestQuarterStart and
 * QuestQuarterEnd unpack, so the three must keep one layout. This code holds no state between
 * calls.
 */
#include "shell/dialogs/questlists.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/format/format.h"
#include "rents/remittance/remittancecancel.h"

namespace kvb {

namespace {

// Trims both ends, so that a field of blanks counts as empty in the isEmpty tests of
// QuestAddressees.
QString questlistsField(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field)).trimmed();
}

QString questlistsDate(const platform::Variant& date)
{
    return platform::Format(date, QStringLiteral("dd/mm/yyyy"));
}

// "MM/DD/YYYY", as date literals of the queries are written.
QString questlistsQueryDate(const platform::Variant& date)
{
    return platform::Format(date, QStringLiteral("mm/dd/yyyy"));
}

int questlistsCountSuccessions(const platform::Variant& from, const platform::Variant& to)
{
    // The dates enter the SQL as #...# literals, which are read month first: 5 March 2024 has to
    // be written #03/05/2024#. Both bounds are inclusive, and a start later than the end counts
    // nothing.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS [COUNT] FROM TAXE WHERE DATE<=#") + questlistsQueryDate(to) +
            QStringLiteral("# AND DATE>=#") + questlistsQueryDate(from) + QStringLiteral("# AND ITYPEACTE=1"),
        platform::db::dbOpenSnapshot);
    return rs.Eof() ? 0 : int(platform::Val(platform::CStr(GetField(rs, QStringLiteral("COUNT")))));
}

} // namespace

// A code is a prefix plus the month text as given, so the same sum differs between the two due
// dates only in its ending: with sMois1 "03" and sMois2 "04" the rents are "L03" and "L04". The
// next due date comes first, then the current one with its late fee, then the sums tied to no
// month.
std::vector<QuestListLine> QuestRentSums(const QString& sEch, const QString& sNextEch, int iTax, const QString& sMois1,
                                         const QString& sMois2, bool bCRL, const QString& lateFeeLabel)
{
    std::vector<QuestListLine> lines;
    // iTax picks the tax lines: 0 gives "DB" and, with bCRL, "TA"; 2 gives "TA" alone, again only
    // with bCRL; 1 gives "TVA". The next flag changes the wording of two lines but not their
    // codes.
    const auto dues = [&](const QString& when, const QString& month, bool next) {
        lines.push_back({QStringLiteral("Loyer dû pour le ") + when, QStringLiteral("L") + month});
        if (iTax == 0)
            lines.push_back({QStringLiteral("Droit de bail dû pour le ") + when, QStringLiteral("DB") + month});
        if ((iTax == 0 || iTax == 2) && bCRL)
            lines.push_back({QStringLiteral("CRL dûe pour le ") + when, QStringLiteral("TA") + month});
        if (iTax == 1)
            lines.push_back({QStringLiteral("TVA due pour le ") + when, QStringLiteral("TVA") + month});
        lines.push_back({QStringLiteral("Prov. sur charges due le ") + when, QStringLiteral("C") + month});
        lines.push_back({(next ? QStringLiteral("Part locataire des honor. du pour le ")
                               : QStringLiteral("Part locataire des honor. due le ")) + when,
                         QStringLiteral("H") + month});
        lines.push_back({QStringLiteral("Remboursement locataire dû le ") + when, QStringLiteral("RL") + month});
        lines.push_back({next ? QStringLiteral("Charges locataire dues le ") + when + QStringLiteral(" - (Case 212 décl. R.F.)")
                              : QStringLiteral("Charges locataire dues  le ") + when,
                         QStringLiteral("CL") + month});
    };
    dues(sNextEch, sMois2, true);
    // An empty line separates the blocks and still takes a row, so row numbers count it.
    lines.push_back({});
    dues(sEch, sMois1, false);
    // The whole label is lowercased before its first letter is raised: "FRAIS DE RETARD" becomes
    // "Frais de retard", and capitals further inside are lost.
    const QString fee = lateFeeLabel.toLower();
    lines.push_back({fee.left(1).toUpper() + fee.mid(1), QStringLiteral("FR") + sMois1});
    lines.push_back({});
    lines.push_back({QStringLiteral("Frais de bail"), QStringLiteral("FB")});
    lines.push_back({QStringLiteral("Dépot de garantie"), QStringLiteral("DG")});
    lines.push_back({QStringLiteral("Ordures ménagères"), QStringLiteral("OM")});
    lines.push_back({QStringLiteral("Part locataire de taxes foncières"), QStringLiteral("TFL")});
    lines.push_back({QStringLiteral("Travaux à charge du locataire (pas une charge)"), QStringLiteral("TL")});
    lines.push_back({QStringLiteral("Régul. Charges Syndic"), QStringLiteral("RC")});
    return lines;
}

QStringList QuestCsnQuarters(const QString& accountingDate, const QString& switchDate)
{
    QStringList quarters;
    // A text that is no date ends here with an empty list and never reaches CDate.
    if (!platform::IsDate(accountingDate))
        return quarters;
    const platform::Variant today = platform::CDate(accountingDate);
    const int year = platform::Year(today);
    // Integer division rounds the month up to its quarter: March gives 5 / 3 = 1, April 6 / 3 = 2,
    // December 14 / 3 = 4. The quarter still running is thus included.
    const int last = (platform::Month(today) + 2) / 3;
    for (int q = 1; q <= last; ++q) {
        if (!switchDate.isEmpty() && platform::IsDate(switchDate)) {
            // Day 0 of the month after the quarter is the quarter's last day: q = 1 gives 31
            // March, and q = 4 asks for month 13 and gives 31 December. The test below is strict,
            // so a quarter ending on the switch date itself stays.
            const platform::Variant end = platform::DateSerial(year, 3 * q + 1, 0);
            if (platform::CDbl(end) < platform::CDbl(platform::CDate(switchDate)))
                continue;
        }
        quarters << QStringLiteral("Trimestre n°") + QString::number(q);
    }
    return quarters;
}

// Counts from the start of the year and not of the quarter: quarter 3 of 2024 covers 1 January to
// 30 September. A valid reopening date replaces 1 January as it stands, whatever its year.
// accountingDate is converted unchecked, so it must be a date.
int QuestSuccessionCount(int quarter, const QString& accountingDate, const QString& reopeningDate)
{
    const int year = platform::Year(platform::CDate(accountingDate));
    const platform::Variant start =
        platform::IsDate(reopeningDate) ? platform::CDate(reopeningDate) : platform::DateSerial(year, 1, 1);
    return questlistsCountSuccessions(start, platform::DateSerial(year, 3 * quarter + 1, 0));
}

// Both texts must be dates; an empty reopening date has no fallback to 1 January here.
int QuestSuccessionCountTo(const QString& reopeningDate, const QString& date)
{
    return questlistsCountSuccessions(platform::CDate(reopeningDate), platform::CDate(date));
}

std::vector<QuestQuarter> QuestCdcQuarters(const QString& accountingDate, int& selected)
{
    std::vector<QuestQuarter> quarters = {{QStringLiteral("Saisir la fourchette de date"), 0}};
    const platform::Variant today = platform::CDate(accountingDate);
    const int year = platform::Year(today);
    const int month = platform::Month(today);
    // Packs day, month and year into decimal digits: 1 October 2023 becomes 1000000 + 100000 +
    // 2023 = 1102023. The largest day and month still fit easily in 32 bits.
    const auto itemData = [](int day, int m, int y) { return qint32(day * 1000000 + m * 10000 + y); };
    // From January to March the last finished quarter belongs to the previous year, which the loop
    // below does not reach.
    if (month < 4)
        quarters.push_back({QStringLiteral("4ème trimestre ") + QString::number(year - 1), itemData(1, 10, year - 1)});
    // A quarter is listed once its first month has come: in May, 4 <= 5 admits the second and 7 <=
    // 5 stops the third.
    for (int q = 1; q <= 4 && 3 * q - 2 <= month; ++q) {
        const QString name = q == 1 ? QStringLiteral("1er trimestre ") : QString::number(q) + QStringLiteral("ème trimestre ");
        quarters.push_back({name + QString::number(year), itemData(1, 3 * q - 2, year)});
    }
    // The last entry is the running quarter, so the one before it is the last finished quarter. In
    // February the list is free range, fourth quarter, first quarter, and 3 - 2 = 1 selects the
    // fourth.
    selected = quarters.size() >= 3 ? int(quarters.size()) - 2 : 0;
    return quarters;
}

QString QuestQuarterStart(qint32 firstDay)
{
    // Undoes the packing: 1102023 gives year 2023, month 110 % 100 = 10 and day 1. The 0 of the
    // free-range entry encodes no day.
    return questlistsDate(platform::DateSerial(firstDay % 10000, firstDay / 10000 % 100, firstDay / 1000000));
}

QString QuestQuarterEnd(qint32 firstDay)
{
    // Three months on and one day back: from 1 October this asks for day 0 of month 13, which is
    // 31 December.
    return questlistsDate(platform::DateSerial(firstDay % 10000, firstDay / 10000 % 100 + 3, firstDay / 1000000 - 1));
}

QStringList QuestReceiptsToCancel(qint32 account)
{
    QStringList receipts;
    // The grouping merges the several rows an entry may have for one receipt into a single line.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT PIECE,NOECR FROM ECR WHERE NUMCPT=? AND LEFT(PIECE,1)='R' GROUP BY PIECE,NOECR "
                       "ORDER BY PIECE DESC"),
        platform::db::dbOpenSnapshot, {account});
    for (; !rs.Eof(); rs.MoveNext())
        receipts << questlistsField(rs, QStringLiteral("PIECE")) + QStringLiteral(" - Ecr. ") +
                        platform::Format(GetField(rs, QStringLiteral("NOECR")), QStringLiteral("000000"));
    return receipts;
}

QStringList QuestLastRemittance(qint32 account)
{
    const qint32 last = LastOwnerRemittanceNo(account);
    if (last <= 0)
        return {};
    // Pads without cutting: 345 becomes "000345", while a number of seven digits stays whole.
    return {QString::number(last).rightJustified(6, u'0')};
}

QStringList QuestReferences(const QString& parameter)
{
    QStringList references;
    // Blank parts are dropped and duplicates kept: "A// B/A" gives "A", "B", "A".
    for (const QString& piece : parameter.split(QLatin1Char('/'))) {
        if (!piece.trimmed().isEmpty())
            references << piece.trimmed();
    }
    return references;
}

QStringList QuestLetterVariables()
{
    return {QStringLiteral("Repère de frappe"), QStringLiteral("Date du jour"), QStringLiteral("Date comptable"),
            QStringLiteral("Année comptable"), QStringLiteral("Adresse - ligne 1"), QStringLiteral("Adresse - ligne 2"),
            QStringLiteral("Adresse - ligne 3"), QStringLiteral("Adresse - ligne 4"), QStringLiteral("Adresse - ligne 5"),
            QStringLiteral("Solde du compte"), QStringLiteral("Historique du compte"), QStringLiteral("Montant DAS2"),
            QStringLiteral("zone affaire"), QStringLiteral("nom de l'étude"), QStringLiteral("localité étude"),
            QStringLiteral("RIB"), QStringLiteral("nom de la banque"), QStringLiteral("localité de la banque"),
            QStringLiteral("IBAN"), QStringLiteral("BIC"), QStringLiteral("solde débiteur"), QStringLiteral("signature 1"),
            QStringLiteral("signature 2"), QStringLiteral("titre de civilité"), QStringLiteral("zone objet - taxe"),
            QStringLiteral("zone descriptif - taxe"), QStringLiteral("référence client")};
}

std::vector<QuestPreselection> QuestPreselections()
{
    // itemData does not follow the row order, since the first row carries 4, so a choice has to be
    // read from itemData and not from its position.
    return {{QStringLiteral("Tous les clients des taxes terminées le ..."), 4},
            {QStringLiteral("Clients débiteurs des taxes terminées le ..."), 1},
            {QStringLiteral("Clients créditeurs des taxes terminées le ..."), 2},
            {QStringLiteral("Clients soldés des taxes terminées le ..."), 3}};
}

std::vector<QuestListLine> QuestPointableAccounts()
{
    std::vector<QuestListLine> accounts;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE TYPE=0 AND (LEFT(NCPT,3)='442' OR LEFT(NCPT,5)='40112') AND IMPRLC=1 "
                       "ORDER BY NCPT"),
        platform::db::dbOpenSnapshot);
    // The code of each line holds NOMIMP, trimmed, and not the account number, which appears only
    // in the text.
    for (; !rs.Eof(); rs.MoveNext())
        accounts.push_back({platform::CStr(GetField(rs, QStringLiteral("NCPT"))) + QStringLiteral(" - ") +
                                platform::CStr(GetField(rs, QStringLiteral("LIB"))),
                            questlistsField(rs, QStringLiteral("NOMIMP"))});
    return accounts;
}

// An unknown account gives an empty list. A known one gives at least two entries, its own address
// and the alternative one, even when both are blank; the parties follow, sorted by ADR1.
std::vector<QuestAddressee> QuestAddressees(qint32 account)
{
    std::vector<QuestAddressee> addressees;
    platform::db::Database db = MainDb();
    platform::db::Recordset cpt =
        db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    if (cpt.Eof())
        return addressees;
    const auto field = [&cpt](const char* name) { return questlistsField(cpt, QString::fromLatin1(name)); };
    const QString name = field("JFC_NOM");
    // The placeholder goes into the combo text only; the address lines keep the empty name, so it
    // cannot end up in a letter's address. The sixth line is the title in each entry except the
    // alternative one, which leaves it empty to keep six lines.
    addressees.push_back({name.isEmpty() ? QStringLiteral("(adresse vide)") : name,
                          {name, field("JFC_ADRESSE"), field("JFC_COMPADR1"), field("JFC_COMPADR2"),
                           field("JFC_CODPOST") + QLatin1Char(' ') + field("JFC_VILLE"), field("TITRE")}});
    const QString alternative = field("PROP_ADR1");
    addressees.push_back({alternative.isEmpty() ? QStringLiteral("(adresse alternative vide)") : alternative,
                          {alternative, field("PROP_ADR2"), field("PROP_ADR3"), field("PROP_ADR4"), field("PROP_ADR5"),
                           QString()}});
    platform::db::Recordset parties = db.OpenRecordset(
        QStringLiteral("SELECT * FROM CPTINTERV,INTERV WHERE NUMINTERV=INTERV.NUM AND NUMCPT=? AND IFU_BENEF=0 "
                       "ORDER BY ADR1"),
        platform::db::dbOpenSnapshot, {account});
    for (; !parties.Eof(); parties.MoveNext()) {
        const auto party = [&parties](const char* name) { return questlistsField(parties, QString::fromLatin1(name)); };
        addressees.push_back({party("ADR1"),
                              {party("ADR1"), party("ADR2"), party("ADR3"), party("ADR4"),
                               party("CP") + QLatin1Char(' ') + party("LOC"), party("TITRE")}});
    }
    return addressees;
}

} // namespace kvb
