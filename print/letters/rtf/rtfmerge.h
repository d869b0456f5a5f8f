// The text side of RTF templates written with a word processor: a field is a name between "[" and
// "]", which the word processor may split with markup; a template file is cut into its prolog
// (everything before the document text) and its body; one table row of fields repeats once per
// row of the row table; values that are RTF fragments get their groups closed. Texts hold one
// character per byte of the file (Windows-1252), as read by ReadRtfTemplate.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kvb {

// The row table behind repeated rows: row 0 names the columns, rows 1 to RowCount hold texts.
struct RtfRowTable {
    QStringList columnNames;
    QList<QStringList> rows;
    // Column `name` of row i (1-based); "" when either is missing.
    QString cell(int row, const QString& name) const;
    void reset(const QStringList& names);
};

// The program-wide row table (the history summary and the Word letters fill it).
RtfRowTable& HistoResumeTable();

// Number of "{" minus one minus the "}" after the first "{"; 0 without any "{".
int CountRtfBraces(const QString& text);
// The text with every trailing CR, LF and "}" removed.
QString TrimRtfTail(const QString& text);
// The text closed: CountRtfBraces + 1 closing braces appended when that is 0 or more.
QString CloseRtfGroups(const QString& text);
// The index just after the "}" closing the group whose "{" is at `from`; -1 when it is not
// closed. Escaped braces ("\{", "\}") are text, not groups.
int FindRtfGroupEnd(const QString& text, int from = 0);

// The field name read from what stands between the brackets: line ends removed and, with
// splitForm, the word processor's usual split form undone.
QString RtfFieldName(const QString& inside, bool splitForm);

// Every field replaced by value(name) (an empty text when it gives none); RTF values (ending with
// "}") are trimmed and closed. Brackets inside an inserted value are merged in turn, except a
// field already being expanded, which stays as written. An unclosed "[" ends the search.
QString ReplaceRtfFieldsWith(const QString& text, bool splitForm,
                             const std::function<std::optional<QString>(const QString&)>& value);

// A text's fields found once, for a body merged again and again (a run of letters of one
// template): the texts around the fields (one more than the fields) and their names.
struct RtfFieldPlan {
    QStringList texts;
    QStringList names;
};
RtfFieldPlan PlanRtfFields(const QString& text, bool splitForm);
// What ReplaceRtfFieldsWith gives for the planned text; nothing when a value holds a "[", whose
// fields only ReplaceRtfFieldsWith merges.
std::optional<QString> MergeRtfFieldPlan(const RtfFieldPlan& plan,
                                         const std::function<std::optional<QString>(const QString&)>& value);

// The template's row repeated once per row of the table, each copy with its fields taken from the
// column of that name (empty when there is none); no rows: the row disappears.
QString ExpandRtfTableRow(const QString& row, const RtfRowTable& table);

// The file read whole, one character per byte; "" when it cannot be read.
QString ReadRtfTemplate(const QString& nativePath);
// Cuts text into prolog and body. keepRightHeader: the file is a letterhead ("\Entête" in its
// path) or the work file "tmp.rtf", whose "{\headerr" group stays.
void SplitRtfText(const QString& text, bool keepRightHeader, QString& prolog, QString& body);
// Reads and cuts the file at path (a native path); false when it cannot be read.
bool SplitRtfFile(const QString& nativePath, QString& prolog, QString& body);

// The body of a template for use as a value or a letter: "\page " in front with the flag, a last
// "\par }" dropped, and its first table row holding a field repeated over the table.
QString GetRtfLetterBody(const QString& nativePath, bool pageBreak, const RtfRowTable& table);

} // namespace kvb
