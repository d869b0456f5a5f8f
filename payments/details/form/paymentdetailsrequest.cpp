#include "payments/details/form/paymentdetailsrequest.h"

namespace kvb {

PaymentPieceKind PaymentPieceKindOf(const QString& piece)
{
    if (piece == QLatin1String("R"))
        return PaymentPieceKind::Receipt;
    if (piece.startsWith(QLatin1Char('R')))
        return PaymentPieceKind::DepositSlip;
    if (piece == QLatin1String("L"))
        return PaymentPieceKind::LetterCheque;
    if (piece == QLatin1String("V") || IsEdiPiece(piece))
        return PaymentPieceKind::Transfer;
    return PaymentPieceKind::None;
}

} // namespace kvb
