// The analytic extraction's totals in the question dialog: the period asked, then the nine figures
// in their boxes, only read, under the period's title.
#include "core/dialogs/questiondialog.h"
#include "declarations/statistics/analyticextraction.h"
#include "platform/vb/variant/conversions.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class AnalyticTotalsMode : public kvbtest::AccountsDbTest {
protected:
    void TearDown() override
    {
        kvb::UnloadDQuestDiv();
        kvb::AnalyticExtractionPeriod() = {};
        AccountsDbTest::TearDown();
    }
};

TEST_F(AnalyticTotalsMode, TheFiguresOfThePeriod)
{
    const qint32 bank = addAccount("", "51200000", "BANQUE");
    const std::pair<const char*, double> lines[] = {{"HY/VENTE", -100}, {"TM/VENTE", -20}, {"IP/PLUS-VALUE", -7}, {"DS/SUCC", -60}};
    int noecr = 2;
    for (const auto& [label, mt] : lines)
        db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, MT, NUMJRL, LIBELLE, DEV) VALUES (?, ?, 0, ?, ?, 1, ?, 0)",
                   {noecr++, platform::CDate(QStringLiteral("05/03/2026")), bank, mt, QString::fromLatin1(label)});
    kvb::AnalyticExtractionPeriod() = {QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026")};

    auto& dialog = static_cast<kvb::DQuestDiv&>(kvb::LoadDQuestDiv());
    ASSERT_TRUE(dialog.init(27, false));
    EXPECT_EQ(dialog.Caption(), "Extraction analytique du 01/03/2026 au 31/03/2026");
    const std::pair<int, const char*> shown[] = {{38, "100,00"}, {39, "20,00"}, {40, "0,00"}, {43, "60,00"},
                                                 {74, "7,00"},   {44, "120,00"}, {45, "0,00"}};
    for (const auto& [index, text] : shown) {
        auto* box = qobject_cast<QLineEdit*>(&dialog.Text1[index]);
        ASSERT_NE(box, nullptr) << index;
        EXPECT_EQ(box->text(), text) << index;
        EXPECT_TRUE(box->isReadOnly()) << index;
    }
    EXPECT_EQ(dialog.Command1[0].text(), "Imprimer");
    EXPECT_FALSE(dialog.Command1[0].isHidden()) << "the report of the period is printed from here";
    EXPECT_EQ(dialog.Command1[1].text(), "Fermer");
}

// Before any period was asked (or with one that is no date) the mode says so and is not shown.
TEST_F(AnalyticTotalsMode, NoPeriodNoTotals)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La période de l'extraction analytique n'est pas valide");
    auto& dialog = static_cast<kvb::DQuestDiv&>(kvb::LoadDQuestDiv());
    EXPECT_FALSE(dialog.init(27, false));
}

} // namespace
