#include "tasks/followup/followperiod.h"

#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class FollowPeriod : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "30/09/2006");
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "02/01/2006");
        kvb::WritePref(kvb::Pref::DateMaj01072006, QString());
    }
};

TEST_F(FollowPeriod, TheStartIsADateOfTheYearFromTheReopeningToTheAccountingDate)
{
    const struct {
        const char* typed;
        bool valid;
        const char* text;
        const char* message;
    } cases[] = {{"", false, "", "La date de début est obligatoire"},
                 {"pas une date", false, "pas une date", "La date de début est obligatoire"},
                 {"01/01/2006", false, "01/01/2006", "La date de début ne peut être inférieure au 02/01/2006 !"},
                 {"01/10/2006", false, "01/10/2006", "La date de début ne peut être supérieure à la date comptable !"},
                 {" 15/6 ", true, "15/06/2006", ""},
                 {"30/09/2006", true, "30/09/2006", ""},
                 {"02/01/2006", true, "02/01/2006", ""}};
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.typed), message;
        EXPECT_EQ(kvb::CheckFollowUpFrom(text, message), c.valid) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.typed;
    }
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, QString());
    QString text = "01/01/2006", message;
    EXPECT_TRUE(kvb::CheckFollowUpFrom(text, message)) << "no reopening date, no lower bound";
}

TEST_F(FollowPeriod, TheEndStaysOnOneSideOfTheDashboardStartAndUpToTheAccountingDate)
{
    const struct {
        const char* from;
        const char* typed;
        bool valid;
        const char* message;
    } cases[] = {{"15/06/2006", "", false, "La date de fin est obligatoire !"},
                 {"15/06/2006", "30/06/2006", true, ""},
                 {"15/06/2006", "15/09/2006", false,
                  "Procédez en 2 temps :\r\n\r\n- du 15/06/2006 au 30/06/2006 pour obtenir les valeurs en rapport avec l'ancien "
                  "tableau de bord,\r\n- du 01/07/2006 au 15/09/2006, pour les valeurs relatives au nouveau tableau de bord."},
                 {"01/07/2006", "30/09/2006", true, ""},
                 {"01/07/2006", "01/10/2006", false, "La date de fin ne peut être supérieure à la date comptable !"},
                 {"", "15/09/2006", true, ""}};
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.typed), message;
        EXPECT_EQ(kvb::CheckFollowUpTo(text, QString::fromUtf8(c.from), message), c.valid) << c.from << " " << c.typed;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.from << " " << c.typed;
    }
}

} // namespace
