#include "archives/entrylist/ecrlisttext.h"

#include "archives/store/archivetables.h"
#include "tests/archives/archivefixture.h"

namespace {

const QString accountQuery =
    QStringLiteral("SELECT * FROM ECR WHERE NOECR>1 AND (AVANCE=0 OR AVANCE=NULL) AND NUMCPT=10 ORDER BY NOECR,NUM");

class EcrListTextTest : public kvbtest::ArchiveTest {
protected:
    void AddCurrent(int noecr, const QDate& date, double mt, const QString& libelle, const QString& piece = QString(),
                    double creditCpt = 0, double debitCpt = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, MT, LIBELLE, AVANCE, PIECE, CENTRALISE, CREDIT_CPT, "
                   "DEBIT_CPT) VALUES (?, ?, 41, 10, ?, ?, 0, ?, False, ?, ?)",
                   {noecr, date, mt, libelle, piece, creditCpt, debitCpt});
    }

    void MakeArchive()
    {
        QDir().mkpath(path("data/ANT"));
        platform::db::Database archive = platform::db::Database::Create(kvb::ArchDbPath());
        kvb::CreateArchCptTables(archive);
        kvb::SetArchDb(archive);
    }

    void AddArchived(int noecr, const QDate& date, double mt, const QString& libelle)
    {
        kvb::ArchDb().Execute("INSERT INTO ECR (NOECR, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, AVANCE, DEV) "
                              "VALUES (?, 10, 41, ?, ?, ?, 0, 0)",
                              {noecr, date, libelle, mt});
    }

    QList<QStringList> Rows(int includeArchive, int grouping, int ascending = 0)
    {
        platform::db::Database used = db;
        QList<QStringList> rows;
        const QString text = kvb::GetEcrListText(used, accountQuery, 1, includeArchive, grouping, ascending);
        for (const QString& row : text.split(u'\r', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(row.endsWith(u'\t'));
            rows << row.split(u'\t');
        }
        return rows;
    }
};

TEST_F(EcrListTextTest, ArchivedYearsComeFirstWithoutTheirRepeatedCarryForward)
{
    MakeArchive();
    AddArchived(1, QDate(2020, 1, 1), 30, "R*31/12/2019 REPORT");
    AddArchived(5, QDate(2020, 3, 1), 100, "VERSEMENT");
    AddArchived(1, QDate(2020, 6, 1), 5, "R*31/05/2020 REPORT");
    AddArchived(6, QDate(2021, 3, 1), 1, "APRES LA REOUVERTURE");
    AddCurrent(1, QDate(2021, 1, 1), 130, "R*31/12/2020 REPORT", QString(), 130, 0);
    AddCurrent(3, QDate(2021, 2, 1), -20, "PAIEMENT", QString(), 130, 20);
    AddCurrent(4, QDate(2021, 2, 5), 10, "VERSEMENT");

    const QList<QStringList> rows = Rows(1, 0);
    ASSERT_EQ(rows.size(), 4);
    const struct {
        const char* noecr;
        const char* date;
        const char* debit;
        const char* credit;
        const char* balance;
        const char* origin;
    } expected[] = {
        {"1", "01/01/2020", "", "30", "30", "1"},
        {"5", "01/03/2020", "", "100", "130", "1"},
        {"3", "01/02/2021", "20", "", "110", "2"},  // the stored account totals
        {"4", "05/02/2021", "", "10", "120", "2"}, // no stored totals: the running balance
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].size(), 18);
        EXPECT_EQ(rows[i][0], expected[i].noecr);
        EXPECT_EQ(rows[i][1], expected[i].date);
        EXPECT_EQ(rows[i][6], expected[i].debit) << i;
        EXPECT_EQ(rows[i][7], expected[i].credit) << i;
        EXPECT_EQ(rows[i][9], expected[i].balance) << i;
        EXPECT_EQ(rows[i][16], expected[i].origin) << i;
    }
}

TEST_F(EcrListTextTest, DescendingOrderKeepsTheBalancesOfTimeOrder)
{
    SetPref(db, 57, "1");
    AddCurrent(3, QDate(2021, 2, 1), -20, "PAIEMENT");
    AddCurrent(4, QDate(2021, 2, 5), 50, "VERSEMENT");
    const QList<QStringList> rows = Rows(0, 0);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0], "4");
    EXPECT_EQ(rows[0][9], "30");
    EXPECT_EQ(rows[1][9], "-20");
    EXPECT_EQ(Rows(0, 0, 1)[0][0], "3");
}

TEST_F(EcrListTextTest, InvoicesFoldByNatureOrWhole)
{
    AddCurrent(3, QDate(2021, 2, 1), -10, "PROVISION");
    AddCurrent(7, QDate(2021, 3, 1), 0, "FACTURE 123", "F123");
    AddCurrent(7, QDate(2021, 3, 1), -100, "70610000 - EMOLUMENTS", "F123");
    AddCurrent(7, QDate(2021, 3, 1), -20, "44571000 - TVA", "F123");
    AddCurrent(7, QDate(2021, 3, 1), -5, "47100000 - DEBOURS", "F123");
    AddCurrent(7, QDate(2021, 3, 1), -50, "70640000 - HONORAIRES", "F123");

    const QList<QStringList> byNature = Rows(0, 2);
    ASSERT_EQ(byNature.size(), 5);
    const struct {
        const char* label;
        const char* debit;
        const char* balance;
    } expected[] = {{"FACTURE 123 - EMOLUMENTS", "100", "-110"},
                    {"FACTURE 123 - HONORAIRES", "50", "-160"},
                    {"FACTURE 123 - DEBOURS", "5", "-165"},
                    {"FACTURE 123 - TVA", "20", "-185"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(byNature[i + 1][5], QString::fromUtf8(expected[i].label));
        EXPECT_EQ(byNature[i + 1][6], expected[i].debit);
        EXPECT_EQ(byNature[i + 1][9], expected[i].balance);
    }

    const QList<QStringList> whole = Rows(0, 1);
    ASSERT_EQ(whole.size(), 2);
    EXPECT_EQ(whole[1][5], "FACTURE 123");
    EXPECT_EQ(whole[1][8], "-175");
    EXPECT_EQ(whole[1][9], "-185");

    EXPECT_EQ(Rows(0, 0).size(), 6);
}

TEST_F(EcrListTextTest, ALineBreakInALabelBecomesABlank)
{
    AddCurrent(3, QDate(2021, 2, 1), 12.5, "PREMIERE\r\nSECONDE\tFIN");
    const QList<QStringList> rows = Rows(0, 0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][5], "PREMIERE SECONDE FIN");
    EXPECT_EQ(rows[0][8], "12,5");
}

TEST(EcrLabelAccount, FindsTheAccountOfADetailLine)
{
    const QChar nbsp(0x00A0);
    const struct {
        QString label;
        const char* account;
    } cases[] = {
        {"70610000 - EMOLUMENTS", "70610000"},
        {"FACT 44571000 - TVA", "44571000"},
        {"706100 - EMOLUMENTS", "706100"},
        {"X 706100 - EMOLUMENTS", ""}, // six digits count only at the start of the label
        {"ANNUL." + QString(nbsp) + "ECR. 12 - 47100000 - DEBOURS", "47100000"},
        {"PROVISION", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::EcrLabelAccount(c.label), QString::fromUtf8(c.account)) << c.label.toStdString();
}

} // namespace
