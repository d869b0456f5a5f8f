// The levies on the interest paid to a client account's beneficiaries: computed, posted as one
// journal-70 entry, reversed, the month's row kept up to date, all or nothing.
#include "core/amounts/amounts.h"
#include "core/records/declarations/ifumonthtotals.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/levies/ifulevies.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

class IfuLeviesTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        levyAccount = addLevyRates();
    }

    // A beneficiary of the client account.
    qint32 benef(const QString& name, const QString& part, int resident = 1, int exempt = 0, const QString& pays = "FRANCE",
                 int statut = 0)
    {
        db.Execute("INSERT INTO INTERV (ADR1, IFU_BENEF, IFU_STATUT, IFU_RESIDENT, IFU_DISPENSEPL, IFU_PAYS, DELETED) "
                   "VALUES (?, 1, ?, ?, ?, ?, 0)",
                   {name, statut, resident, exempt, pays});
        const qint32 num = qint32(number("SELECT MAX(NUM) FROM INTERV"));
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV, IFU_PART) VALUES (?, ?, ?)", {client, num, part});
        return num;
    }

    // The interest credited to the client, as a closing posts it.
    qint32 interest(double mt, const QString& date = "16/03/2026", int avance = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, DATE, AVANCE, NUMCPT, MT, LIBELLE, PIECE) VALUES (7, 10, ?, ?, ?, ?, "
                   "'INTERETS VERSES', 'R0000010')",
                   {platform::CDate(date), avance, client, mt});
        return qint32(number("SELECT MAX(NUM) FROM ECR"));
    }

    static QString whole(const platform::Variant& value) { return QString::number(qint64(value.number())); }

    static QString amount(const platform::Variant& value) { return QString::number(value.isNull() ? 0.0 : value.number(), 'f', 2); }

    // NUMINTERV is left out: each row by its base, levies and labels.
    QStringList levyRows(const QString& where = "1=1")
    {
        QStringList rows;
        platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM IFU_IMPOT WHERE " + where + " ORDER BY NUM");
        for (; !rs.Eof(); rs.MoveNext())
            rows.append(QStringList{amount(rs.Value("ASSIETTE")), amount(rs.Value("PREL1")), amount(rs.Value("PREL2_1")),
                                    amount(rs.Value("PREL2_2")), amount(rs.Value("PREL2_3")), amount(rs.Value("PREL2")),
                                    rs.Value("LIB1").text(), whole(rs.Value("CONTREPASSE"))}
                            .join('|'));
        rs.Close();
        return rows;
    }

    QStringList levyLines()
    {
        QStringList lines;
        platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM ECR WHERE NUMJRL=70 ORDER BY NUM");
        for (; !rs.Eof(); rs.MoveNext())
            lines.append(QStringList{whole(rs.Value("NOECR")), whole(rs.Value("NUMCPT")), rs.Value("LIBELLE").text(),
                                     amount(rs.Value("MT")), rs.Value("TYPEECR").text(), whole(rs.Value("AVANCE"))}
                             .join('|'));
        rs.Close();
        return lines;
    }

    QStringList books()
    {
        return kvbtest::TablesRows(db, {"ECR", "CPT", "IFU_IMPOT", "IFU_VRT"});
    }

    qint32 levyAccount = 0;
};

