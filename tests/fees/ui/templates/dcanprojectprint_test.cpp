// The project prints driven offscreen from "Projet...": the pop-up of the "Imprimer" button with
// its entries by selection, the selected projects printed as one batch (a stop sends nothing), and
// the list of the projects with its totals.
#include "core/files/progress/progresswindow.h"
#include "fees/templateedit/document/canevasdocument.h"
#include "fees/ui/templates/dcan.h"
#include "print/layout/reportheaderentryno.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/fees/ui/templates/dcanfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/popupchoice.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

class DCanProjectPrint : public kvbtest::DCanTest {
protected:
    void SetUp() override
    {
        DCanTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        const QString folder = platform::MapPath(kvb::ProjetsFolder());
        QDir().mkpath(folder);
        const QString date = kvb::ReadPref(kvb::Pref::DateComptable);
        const std::pair<const char*, const char*> projects[] = {{"VENTE", "PROJ-1"}, {"DONATION", "AB/2"}};
        for (const auto& [name, ref] : projects) {
            QFile file(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".pro"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("REF=%1\r\nDATE=%2\r\nDECRET=2\r\nCANEVAS=VENTE\r\nOBJET=OBJET %3\r\n***\r\nDEC=,\r\nSEP= \r\n"
                                      "EXIT=GOTO445\r\n47200000.Frais;2;;;100;200,00;;;;\r\n")
                           .arg(QString::fromLatin1(ref), date, QString::fromLatin1(name))
                           .toLatin1());
        }
        ASSERT_TRUE(commands.Run("MenuTaxe", 3));
        window = platform::ui::FindForm<kvb::DCan>();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->SSDBGrid1->rowCount(), 2);
    }
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        DCanTest::TearDown();
    }
    // The pop-up's entries, and the one chosen, if any, run.
    QStringList Popup(const QString& choice = {})
    {
        QStringList offered;
        kvbtest::WhenPopupShown(offered, choice);
        window->SSCommand1[5]->click();
        return offered;
    }
    // What the entry chosen printed, "" when nothing went out.
    QString Printed(const QString& choice)
    {
        return PrintedBy([this, choice] { Popup(choice); });
    }
    QString PrintedBy(const std::function<void()>& print)
    {
        const QString paper = path(QStringLiteral("paper%1.pdf").arg(++papers));
        {
            const kvbtest::ScopedPdfPrinter printer(paper);
            kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
            print();
        }
        return QFile::exists(paper) ? kvbtest::PdfText(paper) : QString();
    }
    void SelectAll() { window->SSDBGrid1->selectAll(); }

    kvb::DCan* window = nullptr;
    int papers = 0;
};

TEST_F(DCanProjectPrint, ThePopupNamesTheSelection)
{
    EXPECT_FALSE(window->SSCommand1[5]->isHidden());
    const QStringList single{"Imprimer le projet", "Imprimer le projet avec graphique", "Imprimer la liste des projets"};
    EXPECT_EQ(Popup(), single);
    window->SSDBGrid1->selectRow(1);
    EXPECT_EQ(Popup(), single);
    EXPECT_EQ(window->SSDBGrid1->currentRow(), 1) << "the one selected row becomes the current row";
    SelectAll();
    EXPECT_EQ(Popup(), (QStringList{"Imprimer les projets", "Imprimer les projets avec graphique", "Imprimer la liste des projets"}));
}

TEST_F(DCanProjectPrint, TheSelectedProjectsPrintAsOneJobAndStaySelected)
{
    SelectAll();
    const QString printed = Printed(QStringLiteral("Imprimer les projets avec graphique"));
    for (const char* text : {"Projet : VENTE", "Projet : DONATION", "OBJET VENTE", "OBJET DONATION", "VENTILATION DES FRAIS"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << printed.toStdString();
    EXPECT_EQ(window->SSDBGrid1->selectionModel()->selectedRows().size(), 2);

    window->SSDBGrid1->clearSelection();
    window->SSDBGrid1->selectRow(0);
    const QString one = Printed(QStringLiteral("Imprimer le projet"));
    EXPECT_FALSE(one.contains(QStringLiteral("VENTILATION DES FRAIS")));
    EXPECT_EQ(one.count(QStringLiteral("Projet : ")), 1) << one.toStdString();
}

class StopAtOnce : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString&) override {}
    void Unload() override {}
    bool StopRequested() const override { return true; }
};

TEST_F(DCanProjectPrint, AStoppedBatchSendsNothing)
{
    StopAtOnce stop;
    kvb::InstallProgressWindow(&stop);
    SelectAll();
    EXPECT_TRUE(Printed(QStringLiteral("Imprimer les projets")).isEmpty());
    kvb::InstallProgressWindow(nullptr);
    EXPECT_EQ(window->SSDBGrid1->selectionModel()->selectedRows().size(), 2);
}

TEST_F(DCanProjectPrint, TheListOfProjectsWithItsTotals)
{
    kvb::CurrentUser().COMPTA1 = 1;
    const QString printed = Printed(QStringLiteral("Imprimer la liste des projets"));
    for (const char* text : {"Liste des PROJETS", "REF : PROJ-1", "REF : AB/2", "TOTAUX GENERAUX", "400,00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << printed.toStdString();
}

TEST_F(DCanProjectPrint, TheProjectsMenuPrintsTheOpenProjectAndTheList)
{
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Projets"));
    EXPECT_FALSE(window->Label1->isHidden());
    kvb::CurrentUser().COMPTA1 = 1;
    const QString list = PrintedBy([this] { commands.Run("MenuCanevas", 12); });
    EXPECT_TRUE(list.contains(QStringLiteral("TOTAUX GENERAUX"))) << list.toStdString();

    window->SSDBGrid1->selectRow(0);
    window->SSCommand1[1]->click();
    ASSERT_TRUE(window->IsProjectOpen());
    const QString name = window->doc.fileName.section(u'.', 0, 0);
    const QString plain = PrintedBy([this] { commands.Run("MenuCanevas", 10); });
    EXPECT_TRUE(plain.contains(QStringLiteral("Projet : ") + name)) << plain.toStdString();
    EXPECT_FALSE(plain.contains(QStringLiteral("VENTILATION DES FRAIS")));
    const QString chart = PrintedBy([this] { commands.Run("MenuCanevas", 11); });
    EXPECT_TRUE(chart.contains(QStringLiteral("VENTILATION DES FRAIS"))) << chart.toStdString();
}

TEST_F(DCanProjectPrint, TheOpenProjectPrintsTheBoxesAsTyped)
{
    window->SSDBGrid1->selectRow(0);
    window->SSCommand1[1]->click();
    ASSERT_TRUE(window->IsProjectOpen());
    window->Text2[3]->setText(QStringLiteral("OBJET RETOUCHE"));
    window->Text2[5]->setText(QStringLiteral("MARTIN PAUL"));
    window->Text3->setText(QStringLiteral("1500"));
    const QString printed = PrintedBy([this] { commands.Run("MenuCanevas", 10); });
    for (const char* text : {"Objet : OBJET RETOUCHE", "MARTIN PAUL", "PROVISION DEMANDEE", "1 500,00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << printed.toStdString();
}

} // namespace
