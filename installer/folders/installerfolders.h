// The installer's folder work: whole trees copied into the program's folder, the unzip folder
// removed, and the installer's own folder. Paths are texts of the system (see MapPath); a folder
// is given without its final "\". A folder listing shows no hidden file (a name beginning with
// "."), so hidden files are neither copied nor deleted.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

// Told the source of the file being copied, then "" once it is copied.
using CopyProgress = std::function<void(const QString& file)>;

// Copies the tree under source into target, sub-folders included; a read-only target file is
// left as it is. The first file that cannot be copied stops the copy and raises its error, as
// does a folder with more than 500 sub-folders (9), before any of them is copied.
void MyDirCopy(const QString& source, const QString& target, const CopyProgress& progress = {});

// The same for the files target lacks: an existing file is never replaced. At most 100
// sub-folders per folder.
void MyDirCopyNewFile(const QString& source, const QString& target, const CopyProgress& progress = {});

// Deletes the folder with its files (read-only ones too) and sub-folders. Every failure raises: a
// missing folder (76), or a folder that a hidden file keeps from being removed (75).
void MyDirDel(const QString& folder);

// The unzip folder goes whole, hidden files too, so that no file of an earlier run is ever taken
// for one of this run's. Errors are ignored.
void RemoveUnzipFolder(const QString& folder);

// The files of a folder as its listing shows them, hidden ones left out, in name order.
QStringList ListedFiles(const QString& folder);

// A copied file named "*.EXE" is a program of this system: it gets the execute permission.
void MarkProgramFile(const QString& path);

// The folder of the installer's executable, with one final "\".
QString InstallerFolderOf(const QString& executablePath);

} // namespace kvb
