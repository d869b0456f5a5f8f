// "Statistique charges/produits..." of the prints menu: the print-type question with its two
// choices captioned for the statistics, then the table and its charts printed; "Annuler" prints
// nothing.
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/core/questionscript.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/reports/ui/reportmenufixture.h"
#include "tests/support/whenshownmodal.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class StatMenu : public kvbtest::ReportMenuTest {
protected:
    void SetUp() override
    {
        ReportMenuTest::SetUp();
        db.Execute("INSERT INTO STAT (TYPE, NATURE, RACINES) VALUES (2, 'Honoraires', '706')");
    }

    kvbtest::QuestionScript questions;
};

TEST_F(StatMenu, AsksThePrintTypeThenPrints)
{
    const QString paper = path("stat.pdf");
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        questions.Answer(4, 1);
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        EXPECT_TRUE(commands.Run("MenuEtat", 9));
    }
    const kvbtest::QuestionScript::Shown& shown = questions.LastShown();
    EXPECT_EQ(shown.mode, 4);
    EXPECT_EQ(shown.caption, "Statistique charges/produits...");
    EXPECT_EQ(shown.texts.value("Option1(0)"), "Impression standard");
    EXPECT_EQ(shown.texts.value("Option1(1)"), "Export Excel");
    const QString printed = kvbtest::PdfText(paper);
    EXPECT_TRUE(printed.contains("Statistique charges/produits")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Honoraires")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Evolution en histogramme")) << "the charts' pages end the job";
    EXPECT_TRUE(printed.contains("Evolution en courbe"));
}

TEST_F(StatMenu, CancelledPrintsNothing)
{
    const QString paper = path("none.pdf");
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        questions.Answer(4, 0);
        EXPECT_TRUE(commands.Run("MenuEtat", 9));
    }
    EXPECT_FALSE(QFile::exists(paper));
}

} // namespace
