// What upgrade steps need of libraries above the schema: each a routine that the program
// installs at start-up (and tests install their own). A step that needs one that is not
// installed fails with a French message, recorded in the upgrade log, and leaves nothing.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <functional>

namespace kvb {

// The entries' last number (ordinary band, or with edi the held EDI band), counting lines up to
// dateBound when it is not empty; repair allows the renumbering of posted entries above 800000;
// db Nothing for the open database.
using LastNoEcrRoutine =
    std::function<qint32(bool edi, const QString& dateBound, bool repair, platform::db::Database db)>;
void InstallLastNoEcr(LastNoEcrRoutine routine);
qint32 UpgradeLastNoEcr(bool edi, const QString& dateBound, bool repair, platform::db::Database db = {});

// Prints a text file of the working folder on the default printer (the steps' lists for the
// office: duplicate accounts, lots with a third insurance).
using TextFilePrinter = std::function<void(const QString& path)>;
void InstallTextFilePrinter(TextFilePrinter printer);
void UpgradePrintTextFile(const QString& path);

// The account archive of the open database opened (made or brought up to date when needed), or
// Nothing after its message when it cannot be.
using OpenArchDbRoutine = std::function<platform::db::Database()>;
void InstallOpenArchDb(OpenArchDbRoutine routine);
platform::db::Database UpgradeOpenArchDb();
// The centralisation of the posted lines not yet centralised, on the open database.
void InstallCentraliser(std::function<void()> routine);
void UpgradeCentraliser();
// The fee notes carried into mortgage-registry accounts printed for the office to check
// (list: TAXE.NUM each between two tabs; mode 1 when the old program posted them).
using TaxesReportHypoPrinter = std::function<void(const QString& list, int mode)>;
void InstallTaxesReportHypoPrinter(TaxesReportHypoPrinter printer);
void UpgradePrintTaxesReportHypo(const QString& list, int mode);

// A lease's rent total per period as its lots give it (TOTNORMAL), under the rent parameters of
// the open database.
using LeaseRentTotalRoutine = std::function<double(qint32 lease)>;
void InstallLeaseRentTotal(LeaseRentTotalRoutine routine);
double UpgradeLeaseRentTotal(qint32 lease);

// Every lease brought up to date (its revision and call dates, totals and calls), as the rent
// parameters' "Mise à jour échéances..." does.
void InstallLeasesUpdate(std::function<void()> routine);
void UpgradeUpdateAllLeases();

} // namespace kvb
