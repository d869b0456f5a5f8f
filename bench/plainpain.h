// The plain side of the SEPA benchmark: the direct-debit request read once and decoded from
// Windows-1252 with QStringDecoder, its lines split into sections and keys in place, each debit's
// IBAN checked by its form and mod 97 and its BIC by its form, the debits grouped by sequence and
// date, GRPMAX groups a file, and the same XML written with snprintf and fwrite. It knows only the
// request the benchmark writes (plain Latin texts, no markup character to escape).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <QStringView>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kvbbench {

// Views into the decoded request text, not copies: a debit can be used only while that text lives
// unchanged. A key the request leaves out stays an empty view, so a debit without an IBAN or BIC
// fails its check.
struct PlainDebit {
    QStringView seqTp, reference, amount, date, mandate, mandateDate, holder, iban, bic;
};

// Blanks out, upper case: the IBAN and BIC as the files write them.
inline std::string PlainCompact(QStringView text)
{
    std::string out;
    for (const QChar c : text) {
        if (c != u' ')
            out += char(c.toUpper().unicode());
    }
    return out;
}

// ISO 13616: two letters, two digits, up to 30 letters or digits, and the rearranged number
// (letters as 10 to 35) leaving 1 modulo 97.
inline bool PlainIbanValid(const std::string& iban)
{
    // The length is tested first, so the four fixed positions can be read without going past the
    // end.
    if (iban.size() < 5 || iban.size() > 34 || !std::isupper(iban[0]) || !std::isupper(iban[1]) || !std::isdigit(iban[2])
        || !std::isdigit(iban[3]))
        return false;
    int remainder = 0;
    for (size_t i = 0; i < iban.size(); ++i) {
        // The index turns the text round without building a new string: for 27 characters, i = 0
        // reads position 4, i = 22 reads position 26 and i = 23 to 26 read positions 0 to 3.
        const char c = iban[(i + 4) % iban.size()];
        // The remainder is taken at each character, so the number never outgrows an int: the
        // largest step is 96 x 100 + 35 = 9,635. A letter stands for two digits, hence the factor
        // 100, and a lower-case one is refused, which is why callers pass the text through
        // PlainCompact.
        if (std::isdigit(c))
            remainder = (remainder * 10 + (c - '0')) % 97;
        else if (std::isupper(c))
            remainder = (remainder * 100 + (c - 'A' + 10)) % 97;
        else
            return false;
    }
    return remainder == 1;
}

// ISO 9362: six letters, a location of two (its second not "O"), an optional branch of three.
inline bool PlainBicValid(const std::string& bic)
{
    if (bic.size() != 8 && bic.size() != 11)
        return false;
    for (size_t i = 0; i < bic.size(); ++i) {
        const char c = bic[i];
        // The first six places take letters only, the seventh a letter or 2 to 9, the eighth a
        // letter other than O or a digit, the branch either kind. So "ABCDEF1A" fails on its
        // seventh character and "ABCDEF2O" on its eighth.
        const bool ok = i < 6 ? std::isupper(c) : i == 6 ? std::isupper(c) || (c >= '2' && c <= '9')
                                                : i == 7 ? (std::isupper(c) && c != 'O') || std::isdigit(c)
                                                         : std::isupper(c) || std::isdigit(c);
        if (!ok)
            return false;
    }
    return true;
}

inline std::string PlainText(QStringView text)
{
    return text.trimmed().toLatin1().toStdString();
}

// Reads the digits and drops everything else, separators and sign included: "1 234,50" gives
// 123450. The amount therefore has to carry exactly two decimals, since "12,5" would give 125, or
// 1.25. A text without digits gives 0.
inline long long PlainCents(QStringView amount)
{
    long long cents = 0;
    for (const QChar c : amount) {
        if (c.isDigit())
            cents = cents * 10 + c.digitValue();
    }
    return cents;
}

