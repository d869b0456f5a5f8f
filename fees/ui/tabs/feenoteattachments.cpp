#include "fees/ui/tabs/feenoteattachments.h"

#include "accounts/ui/hooks/cptarchivehooks.h"

namespace kvb {

int FeeAttachmentsIconWidth(int numKVB)
{
    const CptArchiveHooks& hooks = InstalledCptArchiveHooks();
    return hooks.pjExist && hooks.pjExist(QString::number(numKVB)) ? 400 : 260;
}

int ImagePJ_Click(int numKVB, const QString& accountText, QWidget* icon)
{
    const CptArchiveHooks& hooks = InstalledCptArchiveHooks();
    if (accountText.length() < 5 || !hooks.listPJ)
        return 0;
    hooks.listPJ(QString::number(numKVB), accountText, icon);
    return FeeAttachmentsIconWidth(numKVB);
}

} // namespace kvb
