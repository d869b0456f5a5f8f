#include "schema/repair/services/deposittransferservice.h"

#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

DepositTransferRoutine& deposittransferserviceRoutine()
{
    static DepositTransferRoutine routine;
    return routine;
}

} // namespace

void InstallDepositTransfer(DepositTransferRoutine routine)
{
    deposittransferserviceRoutine() = std::move(routine);
}

void RepairMakeVirementDcnDo(const QString& jlDcn, const QString& jlDo, qint32 numCli, const QString& cptCli,
                             const QString& libCli, qint32& num4119, const QString& cpt4119, QString& lib4119, int mode,
                             double amount, const QString& motif)
{
    const DepositTransferRoutine& routine = deposittransferserviceRoutine();
    if (!routine)
        throw platform::Error(5, QStringLiteral("Les virements DCN/DO ne peuvent pas être générés : "
                                                "leur écriture n'est pas installée."));
    routine(jlDcn, jlDo, numCli, cptCli, libCli, num4119, cpt4119, lib4119, mode, amount, motif);
}

} // namespace kvb
