#include "demo/demorents.h"

namespace kvb {

namespace {

constexpr int demorentsCollectionRank = 4;

QList<DemoClient> demorentsOfClass(const QList<DemoClient>& clients, const QString& classe)
{
    QList<DemoClient> found;
    for (const DemoClient& client : clients)
        if (client.code.startsWith(classe + u'-'))
            found.append(client);
    return found;
}

} // namespace

DemoRents::DemoRents(DemoRandom& random, const QList<DemoClient>& clients, const DemoJournal& cdc,
                     const DemoJournal& transfers)
    : cdc_(cdc), transfers_(transfers)
{
    const QList<DemoClient> owners = demorentsOfClass(clients, QStringLiteral("4112"));
    if (owners.isEmpty())
        return;
    const QList<DemoClient> tenants = demorentsOfClass(clients, QStringLiteral("4111"));
    for (qsizetype i = 0; i < tenants.size(); ++i)
        leases_.append({tenants[i], owners[i % owners.size()], double(random.Below(76) * 10 + 450)});
}

int DemoRents::AddDay(PostingGrid& grid, qint32& entry, const QDate& day, int rank)
{
    if (rank == 0) {
        const QString month = day.toString(QStringLiteral("MM/yyyy"));
        for (const Lease& lease : leases_) {
            const QString label = QStringLiteral("APPEL LOYER ") + month + u' ' + lease.tenant.title;
            AddDemoLine(grid, entry, transfers_, lease.tenant, -lease.rent, label, QString());
            AddDemoLine(grid, entry, transfers_, lease.owner, lease.rent, label, QString());
            ++entry;
        }
        ++monthsDue_;
        return int(leases_.size()) * 2;
    }
    if (rank != demorentsCollectionRank || monthsDue_ == 0)
        return 0;
    for (const Lease& lease : leases_) {
        AddDemoLine(grid, entry, cdc_, lease.tenant, lease.rent * monthsDue_,
                    QStringLiteral("ENCAISSEMENT LOYER ") + lease.tenant.title, QStringLiteral("CHQ"));
        ++entry;
    }
    monthsDue_ = 0;
    return int(leases_.size());
}

} // namespace kvb
