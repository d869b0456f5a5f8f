// The VAT return aid of a month read back from the job it drew into, and the results it leaves
// for the CA3 form.
#include "declarations/vat/vataidresults.h"
#include "declarations/vat/vatreturnaid.h"
#include "platform/vb/variant/conversions.h"
#include "tests/declarations/vat/vatfixture.h"

namespace {

using kvb::declarations::LastVatAidResults;

class VatReturnAid : public kvbtest::VatYearTest {
protected:
    QStringList printMonth(int month)
    {
        kvb::OpenPrintJob(QStringLiteral("Aide"));
        EXPECT_TRUE(kvb::declarations::PrintDeclTVAAide(month, false));
        kvb::ClosePrintJob();
        return bare(playedTexts());
    }

    QString labelOf(int noecr)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT LIBELLE FROM ECR WHERE NOECR=?", 0, {noecr});
        const QString label = platform::CStr(rs.Value("LIBELLE"));
        rs.Close();
        return label;
    }
};

TEST_F(VatReturnAid, AMonthByRateWithItsRecapAndResults)
{
    postMarch();
    const QStringList words = printMonth(3);
    const QString all = words.join(u'\n');
    EXPECT_TRUE(words.contains(QStringLiteral("TVA Déductible : MARS"))) << all.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("TVA Collectée : MARS")));
    // Printing leaves the books as they are: the label keeps its blank after "TVA".
    EXPECT_EQ(labelOf(1), QStringLiteral("TVA 20,00*1 000,00"));
    const qsizetype normal = words.indexOf(QStringLiteral("Taux 20,00"));
    const qsizetype reduced = words.indexOf(QStringLiteral("Taux 5,50"));
    const qsizetype recap = words.indexOf(QStringLiteral("TOTAUX S/TAUX"));
    const qsizetype undetermined = words.indexOf(QStringLiteral("Taux indéterminé"));
    ASSERT_GE(normal, 0) << all.toStdString();
    EXPECT_GT(reduced, normal);
    EXPECT_GT(recap, reduced);
    EXPECT_GT(undetermined, recap); // after the recap, out of its figures
    EXPECT_TRUE(words.mid(undetermined).contains(QStringLiteral("FRAIS DIVERS")));
    EXPECT_FALSE(words.mid(0, undetermined).contains(QStringLiteral("FRAIS DIVERS")));
    // The recap splits the fixed assets' VAT into its own column.
    const qsizetype twenty = words.indexOf(QStringLiteral("20"), recap - 12);
    ASSERT_GE(twenty, 0);
    EXPECT_EQ(words.mid(twenty, 4), QStringList({"20", "1 500,00", "200,00", "100,00"}));
    EXPECT_EQ(words.mid(recap, 4), QStringList({"TOTAUX S/TAUX", "1 700,00", "211,00", "100,00"}));
    const qsizetype accounts = words.indexOf(QStringLiteral("TOTAUX COMPTES"));
    EXPECT_EQ(words.mid(accounts, 3), QStringList({"TOTAUX COMPTES", "218,00", "100,00"}));
    const qsizetype difference = words.indexOf(QStringLiteral("DIFFERENCE"));
    EXPECT_EQ(words.mid(difference, 3), QStringList({"DIFFERENCE", "-7,00", "0,00"}));
    // The revenue account at the rate of its entry's VAT line; the exempt one left out.
    EXPECT_TRUE(words.contains(QStringLiteral("EMOLUMENTS - À 20,00 %")));
    EXPECT_FALSE(all.contains(QStringLiteral("DEBOURS - ")));

    const auto& results = LastVatAidResults();
    EXPECT_DOUBLE_EQ(results.normalBase, 1000);
    EXPECT_DOUBLE_EQ(results.normalTax, 200);
    EXPECT_DOUBLE_EQ(results.totalBase, 1000);
    EXPECT_DOUBLE_EQ(results.zeroRateBase, 0);
    EXPECT_DOUBLE_EQ(results.deductibleOther, 218);
    EXPECT_DOUBLE_EQ(results.deductibleFixedAssets, 100);
    const qsizetype collectedDifference = words.lastIndexOf(QStringLiteral("DIFFERENCE"));
    EXPECT_EQ(words.mid(collectedDifference, 2), QStringList({"DIFFERENCE", "50,00"}));
    // The lines found by rate are the user's selection.
    EXPECT_EQ(count("SELECT * FROM SELTMP WHERE USER=7", {}), 3);
}

