#include "core/commands/menucommands.h"
#include "core/workstation/posts/workstation.h"
#include "fees/ui/menus/feemenucommands.h"
#include "print/job/outputs/printjobattachments.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheaderentryno.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/fees/posting/feereportfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

struct StatementCall {
    qint32 note;
    kvb::FeeInvoiceSelector selector;
    bool duplicate;
    double entriesThen; // journal lines already written when the invoice printed
};

class ReportTaxesMenu : public kvbtest::FeeReportTest {
protected:
    void SetUp() override
    {
        FeeReportTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
        kvb::Workstation().MainPost = true;
        kvb::PrintJobAttachments().PrintDecompteTaxe = [this](qint32 note, const kvb::FeeInvoiceSelector& selector, bool duplicate,
                                                          bool) {
            calls.push_back({note, selector, duplicate, number("SELECT COUNT(*) FROM ECR")});
            kvb::PrintJobText({10, 100, 700, 120}, QStringLiteral("FACTURE ") + selector.number, 0);
        };
        kvb::fees::RegisterMenuCommands(commands);
    }

    void TearDown() override
    {
        kvb::PrintJobAttachments().PrintDecompteTaxe = nullptr;
        kvb::Workstation().MainPost = false;
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        FeeReportTest::TearDown();
    }

    // Prints from the print dialog, the next time it shows, then runs then.
    static void printWhenAsked(const std::function<void()>& then = {})
    {
        kvbtest::WhenShownModal<kvb::PrInit>([then](kvb::PrInit& dialog) {
            if (then)
                then();
            dialog.Command1_Click(0);
        });
    }

    kvb::MenuCommands commands;
    std::vector<StatementCall> calls;
};

// The waiting invoices print first; the entries print, "Non" prints them again, "Oui" posts them.
TEST_F(ReportTaxesMenu, TheMenuPrintsTheWaitingInvoicesThenTheEntriesAndPostsOnYes)
{
    const qint32 note = feeNote(client, "0001", "VENTE DUPONT");
    feeLine(note, "F00013", "70620190", "Emolument", 100);
    feeLine(note, "F00013", "44571000", "TVA", 20);
    db.Execute("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES ('F00013', ?)", {note});
    const QString paper = path(QStringLiteral("paper.pdf"));
    const QString acceptance = QStringLiteral("cliquez dans 'Oui' pour accepter le report");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Il y a des factures à imprimer avant le report des taxes.\nPrêt pour l'impression ?")
        .AnswerMsgBox(platform::ui::vbYes, "L'impression des factures/notes de crédit est-elle correcte ?")
        .AnswerMsgBox(platform::ui::vbNo, "Voulez-vous imprimer des duplicatas ?")
        .AnswerMsgBox(platform::ui::vbNo, acceptance)
        .AnswerMsgBox(platform::ui::vbYes, acceptance);
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        printWhenAsked([] { printWhenAsked(); });
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuCompta"), 27));
    }

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].note, note);
    EXPECT_EQ(calls[0].selector, kvb::FeeInvoiceSelector::InvoiceFrom(QStringLiteral("F00013"), QDate(2026, 1, 1)));
    EXPECT_FALSE(calls[0].duplicate);
    EXPECT_EQ(calls[0].entriesThen, 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTMP"), 0);
    EXPECT_EQ(std::count_if(dialogs.Asked().begin(), dialogs.Asked().end(),
                            [&](const platform::ui::DialogQuestion& asked) { return asked.prompt.contains(acceptance); }),
              2);
    const QString printed = kvbtest::PdfText(paper);
    for (const char* text : {"Ecritures portées en comptabilité", "Ventilation des comptes mouvementés",
                             "REPORT N° 13 DU 16/03/2026", "TOTAUX CLASSE 7", "DUPONT"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << printed.toStdString();
    EXPECT_EQ(journal70().size(), 7); // heading, two lines, two fee accounts, two CRPCEN lines
    expectTotalsAgree({client, vat, proportional, crpcen4, crpcen6});
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(28)), "13");
}

