#include "shell/startup/programservices.h"

#include "accounts/bank/rbqrebuild.h"
#include "accounts/entrynumbers/lastentryno.h"
#include "archives/store/archivedb.h"
#include "closing/advance/advanceposting.h"
#include "declarations/dap/dapload.h"
#include "entry/centralisation/centraliser.h"
#include "entry/deposit/transfers/deposittransfer.h"
#include "entry/reversal/accounttransfer.h"
#include "fees/checks/taxesreporthypo.h"
#include "fees/print/note/feedocument.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/year/yearflags.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "core/workstation/posts/workstationenv.h"
#include "core/workstation/posts/workstationservices.h"
#include "print/job/hooks/cptstatementhook.h"
#include "print/job/outputs/printjobattachments.h"
#include "print/job/outputs/textfileprint.h"
#include "print/layout/reportheaderentryno.h"
#include "rents/data/leaserecord.h"
#include "rents/declaration/landincomeinstall.h"
#include "rents/letters/owner/ownerstatementletters.h"
#include "rents/prints/rentprintsinstall.h"
#include "rents/engine/normalperiod.h"
#include "rents/notices/leaseupdate.h"
#include "rents/settings/rentsettings.h"
#include "reports/statement/cptstatement.h"
#include "reports/statement/statementselection.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/repair/services/deposittransferservice.h"
#include "schema/repair/services/rbqrebuildservice.h"
#include "shell/backup/autosave.h"
#include "shell/update/deliveredupdate.h"
#include "shell/update/updatecheck.h"

namespace kvb {

namespace {

class ProgramWorkstationServices : public WorkstationServices {
public:
    void DoEventsGuarded() override { kvb::DoEventsGuarded(); }

    // Without repair: the lock wait asks it, and a repair takes the very lock being waited for.
    qint32 LastEntryNo(bool edi) override { return GetLastNoEcr(edi, QString(), false); }

    QString ReadPref(Pref num) override { return kvb::ReadPref(num); }
    bool RentLinkOn() override { return Settings().RentLinkOn; }
    bool IsDemoDatabase() override { return kvb::IsDemoDatabase(); }
    QString CurrentUserRef() override { return kvb::CurrentUserRef(); }
    QString WinUserName() override { return GetWinUserName(); }

    std::vector<UserRow> ReadUserRows() override
    {
        std::vector<UserRow> rows;
        if (!MainDbOpen())
            return rows;
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT USERNUMBER, USERNAME, INSAISIE, COUNTECR, COUNTECRA FROM [USER]"),
            platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            // The stored values, not their display texts: a count of "0" as text compares above 0.
            rows.push_back({rs.Value("USERNUMBER"), GetField(rs, QStringLiteral("USERNAME")), rs.Value("INSAISIE"),
                            rs.Value("COUNTECR"), rs.Value("COUNTECRA")});
        }
        rs.Close();
        return rows;
    }

    void UpdateUserRow(int userNumber, const QString& userName, int inSaisie) override
    {
        if (MainDbOpen())
            MainDb().Execute(QStringLiteral("UPDATE [USER] SET USERNAME=?, INSAISIE=? WHERE USERNUMBER=?"),
                             {userName, inSaisie, userNumber});
    }
};

} // namespace

void InstallProgramServices()
{
    static ProgramWorkstationServices services;
    InstallWorkstationServices(&services);
    InstallReportLastEntryNo(GetLastNoEcrRenum);
    // The upgrade steps that renumber entries take the bands as the entry window does.
    InstallLastNoEcr(GetLastNoEcr);
    InstallTextFilePrinter(PrintTextFile);
    InstallOpenArchDb(OpenArchDb);
    InstallTransferArchive(OpenArchDb);
    InstallCentraliser(Centraliser);
    // Every posting's centralisation gives the automatic backup copy its chance.
    InstallAfterCentralisation([] { CheckAutoSave(false); });
    InstallLeaseRentTotal([](qint32 num) {
        LoadParamLoyers();
        const std::optional<LeaseRecord> lease = ReadLease(num);
        NormalPeriod amounts;
        return lease ? CalculLoyerLots(*lease, amounts, false) : 0.0;
    });
    InstallLeasesUpdate([] {
        LoadParamLoyers();
        MajBauxAll(InstalledDueNoticeHooks());
    });
    InstallTaxesReportHypoPrinter(PrintTaxesReportHypo);
    InstallStatementArchiveOpener(OpenArchDb);
    InstallCptStatementPrinter(PrintCptStatement);
    // The account's statement or edition that the print dialog and the batch prints append.
    PrintJobAttachments().PrintCptStatement = [](qint32 cptNum, bool includeArchive, bool statement, double report) {
        PrintCptStatement(cptNum, 0, QString(), false, QString(), QString(), includeArchive, statement, report, false);
    };
    PrintJobAttachments().PrintDecompteTaxe = PrintDecompteTaxe;
    InstallDepositTransfer(MakeVirementDcnDo);
    InstallRbqRebuild([] { RebuildRbq(0); });
    InstallLandIncomeRoutines();
    InstallOwnerStatementRoutines();
    InstallRentAccountPrints();
    InstallAdvanceUpdateCheck([] { return CheckMajUnlessKvbc(1); });
    InstallDapUpdateCheck([] { return CheckMajUnlessKvbc(0); });
    static DeliveredUpdateTool delivered(InstallerProgramPath());
    InstallMakerUpdateTool(&delivered);
}

} // namespace kvb
