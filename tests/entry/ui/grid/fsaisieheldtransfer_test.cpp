// Which typed lines the entry window posts and which it holds as EDI transfers: only the pieces
// "E" and "M" themselves are held; any other piece, even one beginning with those letters, is an
// ordinary entry with its totals, its centralisation and its number.
#include "core/edi/transfers/edirequestnumber.h"
#include "tests/entry/ui/grid/fsaisiefixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using kvbtest::FSaisieTest;

class FSaisieHeldTransferTest : public FSaisieTest {
protected:
    void post()
    {
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
        QTest::keyClick(window, Qt::Key_F8);
    }
};

TEST_F(FSaisieHeldTransferTest, APieceBeginningWithMIsAnOrdinaryEntry)
{
    keys("12");
    keys("4110-123");
    keys("150");
    keys("MUT12");
    keys("MUTATION DUPONT");
    keys("*");
    keys("70610000");
    keys("150-");
    keys("");
    keys("MUTATION DUPONT");
    ASSERT_EQ(window->Model().LineCount(), 3u) << window->Model().Shown().join('\n').toStdString();
    EXPECT_EQ(window->Model().Line(0).noEcr, 1);
    EXPECT_FALSE(window->Model().SasShown(0));
    post();

    ASSERT_EQ(window->Model().LineCount(), 1u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND AVANCE=0 AND PIECE='MUT12' AND CENTRALISE=TRUE"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR>=800000 OR AVANCE=2"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS"), 0);
    EXPECT_DOUBLE_EQ(balance(client), 150);
    EXPECT_DOUBLE_EQ(balance(fees), -150);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=?", {clientsCollective}), 150);
    EXPECT_EQ(window->Model().Line(0).noEcr, 2);
}

TEST_F(FSaisieHeldTransferTest, AHeldTransferKeepsItsRequestNumberAndDetails)
{
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, "9.2");
    db.Execute("INSERT INTO VRTVALID (NOEDI, PIECE) VALUES (41, 'E')");
    keys("12");
    keys("4110-123");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "devient débiteur de 40€. Confirmez-vous l'opération ?");
    keys("40-");
    keys("E");
    keys("VIREMENT MARTIN");
    ASSERT_EQ(window->Model().LineCount(), 2u) << window->Model().Shown().join('\n').toStdString();
    EXPECT_TRUE(window->Model().SasShown(0));
    // What the transfer-details dialog hands back: bank details, then the payment type and
    // nature, the ordering party and the ultimate beneficiary.
    window->Model().Line(0).sBQ = "CAV\t30002\t00550\t0000157841Z\t25\tCREDIT LYONNAIS\tPARIS\tM. MARTIN\t1\t"
                                  "FR7630002005500000157841Z25\tCRLYFRPP\tFRANCE\t0\t75001\tPARIS\t0\t\tSALA\t"
                                  "Salaires\tPENS\tPension\tETUDE\tM. MARTIN FILS\t";
    post();

    ASSERT_EQ(window->Model().LineCount(), 1u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=800001 AND AVANCE=2 AND PIECE='E'"), 1);
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT+CREDIT FROM CPT WHERE NUM=?", {client}), 0);
    platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM VIREMENTS WHERE NOECR=800001", 0);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Value("AVANCE").number(), 2);
    EXPECT_EQ(rs.Value("NOEDI").number(), 42);
    EXPECT_EQ(rs.Value("BENEF").text(), QString("M. MARTIN"));
    EXPECT_EQ(rs.Value("CODETYPEPMT").text(), QString("SALA"));
    EXPECT_EQ(rs.Value("LIBNATPMT").text(), QString("Pension"));
    EXPECT_EQ(rs.Value("NOMBENEFULT").text(), QString("M. MARTIN FILS"));
    EXPECT_EQ(rs.Value("INDICE").number(), 1);
    EXPECT_EQ(rs.Value("ITOT").number(), 1);
    EXPECT_DOUBLE_EQ(rs.Value("TOT").number(), 40);
    rs.Close();
    EXPECT_EQ(kvb::GetLastNoEdi(true), 42);
    // The held band moves on; the ordinary band does not.
    EXPECT_EQ(window->Model().Line(0).noEcr, 1);
}

} // namespace
