#include "accounts/records/classtable.h"
#include "accounts/ui/selection/dselcpt.h"
#include "core/commands/menucommands.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/uiservices/msgbox.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/pdfoutput.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/grandlivre.h"
#include "reports/ui/reportentries.h"
#include "reports/ui/reportmenucommands.h"
#include "reports/ui/voreliactivationlog.h"
#include "tests/reports/ui/reportmenufixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class ReportMenu : public kvbtest::ReportMenuTest {
protected:
    // Runs the menu entry, answers the selection (when it asks one) with "Ok" and prints to a PDF
    // printer; printFrame, when given, gets the print dialog's frame title.
    QString printedFromMenu(int entry, bool withSelection = true, QString* printFrame = nullptr)
    {
        const QString paper = path(QStringLiteral("paper%1.pdf").arg(entry));
        {
            const kvbtest::ScopedPdfPrinter printer(paper);
            const auto print = [printFrame] {
                kvbtest::WhenShownModal<kvb::PrInit>([printFrame](kvb::PrInit& dialog) {
                    if (printFrame != nullptr)
                        *printFrame = dialog.Frame1->title();
                    dialog.Command1_Click(0);
                });
            };
            if (withSelection) {
                kvbtest::WhenShownModal<kvb::DSelCpt>([print](kvb::DSelCpt& dialog) {
                    print();
                    dialog.Command1[0].click();
                });
            } else {
                print();
            }
            EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), entry));
        }
        return kvbtest::PdfText(paper);
    }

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

TEST_F(ReportMenu, ThePrintsEntriesAskTheSelectionThenPrint)
{
    for (int entry : {4, 5, 6, 38})
        EXPECT_TRUE(commands.Has(QStringLiteral("MenuEtat"), entry)) << entry;
    QString printFrame;
    const QString balance = printedFromMenu(5, true, &printFrame);
    EXPECT_EQ(printFrame, QStringLiteral("Impression \"Balance\""));
    EXPECT_TRUE(balance.contains(QStringLiteral("BALANCE DES COMPTES GÉNÉRAUX"), Qt::CaseInsensitive)) << balance.toStdString();
    EXPECT_EQ(balance.count(QStringLiteral("HONORAIRES")), 1);
    EXPECT_TRUE(balance.contains(QStringLiteral("2 CPTES (1 D. + 1 C. + 0 S.)")));
    const QString ledger = printedFromMenu(6);
    EXPECT_TRUE(ledger.contains(QStringLiteral("GRAND-LIVRE DES COMPTES GÉNÉRAUX"), Qt::CaseInsensitive)) << ledger.toStdString();
    EXPECT_TRUE(ledger.contains(QStringLiteral("ACTE")));
}

TEST_F(ReportMenu, TheAgedBalanceOfTheFirstClassListsItsDormantAccounts)
{
    addAccount("", "41110000", "CLIENTS", 1);
    kvb::LoadClassesAux();
    const qint32 dormant = addAccount("4111", "41110001", "CLIENT ENDORMI");
    const qint32 active = addAccount("4111", "41110002", "CLIENT ACTIF");
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (2, ?, 0, ?, 300, 1, 'FONDS')",
               {QDate(2023, 9, 1), dormant});
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (3, ?, 0, ?, 80, 1, 'FONDS')",
               {QDate(2024, 3, 1), active});
    db.Execute("UPDATE CPT SET CREDIT=300 WHERE NUM=?", {dormant});
    db.Execute("UPDATE CPT SET CREDIT=80 WHERE NUM=?", {active});
    EXPECT_TRUE(commands.Has(QStringLiteral("MenuEtat"), 39));
    QString printFrame;
    const QString aged = printedFromMenu(39, true, &printFrame);
    EXPECT_EQ(printFrame, QStringLiteral("Impression \"Balance agée\""));
    // The selection's "Entre 3 mois et un an" at 15/04/2024, on the credit accounts of the class
    // (the PDF's text shows one blank for the title's two before the class).
    EXPECT_TRUE(aged.contains(QStringLiteral("BALANCE AGÉE ENTRE LE 15/01/2024 ET LE 15/04/2023 DES COMPTES 4111"),
                              Qt::CaseInsensitive))
        << aged.toStdString();
    EXPECT_TRUE(aged.contains(QStringLiteral("CLIENT ENDORMI")));
    EXPECT_FALSE(aged.contains(QStringLiteral("CLIENT ACTIF")));
    EXPECT_TRUE(aged.contains(QStringLiteral("01.09.2023")));
}

