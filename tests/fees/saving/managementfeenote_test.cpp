/*
 * Creates management fee notes in a test database and reads the rows back as text joined by "|".
 * One call writes the note, its invoice, its lines and the invoice counter, then returns the
 * invoice number. The tests cover a positive amount, zero, a negative amount and a failure at
 * several of these writes.
 */
#include "core/records/prefs/prefs.h"
#include "fees/saving/managementfeenote.h"
#include "tests/fees/saving/feesavefixture.h"
#include "tests/support/faultinjection.h"

namespace {

using kvbtest::FeeSaveTest;

TEST_F(FeeSaveTest, ManagementFeesAreASettledNoteWaitingForItsPrint)
{
    EXPECT_EQ(kvb::CreateTaxeGestion(5, 1000, 0.05, QStringLiteral("70643000"), QStringLiteral("44571000")), u"F00013"_qs);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(6)), u"13"_qs);
    const QStringList notes = Rows("SELECT NUM, NUMKVB, CANEVAS, OBJET, TOTAL, TERMINE, ITYPEACTE FROM TAXE");
    ASSERT_EQ(notes.size(), 1);
    // The test does not fix the note's number, so it is read from the row and put into the rows
    // expected below.
    const QString note = notes.first().section(u'|', 0, 0);
    // The total is 1000 x 0.05 = 50, plus 20% tax of 10, hence 60.
    EXPECT_EQ(notes.first().section(u'|', 1), u"5|GESTION|HON. GESTION |60|1|2"_qs);
    EXPECT_EQ(Rows("SELECT NUMFAC, NUMJTX FROM FACTMP"), QStringList(u"F00013|"_qs + note));
    // Every line is stored twice under one UNIQUE_ID: first without invoice number and with amount
    // 0, then with both.
    EXPECT_EQ(Rows("SELECT NUMJTX, NUMFAC, CPT, LIB, QTBASE, PRIX, MT, UNIQUE_ID, PASREPORT FROM LIGNES_TAXE ORDER BY NUM"),
              QStringList({note + u"||70643000|HONORAIRES DE GESTION|||0|1|0"_qs,
                           note + u"|F00013|70643000|HONORAIRES DE GESTION|1 000,00|5,00%|50|1|0"_qs,
                           note + u"||44571000|TVA|||0|2|0"_qs, note + u"|F00013|44571000|TVA|TOT7|20,00%|10|2|0"_qs}));
}

TEST_F(FeeSaveTest, ManagementFeesBelowZeroAreACreditNoteAndNoneWriteNothing)
{
    EXPECT_EQ(kvb::CreateTaxeGestion(5, 0, 0.05, QStringLiteral("70643000"), QStringLiteral("44571000")), QString());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TAXE"), QStringList(u"0"_qs));
    EXPECT_EQ(kvb::CreateTaxeGestion(5, -100, 0.05, QStringLiteral("70643000"), QStringLiteral("44571000")), u"A00001"_qs);
    // A credit note takes its number from the A counter, so the F counter stays at 12.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(6)), u"12"_qs);
}

TEST_F(FeeSaveTest, ManagementFeesFailingAtAnyWriteLeaveNoRowAndNoNumberUsed)
{
    // The last fault strikes at the second line, when the note and its first line are already
    // written, so those must be undone too.
    kvbtest::ExpectWholeAtEachFault(db,
                                    {u"BEFORE INSERT ON TAXE"_qs, u"BEFORE UPDATE ON PREF"_qs, u"BEFORE INSERT ON FACTMP"_qs,
                                     u"BEFORE INSERT ON LIGNES_TAXE WHEN NEW.UNIQUE_ID=2"_qs},
                                    {u"TAXE"_qs, u"LIGNES_TAXE"_qs, u"FACTMP"_qs, u"PREF"_qs}, [&] {
                                        kvb::CreateTaxeGestion(5, 1000, 0.05, QStringLiteral("70643000"),
                                                               QStringLiteral("44571000"));
                                    });
    // The lock on the invoice numbers must be released on failure as well.
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::FeeInvoices));
}

} // namespace
