// The check of the chart of accounts against an annex formula file, run before the CSN annual
// form is printed: a general account with a balance that no account root of the formulas covers
// would be missing from the printed balance sheet or income statement.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvb {

// The account roots of the formulas: the terms beginning "NUM" or "CCL" of the text after the
// first "=" of each line, without those letters and their trailing non-digits; at most 1000.
// Roots left empty by a damaged line are not kept: they would cover every account.
QStringList AnnexAccountRoots(const QString& formulas);

struct AnnexAccountAnomaly {
    QString ncpt;
    QString lib;
    double balance = 0; // credit − debit
};

// The general accounts (475…, 58… and 8… left out; classes 6 and 7 only for "RESULTAT.ANX") with
// a balance of 0,01 or more that begin with none of the roots, in account order.
std::vector<AnnexAccountAnomaly> FindAnnexAccountAnomalies(const QString& fileName, const QStringList& roots,
                                                           platform::db::Database database);

// The message of the box "Mauvais numéro de compte !".
QString AnnexAccountAnomalyText(const AnnexAccountAnomaly& anomaly);

enum class AnnexAccountCheck { Clean, Anomalies, MissingFile };

// CheckAnnexAccounts: the file of that name in the data folder's "Anx"; each anomaly shown in its
// box. A missing or unreadable file is said with the annex engine's message.
AnnexAccountCheck CheckAnnexAccounts(const QString& fileName, platform::db::Database database);

} // namespace kvb
