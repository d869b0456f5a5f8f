#include "accounts/ui/search/findtiers.h"

#include "accounts/lookup/findtiersquery.h"
#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/search/findcptdirect.h"
#include "accounts/ui/search/dfindtiers.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// The new third party of the directory's window, 0 when none was saved.
qint32 findtiersCreate()
{
    const NewTiersWindow& window = InstalledNewTiersWindow();
    const qint32 num = window ? window() : 0;
    return num > 0 ? num : 0;
}

// The dialog's answer once shown, the creation taking the place of "Nouveau...".
qint32 findtiersAsk(DFindTiers& dialog)
{
    dialog.Show(platform::ui::ShowMode::Modal);
    const qint32 answer = qint32(platform::Val(dialog.res));
    dialog.Unload();
    return answer == -2 ? findtiersCreate() : answer;
}

// Loads the dialog and runs its search; the text is bound as typed, never re-quoted.
void findtiersSearch(DFindTiers& dialog, const QString& text)
{
    dialog.Load();
    dialog.command(QStringLiteral("INIT"));
    dialog.Text1->setText(text);
    dialog.SSDBGrid1->setFocus();
    dialog.command(QStringLiteral("FIND"));
}

// The account search's answer once shown modally.
qint32 findtiersCptAnswer(DFindCpt& dialog)
{
    dialog.Show(platform::ui::ShowMode::Modal);
    const qint32 answer = qint32(platform::Val(dialog.res));
    dialog.Unload();
    return answer;
}

} // namespace

qint32 FindTiersDas2(QString& text)
{
    // The whole directory is asked by an empty search.
    const bool whole = text.isEmpty();
    if (whole)
        text = QStringLiteral("*");
    DFindTiers dialog;
    dialog.iD2 = IsTiersDas2Code(text);
    findtiersSearch(dialog, whole ? QString() : text);
    if (dialog.ResultCount() == 1 && !dialog.iD2) {
        const qint32 num = dialog.ResultNum(0);
        dialog.Unload();
        return num;
    }
    return findtiersAsk(dialog);
}

qint32 FindTiers(QString& text, bool showButtons)
{
    const bool whole = text.isEmpty();
    if (whole)
        text = QStringLiteral("*");
    DFindTiers dialog;
    findtiersSearch(dialog, whole ? QString() : text);
    dialog.Command2->setVisible(showButtons && bool(InstalledNewTiersWindow()));
    dialog.Command4->setVisible(showButtons);
    return findtiersAsk(dialog);
}

qint32 FindTiersAskCreate(const QString& text)
{
    DFindTiers dialog;
    findtiersSearch(dialog, text);
    const int found = dialog.ResultCount();
    if (found == 1) {
        const qint32 num = dialog.ResultNum(0);
        dialog.Unload();
        return num;
    }
    if (found > 1)
        return findtiersAsk(dialog);
    dialog.Unload();
    // The creation is offered only where the directory's window can make the record.
    if (!InstalledNewTiersWindow())
        return 0;
    const int answer = platform::ui::MsgBox(QStringLiteral("Ce tiers n'existe pas. Voulez-vous le créer ?"),
                                            platform::ui::vbQuestion + platform::ui::vbYesNo, QStringLiteral("Tiers inexistant"));
    return answer == platform::ui::vbYes ? findtiersCreate() : 0;
}

qint32 FindCptClasseDlg(const QString& text, const QString& classe, bool allowNew)
{
    DFindCpt dialog;
    dialog.Load();
    dialog.lClasse = classe;
    dialog.Command2->setVisible(allowNew);
    dialog.Command4->hide();
    dialog.command(QStringLiteral("INIT"));
    if (!text.isEmpty()) {
        dialog.Text1->setText(text);
        return FindCptDirect(dialog, -1);
    }
    // Nothing typed: the user searches in the dialog itself.
    return findtiersCptAnswer(dialog);
}

qint32 FindCptNotaire(const QString& text, int allowNew)
{
    DFindCpt dialog;
    dialog.Load();
    if (allowNew != -1)
        dialog.Command2->hide();
    dialog.command(QStringLiteral("INIT_NOT"));
    dialog.Text1->setText(text);
    return FindCptDirect(dialog, -1);
}

qint32 AskCptNotaire()
{
    DFindCpt dialog;
    dialog.Load();
    dialog.command(QStringLiteral("INIT_NOT"));
    return findtiersCptAnswer(dialog);
}

} // namespace kvb
