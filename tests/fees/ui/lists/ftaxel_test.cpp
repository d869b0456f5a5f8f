// The fee list from the fee menu, driven through its controls offscreen: its selections, opening a
// note through the fee window (a recording double here), the capping statistics and the print.
#include "core/commands/menucommands.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "fees/lists/feenotewindowhook.h"
#include "fees/ui/menus/feemenucommands.h"
#include "fees/ui/lists/ftaxel.h"
#include "platform/os/files/filelock.h"
#include "platform/ui/windows/forms.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/fees/lists/feelistfixture.h"
#include "tests/fees/lists/recordingfeewindow.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class FTaxeLTest : public kvbtest::FeeListTest {
protected:
    void SetUp() override
    {
        FeeListTest::SetUp();
        kvb::fees::RegisterMenuCommands(commands, [] { return nullptr; });
        kvb::Workstation().WorkstationNo = 3;
        fee.account = client;
        kvb::InstallFeeNoteWindowHook(&fee);
        first = note({.ntaxe = "0001", .ref = "A1", .objet = "VENTE MARTIN", .total = 100});
        second = note({.ntaxe = "0002", .ref = "B2", .termine = 1, .objet = "DONATION", .total = 50});
        line(first, "70620000", 300, "150 000", "144");
        line(second, "70620000", 200, "80 000", "A2");
        line(second, "70611000", 40);
    }

    void TearDown() override
    {
        if (kvb::FTaxeL* window = platform::ui::FindForm<kvb::FTaxeL>())
            window->Unload();
        kvb::InstallFeeNoteWindowHook(nullptr);
        kvb::Workstation().WorkstationNo = 0;
        FeeListTest::TearDown();
    }

    kvb::FTaxeL& open(int entry)
    {
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuTaxe"), entry));
        kvb::FTaxeL* window = platform::ui::FindForm<kvb::FTaxeL>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        return *window;
    }

    static QString cell(const kvb::FTaxeL& window, int row, int column)
    {
        const QAbstractItemModel& grid = *window.SSDBGrid1->model();
        return grid.data(grid.index(row, column)).toString();
    }

    static void type(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.setText(text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    kvb::MenuCommands commands;
    kvbtest::RecordingFeeWindow fee;
    qint32 first = 0;
    qint32 second = 0;
};

TEST_F(FTaxeLTest, TheListSelectsThroughItsFields)
{
    kvb::FTaxeL& list = open(5);
    EXPECT_EQ(list.Caption(), QStringLiteral("Liste des taxes - 2 taxe(s)"));
    EXPECT_EQ(list.SSDBGrid1Caption->text(), QStringLiteral("Toutes - Tri par n°"));
    EXPECT_EQ(cell(list, 0, 0), QStringLiteral("0002"));
    EXPECT_EQ(cell(list, 0, 1), QStringLiteral("T"));
    EXPECT_EQ(cell(list, 0, 2), QStringLiteral("4110-DUPONT JEAN"));
    EXPECT_EQ(cell(list, 0, 4), QStringLiteral("15/03/2024 DONATION"));
    EXPECT_EQ(cell(list, 0, 5), QStringLiteral("50,00"));
    EXPECT_TRUE(list.SSDBGrid1->isColumnHidden(14));
    EXPECT_FALSE(list.Frame3->isVisibleTo(&list));

    list.Combo1[0].setCurrentIndex(1); // "En cours"
    EXPECT_EQ(list.SSDBGrid1Caption->text(), QStringLiteral("En cours - Tri par n°"));
    EXPECT_EQ(list.Rows().size(), 1);
    EXPECT_EQ(list.Caption(), QStringLiteral("Liste des taxes - 1 taxe(s)"));
    list.Combo1[1].setCurrentIndex(list.Combo1[1].findText(QStringLiteral("B2")));
    EXPECT_TRUE(list.Rows().isEmpty());
    EXPECT_EQ(list.Caption(), QStringLiteral("Liste des taxes - 1 taxe(s)")); // an empty selection keeps it
}

TEST_F(FTaxeLTest, OpeningANoteAsksAboutTasksFirst)
{
    kvb::FTaxeL& list = open(5);
    list.SSDBGrid1->selectRow(1);
    list.SSDBGrid1_DblClick();
    EXPECT_EQ(fee.calls, (QStringList{QStringLiteral("open %1").arg(first), "focus"}));

    db.Execute("INSERT INTO TACHES (LIB, CLO, NUMLIEN, DTALERTE) VALUES ('Relancer', 0, ?, #01/01/2020#)", {client});
    fee.calls.clear();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Le compte 4110-000042 a 1 tâche(s) à faire, dont 1 en alerte !");
        list.SSDBGrid1_DblClick();
    }
    EXPECT_EQ(fee.calls, (QStringList{QStringLiteral("open %1").arg(first), "tasks"}));
}

