// The batch remittance: each owner posted on his own, an owner whose posting fails at any write
// left unposted while the others are posted, one centralisation, the failures named ten at most.
#include "platform/db/files/workspace.h"
#include "rents/remittance/batchremittance.h"
#include "tests/rents/rentsdbfixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class BatchRemittanceTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        bank = addAccount("", "51200000", "BANQUE");
        kvb::OwnerRemittanceHooks posting;
        posting.prepareTransfer = [this](qint32 owner, qint32, bool lastOne) { prepared << qMakePair(owner, lastOne); };
        // Three writes an owner, in one transaction: the owner's line, the bank's, the marker.
        posting.post = [this](qint32 owner, qint32) {
            platform::db::Workspace::Default().BeginTrans();
            try {
                write(owner, 1, [&] { db.Execute("INSERT INTO ECR (NOECR, AVANCE, CENTRALISE, NUMCPT, MT, CODELF, DATE, NUMJRL) VALUES (50, 0, 0, ?, -100, 'REV', ?, '41')",
                                                 {owner, QDate(2026, 6, 15)}); });
                write(owner, 2, [&] { db.Execute("INSERT INTO ECR (NOECR, AVANCE, CENTRALISE, NUMCPT, MT, DATE, NUMJRL) VALUES (50, 0, 0, ?, 100, ?, '41')",
                                                 {bank, QDate(2026, 6, 15)}); });
                write(owner, 3, [&] { db.Execute("UPDATE CPT SET NUMECRVERSE=? WHERE NUM=?", {lastNum("ECR"), owner}); });
            } catch (...) {
                platform::db::Workspace::Default().Rollback();
                throw;
            }
            platform::db::Workspace::Default().CommitTrans();
            return 2;
        };
        kvb::InstallOwnerRemittanceHooks(posting);
    }
    void TearDown() override
    {
        kvb::InstallOwnerRemittanceHooks({});
        RentsDbTest::TearDown();
    }

    void write(qint32 owner, int step, const std::function<void()>& work)
    {
        if (owner == failing && step == failingStep)
            throw std::runtime_error("disque plein");
        work();
    }

    kvb::BatchRemittanceRow row(const char* ncpt, const char* lib, const char* mode = "CHEQUE", bool selected = true)
    {
        kvb::BatchRemittanceRow r;
        r.owner = addAccount("4112", ncpt, lib);
        r.label = QString::fromLatin1(ncpt) + u' ' + QString::fromLatin1(lib);
        r.modeText = QString::fromLatin1(mode);
        r.selected = selected;
        return r;
    }

    int remittanceLines(qint32 owner)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM ECR WHERE NUMCPT=? AND CODELF='REV'", 0, {owner});
        const int n = int(rs.Value(0).number());
        rs.Close();
        return n;
    }

    qint32 bank = 0;
    qint32 failing = 0;
    int failingStep = 0;
    QList<QPair<qint32, bool>> prepared;
};

TEST_F(BatchRemittanceTest, FailingOwnerAtAnyWriteLeavesOthersPosted)
{
    QList<kvb::BatchRemittanceRow> rows = {row("000031", "A"), row("000032", "B", "VIR. BQ"), row("000033", "C"),
                                           row("000034", "D", "VIR. BQ", false)};
    for (int step = 1; step <= 3; ++step) {
        db.Execute("DELETE FROM ECR");
        db.Execute("UPDATE CPT SET NUMECRVERSE=0");
        failing = rows.at(1).owner;
        failingStep = step;
        prepared.clear();
        const kvb::BatchRemittanceOutcome outcome = kvb::RunBatchRemittance(1, rows, path("work"));
        EXPECT_EQ(outcome.posted, 4) << step;
        EXPECT_EQ(outcome.failures, 1) << step;
        EXPECT_EQ(outcome.failureList, "4112-000032 B, \r") << step;
        EXPECT_TRUE(outcome.centralised) << step;
        EXPECT_EQ(remittanceLines(rows.at(0).owner), 1) << step;
        EXPECT_EQ(remittanceLines(rows.at(1).owner), 0) << step;
        EXPECT_EQ(remittanceLines(rows.at(2).owner), 1) << step;
        EXPECT_EQ(remittanceLines(rows.at(3).owner), 0) << "not selected";
        platform::db::Recordset marker = db.OpenRecordset("SELECT NUMECRVERSE FROM CPT WHERE NUM=?", 0, {rows.at(1).owner});
        EXPECT_EQ(marker.Value(0).number(), 0) << step;
        marker.Close();
        platform::db::Recordset open = db.OpenRecordset("SELECT COUNT(*) FROM ECR WHERE CENTRALISE=0 OR CENTRALISE IS NULL");
        EXPECT_EQ(open.Value(0).number(), 0) << "the posted lines are centralised, step " << step;
        open.Close();
        ASSERT_EQ(prepared.size(), 1) << "only the selected bank transfers";
        EXPECT_EQ(prepared.at(0), qMakePair(rows.at(1).owner, true));
    }
}

TEST_F(BatchRemittanceTest, EveryOwnerFailingPostsNothingAndTwelveAreCutAtTen)
{
    QFile rib(path("work/RIB.TXT"));
    QDir().mkpath(path("work"));
    ASSERT_TRUE(rib.open(QIODevice::WriteOnly));
    rib.close();
    QList<kvb::BatchRemittanceRow> rows;
    for (int i = 0; i < 12; ++i)
        rows << row(QStringLiteral("0000%1").arg(40 + i).toLatin1().constData(), "X");
    kvb::OwnerRemittanceHooks posting;
    posting.post = [](qint32, qint32) { return 0; };
    kvb::InstallOwnerRemittanceHooks(posting);
    const kvb::BatchRemittanceOutcome outcome = kvb::RunBatchRemittance(2, rows, path("work"));
    EXPECT_EQ(outcome.posted, 0);
    EXPECT_FALSE(outcome.centralised) << "nothing posted, nothing centralised";
    EXPECT_EQ(outcome.failures, 12);
    EXPECT_EQ(outcome.failureList.count("4114-"), 10);
    EXPECT_TRUE(outcome.failureList.endsWith("4114-000049 X, \rImpossible d'afficher la suite de la liste..."));
    EXPECT_TRUE(kvb::BatchRemittanceFailureMessage(outcome).startsWith(
        "Les reversements suivants n'ont pas été comptabilisés car les coordonnées bancaires de ces propriétaires sont incomplètes :\r\r4114-000040 X, \r"));
    EXPECT_FALSE(QFile::exists(path("work/RIB.TXT"))) << "the bank-identifier files start afresh";
}

} // namespace
