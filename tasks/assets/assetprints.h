// The two prints of the fixed-asset register: the record sheet of one asset with its schedule as
// on screen, and the register at 31 December of a year, by asset account with their totals,
// "S/TOTAUX" and "REPORT" across pages, and a summary of the accounts.
#pragma once

#include "tasks/assets/assetrecord.h"

#include <QList>
#include <QString>

namespace kvb {

// What the sheet prints: the record's texts as on screen and the schedule rows' texts.
struct AssetSheet {
    QString ncptImmo, ncptAmort, nom, achat, debut, prix, tva, base, method, coeff, duree, dtCession, prixCession,
        anneeRebus;
    bool declining = false;
    QString scheduleTitle;
    QList<QStringList> schedule; // the heading row first, six cells a row
};

// Writes the sheet's pages into the open job; a schedule too long for one page goes on to
// another. Answers the number of pages.
int WriteAssetSheet(const AssetSheet& sheet);
// The print dialog, the job and its output; false when the dialog was cancelled.
bool PrintAssetSheet(const AssetSheet& sheet);

// The register's pages for the year into the open job (landscape); answers the number of pages,
// 0 when no asset is listed.
int WriteAssetRegister(int year);
// PrintListeImmobilisations: with the dialog, its own job; without, into the job already open.
void PrintListeImmobilisations(bool withDialog, const QString& date);

} // namespace kvb
