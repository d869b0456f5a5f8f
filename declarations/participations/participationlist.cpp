/*
 * Reads the participations of either kind with their fee note and account in one SELECT, and turns
 * each record into a ParticipationRow whose dates are already text. One table of selections
 * supplies the entries shown to the user, the SQL condition and the list's label, so the entry
 * index is the key to all three. ListParticipations joins the condition, the notary filter and the
 * sort into the statement, then reads the fields by position, which ties its loop to the column
 * order of both SELECTs. The remaining functions format a row's cells and derive the enabled
 * buttons from its dates and note number, where an empty date means that the step has not
 * happened.
 */
#include "declarations/participations/participationlist.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/variant.h"

namespace kvb {

namespace {

// The selection's condition and label, by kind.
struct ParticipationSelection {
    const char* entryReceive;
    const char* entryDue;
    const char* condition;
    const char* labelReceive;
    const char* labelDue;
};

// The position in this table is the selection index passed to ListParticipations, whose clamp
// stops at 3, so a new entry needs that bound raised too. The conditions name DTACCEPT and
// DTREGLE2 bare; participationlistConditions adds the table.
constexpr ParticipationSelection participationlistSelections[] = {
    {"Toutes", "Toutes", "", "Participations à recevoir", "Participations dues"},
    {"Non acceptées", "Non acceptées", " AND DTACCEPT IS NULL AND DTREGLE2 IS NULL", "Participations à recevoir non-acceptées",
     "Participations dues non-acceptées"},
    {"Acceptées non-reçues", "Acceptées non réglées", " AND DTACCEPT IS NOT NULL AND DTREGLE2 IS NULL",
     "Participations à recevoir acceptées et non-reçues", "Participations dues acceptées et non-réglées"},
    {"Reçues", "Réglées", " AND DTREGLE2 IS NOT NULL", "Participations à recevoir reçues à ce jour",
     "Participations dues réglées à ce jour"},
};

// Date fields come typed from the table; written by hand, as the lists read twenty thousand.
QString participationlistDate(const platform::Variant& value)
{
    // Null, or a value of another type, gives an empty text, which the button rules read as "not
    // accepted" or "not settled".
    if (!value.isDate())
        return QString();
    const QDate date = platform::DateOfSerial(value.number());
    // Ten slashes to start with: the digits overwrite positions 0-1, 3-4 and 6-9 and leave the
    // separators at 2 and 5, so 5 March 2024 gives "05/03/2024".
    QString text(10, u'/');
    const auto digits = [&text](int at, int value, int width) {
        // Fills from the right, so short numbers get leading zeros: 7 in width 2 writes "7", then
        // "0" before it.
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = QChar(u'0' + value % 10);
    };
    digits(0, date.day(), 2);
    digits(3, date.month(), 2);
    digits(6, date.year(), 4);
    return text;
}

QString participationlistText(const platform::Variant& value)
{
    return value.isNull() ? QString() : value.text().trimmed();
}

double participationlistNumber(const platform::Variant& value)
{
    // A participation without note has Null in its TAXE columns after the LEFT JOIN; they count as
    // 0 here.
    return value.isNull() || value.isEmpty() ? 0 : value.number();
}

// Every field the rows show, the note and the account read in the same statement.
QString participationlistStatement(ParticipationKind kind, const QString& conditions, int sort)
{
    // Both statements return 17 columns with the same role at each position, 0 to 16, because one
    // loop reads them by index; a column added or moved in one must be in the other. The LEFT JOIN
    // keeps the participations entered by hand, while one attached to a note is listed only with a
    // total other than 0.
    if (kind == ParticipationKind::ToReceive)
        return QStringLiteral("SELECT PARTAR.NUM, PARTAR.NUMJTX, PARTAR.NUMCPT, TAXE.NTAXE, PARTAR.[DATE], TAXE.TERMINE, "
                              "CPT.CLASSE, CPT.NCPT, CPT.LIB, PARTAR.REF, PARTAR.AFFAIRE, TAXE.NUM AS NOTE, TAXE.TOTAL AS "
                              "NOTETOTAL, PARTAR.TOTAL, PARTAR.DTACCEPT, PARTAR.DTREGLE1, PARTAR.DTREGLE2 "
                              "FROM (PARTAR INNER JOIN CPT ON PARTAR.NUMCPT=CPT.NUM) LEFT JOIN TAXE ON PARTAR.NUMJTX=TAXE.NUM "
                              "WHERE (PARTAR.NUMJTX=0 OR (PARTAR.NUMJTX<>0 AND PARTAR.TOTAL<>0))")
               + conditions + QStringLiteral(" ORDER BY ")
               + (sort == 1 ? QStringLiteral("CPT.LIB,PARTAR.[DATE] DESC,PARTAR.DTACCEPT DESC,PARTAR.DTREGLE1 DESC,PARTAR.DTREGLE2 DESC")
                            : QStringLiteral("PARTAR.[DATE] DESC,PARTAR.DTACCEPT DESC,PARTAR.DTREGLE1 DESC,PARTAR.DTREGLE2 DESC"));
    // Here the note is joined with INNER JOIN: a due participation whose note is gone, or has a
    // total of 0, is not listed. The conditions follow the WHERE directly, so each must begin with
    // " AND ".
    return QStringLiteral("SELECT PARTAP.NUM, PARTAP.NUMJTX, TAXE.NUMKVB, TAXE.NTAXE, TAXE.[DATE], TAXE.TERMINE, CPT.CLASSE, "
                          "CPT.NCPT, CPT.LIB, TAXE.REF, TAXE.OBJET, TAXE.NUM AS NOTE, TAXE.TOTAL AS NOTETOTAL, TAXE.TOTAL, "
                          "PARTAP.DTACCEPT, PARTAP.DTREGLE1, PARTAP.DTREGLE2 "
                          "FROM (PARTAP INNER JOIN TAXE ON PARTAP.NUMJTX=TAXE.NUM) INNER JOIN CPT ON CPT.NUM=TAXE.NUMKVB "
                          "WHERE TAXE.TOTAL<>0")
           + conditions + QStringLiteral(" ORDER BY ")
           + (sort == 1 ? QStringLiteral("CPT.LIB,PARTAP.DTACCEPT DESC,PARTAP.DTREGLE1 DESC,PARTAP.DTREGLE2 DESC")
                        : QStringLiteral("TAXE.NTAXE DESC,PARTAP.DTACCEPT DESC,PARTAP.DTREGLE1 DESC,PARTAP.DTREGLE2 DESC"));
}

// The state conditions name the participation's own dates.
QString participationlistConditions(ParticipationKind kind, int selection)
{
    // The index is used as it comes; ListParticipations has already brought it into range.
    QString condition = QString::fromUtf8(participationlistSelections[selection].condition);
    const QString table = kind == ParticipationKind::ToReceive ? QStringLiteral("PARTAR.") : QStringLiteral("PARTAP.");
    // Puts the table before each field name, so " AND DTREGLE2 IS NOT NULL" becomes " AND
    // PARTAP.DTREGLE2 IS NOT NULL" for a due participation.
    for (const char* field : {"DTACCEPT", "DTREGLE2"})
        condition.replace(QLatin1String(field), table + QLatin1String(field));
    return condition;
}

} // namespace

QString ParticipationRow::Compte() const
{
    return accountClass + QLatin1Char('-') + accountLib;
}

std::array<QString, 10> ParticipationRowCells(const ParticipationRow& row)
{
    // Relies on the fixed "DD/MM/YYYY" form: "05/03/2024" keeps "05/03/" and "24".
    const auto shortDate = [](const QString& date) { return date.isEmpty() ? QString() : date.left(6) + date.right(2); };
    return {row.ntaxe,
            shortDate(row.date),
            row.finished ? QStringLiteral("T") : QString(),
            row.Compte(),
            row.ref,
            row.text,
            FormatNum(row.total, AmountFormat()),
            shortDate(row.accepted),
            shortDate(row.planned),
            shortDate(row.settled)};
}

QStringList ParticipationSelections(ParticipationKind kind)
{
    QStringList entries;
    for (const ParticipationSelection& selection : participationlistSelections)
        entries << QString::fromUtf8(kind == ParticipationKind::ToReceive ? selection.entryReceive : selection.entryDue);
    return entries;
}

QStringList ParticipationSorts(ParticipationKind kind)
{
    // "Notaire" must stay at index 1, the value the statement tests to sort by account label;
    // another index gives the first order.
    return {kind == ParticipationKind::ToReceive ? QStringLiteral("Date") : QStringLiteral("Numéro"), QStringLiteral("Notaire")};
}

ParticipationListing ListParticipations(ParticipationKind kind, int selection, int sort, qint32 notary)
{
    // An index outside the table falls back to the nearest entry: -1 lists all, 7 lists the
    // settled ones.
    selection = std::clamp(selection, 0, 3);
    const ParticipationSelection& chosen = participationlistSelections[selection];
    ParticipationListing listing;
    listing.label = QString::fromUtf8(kind == ParticipationKind::ToReceive ? chosen.labelReceive : chosen.labelDue);
    QString conditions = participationlistConditions(kind, selection);
    QList<platform::Variant> parameters;
    platform::db::Database db = MainDb();
    // The account is bound as the statement's single parameter. If it does not exist the label
    // stays without a name, but the filter still applies and the list comes out empty.
    if (notary > 0) {
        conditions += kind == ParticipationKind::ToReceive ? QStringLiteral(" AND PARTAR.NUMCPT=?") : QStringLiteral(" AND TAXE.NUMKVB=?");
        parameters << notary;
        const QString account = ParticipationNotaryText(notary);
        if (!account.isEmpty())
            listing.label += QStringLiteral(" - ") + account;
    }
    platform::db::Recordset rs =
        db.OpenRecordset(participationlistStatement(kind, conditions, sort), platform::db::dbOpenSnapshot, parameters);
    const bool due = kind == ParticipationKind::Due;
    for (; !rs.Eof(); rs.MoveNext()) {
        ParticipationRow row;
        row.num = qint32(participationlistNumber(rs.Value(0)));
        row.numJtx = qint32(participationlistNumber(rs.Value(1)));
        row.numCpt = qint32(participationlistNumber(rs.Value(2)));
        // The joined TAXE.NUM decides whether there is a note, not NUMJTX: a row that points to a
        // note no longer there is shown without number or "T", and with its own total.
        const bool withNote = !rs.Value(11).isNull();
        row.ntaxe = withNote ? participationlistText(rs.Value(3)) : QString();
        row.date = participationlistDate(rs.Value(4));
        row.finished = withNote && participationlistNumber(rs.Value(5)) != 0;
        row.accountClass = participationlistText(rs.Value(6));
        row.accountCode = AccountCode(participationlistText(rs.Value(6)), participationlistText(rs.Value(7)));
        row.accountLib = participationlistText(rs.Value(8));
        row.ref = participationlistText(rs.Value(9));
        row.text = participationlistText(rs.Value(10));
        // A hand-entered participation shows its own total, an attached one its note's.
        const double total = participationlistNumber(rs.Value(withNote ? 12 : 13));
        // Due amounts change sign for display: a note total of -1200 is shown as 1200.
        row.total = due ? -total : total;
        row.accepted = participationlistDate(rs.Value(14));
        row.planned = participationlistDate(rs.Value(15));
        row.settled = participationlistDate(rs.Value(16));
        listing.rows.append(std::move(row));
    }
    rs.Close();
    return listing;
}

QString ParticipationNotaryText(qint32 account)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    // GetCptCode reads the current record, so the text is built before the recordset is closed and
    // only when a record was found.
    const QString text = rs.Eof() ? QString() : GetCptCode(rs) + QLatin1Char(' ') + participationlistText(rs.Value(u"LIB"));
    rs.Close();
    return text;
}

