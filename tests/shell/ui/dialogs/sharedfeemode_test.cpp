// The question dialog's shared-fee frame (mode 53) and the Perval question, opened by the fee
// note's routines and answered through the dialog's controls.
#include "fees/notedialogs/notequestions.h"
#include "fees/ui/note/articlepanelview.h"
#include "platform/uiservices/msgbox.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "tests/fees/tariff/tariffschemafixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using kvb::DQuestDiv;

class SharedFeeModeTest : public kvbtest::TariffSchemaTest {
protected:
    // The sale's emolument of the 2016 tariff, a proportional scale in percent.
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        Article({.number = 40, .reference = "A. 444-91", .lib = "Vente", .value = "S;3,945;6500;1,627;17000;1,085;60000;0,814;"});
    }

    void TearDown() override
    {
        kvb::UnloadDQuestDiv();
        TariffSchemaTest::TearDown();
    }

    static QLineEdit& Box(DQuestDiv& dialog, int index) { return *qobject_cast<QLineEdit*>(&dialog.Text1[index]); }

    // A sale of 200 000 under the 2016 tariff, a quarter shared.
    static kvb::SharedFeeTexts Sale()
    {
        return {QStringLiteral("VENTE"), QStringLiteral("200 000"), QStringLiteral("A. 444-91"), QStringLiteral("40"),
                QStringLiteral("25"), QString()};
    }

    kvbtest::DialogScript dialogs;
};

TEST_F(SharedFeeModeTest, TheFrameShowsTheAmountsOfTheDeedDateAndConfirms)
{
    kvbtest::WhenShownModal<DQuestDiv>([](DQuestDiv& dialog) {
        EXPECT_EQ(dialog.Mode(), 53);
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Emolument partagé"));
        EXPECT_TRUE(dialog.Frame1[53].isVisible());
        EXPECT_EQ(dialog.Label1[91].text(), QStringLiteral("Tarif"));
        EXPECT_FALSE(dialog.Text1[81].isVisibleTo(&dialog));
        EXPECT_EQ(Box(dialog, 80).maxLength(), 20);
        EXPECT_TRUE(dialog.focusWidget() == &dialog.Text1[78]);
        EXPECT_EQ(Box(dialog, 82).text(), QStringLiteral("25 %"));
        EXPECT_EQ(Box(dialog, 84).text(), QStringLiteral("2 033,41"));
        EXPECT_EQ(Box(dialog, 83).text(), QStringLiteral("508,35"));
        EXPECT_TRUE(Box(dialog, 83).isReadOnly());
        dialog.Command1[0].click();
    });
    kvb::SharedFeeTexts texts = Sale();
    ASSERT_TRUE(kvb::AskEmolPartage(1, QStringLiteral("15/06/2022"), texts));
    EXPECT_EQ(texts.percentage, QStringLiteral("25 %"));
    EXPECT_EQ(texts.fee, QStringLiteral("2 033,41"));
    EXPECT_EQ(texts.coefficient, QStringLiteral("40"));
}

TEST_F(SharedFeeModeTest, TheArticlePanelShowsUnderAReferenceAndGoesWhenTyped)
{
    kvbtest::WhenShownModal<DQuestDiv>([](DQuestDiv& dialog) {
        EXPECT_FALSE(dialog.T5_Picture->isVisible());
        // Focus moves reach the fields of the active window only.
        QApplication::setActiveWindow(&dialog);
        Box(dialog, 80).setFocus();
        EXPECT_TRUE(dialog.T5_Picture->isVisible());
        QTest::keyClick(&Box(dialog, 80), Qt::Key_End);
        QTest::keyClick(&Box(dialog, 80), Qt::Key_2);
        EXPECT_FALSE(dialog.T5_Picture->isVisible());
        EXPECT_TRUE(Box(dialog, 81).text().isEmpty());
        dialog.Command1[1].click();
    });
    kvb::SharedFeeTexts texts = Sale();
    EXPECT_FALSE(kvb::AskEmolPartage(1, QStringLiteral("15/06/2022"), texts));
}

