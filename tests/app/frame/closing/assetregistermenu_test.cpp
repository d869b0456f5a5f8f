// "Immobilisations..." from the program's own main window: an asset created, its schedule generated
// and saved, then the register at 31 December printed to PDF, the window shown again afterwards.
#include "core/records/year/maindb.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "tasks/ui/fammort.h"
#include "tests/app/programframefixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/support/queryrows.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

class AssetRegisterMenu : public kvbtest::ProgramFrameTest {};

TEST_F(AssetRegisterMenu, AnAssetIsSavedAndTheRegisterPrinted)
{
    start();
    platform::db::Database year = kvb::MainDb();
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', '21840000', 'MOBILIER', 0, 0, 0)");
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', '28184000', 'AMORT. MOBILIER', 0, 0, 0)");
    const QString paper = path(QStringLiteral("registre.pdf"));
    bool shownAgain = false;
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::FAmmort>([&shownAgain](kvb::FAmmort& window) {
            window.Command1_Click(0);
            const std::pair<int, const char*> typed[] = {{0, "21840000"}, {2, "BUREAU"}, {3, "01/01/2020"},
                                                         {5, "1200"},     {6, "0"},      {9, "4"}};
            for (const auto& [box, text] : typed)
                window.Text1[box].setText(QString::fromLatin1(text));
            window.Command2_Click(2);
            EXPECT_EQ(window.Schedule().size(), 4);
            window.Command2_Click(0);
            kvbtest::WhenShownModal<kvb::DQuestDiv>([](kvb::DQuestDiv& dialog) {
                dialog.SetText(QStringLiteral("Text1(26)"), QStringLiteral("2021"));
                dialog.Command1[0].click();
            });
            kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
            window.Command1_Click(3);
            // The print hid the window; the menu shows it again, then it is closed.
            kvbtest::WhenShownModal<kvb::FAmmort>([&shownAgain](kvb::FAmmort& again) {
                shownAgain = true;
                again.close();
            });
        });
        frame->MenuClick(QStringLiteral("MenuConsulte"), 40);
    }
    EXPECT_TRUE(shownAgain);
    EXPECT_EQ(kvbtest::QueryRows(year, "SELECT NCPTAMORT FROM IMMO"), QStringList({"28184000"}));
    EXPECT_EQ(kvbtest::QueryRows(year, "SELECT COUNT(*) FROM LIGNES_IMMO"), QStringList({"4"}));
    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains(QStringLiteral("LISTE DES IMMOBILISATIONS AU 31/12/2021"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BUREAU"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("RECAPITULATIF"))) << text.toStdString();
}

} // namespace
