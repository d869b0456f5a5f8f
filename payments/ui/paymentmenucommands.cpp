#include "payments/ui/paymentmenucommands.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/users/accessrights.h"
#include "core/workstation/lockfile.h"
#include "core/workstation/workstation.h"
#include "payments/printing/pieceprinter.h"
#include "payments/ui/dilcr.h"
#include "payments/ui/fchnondeb.h"
#include "payments/ui/flcrimp.h"
#include "payments/ui/qtpieceprinter.h"
#include "platform/vb/conversions.h"

#include <QPointer>

namespace kvb::payments {

namespace {

constexpr int paymentmenuPrintPieces = 4;

void paymentmenuShowList(DILcR& window, const QString& command, const QString& title)
{
    window.sTitreFrame1 = title;
    if (window.LoadList(command) > 0)
        window.Show(platform::ui::ShowMode::Modal);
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

    commands.Add(QStringLiteral("MenuConsulte"), paymentmenuUndebitedCheques, [](int) { ShowUndebitedCheques(); });
    commands.Add(QStringLiteral("MenuConsulte"), paymentmenuPrintedPieces, [](int) { ShowPrintedPieces(); });
}

} // namespace kvb::payments
