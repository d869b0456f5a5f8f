/*
 * Checks how stored lines become grid rows and what a save writes back. A line is kept as one open
 * record without invoice, plus one increment for each invoice that billed it. Loading adds the
 * increments to find what was invoiced, and saving writes only the difference since then. Both
 * tests read the same small table, built in the fixture, and the save test starts from a loaded
 * note because the increments are measured against the invoiced cells.
 */
#include "fees/note/lines/feelinerecords.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeNoteTest;

class FeeLineRecordsTest : public FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        db.Execute("CREATE TABLE LIGNES_TAXE (NUM COUNTER, NUMJTX LONG, NUMFAC TEXT(10), DATEKVB DATETIME, CPT TEXT(8), "
                   "LIB TEXT(255), QTBASE TEXT(50), STAT TEXT(25), SERIE TEXT(25), PRIX TEXT(50), MT DOUBLE, NEUF TEXT(10), "
                   "NEGO TEXT(10), TYPE TEXT(10), UNIQUE_ID SHORT, MIN TEXT(50))");
        // The records store empty strings in several text columns, so this has to come before the
        // first insert.
        AllowZeroLength(db);
        Tariff(0, "15/01/2022");
        // note, invoice, date, account, label, quantity, price, amount, line
        Record(7, "", "", "70641000", "Honoraires", "", "100", 0, 1);
        Record(7, "", "", "44570000", "TVA", "TOT706", "TVA", 0, 2);
        Record(7, "", "", "4710000N", "Frais", "12", "5", 0, 3);
        // Belongs to another note and must not appear when note 7 is loaded.
        Record(8, "", "", "70641000", "Autre note", "", "100", 0, 1);
        Record(7, "F00001", "15/01/2022", "70641000", "Honoraires", "2", "100", 200, 1);
        Record(7, "F00001", "15/01/2022", "44570000", "TVA", "TOT706", "TVA", 40, 2);
        Record(7, "F00002", "15/03/2022", "70641001", "Honoraires", "1", "100", 100, 1);
        Record(7, "F00002", "15/03/2022", "44570000", "TVA", "TOT706", "TVA", 20, 2);
        // Has no open record with line number 9. It must neither make a row nor be added to row 1,
        // although the account is the same.
        Record(7, "F00002", "15/03/2022", "70641000", "Sans ligne", "1", "100", 100, 9);
    }

    void Record(int noteNum, const char* invoice, const char* date, const char* account, const char* label,
                const char* quantity, const char* price, double amount, int line)
    {
        // An open record has no date: an empty text is stored as a null, not converted.
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, STAT, SERIE, PRIX, MT, UNIQUE_ID, MIN) "
                   "VALUES (?, ?, ?, ?, ?, ?, '', '', ?, ?, ?, '')",
                   {noteNum, QString::fromLatin1(invoice),
                    *date == 0 ? platform::Variant() : platform::CDate(QString::fromLatin1(date)), QString::fromLatin1(account),
                    QString::fromLatin1(label), QString::fromLatin1(quantity), QString::fromLatin1(price), amount, line});
    }

    // Account, quantity, total, invoiced, invoiced quantity and frozen mark of a row, joined by "|".
    QString Row(int row) const
    {
        QStringList cells;
        for (FeeCol col : {FeeCol::Num, FeeCol::Compte, FeeCol::Qte, FeeCol::Total, FeeCol::Mt, FeeCol::Qt, FeeCol::PasMod})
            cells << note.Cell(row, col);
        return cells.join(u'|');
    }
};

TEST_F(FeeLineRecordsTest, LinesAreRebuiltFromTheirIncrements)
{
    // No invoice named, so all increments count: row 1 gets 2 + 1 = 3 and 200 + 100 = 300, and
    // keeps the open record's account. A quantity in words such as TOT706 is not added up.
    kvb::LignesLoad(note, 7, QString());
    ASSERT_EQ(note.RowCount(), 3);
    EXPECT_EQ(Row(1), u"01|70641000|3|300,00|300,00|3|1"_qs);
    EXPECT_EQ(Row(2), u"02|44570000|TOT706|60,00|60,00|TOT706|1"_qs);
    // A line never invoiced is computed as it loads.
    EXPECT_EQ(Row(3), u"03|4710000N|12|60,00|||"_qs);
    EXPECT_EQ(note.ColourClass(1), 4);
    EXPECT_EQ(note.ColourClass(2), 5);
    // 300 + 60 already invoiced, plus 12 x 5 = 60 for the line never invoiced.
    EXPECT_EQ(note.totals.totalText, u"420,00"_qs);
    EXPECT_TRUE(note.header.lignesChargees);
    EXPECT_EQ(note.CurrentRow(), 1);

    // With one invoice named only its increments are read, and row 1 shows the account it was
    // billed under.
    kvb::LignesLoad(note, 7, u"F00002 (15/03/2022)"_qs);
    EXPECT_EQ(Row(1), u"01|70641001|1|100,00|100,00|1|1"_qs);
    EXPECT_EQ(Row(2), u"02|44570000|TOT706|20,00|20,00|TOT706|1"_qs);
    // The number exists but not at this date, so no increment matches and the line loads as its
    // open record, without amount.
    kvb::LignesLoad(note, 7, u"F00002 (15/04/2022)"_qs);
    EXPECT_EQ(Row(1), u"01|70641000|||||"_qs);
}

TEST_F(FeeLineRecordsTest, WhatASaveWrites)
{
    kvb::LignesLoad(note, 7, QString());
    // Three were invoiced for 300,00, so the increment to write is 5 - 3 = 2 and 500 - 300 = 200.
    // The open record of this invoiced line gets no quantity, while the line never invoiced keeps
    // its 12.
    note.SetCell(1, FeeCol::Qte, u"5"_qs);
    note.SetCell(1, FeeCol::Total, u"500,00"_qs);
    const struct {
        int row;
        const char* openQuantity;
        const char* incrementQuantity;
        double increment;
    } cases[] = {{1, "", "2", 200}, {2, "TOT706", "TOT706", 0}, {3, "12", "12", 60}};
    for (const auto& c : cases) {
        const kvb::FeeLineRecord open = kvb::FeeNoteOpenLine(note, c.row);
        EXPECT_EQ(open.quantity, QString::fromLatin1(c.openQuantity)) << c.row;
        EXPECT_EQ(open.invoice, QString()) << c.row;
        EXPECT_EQ(open.uniqueId, c.row) << c.row;
        const kvb::FeeLineRecord increment = kvb::FeeNoteIncrementLine(note, c.row, u"F00003"_qs);
        EXPECT_EQ(increment.quantity, QString::fromLatin1(c.incrementQuantity)) << c.row;
        EXPECT_NEAR(increment.amount, c.increment, 1e-9) << c.row;
        EXPECT_EQ(increment.invoice, u"F00003"_qs);
    }
    const kvb::FeeLineRecord settle = kvb::FeeNoteSettleLine();
    EXPECT_EQ(settle.account, u"00000000"_qs);
    EXPECT_EQ(settle.label, u"IS"_qs);
    EXPECT_EQ(settle.invoice, u"F00000"_qs);
    EXPECT_EQ(settle.uniqueId, 0);
    // Decimals show only when the quantity is not whole, and zero gives an empty text.
    EXPECT_EQ(kvb::FeeQuantityText(1234.5), u"1 234,50"_qs);
    EXPECT_EQ(kvb::FeeQuantityText(150000), u"150 000"_qs);
    EXPECT_EQ(kvb::FeeQuantityText(0), QString());
}

} // namespace
