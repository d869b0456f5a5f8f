#include "app/frame/programframe.h"

#include "app/frame/feeentrygate.h"

#include "accounts/ui/account/accountmenucommands.h"
#include "accounts/ui/lookup/fjlgen.h"
#include "accounts/ui/labels/flibauto.h"
#include "archives/ui/archivemenucommands.h"
#include "closing/ui/date/changementdate.h"
#include "closing/ui/closingmenucommands.h"
#include "core/ui/corewindows.h"
#include "core/records/year/maindb.h"
#include "core/records/year/yearflags.h"
#include "declarations/dap/dapsession.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "entry/days/daytype.h"
#include "entry/draft/draftfile.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "farm/ui/farmmenucommands.h"
#include "fees/ui/menus/feemenucommands.h"
#include "landregistry/ui/landregistrymenucommands.h"
#include "letters/ui/lettermenucommands.h"
#include "payments/ui/details/paymentdetailsentry.h"
#include "payments/ui/paymentmenucommands.h"
#include "print/ui/printwindows.h"
#include "reconciliation/ui/reconciliationmenucommands.h"
#include "rents/ui/common/rentmenucommands.h"
#include "rents/ui/runs/rentrunscommands.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ui/dvrtoffice.h"
#include "reports/ui/reportentries.h"
#include "reports/ui/reportmenucommands.h"
#include "shell/day/draftalert.h"
#include "shell/day/pendingchecks.h"
#include "shell/day/reconciliationgate.h"
#include "shell/menus/menumodules.h"
#include "shell/menus/menutable.h"
#include "shell/startup/programservices.h"
#include "shell/ui/day/closingengine.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "shell/ui/mdimain.h"
#include "shell/ui/menus/menutag.h"
#include "tasks/auditfile/documents/auditreports.h"
#include "tasks/ui/tasks/taskmenucommands.h"
#include "transfers/ui/transfermenucommands.h"

