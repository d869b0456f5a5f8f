/*
 * Turns a search text into an account number, showing the dialog only when it has to. The dialog
 * is loaded, its buttons and flags are set, and INIT runs before any text or search. A direct
 * search runs FINDBIS and reads the result count; the other path refills the box from the
 * remembered search, a function static that outlives the call. On both paths the answer is read
 * before the dialog is unloaded.
 */
#include "accounts/ui/search/findcpt.h"

#include "accounts/ui/search/dfindcpt.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

RememberedCptSearch& RememberedFindCpt()
{
    static RememberedCptSearch remembered;
    return remembered;
}

qint32 FindCpt(const QString& text, bool showNew, bool showArchives, bool noDirect, bool bTeleactes, bool bSaisie)
{
    DFindCpt dialog;
    if (IsArchiveDatabase(MainDb().Name()))
        dialog.SetCaption(QStringLiteral("Recherche de compte dans l'exercice ") + ReadPref(Pref::DateComptable));
    dialog.Load();
    // The buttons sit in one row: a hidden one leaves no gap.
    dialog.Command4->setVisible(showArchives);
    dialog.Command2->setVisible(showNew);
    dialog.bTeleactes = bTeleactes;
    dialog.bSaisie = bSaisie;
    dialog.command(QStringLiteral("INIT"));

    RememberedCptSearch& remembered = RememberedFindCpt();
    qint32 answer = 0;
    if (!text.isEmpty() && !noDirect) {
        // "DUP\t12" puts DUP in the box and 12 in Text2; without a tab Text2 is emptied.
        dialog.Text1->setText(text.section(u'\t', 0, 0));
        dialog.Text2 = text.contains(u'\t') ? text.section(u'\t', 1) : QString();
        dialog.command(QStringLiteral("FINDBIS"));
        const qint64 found = dialog.Data1().ResultCount();
        if (found == 0) {
            answer = -1;
        } else if (found == 1) {
            answer = dialog.Data1().RowCells(0).num;
        } else {
            dialog.Show(platform::ui::ShowMode::Modal);
            answer = qint32(platform::Val(dialog.res));
        }
    } else {
        // The remembered text wins over the caller's, which serves only when nothing is
        // remembered.
        dialog.Text1->setText(remembered.text.isEmpty() ? text : remembered.text);
        dialog.Combo1->setCurrentIndex(remembered.combo);
        if (!dialog.Text1->text().isEmpty())
            dialog.command(QStringLiteral("FIND"));
        dialog.Show(platform::ui::ShowMode::Modal);
        remembered = {dialog.Text1->text(), dialog.Combo1->currentIndex()};
        answer = qint32(platform::Val(dialog.res));
    }
    // A chosen account forgets the search; a cancelled one keeps it for the next call.
    if (answer > 0)
        remembered = {};
    dialog.Unload();
    return answer;
}

} // namespace kvb
