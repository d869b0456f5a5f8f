/*
 * Checks how the tab-separated text of an account's entry list becomes typed lines, then cell
 * texts, colours and a clipboard copy. ReadClientLines splits the text into rows at carriage
 * returns and each row into 17 cells; the other functions work only from those cells. The row
 * helper builds such text, with defaults for an ordinary line of the open year. The database
 * matters for the pointing date shown beside a piece, which is looked up in RBQ_DT.
 */
#include "accounts/entries/clientlines.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class ClientLinesTest : public kvbtest::AccountsDbTest {};

// A row as the entry-list builder writes it: 17 cells each followed by a tab.
QString row(const QString& noecr, const QString& date, const QString& piece, const QString& label, const QString& mt,
            const QString& balance, const QString& avance = "0", const QString& dev = "", const QString& origin = "2")
{
    // The sign of the amount decides the column: "-20" gives a debit of "20" and no credit, "20"
    // the reverse. A zero or empty amount leaves both empty.
    const bool negative = mt.startsWith('-');
    const QString debit = negative ? mt.mid(1) : QString();
    const QString credit = !negative && !mt.isEmpty() && mt != "0" ? mt : QString();
    // The order of the cells is the contract with ReadClientLines. The amount is there twice, and
    // 77 is the number that Num() returns.
    return QStringList{noecr, date, "1", "", piece, label, debit, credit, mt, balance, mt, avance, "10", "77", "1", dev,
                       origin}
               .join('\t')
           + '\t';
}

// The colours expected from ClientLineCellLook, compared exactly; an invalid QColor stands for no
// colour set, leaving the grid's own.
const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255), grey(0x66, 0x66, 0x66), darkRed(0xC4, 0, 0),
    green(0, 128, 0), heldBlue(217, 236, 255);

TEST_F(ClientLinesTest, RowsAreReadIntoSeventeenCellsAndShownWithTheAmountFormat)
{
    // The table holds the piece padded to C0000045 while the row says C45. The pointing date is
    // found only if the piece is padded and the entry date matches too.
    db.Execute("INSERT INTO RBQ_DT (PIECE, [DATE], DTPT1) VALUES ('C0000045', ?, ?)", {QDate(2024, 1, 5), QDate(2024, 1, 8)});
    // The second row has only four cells and no entry number, as a total line has.
    const std::vector<kvb::ClientLine> lines =
        kvb::ReadClientLines(row("6", "05/01/2024", "C45", "CHEQUE", "-1234,5", "-20") + '\r' + "\t\t\tTotal");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].cells.size(), kvb::ClientLineColumns);
    EXPECT_EQ(lines[0].Num(), 77);
    EXPECT_EQ(lines[0].Origin(), kvb::ClientLineOpenYear);
    EXPECT_EQ(lines[0].Date(), QDate(2024, 1, 5));
    EXPECT_EQ(kvb::ClientLineCellText(lines[0], kvb::ClPiece), QString("C45\u00A0-\u00A008/01/2024"));
    EXPECT_EQ(kvb::ClientLineCellText(lines[0], kvb::ClMontant), QString("-1 234,50"));
    EXPECT_EQ(kvb::ClientLineCellText(lines[0], kvb::ClDebit), QString("1 234,50"));
    EXPECT_EQ(kvb::ClientLineCellText(lines[0], kvb::ClCredit), "");
    // A short row is completed, and a row without an entry number keeps the grid's look.
    EXPECT_EQ(lines[1].cells.size(), kvb::ClientLineColumns);
    EXPECT_FALSE(lines[1].IsEntryLine());
    EXPECT_FALSE(kvb::ClientLineCellLook(lines[1], kvb::ClSolde).text.isValid());
    // Empty text gives no line at all, not one blank line.
    EXPECT_TRUE(kvb::ReadClientLines("").empty());
}

