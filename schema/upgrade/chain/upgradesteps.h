// The upgrade steps this program holds, one function per block of versions, each adding its
// block's steps to the table (UpgradeStepTable::Add for a step with work of its own,
// AddSchemaStep for a step that only brings what the schema data says). A version whose step is
// not in the table stops the chain before it (upgradechain.h).
#pragma once

#include "schema/upgrade/chain/upgradesteptable.h"

namespace kvb {

// Every block below, assembled once.
const UpgradeStepTable& ProductionUpgradeSteps();

// Upgrade steps 2 to 23: the first parameters of the general ledger and the first side tables.
void AddUpgradeSteps002To023(UpgradeStepTable& steps);
// Upgrade step 24: the rent-management tables.
void AddUpgradeStep024(UpgradeStepTable& steps);
// Upgrade steps 25 to 45.
void AddUpgradeSteps025To045(UpgradeStepTable& steps);
// Upgrade steps 46 to 53.
void AddUpgradeSteps046To053(UpgradeStepTable& steps);
// Upgrade steps 54 and 55: the farm-lease tables.
void AddUpgradeSteps054To055(UpgradeStepTable& steps);
// Upgrade steps 56 to 69.
void AddUpgradeSteps056To069(UpgradeStepTable& steps);
// Upgrade steps 70 to 85.
void AddUpgradeSteps070To085(UpgradeStepTable& steps);
// Upgrade steps 86 to 101.
void AddUpgradeSteps086To101(UpgradeStepTable& steps);
// Upgrade steps 102 to 122.
void AddUpgradeSteps102To122(UpgradeStepTable& steps);
// Upgrade steps 123 to 125.
void AddUpgradeSteps123To125(UpgradeStepTable& steps);
// Upgrade steps 126 to 131.
void AddUpgradeSteps126To131(UpgradeStepTable& steps);
// Upgrade step 132: the participations taken back from the 2003 archive.
void AddUpgradeStep132(UpgradeStepTable& steps);
// Upgrade steps 133 to 139.
void AddUpgradeSteps133To139(UpgradeStepTable& steps);
// Upgrade steps 140 to 150.
void AddUpgradeSteps140To150(UpgradeStepTable& steps);
// Upgrade steps 151 to 161.
void AddUpgradeSteps151To161(UpgradeStepTable& steps);
// Upgrade step 162: transfer validation, users, VAT return and closing tables.
void AddUpgradeStep162(UpgradeStepTable& steps);
// Upgrade steps 163 to 169.
void AddUpgradeSteps163To169(UpgradeStepTable& steps);
// Upgrade steps 170 to 190.
void AddUpgradeSteps170To190(UpgradeStepTable& steps);
// Upgrade step 176: user rights, activity journal, parameter audit, chart of accounts 2006.
void AddUpgradeStep176(UpgradeStepTable& steps);
// Upgrade steps 191 to 199.
void AddUpgradeSteps191To199(UpgradeStepTable& steps);
// Upgrade steps 200 to 216.
void AddUpgradeSteps200To216(UpgradeStepTable& steps);
// Upgrade steps 217 to 226.
void AddUpgradeSteps217To226(UpgradeStepTable& steps);
// Upgrade steps 227 to 240.
void AddUpgradeSteps227To240(UpgradeStepTable& steps);
// Upgrade steps 241 to 251.
void AddUpgradeSteps241To251(UpgradeStepTable& steps);
// Upgrade steps 252 to 267: payment details of the CDC statements, civilities, day type,
// reconciliation labels, ILAT index.
void AddUpgradeSteps252To267(UpgradeStepTable& steps);
// Upgrade steps 272 to 294.
void AddUpgradeSteps272To294(UpgradeStepTable& steps);
// Upgrade steps 295 to 313.
void AddUpgradeSteps295To313(UpgradeStepTable& steps);
// Upgrade steps 314 to 330.
void AddUpgradeSteps314To330(UpgradeStepTable& steps);
// Upgrade step 331: the fee accounts of the 2016 tariff.
void AddUpgradeStep331(UpgradeStepTable& steps);
// Upgrade steps 332 to 342.
void AddUpgradeSteps332To342(UpgradeStepTable& steps);
// Upgrade steps 343 to 361.
void AddUpgradeSteps343To361(UpgradeStepTable& steps);
// Upgrade steps 362 to 378.
void AddUpgradeSteps362To378(UpgradeStepTable& steps);

} // namespace kvb
