/*
 * Checks the repair that gives migrated accounts the transfer orders missing for their interest.
 * FixMigrated4119 compares the interest lines entered after the migration with the orders already
 * present, pending or archived, and has a pair written for each amount not covered, through the
 * function given to InstallDepositTransfer. It then leaves a report in the VORELI records. A
 * second run must find the first one's orders, and a run that fails must leave neither orders nor
 * a report.
 */
#include "entry/deposit/transfers/deposittransfer.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/error.h"
#include "schema/repair/services/deposittransferservice.h"
#include "schema/repair/services/migrated4119.h"
#include "tests/entry/deposit/depositfixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Two migrated accounts (entry 5 emptied their old DO part) with interest lines after and before
// their migration, some already carried by an interest transfer.
class MigratedInterest : public kvbtest::DepositDbTest {
protected:
    void SetUp() override
    {
        kvbtest::DepositDbTest::SetUp();
        // The repair reaches the transfer code only through this installed function, so it has to
        // be in place before FixMigrated4119 is called.
        kvb::InstallDepositTransfer(kvb::MakeVirementDcnDo);
        kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DUPONT"));
        db.Execute("UPDATE CPT SET MIGRATION_NOECR=5, MIGRATION_DATE=#01/10/2026# WHERE NUM=?", {case4119});
        second = addAccount("4119", "000778", "BERNARD");
        db.Execute("UPDATE CPT SET JFC_PAYS='F0000000000002', ANC_REFCDC='A2000000000008', MIGRATION_NOECR=5, "
                   "MIGRATION_DATE=#01/10/2026# WHERE NUM=?",
                   {second});
        // Has no migration entry, so its interest line of 9,00 must not lead to an order.
        const qint32 unmigrated = addAccount("4119", "000779", "CLAUDE");
        db.Execute("UPDATE CPT SET JFC_PAYS='F0000000000003' WHERE NUM=?", {unmigrated});
        // Carries the same date as the others, well after 10/01/2026; only its entry number, 3
        // against 5, puts it before the migration.
        interest(3, case4119, 5.00, "DE 41420000 INTERETS");  // before the migration
        interest(7, case4119, 12.34, "DE 41420000 INTERETS"); // no order at all
        interest(8, case4119, 20.00, "DE 41420000 INTERETS"); // its order archived
        // One cent away from the pending order: amounts have to match exactly, so 7,00 counts as
        // missing.
        interest(9, case4119, 7.00, "DE 41420000 INTERETS");  // only an order of 7,01
        interest(10, case4119, 30.00, "A 4110-000123 DUPONT");  // not an interest line
        interest(11, second, 4.50, "DE 41420000 INTERETS");   // two lines, one order
        interest(12, second, 4.50, "DE 41420000 INTERETS");
        interest(13, unmigrated, 9.00, "DE 41420000 INTERETS");
        // An archived order covers a line just as a pending one does, so the 20,00 is not written
        // again.
        db.Execute("INSERT INTO VRTVALID (NUM, NUM4119, IDAFF, MT, LIB) VALUES (1, ?, 'F0000000000001', 20, "
                   "'TRANSFERT DCN/DO DUPONT - INTERETS ANCIEN DO')",
                   {case4119});
        db.Execute("INSERT INTO VIREMENTS (NUM4119, IDAFF, MT, LIB, PIECE, AVANCE) VALUES (?, 'F0000000000001', 7.01, "
                   "'TRANSFERT DCN/DO DUPONT - INTERETS ANCIEN DO', 'E', 2)",
                   {case4119});
    }

    // The installed function is global, so it is removed before the base fixture takes the
    // database down.
    void TearDown() override
    {
        kvb::InstallDepositTransfer({});
        kvbtest::DepositDbTest::TearDown();
    }

    // All lines share one date and one journal, so the cases differ only in entry number, account,
    // amount and label.
    void interest(int noEcr, qint32 account, double mt, const QString& label)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE) VALUES (?, #03/01/2026#, 0, ?, 41, ?, ?)",
                   {noEcr, account, mt, label});
    }

    // Picks out the reports by the day at the start of their names, the 16/03/2026 that also heads
    // the report's text.
    QStringList reports()
    {
        return QDir(path(QStringLiteral("data/EDI-LOG/VORELI")))
            .entryList({QStringLiteral("20260316-*")}, QDir::Files, QDir::Name);
    }

    // The order of 7,01 inserted in SetUp has no NOEDI and is left out, so only the orders written
    // by the repair are counted.
    int generated() { return count("SELECT NUM FROM VIREMENTS WHERE NOEDI>0", {}); }

    qint32 second = 0;
};

