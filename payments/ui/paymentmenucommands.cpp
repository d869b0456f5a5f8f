#include "payments/ui/paymentmenucommands.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/users/accessrights.h"
#include "core/workstation/lockfile.h"
#include "core/workstation/workstation.h"
#include "payments/printing/pieceprinter.h"
#include "payments/transferslip/transferslip.h"
#include "entry/ui/entrymenucommands.h"
#include "payments/ui/depositmenu.h"
#include "payments/ui/dilcr.h"
#include "payments/ui/qtpieceprinter.h"
#include "platform/vb/conversions.h"

namespace kvb::payments {

namespace {

constexpr int paymentmenuPrintPieces = 4;
constexpr int paymentmenuTransferSlips = 5;
constexpr int paymentmenuChequeDeposit = 24; // of the automatic-entry menu

void paymentmenuShowList(DILcR& window, const QString& command, const QString& title)
{
    window.sTitreFrame1 = title;
    if (window.LoadList(command) > 0)
        window.Show(platform::ui::ShowMode::Modal);
}

} // namespace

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
    if (!skipped.contains(QLatin1String("RC"))) {
        paymentmenuShowList(window, QStringLiteral("R"), QStringLiteral("Reçu"));
        paymentmenuShowList(window, QStringLiteral("RA"), QStringLiteral("Reçu d'AVANCE"));
    }
    platform::db::Recordset banks = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL, LIB FROM CPT WHERE TYPE=2 AND NCPT LIKE '5*' AND NCPT NOT LIKE '53*' ORDER BY JL"),
        platform::db::dbOpenSnapshot);
    for (; !banks.Eof(); banks.MoveNext()) {
        const QString code = platform::CStr(GetField(banks, QStringLiteral("JL")));
        const QString name = platform::CStr(GetField(banks, QStringLiteral("LIB")));
        if (code.isEmpty() || skipped.contains(code))
            continue;
        paymentmenuShowList(window, QStringLiteral("LC") + code, QStringLiteral("Lettre-chèque : ") + name);
        paymentmenuShowList(window, QStringLiteral("LCA") + code, QStringLiteral("Lettre-chèque d'AVANCE : ") + name);
    }
    banks.Close();
    window.Unload();
    UnlockRec(record);
}

void RegisterMenuCommands(MenuCommands& commands)
{
    // Pieces go straight to the journals' printers through Qt's print support.
    static QtPiecePrinter printer;
    if (InstalledPiecePrinter() == nullptr)
        InstallPiecePrinter(&printer);
    commands.Add(QStringLiteral("MenuCompta"), paymentmenuPrintPieces, [](int) { PrintPendingPieces(); });
    commands.Add(QStringLiteral("MenuCompta"), paymentmenuTransferSlips, [](int) { PrintTransferSlips(); });
    // The remittance is posted from the entry window, opened by its own menu item when it is not open.
    commands.Add(QStringLiteral("MenuMakro"), paymentmenuChequeDeposit, [&commands](int) {
        RunChequeDeposit([&commands] {
            if (entry::OpenFSaisie() == nullptr)
                commands.Run(QStringLiteral("MenuCompta"), 1);
            return entry::OpenFSaisie();
        });
    });
}

} // namespace kvb::payments
