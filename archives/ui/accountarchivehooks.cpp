#include "archives/ui/accountarchivehooks.h"

#include "accounts/ui/hooks/cptarchivehooks.h"
#include "archives/attachments/pjfiles.h"
#include "archives/attachments/pjlinks.h"
#include "archives/entrylist/ecrlisttext.h"
#include "archives/store/archivedb.h"
#include "archives/ui/findarchcpt.h"
#include "archives/ui/frmlistpj.h"
#include "archives/ui/showcptarchivehistory.h"
#include "platform/uiservices/twips.h"
#include "schema/repair/checks/archivecheck.h"

namespace kvb::archives {

namespace {

// The archive held open for one look, when it was not open already.
class AccountArchiveLook {
public:
    AccountArchiveLook() : opened_(ArchDb().isNothing())
    {
        if (opened_)
            SetArchDb(OpenArchDb());
    }
    ~AccountArchiveLook()
    {
        if (opened_)
            CloseArchDb();
    }
    AccountArchiveLook(const AccountArchiveLook&) = delete;
    AccountArchiveLook& operator=(const AccountArchiveLook&) = delete;

    bool IsOpen() const { return !ArchDb().isNothing(); }

private:
    bool opened_;
};

void accountarchiveListPJ(const QString& num, const QString& accountText, QWidget* anchor)
{
    FrmListPJ window;
    window.numDossier = num;
    window.NumTitreCpt = accountText;
    window.Load();
    if (anchor != nullptr) {
        // Right edge on the paper clip's left edge, 1000 twips below the account window's top.
        const int left = anchor->mapToGlobal(QPoint(0, 0)).x() - window.width();
        window.move(left, anchor->window()->y() + platform::ui::TwipsToPixelsY(1000));
    }
    window.Show(platform::ui::ShowMode::Modal);
    window.Unload();
}

ArchivedCptChoice accountarchiveChoose()
{
    ArchivedCptChoice choice;
    AccountArchiveLook archive;
    if (!archive.IsOpen())
        return choice;
    choice.answer = FindArchCpt(QString());
    if (choice.answer > 0) {
        platform::db::Recordset cpt = ArchDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"),
                                                             platform::db::dbOpenSnapshot,
                                                             {platform::Variant::Long(choice.answer)});
        if (!cpt.Eof())
            choice.cpt = CptRowValues(cpt);
        cpt.Close();
    }
    return choice;
}

} // namespace

void InstallAccountArchiveHooks()
{
    CptArchiveHooks hooks;
    hooks.ecrListText = [](platform::db::Database db, const QString& sql, const QList<platform::Variant>& parameters,
                           bool includeArchive, int grouping) {
        return GetEcrListText(db, sql, 0, includeArchive ? 1 : 0, grouping, 0, parameters);
    };
    hooks.archivedLinked = [](qint32 num) {
        QList<LinkedCpt> rows;
        for (const PJAccount& account : LoadPJLinkedAccounts(QString::number(num), false).archive)
            rows.append({account.num, account.classe, account.ncpt, account.lib, account.ref, account.aff, account.debit,
                         account.credit});
        return rows;
    };
    hooks.history = [](qint32 num) {
        AccountArchiveLook archive;
        if (archive.IsOpen())
            ShowCptArchiveHistory(num);
    };
    hooks.verifNumCpt = [](qint32 num) {
        AccountArchiveLook archive;
        return archive.IsOpen() ? VerifNumCptArchive(ArchDb(), num) : 0;
    };
    hooks.pjExist = [](const QString& num) { return PJExist(num, true); };
    hooks.listPJ = accountarchiveListPJ;
    hooks.chooseArchived = accountarchiveChoose;
    InstallCptArchiveHooks(std::move(hooks));
}

} // namespace kvb::archives
