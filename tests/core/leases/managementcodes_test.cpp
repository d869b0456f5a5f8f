/*
 * Checks the list of management codes offered for each kind of owner and how a code is taken back
 * out of a list entry. kvb::LoadCodesCharges joins fixed entries with the charge codes of the
 * CODECH table; an entry is a code, a tab and a label. Argument 1 gives the rent owners' list and
 * 2 that of the others.
 */
#include "core/leases/managementcodes.h"

#include "tests/core/maindbfixture.h"

namespace kvbtest {
namespace {

class ManagementCodesTest : public MainDbTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first, because it provides the db in which the table is
        // created.
        MainDbTest::SetUp();
        db.Execute("CREATE TABLE CODECH (NUM COUNTER, CODE TEXT(10), LIB TEXT(30))");
    }
};

// The eight entries that open both lists. The spaces before the tab are part of the text compared.
const QStringList managementcodesTestHead = {
    "HD  \tHors déclaration rev. fonc.", "TA  \tCRL", "TF  \tTaxe foncière", "TD  \tTravaux Déductibles",
    "FG  \tFrais de gestion", "FB  \tFrais de bail", "FP  \tFrais de procédure", "FA  \tFrais d'assurance"};

TEST_F(ManagementCodesTest, EachManagementHasItsOwnCodes)
{
    const QStringList rentHead = managementcodesTestHead
        + QStringList{"CPP \tCharges Propriétaires Payées", "PCC \tProvisions pour charges de coprop.",
                      "RPCC \tRégularisation prov. charges de coprop.", "TXP\tTVA ou DB payées"};
    const QStringList rentTail = {"HON \tHonoraires", "ASS1\tAssurance 'garantie de base'",
                                  "ASS2\tAssurance 'garantie optionnelle'", "ASS3\tAssurance 'PASS-GRL'", "REV \tVersement"};
    // Without charge codes the rent owners have the one "CP".
    EXPECT_EQ(kvb::LoadCodesCharges(1), rentHead + QStringList{"CP  \tCharges payées"} + rentTail);
    // As soon as the table has charge codes, they replace the single "CP" entry.
    db.Execute("INSERT INTO CODECH (CODE, LIB) VALUES ('CP.OM', 'Ordures ménagères')");
    db.Execute("INSERT INTO CODECH (CODE, LIB) VALUES ('CP.EAU', 'Eau')");
    const QStringList charges = {"CP.OM\tCharge payée - Ordures ménagères", "CP.EAU\tCharge payée - Eau"};
    EXPECT_EQ(kvb::LoadCodesCharges(1), rentHead + charges + rentTail);
    // The other owners: none of the rent owners' entries.
    const QStringList otherTail = {"TXP\tTVA ou DB payées", "HON \tHonoraires", "ASS\tAssurance déductible",
                                   "REV \tVersement"};
    EXPECT_EQ(kvb::LoadCodesCharges(2), managementcodesTestHead + otherTail);
}

TEST_F(ManagementCodesTest, ChargeCodesBeyondTheListAreLeftOut)
{
    // With 12 entries before them and 5 after, 90 charges would make 107 entries. The surplus
    // charges are dropped and the closing entries kept.
    for (int k = 0; k < 90; ++k)
        db.Execute("INSERT INTO CODECH (CODE, LIB) VALUES (?, ?)", {QString("CP.%1").arg(k), QString("Charge %1").arg(k)});
    const QStringList codes = kvb::LoadCodesCharges(1);
    ASSERT_EQ(codes.size(), kvb::ManagementCodeSlots);
    // Indices 0 to 11 hold the fixed head, so CP.0 is at 12 and CP.82 at 94.
    EXPECT_EQ(codes[11 + 83], QString("CP.82\tCharge payée - Charge 82"));
    EXPECT_EQ(codes.last(), QString("REV \tVersement"));
}

TEST_F(ManagementCodesTest, TheCodeIsTheTextBeforeTheTab)
{
    // The padding goes along with the tab, and text without a tab is returned whole.
    EXPECT_EQ(kvb::ManagementCodeOf("RPCC \tRégularisation"), QString("RPCC"));
    EXPECT_EQ(kvb::ManagementCodeOf("TF"), QString("TF"));
    EXPECT_EQ(kvb::ManagementCodeOf(""), QString());
}

} // namespace
} // namespace kvbtest
