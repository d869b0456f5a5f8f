/*
 * Looks in an archive database for the twins of CPT accounts of the open database, and reports or
 * repairs the accounts whose NUM differs. VerifNumCptArchive walks the chosen accounts and asks
 * archivecheckArchiveNum about each; 0 means nothing to do. When all accounts are checked, those
 * in fault are only listed in a text file and CPT is not written. For a single account,
 * archivecheckRepair asks the user, then runs archivecheckRenumber and archivecheckMoveReferences
 * in one transaction: the first replaces the CPT row, the second needs the NUM it answers.
 */
#include "schema/repair/checks/archivecheck.h"

#include "core/text/accounts/cptcode.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/files/workspace.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QDir>

namespace kvb {

namespace {

const QString archivecheckNoFaultTitle = QStringLiteral("Verification des NUMCPT entre exercice en cours et archive");

// The archive's number of the account at the recordset's row: the NUM of its first twin (same
// NCPT, CLASSE and LIB); 0 when it has none or a twin already has its NUM.
int archivecheckArchiveNum(platform::db::Database archive, const platform::db::Recordset& account)
{
    // The query matches NCPT and CLASSE; LIB is compared in the loop, exactly and with regard to
    // case.
    platform::db::Recordset twins = archive.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NCPT=? AND CLASSE=?"),
                                                          platform::db::dbOpenSnapshot,
                                                          {account.Value(u"NCPT"), account.Value(u"CLASSE")});
    const int num = platform::CLng(account.Value(u"NUM"));
    const QString label = platform::CStr(GetField(account, QStringLiteral("LIB")));
    int archiveNum = 0;
    for (; !twins.Eof(); twins.MoveNext()) {
        if (platform::CStr(GetField(twins, QStringLiteral("LIB"))) != label)
            continue;
        const int twin = platform::CLng(twins.Value(u"NUM"));
        if (twin == num)
            return 0;
        // The first differing twin is kept, but the walk goes on, since a later one may carry the
        // account's own NUM and clear it. For account 12, twins 7 and 9 give 7, while twins 7 and
        // 12 give 0.
        if (!archiveNum)
            archiveNum = twin;
    }
    return archiveNum;
}

// The account row again under another NUM: archiveNum, or a new counter value (with the
// accounting date as modification date) when archiveNum is 0. Answers the new NUM.
int archivecheckRenumber(int oldNum, int archiveNum)
{
    platform::db::Database db = MainDb();
    platform::db::Recordset old =
        db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {oldNum});
    platform::db::Recordset made = db.OpenRecordset(QStringLiteral("CPT"), platform::db::dbOpenTable);
    AddNewRec(made);
    const int fields = old.Fields().Count();
    // Starts at 1 so that the first field is not copied. The code relies on that field being NUM:
    // the new row must keep its counter value unless archiveNum replaces it below.
    for (int i = 1; i < fields; ++i)
        made.SetValue(old.Fields()[i].Name(), old.Value(i));
    if (archiveNum)
        made.SetValue(u"NUM", archiveNum);
    else
        SetField(made, QStringLiteral("DATEMODIF"), ReadPref(Pref::DateComptable));
    // Read while the new row is still being edited: after an update DAO does not stay on the added
    // row, so made could no longer be asked for its number.
    const int newNum = platform::CLng(made.Value(u"NUM"));
    // The old row goes before the new one is saved, so CPT never holds both copies at once, which
    // a unique index on a copied column would refuse. Its values are already in made.
    db.Execute(QStringLiteral("DELETE * FROM CPT WHERE NUM=?"), {oldNum});
    UpdateRec(made, true);
    return newNum;
}

// Every row that refers to the account by its number follows it.
void archivecheckMoveReferences(int oldNum, int newNum)
{
    // Each pair is a table and one of its columns that holds an account's NUM; BAIL and BAILFERM
    // come twice because they have two such columns. A column left out would go on pointing to the
    // deleted number after a repair.
    static const char* const references[][2] = {
        {"ECR", "NUMCPT"},       {"TAXE", "NUMKVB"},      {"BAIL", "NUMPROP"},    {"BAIL", "NUMLOC"},
        {"BAILFERM", "NUMPROP"}, {"BAILFERM", "NUMLOC"},  {"CPTINTERV", "NUMCPT"}, {"OPPO", "NUMCPT"},
        {"VIREMENTS", "NUMCPT"}, {"VRTVALID", "NUMCPT"},
    };
    for (const auto& reference : references) {
        MainDb().Execute(QStringLiteral("UPDATE %1 SET %2=? WHERE %2=?").arg(QLatin1String(reference[0]), QLatin1String(reference[1])),
                         {newNum, oldNum});
    }
}

