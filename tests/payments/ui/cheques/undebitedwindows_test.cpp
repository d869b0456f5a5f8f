// The consultation windows of the cheques, reached from the real menu entries: "Chèques émis non
// débités..." lists an undebited cheque in green and prints its duplicate; "Chèques et reçus
// édités..." finds the log row and filters it by state.
#include "core/commands/menucommands.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "payments/ui/cheques/fchnondeb.h"
#include "payments/ui/prints/flcrimp.h"
#include "payments/ui/paymentmenucommands.h"
#include "platform/uiservices/scripteddialogs.h"
#include "platform/vb/variant/conversions.h"
#include "print/layout/reportheaderentryno.h"
#include "print/ui/preview/preview.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

class ChequeWindowsTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        dialogs.SetFailureHook([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
        scope = std::make_unique<platform::ui::ScopedDialogService>(dialogs);
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/09/2026"));
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2026"));
        const qint32 bank = addAccount(QString(), QStringLiteral("51210000"), QStringLiteral("BANQUE"), 2);
        db.Execute("UPDATE CPT SET JL='12', IMPRLC=1 WHERE NUM=?", {bank});
        const qint32 client = addAccount(QStringLiteral("4110"), QStringLiteral("000123"), QStringLiteral("DUPONT Jean"));
        for (double mt : {-250.0, -100.0})
            db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, NUMJRL, MT, PIECE, LIBELLE) "
                       "VALUES (5, #02/10/2026#, 0, ?, 12, ?, 'L0000001', 'REGLEMENT DUPONT')",
                       {client, mt});
        db.Execute("INSERT INTO LCRI (ETAT, NUMECR, NOECR, [DATE], PIECE, TOTAL, NUMJL, ADR1, DUPLI) "
                   "SELECT 1, MIN(NUM), 5, #02/10/2026#, 'L0000001', 350, 12, 'M. DUPONT Jean', "
                   "'PAYEZ CONTRE CE CHEQUE TROIS CENT CINQUANTE EUROS' FROM ECR");
        kvb::payments::RegisterMenuCommands(commands);
    }

    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<platform::ui::Window*>(widget); window != nullptr && window->IsLoaded())
                window->Unload();
        }
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        scope.reset();
        EXPECT_EQ(dialogs.Unused(), 0);
        AccountsDbTest::TearDown();
    }

    template <class W>
    static W* shown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<W*>(widget); window != nullptr && window->isVisible())
                return window;
        }
        return nullptr;
    }

    static QString cell(QTableView* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }

    kvb::MenuCommands commands;
    platform::ui::ScriptedDialogs dialogs;
    std::unique_ptr<platform::ui::ScopedDialogService> scope;
};

TEST_F(ChequeWindowsTest, TheUndebitedChequesMenuListsTheChequeAndPrintsItsDuplicate)
{
    ASSERT_TRUE(commands.Run(QStringLiteral("MenuConsulte"), 10));
    kvb::FChNonDeb* window = shown<kvb::FChNonDeb>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QStringLiteral("Chèques émis non débités"));
    EXPECT_EQ(window->Text1_0->text(), QStringLiteral("16/03/2026"));
    EXPECT_EQ(window->ComboSel->itemText(1), QStringLiteral("12 BANQUE"));
    ASSERT_EQ(window->SSDBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(QStringList({cell(window->SSDBGrid1, 0, 0), cell(window->SSDBGrid1, 0, 2), cell(window->SSDBGrid1, 0, 5)}),
              QStringList({QStringLiteral("10/02/2026"), QStringLiteral("L0000001"), QStringLiteral("-350,00")}));
    EXPECT_EQ(cell(window->SSDBGrid1, 1, 2), QString()) << "the piece on its first line only";
    EXPECT_EQ(window->SSDBGrid1->model()->index(1, 3).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 128, 0));
    EXPECT_TRUE(window->Label4->isVisibleTo(window));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::NoEcrDerniereEcrChargeeRbq), QStringLiteral("5")) << "opening brought RBQ up to date";

    // The set of duplicates, printed on the office's printer: one page for the cheque's two lines.
    const QString paper = path(QStringLiteral("duplicates.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        window->Command1[0].click();
    }
    const QString printed = kvbtest::PdfText(paper);
    EXPECT_TRUE(printed.contains(QStringLiteral("PAYEZ CONTRE CE CHEQUE"))) << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("PAYEZ CONTRE CE CHEQUE")), 1);
    EXPECT_TRUE(window->isVisible()) << "the window comes back after the print";

    // The current cheque's duplicate, in the preview.
    QString pages;
    kvbtest::WhenShownModal<kvb::PrPreview>([&](kvb::PrPreview& preview) {
        pages = preview.Text1->text();
        preview.Command1[5].click();
    });
    window->Command1[1].click();
    EXPECT_EQ(pages, QStringLiteral("1 sur 1"));

    // Issued on or after the date typed: not listed, and the buttons go grey.
    window->Text1_0->setText(QStringLiteral("10/02/2026"));
    window->ValidControl();
    EXPECT_EQ(window->SSDBGrid1->model()->rowCount(), 0);
    EXPECT_FALSE(window->Command1[1].isEnabled());

    // Opened again while loaded: shown as it was left.
    ASSERT_TRUE(commands.Run(QStringLiteral("MenuConsulte"), 10));
    EXPECT_EQ(window->Text1_0->text(), QStringLiteral("10/02/2026"));
}

TEST_F(ChequeWindowsTest, ThePrintedChequesMenuFindsTheLogRowByKindAndState)
{
    ASSERT_TRUE(commands.Run(QStringLiteral("MenuConsulte"), 9));
    kvb::FLcrimp* window = shown<kvb::FLcrimp>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QStringLiteral("Chèques et reçus édités depuis le 01/01/2026"));
    EXPECT_EQ(window->SSDBGrid1Caption->text(), QStringLiteral("Aucune pièce trouvée")) << "the receipts come first";
    window->Combo1->setCurrentIndex(1);
    emit window->Combo1->activated(1);
    EXPECT_EQ(window->Combo1->currentText(), QStringLiteral("Chèques - 12 BANQUE"));
    EXPECT_EQ(window->SSDBGrid1Caption->text(), QStringLiteral("1 pièce(s) trouvée(s)"));
    EXPECT_EQ(QStringList({cell(window->SSDBGrid1, 0, 0), cell(window->SSDBGrid1, 0, 2), cell(window->SSDBGrid1, 0, 4),
                           cell(window->SSDBGrid1, 0, 5)}),
              QStringList({QStringLiteral("000005"), QStringLiteral("4110-000123 DUPONT Jean"), QStringLiteral("M. DUPONT Jean"),
                           QStringLiteral("350,00")}));

    QString pages;
    kvbtest::WhenShownModal<kvb::PrPreview>([&](kvb::PrPreview& preview) {
        pages = preview.Text1->text();
        preview.Command1[5].click();
    });
    window->Command1[3].click();
    EXPECT_EQ(pages, QStringLiteral("1 sur 1"));

    window->Combo2->setCurrentIndex(2);
    emit window->Combo2->activated(2);
    EXPECT_EQ(window->SSDBGrid1Caption->text(), QStringLiteral("Aucune pièce trouvée"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Ce duplicata n'est pas disponible"));
    window->Command1[3].click();

    window->Command1[1].click();
    EXPECT_EQ(shown<kvb::FLcrimp>(), nullptr);
}

} // namespace
