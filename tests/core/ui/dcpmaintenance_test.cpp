#include "core/records/recordset/records.h"
#include "core/ui/dcp.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/controls/gridview.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

#include "tests/core/postcodedbfixture.h"
#include "tests/core/questionscript.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QPushButton>

namespace {

class DcpMaintenanceTest : public kvbtest::PostcodeDbTest {
protected:
    // Every row of table INSEE as "CP COMMUNE INSEE BUREAUDISTR", by postcode.
    QStringList table()
    {
        QStringList rows;
        platform::db::Recordset rs = cp.OpenRecordset("SELECT * FROM INSEE ORDER BY CP, COMMUNE");
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList fields;
            for (const char* field : {"CP", "COMMUNE", "INSEE", "BUREAUDISTR"})
                fields << platform::CStr(kvb::GetField(rs, QString::fromLatin1(field)));
            rows << fields.join(u' ');
        }
        return rows;
    }

    // The grid's rows as the dialog shows them.
    static QStringList shown(const kvb::DCP& dialog)
    {
        QStringList rows;
        for (int row = 0; row < dialog.Data1.Rows(); ++row)
            rows << platform::CStr(dialog.Data1.Cell(row, 0)) + u' ' + platform::CStr(dialog.Data1.Cell(row, 1));
        return rows;
    }
};

TEST_F(DcpMaintenanceTest, AnEmptyTableStillShowsTheDialogAndAddWritesTheFourBoxes)
{
    kvbtest::QuestionScript questions;
    questions.Answer(48, 1, {{"Text1(72)", "37000"}, {"Text1(73)", "TOURS"}, {"Text1(76)", "37261"}, {"Text1(77)", "TOURS CEDEX"}});
    QStringList listed;
    bool buttonsShown = false;
    kvbtest::WhenShownModal<kvb::DCP>([&](kvb::DCP& dialog) {
        buttonsShown = dialog.Command2[0].isVisible() && dialog.Command2[3].isEnabled();
        dialog.Command2[0].click();
        listed = shown(dialog);
        dialog.Command2[3].click();
    });
    EXPECT_EQ(kvb::ShowDCP(), 0);
    EXPECT_TRUE(buttonsShown);
    EXPECT_EQ(questions.LastShown().caption, QStringLiteral("Ajout d'un code postal"));
    EXPECT_EQ(listed, QStringList{"37000 TOURS"});
    EXPECT_EQ(table(), QStringList{"37000 TOURS 37261 TOURS CEDEX"});
}

TEST_F(DcpMaintenanceTest, ModifyFillsTheBoxesWithTheRowAndWritesThemBack)
{
    AddCommunes({{"29200", "BREST", "29019", "BREST"}, {"35400", "SAINT-MALO", "35288", ""}});
    kvbtest::QuestionScript questions;
    // Cancelled first: nothing changes.
    questions.Answer(48, 0, {{"Text1(73)", "AUTRE"}});
    questions.Answer(48, 1, {{"Text1(73)", "SAINT MALO"}, {"Text1(77)", "ST MALO"}});
    QStringList listed;
    QString boxes;
    kvbtest::WhenShownModal<kvb::DCP>([&](kvb::DCP& dialog) {
        dialog.Data1.SetRow(1);
        dialog.Command2[1].click();
        boxes = questions.LastShown().texts.value("Text1(72)") + u'|' + questions.LastShown().texts.value("Text1(76)");
        emit dialog.DBGrid1->doubleClicked(dialog.DBGrid1->model()->index(1, 1));
        listed = shown(dialog);
        dialog.close();
    });
    kvb::ShowDCP();
    EXPECT_EQ(questions.LastShown().caption, QStringLiteral("Modification d'un code postal"));
    EXPECT_EQ(boxes, QStringLiteral("35400|35288"));
    EXPECT_EQ(listed, (QStringList{"29200 BREST", "35400 SAINT MALO"}));
    EXPECT_EQ(table(), (QStringList{"29200 BREST 29019 BREST", "35400 SAINT MALO 35288 ST MALO"}));
}

TEST_F(DcpMaintenanceTest, DeleteAsksFirstAndNoKeepsTheRow)
{
    AddCommunes({{"29200", "BREST", "29019", "BREST"}, {"29000", "QUIMPER", "29232", "QUIMPER"}});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment supprimer '29000 - QUIMPER ?");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment supprimer '29000 - QUIMPER ?");
    QStringList afterNo, afterYes;
    kvbtest::WhenShownModal<kvb::DCP>([&](kvb::DCP& dialog) {
        dialog.Command2[2].click();
        afterNo = shown(dialog);
        dialog.Command2[2].click();
        afterYes = shown(dialog);
        dialog.Command2[3].click();
    });
    kvb::ShowDCP();
    EXPECT_EQ(afterNo, (QStringList{"29000 QUIMPER", "29200 BREST"}));
    EXPECT_EQ(afterYes, QStringList{"29200 BREST"});
    EXPECT_EQ(table(), QStringList{"29200 BREST 29019 BREST"});
}

TEST_F(DcpMaintenanceTest, WithoutThePostcodeDatabaseNothingOpens)
{
    kvb::SetPostcodeDb({});
    EXPECT_EQ(kvb::ShowDCP(), 0);
    EXPECT_EQ(platform::ui::FindForm<kvb::DCP>(), nullptr);
}

} // namespace
