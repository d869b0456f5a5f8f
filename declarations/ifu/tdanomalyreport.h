// "Rapport d'anomalies": the records of a checked teledeclaration that lack mandatory zones, each
// with the zones missing and their designation, under the standard report header.
#pragma once

#include "declarations/ifu/tdrcmfile.h"

namespace kvb {

// Prints the rows whose control is not "OK" into a new print job titled title; false when every
// row is "OK" (no job is opened then). Raises TdLayoutError on a line that carries no record.
bool PrintTdAnomalyReport(const QString& title, const QString& kind, const QString& year, const QList<TdFileRow>& rows);

// The print dialog titled "<title> - Rapport d'anomalies", the report, its output as chosen.
void RunTdAnomalyReport(const QString& title, const QString& kind, const QString& year, const QList<TdFileRow>& rows);

} // namespace kvb
