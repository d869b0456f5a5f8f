/*
 * Works out from the first letter of a line's piece which document can be shown for it, and holds
 * the functions that produce those documents. EcrDocOf reads the line and fills an EcrDocument; a
 * caller then passes its kind to EcrDocProducers::Of and gets the function to call with it. The
 * producers live in one shared set, so they must be installed there before Of can return them.
 */
#include "accounts/entries/ecrdocument.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// Looks for a fee note line with the same invoice number and date as the piece, and stores the
// note of the first row found. Without a row, feeNote stays 0.
bool ecrdocumentFeeLine(EcrDocument& document)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TAXE.NUM AS NOTE FROM CPT,TAXE,LIGNES_TAXE WHERE CPT.NUM=NUMKVB AND TAXE.NUM=NUMJTX "
                       "AND NUMFAC=? AND DATEKVB=?"),
        0, {document.piece, document.date});
    const bool found = !rs.Eof();
    if (found)
        document.feeNote = qint32(RowNumber(rs, "NOTE"));
    rs.Close();
    return found;
}

} // namespace

EcrDocument EcrDocOf(qint32 num)
{
    EcrDocument document;
    document.num = num;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NOECR, PIECE, DATE, NUMLCRI FROM ECR WHERE NUM=?"), 0, {num});
    if (rs.Eof()) {
        rs.Close();
        return document;
    }
    document.noEcr = qint32(RowNumber(rs, "NOECR"));
    document.piece = RowText(rs, "PIECE").trimmed();
    document.date = RowDate(rs, "DATE");
    document.lcri = qint32(RowNumber(rs, "NUMLCRI"));
    rs.Close();
    const QString& p = document.piece;
    const QChar head = p.isEmpty() ? QChar() : p.at(0).toUpper();
    // The letter alone is not enough: an "F" or "A" piece with no fee note matches none of the
    // later branches and stays None.
    if ((head == u'F' || head == u'A') && ecrdocumentFeeLine(document)) {
        document.kind = EcrDocKind::FeeInvoice;
        // Val reads the number after the letter: "R123" gives 123 and is accepted, while "R" alone
        // gives 0 and is not.
        document.caption = QStringLiteral("Aperçu ") + p + QStringLiteral("...");
    } else if ((head == u'R' || head == u'L') && platform::Val(p.mid(1)) > 0) {
        document.kind = EcrDocKind::ChequeDuplicate;
        document.caption = QStringLiteral("Aperçu ") + p;
    } else if ((head == u'E' || head == u'M') && p.size() > 1) {
        // The piece was trimmed, so "E " counts as a bare "E" and falls to the next branch, while
        // "E12" is taken here.
        document.kind = EcrDocKind::TransferNotice;
        document.caption = QStringLiteral("Avis d'opéré CDCNet-EDI...");
    } else if (head == u'E' || head == u'M') {
        document.kind = EcrDocKind::TransferPreparation;
        document.caption = QStringLiteral("Document préparatoire CDCNet-EDI...");
    }
    return document;
}

const std::function<void(const EcrDocument&)>& EcrDocProducers::Of(EcrDocKind kind) const
{
    // Of returns a reference, so the empty function needs static storage to outlive the call.
    // Callers must test the result before calling it.
    static const std::function<void(const EcrDocument&)> none;
    switch (kind) {
    case EcrDocKind::FeeInvoice:
        return feeInvoice;
    case EcrDocKind::ChequeDuplicate:
        return chequeDuplicate;
    case EcrDocKind::TransferNotice:
        return transferNotice;
    case EcrDocKind::TransferPreparation:
        return transferPreparation;
    default:
        return none;
    }
}

EcrDocProducers& EcrDocumentProducers()
{
    static EcrDocProducers producers;
    return producers;
}

} // namespace kvb