// Asks, then repairs the account of the recordset's row; answers its new NUM, 0 when declined.
int archivecheckRepair(const platform::db::Recordset& account, int archiveNum)
{
    const int oldNum = platform::CLng(account.Value(u"NUM"));
    const QString named = QStringLiteral("Le NUMCPT du compte ") + GetCptCode(account) + QStringLiteral(" ")
        + platform::CStr(GetField(account, QStringLiteral("LIB")));
    platform::db::Recordset taken = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NUM=?"),
                                                           platform::db::dbOpenSnapshot, {archiveNum});
    // A number that no CPT row holds can be given back. Otherwise two accounts would share one
    // NUM, so the question changes and 0 is passed on below to draw a new number.
    const bool free = taken.Eof();
    const QString question = free
        ? named + QStringLiteral(" ne correspond pas à celui de l'archive. Voulez-vous corriger cette anomalie ?")
        : named + QStringLiteral(" ne correspond pas à celui de l'archive, mais autre compte est déjà relié à l'archive. "
                                 "Voulez-vous corriger cette anomalie en lui attribuant un nouveau NUMCPT, sans lien à l'archive ?");
    // No is the default button, and any answer but Yes returns before the transaction is opened,
    // with nothing written.
    if (platform::ui::MsgBox(question, platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2,
                             QStringLiteral("Anomalie NUMCPT détectée"))
        != platform::ui::vbYes)
        return 0;
    // The account and what refers to it move together or not at all.
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        const int newNum = archivecheckRenumber(oldNum, free ? archiveNum : 0);
        archivecheckMoveReferences(oldNum, newNum);
        workspace.CommitTrans();
        return newNum;
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

} // namespace

int VerifNumCptArchive(platform::db::Database archive, int num)
{
    const bool all = num == -1;
    platform::db::Recordset accounts =
        all ? MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE CLASSE<>'' AND DATEMODIF=NULL"),
                                     platform::db::dbOpenSnapshot)
            : MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=? AND DATEMODIF=NULL"),
                                     platform::db::dbOpenSnapshot, {num});
    if (!all && accounts.Eof()) {
        platform::ui::MsgBox(QStringLiteral("Aucune anomalie n'a été détectée !"), platform::ui::vbInformation,
                             archivecheckNoFaultTitle);
        return 0;
    }
    ProgressWindow* progress = all ? InstalledProgressWindow() : nullptr;
    if (progress) {
        progress->Show(QStringLiteral("Vérification des NUMCPT par rapport à l'archive"));
        progress->SetText(QStringLiteral("Vérification en cours..."));
    }
    accounts.MoveLast();
    const qint64 count = accounts.RecordCount();
    accounts.MoveFirst();
    QStringList report;
    int result = 0;
    bool fault = false;
    for (qint64 done = 0; !accounts.Eof(); accounts.MoveNext(), ++done) {
        if (progress && count > 1) {
            // done counts the accounts already finished, so the third of four shows 50.00 %.
            progress->SetText(QStringLiteral("Vérification en cours...\n")
                              + platform::Format(double(done) / double(count), QStringLiteral("##0.00 %")));
        }
        const int archiveNum = archivecheckArchiveNum(archive, accounts);
        if (!archiveNum)
            continue;
        // Set even when the user then declines: a declined repair also answers 0, and without this
        // flag it would be followed by the message that the numbers agree.
        fault = true;
        if (all)
            report << GetCptCode(accounts) + QStringLiteral(" ") + platform::CStr(GetField(accounts, QStringLiteral("LIB")));
        else
            result = archivecheckRepair(accounts, archiveNum);
    }
    if (progress)
        progress->Unload();
    if (all && !report.isEmpty()) {
        const QString file = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("NUMCPT.TXT"));
        WriteFileText(report.join(QStringLiteral("\r\n")), file);
        platform::OpenWithDesktop(file);
    } else if (all) {
        platform::ui::MsgBox(QStringLiteral("Aucune anomalie n'a été détectée !"), platform::ui::vbInformation,
                             archivecheckNoFaultTitle);
    } else if (!fault) {
        platform::ui::MsgBox(QStringLiteral("Le NUMCPT de compte correspond à celui de l'archive."),
                             platform::ui::vbInformation, QStringLiteral("Aucune anomalie détectée"));
    }
    return result;
}

} // namespace kvb
