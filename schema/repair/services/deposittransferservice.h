// The deposit-account transfer engine as the repairs reach it: it posts, which only the entry
// library above can do, so the program installs it at start-up (and tests install their own).
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// MakeVirementDcnDo's arguments in its order: DCN and DO journals, client NUM, code and title,
// 4119 NUM (in and out), code and title (in and out), mode, amount, reason.
using DepositTransferRoutine =
    std::function<void(const QString& jlDcn, const QString& jlDo, qint32 numCli, const QString& cptCli,
                       const QString& libCli, qint32& num4119, const QString& cpt4119, QString& lib4119, int mode,
                       double amount, const QString& motif)>;
void InstallDepositTransfer(DepositTransferRoutine routine);

// The installed engine; without one, error 5 with a French message and nothing written.
void RepairMakeVirementDcnDo(const QString& jlDcn, const QString& jlDo, qint32 numCli, const QString& cptCli,
                             const QString& libCli, qint32& num4119, const QString& cpt4119, QString& lib4119, int mode,
                             double amount, const QString& motif);

} // namespace kvb
