// The lines of the office's text "declrf.txt" as the printed aid reads them: labels, rubric lines
// whose buildings' amounts fill the columns, weight changes, the footer block and small gaps.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

enum class DeclRfFormKind { Gap, Label, Rubric, Bold, Normal, Footer };

struct DeclRfFormLine {
    DeclRfFormKind kind = DeclRfFormKind::Gap;
    QString label;
    // The rubric of a rubric line (0 to 50).
    int rubric = 0;
    // The number the label begins with ("211"), empty when none.
    QString number;
    // The line code in force: the label's own number, or the last one seen before it.
    QString code;
};

// The codes of the return's total lines (215, 240, 250, 262, 263).
bool IsDeclRfTotalCode(const QString& code);

// The form lines of the decoded template lines; year: of the accounting date.
std::vector<DeclRfFormLine> DeclRfFormLines(const QStringList& lines, int year);

// The section titles of the detail of operations, one per rubric 0 to 50 (empty: not detailed):
// rubric 0 always has its own; the others come from the rubric lines, the last naming a rubric winning.
QStringList DeclRfSectionTitles(const std::vector<DeclRfFormLine>& lines);

} // namespace kvb
