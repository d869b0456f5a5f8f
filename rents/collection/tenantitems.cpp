#include "rents/collection/tenantitems.h"

#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/records/hasrows.h"
#include "core/records/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/settings/uppercaseentry.h"

#include <QHash>

namespace kvb::rents {

namespace {

// What was received on each call line of a lease, by its tenant's account: one grouped query,
// the other currency converted at the switch-over rate.
QHash<qint32, double> tenantitemsReceived(bool farm, qint32 lease, qint32 tenant)
{
    const QString lines = farm ? QStringLiteral("APPELSFERM") : QStringLiteral("APPELS");
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.NUMLF AS LINE, ECR.DEV AS DEV, SUM(ECR.MT) AS TOT FROM ECR, %1 "
                       "WHERE ECR.NUMLF=%1.NUM AND %1.NUMBAIL=? AND ECR.NUMCPT=? GROUP BY ECR.NUMLF, ECR.DEV")
            .arg(lines),
        platform::db::dbOpenSnapshot, {lease, tenant});
    QHash<qint32, double> received;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double total = RowNumber(rs, "TOT");
        received[qint32(RowNumber(rs, "LINE"))] +=
            int(RowNumber(rs, "DEV")) == 1 ? total * Settings().CounterValueRate : total;
    }
    rs.Close();
    return received;
}

QString tenantitemsOwnerLabel(qint32 owner)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {owner});
    const QString label = rs.Eof() ? QString() : TenantAccountLabel(RowText(rs, "CLASSE"), RowText(rs, "NCPT"), RowText(rs, "LIB"));
    rs.Close();
    return label;
}

// The lease's call lines appended with what its tenant paid on each.
bool tenantitemsAppend(AllocationGrid& grid, qint32 lease, const QString& noBail, qint32 tenant)
{
    const QHash<qint32, double> received = tenantitemsReceived(grid.farm, lease, tenant);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        grid.farm ? QStringLiteral("SELECT NUM, CODE, LIB, MT FROM APPELSFERM WHERE NUMBAIL=? ORDER BY PERIODE, NUM")
                  : QStringLiteral("SELECT NUM, CODE, LIB, MT, ORIGINE FROM APPELS WHERE NUMBAIL=? ORDER BY NUM"),
        platform::db::dbOpenSnapshot, {lease});
    bool appended = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        AllocationLine line;
        const qint32 num = qint32(RowNumber(rs, "NUM"));
        line.bail = noBail;
        line.code = RowText(rs, "CODE");
        line.lib = RowText(rs, "LIB");
        line.appel = AmountCell(RowNumber(rs, "MT"));
        line.dejaRecu = AmountCell(RoundAmount(received.value(num)));
        line.origine = grid.farm ? QStringLiteral("0") : QString::number(qint64(RowNumber(rs, "ORIGINE")));
        line.numLf = QString::number(num);
        line.leaseKey = QString::number(lease);
        grid.lines.push_back(line);
        appended = true;
    }
    rs.Close();
    return appended;
}

} // namespace

QString TenantAccountLabel(const QString& classe, const QString& ncpt, const QString& lib)
{
    return classe + QLatin1Char('-') + SixDigitNumber(ncpt) + QLatin1Char(' ') + lib;
}

QStringList LeaseJustifs(const QString& noBail, int justifAssu, const QDate& djust1, int justifEntretien,
                         const QDate& djust2, const QDate& workDate)
{
    QStringList warnings;
    const auto check = [&](int kind, const QDate& date, const QString& what) {
        if (kind == 2)
            return;
        const QString head = QStringLiteral("Bail n°") + noBail + QStringLiteral(" : justificatif ") + what;
        if (!date.isValid())
            warnings << head + QStringLiteral(" manquant");
        else if (workDate > date)
            warnings << head + QStringLiteral(" expiré depuis le ") + date.toString(QStringLiteral("dd/MM/yyyy"));
    };
    check(justifAssu, djust1, QStringLiteral("assurance"));
    check(justifEntretien, djust2, QStringLiteral("entretien"));
    return warnings;
}

