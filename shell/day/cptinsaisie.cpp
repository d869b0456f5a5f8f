/*
 * Searches the open grid in memory first and reads the draft file only when the grid gives no
 * match.
 */
#include "shell/day/cptinsaisie.h"

#include "entry/draft/draftfile.h"

#include <QFileInfo>

namespace kvb {

bool IsCptInSaisie(const QString& code, const PostingGrid* grid, const QString& draftPath)
{
    if (code.isEmpty())
        return false;
    if (grid != nullptr) {
        if (grid->typing.colCpt == code)
            return true;
        for (const PostingLine& line : grid->lines) {
            if (line.colCpt == code)
                return true;
        }
    }
    if (!QFileInfo(draftPath).isFile())
        return false;
    QString error;
    const auto records = ReadDraft(draftPath, error);
    if (!records)
        return false;
    for (const DraftRecord& record : *records) {
        // Only the draft's field is trimmed, so a code passed with surrounding blanks can never
        // match here.
        if (record.line.colCpt.trimmed() == code)
            return true;
    }
    return false;
}

} // namespace kvb
