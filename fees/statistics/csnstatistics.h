// The fee statistics of the year to date for the notarial statistics body ("Etat statistiques
// dématérialisé"): the tables computed from the fee lines and the posted entries, written as an
// ini exchange file, converted to XML and sent over the notarial network by the maker's EDI
// component, with copies filed in the archive folder.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// From 1 January of the accounting year to the last day of quarter (1 to 4).
QDate CsnStatisticsStart(int year);
QDate CsnStatisticsEnd(int year, int quarter);

// The office's codes as the statistics body reads them: the CRPCEN code on six digits (mask
// "0#####"), the SIREN reduced to its digits on nine, the CSN code's last six characters
// left-padded with zeros.
QString CsnCrpcenCode(const QString& crpcen);
QString CsnSirenCode(const QString& siren);
QString CsnOfficeCode(const QString& csn);

// Writes the statistics of quarter into statFile's path and sends them. False when the user
// stopped the preparation: nothing is converted nor sent then.
bool ExportStatTaxes(int quarter, QString& statFile);

} // namespace kvb
