// "Rapport d'anomalies": the records of a checked teledeclaration that lack mandatory zones, each
// with the zones missing and their designation, under the standard report header.
#pragma once

#include "declarations/ifu/teledeclaration/tdrcmfile.h"

namespace kvb {

// Prints the rows whose control is not "OK" under the title; false when every row is "OK". With
// ownJob a print job is opened at the first such row and closed at the end; otherwise the pages go
// into the job the caller opened (the paper forms' run). Raises TdLayoutError on a line that
// carries no record.
bool PrintTdAnomalyReport(const QString& title, const QString& kind, const QString& year, const QList<TdFileRow>& rows,
                          bool ownJob = true);

// The print dialog titled "<title> - Rapport d'anomalies", the report, its output as chosen.
void RunTdAnomalyReport(const QString& title, const QString& kind, const QString& year, const QList<TdFileRow>& rows);

} // namespace kvb
