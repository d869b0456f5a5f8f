// A continuous run of the print dialog: every pending piece of the list printed one after the
// other with a pause between them and one confirmation at the end, and the recovery after a
// paper jam, where the user names the last piece that came out right.
#pragma once

#include <QString>

#include <vector>

namespace kvb {

// A piece that went out during the run, with the pending row it was printed for.
struct RunPiece {
    QString piece;     // "R0000012"
    qint32 logRow = 0; // its LCRI row
    qint32 lcrNum = 0;
    qint32 noEcr = 0;
};

// TEMPOLCR: the seconds between two pieces, 15 in the rent-management edition and 5 otherwise by
// default; kept within 0 to 59.
int ContinuousRunPause();

// The answer to "Numéro du dernier … correctement imprimé".
enum class JamAnswerKind {
    Cancelled,   // back to the correctness question
    NotInRun,    // a number the run did not print: asked again
    LastPiece,   // every piece came out right, once confirmed
    ResumeAfter, // the first `printed` pieces came out right, the run starts again after them
    Restart,     // 0 or nothing: none is kept, the run starts again from the first row
};
struct JamAnswer {
    JamAnswerKind kind = JamAnswerKind::Cancelled;
    size_t printed = 0;
};
JamAnswer ReadJamAnswer(const std::vector<RunPiece>& run, bool accepted, const QString& typed);

// Finalises the first count pieces of the run, in order, each on its own row.
void FinaliseRunPieces(const std::vector<RunPiece>& run, size_t count, bool advance);

} // namespace kvb
