// The fee list prints read back from their job: page breaks with their carried totals, the
// notes' amounts split by account, and the capping lines.
#include "fees/lists/cappingrows.h"
#include "fees/print/lists/feelistprint.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/fees/lists/feelistfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/support/whenshownmodal.h"

namespace {

class FeeListPrint : public kvbtest::FeeListTest {
protected:
    // The texts of the job the print drew, the print dialog answered with the printer.
    QStringList print(bool capping)
    {
        const kvb::FeeListQuery query = capping ? kvb::FeeListCappingQuery({}, 7) : kvb::FeeListNotesQuery({}, "4150");
        const kvbtest::ScopedPdfPrinter printer(path(QStringLiteral("paper.pdf")));
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        EXPECT_TRUE(kvb::PrintFeeList(kvb::LoadFeeList(query, capping),
                                      {QStringLiteral("Liste des taxes - 3 taxe(s)"), query.caption,
                                       capping ? QStringLiteral(" émol. prop.") : QStringLiteral(" taxe(s)")},
                                      capping));
        return playedTexts();
    }

    static QString at(int line, qint32 left, qint32 right)
    {
        return QStringLiteral("%1,%2,%3,%4 [").arg(left).arg(96 + 14 * line).arg(right).arg(110 + 14 * line);
    }
};

TEST_F(FeeListPrint, ThirtyNotesAPageThenReports)
{
    for (int i = 1; i <= 31; ++i)
        note({.ntaxe = qPrintable(QStringLiteral("%1").arg(i, 4, 10, QChar(u'0'))), .total = 10});
    const QStringList texts = print(false);
    const qsizetype second = texts.indexOf(QRegularExpression("^page 2"));
    ASSERT_GT(second, 0) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.mid(0, second).contains(at(63, 198, 348) + QStringLiteral("S/TOTAUX - 30 taxe(s)]")));
    EXPECT_TRUE(texts.mid(0, second).contains(at(63, 657, 732) + QStringLiteral("300,00]")));
    EXPECT_TRUE(texts.mid(second).contains(at(2, 198, 348) + QStringLiteral("REPORTS]")));
    EXPECT_TRUE(texts.mid(second).contains(at(4, 10, 55) + QStringLiteral("0001]")));
    EXPECT_TRUE(texts.mid(second).contains(at(7, 198, 348) + QStringLiteral("TOTAUX - 31 taxe(s)]")));
    EXPECT_TRUE(texts.mid(second).contains(at(7, 657, 732) + QStringLiteral("310,00]")));
}

TEST_F(FeeListPrint, ExactlyThirtyNotesEndOnTheFirstPage)
{
    for (int i = 1; i <= 30; ++i)
        note({.ntaxe = qPrintable(QStringLiteral("%1").arg(i, 4, 10, QChar(u'0')))});
    const QStringList texts = print(false);
    EXPECT_EQ(texts.indexOf(QRegularExpression("^page 2")), -1);
    EXPECT_TRUE(texts.contains(at(63, 198, 348) + QStringLiteral("TOTAUX - 30 taxe(s)]")));
}

TEST_F(FeeListPrint, NoteAmountsSplitByAccount)
{
    const qint32 num = note({.ntaxe = "0007", .date = QDate(2021, 3, 5), .termine = 1,
                             .objet = "VENTE D'UN IMMEUBLE A USAGE D'HABITATION", .total = 1000});
    line(num, "44270000", 100);
    line(num, "70610000", 500);
    line(num, "60000000", 20);
    line(num, "44571000", 104);
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, CPT, MT) VALUES (?, '', '70610000', 999)", {num});
    const QStringList texts = bare(print(false));
    const qsizetype row = texts.indexOf(QStringLiteral("0007"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(texts.mid(row, 10),
              (QStringList{"0007", "T", "05.03.2021", "4110-000042 DUPONT JEAN", "VENTE D'UN IMMEUBLE A USAGE D'HABITA",
                           "100,00", "520,00", "276,00", "104,00", "1 000,00"}));
}

TEST_F(FeeListPrint, CappingLinesShowTheirTariffAndShares)
{
    const qint32 num = note({.ntaxe = "0300"});
    line(num, "70620000", 100, "20 000", "A1");
    line(num, "70620000", 100, "30 000", "B2");
    line(num, "70612000", 50);
    kvb::BuildCappingRows(7);
    const QStringList texts = bare(print(true));
    EXPECT_TRUE(texts.contains(QStringLiteral("A1 (50,00%)"))) << texts.join(u'|').toStdString();
    const qsizetype a1 = texts.indexOf(QStringLiteral("A1 (50,00%)"));
    // Base, 7062, empty 70611 share, 70612 share, total.
    EXPECT_EQ(texts.mid(a1 - 1, 7), (QStringList{"VENTE DUPONT/", "A1 (50,00%)", "20 000,00", "100,00", "", "25,00", "125,00"}));
    const qsizetype totals = texts.indexOf(QStringLiteral("TOTAUX - 2 émol. prop."));
    ASSERT_GT(totals, 0);
    EXPECT_EQ(texts.mid(totals - 4, 4), (QStringList{"200,00", "0,00", "50,00", "250,00"}));
}

} // namespace