void DeleteParticipationsWithoutAccount()
{
    // A Null NUMCPT does not meet the condition, so such a row stays. dbFailOnError turns a failed
    // deletion into an error instead of passing over it.
    MainDb().Execute(QStringLiteral("DELETE * FROM PARTAR WHERE NUMCPT<=0"), {}, platform::db::dbFailOnError);
}

int ParticipationButtonCount(ParticipationKind kind)
{
    return kind == ParticipationKind::ToReceive ? 11 : 9;
}

std::array<bool, 11> ParticipationButtons(ParticipationKind kind, const ParticipationRow* row,
                                          const ParticipationButtonContext& context)
{
    // Both kinds share the eleven places; for the due window 9 and 10 lie beyond its button count
    // and stay false.
    std::array<bool, 11> enabled{};
    const int count = ParticipationButtonCount(kind);
    const int nouveau = 8, liste = 7;
    // On an empty list only index 8 of the window to receive is open. The kind is tested because
    // index 8 is "Supprimer" in the due window, which needs a row.
    if (row == nullptr) {
        if (kind == ParticipationKind::ToReceive)
            enabled[nouveau] = true;
    } else {
        // With a row, every button of the window starts enabled and the rules below take some
        // away.
        for (int i = 0; i < count; ++i)
            enabled[std::size_t(i)] = true;
        const bool settled = !row->settled.isEmpty();
        if (kind == ParticipationKind::ToReceive) {
            const bool attached = row->numJtx != 0;
            // The note number splits the buttons: 0, 3 and 5 need an attached note, 9 a
            // participation entered by hand. A hand-entered row not yet accepted thus has 2 and 9
            // on, and 0, 3 and 5 off.
            enabled[2] = row->accepted.isEmpty();
            enabled[3] = attached && !settled;
            enabled[9] = !attached;
            enabled[5] = attached;
            enabled[0] = attached;
        } else {
            enabled[2] = !settled;
            enabled[3] = !settled;
        }
    }
    // Applied last so that it overrides the rules above. It can only remove: index 7 survives if
    // it was enabled, so an empty list ends with no button at all.
    if (!context.entryAllowed || context.profile == 5)
        for (int i = 0; i < count; ++i)
            enabled[std::size_t(i)] = enabled[std::size_t(i)] && i == liste;
    return enabled;
}

} // namespace kvb
