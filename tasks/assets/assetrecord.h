// The register of the office's fixed assets: one IMMO row per asset, as the asset window's boxes
// hold it, and its saved schedule (LIGNES_IMMO), replaced whole when the asset is saved.
#pragma once

#include "tasks/assets/depreciation.h"

#include <QList>
#include <QString>

namespace kvb {

struct AssetRecord {
    qint32 num = 0; // 0 while not stored
    QString ncptImmo, ncptAmort, nom;
    QString achat, debut; // "DD/MM/YYYY" or ""
    double prix = 0, tva = 0;
    DepreciationMethod type = DepreciationMethod::Lineaire;
    QString coeff, duree;
    bool inclus = false;
    QString dtCession; // "DD/MM/YYYY" or ""
    double prixCession = 0;
    QString anneeRebus;

    double base() const { return prix - tva; }
    DepreciationInput depreciation() const;
};

// Every asset, by asset account, purchase date and number.
QList<AssetRecord> LoadAssetList();
bool ReadAsset(qint32 num, AssetRecord& asset);
// Stores the asset (added when num is 0, num then set) and replaces its schedule, all or nothing.
void SaveAsset(AssetRecord& asset, const QList<ScheduleRow>& schedule);
// The asset and its schedule.
void DeleteAsset(qint32 num);

QList<ScheduleRow> LoadSchedule(qint32 numImmo);

// The straight-line or declining rate of an asset with its letter, "20,00L", "35,00D"; "" without
// a duration.
QString AssetRateText(const AssetRecord& asset);

// The register at 31 December of year: bought by then, not disposed of before the year, not
// scrapped by the year; by asset account, purchase date and number.
QList<AssetRecord> SelectAssetRegister(int year);

} // namespace kvb
