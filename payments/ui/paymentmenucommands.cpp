#include "payments/ui/paymentmenucommands.h"

#include "accounts/entries/ecrdocument.h"
#include "core/commands/menurequests.h"
#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/users/accessrights.h"
#include "core/workstation/lockfile.h"
#include "core/workstation/workstation.h"
#include "entry/posting/printoffer.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "payments/printing/pieceprinter.h"
#include "payments/printlog/lcriduplicate.h"
#include "payments/printing/rawvoucheroutput.h"
#include "payments/printing/remainingpieces.h"
#include "payments/transferslip/transferslip.h"
#include "payments/ui/depositmenu.h"
#include "payments/ui/dilcr.h"
#include "payments/ui/fchnondeb.h"
#include "payments/ui/flcrimp.h"
#include "payments/ui/qtpieceprinter.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/conversions.h"

#include <QPointer>

namespace kvb::payments {

namespace {

constexpr int paymentmenuPrintPieces = 4;
constexpr int paymentmenuTransferSlips = 5;
const QString paymentmenuPrintPiecesCaption = QStringLiteral("Edition des chèques et reçus...");
constexpr int paymentmenuChequeDeposit = 24; // of the automatic-entry menu

// Answers whether the list had pieces to print.
bool paymentmenuShowList(DILcR& window, const QString& command, const QString& title)
{
    window.sTitreFrame1 = title;
    if (window.LoadList(command) <= 0)
        return false;
    window.Show(platform::ui::ShowMode::Modal);
    return true;
}

// "Chèques émis non débités...": the window stays loaded between openings, shown again as it was.
constexpr int paymentmenuUndebitedCheques = 10;
// "Chèques et reçus édités...": one window, brought to the front.
constexpr int paymentmenuPrintedPieces = 9;

QPointer<FChNonDeb>& paymentmenuUndebitedWindow()
{
    static QPointer<FChNonDeb> window;
    return window;
}

} // namespace

FLcrimp* ShowPrintedPieces()
{
    static QPointer<FLcrimp> window;
    if (window == nullptr || !window->IsLoaded()) {
        window = new FLcrimp;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Load();
    }
    window->Show();
    window->raise();
    return window;
}

FChNonDeb* ShowUndebitedCheques()
{
    QPointer<FChNonDeb>& window = paymentmenuUndebitedWindow();
    if (window == nullptr || !window->IsLoaded() || window->Caption().isEmpty()) {
        if (window == nullptr) {
            window = new FChNonDeb;
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
        window->Load();
        window->init();
    }
    window->Show();
    window->raise();
    return window;
}

void PrintPendingPieces()
{
    if (!VerifDroitAcces(accessfn::ChequesRecus))
        return;
    // Two workstations of the same series never print at once; the other one's pass goes first.
    const int record = Workstation().ChequeReceiptLayout == 1 ? 9 : 19;
    if (!LockRec(record))
        return;
    const QString skipped = Workstation().NoPrintKinds;
    DILcR window;
    window.bSaid = false;
    bool shown = false;
    if (!skipped.contains(QLatin1String("RC"))) {
        shown = paymentmenuShowList(window, QStringLiteral("R"), QStringLiteral("Reçu")) || shown;
        shown = paymentmenuShowList(window, QStringLiteral("RA"), QStringLiteral("Reçu d'AVANCE")) || shown;
    }
    // Asked from the rent collection, the pass prints the receipts only.
    const bool receiptsOnly = PendingMenuRequests().receiptsOnly;
    for (const BankJournal& bank : BankJournals()) {
        if (receiptsOnly || skipped.contains(bank.code))
            continue;
        shown = paymentmenuShowList(window, QStringLiteral("LC") + bank.code, QStringLiteral("Lettre-chèque : ") + bank.name)
                || shown;
        shown = paymentmenuShowList(window, QStringLiteral("LCA") + bank.code,
                                    QStringLiteral("Lettre-chèque d'AVANCE : ") + bank.name)
                || shown;
    }
    window.Unload();
    UnlockRec(record);
    if (!shown && Workstation().PrintChequesOn)
        platform::ui::MsgBox(QStringLiteral("Il n'y a plus de lettre-chèque, ni de reçu à imprimer !"), platform::ui::vbOKOnly,
                             paymentmenuPrintPiecesCaption);
}

void OfferToPrintPieces()
{
    // Asked only when a posting left pieces waiting: after any other there is nothing to print.
    if (!Workstation().PrintChequesOn || !ResteLCR())
        return;
    if (platform::ui::MsgBox(QStringLiteral("Voulez vous imprimer les reçus et/ou lettres-chèques ?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion, QStringLiteral("Reçus et lettres-chèques"))
        == platform::ui::vbYes)
        PrintPendingPieces();
}

void RegisterMenuCommands(MenuCommands& commands)
{
    // Pieces go straight to the journals' printers through Qt's print support.
    static QtPiecePrinter printer;
    if (InstalledPiecePrinter() == nullptr)
        InstallPiecePrinter(&printer);
    // The popup of posted entry lines shows the duplicate of a line's letter-cheque or receipt.
    EcrDocumentProducers().chequeDuplicate = [](const EcrDocument& line) {
        if (!PrintLcriDuplicata(line.lcri))
            platform::ui::MsgBox(QStringLiteral("Ce duplicata n'est pas disponible car il s'agit d'une édition antérieure à la "
                                                "fonctionnalité 'Duplicata' ou d'un chèque ou reçu manuel !"),
                                 platform::ui::vbInformation, QStringLiteral("Duplicata"));
    };
    if (!InstalledRawJobSender())
        InstallRawJobSender(LpRawJob);
    commands.Add(QStringLiteral("MenuCompta"), paymentmenuPrintPieces, [](int) { PrintPendingPieces(); });
    InstallPrintOfferAfterPosting(OfferToPrintPieces);
    commands.Add(QStringLiteral("MenuCompta"), paymentmenuTransferSlips, [](int) { PrintTransferSlips(); });
    // The remittance is posted from the entry window, opened by its own menu item when it is not open.
    commands.Add(QStringLiteral("MenuMakro"), paymentmenuChequeDeposit, [&commands](int) {
        RunChequeDeposit([&commands] {
            if (entry::OpenFSaisie() == nullptr)
                commands.Run(QStringLiteral("MenuCompta"), 1);
            return entry::OpenFSaisie();
        });
    });
    commands.Add(QStringLiteral("MenuConsulte"), paymentmenuUndebitedCheques, [](int) { ShowUndebitedCheques(); });
    commands.Add(QStringLiteral("MenuConsulte"), paymentmenuPrintedPieces, [](int) { ShowPrintedPieces(); });
}

} // namespace kvb::payments
