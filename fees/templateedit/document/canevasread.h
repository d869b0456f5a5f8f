// A template or project file read into the editor's document (ReadCanevas).
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

namespace kvb {

// Reads fileName (name and extension) of kind fileKind into doc: a project from "Projets\", a
// template from doc.folder. The document's own kind decides the columns (a project may load its
// template). Gives a French message when the file could not be read (the document is then left
// as it was) or is a project without its header end (read as header only, and left untitled so
// that it is never saved back under its name); empty otherwise.
QString ReadCanevas(CanevasDocument& doc, const QString& fileName, CanevasKind fileKind);

// The prices a document takes when it opens: in the 1978 folder a formality line (706120) takes
// its tariff variable's value at the accounting date; in a project of the 2016 or 2020 tariff a
// 7061/7062 line whose article is not typed by hand takes the article's tariff text (a 7062 line
// only when its price reads zero).
void SettleOpenedPrices(CanevasDocument& doc);

} // namespace kvb
