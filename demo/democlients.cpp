#include "demo/democlients.h"

#include "accounts/saving/savecpt.h"
#include "demo/demonames.h"
#include "platform/vb/error.h"

namespace kvb {

namespace {

// Four clients in five are ordinary clients, the others tenants and owners.
QString democlientsClass(int index)
{
    switch (index % 10) {
    case 3:
        return QStringLiteral("4111");
    case 7:
        return QStringLiteral("4112");
    default:
        return QStringLiteral("4110");
    }
}

CptCardWrite democlientsCard(const QString& classe, const DemoPerson& person)
{
    CptCardWrite card;
    card.classe = classe;
    const std::vector<std::pair<QString, QString>> boxes{
        {QStringLiteral("NOCPT"), classe + u'-'},
        {QStringLiteral("LIB"), person.Title()},
        {QStringLiteral("JFC_NOM"), person.Title()},
        {QStringLiteral("JFC_ADRESSE"), person.street},
        {QStringLiteral("JFC_CODPOST"), person.postcode},
        {QStringLiteral("JFC_VILLE"), person.town},
    };
    int index = 0;
    for (const auto& [tag, text] : boxes)
        card.boxes.push_back({index++, tag, text, false});
    return card;
}

} // namespace

QList<DemoClient> MakeDemoClients(DemoRandom& random, int count)
{
    QList<DemoClient> clients;
    for (int i = 0; i < count; ++i) {
        const DemoPerson person = MakeDemoPerson(random);
        CptSaveRequest request;
        request.card = democlientsCard(democlientsClass(i), person);
        request.isNew = true;
        const CptSaveResult saved = SaveCptRecord(request);
        if (saved.outcome != CptSaveOutcome::Saved)
            platform::Raise(3146, SaveFailedMessage(saved.error));
        clients.append({saved.num, saved.code, person.Title()});
    }
    return clients;
}

} // namespace kvb
