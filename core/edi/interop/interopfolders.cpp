#include "core/edi/interop/interopfolders.h"

#include "core/files/operations/dirpath.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "platform/os/paths/paths.h"

#include <QDir>

namespace kvb {

namespace {

// Texts below "2007" (the empty one too) are the first interop, whose folders are absolute.
bool interopfoldersFirstVersion()
{
    return ReadPref(Pref::VersionInteropActes).compare(QLatin1String("2007")) < 0;
}

QString interopfoldersWithSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('\\');
    return path;
}

// The "*.xml" files of a folder of the system, those whose name begins with skipped (upper case)
// left out; a folder that cannot be listed counts none.
int interopfoldersCountXml(const QString& folder, const QString& skipped = QString())
{
    const QDir dir(platform::MapPath(folder));
    if (!dir.exists())
        return 0;
    int count = 0;
    // The system matches names without regard to case.
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
            && (skipped.isEmpty() || !name.toUpper().startsWith(skipped)))
            ++count;
    }
    return count;
}

} // namespace

QString ResolveInteropPath(const QString& path)
{
    QString resolved = path;
    if (resolved.startsWith(QLatin1String("..\\")))
        resolved = interopfoldersWithSlash(ReadPref(Pref(317)).trimmed()) + resolved.mid(3);
    MakeDirPath(resolved);
    return resolved;
}

QString GetDdvDir()
{
    if (interopfoldersFirstVersion())
        return interopfoldersWithSlash(ReadPref(Pref(250)).trimmed());
    return interopfoldersWithSlash(ResolveInteropPath(ReadPref(Pref(318)).trimmed()));
}

QString GetAopDir()
{
    if (interopfoldersFirstVersion())
        return interopfoldersWithSlash(ReadPref(Pref(249)).trimmed());
    return interopfoldersWithSlash(ResolveInteropPath(ReadPref(Pref(319)).trimmed()));
}

QString GetErrDir()
{
    return interopfoldersWithSlash(ResolveInteropPath(interopfoldersWithSlash(ReadPref(Pref(320)).trimmed())));
}

int CountDdvXmlFiles()
{
    if (!Settings().EdiSubscriber || ReadPref(Pref::LienLogicielGerance).trimmed() == QLatin1String("1")
        || Settings().RentEdition)
        return 0;
    const QString folder = GetDdvDir();
    if (interopfoldersFirstVersion())
        MakeDirPath(folder);
    return interopfoldersCountXml(folder, CurrentUser().PROFIL == 5 ? QStringLiteral("SALAIRES_") : QString());
}

QString GetFacDir()
{
    if (interopfoldersFirstVersion())
        return QStringLiteral("\\");
    return interopfoldersWithSlash(ResolveInteropPath(ReadPref(Pref(339)).trimmed()));
}

int CountFacXmlFiles()
{
    if (!Settings().EdiSubscriber)
        return 0;
    const QString folder = GetFacDir();
    if (folder.trimmed() == QLatin1String("\\"))
        return 0;
    return interopfoldersCountXml(folder);
}

int CountPaieXmlFiles()
{
    if (!Settings().EdiSubscriber)
        return 0;
    const QString folder = ReadPref(Pref::CheminTalvoPaie) + QLatin1Char('\\');
    if (interopfoldersFirstVersion())
        MakeDirPath(folder);
    return interopfoldersCountXml(folder);
}

} // namespace kvb
