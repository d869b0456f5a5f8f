/*
 * Turns RTF templates into merged letter text by plain string work, without building a document
 * tree. A template is decoded from Windows-1252 and cut into a prolog, which holds the header
 * groups, and a body, which can be appended to another letter. Fields written "[name]" are then
 * replaced through a callback, either by rescanning the text after each insertion or from a plan
 * cut once and reused. A table row holding fields is repeated for each row of an RtfRowTable. The
 * brace helpers keep groups balanced when values are inserted.
 */
#include "print/letters/rtf/rtfmerge.h"

#include "platform/os/encodings/windows1252.h"
#include "print/letters/rtf/rtfworkfiles.h"

#include <QFile>

#include <algorithm>

namespace kvb {

namespace {

// Moves past carriage returns and line feeds.
int rtfmSkipLineEnds(const QString& text, int at)
{
    while (at < text.size() && (text.at(at) == u'\r' || text.at(at) == u'\n'))
        ++at;
    return at;
}

// Without an "{\info" group the prolog ends after the header groups that follow "{\rtf1" (font,
// colour and style tables, destinations); control words between them stay in the prolog.
int rtfmHeaderEnd(const QString& text)
{
    static const QStringList headerGroups{QStringLiteral("{\\fonttbl"),   QStringLiteral("{\\colortbl"),
                                          QStringLiteral("{\\stylesheet"), QStringLiteral("{\\*"),
                                          QStringLiteral("{\\listtable"),  QStringLiteral("{\\listoverridetable"),
                                          QStringLiteral("{\\rsidtbl"),    QStringLiteral("{\\info")};
    // Text without an RTF start gets no prolog, so all of it becomes body.
    int at = text.indexOf(QStringLiteral("{\\rtf"));
    if (at < 0)
        return 0;
    at += 1;
    // Only a header group moves this on, so control words after the last one go to the body: in
    // "{\rtf1\ansi{\fonttbl…}\pard Text" the prolog ends after the font table and "\pard" starts
    // the body.
    int end = 0;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c == u'\r' || c == u'\n' || c == u' ') {
            ++at;
        } else if (c == u'\\' && at + 1 < text.size() && text.at(at + 1).isLetter()) {
            // Passes a control word with its number, such as "\fs24" or "\li-360", and the one
            // blank that ends it.
            at += 2;
            while (at < text.size() && (text.at(at).isLetter() || text.at(at).isDigit() || text.at(at) == u'-'))
                ++at;
            if (at < text.size() && text.at(at) == u' ')
                ++at;
        } else if (c == u'{') {
            const bool header = std::any_of(headerGroups.begin(), headerGroups.end(), [&](const QString& g) {
                return QStringView(text).mid(at).startsWith(g);
            });
            const int groupEnd = FindRtfGroupEnd(text, at);
            if (!header || groupEnd < 0)
                break;
            at = end = groupEnd;
        } else {
            break;
        }
    }
    return end;
}

} // namespace

// Rows count from 1. An unknown column or a row outside the table gives an empty string, so a
// field without data vanishes from the letter.
QString RtfRowTable::cell(int row, const QString& name) const
{
    const qsizetype column = columnNames.indexOf(name);
    if (column < 0 || row < 1 || row > rows.size())
        return QString();
    return rows.at(row - 1).value(column);
}

void RtfRowTable::reset(const QStringList& names)
{
    columnNames = names;
    rows.clear();
}

// One table shared by all callers; its rows stay until a caller resets or changes them.
RtfRowTable& HistoResumeTable()
{
    static RtfRowTable table;
    return table;
}

// Answers the open groups less one: "{a{b}" gives 0 with one group open, and "{a{b}}" gives -1
// when balanced. Text without "{" also gives 0.
int CountRtfBraces(const QString& text)
{
    // The "{" and the "}" from the first "{" on, each found by a search that skips the text
    // between braces at once: RTF holds far fewer braces than characters.
    const QStringView view(text);
    const qsizetype first = view.indexOf(u'{');
    if (first < 0)
        return 0;
    const auto count = [view, first](char16_t brace) {
        qsizetype found = 0;
        for (qsizetype at = view.indexOf(brace, first); at >= 0; at = view.indexOf(brace, at + 1))
            ++found;
        return found;
    };
    return int(count(u'{') - 1 - count(u'}'));
}

