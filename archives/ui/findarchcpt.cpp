#include "archives/ui/findarchcpt.h"

#include "accounts/ui/search/findcpt.h"
#include "archives/ui/archdfindcpt.h"
#include "core/ui/forms/menus/statushelp.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

qint32 FindArchCpt(const QString& text)
{
    Arch_DFindCpt dialog;
    dialog.Load();
    dialog.command(QStringLiteral("INIT"));
    RememberedCptSearch& remembered = RememberedFindCpt();
    qint32 answer = 0;
    if (!text.isEmpty()) {
        dialog.Text1->setText(text);
        dialog.command(QStringLiteral("FINDBIS"));
        if (dialog.ResultCount() == 0) {
            answer = -1;
        } else if (dialog.ResultCount() == 1) {
            answer = dialog.Row(0).num;
        } else {
            dialog.Show(platform::ui::ShowMode::Modal);
            answer = qint32(platform::Val(dialog.res));
        }
    } else {
        dialog.Text1->setText(remembered.text);
        dialog.Combo1->setCurrentIndex(remembered.combo);
        if (!dialog.Text1->text().isEmpty())
            dialog.command(QStringLiteral("FIND"));
        dialog.Show(platform::ui::ShowMode::Modal);
        SetStatusHelp(QString());
        remembered = {dialog.Text1->text(), dialog.Combo1->currentIndex()};
        answer = qint32(platform::Val(dialog.res));
    }
    if (answer == 0)
        remembered = {};
    dialog.Unload();
    return answer;
}

} // namespace kvb