TEST_F(VatReturnAid, WithoutAFixedAssetsAccountEveryDeductibleAccountIsOther)
{
    postMarch();
    kvb::WritePref(kvb::Pref(36), "");
    kvb::WritePref(kvb::Pref(35), "");
    printMonth(3);
    EXPECT_DOUBLE_EQ(LastVatAidResults().deductibleOther, 318);
    EXPECT_DOUBLE_EQ(LastVatAidResults().deductibleFixedAssets, 0);
    // No collected VAT account set: nothing for the form, not the balance of the whole ledger.
    EXPECT_DOUBLE_EQ(LastVatAidResults().normalBase, 0);
}

TEST_F(VatReturnAid, CarryOverBasesFromTheFeeLines)
{
    const qint32 normalNote = addNote(client, "T20");
    const qint32 reducedNote = addNote(client, "T21");
    db.Execute("UPDATE TAXE SET ITYPETVA=1 WHERE NUM=?", {reducedNote});
    for (const auto& [note, mt] : {std::pair{normalNote, -20.0}, {reducedNote, -5.5}})
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NOREPORT, DATEKVB, CPT, MT) VALUES (?, 12, #03/20/2024#, '44566000', ?)",
                   {note, mt});
    post(9, QDate(2024, 3, 20), deductible, -25.5, QStringLiteral("REPORT N°12"));
    const QStringList words = printMonth(3);
    const qsizetype line = words.indexOf(QStringLiteral("REPORT N°12"));
    ASSERT_GE(line, 0) << words.join(u'\n').toStdString();
    EXPECT_EQ(words.mid(line + 1, 3), QStringList({"( 20%)   100,00", "(5,50%)   100,00", "25,50"}));
    const qsizetype taxe = words.indexOf(QStringLiteral("TAXE (5,50)"));
    ASSERT_GE(taxe, 0);
    EXPECT_EQ(words.mid(taxe, 4), QStringList({"TAXE (5,50)", "100,00", "5,50", "0,00"}));
    EXPECT_EQ(words.mid(words.indexOf(QStringLiteral("TVA S/TAXES")), 4), QStringList({"TVA S/TAXES", "100,00", "20,00", "0,00"}));
}

TEST_F(VatReturnAid, AMonthWithoutVatStillPrintsTheRecapWithTheBalances)
{
    post(7, QDate(2024, 2, 9), deductible, -50, QStringLiteral("TVA20,00*250,00"));
    const QStringList words = printMonth(3);
    EXPECT_FALSE(words.contains(QStringLiteral("Taux 20,00")));
    const qsizetype accounts = words.indexOf(QStringLiteral("TOTAUX COMPTES"));
    ASSERT_GE(accounts, 0);
    EXPECT_EQ(words.mid(accounts, 3), QStringList({"TOTAUX COMPTES", "50,00", "0,00"}));
    // No collected VAT moved: nothing for the form.
    EXPECT_DOUBLE_EQ(LastVatAidResults().totalBase, 0);
    EXPECT_DOUBLE_EQ(LastVatAidResults().normalTax, 0);
}

TEST_F(VatReturnAid, ABlankAfterTvaFindsTheRateWithoutRewritingTheLabel)
{
    post(1, QDate(2024, 3, 5), deductible, -100, QStringLiteral("TVA 20*500,00"));
    const QStringList words = printMonth(3);
    const qsizetype normal = words.indexOf(QStringLiteral("Taux 20,00"));
    ASSERT_GE(normal, 0) << words.join(u'\n').toStdString();
    EXPECT_GT(words.indexOf(QStringLiteral("TVA 20*500,00")), normal);
    EXPECT_FALSE(words.contains(QStringLiteral("Taux indéterminé")));
    EXPECT_EQ(labelOf(1), QStringLiteral("TVA 20*500,00"));
}

TEST_F(VatReturnAid, ARangeNamesItsDates)
{
    post(1, QDate(2024, 3, 5), deductible, -200, QStringLiteral("TVA20,00*1 000,00"));
    kvb::OpenPrintJob(QStringLiteral("Aide"));
    kvb::declarations::PrintDeclTVAAide(0, false, QStringLiteral("01/03/2024"), QStringLiteral("15/03/2024"));
    kvb::ClosePrintJob();
    const QStringList words = bare(playedTexts());
    EXPECT_TRUE(words.contains(QStringLiteral("TVA Déductible : 01/03/2024 - 15/03/2024")));
    EXPECT_TRUE(words.contains(QStringLiteral("TVA20,00*1 000,00")));
}

