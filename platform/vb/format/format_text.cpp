// Format of texts: "@" and "&" placeholders, "<", ">", "!".
#include "platform/vb/format/formatting.h"

#include <vector>

namespace platform::formatting {

namespace {

struct FormatTextToken {
    char16_t placeholder; // u'@', u'&', or 0 for a literal
    QString text;
};

} // namespace

// sections must hold at least one entry. The chosen section is turned into tokens before anything
// is printed, because a slot's share of the text depends on the total number of placeholders and
// on a "!" that may stand anywhere in it.
QString FormatText(const QString& text, const QStringList& sections)
{
    const QString& section = (text.isEmpty() && sections.size() >= 2) ? sections.at(1) : sections.at(0);
    std::vector<FormatTextToken> tokens;
    bool upper = false;
    bool lower = false;
    bool fromLeft = false;
    int slotCount = 0;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'"') {
            // An unclosed quote runs to the end of the section.
            const qsizetype close = section.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            tokens.push_back({0, section.mid(i + 1, end - i - 1)});
            i = end;
        } else if (c == u'\\') {
            // A backslash that ends the section has nothing to escape and is dropped.
            if (i + 1 < section.size())
                tokens.push_back({0, QString(section.at(++i))});
        } else if (c == u'@' || c == u'&') {
            tokens.push_back({c.unicode(), {}});
            ++slotCount;
        } else if (c == u'<') {
            lower = true;
        } else if (c == u'>') {
            upper = true;
        } else if (c == u'!') {
            fromLeft = true;
        } else {
            tokens.push_back({0, QString(c)});
        }
    }
    // Case changes the text, not the literals, and ">" wins over "<". It comes before the length
    // is taken, since "ß" in upper case becomes two characters.
    const QString value = upper ? text.toUpper() : (lower ? text.toLower() : text);
    if (slotCount == 0) {
        QString out;
        for (const FormatTextToken& t : tokens)
            out += t.text;
        return out + value;
    }
    // Characters go to the slotCount from the right (or from the left after "!"); the outermost slot
    // takes whatever is left over, so no character is lost.
    const qsizetype length = value.size();
    const qsizetype spare = std::max<qsizetype>(0, length - slotCount);
    QString out;
    int slot = 0;
    for (const FormatTextToken& t : tokens) {
        if (!t.placeholder) {
            out += t.text;
            continue;
        }
        qsizetype from = 0;
        qsizetype count = 1;
        if (fromLeft) {
            // "!@@@" turns "ABCDE" into "A", "B" and "CDE".
            from = slot;
            count = slot == slotCount - 1 ? 1 + spare : 1;
        } else {
            // With "@@@", "ABCDE" has 2 to spare: slot 0 takes "ABC", slot 1 reads index 5 - 1 - 1
            // = 3, "D", and slot 2 reads "E".
            const qsizetype fromRight = slotCount - 1 - slot;
            from = slot == 0 ? 0 : length - 1 - fromRight;
            count = slot == 0 ? 1 + spare : 1;
            if (slot == 0 && length < slotCount)
                from = length - slotCount; // before the text: nothing to take
        }
        // Slots beyond the text differ by placeholder: "AB" gives " AB" through "@@@" but "AB"
        // through "&&&".
        if (from >= 0 && from < length)
            out += value.mid(from, count);
        else if (t.placeholder == u'@')
            out += u' ';
        ++slot;
    }
    return out;
}

} // namespace platform::formatting
