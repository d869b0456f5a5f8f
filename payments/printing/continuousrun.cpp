#include "payments/printing/continuousrun.h"

#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "payments/printlog/printlog.h"

namespace kvb {

int ContinuousRunPause()
{
    const QString fallback = Settings().RentEdition ? QStringLiteral("15") : QStringLiteral("5");
    return qBound(0, ReadProgramParam(QStringLiteral("TEMPOLCR"), fallback).trimmed().toInt(), 59);
}

JamAnswer ReadJamAnswer(const std::vector<RunPiece>& run, bool accepted, const QString& typed)
{
    if (!accepted)
        return {JamAnswerKind::Cancelled, 0};
    const qlonglong number = typed.trimmed().toLongLong();
    if (number <= 0)
        return {JamAnswerKind::Restart, 0};
    for (size_t i = 0; i < run.size(); ++i) {
        if (run[i].piece.mid(1).toLongLong() != number)
            continue;
        return {i + 1 == run.size() ? JamAnswerKind::LastPiece : JamAnswerKind::ResumeAfter, i + 1};
    }
    return {JamAnswerKind::NotInRun, 0};
}

void FinaliseRunPieces(const std::vector<RunPiece>& run, size_t count, bool advance)
{
    for (size_t i = 0; i < count && i < run.size(); ++i)
        FinalisePiece(run[i].noEcr, advance, run[i].piece, run[i].logRow, run[i].lcrNum);
}

} // namespace kvb