TEST_F(FTaxeLTest, TheDailyClosingOnAnotherPostRefusesTheNote)
{
    kvb::FTaxeL& list = open(5);
    platform::SharedFile other(path(QStringLiteral("data/KVB.OCC")));
    ASSERT_TRUE(other.tryLock(platform::ByteRange::record(kvb::lockrec::DateChange, 1)));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La clôture journalière en cours sur un autre poste");
        list.SSDBGrid1_DblClick();
        EXPECT_EQ(dialogs.Asked().at(0).title, QStringLiteral("Saisie pas autorisée"));
    }
    EXPECT_TRUE(fee.calls.isEmpty());
    other.unlock(platform::ByteRange::record(kvb::lockrec::DateChange, 1));
}

TEST_F(FTaxeLTest, CappingStatisticsFilterByBaseAndTariff)
{
    kvb::FTaxeL& stats = open(45);
    EXPECT_TRUE(stats.modeStatEcretement);
    EXPECT_EQ(stats.Caption(), QStringLiteral("Statistique écrêtement - 2 émol. prop."));
    EXPECT_TRUE(stats.Frame3->isVisibleTo(&stats));
    EXPECT_FALSE(stats.Frame2->isVisibleTo(&stats));
    EXPECT_FALSE(stats.SSDBGrid1->isColumnHidden(14));
    EXPECT_TRUE(stats.SSDBGrid1->isColumnHidden(5));

    type(stats.Text1[4], QStringLiteral("100000"));
    EXPECT_EQ(stats.Text1[4].text(), QStringLiteral("100 000,00"));
    EXPECT_EQ(stats.SSDBGrid1Caption->text(), QStringLiteral("Emoluments proportionnels - Assiette <=100 000,00"));
    ASSERT_EQ(stats.Rows().size(), 1);
    EXPECT_EQ(stats.Rows().at(0).tariff, QStringLiteral("A2"));
    EXPECT_EQ(cell(stats, 0, 17), QStringLiteral("40,00"));

    stats.Combo1[7].setCurrentIndex(1); // "supérieure à"
    type(stats.Text1[2], QStringLiteral("44"));
    EXPECT_EQ(stats.SSDBGrid1Caption->text(),
              QStringLiteral("Emoluments proportionnels - Tarif Egal à '44' - Assiette >100 000,00"));
    ASSERT_EQ(stats.Rows().size(), 1);
    EXPECT_EQ(stats.Rows().at(0).tariff, QStringLiteral("144"));
    EXPECT_EQ(cell(stats, 0, 17), QString()); // no 70611 amount: blank
}

TEST_F(FTaxeLTest, ImprimerPrintsTheList)
{
    kvb::FTaxeL& list = open(5);
    const QString paper = path(QStringLiteral("list.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        list.SSCommand1[0].click();
    }
    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains(QStringLiteral("Liste des taxes - 2 taxe(s)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAUX - 2 taxe(s)")));
    EXPECT_TRUE(text.contains(QStringLiteral("VENTE MARTIN/")));
}

} // namespace