namespace kvb {

namespace {

// The date dialog of an entry opened from the rent menus, on the main window's services.
bool programframeAskEntryDate(const std::shared_ptr<MDIMain*>& frame, QString& date, bool advance)
{
    // The print menu's "Prélèvements sur intérêts et Déclarations IFU...".
    constexpr int ifuHistoryItem = 28;
    DateChangeHost host;
    host.advanceMode = advance;
    host.advanceDraftPath = DraftPath(true);
    host.previousDeclarationDue = ResteDAPAnt;
    if (*frame != nullptr) {
        host.ifuHistoryCaption = (*frame)->Menu(QStringLiteral("MenuEtat"))->Caption(ifuHistoryItem);
        host.quitForMonthlyBackup = [frame] {
            if (*frame != nullptr)
                (*frame)->QuitForMonthlyBackup();
        };
        host.runDailyClosing = [frame] {
            if (*frame != nullptr)
                (*frame)->MenuClick(QStringLiteral("MenuCompta"), int(MenuComptaItem::ClotureJournaliere));
        };
    }
    return OpenChangementDate(date, host);
}

} // namespace

void InstallProgramWindows()
{
    InstallCoreWindows();
    InstallPrintWindows();
    InstallShellDialogs();
    InstallProgramServices();
    InstallLibAutoWindow();
    InstallReportWindows();
    InstallFundsCoverageSimulation();
    InstallPaymentDetailsWindow();
    InstallProgramClosingEngine();
    InstallJournalExtractPrint([](int journalIndex, const QString& from, const QString& to, bool simplifiedDay) {
        closing::AskJournalExtract(journalIndex, from, to, simplifiedDay);
    });
    // The audit documents' balances go through the silent account selection of the reports.
    AuditReports().printBalance = [](int accountType, const QString& date) {
        int type = accountType;
        return PrintBalance(balancekind::Balance, type, false, accountType, 0, QString(), date);
    };
}

std::unique_ptr<MDIMain> MakeProgramFrame()
{
    // The entry, letters and invoice book windows live in the main window's MDI area and menus, which exist once
    // the frame is made: the commands reach it through this cell.
    const auto frame = std::make_shared<MDIMain*>(nullptr);
    const MenuCommandRegistrar entryCommands = [frame](MenuCommands& commands) {
        entry::RegisterMenuCommands(commands, [frame] { return *frame != nullptr ? (*frame)->Area() : nullptr; });
        InstallDayTypeRefresh([frame] {
            if (*frame != nullptr)
                (*frame)->Timer1_Timer();
        });
    };
    // The letters window borrows the main window's "Courriers" menu and its template submenus.
    const MenuCommandRegistrar letterCommands = [frame](MenuCommands& commands) {
        letters::RegisterMenuCommands(
            commands, {.menu = [frame](const QString& array) { return *frame != nullptr ? (*frame)->Menu(array) : nullptr; },
                       .menuWidget = [frame](const QString& array) { return *frame != nullptr ? (*frame)->MenuWidget(array) : nullptr; },
                       .area = [frame] { return *frame != nullptr ? (*frame)->Area() : nullptr; }});
    };
    const MenuCommandRegistrar feeCommands = [frame](MenuCommands& commands) {
        fees::RegisterMenuCommands(commands, [frame] { return *frame != nullptr ? (*frame)->Area() : nullptr; });
        InstallProgramFeeEntryGate([frame] {
            if (*frame != nullptr)
                (*frame)->MenuClick(QStringLiteral("MenuCompta"), 1);
        });
    };
    const MenuCommandRegistrar transferCommands = [frame](MenuCommands& commands) {
        transfers::RegisterMenuCommands(
            commands,
            [frame] {
                return AlertBrouillard(QStringLiteral("VALID. EDI"), [frame] {
                    if (*frame != nullptr)
                        (*frame)->MenuClick(QStringLiteral("MenuCompta"), 1);
                });
            },
            [frame](QString& date) { return programframeAskEntryDate(frame, date, true); });
    };
    // The land-registry pointing opens once the shell's gate has checked the right and read the
    // question dialog's answer.
    const MenuCommandRegistrar landRegistryCommands = [](MenuCommands& commands) {
        landregistry::RegisterMenuCommands(
            commands, {.checkRight = CheckLandRegistryRight,
                       .choose =
                           [](const QString& limit, const QString& chosenEntry, const QString& statementDate) {
                               const LandRegistryChoice choice = ChooseLandRegistry(limit, chosenEntry, statementDate);
                               return FPtHypoOpening{choice.endDate, choice.account, choice.realCaption};
                           },
                       .noAccountMessage = LandRegistryNoAccountMessage(),
                       .inUseMessage = ModuleInUseMessage()});
    };
    const MenuCommandRegistrar paymentCommands = [frame](MenuCommands& commands) {
        payments::RegisterMenuCommands(commands, [frame] { return *frame != nullptr ? (*frame)->Area() : nullptr; });
    };
    const MenuCommandRegistrar declarationCommands = [frame](MenuCommands& commands) {
        declarations::RegisterMenuCommands(commands, [frame] { return *frame != nullptr ? (*frame)->Area() : nullptr; });
        // A declaration saved as sent closes the entry while its component is usable.
        InstallDapSavedRefresh([frame] {
            SetEntryAllowed(!IsArchiveDatabase(MainDb().Name()) && !DapSentBlocksEntry());
            if (*frame != nullptr) {
                (*frame)->MenuEnable1();
                (*frame)->MenuEnable2();
            }
        });
    };
    const MenuCommandRegistrar rentCommands = [frame](MenuCommands& commands) {
        rents::RegisterMenuCommands(commands, {.indexStore = RentIndexDb,
                                               .quit =
                                                   [frame] {
                                                       if (*frame != nullptr && (*frame)->doQuit(false))
                                                           (*frame)->EndProgram();
                                                   },
                                               .wentToDraft =
                                                   [frame](const QString& entryName) {
                                                       return AlertBrouillard(entryName, [frame] {
                                                           if (*frame != nullptr)
                                                               (*frame)->MenuClick(QStringLiteral("MenuCompta"), 1);
                                                       });
                                                   },
                                               .askDate = [frame](QString& date,
                                                                  bool advance) { return programframeAskEntryDate(frame, date, advance); },
                                               .runTimer1 =
                                                   [frame] {
                                                       if (*frame != nullptr)
                                                           (*frame)->Timer1_Timer();
                                                   },
                                               .menuTag = [frame](const QString& array, int index) {
                                                   return *frame != nullptr ? MenuTag(*(*frame)->Menu(array), index) : QString();
                                               }});
        rents::RegisterRentRunCommands(commands);
    };
    const MenuCommandRegistrar farmCommands = [](MenuCommands& commands) {
        farm::RegisterMenuCommands(commands, {.indexStore = RentIndexDb});
    };
    auto main = std::make_unique<MDIMain>(nullptr, std::vector<MenuCommandRegistrar>{
                                                       accounts::RegisterMenuCommands, entryCommands, archives::RegisterMenuCommands,
                                                       closing::RegisterMenuCommands, letterCommands, reports::RegisterMenuCommands,
                                                       feeCommands, paymentCommands, transferCommands,
                                                       landRegistryCommands, declarationCommands,
                                                       tasks::RegisterMenuCommands, reconciliation::RegisterMenuCommands,
                                                       rentCommands, farmCommands});
    *frame = main.get();
    return main;
}

} // namespace kvb
