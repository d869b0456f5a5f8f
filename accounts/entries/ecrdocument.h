// The document behind a posted entry line, as the entry-line grids offer it on a right click: the
// fee invoice of an "F"/"A" piece, the duplicate of a letter-cheque or receipt ("R"/"L" and a
// number), the notice of an executed EDI transfer ("E"/"M" and more) or the preparatory document
// of the transfer ("E" or "M" alone). The producers of the documents are installed by the
// features that print them; a kind without its producer is not offered.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

enum class EcrDocKind { None, FeeInvoice, ChequeDuplicate, TransferNotice, TransferPreparation };

struct EcrDocument {
    EcrDocKind kind = EcrDocKind::None;
    QString caption; // the popup item's caption
    qint32 num = 0;  // ECR.NUM
    qint32 noEcr = 0;
    QString piece;
    QDate date;
    qint32 feeNote = 0; // the fee note (NUMJTX) of an invoice
    qint32 lcri = 0;    // the letter-cheque or receipt logged (ECR.NUMLCRI) of a duplicate
};

// The document of line num of the open year; kind None when it has none.
EcrDocument EcrDocOf(qint32 num);

// The producers, each given the document found; empty for a kind the program cannot produce yet.
struct EcrDocProducers {
    std::function<void(const EcrDocument&)> feeInvoice;
    std::function<void(const EcrDocument&)> chequeDuplicate;
    std::function<void(const EcrDocument&)> transferNotice;
    std::function<void(const EcrDocument&)> transferPreparation;
    const std::function<void(const EcrDocument&)>& Of(EcrDocKind kind) const;
};
EcrDocProducers& EcrDocumentProducers();

} // namespace kvb
