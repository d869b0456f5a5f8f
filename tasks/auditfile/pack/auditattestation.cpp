/*
 * Builds the path of the attestation to attach, starting from a fixed default name and letting the
 * folder's index replace it. A replacement counts only if its name stays inside that folder.
 * Whether the resulting file exists is not checked here.
 */
#include "tasks/auditfile/pack/auditattestation.h"

#include "core/files/operations/filetext.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"

#include <QRegularExpression>
#include <algorithm>

namespace kvb {

namespace {

// A name of the folder's own, possibly in a sub-folder, never above it nor elsewhere.
bool auditattestationInside(const QString& name, const QString& folder)
{
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; }))
        return false;
    try {
        // The mapped path is discarded; what matters is whether the mapping throws.
        platform::MapPathInside(name, folder);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

QString AuditAttestationSource()
{
    const QString folder = GetDataFolder() + QStringLiteral("Anx\\#DocPdf\\");
    QString source = folder + QStringLiteral("201509 Attestation de conformité 5.0");
    QString index;
    try {
        index = ReadFileText(folder + QStringLiteral("index.txt"));
    } catch (const platform::Error&) {
        // An index that cannot be read is no error: the default name stands.
        return source;
    }
    // Splitting on either character handles both kinds of line end; the empty part inside "\r\n"
    // is skipped.
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]"));
    for (const QString& raw : index.split(lineEnds, Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // The test on 9 also rejects a line without "=", for which indexOf gives -1.
        if (!line.contains(QLatin1String("conformit"), Qt::CaseInsensitive) || equals < 9)
            continue;
        const QString name = line.mid(equals + 1).trimmed();
        if (auditattestationInside(name, folder))
            source = folder + name;
    }
    return source;
}

} // namespace kvb
