#include "accounts/ui/dselcpt.h"
#include "core/commands/menucommands.h"
#include "core/records/prefs.h"
#include "core/users/currentuser.h"
#include "print/layout/reportheaderentryno.h"
#include "print/ui/printdialogwindow.h"
#include "reports/ui/reportmenucommands.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"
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

} // namespace
