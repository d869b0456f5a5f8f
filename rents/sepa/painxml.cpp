#include "rents/sepa/painxml.h"

#include "rents/sepa/sepatext.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace kvb {

namespace {

struct PainBlock {
    QString seqTp;
    QDate date;
    std::vector<const PainTransaction*> transactions;
};

// Amounts and dates as the message writes them, in a small buffer of their own, written by hand:
// a message holds two of them a debit.
struct PainAscii {
    char text[32];
    operator const char*() const { return text; }
};

// The digits of a number at least width long, zeros in front; the end of what was written.
char* painDigits(char* out, quint64 number, int width)
{
    char reversed[24];
    int size = 0;
    do {
        reversed[size++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (size < width)
        reversed[size++] = '0';
    while (size > 0)
        *out++ = reversed[--size];
    return out;
}

PainAscii painCentsText(qint64 cents)
{
    PainAscii out;
    char* end = out.text;
    if (cents < 0)
        *end++ = '-';
    const quint64 magnitude = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    end = painDigits(end, magnitude / 100, 1);
    *end++ = '.';
    end = painDigits(end, magnitude % 100, 2);
    *end = '\0';
    return out;
}

PainAscii painIsoDate(const QDate& date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    PainAscii out;
    char* end = painDigits(out.text, quint64(year), 4);
    *end++ = '-';
    end = painDigits(end, quint64(month), 2);
    *end++ = '-';
    end = painDigits(end, quint64(day), 2);
    *end = '\0';
    return out;
}

PainAscii painCount(size_t count)
{
    PainAscii out;
    *painDigits(out.text, count, 1) = '\0';
    return out;
}

// An identifier the EPC rules accept: Latin characters, at most 35, no "/" at either end, no "//".
QString painIdentifier(const QString& text)
{
    QString id = SepaLatin(text);
    while (id.contains(QStringLiteral("//")))
        id.replace(QStringLiteral("//"), QStringLiteral("/"));
    id = id.left(35);
    while (id.startsWith(u'/') || id.endsWith(u'/') || id.endsWith(u' '))
        id = id.startsWith(u'/') ? id.mid(1) : id.chopped(1);
    return id.isEmpty() ? QStringLiteral("NOTPROVIDED") : id;
}

// A suffixed identifier: the base cut so that base, "/" and five digits keep within 35.
QString painNumbered(const QString& base, int number)
{
    return painIdentifier(base.left(29)) + QStringLiteral("/%1").arg(number, 5, 10, QLatin1Char('0'));
}

// The message written straight into its bytes: every text is of the SEPA Latin set already, the
// markup characters are escaped all the same.
class PainOut {
public:
    void open(const char* name)
    {
        indent();
        put('<');
        put(name);
        put(">\n");
        ++depth_;
    }
    void close(const char* name)
    {
        --depth_;
        indent();
        put("</");
        put(name);
        put(">\n");
    }
    void text(const char* name, const QString& value, const char* attribute = nullptr)
    {
        if (isPlain(value)) {
            startTag(name, attribute);
            char* out = grow(value.size());
            for (const QChar c : value)
                *out++ = char(c.unicode());
            endTag(name);
            return;
        }
        QByteArray bytes = value.toUtf8();
        if (bytes.contains('&') || bytes.contains('<') || bytes.contains('>'))
            bytes.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
        element(name, bytes.constData(), bytes.size(), attribute);
    }
    void text(const char* name, const char* ascii, const char* attribute = nullptr)
    {
        element(name, ascii, qsizetype(std::strlen(ascii)), attribute);
    }
    void raw(const char* text) { put(text); }
    void reserve(qsizetype size) { bytes_.resize(size); }
    QByteArray take()
    {
        bytes_.truncate(used_);
        used_ = 0;
        return std::move(bytes_);
    }

private:
    // The bytes are sized ahead and filled behind a count of those used: QByteArray's own append
    // goes through its general insert, and even a resize costs more than the copy at each of the
    // message's hundred thousand tags.
    char* grow(qsizetype size)
    {
        if (used_ + size > bytes_.size())
            bytes_.resize(std::max(2 * bytes_.size(), used_ + size));
        char* out = bytes_.data() + used_;
        used_ += size;
        return out;
    }
    void put(const char* text, qsizetype size) { std::memcpy(grow(size), text, size_t(size)); }
    void put(const char* text) { put(text, qsizetype(std::strlen(text))); }
    void put(char c) { *grow(1) = c; }

    // The texts of a message are of the SEPA Latin set: plain ASCII without markup, copied as they
    // are rather than through a UTF-8 copy of their own.
    static bool isPlain(const QString& value)
    {
        for (const QChar c : value) {
            if (c.unicode() >= 0x80 || c == u'&' || c == u'<' || c == u'>')
                return false;
        }
        return true;
    }

    void startTag(const char* name, const char* attribute)
    {
        indent();
        put('<');
        put(name);
        if (attribute)
            put(attribute);
        put('>');
    }

    void endTag(const char* name)
    {
        put("</");
        put(name);
        put(">\n");
    }

    void element(const char* name, const char* value, qsizetype size, const char* attribute)
    {
        startTag(name, attribute);
        put(value, size);
        endTag(name);
    }

    void indent()
    {
        static constexpr char blanks[] = "                                        ";
        put(blanks, qMin<qsizetype>(2 * depth_, sizeof blanks - 1));
    }

    QByteArray bytes_;
    qsizetype used_ = 0;
    int depth_ = 0;
};

void painIbanAccount(PainOut& xml, const char* name, const QString& iban)
{
    xml.open(name);
    xml.open("Id");
    xml.text("IBAN", iban);
    xml.close("Id");
    xml.close(name);
}

void painAgent(PainOut& xml, const char* name, const QString& bic)
{
    xml.open(name);
    xml.open("FinInstnId");
    xml.text("BIC", bic);
    xml.close("FinInstnId");
    xml.close(name);
}

void painParty(PainOut& xml, const char* name, const QString& partyName)
{
    xml.open(name);
    xml.text("Nm", partyName);
    xml.close(name);
}

void painTransaction(PainOut& xml, const PainTransaction& t)
{
    xml.open("DrctDbtTxInf");
    xml.open("PmtId");
    const QString reference = SepaLatin(t.pmtInfId);
    xml.text("EndToEndId", painIdentifier(reference));
    xml.close("PmtId");
    xml.text("InstdAmt", painCentsText(t.cents), " Ccy=\"EUR\"");
    xml.open("DrctDbtTx");
    xml.open("MndtRltdInf");
    xml.text("MndtId", t.mandateId);
    xml.text("DtOfSgntr", painIsoDate(t.mandateDate));
    xml.close("MndtRltdInf");
    xml.close("DrctDbtTx");
    painAgent(xml, "DbtrAgt", t.bic);
    painParty(xml, "Dbtr", t.holder);
    painIbanAccount(xml, "DbtrAcct", t.iban);
    xml.open("RmtInf");
    xml.text("Ustrd", reference.left(140));
    xml.close("RmtInf");
    xml.close("DrctDbtTxInf");
}

qint64 painSum(const std::vector<const PainTransaction*>& transactions)
{
    qint64 sum = 0;
    for (const PainTransaction* t : transactions)
        sum += t->cents;
    return sum;
}

void painBlock(PainOut& xml, const PainRequest& request, const PainBlock& block, const QString& pmtInfId)
{
    xml.open("PmtInf");
    xml.text("PmtInfId", pmtInfId);
    xml.text("PmtMtd", "DD");
    xml.text("NbOfTxs", painCount(block.transactions.size()));
    xml.text("CtrlSum", painCentsText(painSum(block.transactions)));
    xml.open("PmtTpInf");
    xml.open("SvcLvl");
    xml.text("Cd", "SEPA");
    xml.close("SvcLvl");
    xml.open("LclInstrm");
    xml.text("Cd", "CORE");
    xml.close("LclInstrm");
    xml.text("SeqTp", block.seqTp);
    xml.close("PmtTpInf");
    xml.text("ReqdColltnDt", painIsoDate(block.date));
    painParty(xml, "Cdtr", request.initiatingName);
    painIbanAccount(xml, "CdtrAcct", request.initiatingIban);
    painAgent(xml, "CdtrAgt", request.initiatingBic);
    xml.text("ChrgBr", "SLEV");
    xml.open("CdtrSchmeId");
    xml.open("Id");
    xml.open("PrvtId");
    xml.open("Othr");
    xml.text("Id", request.initiatingIcs);
    xml.open("SchmeNm");
    xml.text("Prtry", "SEPA");
    xml.close("SchmeNm");
    xml.close("Othr");
    xml.close("PrvtId");
    xml.close("Id");
    xml.close("CdtrSchmeId");
    for (const PainTransaction* t : block.transactions)
        painTransaction(xml, *t);
    xml.close("PmtInf");
}

QByteArray painMessage(const PainRequest& request, const std::vector<const PainBlock*>& blocks, const QString& msgId,
                       int firstBlock, const QDateTime& created)
{
    std::vector<const PainTransaction*> all;
    for (const PainBlock* block : blocks)
        all.insert(all.end(), block->transactions.begin(), block->transactions.end());
    PainOut xml;
    xml.reserve(qsizetype(all.size()) * 900 + 2000);
    xml.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n");
    xml.open("CstmrDrctDbtInitn");
    xml.open("GrpHdr");
    xml.text("MsgId", msgId);
    xml.text("CreDtTm", created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    xml.text("NbOfTxs", painCount(all.size()));
    xml.text("CtrlSum", painCentsText(painSum(all)));
    painParty(xml, "InitgPty", request.initiatingName);
    xml.close("GrpHdr");
    int number = firstBlock;
    for (const PainBlock* block : blocks)
        painBlock(xml, request, *block, painNumbered(request.msgId, number++));
    xml.close("CstmrDrctDbtInitn");
    xml.raw("</Document>\n");
    return xml.take();
}

} // namespace

QString PainXmlFileName(const QString& marker)
{
    return marker.isEmpty() ? QStringLiteral("PAIN_KVB.XML") : QStringLiteral("PAIN_KVB - %1.XML").arg(marker);
}

std::vector<PainXmlFile> PainXmlFiles(const PainRequest& request, const QDateTime& created)
{
    // Blocks in the order their first debit comes in the request.
    std::vector<PainBlock> blocks;
    std::map<std::pair<QString, qint64>, size_t> blockOf;
    for (const PainTransaction& t : request.transactions) {
        const auto key = std::make_pair(t.seqTp, t.date.toJulianDay());
        const auto found = blockOf.find(key);
        if (found == blockOf.end()) {
            blockOf.emplace(key, blocks.size());
            blocks.push_back({t.seqTp, t.date, {&t}});
        } else {
            blocks[found->second].transactions.push_back(&t);
        }
    }
    std::vector<PainXmlFile> files;
    const size_t perFile = size_t(std::max(1, request.grpMax));
    for (size_t first = 0; first < blocks.size(); first += perFile) {
        std::vector<const PainBlock*> these;
        for (size_t i = first; i < blocks.size() && i < first + perFile; ++i)
            these.push_back(&blocks[i]);
        const int fileNumber = int(files.size()) + 1;
        const QString marker = fileNumber == 1 ? QString() : QStringLiteral("GRP %1").arg(fileNumber, 5, 10, QLatin1Char('0'));
        const QString msgId = fileNumber == 1 ? painIdentifier(request.msgId) : painNumbered(request.msgId, fileNumber);
        files.push_back({marker, painMessage(request, these, msgId, int(first) + 1, created)});
    }
    return files;
}

} // namespace kvb
