// DValidVirt's opening: the checks that must pass before the window opens, the repairs and the
// purge of stale requests, the settings kept while it is open and the first load of the list.
#include "transfers/ui/validation/dvalidvirt.h"
#include "accounts/parties/levies/ifurates.h"
#include "transfers/notices/batchprints.h"
#include "transfers/rowfields.h"

#include "core/edi/component/componentsets.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/edi/component/ediidentity.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/ifumode.h"
#include "core/users/accessrights.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "transfers/opening/openingchecks.h"
#include "transfers/opening/openingrepairs.h"
#include "transfers/opening/stalepurge.h"
#include "transfers/validation/validationclock.h"
#include "transfers/validation/validationlist.h"

namespace kvb {

namespace {

using platform::db::Recordset;

const QString dvalidvirtopeningTitle = QStringLiteral("Validation des virements CDCNet-EDI");

} // namespace

bool DValidVirt::openingPreparatoryDocuments(const QString& sql)
{
    int waiting = WaitingPreparatoryDocuments(sql, isVisible() ? QString() : Caption());
    if (ReadPref(Pref(255)).toInt() != 0)
        return true;
    while (waiting > 0) {
        const int answer = platform::ui::MsgBox(QStringLiteral("Des documents préparatoires sont en attente d'impression. Vous ne pouvez pas valider "
                                                               "sans les éditer.\r\n\r\nVoulez-vous les éditer maintenant ?"),
                                                platform::ui::vbQuestion | platform::ui::vbYesNo, dvalidvirtopeningTitle);
        if (answer != platform::ui::vbYes) {
            blocked_ = true;
            return false;
        }
        PrintVrtPreparatoires();
        waiting = WaitingPreparatoryDocuments(sql);
    }
    return true;
}

bool DValidVirt::loadOpeningList(const std::function<bool()>& wentToDraft)
{
    const ValidationBatch batch = GetSqlSuivantOrdre(order_, true);
    batchLimit_ = batch.limit;
    const QString sql = selectedSql(batch.sql);
    QList<qint32> nums;
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    Combo1->addItem(QStringLiteral("Tous"), 0);
    for (Recordset rs = MainDb().OpenRecordset(sql); !rs.Eof(); rs.MoveNext()) {
        nums << FieldLong(rs, "VNUM");
        const qint32 journal = FieldLong(rs, "NUMJL");
        if (Combo1->findData(journal) >= 0)
            continue;
        Recordset account = MainDb().OpenRecordset(QStringLiteral("SELECT NCPT, LIB FROM CPT WHERE JL=?"), 0,
                                                   {QStringLiteral("%1").arg(journal, 2, 10, QLatin1Char('0'))});
        if (!account.Eof())
            Combo1->addItem(FieldText(account, "NCPT") + QStringLiteral(" - ") + FieldText(account, "LIB"), journal);
    }
    if (nums.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de virement à valider !"), platform::ui::vbInformation, dvalidvirtopeningTitle);
        MainDb().Execute(QStringLiteral("DELETE * FROM VIREMENTS WHERE ETAT=-1"));
        return false;
    }
    if (wentToDraft())
        return false;
    SetListedDates(nums, ValidationNow());
    Combo1->setCurrentIndex(0);
    SSDBGrid2->setUpdatesEnabled(false);
    fillGrid(sql, true);
    SSDBGrid2->setUpdatesEnabled(true);
    if (!batch.message.isEmpty())
        platform::ui::MsgBox(batch.message, platform::ui::vbInformation, Caption());
    reloadOnShow_ = true;
    return !notToBeShown_;
}

bool DValidVirt::init(int mode, const std::function<bool()>& wentToDraft)
{
    if (IfuMenuFlag()) {
        const QString levy = CheckIfuLevyCpt();
        if (!levy.isEmpty()) {
            platform::ui::MsgBox(levy, platform::ui::vbCritical, QStringLiteral("Validation CDCNet-EDI"));
            return false;
        }
    }
    RenumberDuplicateNoEdi();
    CopyEdiCompFiles();
    if (!VerifDroitAcces(accessfn::ValidationVirements))
        return false;
    const OpeningRepairs repairs = RepairPendingTransfers();
    if (!repairs.goOn && !repairs.setAside)
        return false;
    simplified_ = mode == 1;
    if (simplified_)
        waitingAccount_ = EnsureRequisitionWaitingAccount();
    blocked_ = false;
    ticked_ = 0;
    const QString accountingDate = ReadPref(Pref::DateComptable);
    SetCaption(ValidationCaption(simplified_, GetEdiVersionCaption(), accountingDate));
    MainDb().Execute(QStringLiteral("UPDATE VIREMENTS SET PREVALID=0 WHERE PREVALID=1"));
    buildCriteria();
    openingPreparatoryDocuments(GetSqlSuivantOrdre(order_, false).sql);
    if (!HasEdiRight(3))
        SetCaption(Caption() + QStringLiteral(" (validation interdite)"));
    const NoticesFolder folder = CheckNoticesFolder();
    if (!folder.usable)
        return false;
    degraded_ = folder.degraded;
    exports_ = NoticeExport(folder.folder, folder.degraded);
    notices_ = ErrorNotices(degraded_);
    if (!CheckCrpcenAndJournals())
        return false;
    PurgeStaleRequests(notices_);
    if (!repairs.goOn)
        return false;
    return loadOpeningList(wentToDraft);
}

} // namespace kvb
