#include "payments/details/form/entrylinedetails.h"

namespace kvb {

PaymentDetailsRequest PaymentRequestFromLine(const PostingLine& line, const QString& layout, const QString& amountText,
                                             int lineIndex)
{
    PaymentDetailsRequest request;
    request.captured = line.bInfo != 0;
    request.journal = line.colJl.trimmed();
    request.piece = line.colPiece.trimmed();
    request.label = line.colLib;
    request.number = line.sNbre;
    for (size_t i = 0; i < 5; ++i)
        request.address[i] = line.sAdr[i];
    request.mode = line.sMode;
    for (size_t r = 0; r < 3; ++r) {
        PaymentInstrument& instrument = request.instruments[r];
        instrument.number = line.sChqNo[r + 1];
        instrument.date = line.sChqDate[r + 1];
        instrument.bank = line.sChqEtab[r + 1];
        instrument.payable = line.sChqOrdre[r + 1];
        instrument.amount = line.sChqMt[r + 1];
    }
    request.comment = line.sRem;
    request.rem12345 = line.sRem12345;
    request.layout = layout;
    request.ord1 = line.sOrd1;
    request.ord2 = line.sOrd2;
    request.das2 = line.iD2;
    request.das2Party = line.sTiersD2;
    request.ventil = line.sVentil;
    request.transferDetails = line.sBQ;
    request.amount = amountText;
    request.lineIndex = lineIndex;
    request.account = line.numCpt;
    request.civility = line.sTitre;
    return request;
}

void StorePaymentRequestInLine(const PaymentDetailsRequest& request, PostingLine& line, QString& amountText)
{
    line.sNbre = request.number;
    for (size_t i = 0; i < 5; ++i)
        line.sAdr[i] = request.address[i];
    line.sMode = request.mode;
    for (size_t r = 0; r < 3; ++r) {
        const PaymentInstrument& instrument = request.instruments[r];
        line.sChqNo[r + 1] = instrument.number;
        line.sChqDate[r + 1] = instrument.date;
        line.sChqEtab[r + 1] = instrument.bank;
        line.sChqOrdre[r + 1] = instrument.payable;
        line.sChqMt[r + 1] = instrument.amount;
    }
    line.sRem = request.comment;
    line.sRem12345 = request.rem12345;
    line.sOrd1 = request.ord1;
    line.sOrd2 = request.ord2;
    line.iD2 = qint16(request.das2);
    line.sTiersD2 = request.das2Party;
    line.sVentil = request.ventil;
    line.sBQ = request.transferDetails;
    line.sTitre = request.civility;
    amountText = request.amount;
}

} // namespace kvb
