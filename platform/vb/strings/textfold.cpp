#include "platform/vb/strings/textfold.h"

#include "platform/vb/strings/strings.h"

#include <QChar>
#include <array>

namespace platform {

namespace textfold {

namespace {

// Latin letters cover every text the system keeps; the table spans them so folding needs no
// Unicode lookup (and no allocation) in the collation's hot loop.
constexpr char16_t kTextfoldTableSize = 0x250;

Folded textfoldCompute(char16_t unit)
{
    if (unit < 0x80)
        return {unit >= u'a' && unit <= u'z' ? char16_t(unit - 32) : unit, 0};
    switch (unit) {
    case 0x00C6: case 0x00E6: return {u'A', u'E'}; // Æ æ
    case 0x0152: case 0x0153: return {u'O', u'E'}; // Œ œ
    case 0x00DF: return {u'S', u'S'};               // ß
    case 0x00DE: case 0x00FE: return {u'T', u'H'}; // Þ þ
    case 0x00D8: case 0x00F8: return {u'O', 0};    // Ø ø
    case 0x00D0: case 0x00F0: case 0x0110: case 0x0111: return {u'D', 0}; // Ð ð Đ đ
    case 0x0141: case 0x0142: return {u'L', 0};    // Ł ł
    case 0x0131: return {u'I', 0};                  // dotless i
    default: break;
    }
    QChar ch(unit);
    while (ch.decompositionTag() == QChar::Canonical)
        ch = ch.decomposition().at(0);
    return {ch.toUpper().unicode(), 0};
}

const std::array<Folded, kTextfoldTableSize>& textfoldTable()
{
    static const auto table = [] {
        std::array<Folded, kTextfoldTableSize> t{};
        for (char16_t u = 0; u < kTextfoldTableSize; ++u)
            t[u] = textfoldCompute(u);
        return t;
    }();
    return table;
}

// Walks the folded units of a text one at a time, remembering when a character is half done.
class TextfoldCursor {
public:
    explicit TextfoldCursor(QStringView text) : text_(text) {}

    bool atEnd() const { return pending_ == 0 && index_ >= text_.size(); }
    // True between two characters of the original text.
    bool onBoundary() const { return pending_ == 0; }
    qsizetype consumed() const { return index_; }

    char16_t next()
    {
        if (pending_) {
            const char16_t unit = pending_;
            pending_ = 0;
            return unit;
        }
        const Folded f = FoldChar(text_[index_++].unicode());
        pending_ = f.second;
        return f.first;
    }

private:
    QStringView text_;
    qsizetype index_ = 0;
    char16_t pending_ = 0;
};

} // namespace

Folded FoldChar(char16_t unit)
{
    if (unit < kTextfoldTableSize)
        return textfoldTable()[unit];
    return {QChar(unit).toUpper().unicode(), 0};
}

qsizetype FoldedPrefixLength(QStringView text, QStringView prefix)
{
    TextfoldCursor t(text);
    TextfoldCursor p(prefix);
    while (!p.atEnd()) {
        if (t.atEnd() || t.next() != p.next())
            return -1;
    }
    return t.onBoundary() ? t.consumed() : -1;
}

} // namespace textfold

QString FoldForCompare(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar ch : text) {
        const textfold::Folded f = textfold::FoldChar(ch.unicode());
        folded.append(QChar(f.first));
        if (f.second)
            folded.append(QChar(f.second));
    }
    return folded;
}

int CompareFolded(QStringView a, QStringView b)
{
    textfold::TextfoldCursor x(a);
    textfold::TextfoldCursor y(b);
    while (!x.atEnd() && !y.atEnd()) {
        const char16_t u = x.next();
        const char16_t v = y.next();
        if (u != v)
            return u < v ? -1 : 1;
    }
    if (x.atEnd() && y.atEnd())
        return 0;
    return x.atEnd() ? -1 : 1;
}

} // namespace platform
