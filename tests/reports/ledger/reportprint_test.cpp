#include "core/files/progresswindow.h"
#include "core/records/prefs.h"
#include "print/job/printjobstate.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/pdfoutput.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/grandlivre.h"
#include "reports/ledger/reportruns.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QDate rpDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

class ReportPrints : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(7); });
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        kvb::WritePref(kvb::Pref::IntituleEtude, "Etude de Maître Martin");
        bank = addAccount("", "51200000", "BANQUE CDC");
        fees = addAccount("", "70610000", "HONORAIRES");
        vat = addAccount("", "44571000", "TVA COLLECTEE");
        idle = addAccount("", "60000000", "ACHATS SANS MOUVEMENT");
        line(1, "10/01/2024", bank, -1200, "REGLEMENT ACTE");
        line(1, "10/01/2024", fees, 1000, "REGLEMENT ACTE");
        line(1, "10/01/2024", vat, 200, "REGLEMENT ACTE");
        line(2, "12/03/2024", bank, -600, "PROVISION");
        line(2, "12/03/2024", fees, 600, "PROVISION");
        db.Execute("UPDATE CPT SET DEBIT=1800, CREDIT=0 WHERE NUM=?", {bank});
        db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=1600 WHERE NUM=?", {fees});
        db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=200 WHERE NUM=?", {vat});
        criteria.where = QStringLiteral("CLASSE=''");
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    void line(int noecr, const char* date, qint32 account, double mt, const char* label)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, PIECE, LIBELLE) VALUES (?, ?, 0, ?, ?, 1, 'P1', ?)",
                   {noecr, rpDate(date), account, mt, QString::fromLatin1(label)});
    }

    // The report drawn into a job of its own, read back from its PDF.
    QString printed(const std::function<bool()>& draw)
    {
        kvb::OpenPrintJob(QStringLiteral("Test"));
        EXPECT_TRUE(draw());
        kvb::ClosePrintJob();
        const QString pdf = path(QStringLiteral("report.pdf"));
        kvb::WritePrintJobPdf(pdf, true, 0, 0);
        return kvbtest::PdfText(pdf);
    }

    kvb::ReportCriteria criteria;
    qint32 bank = 0, fees = 0, vat = 0, idle = 0;
};

TEST_F(ReportPrints, TheBalanceShowsEveryMovedAccountOnceAndItsTotals)
{
    const QString text = printed([this] { return kvb::PrintBalancePages(2, criteria, nullptr); });
    EXPECT_EQ(kvbtest::PdfPageCount(text), 1);
    for (const char* expected : {"BALANCE DES COMPTES GÉNÉRAUX", "TOTAL CLASSE 4", "TOTAL CLASSE 5", "TOTAL CLASSE 7",
                                 "TOTAUX", "1 800,00", "3 CPTES (1 D. + 2 C. + 0 S.)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected), Qt::CaseInsensitive)) << expected << "\n" << text.toStdString();
    for (const char* account : {"BANQUE CDC", "HONORAIRES", "TVA COLLECTEE"})
        EXPECT_EQ(text.count(QString::fromUtf8(account)), 1) << account;
    EXPECT_FALSE(text.contains("ACHATS SANS MOUVEMENT")) << "no line: not in the balance";
    EXPECT_EQ(kvb::BalanceTotals(), (std::array<double, 4>{1800, 1800, 1800, 1800}));
}

TEST_F(ReportPrints, ABalanceOfDebitAccountsToADateStillTotalsEveryAccountAfterIt)
{
    criteria.balance = QStringLiteral("DEB>=0,01");
    criteria.toDate = QStringLiteral("31/01/2024");
    const QString text = printed([this] { return kvb::PrintBalancePages(2, criteria, nullptr); });
    EXPECT_TRUE(text.contains("BANQUE CDC"));
    EXPECT_FALSE(text.contains("HONORAIRES"));
    EXPECT_TRUE(text.contains("1 CPTE (1 D. + 0 C. + 0 S.)")) << text.toStdString();
    EXPECT_TRUE(text.contains("TOTAUX POSTERIEURS"));
    EXPECT_TRUE(text.contains("TOTAUX ACTUELS"));
    EXPECT_EQ(kvb::BalanceTotals(), (std::array<double, 4>{1200, 0, 1200, 0}));
}

TEST_F(ReportPrints, TheChartListsEveryAccountUnderItsClassHeading)
{
    const QString text = printed([this] { return kvb::PrintBalancePages(1, criteria, nullptr); });
    for (const char* expected : {"PLAN DE COMPTES GÉNÉRAUX", "CLASSE 4", "CLASSE 5", "CLASSE 6", "CLASSE 7",
                                 "ACHATS SANS MOUVEMENT"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected), Qt::CaseInsensitive)) << expected;
    EXPECT_FALSE(text.contains("TOTAUX"));
}

TEST_F(ReportPrints, TheChartExportGivesAHeaderAndEightFieldsPerAccount)
{
    QString lines;
    QTextStream stream(&lines);
    kvb::OpenPrintJob(QStringLiteral("Test"));
    EXPECT_TRUE(kvb::PrintBalancePages(1, criteria, &stream));
    kvb::ClosePrintJob();
    stream.flush();
    const QStringList rows = lines.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4);
    for (const QString& row : rows)
        EXPECT_EQ(row.split(u'\t').size(), 8) << row.toStdString();
    EXPECT_TRUE(rows[0].startsWith("44571000\tTVA COLLECTEE"));
}

