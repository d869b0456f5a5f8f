/*
 * Computes what is still owed on a lease's call lines and stores it in BAIL.TOTECH. The three
 * grouped queries differ in the lines they select and share leaseremainderPaid, which turns their
 * rows into amounts by line. LeaseRemainder sets those amounts against the lines of APPELS;
 * StoreLeaseRemainder finds the tenant, calls it and writes the result.
 */
#include "core/leases/leaseremainder.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/settings/officearea.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

double leaseremainderNumber(const platform::db::Recordset& rs, const char16_t* field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? 0 : platform::CDbl(value);
}

// Paid amounts by call line from rows LINE, DEV, TOT.
QHash<qint32, double> leaseremainderPaid(platform::db::Recordset rs)
{
    QHash<qint32, double> paid;
    QHash<qint32, double> otherCurrency;
    const bool switched = IsSwitchedToEuro();
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 line = qint32(leaseremainderNumber(rs, u"LINE"));
        const double total = leaseremainderNumber(rs, u"TOT");
        // A line can come back once per DEV, hence the additions. Before the switch to the euro
        // the rows are summed as they stand; after it, those with DEV 1 are set aside for
        // conversion.
        if (switched && int(leaseremainderNumber(rs, u"DEV")) == 1)
            otherCurrency[line] += total;
        else
            paid[line] += total;
    }
    rs.Close();
    // Conversion is applied once to a line's whole other-currency sum, not entry by entry.
    for (auto it = otherCurrency.cbegin(); it != otherCurrency.cend(); ++it)
        paid[it.key()] += OtherCurrencyToBooks(it.value());
    return paid;
}

} // namespace

QHash<qint32, double> CallLinesPaid(platform::db::Database db, qint32 leaseNum, qint32 tenant)
{
    return leaseremainderPaid(db.OpenRecordset(
        QStringLiteral("SELECT ECR.NUMLF AS LINE, ECR.DEV AS DEV, SUM(ECR.MT) AS TOT FROM ECR, APPELS "
                       "WHERE ECR.NUMLF=APPELS.NUM AND APPELS.NUMBAIL=? AND ECR.NUMCPT=? GROUP BY ECR.NUMLF, ECR.DEV"),
        platform::db::dbOpenSnapshot, {leaseNum, tenant}));
}

QHash<qint32, double> ReceiptLinesPaid(platform::db::Database db, qint32 leaseNum, qint32 tenant)
{
    // With a join instead of IN, several receipt lines naming the same call line would multiply
    // its entries in the sum. The parameters follow the order of the question marks, so the tenant
    // comes first here.
    return leaseremainderPaid(db.OpenRecordset(
        QStringLiteral("SELECT NUMLF AS LINE, DEV, SUM(MT) AS TOT FROM ECR WHERE NUMCPT=? "
                       "AND NUMLF IN (SELECT NUMAPPELS FROM QUITTANCES WHERE NUMBAIL=?) GROUP BY NUMLF, DEV"),
        platform::db::dbOpenSnapshot, {tenant, leaseNum}));
}

QHash<qint32, double> AllCallLinesPaid(platform::db::Database db)
{
    return leaseremainderPaid(db.OpenRecordset(
        QStringLiteral("SELECT ECR.NUMLF AS LINE, ECR.DEV AS DEV, SUM(ECR.MT) AS TOT FROM ECR, APPELS, BAIL "
                       "WHERE ECR.NUMLF=APPELS.NUM AND APPELS.NUMBAIL=BAIL.NUM AND ECR.NUMCPT=BAIL.NUMLOC GROUP BY ECR.NUMLF, ECR.DEV"),
        platform::db::dbOpenSnapshot));
}

void LeaseRemainderSum::Add(double mt, double paid)
{
    // An overpaid line counts against the others: 100 due and 120 paid adds -20. Rounding at each
    // step keeps binary fractions from building up over many lines.
    total_ = RoundMtFormat(total_ + RoundMtFormat(mt - paid, 0), 0);
}

double LeaseRemainder(platform::db::Database db, qint32 leaseNum, qint32 tenant)
{
    const QHash<qint32, double> paid = CallLinesPaid(db, leaseNum, tenant);
    LeaseRemainderSum sum;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUM, MT FROM APPELS WHERE NUMBAIL=?"), platform::db::dbOpenSnapshot, {leaseNum});
    // A call line without payments is absent from the hash and counts as 0 paid.
    for (; !rs.Eof(); rs.MoveNext())
        sum.Add(leaseremainderNumber(rs, u"MT"), paid.value(qint32(leaseremainderNumber(rs, u"NUM")), 0));
    rs.Close();
    return sum.Total();
}

double StoreLeaseRemainder(platform::db::Database db, qint32 leaseNum)
{
    // The 0 returned here and for an unknown lease comes without any write, and looks the same as
    // that of a fully paid lease.
    if (leaseNum <= 0)
        return 0;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUMLOC FROM BAIL WHERE NUM=?"), platform::db::dbOpenSnapshot, {leaseNum});
    if (rs.Eof()) {
        rs.Close();
        return 0;
    }
    const qint32 tenant = qint32(leaseremainderNumber(rs, u"NUMLOC"));
    rs.Close();
    const double due = LeaseRemainder(db, leaseNum, tenant);
    // dbFailOnError makes a refused update raise an error instead of passing unnoticed.
    db.Execute(QStringLiteral("UPDATE BAIL SET TOTECH=? WHERE NUM=?"), {due, leaseNum}, platform::db::dbFailOnError);
    return due;
}

} // namespace kvb
