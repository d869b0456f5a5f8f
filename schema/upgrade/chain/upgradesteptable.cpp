/*
 * Holds the list of versions the chain runs and the table that ties a routine to each of them. The
 * list is computed once from the program's schema version and the skipped numbers, and Add checks
 * each new step against it.
 */
#include "schema/upgrade/chain/upgradesteptable.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/schemaversion.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kvb {

namespace {

constexpr qint32 upgradesteptableFirstStep = 2;
// Versions the chain passes over: no step was ever written for them.
constexpr qint32 upgradesteptableSkipped[] = {167, 168, 268, 269, 270, 271, 274};

QList<qint32> upgradesteptableBuildChain()
{
    QList<qint32> versions;
    for (qint32 version = upgradesteptableFirstStep; version <= ProgramSchemaVersion; ++version) {
        // With 167 and 168 skipped, 166 is followed directly by 169.
        if (std::find(std::begin(upgradesteptableSkipped), std::end(upgradesteptableSkipped), version)
            == std::end(upgradesteptableSkipped))
            versions.append(version);
    }
    return versions;
}

} // namespace

const QList<qint32>& UpgradeChainVersions()
{
    static const QList<qint32> versions = upgradesteptableBuildChain();
    return versions;
}

bool IsUpgradeChainVersion(qint32 version)
{
    return UpgradeChainVersions().contains(version);
}

void UpgradeStepTable::Add(qint32 version, Routine routine)
{
    if (!IsUpgradeChainVersion(version))
        throw std::logic_error("upgrade step outside the chain: " + std::to_string(version));
    // An empty routine is refused before emplace; for a duplicate, emplace changes nothing and the
    // first routine stays.
    if (!routine || !steps_.emplace(version, std::move(routine)).second)
        throw std::logic_error("upgrade step given twice or empty: " + std::to_string(version));
}

void UpgradeStepTable::AddSchemaStep(qint32 version)
{
    // MainDb is asked for when the step runs, not when the table is built. The version is recorded
    // last, so a failure that leaves ApplySchemaStep keeps the step unrecorded.
    Add(version, [version] {
        ApplySchemaStep(MainDb(), version);
        RecordDbVersion(version);
    });
}

const UpgradeStepTable::Routine* UpgradeStepTable::Find(qint32 version) const
{
    // The pointer leads into the map and stays valid when further steps are added.
    const auto found = steps_.find(version);
    return found == steps_.end() ? nullptr : &found->second;
}

} // namespace kvb
