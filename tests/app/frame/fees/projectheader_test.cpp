// The header of a new or opened project driven through its controls: Enter, Tab and Escape move
// through the fields after their checks, capitals where the office types in capitals, the template
// names listed under "Canevas", the note boxes held to their printed lines, the month to tax,
// the client's buttons, the tab kept after an account lookup and the tariff warning of a project
// whose date calls for another decree.
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/uppercaseentry.h"
#include "fees/templateedit/document/projectheader.h"
#include "fees/ui/templates/dopensav.h"
#include "tests/app/frame/fees/projecteditorfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using kvb::DCan;
using kvbtest::ProjectEditor;

class ProjectHeader : public ProjectEditor {
protected:
    void TearDown() override
    {
        kvb::SetUpperCaseEntry(false);
        if (DCan* window = platform::ui::FindForm<DCan>())
            window->doc.modified = false;
        ProjectEditor::TearDown();
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // The client DUPONT looked up from the client box, the user then taking his time.
    static void takeClient(DCan& window)
    {
        QTest::keyClicks(window.TextCpt[0], QStringLiteral("dupont"));
        QTest::keyClick(window.TextCpt[0], Qt::Key_Tab);
        window.accountCheckedAt -= 1000;
    }
};

TEST_F(ProjectHeader, EnterTabAndEscapeMoveThroughTheCheckedFields)
{
    kvb::SetUpperCaseEntry(true);
    DCan* window = newProject();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(focused(), window->TextCpt[0]);
    EXPECT_FALSE(window->SSCommandCpt->isEnabled());
    EXPECT_TRUE(window->SSCommand1[2]->isHidden());
    QTest::keyClicks(window->TextCpt[0], QStringLiteral("dupont"));
    EXPECT_EQ(window->TextCpt[0]->text(), QStringLiteral("DUPONT")) << "the client box always types capitals";
    QTest::keyClick(window->TextCpt[0], Qt::Key_Tab);
    EXPECT_TRUE(window->TextCpt[0]->text().endsWith(QStringLiteral("DUPONT JEAN")));
    EXPECT_TRUE(window->SSCommandCpt->isEnabled());
    EXPECT_FALSE(window->SSCommand1[2]->isHidden());
    EXPECT_EQ(window->Text2[5]->text(), QStringLiteral("M. DUPONT"));
    ASSERT_EQ(focused(), window->Text2[0]);

    QTest::keyClicks(window->Text2[0], QStringLiteral("ab/12"));
    EXPECT_EQ(window->Text2[0]->text(), QStringLiteral("AB/12"));
    QTest::keyClick(window->Text2[0], Qt::Key_Tab);
    ASSERT_EQ(focused(), window->Text2[1]);
    QTest::keyClicks(window->Text2[1], QStringLiteral("150622"));
    QTest::keyClick(window->Text2[1], Qt::Key_Return);
    EXPECT_EQ(window->Text2[1]->text(), QStringLiteral("15/06/2022"));
    ASSERT_EQ(focused(), window->Combo3) << "a new project's decree comes next";
    QTest::keyClick(window->Combo3, Qt::Key_Escape);
    EXPECT_EQ(focused(), window->Text2[1]);
    window->Combo3->setFocus();
    QTest::keyClick(window->Combo3, Qt::Key_Return);
    ASSERT_EQ(focused(), window->Text2[2]);

    // The template names show under "Canevas" and follow what is typed.
    EXPECT_TRUE(window->List1->isVisible());
    QTest::keyClicks(window->Text2[2], QStringLiteral("VE"));
    ASSERT_NE(window->List1->currentItem(), nullptr);
    EXPECT_EQ(window->List1->currentItem()->text(), QStringLiteral("VENTE"));
    QTest::keyClick(window->Text2[2], Qt::Key_Return);
    EXPECT_EQ(window->Text2[2]->text(), QStringLiteral("VENTE"));
    EXPECT_FALSE(window->List1->isVisible());
    ASSERT_EQ(focused(), window->Combo1[0]);

    QTest::keyClick(window->Combo1[0], Qt::Key_Return);
    ASSERT_EQ(focused(), window->Combo1[1]);
    QTest::keyClick(window->Combo1[1], Qt::Key_Return);
    ASSERT_EQ(focused(), window->Text2[3]);
    QTest::keyClicks(window->Text2[3], QStringLiteral("vente dupont"));
    EXPECT_EQ(window->Text2[3]->text(), QStringLiteral("VENTE DUPONT"));
    QTest::keyClick(window->Text2[3], Qt::Key_Escape);
    EXPECT_EQ(focused(), window->Combo1[1]);

    // The address is typed as it is written.
    window->Text2[6]->setFocus();
    QTest::keyClicks(window->Text2[6], QStringLiteral("rue Haute"));
    EXPECT_EQ(window->Text2[6]->text(), QStringLiteral("rue Haute"));
    QTest::keyClick(window->Text2[6], Qt::Key_Tab);
    EXPECT_EQ(focused(), window->Text2[7]);

    // "Prov. souhaitée" is rewritten as an amount.
    window->Text3->setText(QStringLiteral("1500,5"));
    QTest::keyClick(window->Text3, Qt::Key_Return);
    EXPECT_EQ(window->Text3->text(), kvb::FormatNum(1500.5, kvb::AmountFormat()));
    EXPECT_TRUE(window->Text3->text().endsWith(QStringLiteral(",50"))) << window->Text3->text().toStdString();
}

TEST_F(ProjectHeader, AFieldLeftOtherwiseIsCheckedWithoutAWord)
{
    DCan* window = newProject();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->TextCpt[0], QStringLiteral("DUPONT"));
    window->Text2[3]->setFocus();
    EXPECT_TRUE(window->TextCpt[0]->text().endsWith(QStringLiteral("DUPONT JEAN")));
    EXPECT_TRUE(window->SSCommandCpt->isEnabled());
    window->accountCheckedAt -= 1000;

