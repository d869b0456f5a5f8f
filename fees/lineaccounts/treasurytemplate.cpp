/*
 * Looks up which parameter names a root's template, finds that file in the template folder and
 * scans its lines for a matching account. Each obstacle on the way gives false, so a caller cannot
 * tell a missing template from one without a match.
 */
#include "fees/lineaccounts/treasurytemplate.h"

#include "core/files/operations/filetext.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "schema/upgrade/steps/feetemplatefiles.h"

namespace kvb {

namespace {

int treasurytemplatePref(const QString& root)
{
    if (root == u"4422" || root == u"40112")
        return 326;
    if (root == u"44211")
        return 327;
    if (root == u"44212")
        return 328;
    return 0;
}

} // namespace

bool RefCanevasCptEndsWith(const QString& root, QChar ending)
{
    const int pref = treasurytemplatePref(root);
    if (pref == 0)
        return false;
    const QString name = ReadPref(static_cast<Pref>(pref)).trimmed();
    if (name.isEmpty())
        return false;
    QString path;
    try {
        // The name comes from the office's parameters: it stays inside the template folder.
        path = platform::MapPathInside(name + QStringLiteral(".can"), FeeTemplateFolder());
    } catch (const platform::Error&) {
        // A name that MapPathInside refuses is treated like a missing template.
        return false;
    }
    if (!ExistsFile(path))
        return false;
    for (QString line : ReadFileText(path).split(u'\n')) {
        line.remove(u'\r');
        // Root and ending must hold on the same line: for "4422" and "X", "4422000X.5" matches. A
        // line without a "." is judged whole, hence the carriage return removed first.
        if (line.startsWith(root) && line.section(u'.', 0, 0).endsWith(ending))
            return true;
    }
    return false;
}

} // namespace kvb
