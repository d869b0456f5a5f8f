// "Statistique par clercs ou notaires..." from the fee menu: the access check, the period and the
// three choices prepared in the question dialog, and the statistics printed with the answers.
#include "core/commands/menucommands.h"
#include "core/users/currentuser.h"
#include "fees/ui/menus/feemenucommands.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/core/questionscript.h"
#include "tests/fees/print/feedocumentfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/support/whenshownmodal.h"

namespace {

class StatNotaireMenu : public kvbtest::FeeDocumentTest {
protected:
    void SetUp() override
    {
        FeeDocumentTest::SetUp();
        kvb::CurrentUser().PROFIL = 99;
        kvb::fees::RegisterMenuCommands(commands, [] { return nullptr; });
        const qint32 note = addNote(client, "T001", "VENTE");
        db.Execute("UPDATE TAXE SET REF='JD/CL' WHERE NUM=?", {note});
        invoiceLine(note, 1, "F00012", QDate(2024, 3, 20), 200, "70620000");
    }

    void TearDown() override
    {
        kvb::CurrentUser() = {};
        FeeDocumentTest::TearDown();
    }

    kvb::MenuCommands commands;
};

TEST_F(StatNotaireMenu, AsksThePeriodThenPrintsPerNotary)
{
    kvb::WritePref(kvb::Pref::RefNotaire, QStringLiteral("JD"));
    kvbtest::QuestionScript questions;
    questions.Answer(5, 1, {{"Text1(12)", "01/01/2024"}, {"Text1(10)", "15/04/2024"}}, {{"Check3", true}});
    const kvbtest::ScopedPdfPrinter printer(path(QStringLiteral("paper.pdf")));
    kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuTaxe"), 8));
    const auto& shown = questions.LastShown();
    EXPECT_EQ(shown.caption, QStringLiteral("Statistique par clercs..."));
    EXPECT_EQ(shown.texts.value("Text1(12)"), QStringLiteral("01/01/2024"));
    EXPECT_EQ(shown.texts.value("Text1(10)"), QStringLiteral("15/04/2024"));
    EXPECT_FALSE(shown.disabled.contains("Check3"));
    const QStringList texts = bare(playedTexts());
    EXPECT_TRUE(texts.contains(QStringLiteral("Statistique par notaire"))) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral(" 'JD'")));
    EXPECT_TRUE(texts.contains(QStringLiteral("TOTAL 'TOUS'")));
}

TEST_F(StatNotaireMenu, PerNotaryNeedsTheNotariesCodes)
{
    kvbtest::QuestionScript questions;
    questions.Answer(5, 0);
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuTaxe"), 8));
    EXPECT_TRUE(questions.LastShown().disabled.contains("Check3"));
}

} // namespace
