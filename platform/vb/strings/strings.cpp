/*
 * Cuts, searches, compares and builds texts with VB's argument rules on top of QString. Arguments
 * with a limited range go through stringsRequire, which raises before any work is done, and
 * 1-based positions become 0-based offsets just before the QString call. InStr, Replace and Split
 * first resolve the compare mode, then share stringsFind, which reports both where a match starts
 * and how many units it covers. StrComp resolves the mode the same way but orders whole texts,
 * through the fold for the two modes that are not binary.
 */
#include "platform/vb/strings/strings.h"

#include "platform/vb/variant/error.h"
#include "platform/vb/strings/textfold.h"

namespace platform {

namespace {

void stringsRequire(bool valid)
{
    if (!valid)
        RaiseVb(err::InvalidProcedureCall);
}

// -1 (VB's "the module's Option Compare") counts as binary.
int stringsCompareMode(int compare)
{
    stringsRequire(compare >= -1 && compare <= vbDatabaseCompare);
    return compare < 0 ? vbBinaryCompare : compare;
}

// The length belongs to the text searched, not to the text sought, so callers must step over a
// match by this length and not by find.size().
struct StringsMatch {
    qsizetype pos;    // -1 when none
    qsizetype length; // units of the text matched (a fold can match "œ" with "OE")
};

// find must not be empty: a match of length zero would keep Replace and Split from advancing, so
// callers deal with that case first. Without a match only pos is meaningful.
StringsMatch stringsFind(QStringView text, QStringView find, qsizetype from, int compare)
{
    if (compare != vbDatabaseCompare) {
        const auto cs = compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return {text.indexOf(find, from, cs), find.size()};
    }
    // The fold can change lengths, so each start is tried in turn on the unfolded text. Searching
    // "cœur" for "OE" gives pos 1, length 1; searching "coeur" for "œ" gives pos 1, length 2. "O"
    // alone is not found in "cœur", as it would end inside the ligature.
    for (qsizetype pos = from; pos < text.size(); ++pos) {
        const qsizetype length = textfold::FoldedPrefixLength(text.sliced(pos), find);
        if (length >= 0)
            return {pos, length};
    }
    return {-1, 0};
}

} // namespace

QString Left(const QString& text, int length)
{
    stringsRequire(length >= 0);
    return text.left(length);
}

QString Right(const QString& text, int length)
{
    stringsRequire(length >= 0);
    return text.right(length);
}

QString Mid(const QString& text, int start)
{
    stringsRequire(start >= 1);
    return text.mid(start - 1);
}

QString Mid(const QString& text, int start, int length)
{
    stringsRequire(start >= 1 && length >= 0);
    // A start past the end is no error and gives an empty text; a length that runs past the end is
    // cut to what is there.
    if (start > text.size())
        return QString();
    return text.mid(start - 1, length);
}

int Len(const QString& text)
{
    return static_cast<int>(text.size());
}

int InStr(const QString& text, const QString& find)
{
    return InStr(1, text, find);
}

int InStr(int start, const QString& text, const QString& find, int compare)
{
    stringsRequire(start >= 1);
    compare = stringsCompareMode(compare);
    // Tested before the empty find, so an empty find in an empty text gives 0 and not start.
    if (text.isEmpty() || start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    // The 0-based -1 of a failed search becomes VB's 0. A hit counts from the beginning of text,
    // not from start: InStr(3, "banana", "an") gives 4.
    return static_cast<int>(stringsFind(text, find, start - 1, compare).pos + 1);
}

QString Replace(const QString& text, const QString& find, const QString& replacement, int start, int count,
                int compare)
{
    stringsRequire(start >= 1 && count >= -1);
    compare = stringsCompareMode(compare);
    if (start > text.size())
        return QString();
    // All offsets below are relative to rest: replacing "X" by "-" in "aXbX" from start 2 gives
    // "-b-".
    const QStringView rest = QStringView(text).sliced(start - 1);
    if (find.isEmpty() || count == 0)
        return rest.toString();
    QString result;
    result.reserve(rest.size());
    qsizetype from = 0;
    for (int done = 0; count == -1 || done < count; ++done) {
        const StringsMatch m = stringsFind(rest, find, from, compare);
        if (m.pos < 0)
            break;
        result.append(rest.sliced(from, m.pos - from)).append(replacement);
        // The search resumes after the match in the source, so a replacement that contains find is
        // not replaced again.
        from = m.pos + m.length;
    }
    result.append(rest.sliced(from));
    return result;
}

QString Trim(const QString& text)
{
    return RTrim(LTrim(text));
}

QString LTrim(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

QString RTrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return text.left(n);
}

QString UCase(const QString& text)
{
    return text.toUpper();
}

QString LCase(const QString& text)
{
    return text.toLower();
}

QString Space(int count)
{
    stringsRequire(count >= 0);
    return QString(count, u' ');
}

QString String(int count, const QString& character)
{
    // An empty character raises even when count is 0.
    stringsRequire(count >= 0 && !character.isEmpty());
    return QString(count, character.at(0));
}

QString String(int count, int cp1252Code)
{
    stringsRequire(count >= 0 && cp1252Code >= 0);
    // Codes above 255 wrap instead of making Chr raise: 321 gives 65, "A". Negative codes are
    // refused above because % would leave them negative.
    return QString(count, Chr(cp1252Code % 256).at(0));
}

// The mode can reverse an order: "a" is after "B" in binary (97 against 66) but before it in the
// other two modes.
int StrComp(const QString& a, const QString& b, int compare)
{
    switch (stringsCompareMode(compare)) {
    case vbDatabaseCompare:
        return CompareFolded(a, b);
    case vbTextCompare: {
        // The workstation's collation: letters first, accents second, case ignored (so "é"
        // lies between "e" and "f", and differs from "e").
        if (const int folded = CompareFolded(a, b))
            return folded;
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    default: {
        const int c = a.compare(b, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

QStringList Split(const QString& text, const QString& delimiter, int limit, int compare)
{
    stringsRequire(limit >= -1);
    compare = stringsCompareMode(compare);
    if (text.isEmpty() || limit == 0)
        return {};
    if (delimiter.isEmpty())
        return {text};
    QStringList items;
    qsizetype from = 0;
    // The last item is kept for the unsplit remainder: "a b c" with limit 2 gives "a" and "b c",
    // and limit 1 gives the whole text.
    while (limit == -1 || items.size() < limit - 1) {
        const StringsMatch m = stringsFind(text, delimiter, from, compare);
        if (m.pos < 0)
            break;
        items.append(text.mid(from, m.pos - from));
        from = m.pos + m.length;
    }
    // Added even when nothing remains, so a text ending in the delimiter yields a last empty item.
    items.append(text.mid(from));
    return items;
}

QString Join(const QStringList& items, const QString& delimiter)
{
    return items.join(delimiter);
}

} // namespace platform