// Takes day, month and year by position from dd/mm/yyyy, whatever stands between them:
// "16/03/2026" gives 16 March 2026. Parts that are not numbers read as 0 and make an invalid date.
inline QDate PlainDate(QStringView text)
{
    return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt());
}

inline std::string PlainIso(const QDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

// Works on whole cents, so no rounding comes in: 123450 gives "1234.50" and 5 gives "0.05". The
// amount must not be negative, which holds for sums of PlainCents.
inline std::string PlainAmount(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

// An EPC identifier of at most 35 characters, no "/" nor blank at its end.
inline std::string PlainIdentifier(std::string id)
{
    // Cut before stripping, so that a slash or blank the cut leaves at the end goes too: 36
    // characters with a slash in 35th place come out as 34.
    if (id.size() > 35)
        id.resize(35);
    while (!id.empty() && (id.back() == '/' || id.back() == ' '))
        id.pop_back();
    return id;
}

// Keeps 29 characters of the base, because the slash and five digits take six of the 35 allowed.
// The base is stripped first so that no double slash appears: "MSG/" with 2 gives "MSG/00002".
inline std::string PlainNumbered(const std::string& base, int number)
{
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "/%05d", number);
    return PlainIdentifier(base.substr(0, 29)) + suffix;
}

// A message held in memory under a bare file name, without a folder; PlainPain writes nothing to
// disk itself.
struct PlainPainFile {
    std::string name;
    std::string xml;
};

// The request at requestPath made into its messages; empty when a debit's IBAN or BIC fails.
inline std::vector<PlainPainFile> PlainPain(const QString& requestPath, const std::string& created)
{
    QFile file(requestPath);
    file.open(QIODevice::ReadOnly);
    QStringDecoder decoder("windows-1252");
    // The header map, the debits and the block keys all hold views into this string, so it has to
    // stay alive and unaltered until the function returns.
    const QString text = decoder(file.readAll());
    std::map<QStringView, QStringView> header;
    std::vector<PlainDebit> debits;
    std::map<QStringView, QStringView>* headerKeys = nullptr;
    PlainDebit* debit = nullptr;
    // Lines are split at the CR LF pair, not at a lone line feed, and empty ones are skipped.
    for (const QStringView line : QStringView(text).tokenize(u"\r\n", Qt::SkipEmptyParts)) {
        if (line.startsWith(u'[')) {
            const bool transaction = line.startsWith(u"[TRANSACTION");
            // The pointer is good only until the next emplace_back, which may move the debits;
            // each new section replaces it, so no older one is ever used. Every section other than
            // a transaction feeds the one header map, where a repeated key keeps its last value.
            debit = transaction ? &debits.emplace_back() : nullptr;
            headerKeys = transaction ? nullptr : &header;
            continue;
        }
        // Split at the first "=", so a value may contain others. Without one, indexOf gives -1 and
        // both key and value become the whole line.
        const qsizetype equals = line.indexOf(u'=');
        const QStringView key = line.left(equals);
        const QStringView value = line.mid(equals + 1);
        if (headerKeys) {
            (*headerKeys)[key] = value;
            continue;
        }
        // Reached with no debit only for lines ahead of the first section, which are passed over.
        if (!debit)
            continue;
        // Picks the field to fill by its exact key; a key not listed gives a null pointer and its
        // line is ignored.
        QStringView* field = key == u"SEQTP" ? &debit->seqTp : key == u"PMTINFID" ? &debit->reference
                           : key == u"MT" ? &debit->amount : key == u"DATE" ? &debit->date
                           : key == u"MANDAT_ID" ? &debit->mandate : key == u"MANDAT_DATE" ? &debit->mandateDate
                           : key == u"TITULAIRE" ? &debit->holder : key == u"IBAN" ? &debit->iban
                           : key == u"BIC" ? &debit->bic : nullptr;
        if (field)
            *field = value;
    }
    // Looking up a missing key with [] adds an empty view, so an absent text comes out empty and
    // an absent creditor IBAN or BIC ends in the empty result below.
    const std::string msgId = PlainText(header[u"MSGID"]);
    const std::string name = PlainText(header[u"INITIATING_NAME"]);
    const std::string creditorIban = PlainCompact(header[u"INITIATING_IBAN"]);
    const std::string creditorBic = PlainCompact(header[u"INITIATING_BIC"]);
    const std::string ics = PlainCompact(header[u"INITIATING_ICS"]);
    const int grpMax = header[u"GRPMAX"].toInt();
    if (!PlainIbanValid(creditorIban) || !PlainBicValid(creditorBic))
        return {};

    // Each debit's part of the message, its block kept in the order blocks first come.
    struct Block {
        std::string seqTp;
        QDate date;
        long long cents = 0;
        std::vector<std::string> parts;
    };
    std::vector<Block> blocks;
    std::map<std::pair<QStringView, qint64>, size_t> blockOf;
    // One buffer serves the debits, the file headers and the block headers in turn. Each piece has
    // to fit in it, because the length snprintf returns is the length copied out.
    char part[2048];
    for (const PlainDebit& d : debits) {
        const std::string iban = PlainCompact(d.iban);
        const std::string bic = PlainCompact(d.bic);
        if (!PlainIbanValid(iban) || !PlainBicValid(bic))
            return {};
        const QDate date = PlainDate(d.date);
        const auto key = std::make_pair(d.seqTp, date.toJulianDay());
        auto found = blockOf.find(key);
        if (found == blockOf.end()) {
            // The index is recorded before the block is added, when blocks.size() is still the new
            // block's place. Debits of RCUR, FRST and RCUR on one date go to blocks 0, 1 and 0.
            // The map keeps an index, not a pointer, as the vector may move when it grows.
            found = blockOf.emplace(key, blocks.size()).first;
            blocks.push_back({PlainText(d.seqTp), date, 0, {}});
        }
        Block& block = blocks[found->second];
        const long long cents = PlainCents(d.amount);
        block.cents += cents;
        const std::string reference = PlainText(d.reference);
        // The reference goes in twice: cut to an identifier as EndToEndId, and in full as the
        // remittance text. The mandate's number loses its blanks and is put in upper case.
        const int size = std::snprintf(
            part, sizeof part,
            "    <DrctDbtTxInf>\n      <PmtId>\n        <EndToEndId>%s</EndToEndId>\n      </PmtId>\n"
            "      <InstdAmt Ccy=\"EUR\">%s</InstdAmt>\n      <DrctDbtTx>\n        <MndtRltdInf>\n"
            "          <MndtId>%s</MndtId>\n          <DtOfSgntr>%s</DtOfSgntr>\n        </MndtRltdInf>\n      </DrctDbtTx>\n"
            "      <DbtrAgt>\n        <FinInstnId>\n          <BIC>%s</BIC>\n        </FinInstnId>\n      </DbtrAgt>\n"
            "      <Dbtr>\n        <Nm>%s</Nm>\n      </Dbtr>\n      <DbtrAcct>\n        <Id>\n          <IBAN>%s</IBAN>\n"
            "        </Id>\n      </DbtrAcct>\n      <RmtInf>\n        <Ustrd>%s</Ustrd>\n      </RmtInf>\n    </DrctDbtTxInf>\n",
            PlainIdentifier(reference).c_str(), PlainAmount(cents).c_str(), PlainCompact(d.mandate).c_str(),
            PlainIso(PlainDate(d.mandateDate)).c_str(), bic.c_str(), PlainText(d.holder).c_str(), iban.c_str(),
            reference.c_str());
        block.parts.emplace_back(part, size_t(size));
    }

    std::vector<PlainPainFile> files;
    // With five blocks and a GRPMAX of 2, the files take blocks 0-1, 2-3 and 4. GRPMAX has to be
    // at least 1, since the loop advances by it.
    for (size_t first = 0; first < blocks.size(); first += size_t(grpMax)) {
        const size_t last = std::min(blocks.size(), first + size_t(grpMax));
        // Count and sum are gathered ahead of the text because the group header, which states
        // them, comes before the blocks. They cover this file's blocks only.
        size_t count = 0;
        long long cents = 0;
        for (size_t b = first; b < last; ++b) {
            count += blocks[b].parts.size();
            cents += blocks[b].cents;
        }
        const int number = int(files.size()) + 1;
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
        // The first file bears the message's own identifier and the later ones a numbered form, so
        // that no two files share one.
        int size = std::snprintf(part, sizeof part,
                                 "<CstmrDrctDbtInitn>\n  <GrpHdr>\n    <MsgId>%s</MsgId>\n    <CreDtTm>%s</CreDtTm>\n"
                                 "    <NbOfTxs>%zu</NbOfTxs>\n    <CtrlSum>%s</CtrlSum>\n    <InitgPty>\n      <Nm>%s</Nm>\n"
                                 "    </InitgPty>\n  </GrpHdr>\n",
                                 (number == 1 ? PlainIdentifier(msgId) : PlainNumbered(msgId, number)).c_str(), created.c_str(),
                                 count, PlainAmount(cents).c_str(), name.c_str());
        xml.append(part, size_t(size));
        for (size_t b = first; b < last; ++b) {
            const Block& block = blocks[b];
            // Blocks are numbered through the whole request, not afresh in each file: with two
            // blocks a file, the second file starts with block 00003.
            size = std::snprintf(
                part, sizeof part,
                "  <PmtInf>\n    <PmtInfId>%s</PmtInfId>\n    <PmtMtd>DD</PmtMtd>\n    <NbOfTxs>%zu</NbOfTxs>\n"
                "    <CtrlSum>%s</CtrlSum>\n    <PmtTpInf>\n      <SvcLvl>\n        <Cd>SEPA</Cd>\n      </SvcLvl>\n"
                "      <LclInstrm>\n        <Cd>CORE</Cd>\n      </LclInstrm>\n      <SeqTp>%s</SeqTp>\n    </PmtTpInf>\n"
                "    <ReqdColltnDt>%s</ReqdColltnDt>\n    <Cdtr>\n      <Nm>%s</Nm>\n    </Cdtr>\n    <CdtrAcct>\n"
                "      <Id>\n        <IBAN>%s</IBAN>\n      </Id>\n    </CdtrAcct>\n    <CdtrAgt>\n      <FinInstnId>\n"
                "        <BIC>%s</BIC>\n      </FinInstnId>\n    </CdtrAgt>\n    <ChrgBr>SLEV</ChrgBr>\n    <CdtrSchmeId>\n"
                "      <Id>\n        <PrvtId>\n          <Othr>\n            <Id>%s</Id>\n            <SchmeNm>\n"
                "              <Prtry>SEPA</Prtry>\n            </SchmeNm>\n          </Othr>\n        </PrvtId>\n      </Id>\n"
                "    </CdtrSchmeId>\n",
                PlainNumbered(msgId, int(b) + 1).c_str(), block.parts.size(), PlainAmount(block.cents).c_str(),
                block.seqTp.c_str(), PlainIso(block.date).c_str(), name.c_str(), creditorIban.c_str(), creditorBic.c_str(),
                ics.c_str());
            xml.append(part, size_t(size));
            for (const std::string& debitPart : block.parts)
                xml += debitPart;
            xml += "  </PmtInf>\n";
        }
        xml += "</CstmrDrctDbtInitn>\n</Document>\n";
        char fileName[64];
        // The first name has no place for the number; printf-style calls ignore an argument left
        // over.
        std::snprintf(fileName, sizeof fileName, number == 1 ? "PAIN_KVB.XML" : "PAIN_KVB - GRP %05d.XML", number);
        files.push_back({fileName, std::move(xml)});
    }
    return files;
}

} // namespace kvbbench
