// The client accounts of a demonstration office, saved as the account window saves them.
#pragma once

#include "accounts/saving/cptcardwrite.h"
#include "demo/demonames.h"
#include "demo/demorandom.h"

#include <QList>
#include <QString>
#include <vector>

namespace kvb {

struct DemoClient {
    qint32 num = 0;  // CPT.NUM
    QString code;    // "4110-001001"
    QString title;   // "DUPONT Marie"
    DemoPerson holder;
    QString reference; // the notary's and the clerk's, "HV/MD"
};

// The office's notaries and clerks: their references, as the parameters list them ("HV/PO").
inline const QString DemoNotaryReferences = QStringLiteral("HV/PO");
inline const QString DemoClerkReferences = QStringLiteral("MD/SL/JB");

// A new account saved from the card by SaveCptRecord, as the account window saves it. Raises
// platform::Error with the save's message when it cannot be saved.
DemoClient SaveDemoCard(const CptCardWrite& card, const DemoPerson& holder = {});

// The account window's types of a general account.
enum class DemoGeneralType { Normal = 0, Collective = 1 };

// The general account of that number, saved by SaveCptRecord when the chart lacks it; its NUM.
qint32 SaveDemoGeneral(const QString& ncpt, const QString& title, DemoGeneralType type = DemoGeneralType::Normal);

// A new account of the class for the person under that title (the person's own when empty),
// followed by the notary and clerk references given ("HV/MD"), saved by SaveCptRecord; co-owners
// (their NUM and share) make an owner's account undivided.
DemoClient SaveDemoAccount(const QString& classe, const DemoPerson& person, const QString& title,
                           const QString& reference, const std::vector<CptCoOwnerRow>& coOwners = {});

// count accounts of the open year, spread over the classes 4110, 4111 and 4112 (most in 4110),
// each with an invented holder and address, followed by one of the office's notaries and clerks.
QList<DemoClient> MakeDemoClients(DemoRandom& random, int count);

} // namespace kvb
