// The fee template (".can") and project (".pro") files rewritten in euros, line by line: only
// the amount fields of a body line change (f2, f5 and, in templates, f6).
#pragma once

#include <QList>
#include <QString>

namespace kvb {

class ScopedProgress;

// One line converted; comments, "EXIT" lines and lines that are not body lines come back as they
// were. A body line gives six fields; fields after the sixth are kept after it, and a line with
// fewer than five fields keeps its text. evalDate: the date formulas are read at.
QString ConvertFeeFileLine(const QString& line, bool templateFile, const QString& evalDate);

// The whole text of a file, line by line, its line ends kept.
QString ConvertFeeFileText(const QString& text, bool templateFile, const QString& evalDate);

// The converted text of every file of the pattern ("*.can", "*.pro") in folder, kept for the
// caller to write once the database is converted; a file that cannot be read is left out. The
// progress window names each file.
struct FeeFileRewrite {
    QString path;
    QString converted;
};
QList<FeeFileRewrite> PrepareFeeFiles(ScopedProgress& progress, const QString& folder, const QString& pattern,
                                      bool templateFile, const QString& evalDate);

// Each file replaced by its converted text, written whole beside it before it takes its place.
void SwapFeeFiles(const QList<FeeFileRewrite>& files);

} // namespace kvb
