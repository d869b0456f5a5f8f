// The MERUSA window as the utilities menu opens it.
#include "entry/ui/import/dchaimport.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "tests/entry/imports/importfixture.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class DChaImportTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(path("data/MERUSA")));
        kvb::entry::RegisterMenuCommands(commands, nullptr);
    }

    void writeMerusa(const QStringList& lines) { platform::WriteTextLines(path("data/MERUSA/TALVO.TXT"), lines); }

    kvb::MenuCommands commands;
};

TEST_F(DChaImportTest, TheListIsShownAndPostedFromTheUtilitiesMenu)
{
    writeMerusa({kvbtest::MerusaLine("0000001", "4110-123", "HONORAIRES DUPONT", "100,00D"),
                 kvbtest::MerusaLine("0000001", "70610000", "HONORAIRES DUPONT", "100,00")});
    QStringList shown;
    bool postEnabled = false;
    kvbtest::WhenShownModal<kvb::DChaImport>([&](kvb::DChaImport& window) {
        shown << window.windowTitle();
        for (int row = 0; row < window.MSFlexGrid2->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 6; ++column)
                cells << window.MSFlexGrid2->item(row, column)->text();
            shown << cells.join('|');
        }
        postEnabled = window.Command1[2]->isEnabled();
        window.Command1[2]->click();
    });
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment comptabliser ces écritures en date du 16/03/2026 ?");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La comptabilisation est terminée !");
    ASSERT_TRUE(commands.Run("MenuUtil", 35));
    EXPECT_EQ(shown, (QStringList{"Report des écritures MERUSA (ORV)",
                                  QString("%1|4110-000123 DUPONT|0000001|HONORAIRES DUPONT        |100,00|").arg(client),
                                  QString("%1|70610000 EMOLUMENTS|0000001|HONORAIRES DUPONT        ||100,00").arg(fees)}));
    EXPECT_TRUE(postEnabled);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMJRL=70 AND NOECR<>0"), 2);
    // The file took its posted name: nothing is left to carry over.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Il n'y a pas d'écriture à importer actuellement !");
    ASSERT_TRUE(commands.Run("MenuUtil", 35));
}

TEST_F(DChaImportTest, AnUnknownAccountShowsInRedAndForbidsThePosting)
{
    writeMerusa({kvbtest::MerusaLine("0000001", "4110-999", "INCONNU", "100,00D"),
                 kvbtest::MerusaLine("0000001", "70610000", "HONORAIRES", "90,00")});
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La comptabilisation est impossible car le cumul débit est différent du cumul crédit !");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "n'existe(nt) pas !");
    bool postEnabled = true;
    QColor colour;
    kvbtest::WhenShownModal<kvb::DChaImport>([&](kvb::DChaImport& window) {
        postEnabled = window.Command1[2]->isEnabled();
        colour = window.MSFlexGrid2->item(0, 1)->foreground().color();
        QTimer::singleShot(50, &window, [&window] { window.Command1[4]->click(); });
    });
    ASSERT_TRUE(commands.Run("MenuUtil", 35));
    EXPECT_FALSE(postEnabled);
    EXPECT_EQ(colour, QColor(Qt::red));
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

} // namespace
