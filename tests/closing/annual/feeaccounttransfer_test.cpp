// The old fee-income sub-accounts moved to their new numbers at the annual closing.
#include "closing/annual/feeaccounttransfer.h"

#include "core/files/progress/scopedprogress.h"
#include "core/records/recordset/hasrows.h"
#include "tests/schema/upgrade/steps/tariffchainfixture.h"

namespace {

class FeeAccountTransferTest : public kvbtest::TariffChainTest {
protected:
    // The steps write on the closing's progress window, which no test installs here.
    kvb::ScopedProgress progress{QString()};
    // The schema step needs the database the base SetUp creates, so it has to come after it.
    void SetUp() override
    {
        TariffChainTest::SetUp();
        kvb::ApplySchemaStep(kvb::MainDb(), 327);
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
    }

    void addGeneral(const char* ncpt, const char* lib)
    {
        // An empty CLASSE is what makes a general account here; title() searches on the same
        // condition, so both must change together.
        kvb::MainDb().Execute(QStringLiteral("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', ?, ?, 0, 0, 0)"),
                              {QString::fromLatin1(ncpt), QString::fromLatin1(lib)});
    }

    QString title(const char* ncpt)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(
            QStringLiteral("SELECT LIB FROM CPT WHERE CLASSE='' AND NCPT=?"), platform::db::dbOpenSnapshot,
            {QString::fromLatin1(ncpt)});
        // A visible word for a missing account, so that it cannot be confused with an account
        // whose title is empty.
        return rs.Eof() ? QStringLiteral("<none>") : platform::CStr(rs.Value(0));
    }
};

TEST(FeeAccountNewNumber, KeepsTheSubAccountOrStartsThe706410OnesAt10)
{
    // 706205 and 706206 keep their last digits under 7064, whereas a 706410 number loses its own:
    // 70641002 gives 70640510, only a starting point that the transfer moves up from when it is
    // taken. Other numbers come back unchanged.
    EXPECT_EQ(kvb::FeeAccountNewNumber("70620512"), "70640512");
    EXPECT_EQ(kvb::FeeAccountNewNumber("70620601"), "70640601");
    EXPECT_EQ(kvb::FeeAccountNewNumber("70641002"), "70640510");
    EXPECT_EQ(kvb::FeeAccountNewNumber("70610000"), "70610000");
}

TEST_F(FeeAccountTransferTest, OldAccountsGoToTheirNewNumbersWithTheirLinesAndTemplates)
{
    // The accounts are chosen to collide. Both 706410 ones start at 70640510, which exists
    // already. The first takes 511; the second finds 511 used and 512 made from 70620512, and ends
    // at 513.
    addGeneral("70620512", "EMOLUMENTS VENTE");
    addGeneral("70620601", "EMOLUMENTS PRETS");
    addGeneral("70641001", "FORMALITES A");
    addGeneral("70641002", "FORMALITES B");
    addGeneral("70640510", "DEJA LA");
    kvb::MainDb().Execute(QStringLiteral("INSERT INTO LIGNES_TAXE (NUMJTX, CPT) VALUES (1, '70620512')"));
    kvb::MainDb().Execute(QStringLiteral("INSERT INTO LIGNES_TAXE (NUMJTX, CPT) VALUES (2, '70641002')"));
    // The account number stands once at the start of a line and once inside a text. Only the first
    // is an account reference to be rewritten.
    WriteTemplate(QStringLiteral("VENTE.CAN"), QStringLiteral("TITRE\r\n70620512.01;EMOL\r\nVOIR 70620512.01\r\n"));
    kvb::TransferCpt706(progress);
    EXPECT_EQ(title("70640512"), "EMOLUMENTS VENTE");
    EXPECT_EQ(title("70640601"), "EMOLUMENTS PRETS");
    EXPECT_EQ(title("70640510"), "DEJA LA");
    EXPECT_EQ(title("70640511"), "FORMALITES A") << "the first free number after the one taken";
    EXPECT_EQ(title("70640513"), "FORMALITES B") << "past the number the first move made";
    // A move must not leave a copy behind under the old number.
    for (const char* old : {"70620512", "70620601", "70641001", "70641002"})
        EXPECT_EQ(title(old), "<none>") << old;
    // Fee lines hold the account number itself as text, so they have to follow the account; a line
    // left on an old number would point to no account.
    EXPECT_FALSE(kvb::MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM LIGNES_TAXE WHERE CPT LIKE '706205*' OR CPT LIKE '706410*'")));
    EXPECT_TRUE(kvb::MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM LIGNES_TAXE WHERE CPT='70640512'")));
    EXPECT_TRUE(kvb::MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM LIGNES_TAXE WHERE CPT='70640513'")));
    // The whole text is compared, so line ends and the untouched VOIR line are checked along with
    // the replacement.
    EXPECT_EQ(kvb::ReadFileText(path(QStringLiteral("data/Canevas/VENTE.CAN"))),
              QStringLiteral("TITRE\r\n70640512.01;EMOL\r\nVOIR 70620512.01\r\n"));
    // Changing a template also records it in MODIFPARAM, under the file name without its
    // extension.
    EXPECT_TRUE(kvb::MainDbHasRows(QStringLiteral("SELECT TOP 1 * FROM MODIFPARAM WHERE VAR='VENTE'")));
}

} // namespace
