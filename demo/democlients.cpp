#include "demo/democlients.h"

#include "accounts/saving/savecpt.h"
#include "entry/grid/gridrows.h"
#include "platform/vb/variant/error.h"

#include <QSet>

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

// "HV/MD": a notary and a clerk of the office.
QString democlientsReference(DemoRandom& random)
{
    const QStringList notaries = DemoNotaryReferences.split(u'/');
    const QStringList clerks = DemoClerkReferences.split(u'/');
    const QString notary = notaries[random.Below(int(notaries.size()))];
    return notary + u'/' + clerks[random.Below(int(clerks.size()))];
}

} // namespace

DemoClient SaveDemoCard(const CptCardWrite& card, const DemoPerson& holder)
{
    CptSaveRequest request;
    request.card = card;
    request.isNew = true;
    const CptSaveResult saved = SaveCptRecord(request);
    if (saved.outcome != CptSaveOutcome::Saved)
        platform::Raise(3146, SaveFailedMessage(saved.error));
    const CptCardBox* reference = card.box(QStringLiteral("REF"));
    return {saved.num, saved.code, card.text(QStringLiteral("LIB")), holder, reference ? reference->text : QString()};
}

qint32 SaveDemoGeneral(const QString& ncpt, const QString& title, DemoGeneralType type)
{
    const qint32 found = GridCptByCode(ncpt);
    if (found >= 0)
        return found;
    CptCardWrite card;
    card.typeIndex = int(type);
    card.boxes.push_back({0, QStringLiteral("NOCPT"), ncpt, false});
    card.boxes.push_back({1, QStringLiteral("LIB"), title, false});
    return SaveDemoCard(card).num;
}

DemoClient SaveDemoAccount(const QString& classe, const DemoPerson& person, const QString& title,
                           const QString& reference, const std::vector<CptCoOwnerRow>& coOwners)
{
    const QString shown = title.isEmpty() ? person.Title() : title;
    CptCardWrite card;
    card.classe = classe;
    const std::vector<std::pair<QString, QString>> boxes{
        {QStringLiteral("NOCPT"), classe + u'-'},
        {QStringLiteral("LIB"), shown},
        {QStringLiteral("JFC_NOM"), shown},
        {QStringLiteral("JFC_ADRESSE"), person.street},
        {QStringLiteral("JFC_CODPOST"), person.postcode},
        {QStringLiteral("JFC_VILLE"), person.town},
        {QStringLiteral("REF"), reference},
    };
    int index = 0;
    for (const auto& [tag, text] : boxes)
        card.boxes.push_back({index++, tag, text, false});
    if (!coOwners.empty())
        card.coOwners = coOwners;
    return SaveDemoCard(card, person);
}

QList<DemoClient> MakeDemoClients(DemoRandom& random, int count)
{
    QList<DemoClient> clients;
    QSet<QString> titles;
    for (int i = 0; i < count; ++i) {
        // Two clients of one name would have the account window ask which is which: each is drawn anew.
        DemoPerson person = MakeDemoPerson(random);
        while (titles.contains(person.Title()))
            person = MakeDemoPerson(random);
        titles.insert(person.Title());
        clients.append(SaveDemoAccount(democlientsClass(i), person, QString(), democlientsReference(random)));
    }
    return clients;
}

} // namespace kvb
