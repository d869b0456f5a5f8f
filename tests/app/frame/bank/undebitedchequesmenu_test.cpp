// "Chèques émis non débités..." from the program's own main window: a cheque issued from the bank
// journal and printed with the log is listed in green, and its duplicate prints on the program's
// printer.
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "payments/ui/cheques/fchnondeb.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/app/programframefixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class UndebitedChequesMenu : public kvbtest::ProgramFrameTest {};

TEST_F(UndebitedChequesMenu, AnUndebitedChequeIsListedAndItsDuplicatePrinted)
{
    start();
    platform::db::Database year = kvb::MainDb();
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/09/2024"));
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES ('', '51290000', 'BANQUE DE L''ETUDE', 2, '19', 0, 0)");
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4110', '000042', 'DUPONT JEAN', 0, 0, 0)");
    year.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, PIECE, LIBELLE) "
                 "SELECT 77, #02/10/2024#, 0, MAX(NUM), 19, -350, 'L0000042', 'REGLEMENT DUPONT' FROM CPT WHERE CLASSE='4110'");
    year.Execute("INSERT INTO LCRI (ETAT, NUMECR, NOECR, [DATE], PIECE, TOTAL, NUMJL, ADR1, DUPLI) "
                 "SELECT 1, MAX(NUM), 77, #02/10/2024#, 'L0000042', 350, 19, 'M. DUPONT Jean', 'PAYEZ CONTRE CE CHEQUE' FROM ECR");

    frame->MenuClick(QStringLiteral("MenuConsulte"), 10);
    kvb::FChNonDeb* window = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<kvb::FChNonDeb*>(widget); found != nullptr && found->isVisible())
            window = found;
    }
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->SSDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(window->SSDBGrid1->model()->index(0, 2).data().toString(), QStringLiteral("L0000042"));
    EXPECT_TRUE(window->Label4->isVisibleTo(window));

    const QString paper = path(QStringLiteral("duplicata.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        window->Command1[0].click();
    }
    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains(QStringLiteral("PAYEZ CONTRE CE CHEQUE")) && text.contains(QStringLiteral("L0000042"))) << text.toStdString();
    // At the top left of the main window's area, its buttons under the grid.
    ASSERT_TRUE(window->IsMdiChild());
    EXPECT_EQ(window->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_GE(window->Command1[0].y(), window->SSDBGrid1->geometry().bottom());
    EXPECT_LE(window->Label4->geometry().bottom(), window->height());

    // Pointed against a statement meanwhile, the cheque leaves the list when the window comes back.
    year.Execute("DELETE FROM RBQ WHERE PIECE='L0000042'");
    emit qobject_cast<QMdiSubWindow*>(window->parentWidget())->aboutToActivate();
    EXPECT_EQ(window->SSDBGrid1->model()->rowCount(), 0);
    window->Unload();
}

} // namespace
