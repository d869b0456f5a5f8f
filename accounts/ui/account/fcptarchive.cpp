// The card's parts the archives serve through their installed hooks: the paper clip and the
// archive history of an account of the same title that only the archive holds; and the jump to a
// linked account of the open year.
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/hooks/cptarchivehooks.h"
#include "accounts/ui/account/fcpt.h"
#include "core/records/recordset/records.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

void FCpt::RefreshImagePJ()
{
    const CptArchiveHooks& hooks = InstalledCptArchiveHooks();
    ImagePJ->setVisible(static_cast<bool>(hooks.listPJ));
    const bool files = hooks.pjExist && New != QLatin1String("*") && !cptRs.isNothing() && !cptRs.Eof() && !cptRs.Bof()
                       && hooks.pjExist(platform::CStr(GetField(cptRs, QStringLiteral("NUM"))));
    ImagePJ->setFixedWidth(platform::ui::TwipsToPixelsX(files ? 400 : 260));
}

void FCpt::ImagePJ_Click()
{
    const CptArchiveHooks& hooks = InstalledCptArchiveHooks();
    if (!hooks.listPJ || Text1[0].text().isEmpty())
        return;
    if (!rentWindow_ && New == QLatin1String("*")) {
        platform::ui::MsgBox(QStringLiteral("Vous devez d'abord enregistrer la fiche."), platform::ui::vbOKOnly);
        return;
    }
    if (cptRs.isNothing() || cptRs.Eof() || cptRs.Bof())
        return;
    hooks.listPJ(platform::CStr(GetField(cptRs, QStringLiteral("NUM"))), Text1[0].text(), ImagePJ);
    RefreshImagePJ();
}

void FCpt::SSDBGrid3_Arch_DblClick(int row)
{
    const CptArchiveHooks& hooks = InstalledCptArchiveHooks();
    const QTableWidgetItem* num = row >= 0 ? SSDBGrid3_Arch->item(row, 9) : nullptr;
    if (hooks.history && num != nullptr)
        hooks.history(qint32(platform::Val(num->text())));
}

void FCpt::SSDBGrid3_DblClick(int row)
{
    const QTableWidgetItem* num = row >= 0 ? SSDBGrid3->item(row, 9) : nullptr;
    if (num == nullptr)
        return;
    OpenFicheCpt(qint32(platform::Val(num->text())), 0, 2, false, false);
    if (!rentWindow_)
        activateWindow();
}

} // namespace kvb
