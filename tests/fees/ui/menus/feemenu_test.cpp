// The fee menu's entries, driven through their windows offscreen: "Facturier..." lists the
// invoices and prints duplicates; "Récapitulatif des participations..." prints its page.
#include "core/commands/menucommands.h"
#include "core/users/currentuser.h"
#include "fees/ui/menus/feemenucommands.h"
#include "fees/ui/lists/ffactu.h"
#include "platform/ui/windows/forms.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/fees/print/feedocumentfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/support/whenshownmodal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

class FeeMenu : public kvbtest::FeeDocumentTest {
protected:
    void SetUp() override
    {
        FeeDocumentTest::SetUp();
        kvb::CurrentUser().PROFIL = 99;
        kvb::fees::RegisterMenuCommands(commands, [] { return nullptr; });
        const qint32 note = addNote(client, "T001");
        defineLine(note, 1, "70610000", "Emolument de l'acte");
        invoiceLine(note, 1, "F00012", QDate(2024, 3, 20), 200);
        invoiceLine(note, 1, "F00012", QDate(2024, 4, 2), 15);
        invoiceLine(note, 1, "F00013", QDate(2024, 4, 3), 40);
    }

    void TearDown() override
    {
        if (kvb::FFactu* window = platform::ui::FindForm<kvb::FFactu>())
            window->Unload();
        kvb::CurrentUser() = {};
        FeeDocumentTest::TearDown();
    }

    kvb::FFactu& openBook()
    {
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuTaxe"), 9));
        kvb::FFactu* window = platform::ui::FindForm<kvb::FFactu>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        return *window;
    }

    // Runs the print, answers the print dialog with the printer, and gives the PDF's text.
    QString printed(const std::function<void()>& print)
    {
        const QString paper = path(QStringLiteral("paper%1.pdf").arg(++papers_));
        {
            const kvbtest::ScopedPdfPrinter printer(paper);
            kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
            print();
        }
        return kvbtest::PdfText(paper);
    }

    kvb::MenuCommands commands;
    int papers_ = 0;
};

TEST_F(FeeMenu, TheInvoiceBookListsTheInvoicesNewestFirst)
{
    kvb::FFactu& book = openBook();
    EXPECT_EQ(book.Caption(), QStringLiteral("Facturier"));
    EXPECT_EQ(book.SSDBGrid1Caption->text(), QStringLiteral(" 3 facture(s) et/ou note(s) de crédit"));
    const QAbstractItemModel& grid = *book.SSDBGrid1->model();
    EXPECT_EQ(grid.data(grid.index(0, 0)).toString(), QStringLiteral("F00013"));
    EXPECT_EQ(grid.data(grid.index(0, 1)).toString(), QStringLiteral("03/04/2024"));
    EXPECT_EQ(grid.data(grid.index(0, 3)).toString(), QStringLiteral("4110-000042 DUPONT JEAN"));
    EXPECT_EQ(grid.data(grid.index(0, 4)).toString(), QStringLiteral("T001 VENTE DUPONT"));
    EXPECT_TRUE(book.SSDBGrid1->isColumnHidden(2));
    EXPECT_EQ(book.SSDBGrid1->currentIndex().row(), 0);
}

TEST_F(FeeMenu, ATypedLimitIsCompletedAndNarrowsTheList)
{
    kvb::FFactu& book = openBook();
    book.Option1[1].click();
    EXPECT_TRUE(book.Text1[0].isEnabled());
    book.Text1[0].setText(QStringLiteral("020424"));
    QTest::keyClick(&book.Text1[0], Qt::Key_Return);
    EXPECT_EQ(book.Text1[0].text(), QStringLiteral("02/04/2024"));
    EXPECT_EQ(book.Rows().size(), 2);
    EXPECT_EQ(book.SSDBGrid1Caption->text(), QStringLiteral(" 2 facture(s) et/ou note(s) de crédit"));
    // A text that is no date is refused: the focus stays and the list is not built again.
    book.Text1[1].setText(QStringLiteral("xx"));
    QTest::keyClick(&book.Text1[1], Qt::Key_Return);
    EXPECT_EQ(book.Rows().size(), 2);
    book.Option1[0].click();
    EXPECT_EQ(book.Rows().size(), 3);
}

TEST_F(FeeMenu, ADoubleClickPrintsTheDuplicateOfItsDateOnly)
{
    kvb::FFactu& book = openBook();
    // The rows: F00013 03/04, F00012 02/04, F00012 20/03.
    book.SSDBGrid1->setCurrentIndex(book.SSDBGrid1->model()->index(1, 0));
    const QString text = printed([&book] { book.SSDBGrid1_DblClick(); });
    EXPECT_TRUE(text.contains(QStringLiteral("FACTURE F00012 DU 02.04.2024 - (DUPLICATA) - DE LA TAXE N°T001")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("15,00")));
    EXPECT_FALSE(text.contains(QStringLiteral("215,00")));
}

TEST_F(FeeMenu, AllTheDuplicatesPrintEachNumberWhole)
{
    kvb::FFactu& book = openBook();
    const QString text = printed([&book] { book.SSCommand1[0].click(); });
    EXPECT_EQ(text.count(QStringLiteral("(DUPLICATA)")), 3) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FACTURE F00013 DU 03.04.2024")));
    // Each of F00012's two list rows prints all its rows, 200 + 15: the row, the section and the total.
    EXPECT_EQ(text.count(QStringLiteral("215,00")), 6) << text.toStdString();
}

TEST_F(FeeMenu, TheParticipationsRecapPrintsBothBlocks)
{
    db.Execute("INSERT INTO PARTAR (TOTAL, DTACCEPT, DTREGLE2) VALUES (120, #03/01/2024#, NULL)");
    const QString text = printed([this] { EXPECT_TRUE(commands.Run(QStringLiteral("MenuTaxe"), 33)); });
    EXPECT_TRUE(text.contains(QStringLiteral("GESTION DES PARTICIPATIONS"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PARTICIPATIONS A RECEVOIR")));
    EXPECT_TRUE(text.contains(QStringLiteral("PARTICIPATIONS DUES")));
    EXPECT_TRUE(text.contains(QStringLiteral("Acceptées non reçues")));
    EXPECT_TRUE(text.contains(QStringLiteral("120,00")));
    // The registration-duty statistics are another subsystem's: their entry stays without a command.
    EXPECT_FALSE(commands.Has(QStringLiteral("MenuTaxe"), 6));
}

} // namespace