TEST_F(IfuLeviesTest, TwoHalvesGiveOneBalancedEntryOfSixLines)
{
    benef("Martin", "50%");
    benef("Bernard", "50%");
    qint32 line = interest(100);
    const QString summary = kvb::CalcIfuLevies(line, false, false);

    EXPECT_EQ(levyRows(), QStringList({"50.00|6.40|4.60|0.25|3.75|8.60|PRELEV. FORF. OBLIG. DE BERNARD : 12,80% SUR 50% DE 100,00 EUR|0",
                                       "50.00|6.40|4.60|0.25|3.75|8.60|PRELEV. FORF. OBLIG. DE MARTIN : 12,80% SUR 50% DE 100,00 EUR|0"}));
    const QString client = QString::number(this->client), levy = QString::number(levyAccount);
    EXPECT_EQ(levyLines(),
              QStringList({"8|" + client + "|A 44260000 - PRELEV. FORF. OBLIG. DE BERNARD : 12,80% SUR 50% DE 100,00 EUR|-6.40|IFU_PREL1|0",
                           "8|" + client + "|A 44260000 - PRELEV. SOC. DE BERNARD : 17,20% SUR 50% DE 100,00 EUR|-8.60|IFU_PREL2|0",
                           "8|" + client + "|A 44260000 - PRELEV. FORF. OBLIG. DE MARTIN : 12,80% SUR 50% DE 100,00 EUR|-6.40|IFU_PREL1|0",
                           "8|" + client + "|A 44260000 - PRELEV. SOC. DE MARTIN : 17,20% SUR 50% DE 100,00 EUR|-8.60|IFU_PREL2|0",
                           "8|" + levy + "|DE 4110-000123 - PRELEV. FORF. OBLIG. SUR 100,00 EUR|12.80|IFU_PREL1|0",
                           "8|" + levy + "|DE 4110-000123 - PRELEV. SOC. SUR 100,00 EUR|17.20|IFU_PREL2|0"}));
    EXPECT_DOUBLE_EQ(number("SELECT SUM(MT) FROM ECR WHERE NUMJRL=70"), 0);
    EXPECT_DOUBLE_EQ(balance(this->client), -30);
    EXPECT_DOUBLE_EQ(balance(levyAccount), 30);
    EXPECT_EQ(summary.split("\r\n").size(), 6);
    EXPECT_EQ(summary.split("\r\n").first(),
              "70\t4110-000123\tDUPONT\tA 44260000 - PRELEV. FORF. OBLIG. DE BERNARD : 12,80% SUR 50% DE 100,00 EUR\t-6,40");
    const qint32 first = qint32(number("SELECT MIN(NUM) FROM ECR WHERE NUMJRL=70"));
    EXPECT_EQ(count("SELECT * FROM IFU_IMPOT WHERE NUMECR=? AND ECR_NOECR=7 AND ECR_PIECE='R0000010' AND CPT_NCPT='000123' "
                    "AND CPT_CLASSE='4110'",
                    {first}),
              2);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM IFU_VRT WHERE DATE=?", {QDate(2026, 3, 1)}), 13 + 9 + 1 + 8)
        << "each component and the compulsory total rounded to units apart";
}

