/*
 * Turns a bank statement file into RELEVE rows in three stages: the bytes are read and checked
 * record by record, the rows of one account are picked, then the table is replaced in a
 * transaction. Each record passes a check of its own fields, then a check of its place in the
 * statement, which also keeps a running sum in cents to compare with the new balance. The first
 * fault empties the reading and names the line, so the database is reached only with a file that
 * passed whole. Field decoding relies on those checks having run first.
 */
#include "reconciliation/statement/cfonbstatement.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/statements/transaction.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/uiservices/dialogservice.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace kvb {

namespace {

constexpr qsizetype cfonbRecordLength = 120;

// Columns of the record, counted from 1 as the banks' layout gives them.
QStringView cfonbColumns(QStringView record, int from, int to)
{
    // Both bounds are included: columns 35 to 40 become mid(34, 6).
    return record.mid(from - 1, to - from + 1);
}

// Accepts ASCII digits only, and is true for an empty view, so callers needing a length must test
// it themselves.
bool cfonbDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString cfonbLineError(int line, const QString& what)
{
    return QStringLiteral("La ligne %1 du relevé %2.").arg(line).arg(what);
}

// The record's fields, once its length, dates and amount are known to be readable.
CfonbRecord cfonbRecord(QStringView record, int line)
{
    CfonbRecord row;
    row.line = line;
    row.code = cfonbColumns(record, 1, 2).toString();
    row.accountNumber = cfonbColumns(record, 22, 32).toString();
    // 5 + 5 + 11 characters, spaces kept. The order check builds the same key from the same
    // columns; the two must stay alike.
    row.account = cfonbColumns(record, 3, 7).toString() + cfonbColumns(record, 12, 16).toString() + row.accountNumber;
    row.date = CfonbDate(cfonbColumns(record, 35, 40));
    row.amount = GetMtETEBAC(cfonbColumns(record, 91, 104).toString());
    if (row.code == QLatin1String("04")) {
        // A blank field or zeros give an invalid date here, which is written to the table as Null.
        row.valueDate = CfonbDate(cfonbColumns(record, 43, 48));
        row.codop = cfonbColumns(record, 33, 34).toString();
        // Each part is trimmed before joining; the outer trim removes the joining space when one
        // of them is blank.
        row.label = (cfonbColumns(record, 49, 78).trimmed().toString() + u' ' + cfonbColumns(record, 105, 120).trimmed().toString())
                        .trimmed()
                        .left(50);
        // A blank entry number is no reference.
        row.piece = cfonbColumns(record, 82, 88).trimmed().toString();
    }
    return row;
}

// "" when the record can be read, otherwise what is wrong with it.
QString cfonbRecordFault(QStringView record)
{
    // Must come first: the column reads below, and the sign character at index 13 of the amount,
    // count on a full record.
    if (record.size() < cfonbRecordLength)
        return QStringLiteral("a moins de 120 caractères");
    const QStringView date = cfonbColumns(record, 35, 40);
    // Digits alone are not enough: 310299 passes the first test but is no calendar date.
    if (!cfonbDigits(date) || !CfonbDate(date).isValid())
        return QStringLiteral("porte une date illisible");
    if (cfonbColumns(record, 1, 2) == QLatin1String("04")) {
        const QStringView value = cfonbColumns(record, 43, 48);
        // A blank value date is accepted, and six digits that form no date are too; only other
        // characters refuse the record.
        if (!value.trimmed().isEmpty() && !cfonbDigits(value))
            return QStringLiteral("porte une date de valeur illisible");
    }
    const QStringView amount = cfonbColumns(record, 91, 104);
    if (!cfonbDigits(amount.left(13)) || !IsCfonbSignCharacter(amount.at(13)))
        return QStringLiteral("porte un montant illisible");
    return {};
}

// The signed cents of a readable amount field (cfonbRecordFault found nothing wrong with it).
qint64 cfonbCents(QStringView field)
{
    // Works in whole cents so that sums compare exactly. "0000000012345E" gives 123450 + 5 =
    // 123455 cents, that is 1234.55; with "N" in place of "E" the digit is still 5 and the result
    // is -123455.
    const QChar last = field.at(13);
    const bool negative = last == u'}' || (last >= u'J' && last <= u'R');
    const int digit = last == u'{' || last == u'}' ? 0 : negative ? last.unicode() - u'J' + 1 : last.unicode() - u'A' + 1;
    const qint64 cents = field.left(13).toLongLong() * 10 + digit;
    return negative ? -cents : cents;
}

QString cfonbCentsText(qint64 cents)
{
    return FormatNum(double(cents) / 100, AmountFormat());
}

// The statement being read: from its "01" to its "07", the account it is of and its running sum.
struct CfonbOpenStatement {
    bool open = false;
    int line = 0; // of its "01"
    QString account;
    qint64 cents = 0; // the old balance, then each operation added
};

// "" when the record may stand where it is in the file, otherwise what is wrong; the statement's
// sum is brought up to date. Records before the first "01" are not asked about (reading skips them).
QString cfonbOrderFault(CfonbOpenStatement& statement, QStringView code, QStringView record, int line)
{
    const QString account = cfonbColumns(record, 3, 7).toString() + cfonbColumns(record, 12, 16).toString()
                            + cfonbColumns(record, 22, 32).toString();
    if (code == u"01") {
        if (statement.open)
            return QStringLiteral("ouvre un relevé alors que celui de la ligne %1 n'a pas de nouveau solde").arg(statement.line);
        // Replaces the whole state, so the sum restarts from this old balance and nothing carries
        // over from the statement before.
        statement = {true, line, account, cfonbCents(cfonbColumns(record, 91, 104))};
        return {};
    }
    // Also reached after a "07", which closes the statement: whatever follows needs a new "01".
    if (!statement.open)
        return code == u"07" ? QStringLiteral("porte un nouveau solde sans ancien solde")
                             : QStringLiteral("porte une opération en dehors de tout relevé");
    // Leaves before the account and amount are looked at, because only the length of a complement
    // has been checked.
    if (code == u"05")
        return {};
    if (account != statement.account)
        return QStringLiteral("porte un autre compte que l'ancien solde de la ligne %1").arg(statement.line);
    const qint64 cents = cfonbCents(cfonbColumns(record, 91, 104));
    if (code == u"04") {
        statement.cents += cents;
        return {};
    }
    // Only a "07" gets this far. With an old balance of 100.00 and operations of -30.00 and 5.50,
    // the sum is 10000 - 3000 + 550 = 7550, so the new balance must read 75.50.
    statement.open = false;
    if (cents != statement.cents)
        return QStringLiteral("porte un nouveau solde de %1 alors que l'ancien solde et les opérations du relevé donnent %2")
            .arg(cfonbCentsText(cents), cfonbCentsText(statement.cents));
    return {};
}

// Empties the table before inserting, so it must run inside the caller's transaction. An empty
// list leaves RELEVE empty.
void cfonbWriteRows(const QList<CfonbRecord>& rows)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM RELEVE"), platform::db::dbFailOnError);
    platform::db::NativeStatement insert(MainDb(), "INSERT INTO RELEVE (ENREG, COMPTE, DATE, DATEVAL, CODOP, LIBELLE, PIECE, "
                                                   "DTRELEVE, MONTANT) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (const CfonbRecord& row : rows) {
        // The statement's variants must outlive each step.
        const platform::Variant values[] = {row.code,
                                            row.account,
                                            platform::Variant(row.date),
                                            row.valueDate.isValid() ? platform::Variant(row.valueDate) : platform::Variant::Null(),
                                            row.codop,
                                            row.label,
                                            row.piece,
                                            platform::Variant(row.statementDate)};
        // Parameters count from 1 and the array from 0. The array holds the first eight values in
        // the order of the column list; the amount, the ninth, is bound apart as a number.
        for (int i = 0; i < 8; ++i)
            insert.BindValue(i + 1, values[i]);
        insert.BindNumber(9, row.amount);
        insert.Run();
    }
}

} // namespace

