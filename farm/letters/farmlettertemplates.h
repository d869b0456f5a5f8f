// The farm letters' templates: the office's "Modèles fermages\" folder of the management folder,
// and the program's own French templates written there when one is missing (never over the
// office's).
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// "Modèles fermages\" relative to the management folder.
QString FarmTemplatesSubfolder();

// The names of the templates the program ships, with ".rtf", relative to "Modèles fermages\"
// (the free letters in their subfolders, "/" between).
QStringList FarmShippedTemplateNames(); // tests alone: the tests check that every shipped template is there

// Writes each shipped template the management folder (native) lacks into "Modèles fermages\" and
// into the standard copies of "Modèles ORI\Modèles fermages\"; the office's own files stay as they
// are. False when a missing file could not be written.
bool InstallFarmLetterFiles(const QString& gestionFolder);

// The same in the current data folder's management folder. Answers the French message when a
// file could not be written, "" otherwise.
QString InstallFarmLetterTemplates();

struct FarmLetterTemplateChoice {
    QString main;    // relative to "Modèles fermages\" (or the free template's folder, see below)
    QString detail;  // the invoice detail block
};

// The templates of a letter. freeFolder: the free templates lie in "Modèles propriétaires\",
// "Modèles locataires\" or "Modèles Tiers\" of "Modèles fermages\".
FarmLetterTemplateChoice ChooseFarmLetterTemplates(int mode, const QString& templateName, bool conversion, bool coupon,
                                                   bool group, bool provision);

// The native path of a file under the management folder (relative, components separated by
// "\"), after the fault of an earlier file: "" with fault set to the French message naming it when
// it is missing or cannot be merged. An earlier fault is kept and nothing is looked for.
QString FindFarmTemplate(const QString& relative, QString& fault);

// Writes target anew: the first template's prolog and body, a page break, the second's body. ""
// when either cannot be cut or the file cannot be written; else target.
QString WriteCombinedFarmTemplate(const QString& firstPath, const QString& secondPath, const QString& target);

} // namespace kvb
