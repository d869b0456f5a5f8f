// VB's (and Jet's) Like operator.
#include "platform/vb/strings/likerows.h"
#include "platform/vb/strings/likesearch.h"
#include "platform/vb/strings/strings.h"
#include "platform/vb/strings/textfold.h"
#include "platform/vb/variant/error.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

enum class LikeKind { Literal, AnyChar, Digit, AnyRun, Set };

struct LikeRange {
    char16_t low;
    char16_t high;
};

struct LikeToken {
    LikeKind kind;
    char16_t unit = 0;              // Literal
    bool negate = false;            // Set
    std::vector<LikeRange> ranges;  // Set; a single character is a range of one
};

// One unit compared under the compare mode; the text side of vbDatabaseCompare is folded whole
// (a ligature may spell two letters), inside a [list] each character counts as one.
char16_t likeUnit(char16_t unit, int compare)
{
    switch (compare) {
    case vbTextCompare: return QChar(unit).toUpper().unicode();
    case vbDatabaseCompare: return textfold::FoldChar(unit).first;
    default: return unit;
    }
}

QString likeSubject(const QString& text, int compare)
{
    switch (compare) {
    case vbTextCompare: {
        QString upper(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            upper[i] = text.at(i).toUpper();
        return upper;
    }
    case vbDatabaseCompare: return FoldForCompare(text);
    default: return text;
    }
}

[[noreturn]] void likeBadPattern()
{
    RaiseVb(err::InvalidPatternString);
}

// The bracket list starting after "[" at i; returns the index after its "]".
qsizetype likeParseSet(const QString& pattern, qsizetype i, int compare, std::vector<LikeToken>& tokens)
{
    LikeToken set{LikeKind::Set};
    if (i < pattern.size() && pattern.at(i) == u'!') {
        set.negate = true;
        ++i;
    }
    const qsizetype close = pattern.indexOf(u']', i);
    if (close < 0)
        likeBadPattern();
    while (i < close) {
        const char16_t low = likeUnit(pattern.at(i).unicode(), compare);
        // "-" is a range only between two characters; first or last it stands for itself.
        if (i + 2 < close && pattern.at(i + 1) == u'-') {
            const char16_t high = likeUnit(pattern.at(i + 2).unicode(), compare);
            if (high < low)
                likeBadPattern();
            set.ranges.push_back({low, high});
            i += 3;
        } else {
            set.ranges.push_back({low, low});
            ++i;
        }
    }
    // "[]" matches the empty string: it adds no token.
    if (!set.ranges.empty() || set.negate)
        tokens.push_back(std::move(set));
    return close + 1;
}

std::vector<LikeToken> likeParse(const QString& pattern, int compare)
{
    std::vector<LikeToken> tokens;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const char16_t c = pattern.at(i).unicode();
        ++i;
        switch (c) {
        case u'*':
            if (tokens.empty() || tokens.back().kind != LikeKind::AnyRun)
                tokens.push_back({LikeKind::AnyRun});
            break;
        case u'?': tokens.push_back({LikeKind::AnyChar}); break;
        case u'#': tokens.push_back({LikeKind::Digit}); break;
        case u'[': i = likeParseSet(pattern, i, compare, tokens); break;
        default:
            if (compare == vbDatabaseCompare) {
                const textfold::Folded f = textfold::FoldChar(c);
                tokens.push_back({LikeKind::Literal, f.first});
                if (f.second)
                    tokens.push_back({LikeKind::Literal, f.second});
            } else {
                tokens.push_back({LikeKind::Literal, likeUnit(c, compare)});
            }
        }
    }
    return tokens;
}

// A pattern of literals and "*" alone, as the search boxes make ("*DUPONT*"): its runs of
// literals between the stars. Each run found leftmost after the one before matches exactly when
// the backtracking would, without going character by character.
struct LikeRuns {
    bool usable = false;
    bool openStart = false; // a "*" before the first run
    bool openEnd = false;   // a "*" after the last one
    std::vector<std::u16string> runs;
};

LikeRuns likeRunsOf(const std::vector<LikeToken>& tokens)
{
    LikeRuns found;
    found.usable = true;
    bool inRun = false;
    for (const LikeToken& token : tokens) {
        if (token.kind == LikeKind::AnyRun) {
            inRun = false;
        } else if (token.kind == LikeKind::Literal) {
            if (!inRun)
                found.runs.emplace_back();
            found.runs.back().push_back(token.unit);
            inRun = true;
        } else {
            return {};
        }
    }
    found.openStart = !tokens.empty() && tokens.front().kind == LikeKind::AnyRun;
    found.openEnd = !tokens.empty() && tokens.back().kind == LikeKind::AnyRun;
    return found;
}