// Takes off closing braces as well as line ends, so the result is to be passed to CloseRtfGroups:
// "{a{b}}" becomes "{a{b", which counts 1 and gets its two braces back.
QString TrimRtfTail(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == u'\r' || text.at(end - 1) == u'\n' || text.at(end - 1) == u'}'))
        --end;
    return text.left(end);
}

// The count is one less than the groups open, hence the added 1; balanced text counts -1 and is
// returned unchanged.
QString CloseRtfGroups(const QString& text)
{
    const int open = CountRtfBraces(text);
    return open >= 0 ? text + QString(open + 1, u'}') : text;
}

// Expects from at the group's "{" and answers the position just after its "}", or -1 when the
// group is not closed.
int FindRtfGroupEnd(const QString& text, int from)
{
    int depth = 0;
    for (int at = from; at < text.size(); ++at) {
        const QChar c = text.at(at);
        // The character after a backslash is skipped, so "\{" and "\}" do not change the depth:
        // "{a\}b}" ends at 6.
        if (c == u'\\') {
            ++at;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (--depth == 0)
                return at + 1;
        }
    }
    return -1;
}

// In the split form, formatting groups may cut a name in two. "}{\b Na}{\b me" first loses
// everything up to its first blank, leaving "Na}{\b me"; then the part from "}" to the next blank
// goes, leaving "Name". One such cut inside the name is joined.
QString RtfFieldName(const QString& inside, bool splitForm)
{
    QString name = inside;
    name.remove(u'\r');
    name.remove(u'\n');
    if (!splitForm || !name.startsWith(u'}'))
        return name;
    const qsizetype blank = name.indexOf(u' ');
    if (blank < 0)
        return name;
    name = name.mid(blank + 1);
    const qsizetype brace = name.indexOf(u'}');
    const qsizetype nextBlank = name.indexOf(u' ');
    if (brace >= 0 && nextBlank >= 0)
        name = name.left(brace) + name.mid(nextBlank + 1);
    return name;
}

namespace {

// The next field "[…]" from at: where its brackets are; false when there is none.
bool rtfmNextField(const QString& text, qsizetype at, qsizetype& open, qsizetype& close)
{
    open = text.indexOf(u'[', at);
    if (open < 0)
        return false;
    close = text.indexOf(u']', open + 1);
    return close >= 0;
}

// A field's value as it goes into the text: one ending a group has its groups closed.
QString rtfmFieldValue(const std::function<std::optional<QString>(const QString&)>& value, const QString& name)
{
    // A field without a value becomes empty text and so disappears from the letter.
    const QString inserted = value(name).value_or(QString());
    return inserted.endsWith(u'}') ? CloseRtfGroups(TrimRtfTail(inserted)) : inserted;
}

} // namespace

// Scanning resumes at the start of each inserted value, so fields inside a value are replaced too.
// A field met again inside its own value stays as text, which keeps the loop from running forever:
// with "x[A]" as the value of A, "[A]" ends as "x[A]".
QString ReplaceRtfFieldsWith(const QString& source, bool splitForm,
                             const std::function<std::optional<QString>(const QString&)>& value)
{
    // The values being expanded, innermost last: where each inserted value ends and its field.
    struct Expansion {
        qsizetype end;
        QString name;
    };
    QList<Expansion> expanding;
    QString text = source;
    qsizetype at = 0;
    qsizetype open = 0;
    qsizetype close = 0;
    while (rtfmNextField(text, at, open, close)) {
        // Values that end before this field no longer enclose it, so in "[A][A]" both fields are
        // replaced.
        while (!expanding.isEmpty() && expanding.last().end <= open)
            expanding.removeLast();
        const QString name = RtfFieldName(text.mid(open + 1, close - open - 1), splitForm);
        if (std::any_of(expanding.begin(), expanding.end(), [&](const Expansion& e) { return e.name == name; })) {
            at = close + 1;
            continue;
        }
        const QString inserted = rtfmFieldValue(value, name);
        const qsizetype delta = inserted.size() - (close - open + 1);
        text.replace(open, close - open + 1, inserted);
        // The enclosing values grow or shrink with the insertion: "[B]" replaced by 8 characters
        // moves their ends by 5. The new value is appended afterwards because its end already
        // counts its own length.
        for (Expansion& e : expanding)
            e.end += delta;
        expanding.append({open + inserted.size(), name});
        at = open;
    }
    return text;
}

