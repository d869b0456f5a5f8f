// A template or project file read into the editor's document (ReadCanevas).
#pragma once

#include "fees/templateedit/canevasdocument.h"

namespace kvb {

// Reads fileName (name and extension) of kind fileKind into doc: a project from "Projets\", a
// template from doc.folder. The document's own kind decides the columns (a project may load its
// template). Gives a French message when the file could not be read (the document is then left
// as it was) or is a project without its header end (read as header only, and left untitled so
// that it is never saved back under its name); empty otherwise.
QString ReadCanevas(CanevasDocument& doc, const QString& fileName, CanevasKind fileKind);

} // namespace kvb