struct LikeCompiled {
    std::vector<LikeToken> tokens;
    LikeRuns runs;
};

// A query's LIKE runs on every row with the same pattern: it is compiled once, kept from the last call.
const LikeCompiled& likeCompiled(const QString& pattern, int compare)
{
    thread_local QString lastPattern;
    thread_local int lastCompare = -2;
    thread_local LikeCompiled last;
    if (compare != lastCompare || pattern != lastPattern) {
        last.tokens = likeParse(pattern, compare);
        last.runs = likeRunsOf(last.tokens);
        lastPattern = pattern;
        lastCompare = compare;
    }
    return last;
}

bool likeMatchRuns(const LikeRuns& pattern, std::u16string_view subject)
{
    const std::vector<std::u16string>& runs = pattern.runs;
    if (runs.empty())
        return pattern.openStart || subject.empty();
    if (!pattern.openStart && !pattern.openEnd && runs.size() == 1)
        return subject == runs.front();
    std::size_t from = 0;
    std::size_t to = subject.size();
    std::size_t first = 0;
    std::size_t end = runs.size();
    if (!pattern.openStart) {
        if (!subject.starts_with(runs.front()))
            return false;
        from = runs.front().size();
        first = 1;
    }
    if (!pattern.openEnd) {
        const std::u16string& last = runs.back();
        if (to - from < last.size() || subject.substr(to - last.size()) != last)
            return false;
        to -= last.size();
        end -= 1;
    }
    for (std::size_t i = first; i < end; ++i) {
        const std::size_t at = subject.substr(0, to).find(runs[i], from);
        if (at == std::u16string_view::npos)
            return false;
        from = at + runs[i].size();
    }
    return true;
}

bool likeMatchesOne(const LikeToken& token, char16_t unit)
{
    switch (token.kind) {
    case LikeKind::Literal: return unit == token.unit;
    case LikeKind::AnyChar: return true;
    case LikeKind::Digit: return unit >= u'0' && unit <= u'9';
    case LikeKind::Set: {
        bool inside = false;
        for (const LikeRange& r : token.ranges)
            inside = inside || (unit >= r.low && unit <= r.high);
        return inside != token.negate;
    }
    case LikeKind::AnyRun: break;
    }
    return false;
}

// Every token but "*" takes exactly one character, so backtracking to the last "*" is enough.
bool likeMatch(const LikeCompiled& pattern, QStringView subject)
{
    if (pattern.runs.usable)
        return likeMatchRuns(pattern.runs, std::u16string_view(subject.utf16(), std::size_t(subject.size())));
    const std::vector<LikeToken>& tokens = pattern.tokens;
    const std::size_t count = tokens.size();
    std::size_t p = 0;
    qsizetype t = 0;
    std::size_t starToken = count; // none yet
    qsizetype starText = 0;
    while (t < subject.size()) {
        if (p < count && tokens[p].kind == LikeKind::AnyRun) {
            starToken = p++;
            starText = t;
        } else if (p < count && likeMatchesOne(tokens[p], subject.at(t).unicode())) {
            ++p;
            ++t;
        } else if (starToken < count) {
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < count && tokens[p].kind == LikeKind::AnyRun)
        ++p;
    return p == count;
}

} // namespace

QString LikeLiteral(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern;
}

QString LikeTypedPattern(const QString& typed)
{
    QString pattern;
    pattern.reserve(typed.size());
    for (const QChar c : typed) {
        if (c == u'#' || c == u'[')
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern;
}

QString LikeSearchText(const QString& typed)
{
    return typed.startsWith(u'*') ? u'*' + LikeLiteral(typed.mid(1)) : LikeLiteral(typed);
}

bool Like(const QString& text, const QString& pattern, int compare)
{
    if (compare < -1 || compare > vbDatabaseCompare)
        RaiseVb(err::InvalidProcedureCall);
    return likeMatch(likeCompiled(pattern, compare), likeSubject(text, compare));
}

bool LikeDatabaseUtf8(const char* utf8, qsizetype size, const QString& pattern)
{
    // A row's text folded into one buffer kept from row to row: no allocation per row.
    thread_local std::u16string buffer;
    std::u16string& folded = buffer;
    folded.resize(std::size_t(size));
    char16_t* out = folded.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0x80)
            return Like(QString::fromUtf8(utf8, size), pattern, vbDatabaseCompare);
        // An ASCII character folds to itself, upper case.
        out[i] = byte >= 'a' && byte <= 'z' ? char16_t(byte - 32) : char16_t(byte);
    }
    return likeMatch(likeCompiled(pattern, vbDatabaseCompare), QStringView(folded.data(), qsizetype(folded.size())));
}

} // namespace platform