bool IsCfonbSignCharacter(QChar last)
{
    return last == u'{' || last == u'}' || (last >= u'A' && last <= u'R');
}

// Does not check its input: a field shorter than 14 characters is taken as ending in "{", a
// positive zero digit.
double GetMtETEBAC(const QString& field)
{
    const QChar last = field.size() >= 14 ? field.at(13) : QChar(u'{');
    int digit = 0;
    bool negative = false;
    if (last == u'{') {
        digit = 0;
    } else if (last == u'}') {
        negative = true;
    } else if (last < u'J') {
        // "A" is 65, and 65 - 16 - 48 = 1; "I" gives 9 the same way.
        digit = last.unicode() - 16 - u'0';
    } else {
        // "J" is 74, and 74 - 25 - 48 = 1; "R" gives 9.
        digit = last.unicode() - 25 - u'0';
        negative = true;
    }
    const double value = (field.left(13).toDouble() * 10 + digit) / 100;
    return RoundMtFormat(negative ? -value : value, 0);
}

QDate CfonbDate(QStringView ddmmyy)
{
    // Tested again here because the value date of an operation may arrive blank.
    if (ddmmyy.size() != 6 || !cfonbDigits(ddmmyy))
        return {};
    const int year = ddmmyy.mid(4, 2).toInt();
    // 94 becomes 2094 and 95 becomes 1995. An impossible day or month yields an invalid QDate,
    // which callers test.
    return QDate(year < 95 ? 2000 + year : 1900 + year, ddmmyy.mid(2, 2).toInt(), ddmmyy.left(2).toInt());
}

