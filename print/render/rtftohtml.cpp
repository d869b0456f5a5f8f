#include "print/render/rtftohtml.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace kvb {

namespace {

const QString rtfhtmlCrLf = QStringLiteral("\r\n");

// The HTML names of the Windows-1252 characters 0xA1 to 0xFF.
const char* const rtfhtmlEntities[] = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",   "laquo",
    "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",
    "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute",
    "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",
    "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute",
    "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash",
    "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
static_assert(std::size(rtfhtmlEntities) == 0xFF - 0xA1 + 1);

struct RtfHtmlPair {
    QString open;
    QString close;
    bool operator==(const RtfHtmlPair&) const = default;
};

// P pending, PG pending paragraph-level, A written, G written paragraph-level, K to be closed.
struct RtfHtmlEntry {
    RtfHtmlPair pair;
    QString state;
    bool paragraphLevel() const { return state == QLatin1String("PG") || state == QLatin1String("G"); }
    bool written() const { return state == QLatin1String("A") || state == QLatin1String("G"); }
};

const RtfHtmlPair rtfhtmlBold{QStringLiteral("<b>"), QStringLiteral("</b>")};
const RtfHtmlPair rtfhtmlItalic{QStringLiteral("<i>"), QStringLiteral("</i>")};
const RtfHtmlPair rtfhtmlUnderline{QStringLiteral("<u>"), QStringLiteral("</u>")};
const RtfHtmlPair rtfhtmlStrike{QStringLiteral("<s>"), QStringLiteral("</s>")};
const RtfHtmlPair rtfhtmlSuper{QStringLiteral("<sup>"), QStringLiteral("</sup>")};
const RtfHtmlPair rtfhtmlSub{QStringLiteral("<sub>"), QStringLiteral("</sub>")};
const RtfHtmlPair rtfhtmlItem{QStringLiteral("<li>"), QStringLiteral("</li>")};
const QString rtfhtmlTableClose = QStringLiteral("</td></tr></table>");

// Cuts the group that holds the word out of the text; returns the group, "" when none.
QString rtfhtmlCutGroup(QString& text, const QString& word)
{
    const qsizetype at = text.indexOf(word);
    if (at < 0)
        return QString();
    const qsizetype start = text.lastIndexOf(u'{', at);
    if (start < 0)
        return QString();
    int depth = 0;
    qsizetype end = start;
    for (; end < text.size(); ++end) {
        if (text.at(end) == u'{')
            ++depth;
        else if (text.at(end) == u'}' && --depth == 0)
            break;
    }
    const QString group = text.mid(start, end - start + 1);
    text.remove(start, end - start + 1);
    return group;
}

class RtfHtmlConverter {
public:
    explicit RtfHtmlConverter(const QString& options)
    {
        crlf_ = options.contains(QLatin1String("+CR"));
        faces_ = !options.contains(QLatin1String("-FF"));
        const qsizetype base = options.indexOf(QLatin1String("+F="));
        if (base >= 0) {
            qsizetype end = base + 3;
            while (end < options.size() && options.at(end).isDigit())
                ++end;
            baseSize_ = options.mid(base + 3, end - base - 3);
        }
    }

    QString convert(QString text);

private:
    void readColours(QString& text);
    void readFonts(QString& text);
    void tokenize(const QString& line);
    void apply(const QString& token);
    void control(const QString& word, const QString& number);
    void character(const QString& hex);
    void writeText(const QString& text);
    void rebuildFontTag();
    // Every entry but the written paragraph-level ones is to be closed; the font goes.
    void plain();
    bool requested(const RtfHtmlPair& pair) const { return requested_.contains(pair); }
    RtfHtmlEntry* written(const RtfHtmlPair& pair);
    void request(const RtfHtmlPair& pair);
    void closeStyle(const RtfHtmlPair& pair);
    bool listItemOpen();

