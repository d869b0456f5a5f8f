#include "payments/details/form/paymentdetailsopening.h"

#include "accounts/labels/labelheads.h"
#include "core/amounts/amounts.h"
#include "core/bank/transfers/cdcjournal.h"
#include "core/edi/component/ediidentity.h"
#include "core/edi/edititle.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/users/accessrights.h"
#include "payments/layouts/layoutfile.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"

#include <QFileInfo>

namespace kvb {

namespace {

const QString openingEdiTitle = QStringLiteral("EDI/CDC");

bool openingRefuse(const QString& message, const QString& title)
{
    platform::ui::MsgBox(message, platform::ui::vbCritical, title);
    return false;
}

} // namespace

bool StripPrintDialogPiece(QString& piece, QString& entryDate)
{
    if (!piece.startsWith(QLatin1String("ILCR/")))
        return false;
    entryDate = piece.mid(5, 10);
    piece = piece.mid(16);
    return true;
}

bool PaymentDetailsMayOpen(const PaymentDetailsRequest& request, bool fromEntryWindow)
{
    const QString& piece = request.piece;
    if (PaymentPieceKindOf(piece) != PaymentPieceKind::Transfer
        && !QFileInfo::exists(platform::MapPath(LayoutPath(request.layout))))
        return openingRefuse(QStringLiteral("Le fichier ") + request.layout + QStringLiteral(" n'existe pas!"),
                             QStringLiteral("Lettres-chèques et reçus"));
    if (!IsEdiPiece(piece))
        return true;
    if (!Settings().EdiSubscriber)
        return openingRefuse(QStringLiteral("Vous n'êtes pas abonné EDI/CDC !"), openingEdiTitle);
    const QString& version = Settings().EdiVersion;
    if (fromEntryWindow && !IsCdcJournal(request.journal, true))
        return openingRefuse((version < QLatin1String("8.5") ? QStringLiteral("Le RIB") : QStringLiteral("L'IBAN/BIC"))
                                 + QStringLiteral(" de ce journal n'autorise pas les virements CDCNet-EDI version ")
                                 + MapEdiVersion(version) + QStringLiteral(" !"),
                             openingEdiTitle);
    if (!HasEdiRight(1))
        return openingRefuse(QStringLiteral("Vous n'êtes pas autorisé à saisir des virements EDI/CDC !"), openingEdiTitle);
    return true;
}

PaymentAmount PaymentLineAmount(const QString& label, const QString& amountText)
{
    const QString head = GetPrefixeMtLib(label);
    if (!head.isEmpty())
        return {ParseMt(head.mid(1, head.size() - 2)), Settings().OtherCurrency};
    return {ParseMt(amountText), Settings().BookCurrency};
}

QString PaymentDetailsCaption(const QString& piece, const PaymentAmount& amount, bool lockedBank, bool listLine)
{
    switch (PaymentPieceKindOf(piece)) {
    case PaymentPieceKind::Receipt: return QStringLiteral("Informations complémentaires - RECU");
    case PaymentPieceKind::DepositSlip: return QStringLiteral("Informations complémentaires - Bordereau de dépôt de chèques");
    case PaymentPieceKind::LetterCheque:
        return QStringLiteral("Informations complémentaires - Total chèque : ") + FormatNum(-amount.mtOri, AmountFormat())
             + u' ' + amount.currency;
    case PaymentPieceKind::Transfer: {
        QString caption = QStringLiteral("Informations complémentaires : VIREMENT ");
        if (IsEdiPiece(piece))
            caption += EdiTitle;
        if (piece == QLatin1String("M") && listLine)
            caption += QStringLiteral(" (liste)");
        if (lockedBank)
            caption += QStringLiteral(" - (modification RIB interdite)");
        return caption;
    }
    case PaymentPieceKind::None: break;
    }
    return QStringLiteral("Informations complémentaires");
}

int DefaultPaymentModeIndex(const QString& journal, const QString& accountNumber, const QString& piece)
{
    // The first that applies.
    const QString code = journal.trimmed();
    if (code == ReadPref(Pref::JlChequesEnPortefeuille).trimmed() || code == ReadPref(Pref::JlChequesOfficeAEncaisser).trimmed())
        return 1;
    if (code == QLatin1String("01"))
        return 0;
    if (IsEdiPiece(piece) && accountNumber.startsWith(u'5'))
        return -1;
    if (!code.isEmpty() && code == ReadPref(Pref::JournalCartesBancaires).trimmed())
        return 3;
    return 2;
}

} // namespace kvb