CfonbReading ReadCfonbStatement(QByteArrayView bytes)
{
    CfonbReading reading;
    // Drops the records already gathered, so a reading with an error never carries part of a file.
    const auto refuse = [&reading](int line, const QString& fault) {
        reading.records.clear();
        reading.error = cfonbLineError(line, fault);
        return reading;
    };
    bool opened = false;
    CfonbOpenStatement statement;
    int line = 0;
    // A last line without a line feed ends at the end of the bytes; start then passes the size and
    // the loop stops.
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView raw = bytes.sliced(start, end - start);
        start = end + 1;
        // Counted before blank lines are passed over, so the number in an error matches the line
        // in the file.
        ++line;
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.toByteArray().trimmed().isEmpty())
            continue;
        const QByteArray code = raw.first(std::min<qsizetype>(2, raw.size())).toByteArray();
        if (code != "01" && code != "04" && code != "05" && code != "07")
            return refuse(line, QStringLiteral("porte un code d'enregistrement inconnu (« %1 »)").arg(platform::DecodeWindows1252(code)));
        opened = opened || code == "01";
        // Windows-1252 gives one character per byte, which keeps the column positions true for
        // accented labels.
        const QString record = platform::DecodeWindows1252(raw);
        // A complement ("05") adds to its operation nothing this program keeps.
        const QString fault = code == "05" ? (record.size() < cfonbRecordLength ? QStringLiteral("a moins de 120 caractères") : QString())
                                           : cfonbRecordFault(record);
        if (!fault.isEmpty())
            return refuse(line, fault);
        // Comes after the field checks: an unreadable record refuses the file even before the
        // first "01". A "05" met here is counted like the others.
        if (!opened) {
            ++reading.skippedBeforeFirst;
            continue;
        }
        const QString order = cfonbOrderFault(statement, QString::fromLatin1(code), record, line);
        if (!order.isEmpty())
            return refuse(line, order);
        if (code == "05")
            continue;
        CfonbRecord row = cfonbRecord(record, line);
        // An "01" dates itself and the records after it copy the date from the one before. The
        // list cannot be empty for them, since nothing gets here until an "01" has been kept.
        row.statementDate = row.code == QLatin1String("01") ? row.date : reading.records.constLast().statementDate;
        reading.records.append(row);
    }
    // The file ended inside a statement; the error points at its "01", where the missing balance
    // belongs.
    if (statement.open)
        return refuse(statement.line, QStringLiteral("ouvre un relevé qui n'a pas de nouveau solde"));
    return reading;
}

QList<CfonbRecord> CfonbStatementRows(const QList<CfonbRecord>& records, const QString& accountNumber)
{
    QString number = accountNumber.trimmed();
    // Eight characters never equal the eleven read from the file, so an account number without any
    // letter or digit selects no row.
    if (!std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        number = QStringLiteral("indéfini");
    QList<CfonbRecord> rows;
    for (const CfonbRecord& record : records) {
        if (record.code == QLatin1String("01")) {
            // Runs before the new "01" is appended, so it removes only the earlier copy: its
            // balances and operations share that account and statement date. The later copy in the
            // file wins.
            rows.removeIf([&record](const CfonbRecord& stored) {
                return stored.account == record.account && stored.statementDate == record.date;
            });
        }
        if (record.accountNumber == number)
            rows.append(record);
    }
    return rows;
}

CfonbImport AjoutReleve(const QString& fileName, const QString& accountNumber)
{
    const QString path = platform::MapPath(fileName);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        platform::ui::MsgBox(QStringLiteral("Aucun nouveau relevé depuis le dernier pointage !\r(") + fileName + u')',
                             platform::ui::vbExclamation, QStringLiteral("Etebac"));
        return CfonbImport::Missing;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const CfonbReading reading = ReadCfonbStatement(bytes);
    if (!reading.error.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Le relevé ") + fileName + QStringLiteral(" n'est pas lisible et n'a pas été importé :\r")
                                 + reading.error + QStringLiteral("\rLe relevé précédent est conservé."),
                             platform::ui::vbExclamation, QStringLiteral("Etebac"));
        return CfonbImport::Refused;
    }
    const QList<CfonbRecord> rows = CfonbStatementRows(reading.records, accountNumber);
    // Reading and selection are finished by now. A valid file with nothing for this account still
    // replaces the table, leaving it empty.
    platform::db::RunInTransaction([&rows] { cfonbWriteRows(rows); });
    if (reading.skippedBeforeFirst > 0)
        platform::ui::MsgBox(QStringLiteral("%1 enregistrement(s) placé(s) avant le premier ancien solde du relevé ont été ignorés.")
                                 .arg(reading.skippedBeforeFirst),
                             platform::ui::vbExclamation, QStringLiteral("Etebac"));
    return CfonbImport::Imported;
}

} // namespace kvb