    QStringList colours_;
    QStringList fonts_;
    QString face_, colour_, size_, fontTag_, writtenFontTag_;
    QList<RtfHtmlEntry> stack_; // outermost first
    QList<RtfHtmlPair> requested_;
    QString output_, pendingBreaks_;
    bool paragraphStart_ = true;
    bool listDocument_ = false;
    bool crlf_ = false;
    bool faces_ = true;
    QString baseSize_;
    int ignore_ = 0;
    int skipDepth_ = 0;
};

void RtfHtmlConverter::readColours(QString& text)
{
    const QString group = rtfhtmlCutGroup(text, QStringLiteral("\\colortbl"));
    text.replace(QStringLiteral("\r\n\r\n"), rtfhtmlCrLf);
    const qsizetype first = group.indexOf(u';');
    const qsizetype last = group.indexOf(QLatin1String(";}"), first);
    if (first < 0 || last < 0)
        return;
    const QString table = group.mid(first + 1, last - first);
    for (const QString& entry : table.split(u';', Qt::SkipEmptyParts)) {
        QString colour = QStringLiteral("#");
        for (const char* name : {"\\red", "\\green", "\\blue"}) {
            const qsizetype at = entry.indexOf(QLatin1String(name));
            int value = 0;
            if (at >= 0) {
                qsizetype i = at + qsizetype(qstrlen(name));
                QString digits;
                while (i < entry.size() && entry.at(i).isDigit() && digits.size() < 3)
                    digits += entry.at(i++);
                value = digits.toInt();
            }
            colour += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
        }
        if (entry.contains(QLatin1String("\\red")) || entry.contains(QLatin1String("\\green")) || entry.contains(QLatin1String("\\blue")))
            colours_.append(colour);
    }
}

void RtfHtmlConverter::readFonts(QString& text)
{
    const qsizetype at = text.indexOf(QLatin1String("\\fonttbl"));
    if (at < 0 || text.indexOf(QLatin1String(";}}"), at) < 0)
        return;
    const QString table = rtfhtmlCutGroup(text, QStringLiteral("\\fonttbl"));
    for (int n = 0;; ++n) {
        const QString word = QStringLiteral("\\f") + QString::number(n);
        qsizetype i = table.indexOf(word);
        while (i >= 0 && i + word.size() < table.size() && table.at(i + word.size()).isDigit())
            i = table.indexOf(word, i + 1);
        if (i < 0)
            return;
        int depth = 0;
        i += word.size();
        for (; i < table.size(); ++i) {
            if (table.at(i) == u'{')
                ++depth;
            else if (table.at(i) == u'}')
                --depth;
            else if (table.at(i) == u' ' && depth == 0)
                break;
        }
        const qsizetype end = table.indexOf(u';', i);
        fonts_.append(end < 0 ? QString() : table.mid(i + 1, end - i - 1));
    }
}

RtfHtmlEntry* RtfHtmlConverter::written(const RtfHtmlPair& pair)
{
    for (RtfHtmlEntry& entry : stack_)
        if (entry.pair == pair && entry.state != QLatin1String("K"))
            return &entry;
    return nullptr;
}

void RtfHtmlConverter::request(const RtfHtmlPair& pair)
{
    if (!written(pair) && !requested(pair))
        requested_.append(pair);
}

// The pair is closed, and the tags opened inside it open again after it.
void RtfHtmlConverter::closeStyle(const RtfHtmlPair& pair)
{
    requested_.removeAll(pair);
    if (RtfHtmlEntry* entry = written(pair))
        entry->state = QStringLiteral("K");
}

bool RtfHtmlConverter::listItemOpen()
{
    return written(rtfhtmlItem) != nullptr;
}

void RtfHtmlConverter::rebuildFontTag()
{
    QString tag;
    if (!face_.isEmpty())
        tag += QStringLiteral(" face=\"") + face_ + u'"';
    if (!colour_.isEmpty())
        tag += QStringLiteral(" color=\"") + colour_ + u'"';
    if (!size_.isEmpty())
        tag += QStringLiteral(" size=") + size_;
    fontTag_ = tag.isEmpty() ? QString() : QStringLiteral("<font") + tag + u'>';
}

void RtfHtmlConverter::plain()
{
    for (RtfHtmlEntry& entry : stack_)
        if (entry.state != QLatin1String("G"))
            entry.state = QStringLiteral("K");
    face_.clear();
    colour_.clear();
    size_.clear();
    rebuildFontTag();
}

void RtfHtmlConverter::writeText(const QString& text)
{
    // 1. A new font closes the written one and opens in its place.
    if (fontTag_ != writtenFontTag_) {
        for (RtfHtmlEntry& entry : stack_)
            if (entry.pair.open == writtenFontTag_ && entry.written())
                entry.state = QStringLiteral("K");
        requested_.erase(std::remove_if(requested_.begin(), requested_.end(),
                                        [](const RtfHtmlPair& p) { return p.open.startsWith(QLatin1String("<font")); }),
                         requested_.end());
        if (!fontTag_.isEmpty())
            requested_.append({fontTag_, QStringLiteral("</font>")});
        writtenFontTag_ = fontTag_;
    }
    // 2. Closing from the innermost entry to the outermost one to be closed; the others reopen.
    QString closing;
    qsizetype outermost = -1;
    for (qsizetype i = 0; i < stack_.size(); ++i)
        if (stack_.at(i).state == QLatin1String("K")) {
            outermost = i;
            break;
        }
    if (outermost >= 0) {
        QList<RtfHtmlPair> reopen;
        for (qsizetype i = stack_.size() - 1; i >= outermost; --i) {
            const RtfHtmlEntry entry = stack_.at(i);
            if (entry.written() || entry.state == QLatin1String("K")) {
                closing += entry.pair.close;
                if (crlf_ && entry.pair == rtfhtmlItem)
                    closing += rtfhtmlCrLf;
            }
            if (entry.state != QLatin1String("K"))
                reopen.prepend(entry.pair);
        }
        stack_.resize(outermost);
        for (qsizetype i = reopen.size() - 1; i >= 0; --i)
            if (!requested_.contains(reopen.at(i)))
                requested_.prepend(reopen.at(i));
    }
    // 3. The requested pairs join the stack.
    for (const RtfHtmlPair& pair : std::as_const(requested_)) {
        const bool paragraph = pair == rtfhtmlItem || pair.close == rtfhtmlTableClose;
        stack_.append({pair, paragraph ? QStringLiteral("PG") : QStringLiteral("P")});
    }
    requested_.clear();
    // 4. The pending entries open, outermost first.
    QString opening;
    for (RtfHtmlEntry& entry : stack_) {
        if (entry.state == QLatin1String("P") || entry.state == QLatin1String("PG")) {
            opening += entry.pair.open;
            entry.state = entry.state == QLatin1String("PG") ? QStringLiteral("G") : QStringLiteral("A");
        }
    }
    // 5. Blanks alone at the start of a paragraph keep their width.
    QString body = text;
    if (paragraphStart_ && text.trimmed().isEmpty())
        body = QStringLiteral("&nbsp;").repeated(text.size());
    output_ += closing + pendingBreaks_ + opening + body;
    pendingBreaks_.clear();
    paragraphStart_ = false;
}

void RtfHtmlConverter::character(const QString& hex)
{
    bool ok = false;
    const int code = hex.toInt(&ok, 16);
    if (!ok || hex != hex.toLower())
        return;
    if (code == 0)
        writeText(QStringLiteral("&nbsp;"));
    else if (code == 0x85)
        writeText(QStringLiteral("..."));
    else if (code == 0x99)
        tokenize(QStringLiteral("\\super TM\\nosupersub"));
    else if (code == 0x9A)
        writeText(QStringLiteral("š"));
    else if (code == 0x9E)
        writeText(QStringLiteral("ž"));
    else if (code >= 0xA1 && code <= 0xFF && code != 0xAE)
        writeText(QStringLiteral("&") + QLatin1String(rtfhtmlEntities[code - 0xA1]) + u';');
}

void RtfHtmlConverter::control(const QString& word, const QString& number)
{
    const bool off = number == QLatin1String("0");
    const int n = number.toInt();
    if (word == QLatin1String("b") || word == QLatin1String("i")) {
        const RtfHtmlPair& pair = word == QLatin1String("b") ? rtfhtmlBold : rtfhtmlItalic;
        off ? closeStyle(pair) : request(pair);
    } else if (word == QLatin1String("ul")) {
        request(rtfhtmlUnderline);
    } else if (word == QLatin1String("ulnone")) {
        closeStyle(rtfhtmlUnderline);
    } else if (word == QLatin1String("strike")) {
        off ? closeStyle(rtfhtmlStrike) : request(rtfhtmlStrike);
    } else if (word == QLatin1String("super")) {
        request(rtfhtmlSuper);
    } else if (word == QLatin1String("sub")) {
        request(rtfhtmlSub);
    } else if (word == QLatin1String("nosupersub")) {
        closeStyle(rtfhtmlSuper);
        closeStyle(rtfhtmlSub);
    } else if (word == QLatin1String("cf")) {
        if (n == 0)
            colour_.clear();
        else if (n >= 1 && n <= colours_.size())
            colour_ = colours_.at(n - 1);
        rebuildFontTag();
    } else if (word == QLatin1String("fs")) {
        const QString size = QString::number(std::clamp(n / 7, 1, 8));
        size_ = size == baseSize_ ? QString() : size;
        rebuildFontTag();
    } else if (word == QLatin1String("f")) {
        if (faces_ && n >= 0 && n < fonts_.size())
            face_ = fonts_.at(n);
        rebuildFontTag();
    } else if (word == QLatin1String("par")) {
        if (listItemOpen()) {
            closeStyle(rtfhtmlItem);
        } else {
            pendingBreaks_ += (crlf_ ? rtfhtmlCrLf : QString()) + QStringLiteral("<br>");
        }
        paragraphStart_ = true;
    } else if (word == QLatin1String("pard")) {
        for (RtfHtmlEntry& entry : stack_)
            if (entry.paragraphLevel() && !(listDocument_ && entry.pair == rtfhtmlItem))
                entry.state = QStringLiteral("K");
        paragraphStart_ = true;
    } else if (word == QLatin1String("plain")) {
        plain();
    } else if (word == QLatin1String("qc") || word == QLatin1String("qr")) {
        request({QStringLiteral("<table width=100%><tr><td align=\"") +
                     (word == QLatin1String("qc") ? QStringLiteral("center") : QStringLiteral("right")) + QStringLiteral("\">"),
                 rtfhtmlTableClose});
    } else if (word == QLatin1String("bullet")) {
        request(rtfhtmlItem);
    } else if (word == QLatin1String("pnlvlblt") || word == QLatin1String("pntext")) {
        if (!requested(rtfhtmlItem))
            requested_.append(rtfhtmlItem);
        if (word == QLatin1String("pntext")) {
            for (RtfHtmlEntry& entry : stack_) {
                if (entry.written() && !requested(entry.pair) && !(entry.pair == rtfhtmlItem))
                    requested_.prepend(entry.pair);
                entry.state = QStringLiteral("K");
            }
            skipDepth_ = 1;
        }
    } else if (word == QLatin1String("tab")) {
        writeText(QStringLiteral("\t"));
    } else if (word == QLatin1String("pntxta") || word == QLatin1String("pntxtb")) {
        ignore_ = 1;
    } else if (word == QLatin1String("*") || word == QLatin1String("pict")) {
        skipDepth_ = 1;
    }
}

void RtfHtmlConverter::apply(const QString& token)
{
    if (skipDepth_ > 0) {
        if (token == QLatin1String("{"))
            ++skipDepth_;
        else if (token == QLatin1String("}"))
            --skipDepth_;
        return;
    }
    if (ignore_ > 0) {
        --ignore_;
        return;
    }
    if (token == QLatin1String("{"))
        return;
    if (token == QLatin1String("}")) {
        plain();
        const qsizetype item = requested_.indexOf(rtfhtmlItem);
        requested_.remove(0, item < 0 ? requested_.size() : item);
        return;
    }
    if (token.startsWith(QLatin1String("\\'"))) {
        character(token.mid(2, 2));
        return;
    }
    if (token.startsWith(u'\\')) {
        qsizetype split = 1;
        while (split < token.size() && !token.at(split).isDigit() && token.at(split) != u'-')
            ++split;
        control(token.mid(1, split - 1), token.mid(split));
        return;
    }
    if (!token.isEmpty())
        writeText(token);
}

void RtfHtmlConverter::tokenize(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == u'{' || c == u'}') {
            apply(QString(c));
            ++i;
        } else if (c == u'\\' && i + 1 < line.size() && line.at(i + 1) == u'\'') {
            apply(line.mid(i, 4));
            i += 4;
        } else if (c == u'\\') {
            qsizetype end = i + 1;
            if (end < line.size() && !line.at(end).isLetter())
                ++end; // a control symbol: "\*", "\\", "\{"
            else
                while (end < line.size() && line.at(end) != u'\\' && line.at(end) != u'{' && line.at(end) != u'}' &&
                       line.at(end) != u' ')
                    ++end;
            apply(line.mid(i, end - i));
            i = end < line.size() && line.at(end) == u' ' ? end + 1 : end;
        } else {
            qsizetype end = i;
            while (end < line.size() && line.at(end) != u'\\' && line.at(end) != u'{' && line.at(end) != u'}')
                ++end;
            apply(line.mid(i, end - i));
            i = end;
        }
    }
}