// Gives one text more than names, the last possibly empty: "Hi [A], [B]" yields the texts "Hi ",
// ", " and "" around A and B. MergeRtfFieldPlan relies on this when it takes the first text and
// then the one after each name.
RtfFieldPlan PlanRtfFields(const QString& text, bool splitForm)
{
    // The fields ReplaceRtfFieldsWith finds when no value holds a "[": it goes on after each.
    RtfFieldPlan plan;
    qsizetype at = 0;
    qsizetype open = 0;
    qsizetype close = 0;
    while (rtfmNextField(text, at, open, close)) {
        plan.texts << text.mid(at, open - at);
        plan.names << RtfFieldName(text.mid(open + 1, close - open - 1), splitForm);
        at = close + 1;
    }
    plan.texts << text.mid(at);
    return plan;
}

std::optional<QString> MergeRtfFieldPlan(const RtfFieldPlan& plan,
                                         const std::function<std::optional<QString>(const QString&)>& value)
{
    // Room for the texts and values of a usual length, so that the letter grows once or twice.
    qsizetype room = 0;
    for (const QString& text : plan.texts)
        room += text.size() + 32;
    QString merged;
    merged.reserve(room);
    merged += plan.texts.first();
    for (qsizetype i = 0; i < plan.names.size(); ++i) {
        const QString inserted = rtfmFieldValue(value, plan.names.at(i));
        // A "[" may start a further field, which a plan cut beforehand cannot replace;
        // ReplaceRtfFieldsWith handles that case. The values of the earlier fields have already
        // been asked for by then.
        if (inserted.contains(u'['))
            return std::nullopt;
        merged += inserted;
        merged += plan.texts.at(i + 1);
    }
    return merged;
}

// An empty table gives an empty string, so the template row itself disappears.
QString ExpandRtfTableRow(const QString& row, const RtfRowTable& table)
{
    QString rows;
    for (int i = 1; i <= table.rows.size(); ++i) {
        rows += ReplaceRtfFieldsWith(row, false, [&](const QString& name) -> std::optional<QString> {
            return table.cell(i, name);
        });
    }
    return rows;
}

QString ReadRtfTemplate(const QString& nativePath)
{
    // A kept copy takes precedence over the file on disk. A file that cannot be opened gives the
    // same empty text as an empty one.
    if (const std::optional<QByteArray> kept = KeptRtfWorkFile(nativePath))
        return platform::DecodeWindows1252(*kept);
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return platform::DecodeWindows1252(file.readAll());
}