TEST_F(MigratedInterest, TheMissingPairsAreWrittenOnceWithTheirReport)
{
    kvb::FixMigrated4119(2, true);
    // Three amounts are missing, 12,34 and 7,00 for DUPONT and 4,50 for BERNARD, and each takes
    // two orders, one of TYPEKVB 1 and one of TYPEKVB 2.
    EXPECT_EQ(generated(), 6);
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119=? AND TYPEKVB=2 AND MT=12.34", {case4119}), "1");
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119=? AND TYPEKVB=1 AND MT=7", {case4119}), "1");
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119=? AND TYPEKVB=2 AND MT=4.5", {second}), "1")
        << "two lines of one amount are both carried by one order";
    // Each order comes with its own entry line, hence the same count of 6.
    EXPECT_EQ(text("SELECT COUNT(*) FROM ECR WHERE AVANCE=2 AND PIECE='E'"), "6");
    const QStringList made = reports();
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made.first().endsWith(" - Transfert DCN-DO des virements des interets absents.txt"));
    // The whole text is compared, including the order of the accounts and the absence of a final
    // line break. The total counts each pair once: 4,50 + 12,34 + 7,00 = 23,84.
    EXPECT_EQ(platform::ReadTextFile(path("data/EDI-LOG/VORELI/" + made.first())),
              "ETUDE DUPONT - 16/03/2026\r\n\r\n"
              "4119-000778 BERNARD : GENERATION DU VIREMENT DCN/DO DE 4,50 D'INTERETS, CAR VIREMENT ETAIT MANQUANT SUITE A "
              "LA REPARTITION AUTOMATIQUE\r\n"
              "4119-000777 DUPONT : GENERATION DU VIREMENT DCN/DO DE 12,34 D'INTERETS, CAR VIREMENT ETAIT MANQUANT SUITE A "
              "LA REPARTITION AUTOMATIQUE\r\n"
              "4119-000777 DUPONT : GENERATION DU VIREMENT DCN/DO DE 7,00 D'INTERETS, CAR VIREMENT ETAIT MANQUANT SUITE A "
              "LA REPARTITION AUTOMATIQUE\r\n\r\n"
              "6 VIREMENT(S) GENERE(S) CONCERNANT 3 COMPTE(S), POUR UN TOTAL DE : 23,84");
    // Removed so that the check after the second run can only see a report made by that run.
    QFile::remove(path("data/EDI-LOG/VORELI/" + made.first()));

    kvb::FixMigrated4119(2, true);
    EXPECT_EQ(generated(), 6) << "the first run's orders are found";
    EXPECT_TRUE(reports().isEmpty()) << "nothing missing, no report";
}

TEST_F(MigratedInterest, AFailedRunLeavesNothing)
{
    int calls = 0;
    kvb::InstallDepositTransfer([&calls](const QString& jlDcn, const QString& jlDo, qint32 numCli, const QString& cptCli,
                                         const QString& libCli, qint32& num4119, const QString& cpt4119, QString& lib4119,
                                         int mode, double amount, const QString& motif) {
        // The real transfer is done before the error is thrown, so at that moment two pairs have
        // been written and there is something to undo. The account number and label are passed on
        // by reference, so that changes to them reach the caller.
        kvb::MakeVirementDcnDo(jlDcn, jlDo, numCli, cptCli, libCli, num4119, cpt4119, lib4119, mode, amount, motif);
        if (++calls == 2)
            throw platform::Error(3022, QStringLiteral("Panne forcée"));
    });
    EXPECT_THROW(kvb::FixMigrated4119(2, true), platform::Error);
    // The first pair was complete when the second call failed, and it must go as well: the run is
    // undone as a whole.
    EXPECT_EQ(generated(), 0);
    EXPECT_EQ(text("SELECT COUNT(*) FROM ECR WHERE AVANCE=2"), "0");
    EXPECT_TRUE(reports().isEmpty());

    // Puts the real function back, which also drops the lambda holding a reference to the local
    // counter.
    kvb::InstallDepositTransfer(kvb::MakeVirementDcnDo);
    kvb::FixMigrated4119(2, true);
    // Had a pair of the failed run stayed behind, this run would have taken its line as covered
    // and made fewer.
    EXPECT_EQ(generated(), 6) << "the next run makes them all";
}

TEST_F(MigratedInterest, WithoutTheEngineNothingIsWritten)
{
    kvb::InstallDepositTransfer({});
    // Caught by hand instead of with EXPECT_THROW, because the error's number is checked too.
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        kvb::FixMigrated4119(2, true);
        ADD_FAILURE() << "the run must fail";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), 5);
    }
    // The error comes before any trace is left: there are missing orders to write here, yet
    // neither an order nor a report appears.
    EXPECT_EQ(generated(), 0);
    EXPECT_TRUE(reports().isEmpty());
}

} // namespace
