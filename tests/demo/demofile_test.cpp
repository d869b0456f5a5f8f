#include "demo/demofile.h"

#include "core/settings/amountsettings.h"
#include "shell/startup/programservices.h"
#include "tests/core/programtreefixture.h"
#include "tests/support/queryrows.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class DemoFileTest : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        kvb::InstallProgramServices();
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        QDir().mkpath(path(QStringLiteral("data")));
    }

    kvb::DemoSummary make(const QString& name, quint64 seed, int lines = 300)
    {
        kvb::DemoOptions options;
        options.seed = seed;
        options.clients = 12;
        options.lines = lines;
        options.until = QDate(2026, 3, 13);
        return kvb::FillDemoFile(path(QStringLiteral("data/") + name), options);
    }

    QStringList rows(const QString& name, const QString& sql)
    {
        return kvbtest::QueryFileRows(path(QStringLiteral("data/") + name), sql);
    }
};

TEST_F(DemoFileTest, TheOfficeIsPostedOverTwoMonthsAndItsBooksBalance)
{
    const kvb::DemoSummary summary = make(QStringLiteral("ZIVUVU.MDB"), 7);
    EXPECT_EQ(summary.clients, 12);
    EXPECT_GE(summary.lines, 300);
    const QString demo = QStringLiteral("ZIVUVU.MDB");
    EXPECT_EQ(rows(demo, "SELECT COUNT(*) FROM CPT WHERE CLASSE<>''"), QStringList{"12"});
    EXPECT_EQ(rows(demo, "SELECT DISTINCT CLASSE FROM CPT WHERE CLASSE<>'' ORDER BY CLASSE"),
              (QStringList{"4110", "4111", "4112"}));
    EXPECT_EQ(rows(demo, "SELECT COUNT(*) FROM ECR WHERE NOECR>0"), QStringList{QString::number(summary.lines)});
    EXPECT_EQ(rows(demo, "SELECT Format(MIN([DATE]), 'dd/mm/yyyy'), Format(MAX([DATE]), 'dd/mm/yyyy') FROM ECR WHERE NOECR>0"),
              QStringList{"14/01/2026|13/03/2026"});
    EXPECT_EQ(rows(demo, "SELECT PREF FROM PREF WHERE NUM=2"), QStringList{"13/03/2026"});
    // Everything is centralised; each account's totals are its lines' (a class account has no
    // TYPE); each collective account holds its class's; the accounts and the journals balance.
    EXPECT_EQ(rows(demo, "SELECT COUNT(*) FROM ECR WHERE NOECR>0 AND CENTRALISE=False"), QStringList{"0"});
    EXPECT_EQ(rows(demo, "SELECT COUNT(*) FROM CPT WHERE IIf(TYPE IS NULL, 0, TYPE)=0 AND Abs((CREDIT-DEBIT)-"
                         "(SELECT IIf(SUM(MT) IS NULL, 0, SUM(MT)) FROM ECR WHERE ECR.NUMCPT=CPT.NUM AND NOECR>0))>0.001"),
              QStringList{"0"});
    EXPECT_EQ(rows(demo, "SELECT COUNT(*) FROM CPT AS C WHERE TYPE=1 AND Abs((CREDIT-DEBIT)-(SELECT "
                         "IIf(SUM(CREDIT-DEBIT) IS NULL, 0, SUM(CREDIT-DEBIT)) FROM CPT WHERE CLASSE=Left(C.NCPT, 4)))>0.001"),
              QStringList{"0"});
    EXPECT_EQ(rows(demo, "SELECT Round(SUM(CREDIT-DEBIT), 2) FROM CPT WHERE IIf(TYPE IS NULL, 0, TYPE)<>1"),
              QStringList{"0"});
    EXPECT_NE(rows(demo, "SELECT Round(SUM(CREDIT-DEBIT), 2) FROM CPT WHERE TYPE=2"), QStringList{"0"});
}

TEST_F(DemoFileTest, TheSameSeedGivesTheSameRows)
{
    make(QStringLiteral("A.MDB"), 5, 120);
    make(QStringLiteral("B.MDB"), 5, 120);
    make(QStringLiteral("C.MDB"), 6, 120);
    const QString entries = QStringLiteral("SELECT NOECR, [DATE], NUMJRL, NUMCPT, LIBELLE, MT FROM ECR ORDER BY NUM");
    const QString accounts = QStringLiteral("SELECT NCPT, LIB, JFC_ADRESSE, JFC_CODPOST, JFC_VILLE FROM CPT ORDER BY NUM");
    EXPECT_EQ(rows(QStringLiteral("A.MDB"), entries), rows(QStringLiteral("B.MDB"), entries));
    EXPECT_EQ(rows(QStringLiteral("A.MDB"), accounts), rows(QStringLiteral("B.MDB"), accounts));
    EXPECT_NE(rows(QStringLiteral("A.MDB"), accounts), rows(QStringLiteral("C.MDB"), accounts));
}

} // namespace
