/*
 * Checks how an EDI version number becomes the one displayed, how the caption made from it is kept
 * as the version label, and how a program parameter replaces the default software identifier.
 */
#include "core/edi/component/ediidentity.h"
#include "core/settings/globalsettings.h"

#include "tests/core/fakeedifixture.h"

namespace {

class EdiIdentityTest : public kvbtest::FakeEdiTest {
protected:
    // The settings and the version label outlive a test, so both are put back for the next one.
    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        kvb::SetEdiVersionLabel(QString());
        FakeEdiTest::TearDown();
    }
};

TEST_F(EdiIdentityTest, DisplayedVersions)
{
    // The whole text is matched: 9.25 gives 11.5 and is not taken for 9.2. A version without a
    // counterpart, such as 9.3, comes back unchanged.
    EXPECT_EQ(kvb::MapEdiVersion(QStringLiteral("9.25")), QStringLiteral("11.5"));
    EXPECT_EQ(kvb::MapEdiVersion(QStringLiteral("9.2")), QStringLiteral("11.0"));
    EXPECT_EQ(kvb::MapEdiVersion(QStringLiteral("9.1")), QStringLiteral("10.0"));
    EXPECT_EQ(kvb::MapEdiVersion(QStringLiteral("9.3")), QStringLiteral("9.3"));
    EXPECT_EQ(kvb::MapEdiVersion(QString()), QString());
}

TEST_F(EdiIdentityTest, CaptionIsPublishedAsTheVersionLabel)
{
    kvb::Settings().EdiVersion = QStringLiteral("9.25");
    // Asking for the caption also stores it, so this call has to come before the label is read.
    EXPECT_EQ(kvb::GetEdiVersionCaption(), QStringLiteral("EDI V11.5 / VORELI /ANF"));
    EXPECT_EQ(kvb::EdiVersionLabel(), QStringLiteral("EDI V11.5 / VORELI /ANF"));
}

TEST_F(EdiIdentityTest, ManufacturerIdentifierIsASetting)
{
    EXPECT_EQ(kvb::GetEdiSoftwareId(), QStringLiteral("mfu#YCX-HGZ/ABW#L2.96"));
    setProgramParam(QStringLiteral("EDI_MANUFACTURERID"), QStringLiteral("abc#DEF"));
    EXPECT_EQ(kvb::GetEdiSoftwareId(), QStringLiteral("abc#DEF"));
}

} // namespace
