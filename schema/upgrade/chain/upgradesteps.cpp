/*
 * Gathers the steps of all blocks into one UpgradeStepTable and hands the same table to each
 * caller. Each block function receives the table by reference and fills it through the table's own
 * checks, so a version given by two blocks ends the assembly with std::logic_error.
 */
#include "schema/upgrade/chain/upgradesteps.h"

namespace kvb {

namespace {

// Explicit calls, not self-registering objects: the linker keeps only what is called from a
// static library.
UpgradeStepTable upgradestepsAssemble()
{
    UpgradeStepTable steps;
    // The table is keyed by version, so the order of this list has no effect on the order of the
    // steps. Step 176 has a block of its own beside 170 to 190; a version both of them add is
    // refused.
    for (void (*block)(UpgradeStepTable&) : {
             &AddUpgradeSteps002To023,
             &AddUpgradeStep024,
             &AddUpgradeSteps025To045,
             &AddUpgradeSteps046To053,
             &AddUpgradeSteps054To055,
             &AddUpgradeSteps056To069,
             &AddUpgradeSteps070To085,
             &AddUpgradeSteps086To101,
             &AddUpgradeSteps102To122,
             &AddUpgradeSteps123To125,
             &AddUpgradeSteps126To131,
             &AddUpgradeStep132,
             &AddUpgradeSteps133To139,
             &AddUpgradeSteps140To150,
             &AddUpgradeSteps151To161,
             &AddUpgradeStep162,
             &AddUpgradeSteps163To169,
             &AddUpgradeSteps170To190,
             &AddUpgradeStep176,
             &AddUpgradeSteps191To199,
             &AddUpgradeSteps200To216,
             &AddUpgradeSteps217To226,
             &AddUpgradeSteps227To240,
             &AddUpgradeSteps241To251,
             &AddUpgradeSteps252To267,
             &AddUpgradeSteps272To294,
             &AddUpgradeSteps295To313,
             &AddUpgradeSteps314To330,
             &AddUpgradeStep331,
             &AddUpgradeSteps332To342,
             &AddUpgradeSteps343To361,
             &AddUpgradeSteps362To378,
         })
        block(steps);
    return steps;
}

} // namespace

const UpgradeStepTable& ProductionUpgradeSteps()
{
    // Assembled at the first call; an exception leaves the static unset, and the next call
    // assembles again.
    static const UpgradeStepTable steps = upgradestepsAssemble();
    return steps;
}

} // namespace kvb