TEST_F(IfuLeviesTest, EachKindOfBeneficiary)
{
    struct Case {
        const char* name;
        const char* part;
        int resident, exempt, statut;
        const char* pays;
        QString row;
        const char* nonResidentPays;
    };
    const Case cases[] = {
        {"seul", "1", 1, 0, 0, "FRANCE", "100.00|12.80|9.20|0.50|7.50|17.20|PRELEV. FORF. OBLIG. DE SEUL : 12,80% SUR 100,00 EUR|0", ""},
        {"loin", "1", 2, 0, 0, "Belgique", "100.00|0.00|0.00|0.00|0.00|0.00|RETENUE A LA SOURCE DE LOIN : 0,00% SUR 100,00 EUR|0",
         "Belgique"},
        {"dispense", "1", 1, 1, 0, "FRANCE", "100.00|0.00|9.20|0.50|7.50|17.20|PRELEV. FORF. OBLIG. DE DISPENSE : 0,00% SUR 100,00 EUR|0",
         ""},
        {"societe", "1", 1, 0, 1, "FRANCE", "100.00|0.00|0.00|0.00|0.00|0.00|PRELEV. FORF. OBLIG. DE SOCIETE : 0,00% SUR 100,00 EUR|0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Execute("DELETE FROM CPTINTERV");
        db.Execute("DELETE FROM IFU_IMPOT");
        db.Execute("DELETE FROM ECR");
        benef(c.name, c.part, c.resident, c.exempt, c.pays, c.statut);
        qint32 line = interest(100);
        kvb::CalcIfuLevies(line, false, false);
        EXPECT_EQ(levyRows(), QStringList({c.row}));
        EXPECT_EQ(value("SELECT NONRESIDENT_PAYS FROM IFU_IMPOT").text(), c.nonResidentPays);
        EXPECT_EQ(count("SELECT * FROM ECR WHERE NUMJRL=70 AND LIBELLE LIKE '*ET/OU RETENUE A LA SOURCE*'", {}), c.resident == 2 ? 1 : 0);
    }
}

TEST_F(IfuLeviesTest, ThirdsAndAWholeUnitOffice)
{
    for (const char* name : {"A", "B", "C"})
        benef(name, "1/3");
    qint32 line = interest(100);
    kvb::CalcIfuLevies(line, false, false);
    EXPECT_EQ(count("SELECT * FROM IFU_IMPOT WHERE ASSIETTE=33.33 AND LIB2 LIKE '*SUR 1/3 DE 100,00 EUR'", {}), 3);

    db.Execute("DELETE FROM IFU_IMPOT");
    kvb::SetAmountFormat("##,###,###,##0");
    line = interest(1000);
    kvb::CalcIfuLevies(line, false, false);
    EXPECT_EQ(count("SELECT * FROM IFU_IMPOT WHERE ASSIETTE=333 AND PREL1=43 AND PREL2_1=31 AND PREL2_2=2 "
                    "AND LIB1 LIKE '*: 13% SUR 1/3 DE 1 000 EUR'", {}),
              3);
}

TEST_F(IfuLeviesTest, ASimulationWritesNothingAndShowsWhatThePostingWould)
{
    benef("Martin", "50%");
    benef("Bernard", "50%", 2, 0, "ESPAGNE");
    qint32 line = interest(100);
    const qint32 real = line;
    const QStringList before = books();
    const QString simulated = kvb::CalcIfuLevies(line, true, false);
    EXPECT_EQ(line, -1);
    EXPECT_EQ(books(), before);
    line = real;
    EXPECT_EQ(kvb::CalcIfuLevies(line, false, false), simulated);
    EXPECT_TRUE(simulated.contains("PRELEV. FORF. OBLIG. ET/OU RETENUE A LA SOURCE SUR 100,00 EUR"));
}

TEST_F(IfuLeviesTest, AnAdvanceLineAndALineOfAnEarlierDay)
{
    benef("Martin", "1");
    qint32 advance = interest(100, "17/03/2026", 9);
    kvb::CalcIfuLevies(advance, false, false);
    EXPECT_EQ(count("SELECT * FROM ECR WHERE NUMJRL=70 AND AVANCE=9 AND NOECR=8 AND DATE=?", {QDate(2026, 3, 17)}), 4);
    EXPECT_EQ(count("SELECT * FROM IFU_IMPOT WHERE DATE=?", {QDate(2026, 3, 17)}), 1);
    EXPECT_DOUBLE_EQ(balance(client), 0) << "advance lines move no total";

    qint32 earlier = interest(100, "02/03/2026");
    kvb::CalcIfuLevies(earlier, false, false);
    EXPECT_EQ(count("SELECT * FROM ECR WHERE NUMJRL=70 AND AVANCE=0 AND NOECR=8 AND DATE=?", {QDate(2026, 3, 16)}), 4);
}

TEST_F(IfuLeviesTest, AReversalAddsNegatedTwinsAndEmptiesTheMonth)
{
    benef("Martin", "50%");
    benef("Bernard", "50%");
    qint32 line = interest(100);
    kvb::CalcIfuLevies(line, false, false);
    const qint32 first = qint32(number("SELECT MIN(NUM) FROM ECR WHERE NUMJRL=70"));

    kvb::ReverseIfuLevies(first);
    EXPECT_EQ(count("SELECT * FROM IFU_IMPOT WHERE CONTREPASSE=-1", {}), 2);
    EXPECT_EQ(count("SELECT * FROM IFU_IMPOT WHERE CONTREPASSE=? AND PREL1=-6.4 AND PREL2=-8.6 AND PREL2_1=4.6 AND ASSIETTE=-50 "
                    "AND NUMECR>0",
                    {first}),
              2);
    EXPECT_EQ(count("SELECT * FROM ECR WHERE NUMJRL=70 AND NOECR=9 AND LIBELLE LIKE 'ANNUL. ECR. 8 DU 16/03 - *'", {}), 6);
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NUMJRL=70 AND NOECR=9 AND NUMCPT=? AND TYPEECR='IFU_PREL1'", {levyAccount}).text(),
              "ANNUL. ECR. 8 DU 16/03 - DE 4110-000123 - PRELEV. FORF. OBLIG. SUR -100,00 EUR");
    EXPECT_DOUBLE_EQ(balance(client), 0);
    EXPECT_DOUBLE_EQ(balance(levyAccount), 0);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM IFU_VRT WHERE DATE=?", {QDate(2026, 3, 1)}), 0);
    EXPECT_EQ(count("SELECT * FROM ECR WHERE CENTRALISE=FALSE AND NUMJRL=70 AND NOECR=9", {}), 0);

    const QStringList after = books();
    kvb::ReverseIfuLevies(first);
    EXPECT_EQ(books(), after) << "a reversed entry is not reversed again";
}

