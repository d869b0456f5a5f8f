#include "rents/sepa/painxml.h"

#include "rents/sepa/sepatext.h"

#include <QXmlStreamWriter>
#include <map>

namespace kvb {

namespace {

struct PainBlock {
    QString seqTp;
    QDate date;
    std::vector<const PainTransaction*> transactions;
};

QString painCentsText(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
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

void painText(QXmlStreamWriter& xml, const QString& name, const QString& text)
{
    xml.writeTextElement(name, text);
}

void painIbanAccount(QXmlStreamWriter& xml, const QString& name, const QString& iban)
{
    xml.writeStartElement(name);
    xml.writeStartElement(QStringLiteral("Id"));
    painText(xml, QStringLiteral("IBAN"), iban);
    xml.writeEndElement();
    xml.writeEndElement();
}

void painAgent(QXmlStreamWriter& xml, const QString& name, const QString& bic)
{
    xml.writeStartElement(name);
    xml.writeStartElement(QStringLiteral("FinInstnId"));
    painText(xml, QStringLiteral("BIC"), bic);
    xml.writeEndElement();
    xml.writeEndElement();
}

void painParty(QXmlStreamWriter& xml, const QString& name, const QString& partyName)
{
    xml.writeStartElement(name);
    painText(xml, QStringLiteral("Nm"), partyName);
    xml.writeEndElement();
}

void painTransaction(QXmlStreamWriter& xml, const PainTransaction& t)
{
    xml.writeStartElement(QStringLiteral("DrctDbtTxInf"));
    xml.writeStartElement(QStringLiteral("PmtId"));
    painText(xml, QStringLiteral("EndToEndId"), painIdentifier(t.pmtInfId));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("InstdAmt"));
    xml.writeAttribute(QStringLiteral("Ccy"), QStringLiteral("EUR"));
    xml.writeCharacters(painCentsText(t.cents));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("DrctDbtTx"));
    xml.writeStartElement(QStringLiteral("MndtRltdInf"));
    painText(xml, QStringLiteral("MndtId"), t.mandateId);
    painText(xml, QStringLiteral("DtOfSgntr"), t.mandateDate.toString(Qt::ISODate));
    xml.writeEndElement();
    xml.writeEndElement();
    painAgent(xml, QStringLiteral("DbtrAgt"), t.bic);
    painParty(xml, QStringLiteral("Dbtr"), t.holder);
    painIbanAccount(xml, QStringLiteral("DbtrAcct"), t.iban);
    xml.writeStartElement(QStringLiteral("RmtInf"));
    painText(xml, QStringLiteral("Ustrd"), SepaLatin(t.pmtInfId).left(140));
    xml.writeEndElement();
    xml.writeEndElement();
}

qint64 painSum(const std::vector<const PainTransaction*>& transactions)
{
    qint64 sum = 0;
    for (const PainTransaction* t : transactions)
        sum += t->cents;
    return sum;
}

void painBlock(QXmlStreamWriter& xml, const PainRequest& request, const PainBlock& block, const QString& pmtInfId)
{
    xml.writeStartElement(QStringLiteral("PmtInf"));
    painText(xml, QStringLiteral("PmtInfId"), pmtInfId);
    painText(xml, QStringLiteral("PmtMtd"), QStringLiteral("DD"));
    painText(xml, QStringLiteral("NbOfTxs"), QString::number(block.transactions.size()));
    painText(xml, QStringLiteral("CtrlSum"), painCentsText(painSum(block.transactions)));
    xml.writeStartElement(QStringLiteral("PmtTpInf"));
    xml.writeStartElement(QStringLiteral("SvcLvl"));
    painText(xml, QStringLiteral("Cd"), QStringLiteral("SEPA"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("LclInstrm"));
    painText(xml, QStringLiteral("Cd"), QStringLiteral("CORE"));
    xml.writeEndElement();
    painText(xml, QStringLiteral("SeqTp"), block.seqTp);
    xml.writeEndElement();
    painText(xml, QStringLiteral("ReqdColltnDt"), block.date.toString(Qt::ISODate));
    painParty(xml, QStringLiteral("Cdtr"), request.initiatingName);
    painIbanAccount(xml, QStringLiteral("CdtrAcct"), request.initiatingIban);
    painAgent(xml, QStringLiteral("CdtrAgt"), request.initiatingBic);
    painText(xml, QStringLiteral("ChrgBr"), QStringLiteral("SLEV"));
    xml.writeStartElement(QStringLiteral("CdtrSchmeId"));
    xml.writeStartElement(QStringLiteral("Id"));
    xml.writeStartElement(QStringLiteral("PrvtId"));
    xml.writeStartElement(QStringLiteral("Othr"));
    painText(xml, QStringLiteral("Id"), request.initiatingIcs);
    xml.writeStartElement(QStringLiteral("SchmeNm"));
    painText(xml, QStringLiteral("Prtry"), QStringLiteral("SEPA"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    for (const PainTransaction* t : block.transactions)
        painTransaction(xml, *t);
    xml.writeEndElement();
}

QByteArray painMessage(const PainRequest& request, const std::vector<const PainBlock*>& blocks, const QString& msgId,
                       int firstBlock, const QDateTime& created)
{
    std::vector<const PainTransaction*> all;
    for (const PainBlock* block : blocks)
        all.insert(all.end(), block->transactions.begin(), block->transactions.end());
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(QStringLiteral("urn:iso:std:iso:20022:tech:xsd:pain.008.001.02"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    xml.writeStartElement(QStringLiteral("urn:iso:std:iso:20022:tech:xsd:pain.008.001.02"), QStringLiteral("Document"));
    xml.writeStartElement(QStringLiteral("CstmrDrctDbtInitn"));
    xml.writeStartElement(QStringLiteral("GrpHdr"));
    painText(xml, QStringLiteral("MsgId"), msgId);
    painText(xml, QStringLiteral("CreDtTm"), created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    painText(xml, QStringLiteral("NbOfTxs"), QString::number(all.size()));
    painText(xml, QStringLiteral("CtrlSum"), painCentsText(painSum(all)));
    painParty(xml, QStringLiteral("InitgPty"), request.initiatingName);
    xml.writeEndElement();
    int number = firstBlock;
    for (const PainBlock* block : blocks)
        painBlock(xml, request, *block, painNumbered(request.msgId, number++));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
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
