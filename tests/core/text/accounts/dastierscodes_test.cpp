/*
 * Checks how the codes that follow D2/, DC/ and DH/ in entry labels are gathered into one
 * slash-separated list.
 */
#include "core/text/accounts/dastierscodes.h"
#include "tests/core/maindbfixture.h"

namespace {

class DasTiersCodesTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        kvbtest::MainDbTest::SetUp();
        db.Execute("CREATE TABLE CPT (NUM LONG, NCPT TEXT(20), AVANCE LONG)");
        db.Execute("INSERT INTO CPT VALUES (1, '4110', 0)");
        // A null AVANCE counts as 0: QX and W9 come from this account, while account 3, with 1,
        // gives nothing.
        db.Execute("INSERT INTO CPT VALUES (2, '4120', NULL)");
        db.Execute("INSERT INTO CPT VALUES (3, '4130', 1)");
        db.Execute("ALTER TABLE ECR ADD COLUMN NUMCPT LONG");
    }

    void AddLine(int account, int noecr, const QString& label)
    {
        db.Execute("INSERT INTO ECR (NOECR, LIBELLE, NUMCPT) VALUES (?, ?, ?)", {noecr, label, account});
    }
};

TEST_F(DasTiersCodesTest, CodesAfterThePrefixesInLabelOrder)
{
    AddLine(1, 5, QStringLiteral("D2/ZED honoraires"));
    AddLine(1, 6, QStringLiteral("DC/ - -ABC commission"));
    AddLine(2, 7, QStringLiteral("DH/ABC"));
    AddLine(2, 8, QStringLiteral("ANNUL ECR 12 D2/"));
    AddLine(2, 9, QStringLiteral("ANNUL D2/QX /DH/W9 suite"));
    AddLine(1, 10, QStringLiteral("XD2/NOPE"));
    AddLine(3, 11, QStringLiteral("D2/ADVANCE"));
    AddLine(1, 1, QStringLiteral("D2/FIRST"));

    kvb::CollectDasTiersCodes();

    // By label, ANNUL D2/QX comes first, then ZED and ABC. The second ABC is a duplicate, XD2/ is
    // not a prefix, D2/ with nothing after it gives no code, and entry number 1 is left out.
    EXPECT_EQ(kvb::DasTiersCodes(), QStringLiteral("/QX/W9/ZED/ABC/"));
}

TEST_F(DasTiersCodesTest, NoMatchingLabelGivesASlash)
{
    AddLine(1, 5, QStringLiteral("HONORAIRES"));
    kvb::CollectDasTiersCodes();
    EXPECT_EQ(kvb::DasTiersCodes(), QStringLiteral("/"));
}

} // namespace
