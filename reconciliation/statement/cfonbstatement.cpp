#include "reconciliation/statement/cfonbstatement.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/nativestatement.h"
#include "platform/db/transaction.h"
#include "platform/os/paths.h"
#include "platform/os/windows1252.h"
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
    return record.mid(from - 1, to - from + 1);
}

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
    row.account = cfonbColumns(record, 3, 7).toString() + cfonbColumns(record, 12, 16).toString() + row.accountNumber;
    row.date = CfonbDate(cfonbColumns(record, 35, 40));
    row.amount = GetMtETEBAC(cfonbColumns(record, 91, 104).toString());
    if (row.code == QLatin1String("04")) {
        row.valueDate = CfonbDate(cfonbColumns(record, 43, 48));
        row.codop = cfonbColumns(record, 33, 34).toString();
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
    if (record.size() < cfonbRecordLength)
        return QStringLiteral("a moins de 120 caractères");
    const QStringView date = cfonbColumns(record, 35, 40);
    if (!cfonbDigits(date) || !CfonbDate(date).isValid())
        return QStringLiteral("porte une date illisible");
    if (cfonbColumns(record, 1, 2) == QLatin1String("04")) {
        const QStringView value = cfonbColumns(record, 43, 48);
        if (!value.trimmed().isEmpty() && !cfonbDigits(value))
            return QStringLiteral("porte une date de valeur illisible");
    }
    const QStringView amount = cfonbColumns(record, 91, 104);
    if (!cfonbDigits(amount.left(13)) || !IsCfonbSignCharacter(amount.at(13)))
        return QStringLiteral("porte un montant illisible");
    return {};
}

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
        digit = last.unicode() - 16 - u'0';
    } else {
        digit = last.unicode() - 25 - u'0';
        negative = true;
    }
    const double value = (field.left(13).toDouble() * 10 + digit) / 100;
    return RoundMtFormat(negative ? -value : value, 0);
}

QDate CfonbDate(QStringView ddmmyy)
{
    if (ddmmyy.size() != 6 || !cfonbDigits(ddmmyy))
        return {};
    const int year = ddmmyy.mid(4, 2).toInt();
    return QDate(year < 95 ? 2000 + year : 1900 + year, ddmmyy.mid(2, 2).toInt(), ddmmyy.left(2).toInt());
}

CfonbReading ReadCfonbStatement(QByteArrayView bytes)
{
    CfonbReading reading;
    bool opened = false;
    int line = 0;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView raw = bytes.sliced(start, end - start);
        start = end + 1;
        ++line;
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.startsWith("01"))
            opened = true;
        else if (!raw.startsWith("04") && !raw.startsWith("07"))
            continue;
        const QString record = platform::DecodeWindows1252(raw);
        const QString fault = cfonbRecordFault(record);
        if (!fault.isEmpty()) {
            reading.records.clear();
            reading.error = cfonbLineError(line, fault);
            return reading;
        }
        if (!opened) {
            ++reading.skippedBeforeFirst;
            continue;
        }
        CfonbRecord row = cfonbRecord(record, line);
        row.statementDate = row.code == QLatin1String("01") ? row.date : reading.records.constLast().statementDate;
        reading.records.append(row);
    }
    return reading;
}

QList<CfonbRecord> CfonbStatementRows(const QList<CfonbRecord>& records, const QString& accountNumber)
{
    QString number = accountNumber.trimmed();
    if (!std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        number = QStringLiteral("indéfini");
    QList<CfonbRecord> rows;
    for (const CfonbRecord& record : records) {
        if (record.code == QLatin1String("01")) {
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
    platform::db::RunInTransaction([&rows] { cfonbWriteRows(rows); });
    if (reading.skippedBeforeFirst > 0)
        platform::ui::MsgBox(QStringLiteral("%1 enregistrement(s) placé(s) avant le premier ancien solde du relevé ont été ignorés.")
                                 .arg(reading.skippedBeforeFirst),
                             platform::ui::vbExclamation, QStringLiteral("Etebac"));
    return CfonbImport::Imported;
}

} // namespace kvb
