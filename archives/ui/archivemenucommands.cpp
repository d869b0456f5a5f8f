#include "archives/ui/archivemenucommands.h"

#include "accounts/ui/hooks/exercisepopup.h"
#include "accounts/ui/lookup/lookupmenucommands.h"
#include "archives/ui/accountarchivehooks.h"
#include "archives/entrylist/ecrlisttext.h"
#include "archives/store/archivedb.h"
#include "archives/store/archiveverify.h"
#include "archives/ui/findarchcpt.h"
#include "archives/ui/showcptarchivehistory.h"
#include "core/records/year/maindb.h"
#include "core/settings/programidentity.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/letters/merge/lettermerge.h"
#include "schema/repair/checks/archivecheck.h"

#include <QGuiApplication>

namespace kvb::archives {

namespace {

constexpr int archivemenuConsulterArchives = 1;
constexpr int archivemenuVerificationArchive = 24;
// The archive search's answer "Exercice en cours...".
constexpr qint32 archivemenuExerciceEnCours = -3;

} // namespace

void ConsulterArchives()
{
    SetArchDb(OpenArchDb());
    if (ArchDb().isNothing())
        return;
    bool currentYear = false;
    for (;;) {
        const qint32 num = FindArchCpt(QString());
        if (num == archivemenuExerciceEnCours) {
            currentYear = true;
            break;
        }
        if (num <= 0)
            break;
        ShowCptArchiveHistory(num);
    }
    CloseArchDb();
    if (currentYear)
        accounts::ConsulterCompte();
}

void ShowCptArchiveLines(qint32 num, const QString& caption)
{
    SetArchDb(OpenArchDb());
    if (ArchDb().isNothing())
        return;
    platform::db::Recordset lines = ArchDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NUMCPT=?"), platform::db::dbOpenSnapshot,
        {platform::Variant::Long(num)});
    const bool hasLines = !lines.Eof();
    lines.Close();
    if (hasLines)
        ShowCptArchiveHistory(num);
    else
        platform::ui::MsgBox(QStringLiteral("Ce compte n'a pas d'écriture dans l'archive !"), platform::ui::vbInformation,
                             caption);
    CloseArchDb();
}

void VerifierArchive(bool withCtrl)
{
    using namespace platform::ui;
    const QString title = QStringLiteral("Vérification de l'archive...");
    if (withCtrl) {
        if (MsgBox(QStringLiteral("Voulez-vous vérifier la bonne correspondance du NUMCPT de l'ensemble des comptes par "
                                  "rapport à l'archive ?"),
                   vbYesNo + vbDefaultButton2 + vbQuestion, QStringLiteral("Vérification des NUMCPT"))
            != vbYes)
            return;
        SetArchDb(OpenArchDb());
        if (!ArchDb().isNothing())
            VerifNumCptArchive(ArchDb(), -1);
        CloseArchDb();
        return;
    }
    if (MsgBox(QStringLiteral("La vérification de l'archive peut durer assez longtemps, voulez-vous continuer ?"),
               vbYesNo + vbQuestion, title)
        != vbYes)
        return;
    const bool sound = VerifArchive();
    CloseArchDb();
    if (sound)
        MsgBox(QStringLiteral("La vérification de l'archive n'a détecté aucune anomalie ! "), vbInformation, title);
    else
        MsgBox(QStringLiteral("L'archive est corrompue, veuillez contacter ") + MakerTitle + QStringLiteral(" !"),
               vbCritical, title);
}

void RegisterMenuCommands(MenuCommands& commands)
{
    accounts::InstallConsultArchives(ConsulterArchives);
    InstallCptArchiveHistory(ShowCptArchiveLines);
    InstallAccountArchiveHooks();
    // The letters' "[HIS]" field lists an account's lines in ascending order, the archive's first when asked.
    InstallEcrListText([](const QString& sql, bool archive, int report) {
        platform::db::Database db = MainDb();
        return GetEcrListText(db, sql, 0, archive ? 1 : 0, report, 1);
    });
    commands.Add(QStringLiteral("MenuConsulte"), archivemenuConsulterArchives, [](int) { ConsulterArchives(); });
    commands.Add(QStringLiteral("MenuUtil"), archivemenuVerificationArchive, [](int) {
        VerifierArchive(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
    });
}

} // namespace kvb::archives
