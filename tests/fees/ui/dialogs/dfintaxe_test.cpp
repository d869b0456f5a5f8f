// The save-options dialog, answered through its controls.
#include "fees/ui/dialogs/dfintaxe.h"
#include "tests/support/whenshownmodal.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using kvb::DFinTaxe;
using kvb::FeeSaveChoice;

TEST(DFinTaxeDialog, EachOptionAndButtonGivesItsChoice)
{
    struct Case {
        bool finishing;
        int option; // -1 leaves the option the dialog opens with
        int button;
        FeeSaveChoice expected;
    };
    const Case cases[] = {
        {false, -1, 0, FeeSaveChoice::ProvisionalStatement},
        {false, 2, 0, FeeSaveChoice::DefinitiveStatement},
        {false, 0, 0, FeeSaveChoice::WithoutStatement},
        {false, 2, 1, FeeSaveChoice::Cancelled},
        {true, -1, 0, FeeSaveChoice::DefinitiveStatement},
        {true, 0, 0, FeeSaveChoice::WithoutStatement},
    };
    for (const Case& c : cases) {
        kvbtest::WhenShownModal<DFinTaxe>([c](DFinTaxe& dialog) {
            EXPECT_EQ(dialog.Caption(), c.finishing ? QStringLiteral("Terminer la taxe") : QStringLiteral("Enregistrer"));
            EXPECT_EQ(dialog.Option1[1].isEnabled(), !c.finishing);
            EXPECT_TRUE(dialog.Option1[c.finishing ? 2 : 1].isChecked());
            if (c.option >= 0)
                dialog.Option1[c.option].click();
            dialog.Command1[c.button].click();
            EXPECT_EQ(dialog.res->text(), QStringLiteral(" %1").arg(c.button));
        });
        EXPECT_EQ(kvb::AskFeeSaveOptions(c.finishing), c.expected) << c.finishing << " " << c.option << " " << c.button;
    }
}

TEST(DFinTaxeDialog, ClosedFromItsTitleBarItAnswersCancelled)
{
    kvbtest::WhenShownModal<DFinTaxe>([](DFinTaxe& dialog) {
        dialog.Option1[0].click();
        dialog.close();
    });
    EXPECT_EQ(kvb::AskFeeSaveOptions(false), FeeSaveChoice::Cancelled);
}

} // namespace