    window->Text2[1]->setFocus();
    QTest::keyClicks(window->Text2[1], QStringLiteral("150622"));
    window->Text2[3]->setFocus();
    EXPECT_EQ(window->Text2[1]->text(), QStringLiteral("15/06/2022"));

    // A refusal on this path says nothing: the scripted dialogs would fail the test.
    window->Text2[2]->setFocus();
    window->Text2[2]->setText(QStringLiteral("INCONNU"));
    window->Text2[3]->setFocus();
    EXPECT_FALSE(window->List1->isVisible());
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

TEST_F(ProjectHeader, RefusalsKeepTheUserOnTheField)
{
    kvb::WritePref(kvb::Pref::RefNotaire, QStringLiteral("AB"));
    kvb::WritePref(kvb::Pref::RefClerc, QStringLiteral("CD"));
    DCan* window = newProject();
    ASSERT_NE(window, nullptr);
    window->Text2[2]->setFocus();
    window->Text2[2]->setText(QStringLiteral("INCONNU"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Ce canevas n'existe pas !"));
    QTest::keyClick(window->Text2[2], Qt::Key_Return);
    EXPECT_EQ(focused(), window->Text2[2]);

    // "A taxer en" offers the month after the accounting date; a bad month is emptied.
    window->Check1->click();
    ASSERT_TRUE(window->TextCpt[1]->isEnabled());
    EXPECT_EQ(window->TextCpt[1]->text(), kvb::MonthAfterAccountingDate());
    EXPECT_EQ(focused(), window->TextCpt[1]);
    window->TextCpt[1]->setText(QStringLiteral("13/2024"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Période non valide !"));
    QTest::keyClick(window->TextCpt[1], Qt::Key_Return);
    EXPECT_TRUE(window->TextCpt[1]->text().isEmpty());
    EXPECT_EQ(focused(), window->TextCpt[1]);

    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("'ZZ' n'est pas une référence 'Notaire' connue."));
    window->Text2[0]->setFocus();
    QTest::keyClicks(window->Text2[0], QStringLiteral("ZZ/CD"));
    QTest::keyClick(window->Text2[0], Qt::Key_Return);
    EXPECT_EQ(focused(), window->Text2[0]);
    EXPECT_EQ(window->Text2[0]->text(), QStringLiteral("*")) << "a refused reference offers the list next";
    EXPECT_EQ(dialogs.Unused(), 0);
    // Left alone afterwards: no list to offer.
    window->Text2[0]->clear();
    kvb::WritePref(kvb::Pref::RefNotaire, QString());
    kvb::WritePref(kvb::Pref::RefClerc, QString());
}

TEST_F(ProjectHeader, NoteBoxesKeepTheirPrintedLines)
{
    DCan* window = newProject();
    ASSERT_NE(window, nullptr);
    const struct {
        int box;
        int limit;
    } cases[] = {{0, 5}, {1, 35}};
    for (const auto& c : cases) {
        QStringList typed;
        for (int line = 1; line <= c.limit + 1; ++line)
            typed << QStringLiteral("Ligne %1").arg(line);
        window->Text2Notes[std::size_t(c.box)]->setPlainText(typed.join(u'\n'));
        const QStringList kept = window->Text2Notes[std::size_t(c.box)]->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(kept.size(), c.limit) << c.box;
        EXPECT_EQ(kept.last(), QStringLiteral("Ligne %1").arg(c.limit)) << c.box;
    }
    window->Text2Notes[1]->setPlainText(QStringLiteral("Une ligne\nDeux lignes"));
    EXPECT_EQ(window->Text2Notes[1]->toPlainText(), QStringLiteral("Une ligne\nDeux lignes")) << "within the limit nothing goes";
}

TEST_F(ProjectHeader, AChangeOfTabRightAfterTheAccountLookupIsTakenBack)
{
    DCan* window = newProject();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->TextCpt[0], QStringLiteral("DUPONT"));
    QTest::keyClick(window->TextCpt[0], Qt::Key_Return);
    window->Text2[2]->setText(QStringLiteral("VENTE"));
    window->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(window->SSTab1->currentIndex(), 0);
    EXPECT_EQ(focused(), window->Text2[0]);
    window->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(window->SSTab1->currentIndex(), 1) << "once only";
}

TEST_F(ProjectHeader, TheClientsAddressIsTakenOnRequest)
{
    DCan* window = newProject();
    ASSERT_NE(window, nullptr);
    takeClient(*window);
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Cette adresse est la même que celle du compte-client."));
    window->SSCommand1[2]->click();
    window->Text2[5]->setText(QStringLiteral("MME DURAND"));
    window->Text2[10]->setText(QStringLiteral("REZE"));
    dialogs.AnswerMsgBox(platform::ui::vbNo, QStringLiteral("M. DUPONT\r\nNANTES\r\n\r\nVoulez-vous utiliser cette adresse  ?"));
    window->SSCommand1[2]->click();
    EXPECT_EQ(window->Text2[5]->text(), QStringLiteral("MME DURAND"));
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Le compte-client présente l'adresse ci-dessous :"));
    window->SSCommand1[2]->click();
    EXPECT_EQ(window->Text2[5]->text(), QStringLiteral("M. DUPONT"));
    EXPECT_EQ(window->Text2[10]->text(), QStringLiteral("NANTES"));
    EXPECT_EQ(dialogs.Unused(), 0);
}

TEST_F(ProjectHeader, AnOpenedProjectWhoseDateCallsForAnotherDecreeWarnsOnce)
{
    DCan* window = newProject();
    ASSERT_NE(window, nullptr);
    // Computed under the 2016 decree chosen by hand, though dated before it.
    window->Combo3->setCurrentIndex(window->Combo3->findData(1));
    window->Text2[1]->setText(QStringLiteral("15/06/2015"));
    window->Text2[2]->setText(QStringLiteral("VENTE"));
    window->SSTab1->setCurrentIndex(1);
    ASSERT_EQ(window->SSTab1->currentIndex(), 1);
    kvbtest::WhenShownModal<kvb::DOpenSav>([](kvb::DOpenSav& dialog) {
        dialog.fName->setText(QStringLiteral("ANCIEN"));
        dialog.Command1[0]->click();
    });
    window->SSCommand1[4]->click();
    window->SSCommand1[1]->click();
    window->SSDBGrid1->selectRow(0);
    window->SSCommand1[1]->click();
    ASSERT_TRUE(window->IsProjectOpen());
    EXPECT_FALSE(window->Combo1[2]->isEnabled()) << "an opened project keeps its VAT rate";

    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("il aurait dû être calculé au tarif du \"décret du 8 mars 1978\""));
    window->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(window->SSTab1->currentIndex(), 1);
    window->SSTab1->setCurrentIndex(0);
    window->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(dialogs.Unused(), 0);
    EXPECT_EQ(dialogs.Asked().size(), 1) << "the warning is given once";

}

} // namespace
