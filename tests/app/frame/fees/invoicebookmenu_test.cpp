// The invoice book from the program's own main window: "Facturier..." of the fee menu opens it on
// the year's invoices and a double-click prints the duplicate of one; the fee print is installed
// for the print engine's attachments.
#include "accounts/entries/ecrdocument.h"
#include "core/records/year/maindb.h"
#include "fees/ui/lists/ffactu.h"
#include "print/job/outputs/printjobattachments.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "tests/app/programframefixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class InvoiceBookMenu : public kvbtest::ProgramFrameTest {};

TEST_F(InvoiceBookMenu, FacturierOpensOnTheInvoicesAndPrintsADuplicate)
{
    start();
    platform::db::Database year = kvb::MainDb();
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4110', '000042', 'DUPONT JEAN', 0, 0, 0)");
    year.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, OBJET, [DATE]) SELECT MAX(NUM), 'T001', 'VENTE DUPONT', #03/15/2024# FROM CPT "
                 "WHERE CLASSE='4110'");
    for (const char* numfac : {"", "F00012"})
        year.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, PRIX, STAT, SERIE, [MIN], MT, UNIQUE_ID) "
                     "SELECT MAX(NUM), ?, #03/20/2024#, '70610000', 'Emolument de l''acte', '', '', '', '', '', 321, 1 FROM TAXE",
                     {QString::fromLatin1(numfac)});

    frame->MenuClick(QStringLiteral("MenuTaxe"), 9);
    kvb::FFactu* book = platform::ui::FindForm<kvb::FFactu>();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->isVisible());
    // A child of the main window, placed there and reaching down to 1005 twips above its bottom.
    ASSERT_TRUE(book->IsMdiChild());
    const auto* sub = qobject_cast<QMdiSubWindow*>(book->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), frame->Area());
    EXPECT_TRUE(frame->Area()->subWindowList().contains(sub));
    EXPECT_NEAR(platform::ui::PixelsToTwipsY(sub->geometry().bottom() + 1),
                platform::ui::PixelsToTwipsY(frame->frameGeometry().height()) - 1005, 30);
    // Opened again, the same window comes forward.
    frame->MenuClick(QStringLiteral("MenuTaxe"), 9);
    EXPECT_EQ(platform::ui::FindForm<kvb::FFactu>(), book);
    EXPECT_EQ(book->SSDBGrid1Caption->text(), QStringLiteral(" 1 facture(s) et/ou note(s) de crédit"));
    const QString paper = path(QStringLiteral("duplicata.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
        book->SSDBGrid1_DblClick();
    }
    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains(QStringLiteral("FACTURE F00012 DU 20.03.2024 - (DUPLICATA) - DE LA TAXE N°T001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("321,00")));
    // The print engine's attachments and the batch prints reach the same print.
    EXPECT_TRUE(bool(kvb::PrintJobAttachments().PrintDecompteTaxe));

    // The entry line of the invoice offers its duplicate in the popup of the entry grids, as do
    // the lines of letter-cheques and transfers: the program installs every producer.
    year.Execute("INSERT INTO ECR (NOECR, [DATE], PIECE, LIBELLE, MT, NUMCPT, NUMJRL) VALUES (7, #03/20/2024#, 'F00012', "
                 "'HONORAIRES', 321, 1, 1)");
    const kvb::EcrDocument line = kvb::EcrDocOf(platform::CLng(year.OpenRecordset("SELECT MAX(NUM) FROM ECR").Value(0)));
    EXPECT_EQ(line.kind, kvb::EcrDocKind::FeeInvoice);
    EXPECT_EQ(line.caption, QStringLiteral("Aperçu F00012..."));
    for (const kvb::EcrDocKind kind : {kvb::EcrDocKind::FeeInvoice, kvb::EcrDocKind::ChequeDuplicate,
                                       kvb::EcrDocKind::TransferNotice, kvb::EcrDocKind::TransferPreparation})
        EXPECT_TRUE(bool(kvb::EcrDocumentProducers().Of(kind))) << int(kind);
}

} // namespace