// The cases fix which rule wins. Archive lines are grey but their negative figures dark red; a
// line in another currency has a white background, with blue text turning red for a negative
// balance; a held line has a light blue background, and its amount stays uncoloured even when
// negative.
TEST_F(ClientLinesTest, EachKindOfLineTakesItsLook)
{
    struct Case {
        const char* what;
        QString text;
        int column;
        QColor text_, background;
    };
    const Case cases[] = {
        {"archive line, grey", row("5", "01/03/2020", "", "VERSEMENT", "100", "100", "0", "", "1"), kvb::ClLibelle, grey, {}},
        {"archive negative balance, dark red", row("6", "01/04/2020", "", "PAIEMENT", "-130", "-30", "0", "", "1"),
         kvb::ClSolde, darkRed, {}},
        {"archive negative amount, dark red", row("6", "01/04/2020", "", "PAIEMENT", "-130", "-30", "0", "", "1"),
         kvb::ClMontant, darkRed, {}},
        {"negative balance, red", row("3", "01/02/2021", "", "FRAIS", "-20", "-20"), kvb::ClSolde, red, {}},
        {"other currency, blue on white", row("3", "01/02/2021", "", "FRAIS", "20", "20", "0", "1"), kvb::ClLibelle, blue,
         white},
        {"other currency negative, red on white", row("3", "01/02/2021", "", "FRAIS", "-20", "-20", "0", "2"),
         kvb::ClSolde, red, white},
        {"advance line, blue", row("9", "20/03/2021", "", "AVANCE", "5", "0", "9"), kvb::ClLibelle, blue, {}},
        {"held line, light blue", row("800002", "06/01/2021", "E", "VIREMENT", "-40", "0", "2"), kvb::ClLibelle, {},
         heldBlue},
        {"held line keeps its amount black", row("800002", "06/01/2021", "E", "VIREMENT", "-40", "0", "2"),
         kvb::ClMontant, {}, heldBlue},
        {"positive line, plain", row("3", "01/02/2021", "", "FRAIS", "20", "20"), kvb::ClMontant, {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<kvb::ClientLine> lines = kvb::ReadClientLines(c.text);
        // Stops the test on a wrong count, since lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << c.what;
        const kvb::ClientLineLook look = kvb::ClientLineCellLook(lines[0], c.column);
        EXPECT_EQ(look.text, c.text_) << c.what;
        EXPECT_EQ(look.background, c.background) << c.what;
    }
    // Here the advance cell is left at 0, so entry number 800002 alone is enough to show "SAS" in
    // place of the number.
    const std::vector<kvb::ClientLine> held = kvb::ReadClientLines(row("800002", "06/01/2021", "E", "VIREMENT", "-40", "0"));
    EXPECT_EQ(kvb::ClientLineCellText(held[0], kvb::ClNoEcr), "SAS");
}

// Amounts are copied as in the row, "100,5" and not "100,50". The flag replaces the single amount
// by a debit and a credit column, so -20 becomes 20 under debit. A label starting with a minus
// gets a space before it, as a spreadsheet would take "-AVOIR" for a formula. No line break
// follows the last row.
TEST_F(ClientLinesTest, TheCopyTakesTheRowsShownWithTheirPlainNumbers)
{
    const std::vector<kvb::ClientLine> lines = kvb::ReadClientLines(
        row("5", "01/03/2020", "", "VERSEMENT", "100,5", "100,5", "0", "", "1") + '\r'
        + row("3", "01/02/2021", "", "-AVOIR", "-20", "80,5"));
    EXPECT_EQ(kvb::ClientLinesClipboardText(lines, false),
              "5\t01/03/2020\t1\tVERSEMENT\t100,5\t100,5\r\n3\t01/02/2021\t1\t -AVOIR\t-20\t80,5");
    EXPECT_EQ(kvb::ClientLinesClipboardText(lines, true),
              "5\t01/03/2020\t1\tVERSEMENT\t\t100,5\t100,5\r\n3\t01/02/2021\t1\t -AVOIR\t20\t\t80,5");
}

} // namespace