TEST_F(ReportMenu, TheJournalsWithTheirBalancesGoOnOnePage)
{
    addAccount("", "JL01", "JOURNAL DE BANQUE", 2);
    addAccount("", "JL02", "JOURNAL DES OPERATIONS DIVERSES", 2);
    db.Execute("UPDATE CPT SET JL='01', DEBIT=1250.5, CREDIT=0 WHERE NCPT='JL01'");
    db.Execute("UPDATE CPT SET JL='02', DEBIT=0, CREDIT=40 WHERE NCPT='JL02'");
    EXPECT_TRUE(commands.Has(QStringLiteral("MenuEtat"), 32));
    const QString list = printedFromMenu(32, false);
    EXPECT_EQ(kvbtest::PdfPageCount(list), 1);
    for (const char* expected : {"LISTE DES JOURNAUX AVEC SOLDE", "NUMERO", "SOLDE", "JOURNAL DE BANQUE",
                                 "JOURNAL DES OPERATIONS DIVERSES", "1 250,50", "-40,00"})
        EXPECT_TRUE(list.contains(QString::fromUtf8(expected), Qt::CaseInsensitive)) << expected << "\n" << list.toStdString();
}

TEST_F(ReportMenu, TheJournalListNeedsTheRestrictedModulesRight)
{
    addAccount("", "JL01", "JOURNAL DE BANQUE", 2);
    kvb::CurrentUser().PROFIL = 2;
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Vos droits d'accès n'autorisent pas l'accès à ce module.");
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), 32));
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked().front().title, QStringLiteral("Attention"));
}

TEST_F(ReportMenu, AListWithNothingToShowSaysSoInsteadOfABlankPreview)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Il n'y a rien à imprimer."));
    kvbtest::WhenShownModal<kvb::DSelCpt>([](kvb::DSelCpt& dialog) {
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(1); }); // "Prévisualiser"
        dialog.Command1[0].click();
    });
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuEtat"), 38));
}

// Kept when the new deposit-account period opens: the general accounts and the 4119 class only.
TEST_F(ReportMenu, TheVoreliActivationRecordKeepsTheGeneralAndConsignedBalances)
{
    addAccount("", "41100000", "CLIENTS", 1);
    addAccount("", "41190000", "CONSIGNATIONS", 1);
    const qint32 client = addAccount("4110", "000123", "DUPONT");
    const qint32 consigned = addAccount("4119", "000777", "DUPONT SUCCESSION");
    for (const qint32 account : {client, consigned}) {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (2, ?, 0, ?, 800, 1, 'DEPOT')",
                   {QDate(2024, 2, 1), account});
        db.Execute("UPDATE CPT SET CREDIT=800 WHERE NUM=?", {account});
    }
    kvb::LoadClassesAux(db);

    kvb::PrintVoreliActivationLog();

    const QStringList files = QDir(path(QStringLiteral("data/EDI-LOG/VORELI")))
                                  .entryList({QStringLiteral("20240415-* - Activation VORELI.PDF")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString text = kvbtest::PdfText(path("data/EDI-LOG/VORELI/" + files.first()));
    EXPECT_TRUE(text.contains("BANQUE CDC")) << text.toStdString();
    EXPECT_TRUE(text.contains("DUPONT SUCCESSION"));
    EXPECT_FALSE(text.contains("000123")) << "only the 4119 class among the auxiliary ones";
}

} // namespace
