// The balance-sheet situation and the dashboard from the program's "Impressions" menu on the
// demonstration office, their date answered, printed to PDF.
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "print/ui/dialog/ddateannexe.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/app/frame/demoofficefixture.h"
#include "tests/print/pagelayoutwriter.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class AnnexPrintMenu : public kvbtest::DemoOfficeTest {
protected:
    QString printed(int entry)
    {
        const QString paper = path(QStringLiteral("menu%1.pdf").arg(entry));
        {
            const kvbtest::ScopedPdfPrinter printer(paper);
            kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) {
                EXPECT_EQ(dialog.Text1->text(), kvb::ReadPref(kvb::Pref::DateComptable));
                kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
                dialog.Command1_Click(0);
            });
            frame->MenuClick(QStringLiteral("MenuEtat"), entry);
        }
        return kvbtest::PdfText(paper);
    }
};

TEST_F(AnnexPrintMenu, TheSituationPrintsItsGroupsAndTotals)
{
    const QString text = printed(8);
    EXPECT_TRUE(text.contains(QStringLiteral("Situation bilantielle"))) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL ACTIF")));
    EXPECT_TRUE(text.contains(QStringLiteral("RESULTAT ")));
}

TEST_F(AnnexPrintMenu, TheDashboardPrintsItsPagesFromTheOfficesFiles)
{
    const QString anx = platform::MapPath(kvb::GetDataFolder() + QStringLiteral("Anx\\"));
    ASSERT_TRUE(QDir().mkpath(anx));
    QFile formulas(anx + QStringLiteral("TDB_2011.ANX"));
    ASSERT_TRUE(formulas.open(QIODevice::WriteOnly));
    formulas.write("N005=NUM512SD 'banks in debit\r\n");
    formulas.close();
    for (const QString& page : {QStringLiteral("TDB1_2011"), QStringLiteral("TDB3_2011"), QStringLiteral("TDB4_2011"),
                                QStringLiteral("TDB2_2011")}) {
        kvb::PageLayoutFile layout;
        layout.LayoutVersion = 2;
        layout.Texts = {kvbtest::LayoutText(15, 15, 120, 8, QStringLiteral("PAGE ") + page)};
        ASSERT_TRUE(kvbtest::WritePageLayout(anx + page + QStringLiteral(".for"), kvbtest::EncodePageLayout(layout)));
    }
    const QString text = printed(17);
    EXPECT_TRUE(text.contains(QStringLiteral("PAGE TDB1_2011"))) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PAGE TDB2_2011")));
}

} // namespace
