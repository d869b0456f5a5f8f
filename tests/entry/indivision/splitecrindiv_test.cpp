/*
 * Checks how a posted entry on an undivided account is spread over its co-owners. SplitEcrIndiv
 * reads the shares in INDIV and, for each share that isn't too small, writes a line in journal 41
 * for the co-owner and an opposite one on the undivided account. The tests post a source line,
 * split it and read journal 41 back. The rewriting of insurance labels is tested apart, without a
 * database.
 */
#include "entry/indivision/splitecrindiv.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

class SplitEcrIndivTest : public kvbtest::PostingDbTest {
protected:
    // Writes the source line straight into ECR under journal 70, so it can't be confused with the
    // lines of the split. It leaves the account totals untouched.
    void postOn(int noecr, qint32 numCpt, double mt, const QString& label = "LOYER MARS", const QString& codeLf = "")
    {
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, CODELF, NUMLF, CENTRALISE) "
                   "VALUES (?, 0, ?, 70, #03/16/2026#, ?, ?, ?, 4, FALSE)",
                   {noecr, numCpt, label, mt, codeLf});
    }
    // Only journal 41 is read, and the order by entry number makes the returned amounts comparable
    // with a fixed list.
    std::vector<double> shares(qint32 owner)
    {
        std::vector<double> got;
        platform::db::Recordset rs = db.OpenRecordset("SELECT MT FROM ECR WHERE NUMCPT=? AND NUMJRL=41 ORDER BY NOECR", 0,
                                                      {owner});
        for (; !rs.Eof(); rs.MoveNext())
            got.push_back(rs.Value("MT").number());
        return got;
    }
};

TEST_F(SplitEcrIndivTest, TheLastCoOwnerTakesTheRemainder)
{
    postOn(1, undivided, 1000);
    kvb::SplitEcrIndiv("1", false, 0);
    // One third of 1000 is rounded to 333.33; the last co-owner gets 1000 - 333.33 = 666.67, so no
    // centime is lost.
    EXPECT_EQ(shares(coOwner1), std::vector<double>{333.33});
    EXPECT_EQ(shares(coOwner2), std::vector<double>{666.67});
    EXPECT_EQ(shares(undivided), (std::vector<double>{-333.33, -666.67}));
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NUMCPT=? AND NUMJRL=41", {coOwner1}).text(),
              "EN INDIV. 1/3 - LOYER MARS");
    // The undivided account has two lines in journal 41, and MT<-400 picks the one of -666.67.
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NUMCPT=? AND NUMJRL=41 AND MT<-400", {undivided}).text(),
              "A 4112-000052 MARTIN JEANNE - EN INDIV. 2/3 - EN INDIV. 2/3 - LOYER MARS");
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMJRL=41 AND NUMLF=4"), 4);
    EXPECT_DOUBLE_EQ(balance(coOwner2), 666.67);
}

TEST_F(SplitEcrIndivTest, ThirdsAndShareTooSmall)
{
    db.Execute("DELETE FROM INDIV");
    const qint32 third = addAccount("4112", "000053", "MARTIN LOUIS");
    addShare(undivided, coOwner1, "1/3");
    addShare(undivided, coOwner2, "1/3");
    addShare(undivided, third, "1/3");
    postOn(1, undivided, 100);
    // Entry 1 is still found among other items separated by slashes. Three rounded thirds would
    // make 99.99, so the last co-owner takes 33.34.
    kvb::SplitEcrIndiv("x/1/0", false, 0);
    EXPECT_EQ(shares(coOwner1), std::vector<double>{33.33});
    EXPECT_EQ(shares(coOwner2), std::vector<double>{33.33});
    EXPECT_EQ(shares(third), std::vector<double>{33.34});

    db.Execute("DELETE FROM INDIV");
    db.Execute("DELETE FROM ECR");
    // 0,1% of 4 is 0.004, which rounds to nothing: no line is written for this share, and the two
    // halves get 2 each.
    addShare(undivided, coOwner1, "0,1%");
    addShare(undivided, coOwner2, "1/2");
    addShare(undivided, third, "1/2");
    postOn(1, undivided, 4);
    kvb::SplitEcrIndiv("1", false, 0);
    EXPECT_TRUE(shares(coOwner1).empty());
    EXPECT_EQ(shares(coOwner2), std::vector<double>{2});
    EXPECT_EQ(shares(third), std::vector<double>{2});
}

TEST_F(SplitEcrIndivTest, OnlyOwnerClassesAreSplit)
{
    // The client is marked as undivided and has a share, so its class alone explains why nothing
    // is split.
    db.Execute("UPDATE CPT SET INDIV=1 WHERE NUM=?", {client});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/2')", {client, client2});
    postOn(1, client, 100);
    kvb::SplitEcrIndiv("1", false, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMJRL=41"), 0);
}

TEST(IndivInsuranceLabel, TheInsuredBaseTakesTheShare)
{
    // Each term of the base is halved, 100 to 50 and 20 to 10, and the absent third term is
    // written as 0,00. The code is matched whatever its case.
    EXPECT_EQ(kvb::IndivInsuranceLabel("ASSURANCE LOYER SUR (100,00+20,00)", "ass3", 0.5),
              "ASSURANCE LOYER SUR (50,00+10,00+0,00)");
    EXPECT_EQ(kvb::IndivInsuranceLabel("ASSURANCE SANS BASE", "ASS3", 0.5), "ASSURANCE SANS BASE");
    EXPECT_EQ(kvb::IndivInsuranceLabel("PRIME GLI SUR 300,00", "ASS1", 0.5), "PRIME GLI SUR 150,00");
}

} // namespace
