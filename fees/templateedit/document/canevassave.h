// The open document written to its file (Canevas_Save, once its name is known), with the audit of
// a template's line changes and a project's PROJET row.
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

#include <QString>

namespace kvb {

// Audit kinds of template changes (MODIFPARAM.TYPEMODIF).
namespace auditkind {
constexpr int CanevasLineAdded = 15;
constexpr int CanevasLineEdited = 16;
constexpr int CanevasDeleted = 17;
} // namespace auditkind

struct CanevasSaveResult {
    bool written = false;
    // Refusal or failure: the message, its title and whether it is an error (else exclamation).
    QString message;
    QString title;
    bool errorIcon = false;
    // After a write: the lines the 2016 and 2020 tariffs leave out of a fee note (parameter 422),
    // as the "Incompatibilité(s)" warning says them; empty when none.
    QString incompatibility;
};

// The text a field of the file cannot hold (";" or a line break) refused: the message, or "".
QString CanevasFieldRefusal(const QString& text);

// The bytes of the file as the document would be written (Windows-1252, CR LF).
QByteArray CanevasFileBytes(const CanevasDocument& doc);

// While the professional activity declaration renumbers the accounts on the main post (its marker
// "Kvb-RenumDAPEnCours" lies in the data folder) nothing is saved: the refusal, or "" when allowed.
QString DapRenumberingRefusal();

// A template of the 2016 folder whose lines still cite articles 4 or 13: the warning that stops its
// save (checked before a name is asked), else "".
QString CanevasArticle4Warning(const CanevasDocument& doc);

// Writes doc under doc.fileName (a template in doc.folder, a project in "Projets\"). A template
// named in parameters 326 to 328 must keep a line of its root; no field may hold ";" or a line
// break; a project read without its header end is not written back under its name. On success
// the lines' stored texts (column 8) and marks (column 9) are settled, the audit rows of a
// template and the PROJET row of a project are written, and doc is no longer modified.
CanevasSaveResult SaveCanevas(CanevasDocument& doc);

} // namespace kvb
