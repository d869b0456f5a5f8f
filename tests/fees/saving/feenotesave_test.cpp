/*
 * Each test types amounts into the fixture's note with Amount(), runs Save(), then reads the
 * tables and counters back as text rows. The note and the request live on between saves, so a
 * second Save() in a test updates the same record and invoices only the difference. The expected
 * numbers follow from the counters the fixture sets: 12 for invoices and 0 for credit notes. The
 * last two tests make single writes fail and check that neither rows nor numbers remain.
 */
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "tests/fees/saving/feesavefixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/qstringprint.h"

namespace {

using kvb::FeeCol;
using kvb::Pref;
using kvbtest::FeeSaveTest;

TEST_F(FeeSaveTest, ANewNoteIsInvoicedUnderTheNextNumber)
{
    Amount("70641000", "100,00");
    Amount("70642000", "50,00");
    const kvb::FeeNoteSaveResult result = Save();
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(result.invoice, u"F00013"_qs);
    EXPECT_TRUE(result.newInvoice);
    EXPECT_FALSE(result.printNow);
    // The preference holds the last number used, not the next one: the fixture sets 12, the save
    // takes 13 and stores it, giving F00013.
    EXPECT_EQ(kvb::ReadPref(Pref(6)), u"13"_qs);
    EXPECT_EQ(Increments(), QStringList({u"F00013|70641000|100"_qs, u"F00013|70642000|50"_qs}));
    EXPECT_EQ(Rows("SELECT NUMKVB, NTAXE, TOTAL FROM TAXE"), QStringList(u"5|0001|150"_qs));
    EXPECT_EQ(Rows("SELECT NUMFAC, NUMJTX FROM FACTMP"), QStringList(u"F00013|"_qs + QString::number(result.noteNum)));
    // LIGNES_TAXE holds two kinds of row: the note's own lines, with an empty NUMFAC, and the
    // invoiced increments, which carry a number. Two typed lines therefore give two rows of each
    // kind.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LIGNES_TAXE WHERE NUMFAC=''"), QStringList(u"2"_qs));
    EXPECT_EQ(request.invoices, QStringList(u"F00013"_qs));
    // The note is reloaded from its records: what it shows is invoiced.
    ASSERT_EQ(note.RowCount(), 2);
    EXPECT_EQ(note.Cell(1, FeeCol::Mt), note.Cell(1, FeeCol::Total));
}

TEST_F(FeeSaveTest, ALoweredLineGoesOnTheWaitingInvoiceOrOnACreditNote)
{
    Amount("70641000", "100,00");
    Amount("70642000", "50,00");
    ASSERT_TRUE(Save().saved);
    // Going from 100 to 80 gives an increment of -20. F00013 still waits in FACTMP and holds 150,
    // so it absorbs the decrease and no number is drawn.
    note.SetCell(1, FeeCol::Total, QStringLiteral("80,00"));
    kvb::FeeNoteSaveResult result = Save();
    EXPECT_EQ(result.invoice, u"F00013"_qs);
    EXPECT_FALSE(result.newInvoice);
    EXPECT_EQ(kvb::ReadPref(Pref(6)), u"13"_qs);
    EXPECT_EQ(Increments().last(), u"F00013|70641000|-20"_qs);

    // Printed at entry, the invoice is no longer waiting: the change is a credit note.
    kvb::WritePref(Pref::EditionDesFactures, QStringLiteral("0"));
    // The difference is taken from the last saved total, 80, not from the first 100, so the credit
    // note is for -20. It draws from its own counter, Pref(7), and adds no row to FACTMP.
    note.SetCell(1, FeeCol::Total, QStringLiteral("60,00"));
    result = Save();
    EXPECT_EQ(result.invoice, u"A00001"_qs);
    EXPECT_TRUE(result.printNow);
    EXPECT_EQ(kvb::ReadPref(Pref(7)), u"1"_qs);
    EXPECT_EQ(Increments().last(), u"A00001|70641000|-20"_qs);
    EXPECT_EQ(Rows("SELECT NUMFAC FROM FACTMP"), QStringList(u"F00013"_qs));
}

TEST_F(FeeSaveTest, TheStoredAmountsAreReadBackWithTheirCents)
{
    // The waiting invoice takes a lowered line while what it holds, cents included, covers it.
    const struct {
        const char* first;
        const char* second;
        const char* invoice;
    } cases[] = {
        {"0,60", "0,10", "F00013"},
        {"0,75", "0,25", "F00013"},
        {"0,60", "0,00", "F00013"},
        {"0,60", "-0,40", "A00001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        // Every case must start from empty tables and the same counters, or the second one would
        // get F00014 instead of F00013.
        db.Execute("DELETE FROM TAXE");
        db.Execute("DELETE FROM LIGNES_TAXE");
        db.Execute("DELETE FROM FACTMP");
        kvb::WritePref(Pref(6), QStringLiteral("12"));
        kvb::WritePref(Pref(7), QStringLiteral("0"));
        note.Clear();
        // A zero noteNum makes the next save create a record rather than update the one just
        // deleted.
        request.noteNum = 0;
        Amount("70641000", c.first);
        ASSERT_EQ(Save().invoice, u"F00013"_qs);
        note.SetCell(1, FeeCol::Total, QString::fromLatin1(c.second));
        EXPECT_EQ(Save().invoice, QString::fromLatin1(c.invoice));
    }

    // A settled participation note saved again at the same total is no change: its row is not made again.
    db.Execute("DELETE FROM TAXE");
    note.Clear();
    request.noteNum = 0;
    note.header.cptNotaire = true;
    note.header.templateName = QStringLiteral("ACCNOT2");
    request.definitive = true;
    request.settle = true;
    Amount("70641000", "100,50");
    ASSERT_TRUE(Save().saved);
    EXPECT_EQ(Rows("SELECT TOTAL FROM PARTAR"), QStringList(u"100,5"_qs));
    // The row is removed by hand so that a second one made by the next save would show. If 100,50
    // were read back as 100, the unchanged total would look like a change and the row would
    // return.
    db.Execute("DELETE FROM PARTAR");
    ASSERT_TRUE(Save().saved);
    EXPECT_TRUE(Rows("SELECT TOTAL FROM PARTAR").isEmpty());
}

TEST_F(FeeSaveTest, AnInvoiceAlreadyPostedIsNotAddedTo)
{
    Amount("70641000", "100,00");
    ASSERT_TRUE(Save().saved);
    // This preference is the highest LIGNES_TAXE number already posted. Setting it to the current
    // maximum marks the F00013 rows as posted, so the rise of 30 opens a new invoice although
    // F00013 is still in FACTMP.
    kvb::WritePref(Pref::DernierNumLignesTaxeReporte, Rows("SELECT MAX(NUM) FROM LIGNES_TAXE").first());
    note.SetCell(1, FeeCol::Total, QStringLiteral("130,00"));
    EXPECT_EQ(Save().invoice, u"F00014"_qs);
}

TEST_F(FeeSaveTest, NoChangeOrAProjectUsesNoNumber)
{
    Amount("70641000", "100,00");
    ASSERT_TRUE(Save().saved);
    const QStringList invoiced = Increments();
    EXPECT_TRUE(Save().invoice.isEmpty());
    EXPECT_EQ(Increments(), invoiced);

    // A project still records its increment, 120 - 100 = 20, but under F00000; the result names no
    // invoice and the counter stays at 13.
    request.project = true;
    note.SetCell(1, FeeCol::Total, QStringLiteral("120,00"));
    EXPECT_TRUE(Save().invoice.isEmpty());
    EXPECT_EQ(Increments().last(), u"F00000|70641000|20"_qs);
    EXPECT_EQ(kvb::ReadPref(Pref(6)), u"13"_qs);
}

TEST_F(FeeSaveTest, SettlingWithoutChangeWritesTheMarkerOnce)
{
    Amount("70641000", "100,00");
    ASSERT_TRUE(Save().saved);
    request.settle = true;
    // The first of these saves writes the marker, a zero amount on account 00000000 with LIB 'IS';
    // the second must find the note settled and add nothing.
    Save();
    Save();
    EXPECT_EQ(Increments().last(), u"F00000|00000000|0"_qs);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LIGNES_TAXE WHERE LIB='IS'"), QStringList(u"1"_qs));
    EXPECT_EQ(Rows("SELECT TERMINE FROM TAXE"), QStringList(u"1"_qs));
}

TEST_F(FeeSaveTest, SettlingWithAChangeWritesTheInvoiceAndNoMarker)
{
    Amount("70641000", "100,00");
    request.settle = true;
    EXPECT_EQ(Save().invoice, u"F00013"_qs);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM LIGNES_TAXE WHERE LIB='IS'"), QStringList(u"0"_qs));
}

TEST_F(FeeSaveTest, AccountsEndingXAndYAreResolved)
{
    Amount("7064000X", "10,00");
    Amount("4422000Y", "20,00");
    // The X takes the leading digit of the VAT month, so 7064000X becomes 70640001, and that digit
    // alone is stored in TVA. The account ending in Y takes the registry number as its ending:
    // 4422000Y becomes 44220042.
    request.vatMonth = QStringLiteral("1 - Impair");
    request.mortgageRegistry = QStringLiteral("0042");
    Save();
    EXPECT_EQ(Increments(), QStringList({u"F00013|70640001|10"_qs, u"F00013|44220042|20"_qs}));
    EXPECT_EQ(Rows("SELECT TVA, HYPO FROM TAXE"), QStringList(u"1|0042"_qs));
}

TEST_F(FeeSaveTest, AStampLineInvoicesTheStampsAdded)
{
    Amount("44230000", "50,00");
    request.stamps = {10, 5};
    Save();
    EXPECT_EQ(Rows("SELECT QTBASE FROM LIGNES_TAXE WHERE NUMFAC<>''"), QStringList(u"10+5"_qs));
    EXPECT_EQ(Rows("SELECT TIMMIN, TIMAUT FROM TAXE"), QStringList(u"10|5"_qs));
    // Only the stamps added since the last save are invoiced: 12 - 10 = 2 and 5 - 5 = 0, written
    // as 2+0. The stampsInvoiced field then holds the running total of 12, not the 2 just added.
    request.stamps.minute = 12;
    note.SetCell(1, FeeCol::Total, QStringLiteral("60,00"));
    Save();
    EXPECT_EQ(Rows("SELECT QTBASE FROM LIGNES_TAXE WHERE NUMFAC<>'' ORDER BY NUM DESC").first(), u"2+0"_qs);
    EXPECT_EQ(request.stampsInvoiced.minute, 12);
}

TEST_F(FeeSaveTest, TheDerivedNotesFlaggedButNotMadeAreOffered)
{
    Amount("70641000", "100,00");
    EXPECT_EQ(Save().annexes, QString());
    request.not2 = true;
    request.emolRem = true;
    EXPECT_EQ(Save().annexes, u"la participation et la remise"_qs);
    // A record numbered 0001A on the NOT2 template stands for the participation already made from
    // note 0001, so only the reduction is still offered and INOT2COUNT becomes 1.
    db.Execute("INSERT INTO TAXE (NTAXE, CANEVAS, TOTAL) VALUES ('0001A', 'NOT2', 10)");
    EXPECT_EQ(Save().annexes, u"la remise"_qs);
    EXPECT_EQ(Rows("SELECT INOT2COUNT FROM TAXE WHERE NTAXE='0001'"), QStringList(u"1"_qs));
}

TEST_F(FeeSaveTest, NothingIsWrittenWhenEntryIsNotAllowed)
{
    Amount("70641000", "100,00");
    kvb::SetEntryAllowed(false);
    const kvb::FeeNoteSaveResult result = Save();
    // The permission is not part of the fixture, so it is restored before the checks and cannot
    // carry over into other tests.
    kvb::SetEntryAllowed(true);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.refusal.isEmpty());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TAXE"), QStringList(u"0"_qs));
    EXPECT_EQ(note.Cell(1, FeeCol::Total), u"100,00"_qs);
}

TEST_F(FeeSaveTest, AFailureAtAnyWriteLeavesNoRowAndNoNumberUsed)
{
    Amount("70641000", "100,00");
    ASSERT_TRUE(Save().saved);
    note.SetCell(1, FeeCol::Total, QStringLiteral("150,00"));
    kvb::WritePref(Pref::EditionDesFactures, QStringLiteral("2"));
    // A value above every row number here makes F00013 count as posted. The rise of 50 then needs
    // a new invoice, which takes the save through the PREF update and the FACTMP insert faulted
    // below.
    kvb::WritePref(Pref::DernierNumLignesTaxeReporte, QStringLiteral("99999"));
    const kvb::FeeNoteSaveRequest asked = request;
    // The two conditions on NUMFAC separate the note's own lines from the increments, so a failure
    // is tried at each of these inserts.
    kvbtest::ExpectWholeAtEachFault(db,
                                    {u"BEFORE UPDATE ON TAXE"_qs, u"BEFORE DELETE ON LIGNES_TAXE"_qs,
                                     u"BEFORE INSERT ON LIGNES_TAXE WHEN NEW.NUMFAC=''"_qs,
                                     u"BEFORE INSERT ON LIGNES_TAXE WHEN NEW.NUMFAC<>''"_qs, u"BEFORE UPDATE ON PREF"_qs,
                                     u"BEFORE INSERT ON FACTMP"_qs},
                                    {u"TAXE"_qs, u"LIGNES_TAXE"_qs, u"FACTMP"_qs, u"PREF"_qs}, [&] { Save(); });
    EXPECT_EQ(request.invoices, asked.invoices);
    EXPECT_EQ(note.Cell(1, FeeCol::Total), u"150,00"_qs);
    EXPECT_FALSE(kvb::HoldsLockRec(16));
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::FeeInvoices));
    // After all the failed attempts the next number is still 14, and the save goes through with
    // the same note and request.
    EXPECT_EQ(Save().invoice, u"F00014"_qs);
}

TEST_F(FeeSaveTest, ANewNoteFailingKeepsNoHeaderNorNumber)
{
    Amount("70641000", "100,00");
    kvbtest::ExpectWholeAtEachFault(db, {u"BEFORE INSERT ON TAXE"_qs, u"BEFORE INSERT ON LIGNES_TAXE"_qs},
                                    {u"TAXE"_qs, u"LIGNES_TAXE"_qs, u"FACTMP"_qs, u"PREF"_qs}, [&] { Save(); });
    // The number of a record that was rolled back must not stay in the request, or a retry would
    // take the note for an existing one.
    EXPECT_EQ(request.noteNum, 0);
}

} // namespace
