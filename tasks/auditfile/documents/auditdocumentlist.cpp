/*
 * Records what became of each document and runs the steps that make it. Failures of type
 * platform::Error end here, so a caller that then uses Take lists the document as missing and can
 * go on with the next.
 */
#include "tasks/auditfile/documents/auditdocumentlist.h"

#include "core/files/progress/progresswindow.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/output/pdfoutput.h"

#include <QFileInfo>

namespace kvb {

void AuditDocumentList::Take(const QString& path)
{
    if (QFileInfo::exists(platform::MapPath(path)))
        Produced(path);
    else
        Missing(QFileInfo(platform::MapPath(path)).fileName());
}

void AuditDocumentList::Produced(const QString& path)
{
    result_.documents << QFileInfo(platform::MapPath(path)).fileName();
    // The path is kept as given, not mapped, while the line above shows the bare name.
    result_.attachmentPaths << path;
}

void AuditDocumentList::Missing(const QString& name)
{
    result_.documents << QStringLiteral("MANQUANT : ") + name;
    ++result_.missing;
}

bool RunAuditPrint(const std::function<void()>& print)
{
    try {
        print();
        return true;
    } catch (const platform::Error&) {
        // The error may have left either job open and the progress window shown, which would
        // disturb the next document.
        ClosePrintJob();
        ClosePrintJobCopy();
        if (ProgressWindow* progress = InstalledProgressWindow())
            progress->Unload();
        return false;
    }
}

bool ConvertAuditJob(const QString& destination)
{
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->Show(QStringLiteral("\u00A0Conversion PDF"));
        progress->SetText(QStringLiteral("Conversion de l'édition en PDF..."));
    }
    try {
        ConvertPrintJobToPdf(destination, QString(), true, 0, 0);
    } catch (const platform::Error&) {
        // A job that cannot be converted leaves its document missing.
    }
    if (progress)
        progress->Unload();
    // Success is judged by the file alone, so an earlier file at destination must be removed
    // beforehand.
    return QFileInfo::exists(platform::MapPath(destination));
}

QString AuditClosingFile(const QString& closingFolder, const QString& name)
{
    const QString plain = name.trimmed();
    // Separators, colons and dot names are refused, which keeps the path directly inside
    // closingFolder. That text must end with its separator, as the name is simply appended.
    if (plain.isEmpty() || plain == QLatin1String(".") || plain == QLatin1String("..") || plain.contains(u'/')
        || plain.contains(u'\\') || plain.contains(u':'))
        return QString();
    const QString path = closingFolder + plain;
    return QFileInfo(platform::MapPath(path)).isFile() ? path : QString();
}

} // namespace kvb
