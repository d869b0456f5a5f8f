/*
 * Reads and edits the FACTECH rows behind the supplier schedule. LoadScheduleLines builds the flat
 * list of invoices and credit notes, while ReadScheduleInvoice fetches one row with its payment
 * details. The bank details (VIR) and the cheque text (LC) are each stored as one string with
 * separators; the split and join functions keep them at 10 and 8 fields, so that they can be
 * indexed without a size test. RefreshScheduleBank goes through the whole cycle: read, complete,
 * join and save.
 */
#include "entry/schedule/schedulerows.h"

#include "accounts/bank/ribhistory.h"
#include "accounts/records/rowvalues.h"
#include "core/bank/details/ribconvert.h"
#include "core/records/year/maindb.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/strings/likesearch.h"

namespace kvb {

namespace {

constexpr int scheduleBankFields = 10;
constexpr int scheduleChequeFields = 8;

// Columns that both tables have, such as NUM and LIB, get an alias to tell them apart. The
// trailing space lets a WHERE clause be appended directly.
const QString scheduleColumns = QStringLiteral(
    "SELECT FACTECH.NUM AS FNUM, FACTECH.[DATE] AS FDATE, FACTECH.NOECR AS FNOECR, DTECH, PIECE, NUMCPT, "
    "CPT.CLASSE AS CCLASSE, CPT.NCPT AS CNCPT, CPT.LIB AS CLIB, MT, FACTECH.LIB AS FLIB FROM FACTECH, CPT ");

// FACTECH.NUM ends each order, so rows that are equal on the other keys still come in a fixed
// order.
QString scheduleOrder(ScheduleSort sort)
{
    switch (sort) {
    case ScheduleSort::Account:
        return QStringLiteral(" ORDER BY CPT.LIB, CPT.NCPT, FACTECH.NUM");
    case ScheduleSort::Amount:
        return QStringLiteral(" ORDER BY MT, DTECH, FACTECH.NUM");
    default:
        return QStringLiteral(" ORDER BY DTECH, FACTECH.NUM");
    }
}

ScheduleLine scheduleLine(const platform::db::Recordset& rs)
{
    ScheduleLine line;
    line.date = RowDate(rs, "FDATE");
    line.due = RowDate(rs, "DTECH");
    line.piece = RowText(rs, "PIECE").trimmed();
    line.numCpt = qint32(RowNumber(rs, "NUMCPT"));
    line.accountCode = AccountCode(RowText(rs, "CCLASSE").trimmed(), RowText(rs, "CNCPT").trimmed());
    line.accountName = RowText(rs, "CLIB");
    line.mt = RowNumber(rs, "MT");
    line.lib = RowText(rs, "FLIB");
    line.noEcr = qint32(RowNumber(rs, "FNOECR"));
    line.key = qint32(RowNumber(rs, "FNUM"));
    return line;
}

// Pads with empty strings or cuts, so the result has exactly count items: two values with a count
// of 10 are followed by eight empty ones.
QStringList scheduleSplit(const QString& text, QChar separator, int count)
{
    QStringList fields = text.split(separator);
    while (fields.size() < count)
        fields.append(QString());
    return fields.mid(0, count);
}

} // namespace

QString ScheduleFilterPattern(const QString& filter)
{
    return platform::LikeSearchText(filter) + QLatin1Char('*');
}

QList<ScheduleLine> LoadScheduleLines(const QString& filter, ScheduleSort sort)
{
    QList<ScheduleLine> lines;
    // Only positive amounts start a group; credit notes are fetched by the inner query, right
    // after their invoice.
    platform::db::Recordset invoices = MainDb().OpenRecordset(
        scheduleColumns + QStringLiteral("WHERE MT>0 AND CPT.NUM=NUMCPT AND CPT.LIB LIKE ?") + scheduleOrder(sort),
        platform::db::dbOpenSnapshot, {ScheduleFilterPattern(filter)});
    for (; !invoices.Eof(); invoices.MoveNext()) {
        const ScheduleLine invoice = scheduleLine(invoices);
        lines.append(invoice);
        platform::db::Recordset notes =
            MainDb().OpenRecordset(scheduleColumns + QStringLiteral("WHERE NUMECHLIEE=? AND CPT.NUM=NUMCPT ORDER BY FACTECH.NUM"),
                                   platform::db::dbOpenSnapshot, {invoice.key});
        for (; !notes.Eof(); notes.MoveNext()) {
            ScheduleLine note = scheduleLine(notes);
            // The note takes its invoice's due date and key, so the key of either line leads to
            // the invoice's row.
            note.due = invoice.due;
            note.key = invoice.key;
            note.creditNote = true;
            lines.append(note);
        }
        notes.Close();
    }
    invoices.Close();
    return lines;
}

QStringList SplitScheduleBank(const QString& vir)
{
    return scheduleSplit(vir, QLatin1Char('\t'), scheduleBankFields);
}

QStringList SplitScheduleCheque(const QString& lc)
{
    return scheduleSplit(lc, QLatin1Char('\r'), scheduleChequeFields);
}

QString JoinScheduleBank(const QStringList& fields)
{
    // Splitting the joined text again brings a shorter or longer list to exactly 10 fields.
    return scheduleSplit(fields.join(QLatin1Char('\t')), QLatin1Char('\t'), scheduleBankFields).join(QLatin1Char('\t'));
}

QString JoinScheduleCheque(const QStringList& addressLines, const QString& order1, const QString& order2)
{
    // At most 5 address lines are kept and the sixth place stays empty, which puts the order lines
    // at 6 and 7, where paymentWriteCheque reads them.
    QStringList fields = scheduleSplit(addressLines.mid(0, 5).join(QLatin1Char('\r')), QLatin1Char('\r'), 5);
    fields << QString() << order1 << order2;
    return fields.join(QLatin1Char('\r'));
}

// In "FRANCE [FR]" the brackets are at 7 and 10, so 2 characters are taken from 8: "FR". The
// answer is empty unless both brackets are found.
QString ScheduleCountryCode(const QString& country)
{
    const qsizetype open = country.indexOf(QLatin1Char('['));
    const qsizetype close = country.indexOf(QLatin1Char(']'), open + 1);
    return open < 0 || close < 0 ? QString() : country.mid(open + 1, close - open - 1);
}

ScheduleInvoice ReadScheduleInvoice(qint32 num)
{
    ScheduleInvoice invoice;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM FACTECH WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (!rs.Eof()) {
        // Set only when the row exists; callers test for 0 before they index the bank or cheque
        // lists.
        invoice.num = num;
        invoice.numCpt = qint32(RowNumber(rs, "NUMCPT"));
        invoice.piece = RowText(rs, "PIECE").trimmed();
        invoice.due = RowDate(rs, "DTECH");
        invoice.mt = RowNumber(rs, "MT");
        invoice.lib = RowText(rs, "LIB");
        invoice.bank = SplitScheduleBank(RowText(rs, "VIR"));
        invoice.cheque = SplitScheduleCheque(RowText(rs, "LC"));
    }
    rs.Close();
    return invoice;
}

bool SaveScheduleColumn(qint32 num, const QString& column, const platform::Variant& value)
{
    static const QStringList editable{QStringLiteral("DTECH"), QStringLiteral("PIECE"), QStringLiteral("LC"),
                                      QStringLiteral("VIR")};
    // A column name cannot be passed as a parameter and is joined into the SQL below, so only the
    // four listed names are let through.
    if (!editable.contains(column))
        return false;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS FOUND FROM FACTECH WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const bool found = RowNumber(rs, "FOUND") > 0;
    rs.Close();
    if (found)
        MainDb().Execute(QStringLiteral("UPDATE FACTECH SET ") + column + QStringLiteral("=? WHERE NUM=?"), {value, num});
    return found;
}

void DeleteScheduledInvoice(qint32 num)
{
    MainDb().Execute(QStringLiteral("DELETE FROM FACTECH WHERE NUM=?"), {num});
}

bool RefreshScheduleBank(qint32 num)
{
    if (!EdiVersionPrefersIban())
        return false;
    const ScheduleInvoice invoice = ReadScheduleInvoice(num);
    QStringList bank = invoice.bank;
    // The test on num must come first, as the lists are filled only for a row that was found. An
    // IBAN already present (7) or an empty bank code (0) leaves nothing to convert.
    if (invoice.num == 0 || !bank.at(7).trimmed().isEmpty() || bank.at(0).trimmed().isEmpty())
        return false;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT BQ_FORMAT FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {invoice.numCpt});
    // An account that is not found counts as RIB format.
    const bool ribFormat = rs.Eof() || RowNumber(rs, "BQ_FORMAT") == 0;
    rs.Close();
    if ((invoice.piece == QLatin1String("V") || invoice.piece == QLatin1String("E")) && ribFormat) {
        QString iban;
        QString bic;
        if (ConvertRibToIban(bank.at(0), bank.at(1), bank.at(2), bank.at(3), iban, bic, false, false, false)) {
            bank[7] = iban;
            bank[8] = bic;
            bank[9] = QStringLiteral("FRANCE [FR]");
        }
    }
    SaveScheduleColumn(num, QStringLiteral("VIR"), JoinScheduleBank(bank));
    // True says that the row passed the tests above and went on to the write, even if no IBAN was
    // added.
    return true;
}

} // namespace kvb
