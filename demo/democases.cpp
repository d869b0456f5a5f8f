#include "demo/democases.h"

namespace kvb {

namespace {

// Co-owners of one family sharing a property: the shares add up to one.
DemoIndivision democasesIndivision(DemoRandom& random, const QStringList& shares)
{
    const DemoPerson family = MakeDemoPerson(random);
    const QString reference = DemoNotaryReferences.section(u'/', 0, 0) + u'/' + DemoClerkReferences.section(u'/', 0, 0);
    std::vector<CptCoOwnerRow> rows;
    for (const QString& share : shares) {
        DemoPerson member = MakeDemoPerson(random);
        member.surname = family.surname;
        const DemoClient saved = SaveDemoAccount(QStringLiteral("4112"), member, QString(), reference);
        rows.push_back({QString::number(saved.num), share});
    }
    const QString title = QStringLiteral("INDIVISION ") + family.surname;
    return {SaveDemoAccount(QStringLiteral("4112"), family, title, reference, rows), int(rows.size())};
}

} // namespace

DemoCases MakeDemoCases(DemoRandom& random, const QList<DemoClient>& clients)
{
    DemoCases cases;
    QList<DemoClient> ordinary;
    for (const DemoClient& client : clients)
        if (client.code.startsWith(QLatin1String("4110-")))
            ordinary.append(client);
    if (!ordinary.isEmpty()) {
        // The collective account of the consignations.
        SaveDemoGeneral(QStringLiteral("41190000"), QStringLiteral("CONSIGNATIONS"), DemoGeneralType::Collective);
        for (int i = 0; i < 3 && !ordinary.isEmpty(); ++i) {
            const DemoClient client = ordinary.takeAt(random.Below(int(ordinary.size())));
            cases.consignations.append(
                {client, SaveDemoAccount(QStringLiteral("4119"), client.holder, client.title, QString())});
        }
    }
    cases.indivisions.append(democasesIndivision(random, {QStringLiteral("1/2"), QStringLiteral("1/2")}));
    cases.indivisions.append(
        democasesIndivision(random, {QStringLiteral("1/2"), QStringLiteral("1/4"), QStringLiteral("1/4")}));
    return cases;
}

} // namespace kvb
