#include "letters/ui/startletterforcpt.h"

#include "accounts/accountlist/accountlistflags.h"
#include "core/dialogs/chosenaddressee.h"
#include "core/dialogs/letterstate.h"
#include "core/dialogs/questiondialog.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "letters/ui/fcourrier.h"
#include "letters/ui/fcourrierrtf.h"
#include "letters/ui/rtfletterswindow.h"
#include "letters/ui/lettermenucommands.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/hourglass.h"
#include "print/letters/merge/mailing.h"
#include "print/letters/rtf/rtfoutput.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/wordletter.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

struct StartLetterKind {
    QString folderCaption;
    QString kindCode;
    int mode = 3;
};

StartLetterKind startletterKind(const QString& parameter)
{
    if (parameter.startsWith(QLatin1String("CHEQUE=")))
        return {QStringLiteral("Chèques non débités"), QStringLiteral("CHEQUE"), 50};
    if (parameter == QLatin1String("AP"))
        return {QStringLiteral("Participations dues"), QStringLiteral("AP"), 46};
    if (parameter == QLatin1String("AR"))
        return {QStringLiteral("Participations à recevoir"), QStringLiteral("AR"), 47};
    return {QStringLiteral("Lettres-types"), QString(), 3};
}

// A mailing started from the account list ends: the list takes its window back.
void startletterEndListMailing(const QString& accounts)
{
    if (ListeAction() && !accounts.isEmpty() && AccountListWindow().FinMailing)
        AccountListWindow().FinMailing();
}

void startletterWord(qint32 account, const QString& accounts, const QString& parameter, const QString& templateName,
                     const StartLetterKind& kind, bool cheque)
{
    WriteProgramParam(QStringLiteral("FORCE_COURRIER_WORD"), QStringLiteral("1"));
    RtfOutputDoc document;
    OpenRtfOutput(document);
    const QString templatePath = platform::MapPath(GetDataFolder() + QStringLiteral("Courriers Word\\") + kind.folderCaption
                                                   + u'\\' + templateName + QStringLiteral(".rtf"));
    const QString work = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    int letters = 0;
    if (account < 1 && !cheque) {
        // One run for the mailing: the letters' variables written once, in one transaction.
        const FusionLetterWrites run;
        for (int num : MailingAccountList(accounts)) {
            if (MergeCptWordLetter(num, work, templatePath, QString()))
                AppendRtfLetter(document, work, ++letters);
        }
    } else if (MergeCptWordLetter(account, work, templatePath, parameter)) {
        AppendRtfLetter(document, work, ++letters);
    }
    CloseRtfDoc(document);
    if (letters > 0)
        ShowRtfDocument(document.path);
    startletterEndListMailing(accounts);
}

// The letter in the RTF editor's window: a mailing over the list, or the template merged for the
// account.
void startletterRtfEditor(FCourrierRTF& window, qint32 account, const QString& accounts, const QString& parameter,
                          const QString& templateName, const StartLetterKind& kind, bool cheque)
{
    if (account < 1 && !cheque) {
        window.InitMailing(accounts, templateName);
    } else if (window.CourrierType(templateName, kind.kindCode)) {
        window.gNumCptFusion = account;
        window.doExecFusion(parameter);
        window.doFindCrochet();
        window.Show();
        window.activateWindow();
        window.RTFAppSetFocus();
    }
    ChosenAddressee().chosen = false;
    platform::ui::SetHourglass(false);
}

} // namespace

void StartLetterForCpt(qint32 account, const QString& accounts, const QString& parameter)
{
    const StartLetterKind kind = startletterKind(parameter);
    const bool cheque = kind.mode == 50;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(kind.mode, false);
    if (cheque) {
        dialog.AddItem(QStringLiteral("ComboDest"), parameter.mid(7).split(u'\t').value(3));
        dialog.SetListIndex(QStringLiteral("ComboDest"), 0);
    } else if (kind.mode == 3 && !accounts.isEmpty()) {
        dialog.SetVisible(QStringLiteral("ComboDest"), false);
        dialog.SetVisible(QStringLiteral("Label4"), false);
    } else {
        dialog.InitDest(account);
    }
    if (dialog.ListItems(QStringLiteral("List1(0)")).isEmpty()) {
        UnloadDQuestDiv();
        startletterEndListMailing(accounts);
        return;
    }
    dialog.SetListIndex(QStringLiteral("List1(0)"), 0);
    dialog.ShowModal();
    if (cheque)
        ChosenAddressee().chosen = false;
    const bool ok = dialog.retVal == 1;
    const QString templateName = dialog.Text(QStringLiteral("List1(0)"));
    const qint16 choice = dialog.iCasCourrier;
    UnloadDQuestDiv();
    if (!ok) {
        startletterEndListMailing(accounts);
        return;
    }
    // Without the RTF editor, Word templates serve whenever the office has them.
    const QString wordLetterhead =
        GetDataFolder() + QStringLiteral("Courriers Word\\Lettres-types\\Entête vierge.rtf");
    if (QFileInfo::exists(platform::MapPath(wordLetterhead)) && (!Letters().rtfEditorLoaded || choice == 2)) {
        startletterWord(account, accounts, parameter, templateName, kind, cheque);
        return;
    }
    // The RTF editor's letters were listed: in the letters question by its choice, in the
    // participation and cheque questions whenever the editor is loaded.
    const bool rtfListed = choice == 1 || kind.mode != 3;
    if (FCourrierRTF* editor = letters::LoadedFCourrierRTF(); editor != nullptr && editor->bLoaded && rtfListed) {
        startletterRtfEditor(*editor, account, accounts, parameter, templateName, kind, cheque);
        return;
    }
    FCourrier& window = letters::LoadFCourrier();
    if (!window.VerifSave())
        return;
    if (account < 1 && !cheque) {
        window.InitMailing(accounts, templateName);
        letters::ShowFCourrier();
        platform::ui::SetHourglass(false);
        return;
    }
    window.CourrierType(templateName, kind.kindCode);
    window.numKVB = account;
    window.Fusion(*window.Rtf->document(), true, parameter);
    window.Command1->setEnabled(false);
    window.bModif = false;
    letters::ShowFCourrier();
    platform::ui::SetHourglass(false);
}

} // namespace kvb
