#include "reports/diagnostic/diagnosticreport.h"

#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/print/printjobfixture.h"
#include "tests/schema/ledgerfixture.h"

namespace {

class DiagnosticReportTest : public kvbtest::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(42); });
    }
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        LedgerTest::TearDown();
    }

    QStringList printed(const kvb::DiagnosticFindings& findings)
    {
        kvb::PrintedDiagnosticReport().Print(findings, false);
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    static kvb::DiagAccountGroup group(const QString& title, bool isClass)
    {
        kvb::DiagAccountGroup g;
        g.title = title;
        g.isClass = isClass;
        return g;
    }
};

TEST_F(DiagnosticReportTest, NothingToReportPrintsEachSectionOkAndTheConclusion)
{
    kvb::DiagnosticFindings findings;
    findings.groups = {group("Correspondance soldes/mvts : Comptes généraux", false),
                       group("Correspondance soldes/mvts : Comptes 4110", true)};
    findings.journalsChecked = true;

    const QStringList calls = printed(findings);

    EXPECT_TRUE(calls.contains("text 12,33,735,49 [Diagnostic des fichiers] 1"));
    EXPECT_TRUE(calls.contains("text 12,49,735,65 [en COMPTABILITÉ ] 1"));
    EXPECT_TRUE(calls.contains("text 10,80,310,93 [Correspondance soldes/mvts : Comptes généraux] 0"));
    EXPECT_TRUE(calls.contains("line 10,97,160,97"));
    // Two lines after the general title, two before the class: line 4.
    EXPECT_TRUE(calls.contains("text 10,132,310,145 [Correspondance soldes/mvts : Comptes 4110] 0"));
    EXPECT_EQ(calls.count("text 310,80,360,93 [ : OK] 0") + calls.count("text 310,132,360,145 [ : OK] 0"), 2);
    // One line, then the journals at line 7 and the conclusion after two more and one: line 10.
    EXPECT_TRUE(calls.contains("text 10,171,310,184 [Test des journaux] 0"));
    EXPECT_TRUE(calls.contains("text 310,171,360,184 [ : OK] 0"));
    EXPECT_TRUE(calls.contains("text 10,210,735,223 [CONCLUSION : RIEN A SIGNALER.] 1"));
    EXPECT_EQ(calls.count("page 1"), 1);
    EXPECT_EQ(calls.filter("page ").size(), 1);
}

TEST_F(DiagnosticReportTest, FaultyLinesAndAccountsAsLaidOut)
{
    kvb::DiagnosticFindings findings;
    kvb::DiagEntryLine line{12, 5, platform::Variant(QDate(2024, 3, 5)), 100.004, "P1", "FACTURE", 7, 3};
    findings.lines = {{line, 100.0, false}};
    kvb::DiagAccountGroup general = group("Correspondance soldes/mvts : Comptes généraux", false);
    kvb::DiagFaultyAccount account;
    account.num = 5;
    account.code = "70600000";
    account.lib = "HONORAIRES";
    account.debit = 1;
    account.movementDebit = 100;
    account.lines = {line};
    general.accounts = {account};
    general.groupFault = "Balance des comptes généraux déséquilibrée !";
    findings.groups = {general};

    const QStringList calls = printed(findings);

    EXPECT_TRUE(calls.contains("text 10,80,310,93 [Vérification des écritures] 0"));
    EXPECT_TRUE(calls.contains("text 20,106,70,119 [12] 0"));
    EXPECT_TRUE(calls.contains("text 126,106,181,119 [05/03/2024] 0"));
    EXPECT_TRUE(calls.contains("text 184,106,259,119 [100,00] 2"));
    EXPECT_TRUE(calls.contains("text 554,106,604,119 [03] 0"));
    EXPECT_TRUE(calls.contains("text 607,106,707,119 [: Montant invalide] 0"));
    // The account at line 6, its line at 8 in the wide layout, the totals at 9 and 10.
    EXPECT_TRUE(calls.contains("text 63,158,128,171 [70600000] 0"));
    EXPECT_TRUE(calls.contains("text 340,184,578,197 [FACTURE] 0"));
    EXPECT_TRUE(calls.contains("text 654,184,704,197 [03] 0"));
    EXPECT_TRUE(calls.contains("text 20,197,70,210 [DEBIT] 0"));
    EXPECT_TRUE(calls.contains("text 73,197,148,210 [100,00] 2"));
    EXPECT_TRUE(calls.contains("text 20,249,420,262 [Balance des comptes généraux déséquilibrée !] 0"));
    EXPECT_FALSE(calls.filter("CONCLUSION").size());
    EXPECT_FALSE(calls.filter(" : OK").size());
}

TEST_F(DiagnosticReportTest, LongReportGoesOnWithTheHeaderAndTheSectionTitleRepeated)
{
    kvb::DiagnosticFindings findings;
    for (int num = 1; num <= 70; ++num)
        findings.lines.append({kvb::DiagEntryLine{num, 9999, platform::Variant(QDate(2024, 3, 5)), 1.0, "", "", 1, 1}, 1.0, true});

    const QStringList calls = printed(findings);

    EXPECT_EQ(calls.filter("page ").size(), 2);
    EXPECT_EQ(calls.filter("[Diagnostic des fichiers]").size(), 2);
    EXPECT_EQ(calls.filter("[Vérification des écritures]").size(), 2);
    EXPECT_TRUE(calls.contains("text 665,12,735,28 [Page 2] 2"));
    // Lines 2 to 58 of page 1 hold lines 1 to 57; line 58 opens page 2 under its title.
    EXPECT_TRUE(calls.contains("text 20,834,70,847 [57] 0"));
    const qsizetype page2 = calls.indexOf("page 2");
    EXPECT_GT(calls.indexOf("text 20,106,70,119 [58] 0", page2), page2);
}

} // namespace
