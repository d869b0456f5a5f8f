#include "installer/run/installcopies.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/settings/componentfolder.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "print/render/programfonts.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

QString installcopiesIn(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('\\') + name;
}

QString installcopiesFileDate(const QString& path)
{
    return QFileInfo(platform::MapPath(path)).lastModified().toString(QStringLiteral("dd/MM/yyyy"));
}

QString installcopiesFirstLine(const QString& path)
{
    try {
        const QStringList lines = platform::ReadTextLines(path);
        return lines.isEmpty() ? QString() : lines.first();
    } catch (const platform::Error&) {
        return QString();
    }
}

// A saving copy is made once per tag: the tag its "log.txt" holds is the one of the last copy.
bool installcopiesTagIsNew(const QString& tag, const QString& copyFolder)
{
    return !tag.isEmpty() && tag != installcopiesFirstLine(installcopiesIn(copyFolder, QStringLiteral("log.txt")));
}

void installcopiesWriteTag(const QString& tag, const QString& copyFolder)
{
    platform::WriteTextLines(installcopiesIn(copyFolder, QStringLiteral("log.txt")), {tag});
}

QString installcopiesSaving(const InstallPaths& paths, const QString& name)
{
    return paths.program + QStringLiteral("-SAV\\") + name;
}

bool installcopiesHoldsProgram(const QString& folder)
{
    for (const QString& name : ListedFiles(folder)) {
        if (name.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void installcopiesRemove(const QString& path)
{
    try {
        KillFile(path);
    } catch (const platform::Error&) {
        // A program that cannot go now is replaced by the rename of a later run.
    }
}

} // namespace

bool CopyInstalledFile(const QString& source, const QString& target)
{
    try {
        CopyFileWhole(source, target);
    } catch (const platform::Error&) {
        return false;
    }
    MarkProgramFile(target);
    return true;
}

void SaveProgramCopy(const InstallerOptions& options, const InstallPaths& paths, const CopyProgress& progress)
{
    const QString copy = installcopiesSaving(paths, QStringLiteral("Copie de KVB"));
    if (!installcopiesTagIsNew(options.programCopyTag, copy))
        return;
    MakeDirPath(copy + QLatin1Char('\\'));
    MyDirDel(copy);
    MyDirCopy(paths.program, copy, progress);
    installcopiesWriteTag(options.programCopyTag, copy);
}

void WriteVersionNote(const InstallerOptions& options, const InstallPaths& paths)
{
    const QString installed = installcopiesIn(paths.program, QStringLiteral("KVB.EXE"));
    const QString received = installcopiesIn(paths.tree, QStringLiteral("KVB.EXE"));
    if (options.restore || !ExistsFile(installcopiesIn(paths.program, QStringLiteral("KVBREM.MDB"))) || !ExistsFile(installed)
        || !ExistsFile(received) || installcopiesFileDate(installed) == installcopiesFileDate(received))
        return;
    const QString log = installcopiesIn(paths.program, QStringLiteral("LOG"));
    MakeDirPath(log + QLatin1Char('\\'));
    platform::WriteTextLines(installcopiesIn(log, QStringLiteral("KVB_EXE.VER")), {installcopiesFileDate(installed)});
}

void CopyMainProgram(const InstallerOptions& options, const InstallPaths& paths)
{
    const QString received = installcopiesIn(paths.tree, QStringLiteral("KVB.EXE"));
    if (!ExistsFile(received))
        return;
    const QString installed = installcopiesIn(paths.program, QStringLiteral("KVB.EXE"));
    const QString target = options.restartMain ? installcopiesIn(paths.program, QStringLiteral("KVB-MAJ.EXE")) : installed;
    CopyFileWhole(received, target);
    MarkProgramFile(target);
    if (options.restartMain && ExistsFile(installed))
        installcopiesRemove(installed);
}

void CopyConsultationProgram(const InstallerOptions& options, const InstallPaths& paths)
{
    const QString received = installcopiesIn(paths.tree, QStringLiteral("KVBC.EXE"));
    const QString installed = installcopiesIn(paths.program, QStringLiteral("KVBC.EXE"));
    if (!options.restartMain) {
        CopyInstalledFile(received, installed);
        return;
    }
    if (CopyInstalledFile(received, installcopiesIn(paths.program, QStringLiteral("KVBC-MAJ.EXE"))) && ExistsFile(installed))
        installcopiesRemove(installed);
}

void CopyDatabases(const InstallerOptions& options, const InstallPaths& paths)
{
    for (const char* name : {"CP.MDB", "KvbRem.mdb", "ZivUvu.mdb"})
        CopyInstalledFile(installcopiesIn(paths.tree, QLatin1String(name)), installcopiesIn(paths.program, QLatin1String(name)));
    const QString books = installcopiesIn(paths.program, QStringLiteral("Kvb.mdb"));
    if (!ExistsFile(books))
        CopyInstalledFile(installcopiesIn(paths.tree, QStringLiteral("KvbMDB.mdb")), books);
    const QString restored = installcopiesIn(paths.tree, QStringLiteral("Kvb.mdb"));
    if (options.restore && ExistsFile(restored))
        CopyFileWhole(restored, books);
    CopyInstalledFile(installcopiesIn(paths.tree, QStringLiteral("NUMECRVERSE.TXT")),
                      installcopiesIn(paths.program, QStringLiteral("NUMECRVERSE.TXT")));
}

void CopyFonts(const InstallPaths& paths)
{
    const QString fonts = installcopiesIn(paths.tree, QStringLiteral("#FONTS"));
    const QStringList files = ListedFiles(fonts);
    if (files.isEmpty())
        return;
    const QString target = ProgramFontsFolder(paths.program);
    MakeDirPath(target + QLatin1Char('\\'));
    for (const QString& name : files)
        CopyInstalledFile(installcopiesIn(fonts, name), installcopiesIn(target, name));
}

void CopyComponents(const InstallPaths& paths)
{
    const QString components = installcopiesIn(paths.tree, QStringLiteral("#DLL"));
    const QStringList files = ListedFiles(components);
    if (files.isEmpty())
        return;
    const QString system = GetSystemFolder();
    MakeDirPath(system);
    for (const QString& name : files) {
        try {
            CopyFileWhole(installcopiesIn(components, name), system + name);
        } catch (const platform::Error& error) {
            if (!name.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive))
                platform::ui::MsgBox(QStringLiteral("La DLL ") + name + QStringLiteral(" n'a pas pu être copiée.\r(")
                                         + error.description() + QStringLiteral(")"),
                                     platform::ui::vbInformation, QStringLiteral("Attention"));
        }
    }
}

void SaveClosedYearCopy(const InstallerOptions& options, const InstallPaths& paths, const CopyProgress& progress)
{
    const QString copy = installcopiesSaving(paths, QStringLiteral("ANT"));
    if (!installcopiesTagIsNew(options.closedYearCopyTag, copy))
        return;
    MakeDirPath(copy + QLatin1Char('\\'));
    MyDirCopyNewFile(installcopiesIn(paths.program, QStringLiteral("ANT")), copy, progress);
    installcopiesWriteTag(options.closedYearCopyTag, copy);
}

bool CopyUpdateFolders(const InstallPaths& paths, const CopyProgress& progress)
{
    QList<std::pair<QString, QString>> copies = {{QStringLiteral("Dem"), QStringLiteral("Dem")},
                                                 {QStringLiteral("Anx"), QStringLiteral("Anx")},
                                                 {QStringLiteral("#FONTS"), QStringLiteral("Anx\\#FONT")},
                                                 {QStringLiteral("QZT_W10"), QStringLiteral("Anx\\QZT_W10")},
                                                 {QStringLiteral("#DLL"), QStringLiteral("Anx\\#DLL")},
                                                 {QStringLiteral("Lcr"), QStringLiteral("Lcr")}};
    const auto letters = [&copies](const QString& folder) {
        for (const char* kind : {"Lettres-types", "Chèques non débités", "Participations à recevoir", "Participations dues"}) {
            const QString path = folder + QLatin1Char('\\') + QString::fromUtf8(kind);
            copies.append({path, path});
        }
    };
    letters(QStringLiteral("Courriers"));
    if (!ListedFiles(installcopiesIn(paths.program, QStringLiteral("Gestion"))).isEmpty())
        copies.append({QStringLiteral("Gestion"), QStringLiteral("Gestion")});
    // The office's payroll program, when it is installed in "C:\Compta".
    const QString payroll = QStringLiteral("C:\\Compta");
    if (installcopiesHoldsProgram(payroll))
        copies.append({QStringLiteral("Compta"), payroll});
    if (QFileInfo(platform::MapPath(installcopiesIn(paths.program, QStringLiteral("Courriers Word")))).isDir())
        letters(QStringLiteral("Courriers Word"));
    letters(QStringLiteral("Courriers RTF"));

    bool done = true;
    for (const auto& [from, to] : copies) {
        try {
            MyDirCopy(installcopiesIn(paths.tree, from), to == payroll ? to : installcopiesIn(paths.program, to), progress);
        } catch (const platform::Error&) {
            done = false;
        }
    }
    return done;
}

} // namespace kvb