// "Annuler" at the acceptance posts nothing; another post may not run the report at all.
TEST_F(ReportTaxesMenu, CancelledOrRefusedTheReportPostsNothing)
{
    const qint32 note = feeNote(client, "0001", "VENTE DUPONT");
    feeLine(note, "F00013", "70620190", "Emolument", 100);
    dialogs.AnswerMsgBox(platform::ui::vbCancel, "cliquez dans 'Oui' pour accepter le report");
    {
        const kvbtest::ScopedPdfPrinter printer(path(QStringLiteral("paper.pdf")));
        printWhenAsked();
        commands.Run(QStringLiteral("MenuCompta"), 27);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DernierNumLignesTaxeReporte), "0");

    kvb::Workstation().MainPost = false;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le report des taxes n'est autorisé qu'à partir du poste principal.");
    commands.Run(QStringLiteral("MenuCompta"), 27);
    EXPECT_EQ(dialogs.Asked().last().title, "Interdit");
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

} // namespace

namespace {

// Printed wrong, the waiting invoices print again as duplicates; then duplicates may be asked
// for; the waiting list is emptied once they are right. Declined, nothing prints and the list stays.
TEST_F(ReportTaxesMenu, WaitingInvoicesPrintAgainUntilRight)
{
    const qint32 note = feeNote(client, "0001", "VENTE DUPONT");
    db.Execute("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES ('F00013', ?)", {note});
    db.Execute("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES ('A00002', ?)", {note});
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Il y a des factures à imprimer avant le report des taxes.");
    commands.Run(QStringLiteral("MenuCompta"), 27);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTMP"), 2);

    dialogs.AnswerMsgBox(platform::ui::vbYes, "Il y a des factures à imprimer avant le report des taxes.")
        .AnswerMsgBox(platform::ui::vbNo, "L'impression des factures/notes de crédit est-elle correcte ?")
        .AnswerMsgBox(platform::ui::vbYes, "L'impression des factures/notes de crédit est-elle correcte ?")
        .AnswerMsgBox(platform::ui::vbYes, "Voulez-vous imprimer des duplicatas ?")
        .AnswerMsgBox(platform::ui::vbOK, "Il n'y a pas de taxe à reporter !");
    {
        const kvbtest::ScopedPdfPrinter printer(path(QStringLiteral("paper.pdf")));
        printWhenAsked([] { printWhenAsked(); });
        commands.Run(QStringLiteral("MenuCompta"), 27);
    }
    std::vector<bool> duplicates;
    for (const StatementCall& call : calls)
        duplicates.push_back(call.duplicate);
    EXPECT_EQ(duplicates, std::vector<bool>({false, false, true, true, true, true}));
    EXPECT_EQ(calls[1].selector, kvb::FeeInvoiceSelector::InvoiceFrom(QStringLiteral("A00002"), QDate(2026, 1, 1)));
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTMP"), 0);
}

} // namespace

namespace {

// A long run carries its totals from page to page; the breakdown closes each account and the
// classes 4 and 7.
TEST_F(ReportTaxesMenu, ALongRunCarriesItsTotalsOverThePages)
{
    for (int i = 1; i <= 30; ++i) {
        const qint32 note = feeNote(i % 2 ? client : client2, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), "VENTE");
        const QString invoice = QStringLiteral("F%1").arg(i, 5, 10, QLatin1Char('0'));
        feeLine(note, invoice, "70620190", "Emolument", 100);
        feeLine(note, invoice, "44571000", "TVA", 20);
    }
    const QString paper = path(QStringLiteral("long.pdf"));
    dialogs.AnswerMsgBox(platform::ui::vbCancel, "cliquez dans 'Oui' pour accepter le report");
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        printWhenAsked();
        commands.Run(QStringLiteral("MenuCompta"), 27);
    }
    const QString printed = kvbtest::PdfText(paper);
    for (const char* text : {"S/TOTAUX", "REPORTS", "TOTAUX CLASSE 4", "TOTAUX CLASSE 7", "3 720,00", "3 000,00", "600,00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << printed.right(600).toStdString();
    EXPECT_GE(kvbtest::PdfPageCount(printed), 3);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

} // namespace
