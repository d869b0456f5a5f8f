// "Factures dématérialisées..." of the prints menu, offscreen: the fixture invoices listed with
// their detail, marks, the archive mode and its search, one invoice printed to PDF and archived.
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "landregistry/ui/fptfact.h"
#include "landregistry/ui/landregistrymenucommands.h"
#include "print/layout/reportheaderentryno.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/twips.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

QByteArray fptfactInvoice(const char* reference, const char* title)
{
    return QByteArray("<facture><date-facture>2014-02-03</date-facture><libelle-ch>SPF AIX 1</libelle-ch>"
                      "<reference-dossier>")
        + reference + "</reference-dossier><intitule-dossier>" + title
        + "</intitule-dossier><solde>12.5</solde><formalite><libelle-piece>VENTE</libelle-piece>"
          "<montant-salaires>15.00</montant-salaires><montant-frais-formalite>5.00</montant-frais-formalite>"
          "</formalite></facture>";
}

class FPtFactTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::CurrentUser().PROFIL = 99;
        kvb::WritePref(kvb::Pref::VersionInteropActes, "V4");
        kvb::WritePref(kvb::Pref(339), path("fac") + "/");
        for (const auto& [name, reference, title] :
             {std::tuple{"TELEACTES_FACTURE_V4_A.xml", "R2014-1", "Vente Dupont"},
              std::tuple{"TELEACTES_FACTURE_V4_B.xml", "R2014-2", "Vente Durand"}})
            makeFile(QString("fac/") + name, fptfactInvoice(reference, title));
        kvb::landregistry::RegisterMenuCommands(commands, {});
    }

    void TearDown() override
    {
        platform::ui::Window::UnloadAll(platform::ui::UnloadMode::Code);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        PostingDbTest::TearDown();
    }

    void makeFile(const QString& relative, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    kvb::FPtFact& open()
    {
        EXPECT_TRUE(commands.Run("MenuEtat", 55));
        kvb::FPtFact* window = platform::ui::FindForm<kvb::FPtFact>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    int rowOf(kvb::FPtFact& window, const QString& reference)
    {
        for (int row = 0; row < window.MSFlexGrid1->rowCount(); ++row) {
            if (window.MSFlexGrid1->item(row, 6)->text() == reference)
                return row;
        }
        return -1;
    }

    kvb::MenuCommands commands;
};

TEST_F(FPtFactTest, ListsTheInvoicesWithTheirDetailAndMarks)
{
    kvb::FPtFact& window = open();
    EXPECT_EQ(window.Caption(), "Factures dématérialisées");
    ASSERT_EQ(window.MSFlexGrid1->rowCount(), 2);
    const int row = rowOf(window, "R2014-2");
    ASSERT_GE(row, 0);
    EXPECT_EQ(window.MSFlexGrid1->item(row, 1)->text(), "03/02/2014");
    EXPECT_EQ(window.MSFlexGrid1->item(row, 10)->text(), "12,50");
    window.MSFlexGrid1->setCurrentCell(row, 1);
    window.MSFlexGrid1_Click();
    ASSERT_EQ(window.MSFlexGrid2->rowCount(), 1);
    EXPECT_EQ(window.MSFlexGrid2->item(0, 3)->text(), "Montant CSI\nMontant frais formalite\n");
    window.MSFlexGrid1_DblClick();
    EXPECT_EQ(window.MSFlexGrid1->item(row, 0)->text(), "X");
    window.MSFlexGrid1_DblClick();
    EXPECT_EQ(window.MSFlexGrid1->item(row, 0)->text(), " ");

    // No parameter and no folder chosen: nothing listed, and the window says why.
    kvb::WritePref(kvb::Pref(339), QString());
    window.Form_Load();
    EXPECT_EQ(window.MSFlexGrid1->rowCount(), 0);
    EXPECT_TRUE(window.Label1->text().contains("n'est pas renseigné"));
    // A folder chosen by hand stays until the window closes.
    window.Dir1_Change(path("fac"));
    window.Form_Load();
    EXPECT_EQ(window.MSFlexGrid1->rowCount(), 2);
}

TEST_F(FPtFactTest, AnAmountThatIsNoNumberStopsTheDetailWithTheError)
{
    kvb::WritePref(kvb::Pref(339), path("fac2") + "/");
    makeFile("fac2/TELEACTES_FACTURE_V4_C.xml",
             "<facture><date-facture>2014-02-03</date-facture><reference-dossier>R2014-3</reference-dossier>"
             "<formalite><libelle-piece>VENTE</libelle-piece><montant-salaires>15.00</montant-salaires></formalite>"
             "<formalite><libelle-piece>PRET</libelle-piece><montant-salaires>12,5O</montant-salaires></formalite></facture>");
    // The only invoice: its detail is shown as the list opens.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Erreur 13 : Incompatibilité de type\r\n");
    kvb::FPtFact& window = open();
    EXPECT_EQ(dialogs.Asked().last().title, "Erreur");
    EXPECT_TRUE(dialogs.Asked().last().prompt.endsWith("TELEACTES_FACTURE_V4_C.xml")) << "the file's path";
    EXPECT_EQ(window.MSFlexGrid2->rowCount(), 1) << "the rows added before stay";
}

TEST_F(FPtFactTest, HeadingsFitTheirColumnsAndADriveChosenIsTheFolder)
{
    kvb::FPtFact& window = open();
    QCoreApplication::processEvents();
    for (QTableWidget* grid : {window.MSFlexGrid1, window.MSFlexGrid2}) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QString heading = grid->horizontalHeaderItem(column)->text();
            EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading))
                << heading.toStdString();
        }
    }
    ASSERT_GE(window.Drive1->count(), 1);
    window.Drive1->setCurrentIndex(0);
    window.Drive1_Change();
    const QString drive = window.Drive1->itemText(0);
    EXPECT_EQ(window.ManualFolder(), drive.endsWith('/') ? drive : drive + '/');
    // Esc leaves the folder choice, the folder chosen kept.
    window.Command2->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window.Drive1, &escape);
    EXPECT_TRUE(window.FrameChDir->isHidden());
    EXPECT_FALSE(window.ManualFolder().isEmpty());
}

