// The entry draft of the workstation on disk: where it lies, writing it whole (beside the old one,
// which it replaces only once complete, so a failure never loses the typed lines), appending the
// lines of an automatic-entry dialog, publishing the line count, and reloading it into the grid.
#pragma once

#include "entry/draft/draftrecord.h"
#include "entry/posting/postingline.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvb {

// The drafts folder ("TempKVB\" of the work folder), set at start-up (the same before it).
QString DraftFolder();
void SetDraftFolder(const QString& folder);

// <folder><database file name without its extension><workstation>.TMP, "AV" before ".TMP" in
// advance entry.
QString DraftPath(const QString& folder, const QString& databasePath, int workstation, bool advance);
// The path of the open database and this workstation.
QString DraftPath(bool advance);

// FSaisieSaveTmp: writes the grid's typed lines, then publishes their count (USER row of the
// workstation under lock record 4, and the rent-management companion outside advance entry).
// False with a French message when the file cannot be written; the old draft is then untouched.
bool SaveDraft(const QString& path, const PostingGrid& grid, QString& error);

// The automatic-entry dialogs: the lines after those already in the draft.
bool AppendDraft(const QString& path, const std::vector<PostingLine>& lines, bool debitCredit, QString& error);
// A recalled model's lines: each record's MT is the amount cell's text as it stands (the model's
// amount as normalised, "*" included), which the grid reads back in either display.
bool AppendModelDraft(const QString& path, const std::vector<PostingLine>& lines, QString& error);

// The records of a draft, up to limit (a damaged end is left out); a missing file is created
// empty (folder too). Nothing, with a French message, when it cannot be read or created.
std::optional<std::vector<DraftRecord>> ReadDraft(const QString& path, QString& error, size_t limit = SIZE_MAX);

// FSaisieLoadTmp: the grid becomes the draft's lines (at most 100), renumbered after the last
// numbers of their bands; the typing line follows. False with a message, grid untouched, when the
// draft cannot be read.
bool LoadDraft(const QString& path, PostingGrid& grid, QString& error);

// The lines of a draft as the grid shows them: their numbers from ordinary and held bases, each
// stored entry number change opening the next number of its band.
void NumberDraftLines(std::vector<PostingLine>& lines, const std::vector<DraftRecord>& records, qint32 nextOrdinary,
                      qint32 nextHeld);

} // namespace kvb
