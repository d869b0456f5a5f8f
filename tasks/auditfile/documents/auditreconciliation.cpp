#include "tasks/auditfile/documents/auditreconciliation.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

#include <cmath>

namespace kvb {

namespace {

QDate auditreconciliationDate(const platform::Variant& value)
{
    return value.isNull() ? QDate() : platform::DateOfSerial(platform::CDate(value).dateSerial());
}

qint64 auditreconciliationCents(const platform::Variant& value)
{
    return value.isNull() ? 0 : qint64(std::llround(platform::CDbl(value) * 100));
}

} // namespace

QStringList AuditBankJournals()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL, NCPT, DEBIT, CREDIT FROM CPT WHERE JL<>'' ORDER BY JL"), platform::db::dbOpenSnapshot);
    QStringList journals;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString account = ValueText(rs.Value("NCPT"));
        if (!account.startsWith(QLatin1String("542")) && !account.startsWith(QLatin1String("512")))
            continue;
        const qint64 debit = auditreconciliationCents(rs.Value("DEBIT"));
        const qint64 credit = auditreconciliationCents(rs.Value("CREDIT"));
        if ((debit != 0 || credit != 0) && debit - credit >= 1)
            journals << ValueText(rs.Value("JL")).trimmed();
    }
    rs.Close();
    return journals;
}

AuditReconciliations AuditLastReconciliations(const QDate& end)
{
    AuditReconciliations found;
    const QString format = QStringLiteral("dd/MM/yyyy");
    for (const QString& journal : AuditBankJournals()) {
        if (journal.isEmpty())
            continue;
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT TOP 1 JL, [DATE], DTRELEVE FROM RBQIMP WHERE JL=? AND DTRELEVE<=? ORDER BY DTRELEVE DESC, NOECR DESC"),
            platform::db::dbOpenSnapshot, {journal, end});
        if (!rs.Eof()) {
            const QDate statement = auditreconciliationDate(rs.Value("DTRELEVE"));
            found.lines << QStringLiteral("- journal ") + ValueText(rs.Value("JL")).trimmed()
                               + QStringLiteral(", pointage avec limite au ") + auditreconciliationDate(rs.Value("DATE")).toString(format)
                               + QStringLiteral(" (relevé bancaire du ") + statement.toString(format) + u')';
            found.datesDiffer = found.datesDiffer || statement != end;
        }
        rs.Close();
    }
    return found;
}

} // namespace kvb
