#include "core/edi/interop/interopactivation.h"

#include "core/edi/interop/interopdrive.h"
#include "core/edi/interop/interopfolders.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/userhisto.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/format/format.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

// The journal kind of an activation.
constexpr int interopactivationHistoKind = 13;

const QString interopactivationTestFile = QStringLiteral("TESTDROITS.TMP");

QString interopactivationWithSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('\\');
    return path;
}

QString interopactivationSyncOf(const QString& ddv)
{
    QString sync = ddv;
    return sync.replace(QLatin1String("\\DDV"), QLatin1String("\\SYNC"));
}

bool interopactivationHasXml(const QString& folder)
{
    const QDir dir(platform::MapPath(interopactivationWithSlash(folder)));
    const QStringList xml = dir.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::CaseSensitive);
    if (!xml.isEmpty())
        return true;
    // The system matches names without regard to case.
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void interopactivationActivate(const QString& version, const QString& label)
{
    WritePref(Pref::VersionInteropActes, version);
    const QString share = ReadPref(Pref(317));
    const QString drive = share.mid(1, 1) == QLatin1String(":") ? share.left(1) : QStringLiteral("X");
    DropInteropMarker(drive + QStringLiteral(":\\SYNC\\") + InteropMarkersOf(version).accounting);
    LogUserHisto(ReadPref(Pref::DateComptable) + u' ' + platform::Format(platform::Now(), QStringLiteral("hh:mm:ss")),
                 interopactivationHistoKind, label);
}

} // namespace

QString InteropVersionName(const QString& version)
{
    if (version == QLatin1String("2007") || version == QLatin1String("2008") || version == QLatin1String("V4"))
        return QStringLiteral("Télé@ctes ") + version;
    return QStringLiteral("Télé@ctes 2005");
}

QString InteropNewVersionName(const QString& version)
{
    if (version == QLatin1String("2008") || version == QLatin1String("V4"))
        return QStringLiteral("Télé@ctes ") + version;
    return QStringLiteral("Télé@actes 2007");
}

InteropMarkers InteropMarkersOf(const QString& version)
{
    if (version == QLatin1String("2008"))
        return {QStringLiteral("redaV3ok.txt"), QStringLiteral("cptV3ok.txt")};
    if (version == QLatin1String("V4"))
        return {QStringLiteral("redaV4ok.txt"), QStringLiteral("cptV4ok.txt")};
    return {QStringLiteral("redaok.txt"), QStringLiteral("cptok.txt")};
}

void DropInteropMarker(const QString& path)
{
    QFile marker(platform::MapPath(path));
    if (marker.open(QIODevice::WriteOnly))
        marker.close();
}

QString GetSyncDir()
{
    return interopactivationWithSlash(interopactivationSyncOf(ResolveInteropPath(ReadPref(Pref(318)))));
}

bool HasPendingInteropWork(const QString& ddvDir, const QString& aopDir)
{
    if (interopactivationHasXml(ddvDir) || interopactivationHasXml(aopDir))
        return true;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM VIREMENTS WHERE (NOMAO<>NULL AND NOMAO<>'') AND (NOEDI<>NULL AND NOEDI>0)"));
    const bool pending = !rs.Eof();
    rs.Close();
    return pending;
}

FolderRights TestFolderRights(const QString& folder)
{
    FolderRights rights{QStringLiteral("NON"), QStringLiteral("NON"), QStringLiteral("NON")};
    const QString native = platform::MapPath(interopactivationWithSlash(folder));
    if (!QDir(native).exists())
        return rights;
    const QString file = QDir(native).filePath(interopactivationTestFile);
    QFile written(file);
    if (!written.open(QIODevice::WriteOnly))
        return rights;
    written.close();
    rights.write = QStringLiteral("OUI");
    QFile read(file);
    if (!read.open(QIODevice::ReadOnly))
        return rights;
    read.close();
    rights.read = QStringLiteral("OUI");
    if (QFile::remove(file))
        rights.remove = QStringLiteral("OUI");
    return rights;
}

bool InteropRightsSufficient(const FolderRights (&rights)[5])
{
    const auto yes = [](const QString& right) { return right == QLatin1String("OUI"); };
    for (const FolderRights& folder : rights) {
        if (!yes(folder.write) || !yes(folder.read))
            return false;
    }
    // Only the requests folder needs its files deleted.
    return yes(rights[0].remove);
}

