// The template open in the editor printed as a plain table of its lines: account, label,
// quantity, tariff (with its series under the 1978 decree), coefficient or price and minimum, in
// Arial 8, 65 lines a page under the report header, the headings repeated on each page.
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

namespace kvb {

// "Canevas : " and the template's name without its extension.
QString CanevasPrintTitle(const CanevasDocument& doc);

// Draws the pages into the open job.
void DrawCanevas(const CanevasDocument& doc, const QString& title, const QString& subtitle);

// After the print dialog titled with the template's title; the subtitle is "Tarif " and the
// template's version as its window shows it. False when the dialog was cancelled.
bool PrintCanevas(const CanevasDocument& doc, const QString& versionText);

} // namespace kvb
