// The one mapper between the Windows-style paths the system writes ("Anx\CommuNaiss.MDB",
// "C:\MAJKVB.INI", "X:\Compta\", "\\SERVEUR\Partage\x") and native paths of this machine.
//
// Drives: a drive letter or a share ("\\server\share") maps to the folder the program sets for
// it; any other letter maps to <drives root>/<letter>, any other share to
// <drives root>/unc/<server>/<share>. Paths beginning with one "\" or "/" are native absolute
// paths. Relative paths resolve against a base folder. Existing files and folders are found
// whatever the case of the text (the office's files come from Windows with any case); the part of
// a path that does not exist keeps the case given. "." and ".." are resolved on the text, never
// above a drive's root. A final separator is kept.
#pragma once

#include <QString>

namespace platform {

// drive: "C", "C:" or "\\server\share" (any case). An empty folder forgets the drive.
void SetDriveFolder(const QString& drive, const QString& nativeFolder); // tests alone: drives in their tree
QString DriveFolder(const QString& drive); // the folder a drive maps to; tests alone: they check it

// Where drives without a folder of their own live (default: ~/.local/share/kvb/drives).
void SetDrivesRoot(const QString& nativeFolder); // tests, benchmarks and the shipped databases' maker alone: drives in their tree
QString DrivesRoot();

// base: the folder relative paths resolve against, itself any path text; empty means the current
// data folder (ProgramFolders::data()). An empty path gives an empty text.
QString MapPath(const QString& path, const QString& base = QString());

// As MapPath relative to folder, for paths that come from files or users and must stay inside
// that folder: a path that leads outside it (by "..", a drive, an absolute path or a symbolic
// link) raises error 75.
QString MapPathInside(const QString& path, const QString& folder);

// A path of the system as this machine writes it, for showing it to the user ("/home/.../Projets/",
// not a Windows-style text); an empty path stays empty.
QString ShownPath(const QString& path);

// The Windows-style text of a native path, for showing it or writing it where the system keeps
// paths: back through the drive table ("C:\Compta\KVB.MDB"), else "\home\…" (which MapPath reads
// back as the same native path). A relative path only has its separators turned.
QString ToWindowsPath(const QString& nativePath);

} // namespace platform