TEST_F(FPtFactTest, OpensCentredALittleAboveTheMainWindow)
{
    // Both inside the test screen, which is small; the window's width grows to its layout's at
    // show, so only its height is checked.
    QWidget main;
    main.resize(700, 500);
    main.move(40, 30);
    main.show();
    platform::ui::SetMainWindow(&main);
    platform::ui::DefaultForm<kvb::FPtFact>().resize(400, 300);
    kvb::FPtFact& window = open();
    const QRect outer = main.frameGeometry();
    const QRect frame = window.frameGeometry();
    platform::ui::SetMainWindow(nullptr);
    EXPECT_NEAR(frame.y(), outer.y() + (outer.height() - frame.height()) / 2.0 - platform::ui::TwipsToPixelsY(200), 2);
}

TEST_F(FPtFactTest, PrintsOneToPdfThenArchivesItAndFindsItInTheArchives)
{
    kvb::FPtFact& window = open();
    const int row = rowOf(window, "R2014-1");
    ASSERT_GE(row, 0);
    window.MSFlexGrid1->setCurrentCell(row, 1);
    window.MSFlexGrid1_Click();
    const QString paper = path("facture.pdf");
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous archiver la facture R2014-1?");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Facture archivée avec succés.");
        window.Command1[4].click();
    }
    const QString printed = kvbtest::PdfText(paper);
    EXPECT_TRUE(printed.contains("SERVICES DE LA PUBLICITE FONCIERE")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("R2014-1"));
    EXPECT_FALSE(QFile::exists(path("fac/TELEACTES_FACTURE_V4_A.xml")));
    EXPECT_EQ(window.MSFlexGrid1->rowCount(), 1);

    window.Option2->click();
    EXPECT_EQ(window.Caption(), "Factures dématérialisées archivées");
    EXPECT_FALSE(window.Command1[5].isEnabled());
    ASSERT_EQ(window.MSFlexGrid1->rowCount(), 1);
    window.RechTextBox->setText("dupont");
    window.RechCommand[0].click();
    EXPECT_EQ(window.MSFlexGrid1->rowCount(), 1);
    window.RechTextBox->setText("R2015");
    window.RechCommand[0].click();
    EXPECT_EQ(window.MSFlexGrid1->rowCount(), 0);
    window.RechCommand[1].click();
    EXPECT_EQ(window.MSFlexGrid1->rowCount(), 1);
}

TEST_F(FPtFactTest, MarkedInvoicesAreArchivedAndUnmarkedOnesAsked)
{
    kvb::FPtFact& window = open();
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Aucune facture n'est cochée dans la liste.");
    window.Command1[1].click();
    for (int row = 0; row < 2; ++row) {
        window.MSFlexGrid1->setCurrentCell(row, 1);
        window.MSFlexGrid1_DblClick();
    }
    // One of them removed by another workstation meantime: named, the other archived.
    QFile::remove(path("fac/TELEACTES_FACTURE_V4_B.xml"));
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous archiver les factures cochées?");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La facture TELEACTES_FACTURE_V4_B.xml n'a pu être archivée");
    window.Command1[1].click();
    EXPECT_EQ(window.MSFlexGrid1->rowCount(), 0);
}

} // namespace
