/*
 * Sets the office's postcode and euro switch date, then checks the area and currency answers drawn
 * from them.
 */
#include "core/settings/officearea.h"
#include "tests/core/officesettingsguard.h"

#include <gtest/gtest.h>

TEST(OfficeArea, PostcodeAndEuroSwitch)
{
    kvbtest::OfficeSettingsGuard guard;
    // The start of the postcode decides: 57, 67 and 68 are Alsace-Moselle, even with a space in
    // front. 98714 and 98800 are in the CFP area, where 98714 stays unswitched although a date is
    // set.
    const struct {
        const char* postcode;
        const char* switchDate;
        bool cfp;
        bool euro;
        bool alsaceMoselle;
    } cases[] = {
        {"", "", false, false, false},
        {"75001", "", false, false, false},
        {"75001", "01/01/2002", false, true, false},
        {"98714", "01/01/2002", true, false, false},
        {"98800", "", true, false, false},
        {"67000", "", false, false, true},
        {" 68100", "01/01/2002", false, true, true},
        {"57000", "", false, false, true},
        {"69000", "", false, false, false},
    };
    for (const auto& c : cases) {
        kvb::SetOfficePostcode(QString::fromUtf8(c.postcode));
        kvb::SetEuroSwitchDate(QString::fromUtf8(c.switchDate));
        EXPECT_EQ(kvb::IsCfpArea(), c.cfp) << c.postcode;
        EXPECT_EQ(kvb::IsSwitchedToEuro(), c.euro) << c.postcode << " " << c.switchDate;
        EXPECT_EQ(kvb::IsAlsaceMoselle(), c.alsaceMoselle) << c.postcode;
    }
}
