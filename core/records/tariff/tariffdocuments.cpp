#include "core/records/tariff/tariffdocuments.h"

#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

void tariffdocumentsOpen(const QString& file, const QString& folder)
{
    try {
        platform::OpenWithDesktop(platform::MapPath(QStringLiteral("Anx\\#DocPdf\\") + file, folder));
    } catch (const platform::Error&) {
        // Missing or without a reader: the shell would have said nothing either.
    }
}

} // namespace

QStringList DecretPdfFiles(int millesime)
{
    const QString order2016 = QStringLiteral("20160226 - Arrêté du 26 février 2016.pdf");
    if (millesime == 2)
        return {order2016, QStringLiteral("20200228 - Arrêté du 28 février 2020.pdf")};
    if (millesime == 1)
        return {order2016};
    return {QStringLiteral("20070323 - Modification du tarif - Décret du 21 mars 2007.pdf")};
}

void OpenDecretPdf(int millesime)
{
    for (const QString& file : DecretPdfFiles(millesime))
        tariffdocumentsOpen(file, platform::ProgramFolders::program());
}

void OpenTarifCommentairePdf()
{
    tariffdocumentsOpen(QStringLiteral("20160229 - TARIF bref commentaire du 29-02-2016.pdf"), platform::ProgramFolders::data());
}

} // namespace kvb
