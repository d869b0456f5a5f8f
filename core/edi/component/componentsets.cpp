#include "core/edi/component/componentsets.h"

#include "core/edi/interop/transactiontypes.h"
#include "core/settings/componentfolder.h"
#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/folders/foldertree.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"

#include <QFileInfo>

namespace kvb {

namespace {

bool componentsetsOtCopied = false;

const QString componentsetsDllFolder = QStringLiteral("Anx\\#DLL\\");

// Every file of the tree under the data folder's sourceFolder, relative to it; none when the
// folder is missing.
QStringList componentsetsTreeFiles(const QString& sourceFolder)
{
    const QString folder = GetDataFolder() + platform::WithoutTrailingBackslash(sourceFolder);
    QString list;
    try {
        list = ListFolderTree(folder);
    } catch (const platform::Error&) {
        return {};
    }
    QStringList files;
    for (const QString& line : list.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        files << line.mid(folder.size() + 1);
    return files;
}

QStringList componentsetsAssembly(const QString& name, const QString& pdfLibrary)
{
    QStringList files{name + QStringLiteral(".pdb"), name + QStringLiteral(".dll"), name + QStringLiteral(".tlb")};
    if (!pdfLibrary.isEmpty())
        files << pdfLibrary;
    return files;
}

// Whether the target differs from the source: missing, or another length or date of change
// (counted in whole seconds, as Windows' file dates are compared).
bool componentsetsDiffers(const QFileInfo& source, const QFileInfo& target)
{
    return !target.exists() || source.size() != target.size()
        || source.lastModified().toSecsSinceEpoch() != target.lastModified().toSecsSinceEpoch();
}

QFileInfo componentsetsInfo(const QString& path)
{
    try {
        return QFileInfo(platform::MapPath(path));
    } catch (const platform::Error&) {
        return QFileInfo();
    }
}

} // namespace

ComponentSet GetComponentSet(int set)
{
    const QString pdf = QStringLiteral("O2S.Components.PDF4NET.dll");
    switch (set) {
    case 1:
        return {QStringLiteral("WEXDAP"), componentsetsDllFolder, componentsetsAssembly(QStringLiteral("WEXDAP"), pdf)};
    case 2:
        return {QStringLiteral("RAVIRAVID"), componentsetsDllFolder, componentsetsAssembly(QStringLiteral("RAVIRAVID"), QString())};
    case 3: {
        const QString folder = componentsetsDllFolder + QStringLiteral("WEXEDICDC\\Planete\\");
        return {QStringLiteral("Dossier 'Planete'"), folder, componentsetsTreeFiles(folder)};
    }
    case 4:
        return {QStringLiteral("WEXKVB"), componentsetsDllFolder, componentsetsAssembly(QStringLiteral("WEXKVB"), pdf)};
    case 5:
        return {QStringLiteral("WEXDAP2012"), componentsetsDllFolder, componentsetsAssembly(QStringLiteral("WEXDAP2012"), pdf)};
    case 6:
        return {QStringLiteral("WEXRTF"), componentsetsDllFolder,
                componentsetsAssembly(QStringLiteral("WEXRTF"), QStringLiteral("O2S.Components.PDFRender4NET.dll"))};
    case 7: {
        const QString folder = componentsetsDllFolder + QStringLiteral("PL - A mettre dans SysWOW64 ou System32\\");
        return {QStringLiteral("Composants OT (PL)"), folder, componentsetsTreeFiles(folder)};
    }
    case 8:
        return {QStringLiteral("WEXEDICDC2"), componentsetsDllFolder,
                {QStringLiteral("WexEdiCdc2.dll"), QStringLiteral("WexEdiCdc2.pdb"), QStringLiteral("WexEdiCdc2.tlb")}};
    case 9:
        return {QStringLiteral("VbTools"), componentsetsDllFolder,
                {QStringLiteral("VbTools.dll"), QStringLiteral("VbTools.pdb"), QStringLiteral("VbTools.tlb")}};
    case 10:
        return {QStringLiteral("ChilkatMail"), componentsetsDllFolder, {QStringLiteral("ChilkatMail.dll")}};
    case 11:
        return {QStringLiteral("ChilkatFTP"), componentsetsDllFolder, {QStringLiteral("ChilkatFTP.dll")}};
    default:
        platform::RaiseVb(platform::err::SubscriptOutOfRange);
    }
}

QString GetComponentFolder()
{
    return RedirectSysPathDll(GetSystemFolder());
}

bool InstallComponentSet(int set)
{
    const ComponentSet components = GetComponentSet(set);
    const QString componentFolder = GetComponentFolder();
    const QString sourceFolder = GetDataFolder() + components.sourceFolder;
    bool allInPlace = true;
    for (const QString& file : components.files) {
        const QFileInfo source = componentsetsInfo(sourceFolder + file);
        // A missing source is copied all the same, so that its absence is reported.
        if (source.exists() && !componentsetsDiffers(source, componentsetsInfo(componentFolder + file)))
            continue;
        if (set == 7)
            componentsetsOtCopied = true;
        if (file.contains(QLatin1Char('\\')))
            MakeDirPath(componentFolder + platform::FolderOfPath(file));
        try {
            CopyFileWhole(sourceFolder + file, componentFolder + file);
        } catch (const platform::Error& error) {
            allInPlace = false;
            if (set != 8)
                platform::ui::MsgBox(QStringLiteral("Impossible de copier : ") + sourceFolder + file + QStringLiteral(" ")
                                         + componentFolder + QStringLiteral("\r\nErreur ") + QString::number(error.number()),
                                     platform::ui::vbOKOnly, QStringLiteral("TALVO-COMPTA"));
        }
    }
    return allInPlace;
}

bool MakerComponentsPresent()
{
    return componentsetsInfo(GetDataFolder() + componentsetsDllFolder).isDir();
}

void CopyStartupComponentFiles()
{
    const QString componentFolder = GetComponentFolder();
    for (const QString& source : {GetDataFolder() + componentsetsDllFolder + QStringLiteral("WEXEDICDC\\WexEdiCdc.ini"),
                                  GetDataFolder() + componentsetsDllFolder + QStringLiteral("ChilkatMail.dll")}) {
        const QString target = componentFolder + platform::FileNameOfPath(source);
        if (!componentsetsDiffers(componentsetsInfo(source), componentsetsInfo(target)))
            continue;
        try {
            CopyFileWhole(source, target);
        } catch (const platform::Error&) {
        }
    }
}

bool OtComponentsCopied()
{
    return componentsetsOtCopied;
}

void SetOtComponentsCopied(bool copied)
{
    componentsetsOtCopied = copied;
}

bool CopyEdiCompFiles()
{
    // Every target lies in the component folder: the copy onto the system folder and the one onto
    // its 32-bit twin that Windows needs are one and the same here.
    struct EdiFile {
        const char* name;
        bool whenDiffers;
        bool whenMissing;
        const char* folder;
    };
    static const EdiFile files[] = {
        {"WexEdiCdc.dll", true, false, "Anx\\#DLL\\WEXEDICDC\\"},
        {"WexEdiCdc.tlb", true, false, "Anx\\#DLL\\WEXEDICDC\\"},
        {"WexEdiCdc.exe", true, true, "Anx\\#DLL\\WEXEDICDC\\"},
        {"WexEdiCdc.pdb", true, true, "Anx\\#DLL\\WEXEDICDC\\"},
        {"WexEdiCdc.ini", true, true, "Anx\\#DLL\\WEXEDICDC\\"},
        {"Interop.CHILKATFTPLib.dll", false, true, "Anx\\#DLL\\WEXEDICDC\\"},
        {"ChilkatFTP.dll", false, true, "Anx\\#DLL\\"},
    };
    const QString componentFolder = GetComponentFolder();
    bool allCopied = true;
    for (const EdiFile& file : files) {
        const QString name = QString::fromLatin1(file.name);
        const QString source = GetDataFolder() + QString::fromLatin1(file.folder) + name;
        const QString target = componentFolder + name;
        const QFileInfo sourceInfo = componentsetsInfo(source);
        if (!sourceInfo.isFile())
            continue; // not shipped with this version of the component
        const QFileInfo targetInfo = componentsetsInfo(target);
        const bool due = targetInfo.exists() ? file.whenDiffers && componentsetsDiffers(sourceInfo, targetInfo)
                                             : file.whenMissing;
        if (!due)
            continue;
        try {
            CopyFileWhole(source, target);
        } catch (const platform::Error&) {
            allCopied = false;
        }
    }
    // The windows that copy the files go on with the transaction types of the ini now in place.
    LoadTransactionTypes();
    return allCopied;
}

} // namespace kvb