TEST_F(VatReturnAid, TwoCollectedRatesFileTheCurrentOneAsNormal)
{
    post(5, QDate(2024, 3, 9), fees, 1000, QStringLiteral("HONORAIRES"));
    post(5, QDate(2024, 3, 9), collected, 200, QStringLiteral("TVA20,00*1 000,00"));
    post(6, QDate(2024, 3, 10), fees, 500, QStringLiteral("HONORAIRES ANCIENS"));
    post(6, QDate(2024, 3, 10), collected, 98, QStringLiteral("TVA19,60*500,00"));
    printMonth(3);
    const auto& results = LastVatAidResults();
    EXPECT_DOUBLE_EQ(results.normalBase, 1000);
    EXPECT_DOUBLE_EQ(results.normalTax, 200);
    EXPECT_DOUBLE_EQ(results.otherBase, 500);
    EXPECT_DOUBLE_EQ(results.otherTax, 98);
    EXPECT_DOUBLE_EQ(results.totalBase, 1500);
}

TEST_F(VatReturnAid, AFeeInvoiceFilesAtItsNotesRate)
{
    const qint32 note = addNote(client, "T30");
    db.Execute("UPDATE TAXE SET ITYPETVA=1 WHERE NUM=?", {note});
    invoiceLine(note, 1, "F00040", QDate(2024, 3, 12), 400);
    post(10, QDate(2024, 3, 12), fees, 400, QStringLiteral("HONORAIRES"), QStringLiteral("F00040"));
    post(10, QDate(2024, 3, 12), collected, 22, QStringLiteral("TVA20,00*400,00")); // label ignored for an invoice
    const QStringList words = printMonth(3);
    EXPECT_TRUE(words.contains(QStringLiteral("EMOLUMENTS - À 5,50 %"))) << words.join(u'\n').toStdString();
    // The note is listed among the notes at the reduced rate.
    EXPECT_TRUE(words.contains(QStringLiteral("TAXE(S) AU TAUX REDUIT")));
    EXPECT_TRUE(words.contains(QStringLiteral("TOTAL BASE 5,50 %")));
    EXPECT_DOUBLE_EQ(LastVatAidResults().reducedBase, 400);
    EXPECT_DOUBLE_EQ(LastVatAidResults().reducedTax, 22);
}

TEST_F(VatReturnAid, A461CarryOverTakesTheRateOfTheNoteItNames)
{
    const qint32 note = addNote(client, "T77");
    db.Execute("UPDATE TAXE SET ITYPETVA=1 WHERE NUM=?", {note});
    post(11, QDate(2024, 3, 21), deductible, -11, QStringLiteral("4610000 REP -T77 DUPONT"));
    post(12, QDate(2024, 3, 22), deductible, -20, QStringLiteral("4610000 REP -T99 MARTIN")); // no such note
    const QStringList words = printMonth(3);
    const qsizetype named = words.indexOf(QStringLiteral("4610000 REP -T77 DUPONT"));
    ASSERT_GE(named, 0) << words.join(u'\n').toStdString();
    EXPECT_EQ(words.at(named + 1), QStringLiteral("(5,50%)   200,00"));
    const qsizetype unknown = words.indexOf(QStringLiteral("4610000 REP -T99 MARTIN"));
    EXPECT_EQ(words.at(unknown + 1), QStringLiteral("( 20%)   100,00")); // the normal rate
}

TEST_F(VatReturnAid, ALineWithoutReferenceTakesTheInvoiceOfItsEntry)
{
    const qint32 note = addNote(client, "T31");
    db.Execute("UPDATE TAXE SET ITYPETVA=1 WHERE NUM=?", {note});
    invoiceLine(note, 1, "F00041", QDate(2024, 3, 12), 400);
    post(13, QDate(2024, 3, 12), client, -422, QStringLiteral("FACTURE"), QStringLiteral("F00041"));
    post(13, QDate(2024, 3, 12), fees, 400, QStringLiteral("HONORAIRES"));
    const QStringList words = printMonth(3);
    EXPECT_TRUE(words.contains(QStringLiteral("EMOLUMENTS - À 5,50 %"))) << words.join(u'\n').toStdString();
}

} // namespace