bool AppelFondsLoad(AllocationGrid& grid, qint32 lease)
{
    const QString leases = grid.farm ? QStringLiteral("BAILFERM") : QStringLiteral("BAIL");
    platform::db::Recordset head = MainDb().OpenRecordset(
        QStringLiteral("SELECT NOBAIL, NUMLOC FROM %1 WHERE NUM=?").arg(leases), platform::db::dbOpenSnapshot, {lease});
    if (head.Eof()) {
        head.Close();
        return false;
    }
    const QString noBail = RowText(head, "NOBAIL");
    const qint32 tenant = qint32(RowNumber(head, "NUMLOC"));
    head.Close();
    return tenantitemsAppend(grid, lease, noBail, tenant);
}

TenantItems SetLoc(AllocationGrid& grid, qint32 tenant)
{
    TenantItems items;
    grid.lines.clear();
    grid.excess = 0;
    platform::db::Recordset account = MainDb().OpenRecordset(
        QStringLiteral("SELECT CLASSE, NCPT, LIB, DEBIT, CREDIT, LOC_DELAI FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {tenant});
    if (account.Eof()) {
        account.Close();
        return items;
    }
    items.tenant = tenant;
    items.tenantLabel = TenantAccountLabel(RowText(account, "CLASSE"), RowText(account, "NCPT"), RowText(account, "LIB"));
    items.soldeCompta = RoundAmount(RowNumber(account, "CREDIT") - RowNumber(account, "DEBIT"));
    const QString delay = RowText(account, "LOC_DELAI").trimmed();
    bool isNumber = false;
    if (delay.toDouble(&isNumber) >= 0 && isNumber)
        items.delay = delay;
    account.Close();

    platform::db::Recordset leases = MainDb().OpenRecordset(
        grid.farm ? QStringLiteral("SELECT NUM, NOBAIL, NUMPROP FROM BAILFERM WHERE NUMLOC=? AND NINI=1 ORDER BY NOBAIL DESC")
                  : QStringLiteral("SELECT NUM, NOBAIL, NUMPROP, NIVEAURELANCE, JUSTIFASSU, DJUST1, JUSTIFENTRETIEN, DJUST2 FROM BAIL "
                                   "WHERE NUMLOC=? ORDER BY NOBAIL"),
        platform::db::dbOpenSnapshot, {tenant});
    const QDate workDate = ValueDate(GetWorkDate());
    qint32 previousOwner = 0;
    bool severalOwners = false;
    for (; !leases.Eof(); leases.MoveNext()) {
        const qint32 lease = qint32(RowNumber(leases, "NUM"));
        // A rent lease without call lines is not listed; every farm lease is.
        if (!tenantitemsAppend(grid, lease, RowText(leases, "NOBAIL"), tenant) && !grid.farm)
            continue;
        if (items.leaseKeys.empty() && !grid.farm) {
            const int level = int(RowNumber(leases, "NIVEAURELANCE"));
            items.nivRelance = level == 9 ? 0 : level;
        }
        if (!grid.farm)
            items.justifs << LeaseJustifs(RowText(leases, "NOBAIL"), int(RowNumber(leases, "JUSTIFASSU")), RowDate(leases, "DJUST1"),
                                          int(RowNumber(leases, "JUSTIFENTRETIEN")), RowDate(leases, "DJUST2"), workDate);
        const qint32 owner = qint32(RowNumber(leases, "NUMPROP"));
        if (!items.leaseKeys.empty() && owner != previousOwner)
            severalOwners = true;
        // Rents show the last listed lease's owner, farm leases the first one's.
        if ((!grid.farm || items.leaseKeys.empty()) && (items.leaseKeys.empty() || owner != previousOwner))
            items.ownerLabel = tenantitemsOwnerLabel(owner);
        previousOwner = owner;
        items.leaseKeys.push_back(lease);
        items.leaseNumbers << RowText(leases, "NOBAIL");
    }
    leases.Close();
    if (severalOwners)
        items.ownerLabel = QStringLiteral("*** PLUSIEURS PROPRIÉTAIRES ***");

    if (items.soldeCompta >= 0.01)
        grid.excess = RoundAmount(items.soldeCompta - MainDbNumber(QStringLiteral("SELECT SUM(TOT) FROM RECUDELAI WHERE NUMLOC=?"), {tenant}));
    SetSoldeAnt(grid);
    return items;
}

} // namespace kvb::rents
