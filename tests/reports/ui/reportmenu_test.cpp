#include "accounts/records/classtable.h"
#include "accounts/ui/dselcpt.h"
#include "core/commands/menucommands.h"
#include "core/records/prefs.h"
#include "core/users/currentuser.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/pdfoutput.h"
#include "print/ui/printdialogwindow.h"
#include "reports/ledger/agedbalancehook.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/grandlivre.h"
#include "reports/ui/reportentries.h"
#include "reports/ui/reportmenucommands.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

class ReportMenu : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(3); });
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        const qint32 bank = addAccount("", "51200000", "BANQUE CDC");
        const qint32 fees = addAccount("", "70610000", "HONORAIRES");
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (1, ?, 0, ?, -250, 1, 'ACTE')",
                   {QDate(2024, 2, 1), bank});
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (1, ?, 0, ?, 250, 1, 'ACTE')",
                   {QDate(2024, 2, 1), fees});
        db.Execute("UPDATE CPT SET DEBIT=250 WHERE NUM=?", {bank});
        db.Execute("UPDATE CPT SET CREDIT=250 WHERE NUM=?", {fees});
        kvb::CurrentUser().PROFIL = 99; // the administrator may print the general accounts
        kvb::reports::RegisterMenuCommands(commands);
    }

    void TearDown() override
    {
        kvb::CurrentUser() = {};
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // Runs the menu entry, answers the selection with "Ok" and prints to a PDF printer.
    QString printedFromMenu(int entry)
    {
        const QString paper = path(QStringLiteral("paper%1.pdf").arg(entry));
        {
            const kvbtest::ScopedPdfPrinter printer(paper);
            kvbtest::WhenShownModal<kvb::DSelCpt>([](kvb::DSelCpt& dialog) {
                kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
                dialog.Command1[0].click();
            });
            EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), entry));
        }
        return kvbtest::PdfText(paper);
    }

    kvb::MenuCommands commands;
};

TEST_F(ReportMenu, TheChartAndTheOppositionsPrintFromTheirEntries)
{
    addAccount("", "41100000", "CLIENTS", 1);
    const qint32 client = addAccount("4110", "000042", "MARTIN PAUL");
    db.Execute("UPDATE CPT SET OPP='SAISIE ATTRIBUTION' WHERE NUM=?", {client});
    kvb::LoadClassesAux();
    const QString chart = printedFromMenu(4);
    EXPECT_TRUE(chart.contains(QStringLiteral("PLAN DE COMPTES GÉNÉRAUX"), Qt::CaseInsensitive)) << chart.toStdString();
    EXPECT_TRUE(chart.contains(QStringLiteral("BANQUE CDC")));
    const QString oppositions = printedFromMenu(38);
    EXPECT_TRUE(oppositions.contains(QStringLiteral("LISTE DES OPPOSITIONS DES COMPTES 4110"), Qt::CaseInsensitive))
        << oppositions.toStdString();
    EXPECT_TRUE(oppositions.contains(QStringLiteral("MARTIN PAUL")));
    EXPECT_TRUE(oppositions.contains(QStringLiteral("SAISIE ATTRIBUTION")));
}

// The closings run the balance limited to the end of a month and the ledger of one month into the
// job they hold open.
TEST_F(ReportMenu, SilentRunsTakeTheirMonthAndAppendToTheCallersJob)
{
    struct Case {
        bool ledger;
        int month;
        const char* title;
        const char* subtitle;
    };
    const Case cases[] = {
        {false, 2, "BALANCE DES COMPTES GÉNÉRAUX", " - Au 29/02/2024"},
        {true, 2, "GRAND-LIVRE DES COMPTES GÉNÉRAUX", " - Du 01/02/2024 - Au 29/02/2024"},
    };
    for (const Case& c : cases) {
        kvb::OpenPrintJob(QStringLiteral("Clôture"));
        int type = 1;
        EXPECT_TRUE(c.ledger ? kvb::PrintGrandLivre(type, false, 1, c.month) : kvb::PrintBalance(2, type, false, 1, c.month));
        kvb::ClosePrintJob();
        const QString pdf = path(QStringLiteral("silent.pdf"));
        kvb::WritePrintJobPdf(pdf, true, 0, 0);
        const QString text = kvbtest::PdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title), Qt::CaseInsensitive)) << c.title << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.subtitle))) << c.subtitle << text.toStdString();
        EXPECT_EQ(c.ledger ? kvb::LedgerTotals()[0] : kvb::BalanceTotals()[0], 250) << c.title;
    }
}

TEST(AgedBalanceKinds, TheBalanceHandsKinds3And23And24ToTheirRoutine)
{
    std::vector<kvb::AgedBalanceCall> calls;
    kvb::InstallAgedBalance([&calls](kvb::AgedBalanceCall& call) {
        calls.push_back(call);
        call.kind = 3;
        call.accountType = 5;
        return false;
    });
    int type = 2;
    EXPECT_FALSE(kvb::PrintBalance(24, type, false, 3, 6, QStringLiteral("01/01/2024"), QString(), QStringLiteral("4119")));
    EXPECT_EQ(type, 5) << "the selection's answer comes back";
    EXPECT_FALSE(kvb::PrintBalance(3, type, true));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, 24);
    EXPECT_FALSE(calls[0].interactive);
    EXPECT_EQ(calls[0].silentType, 3);
    EXPECT_EQ(calls[0].silentMonth, 6);
    EXPECT_EQ(calls[0].silentFrom, QStringLiteral("01/01/2024"));
    EXPECT_EQ(calls[0].classe, QStringLiteral("4119"));
    EXPECT_EQ(calls[1].kind, 3);
    EXPECT_TRUE(calls[1].interactive);
    kvb::InstallAgedBalance(nullptr);
    EXPECT_TRUE(kvb::PrintBalance(23, type, false)) << "nothing installed: nothing printed";
}

TEST_F(ReportMenu, ThePrintsEntriesAskTheSelectionThenPrint)
{
    for (int entry : {4, 5, 6, 38})
        EXPECT_TRUE(commands.Has(QStringLiteral("MenuEtat"), entry)) << entry;
    const QString balance = printedFromMenu(5);
    EXPECT_TRUE(balance.contains(QStringLiteral("BALANCE DES COMPTES GÉNÉRAUX"), Qt::CaseInsensitive)) << balance.toStdString();
    EXPECT_EQ(balance.count(QStringLiteral("HONORAIRES")), 1);
    EXPECT_TRUE(balance.contains(QStringLiteral("2 CPTES (1 D. + 1 C. + 0 S.)")));
    const QString ledger = printedFromMenu(6);
    EXPECT_TRUE(ledger.contains(QStringLiteral("GRAND-LIVRE DES COMPTES GÉNÉRAUX"), Qt::CaseInsensitive)) << ledger.toStdString();
    EXPECT_TRUE(ledger.contains(QStringLiteral("ACTE")));
}

} // namespace