TEST_F(IfuLeviesTest, AFailureAtAnyWriteLeavesTheBooksAsTheyWere)
{
    benef("Martin", "50%");
    benef("Bernard", "50%");
    qint32 line = interest(100);
    ASSERT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    const QStringList writes = {"BEFORE INSERT ON IFU_IMPOT", "BEFORE INSERT ON ECR", "BEFORE UPDATE OF DEBIT ON CPT",
                                "BEFORE UPDATE OF CREDIT ON CPT", "BEFORE UPDATE OF NUMECR ON IFU_IMPOT",
                                "BEFORE INSERT ON IFU_VRT"};
    kvbtest::ExpectWholeAtEachFault(db, writes, {"ECR", "CPT", "IFU_IMPOT", "IFU_VRT"}, [&] {
        qint32 num = line;
        kvb::CalcIfuLevies(num, false, false);
    });
    kvb::CalcIfuLevies(line, false, false);
    const qint32 first = qint32(number("SELECT MIN(NUM) FROM ECR WHERE NUMJRL=70"));
    kvbtest::ExpectWholeAtEachFault(db, QStringList{"BEFORE INSERT ON IFU_IMPOT", "BEFORE UPDATE OF CONTREPASSE ON IFU_IMPOT", "BEFORE INSERT ON ECR",
                                                "BEFORE UPDATE OF DEBIT ON CPT", "BEFORE UPDATE OF CREDIT ON CPT",
                                                "BEFORE UPDATE OF NUMECR ON IFU_IMPOT", "BEFORE UPDATE ON IFU_VRT"},
                                    {"ECR", "CPT", "IFU_IMPOT", "IFU_VRT"}, [&] { kvb::ReverseIfuLevies(first); });
    EXPECT_TRUE(kvb::HoldsLockRec(kvb::lockrec::Posting)) << "the caller's lock is left to the caller";
    kvb::UnlockRec(kvb::lockrec::Posting);
}

TEST_F(IfuLeviesTest, TheMonthStillToPay)
{
    benef("Martin", "1");
    qint32 line = interest(100);
    kvb::CalcIfuLevies(line, false, false);
    EXPECT_DOUBLE_EQ(kvb::GetIfuLevyToPay("03/2026"), 31);
    struct Case {
        const char* label;
        double mt;
        double toPay;
    };
    const Case cases[] = {{"2777/0326/ VIREMENT SIE", -31, 0}, {"REGLEMENT 2777/202603/", -31, 0}, {"2777 DE 0326", 0, 0},
                          {"2777/0226/ MOIS PRECEDENT", -31, 31}, {"REGLEMENT 0326", -31, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, DATE, NUMCPT, MT, LIBELLE) VALUES (50, 12, ?, ?, ?, ?)",
                   {QDate(2026, 3, 16), levyAccount, c.mt, c.label});
        EXPECT_DOUBLE_EQ(kvb::GetIfuLevyToPay("03/2026"), c.toPay);
        db.Execute("DELETE FROM ECR WHERE NOECR=50");
    }
}

} // namespace
