#include "platform/vb/variant/error.h"
#include "print/pagelayout/pagelayoutfile.h"
#include "print/pagelayout/pagelayoutsheet.h"
#include "print/pagelayout/pagelayoutwrite.h"
#include "tests/support/temptree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pagelayoutsheettest {

const kvb::LayoutItem* textOf(const kvb::PageLayoutFile& layout, const QString& text)
{
    for (const kvb::LayoutItem& item : layout.Texts)
        if (item.Text == text)
            return &item;
    return nullptr;
}

class PageLayoutSheet : public kvbtest::TempTreeTest {};

// What the sheet says lands in the file the printer reads: written, read back the same.
TEST_F(PageLayoutSheet, ASheetBecomesALayoutFileThePrinterReads)
{
    const QString sheet = QStringLiteral("# comment\n"
                                         "titre|BILAN\n"
                                         "sous-titre|Actif\n"
                                         "colonnes|À la date|Exercice précédent\n"
                                         "section|Actif immobilisé\n"
                                         "ligne|Immobilisations|7\n"
                                         "\n"
                                         "blanc\n"
                                         "total|TOTAL DE L'ACTIF|-900\n"
                                         "ligne|Titulaire|L2\n"
                                         "libre|12|40|183|230|8|[2000\n");
    const QString file = path(QStringLiteral("6677P1.for"));
    ASSERT_TRUE(kvb::WritePageLayoutFile(file, kvb::PageLayoutFromSheet(sheet, QStringLiteral("6677P1.txt"))));
    const kvb::PageLayoutFile layout = kvb::ReadPageLayoutFile(file);
    EXPECT_EQ(layout.LayoutVersion, 2);
    for (const char* text : {"[1001", "[1002", "[1009", "BILAN", "Actif", "Exercice précédent", "Actif immobilisé", "Immobilisations", "[7",
                             "TOTAL DE L'ACTIF", "[-900", "[L2", "[2000"})
        EXPECT_NE(textOf(layout, QString::fromUtf8(text)), nullptr) << text;
    // A row under the other, the blank line and the comment taking no room.
    const kvb::LayoutItem* value = textOf(layout, QStringLiteral("[7"));
    const kvb::LayoutItem* total = textOf(layout, QStringLiteral("[-900"));
    ASSERT_TRUE(value && total);
    EXPECT_NEAR(total->Y - value->Y, 2 * 4.6, 0.01);
    EXPECT_EQ(total->FontBold, -1);
    EXPECT_EQ(value->FontBold, 0);
    // The total is ruled above its values.
    ASSERT_EQ(layout.Lines.size(), 2) << "the title's rule and the total's";
    EXPECT_NEAR(layout.Lines.at(1).Y, total->Y - 0.5, 0.01);
    // A typed cell of a form is as wide as the row's right half, a value as its column.
    EXPECT_GT(textOf(layout, QStringLiteral("[L2"))->Width, 2 * value->Width);
    const kvb::LayoutItem* field = textOf(layout, QStringLiteral("[2000"));
    EXPECT_FLOAT_EQ(field->Height, 230);
}

// The printer puts a value's comparison columns one box width plus 10 page units further: the
// headings stand over them, the last one ending at the right margin.
TEST_F(PageLayoutSheet, TheColumnHeadingsStandOverThePrintedColumns)
{
    const kvb::PageLayoutFile layout = kvb::PageLayoutFromSheet(
        QStringLiteral("colonnes|[1006|[1007|[1008\nligne|Achats|1\n"), QStringLiteral("RESULTATP1.txt"));
    const kvb::LayoutItem* value = textOf(layout, QStringLiteral("[1"));
    ASSERT_NE(value, nullptr);
    const auto units = [](double mm) { return std::nearbyint(mm * 3.78); };
    const double width = units(double(value->X) + value->Width) - units(value->X);
    for (int column = 0; column < 3; ++column) {
        const kvb::LayoutItem* heading = textOf(layout, QStringLiteral("[100%1").arg(6 + column));
        ASSERT_NE(heading, nullptr);
        EXPECT_NEAR(units(heading->X), units(value->X) + column * (width + 10), 1) << column;
    }
    EXPECT_NEAR(textOf(layout, QStringLiteral("[1008"))->X + textOf(layout, QStringLiteral("[1008"))->Width, 195, 0.01);
}

TEST_F(PageLayoutSheet, AnUnknownOrIncompleteLineIsRefusedWithItsNumber)
{
    const struct {
        const char* sheet;
        const char* says;
    } cases[] = {{"titre|X\ncadre|1|2\n", "ligne inconnue (2) : cadre"}, {"ligne|Achats\n", "incomplète à la ligne 1"}};
    for (const auto& c : cases) {
        try {
            kvb::PageLayoutFromSheet(QString::fromUtf8(c.sheet), QStringLiteral("X.txt"));
            ADD_FAILURE() << c.sheet;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), kvb::PageLayoutDamagedError);
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.says))) << error.description().toStdString();
        }
    }
}

} // namespace pagelayoutsheettest