TEST_F(SharedFeeModeTest, AFeeOfTheUsersOwnAfterTheQuestionTurnsRedAndIsShared)
{
    kvbtest::WhenShownModal<DQuestDiv>([this](DQuestDiv& dialog) {
        QLineEdit& fee = Box(dialog, 84);
        fee.setFocus();
        const char* question = "Voulez-vous vraiment saisir une valeur d'émolument différente du calcul automatique ?";
        // No: the key is dropped and the fee stays the tariff's.
        dialogs.AnswerMsgBox(platform::ui::vbNo, question);
        QTest::keyClick(&fee, Qt::Key_3);
        EXPECT_EQ(fee.text(), QStringLiteral("2 033,41"));
        dialogs.AnswerMsgBox(platform::ui::vbYes, question);
        QTest::keyClicks(&fee, QStringLiteral("3000"));
        EXPECT_EQ(fee.text(), QStringLiteral("3000"));
        EXPECT_EQ(fee.palette().color(QPalette::Text), QColor(Qt::red));
        Box(dialog, 82).setText(QStringLiteral("50"));
        dialog.Command1[0].click();
    });
    kvb::SharedFeeTexts texts = Sale();
    ASSERT_TRUE(kvb::AskEmolPartage(1, QStringLiteral("15/06/2022"), texts));
    EXPECT_EQ(texts.fee, QStringLiteral("3 000,00"));
    EXPECT_EQ(texts.percentage, QStringLiteral("50 %"));
}

TEST_F(SharedFeeModeTest, WithoutBaseKeysInTheFeeAreRefusedAndTheNatureIsRequired)
{
    kvbtest::WhenShownModal<DQuestDiv>([this](DQuestDiv& dialog) {
        QLineEdit& fee = Box(dialog, 84);
        fee.setFocus();
        QTest::keyClick(&fee, Qt::Key_7);
        EXPECT_EQ(fee.text(), QStringLiteral("0,00"));
        Box(dialog, 78).clear();
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La nature de l'émolument est obligatoire !");
        dialog.Command1[0].click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.close();
    });
    kvb::SharedFeeTexts texts = Sale();
    texts.base.clear();
    EXPECT_FALSE(kvb::AskEmolPartage(1, QStringLiteral("15/06/2022"), texts));
    EXPECT_EQ(texts.nature, QStringLiteral("VENTE"));
}

TEST_F(SharedFeeModeTest, The1978DecreeKeepsTheSeriesAndTheFeeClosed)
{
    Variable("2S", "S;1;0", "01/01/1990");
    kvbtest::WhenShownModal<DQuestDiv>([](DQuestDiv& dialog) {
        EXPECT_EQ(dialog.Label1[91].text(), QStringLiteral("Série"));
        EXPECT_TRUE(dialog.Text1[81].isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.Text1[84].isEnabled());
        Box(dialog, 80).setText(QStringLiteral("2"));
        dialog.Command1[0].click();
    });
    kvb::SharedFeeTexts texts{QStringLiteral("ACTE"), QStringLiteral("1 000"), QString(), QString(), QStringLiteral("0,5"), QString()};
    ASSERT_TRUE(kvb::AskEmolPartage(0, QStringLiteral("15/06/2010"), texts));
    EXPECT_EQ(texts.series, QStringLiteral("2S"));
    EXPECT_EQ(texts.percentage, QStringLiteral("0,5"));
}

TEST_F(SharedFeeModeTest, PervalProposesTheNoteUntilItsDetailsAreGiven)
{
    kvbtest::WhenShownModal<DQuestDiv>([](DQuestDiv& dialog) {
        EXPECT_EQ(dialog.Mode(), 35);
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Acte à envoyer à Perval"));
        EXPECT_EQ(dialog.Text(QStringLiteral("Text1(61)")), QStringLiteral("42"));
        EXPECT_EQ(dialog.Text(QStringLiteral("Text1(62)")), QStringLiteral("15/06/2022"));
        EXPECT_EQ(dialog.Text(QStringLiteral("Text1(63)")), QStringLiteral("VENTE DUPONT"));
        dialog.Command1[0].click();
    });
    kvb::PervalDetails details;
    ASSERT_TRUE(kvb::PervalModif(details, QStringLiteral("42"), QStringLiteral("15/06/2022"), QStringLiteral("VENTE DUPONT")));
    EXPECT_EQ(details.noRep, QStringLiteral("00042"));

    kvbtest::WhenShownModal<DQuestDiv>([](DQuestDiv& dialog) {
        EXPECT_EQ(dialog.Text(QStringLiteral("Text1(61)")), QStringLiteral("00042"));
        dialog.Command1[1].click();
    });
    EXPECT_FALSE(kvb::PervalModif(details, QStringLiteral("43"), QStringLiteral("16/06/2022"), QStringLiteral("AUTRE")));
    EXPECT_EQ(details.noRep, QStringLiteral("00042"));
}

} // namespace
