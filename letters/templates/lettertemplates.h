// The template folders of the letters window: each kind code names a folder of the letters folder
// and the main window's submenu that lists its templates. A template is named by its file name
// without ".rtf".
#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace kvb {

struct LetterTemplateFolder {
    const char* kindCode;  // "", "AR", "AP", "CHEQUE"
    const char* folder;    // under the letters folder, ending with "\"
    const char* menuArray; // the submenu of the "Courriers" menu
};

// The four folders in the order of their submenus.
std::span<const LetterTemplateFolder> LetterTemplateFolders();
// The folder of a kind code; any unknown code is the folder of letters ("Lettres-types\").
const LetterTemplateFolder& LetterTemplateFolderOf(const QString& kindCode);

// The letters folder of the open data folder ("<data>Courriers\"), as a native path ending with "/".
QString LettersFolderPath();
// The native path of a template folder.
QString LetterTemplateFolderPath(const LetterTemplateFolder& folder);

// The templates of a folder: every "*.rtf" file, less its last four characters, in the folder's
// listing order (by name, case ignored).
QStringList LetterTemplateNames(const QString& folderPath);

// The field typed by each entry of the field insertion ("Repère de frappe" first).
std::span<const char* const> LetterInsertedFields();

// The typing marker "[]" that follows position from; -1 when there is none.
int NextTypingMarker(const QString& text, int from);

} // namespace kvb
