#include "closing/ui/annual/dclota.h"
#include "closing/ui/annual/dclotai.h"

#include "tests/closing/daily/closingfixture.h"
#include "tests/core/questionscript.h"
#include "platform/ui/windows/forms.h"
#include "tests/support/whenshownmodal.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

class DClotAIWindow : public kvbtest::ClosingTest {};

TEST_F(DClotAIWindow, OpensWithEveryOfferedDocumentCheckedAndTheCloseBoxCancels)
{
    kvb::DClotAI dialog;
    dialog.Load();
    for (int index = 0; index < kvb::YearEndDocumentCount; ++index) {
        EXPECT_TRUE(dialog.Check1[index].isChecked()) << index;
        EXPECT_EQ(dialog.Check1[index].isEnabled(), index != 11) << index;
    }
    EXPECT_EQ(dialog.Label1[10].text(), QStringLiteral("Etats de rapprochements bancaires"));
    EXPECT_FALSE(dialog.Check2[0].isChecked());
    EXPECT_FALSE(dialog.Check2[1].isChecked());
    dialog.Check1[4].setChecked(false);
    dialog.Check2[1].setChecked(true);
    const kvb::YearEndChoices choices = dialog.Choices();
    EXPECT_FALSE(choices.documents[4]);
    EXPECT_TRUE(choices.documents[11]);
    EXPECT_EQ(choices.onePerPage, (std::array<bool, 2>{false, true}));

    dialog.Show();
    dialog.Command1_Click(0);
    EXPECT_EQ(dialog.res, QStringLiteral("0"));
    dialog.Show();
    dialog.close();
    EXPECT_EQ(dialog.res, QStringLiteral("1"));
    EXPECT_FALSE(dialog.isVisible());
    dialog.Unload();
}

TEST_F(DClotAIWindow, TheWizardsLastStepAsksTheDocumentsThenThePrintDialog)
{
    kvb::DClotA wizard({});
    wizard.Load();
    ASSERT_TRUE(wizard.Command3[1].isEnabled());

    // "Annuler": no print dialog.
    kvbtest::WhenShownModal<kvb::DClotAI>([](kvb::DClotAI& dialog) { dialog.Command1[1].click(); });
    wizard.Command3[1].click();
    EXPECT_TRUE(windows.titles.isEmpty());

    // "Ok": the fee survey's options, then the print dialog titled with the accounting date, cancelled there.
    kvbtest::QuestionScript questions;
    questions.SetItems("Combo1(1)", {"Trimestre n°1", "Trimestre n°2", "Trimestre n°3", "Trimestre n°4"});
    questions.Answer(6, 1, {{"Combo1(1)", "Trimestre n°1"}});
    windows.answer = QStringLiteral("2");
    kvbtest::WhenShownModal<kvb::DClotAI>([](kvb::DClotAI& dialog) { dialog.Command1[0].click(); });
    wizard.Command3[1].click();
    EXPECT_EQ(windows.titles, QStringList{"Editions de clôture d'exercice au 16.03.2026"});
    EXPECT_EQ(platform::ui::FindForm<kvb::DClotAI>(), nullptr);
    wizard.Unload();
}

} // namespace
