// The cells of a project's "Calculs" that open a dialog, from the editor of "Projet...": the
// shared emolument line edited through its dialog and computed again.
#include "core/files/operations/filetext.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "tests/app/frame/fees/projecteditorfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

using kvb::CanCol;
using kvb::DCan;

class ProjectCells : public kvbtest::ProjectEditor {
protected:
    void SetUp() override
    {
        ProjectEditor::SetUp();
        for (int millesime : {1, 2})
            kvb::WriteFileText("DEC=,\r\nSEP= \r\n'PARTAGE.can\r\nEXIT=GOTO445\r\n70620100.Vente;300;;40;;\r\n"
                               "70680000.Emolument partagé;200 000;;40;;\r\n",
                               kvb::FeeTemplateFolder(millesime) + QStringLiteral("PARTAGE.CAN"));
    }
    void TearDown() override
    {
        if (DCan* window = platform::ui::FindForm<DCan>())
            window->doc.modified = false;
        ProjectEditor::TearDown();
    }
    static int rowOf(const DCan& window, const QString& prefix)
    {
        for (int r = 1; r <= window.doc.grid.RowCount(); ++r)
            if (window.doc.grid.Cell(r, CanCol::Compte).startsWith(prefix))
                return r;
        return 0;
    }
};

TEST_F(ProjectCells, TheSharedEmolumentLineGoesThroughItsDialog)
{
    DCan* window = newProject();
    ASSERT_NE(window, nullptr);
    window->Text2[1]->setText(QStringLiteral("15/06/2022"));
    window->Text2[2]->setText(QStringLiteral("PARTAGE"));
    window->SSTab1->setCurrentIndex(1);
    ASSERT_EQ(window->SSTab1->currentIndex(), 1);
    const int row = rowOf(*window, QStringLiteral("7068"));
    ASSERT_GT(row, 0);

    // The dialog shows the line; a quarter shared is written back and computed.
    kvbtest::WhenShownModal<kvb::DQuestDiv>([](kvb::DQuestDiv& dialog) {
        EXPECT_EQ(dialog.Mode(), 53);
        qobject_cast<QLineEdit*>(&dialog.Text1[82])->setText(QStringLiteral("25"));
        dialog.Command1[0].click();
    });
    const QRect cell = window->MSFlexGrid1->visualRect(window->MSFlexGrid1->model()->index(row - 1, int(CanCol::Qte)));
    QTest::mouseClick(window->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(window->doc.grid.Cell(row, CanCol::Prix).startsWith(QStringLiteral("25 %"))) << window->doc.grid.Cell(row, CanCol::Prix).toStdString();
    EXPECT_FALSE(window->doc.grid.Cell(row, CanCol::Col7).isEmpty());
    EXPECT_EQ(window->MSFlexGrid1->item(row - 1, int(CanCol::Col7))->text(), window->doc.grid.Cell(row, CanCol::Col7));
    EXPECT_TRUE(window->doc.modified);

    // Cancelled, the line stays as it was.
    const QString price = window->doc.grid.Cell(row, CanCol::Prix);
    kvbtest::WhenShownModal<kvb::DQuestDiv>([](kvb::DQuestDiv& dialog) {
        qobject_cast<QLineEdit*>(&dialog.Text1[82])->setText(QStringLiteral("50"));
        dialog.Command1[1].click();
    });
    QTest::mouseClick(window->MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(window->doc.grid.Cell(row, CanCol::Prix), price);
}

} // namespace
