#include "shell/startup/productfolders.h"

#include "core/edi/edititle.h"
#include "shell/startup/startupstate.h"

namespace kvb {

const QList<ProductFolder>& ProductFolders()
{
    // Rows 6 to 8 are the second rent product line; their folder names are ours.
    static const QList<ProductFolder> folders = {
        {QString(), QStringLiteral("Général"), 2},
        {QStringLiteral("KVB\\"), QStringLiteral("Comptabilité"), 1},
        {QStringLiteral("PFX\\"), QStringLiteral("Loyers"), 2},
        {QStringLiteral("TDM\\"), QStringLiteral("Fermages"), 2},
        {QStringLiteral("PFX-TDM\\"), QStringLiteral("Loyers-Fermages"), 1},
        {QStringLiteral("PFX2\\"), QStringLiteral("Loyers"), 2},
        {QStringLiteral("TDM2\\"), QStringLiteral("Fermages"), 2},
        {QStringLiteral("PFX2-TDM2\\"), QStringLiteral("Loyers-Fermages"), 1},
        {QStringLiteral("VLD\\"), QStringLiteral("Paie"), 2},
        {QStringLiteral("EDI\\"), EdiTitle, 1},
    };
    return folders;
}

QString ProductListLabel(const ProductFolder& product)
{
    return product.Label + QString(product.Tabs, QLatin1Char('\t'));
}

} // namespace kvb