bool TestInteropRights(const QString& share, const QString& ddv, const QString& aop, const QString& err,
                       const QString& fac, const QString& old)
{
    const QString newName = InteropNewVersionName(Settings().InteropVersion);
    const QString oldName = InteropVersionName(old);
    const QString sync = interopactivationSyncOf(ddv);
    const QString shown[] = {ddv, aop, err, sync, fac};
    QString tested[5];
    for (int i = 0; i < 5; ++i)
        tested[i] = interopactivationWithSlash(ResolveInteropPath(shown[i]));
    MapInteropDrive(false);

    QStringList lines;
    FolderRights rights[5];
    for (int i = 0; i < 5; ++i) {
        rights[i] = TestFolderRights(tested[i]);
        lines << QStringLiteral("- ") + interopactivationWithSlash(shown[i]) + QStringLiteral(" : Ecriture : ")
                     + rights[i].write + QStringLiteral(" - Lecture : ") + rights[i].read
                     + QStringLiteral(" - Suppression : ") + rights[i].remove;
    }
    const bool sufficient = InteropRightsSufficient(rights);
    QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
    bool allowed = false;
    int icon = platform::ui::vbInformation;
    if (sufficient && HasPendingInteropWork(tested[0], tested[1])) {
        text += QStringLiteral("Les droits sont corrects, la version ") + newName
                + QStringLiteral(" pourrait être activée, MAIS il reste :\r\n\r\n")
                + QStringLiteral("- une (des) demandes de virement(s) au format ") + oldName
                + QStringLiteral(" en attente de saisie,\r\n") + QStringLiteral("- ou un (des) virement(s) ") + oldName
                + QStringLiteral(" en attente de validation,\r\n")
                + QStringLiteral("- ou un (des) avis d'opéré en attente d'intégration par le logiciel de rédaction d'actes.\r\n\r\n")
                + QStringLiteral("La version ") + newName
                + QStringLiteral(" ne peut pas être activée tant que cette (ces) opération(s) n'aura (n'auront) pas été traitée(s) !");
    } else if (sufficient) {
        allowed = true;
        text += QStringLiteral("Les droits sont corrects, la version ") + newName + QStringLiteral(" peut être activée !");
    } else {
        icon = platform::ui::vbCritical;
        text += QStringLiteral("Les droits ne sont pas suffisants.\r\n\r\n")
                + (QStringLiteral("la version ") + newName + QStringLiteral(" ne peut pas être activée, la version ") + oldName
                   + QStringLiteral(" reste en service !"))
                      .toUpper();
    }
    platform::ui::MsgBox(QStringLiteral("Résultat du test des droits sur ") + share + QStringLiteral("\r\n\r\n") + text, icon,
                         Settings().ProgramTitle);
    return allowed;
}

void ActivateInterop2007()
{
    interopactivationActivate(QStringLiteral("2007"), QStringLiteral("Activation interop Télé@ctes 2007"));
}

void ActivateInterop2008()
{
    interopactivationActivate(QStringLiteral("2008"), QStringLiteral("Activation interop Télé@ctes 2008 (V3)"));
}

void ActivateInteropV4()
{
    interopactivationActivate(QStringLiteral("V4"), QStringLiteral("Activation interop Télé@ctes V4"));
}

void CheckInteropVersion()
{
    const QString waiting = ReadPref(Pref(333));
    if (waiting == Settings().InteropVersion)
        return;
    MapInteropDrive(true);
    const QString oldName = InteropVersionName(Settings().InteropVersion);
    const QString newName = InteropNewVersionName(waiting);
    if (QFile::exists(platform::MapPath(GetSyncDir() + InteropMarkersOf(waiting).drafting))) {
        const QString title = Settings().ProgramTitle;
        platform::ui::MsgBox(QStringLiteral("Votre logiciel de traitement d'actes a été mis à jour ") + newName
                                 + QStringLiteral(".\r\n\r\n") + title
                                 + QStringLiteral(" va maintenant vérifier le paramétrage de l'interopérablité. Si ce paramétrage est "
                                                  "conforme, la version ")
                                 + newName + QStringLiteral(" sera activée, sinon la version ") + oldName
                                 + QStringLiteral(" restera provisoirement à fonction."),
                             platform::ui::vbInformation, title);
        const QString old = Settings().InteropVersion;
        Settings().InteropVersion = waiting;
        if (TestInteropRights(ReadPref(Pref(317)), ReadPref(Pref(318)), ReadPref(Pref(319)), ReadPref(Pref(320)),
                              ReadPref(Pref(339)), old)) {
            if (waiting == QLatin1String("2007"))
                ActivateInterop2007();
            else if (waiting == QLatin1String("2008"))
                ActivateInterop2008();
            else if (waiting == QLatin1String("V4"))
                ActivateInteropV4();
            Settings().InteropVersion = ReadPref(Pref::VersionInteropActes);
            platform::ui::MsgBox(QStringLiteral("La version ") + newName + QStringLiteral(" est désormais activée dans ")
                                     + title + QStringLiteral(" !"),
                                 platform::ui::vbInformation,
                                 QStringLiteral("T@") + Settings().InteropVersion + u'/' + newName);
        }
    }
    Settings().InteropVersion = ReadPref(Pref::VersionInteropActes);
}

} // namespace kvb