void SplitRtfText(const QString& text, bool keepRightHeader, QString& prolog, QString& body)
{
    int s = 0;
    const qsizetype info = text.indexOf(QStringView(u"{\\info"));
    if (info >= 0) {
        const int end = FindRtfGroupEnd(text, int(info));
        s = end < 0 ? int(text.size()) : end;
        // Whatever stands between the info group and the next group joins the prolog, and so does
        // that group when it is a header. An unclosed group sends the whole text to the prolog and
        // leaves the body empty.
        const qsizetype next = text.indexOf(u'{', s);
        if (next >= 0) {
            s = int(next);
            if (QStringView(text).mid(s).startsWith(QStringLiteral("{\\header"))) {
                const int headerEnd = FindRtfGroupEnd(text, s);
                s = headerEnd < 0 ? int(text.size()) : headerEnd;
            }
        }
    } else {
        s = rtfmHeaderEnd(text);
    }
    s = rtfmSkipLineEnds(text, s);
    while (QStringView(text).mid(s).startsWith(QStringLiteral("{\\*"))) {
        const int end = FindRtfGroupEnd(text, s);
        s = end < 0 ? int(text.size()) : end;
        s = rtfmSkipLineEnds(text, s);
    }
    prolog = text.left(s);
    body = text.mid(s);

    const qsizetype theme = body.indexOf(QStringView(u"{\\*\\themedata"));
    // Drops everything from the theme data on; the added brace closes the document group whose own
    // end was cut off with it.
    if (theme >= 0)
        body = body.left(theme) + u'}';
    if (!keepRightHeader) {
        const qsizetype header = body.indexOf(QStringView(u"{\\headerr"));
        if (header >= 0) {
            const QString closing = QStringLiteral("\\par }}");
            const qsizetype parEnd = body.indexOf(closing, header);
            // The header is taken to end at the first "\par }}" after its start, else at its own
            // group end, else at the end of the body.
            const qsizetype end = parEnd >= 0 ? parEnd + closing.size() : FindRtfGroupEnd(body, int(header));
            body.remove(header, (end < 0 ? body.size() : end) - header);
        }
    }
    const qsizetype prologTheme = prolog.indexOf(QStringView(u"{\\*\\themedata"));
    if (prologTheme >= 0) {
        const qsizetype brace = prolog.indexOf(u'}', prologTheme);
        const qsizetype end = brace < 0 ? prolog.size() : std::min(prolog.size(), brace + 2);
        prolog.remove(prologTheme, end - prologTheme);
    }
}

bool SplitRtfFile(const QString& nativePath, QString& prolog, QString& body)
{
    // Cleared first, so both are empty when the file cannot be opened.
    prolog.clear();
    body.clear();
    QByteArray bytes;
    if (const std::optional<QByteArray> kept = KeptRtfWorkFile(nativePath)) {
        bytes = *kept;
    } else {
        QFile file(nativePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
    }
    const QString text = platform::DecodeWindows1252(bytes);
    // The work file first: a letter's is split again when it is appended.
    const bool keepRightHeader = nativePath.endsWith(QStringLiteral("/tmp.rtf"), Qt::CaseInsensitive) ||
                                 nativePath.contains(QStringLiteral("/Entête"), Qt::CaseInsensitive) ||
                                 nativePath.contains(QStringLiteral("\\Entête"), Qt::CaseInsensitive);
    SplitRtfText(text, keepRightHeader, prolog, body);
    return true;
}

QString GetRtfLetterBody(const QString& nativePath, bool pageBreak, const RtfRowTable& table)
{
    QString prolog;
    QString body;
    // The result is not checked: an unreadable file leaves an empty body, to which only the page
    // break may be added.
    SplitRtfFile(nativePath, prolog, body);
    if (pageBreak)
        body.prepend(QStringLiteral("\\page "));
    // Removing these 6 characters leaves the document group open, so more text can follow the
    // body.
    if (body.endsWith(QStringLiteral("\\par }")))
        body.chop(6);
    const QString rowStart = QStringLiteral("\\trowd ");
    const QString rowEnd = QStringLiteral("\\row ");
    qsizetype at = 0;
    while (true) {
        const qsizetype start = body.indexOf(rowStart, at);
        if (start < 0)
            break;
        const qsizetype endWord = body.indexOf(rowEnd, start);
        if (endWord < 0)
            break;
        // A brace right after "\row " belongs to the piece that is repeated, so each copy carries
        // its own.
        qsizetype end = endWord + rowEnd.size();
        if (end < body.size() && body.at(end) == u'}')
            ++end;
        const QString row = body.mid(start, end - start);
        // Rows without a field, such as headings, are passed over. Only the first row with one is
        // repeated; later rows stay as they are.
        if (row.contains(u'[')) {
            body.replace(start, end - start, ExpandRtfTableRow(row, table));
            break;
        }
        at = endWord + rowEnd.size();
    }
    return body;
}

} // namespace kvb