QString RtfHtmlConverter::convert(QString text)
{
    auto stripEnds = [](QString t) {
        t = t.trimmed();
        while (t.startsWith(u'\r') || t.startsWith(u'\n'))
            t.remove(0, 1);
        while (t.endsWith(u'\r') || t.endsWith(u'\n'))
            t.chop(1);
        return t;
    };
    text = stripEnds(text);
    if (text.startsWith(u'{') && text.endsWith(u'}'))
        text = text.mid(1, text.size() - 2);
    listDocument_ = text.contains(QLatin1String("\\list\\"));
    if (text.contains(QLatin1String("\\colortbl")))
        readColours(text);
    if (text.contains(QLatin1String("\\fonttbl")))
        readFonts(text);
    for (const char* group : {"\\stylesheet", "\\info", "\\listtable", "\\listoverridetable"})
        while (!rtfhtmlCutGroup(text, QLatin1String(group)).isEmpty()) {
        }
    for (const QString& line : text.split(rtfhtmlCrLf)) {
        QString trimmed = line;
        while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\r' || trimmed.front() == u'\n'))
            trimmed.remove(0, 1);
        while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\r' || trimmed.back() == u'\n'))
            trimmed.chop(1);
        tokenize(trimmed);
    }
    pendingBreaks_.remove(QStringLiteral("<br>"));
    pendingBreaks_.remove(rtfhtmlCrLf);
    QString result = output_ + pendingBreaks_;
    for (qsizetype i = stack_.size() - 1; i >= 0; --i)
        result += stack_.at(i).pair.close + (crlf_ && stack_.at(i).pair == rtfhtmlItem ? rtfhtmlCrLf : QString());
    return result;
}

} // namespace

QString RtfToHtml(const QString& rtf, const QString& options)
{
    return RtfHtmlConverter(options).convert(rtf);
}

} // namespace kvb
