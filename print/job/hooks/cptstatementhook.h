// The account statement print as the windows below the reports reach it (the account windows, the
// entry window): the reports install their routine when the program starts. Until then there is
// none, and the windows leave their statement print disabled.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// The arguments of PrintCptStatement (reports/statement/cptstatement.h), in its order.
using CptStatementPrinter =
    std::function<void(qint32 cptNum, qint16 jobMode, const QString& selection, bool earlierYear,
                       const QString& dateFrom, const QString& dateTo, bool withArchive, bool statementMode,
                       double feeGrouping, bool showProgress)>;

// nullptr uninstalls.
void InstallCptStatementPrinter(CptStatementPrinter printer);
// The installed routine; an empty function when none is.
const CptStatementPrinter& InstalledCptStatementPrinter();

} // namespace kvb