TEST_F(ReportPrints, TheLedgerPrintsEachAccountOnceWithItsLinesAndTheTotals)
{
    const QString text = printed([this] { return kvb::PrintGrandLivrePages(criteria); });
    for (const char* expected : {"GRAND-LIVRE DES COMPTES GÉNÉRAUX", "REGLEMENT ACTE", "PROVISION", "TOTAUX EXERCICE",
                                 "TOTAUX", "3 CPTES (1 D. + 2 C. + 0 S.)", "000002", "12.03.2024", "-1 800,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected), Qt::CaseInsensitive)) << expected << "\n" << text.toStdString();
    for (const char* account : {"BANQUE CDC", "HONORAIRES", "TVA COLLECTEE"})
        EXPECT_EQ(text.count(QString::fromUtf8(account)), 1) << account;
    EXPECT_FALSE(text.contains("ACHATS SANS MOUVEMENT"));
    EXPECT_EQ(kvb::LedgerTotals(), (std::array<double, 4>{1800, 1800, 1800, 1800}));
}

TEST_F(ReportPrints, ALedgerFromADateShowsEarlierMovesAndEndsAtTheAccountingDate)
{
    criteria.fromDate = QStringLiteral("01/02/2024");
    criteria.toDate = QStringLiteral("15/04/2024"); // the accounting date: no limit
    const QString text = printed([this] { return kvb::PrintGrandLivrePages(criteria); });
    for (const char* expected : {" - Du 01/02/2024 - Au 15/04/2024", "MVTS ANTERIEURS", "TOTAUX FIN PERIODE",
                                 "TOTAUX ACTUELS", "TOTAUX ANTERIEURS"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected), Qt::CaseInsensitive)) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("MVTS POSTERIEURS"));
    EXPECT_FALSE(text.contains("REGLEMENT ACTE")) << "January is before the period";
    EXPECT_EQ(kvb::LedgerTotals()[0], 600);
}

TEST_F(ReportPrints, TwoReferencesMakeTwoRunsEachFromPageOne)
{
    db.Execute("UPDATE CPT SET REF='AB' WHERE NUM=?", {bank});
    db.Execute("UPDATE CPT SET REF='CD' WHERE NUM<>?", {bank});
    criteria.references = QStringLiteral("AB/CD");
    const QString text = printed([this] { return kvb::PrintGrandLivrePages(criteria); });
    EXPECT_EQ(kvbtest::PdfPageCount(text), 2);
    EXPECT_TRUE(text.contains("Tous - Réf. 'AB'", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains("Tous - Réf. 'CD'", Qt::CaseInsensitive));
    EXPECT_EQ(kvb::LedgerTotals()[1], 1800) << "the second run's own totals";
}

// A progress window whose "Annuler" was pressed before the first account.
class StoppedProgress : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString&) override {}
    void Unload() override { unloaded = true; }
    bool StopRequested() const override { return true; }
    bool unloaded = false;
};

TEST_F(ReportPrints, AStopEndsTheReportWithoutAnAccountAndAnswersFalse)
{
    StoppedProgress progress;
    kvb::InstallProgressWindow(&progress);
    kvb::OpenPrintJob(QStringLiteral("Test"));
    EXPECT_FALSE(kvb::PrintGrandLivrePages(criteria));
    EXPECT_FALSE(kvb::PrintBalancePages(2, criteria, nullptr));
    kvb::ClosePrintJob();
    kvb::InstallProgressWindow(nullptr);
    EXPECT_TRUE(progress.unloaded);
    EXPECT_EQ(kvb::PrintJobEngine().PageCounter, 0);
}

} // namespace
