// The rent indices' dialog offscreen: opened from "Indices de révision...", a quarter added and
// saved on closing; the refusals of "Nouvel indice", the value checks and the closing checks.
#include "accounts/records/classtable.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/workdate.h"
#include "rents/indices/rentindices.h"
#include "rents/ui/runs/dindice.h"
#include "rents/ui/common/rentmenucommands.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

class DIndiceTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        store = kvb::OpenRentIndexStore(path(QStringLiteral("data/Gestion/Indice.MDB")));
        kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}});
        kvb::rents::RegisterMenuCommands(commands, {.indexStore = [this] { return store; }});
    }
    void TearDown() override
    {
        kvb::SetClassesAux({});
        kvb::InstallRentIndexStore({}); // the store dies with the test
        store.Close();
        RentsDbTest::TearDown();
    }
    void add(const QString& key, double icc, double irl, double ilc = 130, double ilat = 120)
    {
        store.Execute("INSERT INTO INDICE (TRIMESTRE, INDICE, MOYEN, ILC, ILAT) VALUES (?, ?, ?, ?, ?)", {key, icc, irl, ilc, ilat});
    }
    QStringList keys()
    {
        QStringList found;
        platform::db::Recordset rs = store.OpenRecordset("SELECT TRIMESTRE FROM INDICE ORDER BY TRIMESTRE");
        for (; !rs.Eof(); rs.MoveNext())
            found.append(kvb::RowText(rs, "TRIMESTRE"));
        rs.Close();
        return found;
    }
    double value(const QString& quarter, int kind)
    {
        QString text = quarter;
        return kvb::GetIndiceTrimestre(store, text, kind);
    }
    // The dialog prepared as the menu prepares it, not shown.
    std::unique_ptr<kvb::DIndice> prepared()
    {
        auto dialog = std::make_unique<kvb::DIndice>(store);
        dialog->Load();
        dialog->init();
        return dialog;
    }
    static void type(kvb::DIndice& dialog, int box, const QString& text)
    {
        dialog.Text1[box].setText(text);
        emit dialog.Text1[box].textEdited(text);
        QString prompt;
        dialog.ValidControl(prompt, dialog.Text1[box]);
    }

    platform::db::Database store;
    kvb::MenuCommands commands;
};

TEST_F(DIndiceTest, TheMenuEntryAddsAQuarterSavedOnClosing)
{
    add("2024/4", 2100, 143.46);
    kvbtest::WhenShownModal<kvb::DIndice>([](kvb::DIndice& dialog) {
        EXPECT_EQ(dialog.Caption(), "Indices de révision...");
        EXPECT_EQ(dialog.Text1[0].text(), "4/2024");
        dialog.Command1[0].click();
        EXPECT_EQ(dialog.Text1[0].text(), "1/2025") << "the quarter after the newest";
        type(dialog, 1, "2200");
        type(dialog, 2, "145,5");
        type(dialog, 3, "140");
        type(dialog, 4, "135");
        EXPECT_EQ(dialog.MSFlexGrid2->item(0, 3)->text(), "145,50");
        dialog.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::IndicesDeRevision));
    EXPECT_EQ(keys(), (QStringList{"2024/4", "2025/1"}));
    EXPECT_DOUBLE_EQ(value("1/2025", 0), 2200);
    EXPECT_DOUBLE_EQ(value("1/2025", 1), 145.5);
    EXPECT_DOUBLE_EQ(value("1/2025", 3), 135);
}

TEST_F(DIndiceTest, ANewQuarterWaitsForAFinalAndCompleteNewest)
{
    struct Refusal {
        const char* key;
        double icc, irl;
        const char* message;
    } cases[] = {
        {"2024/4P", 2100, 143, "tant que le précédent est provisoire !"},
        {"2024/4", 2100, 0, "tant que les valeurs du précédent ne sont pas remplies (différentes de zéro) !"},
        {"2024/4", 0, 143, "tant que les valeurs du précédent ne sont pas remplies (différentes de zéro) !"},
    };
    for (const Refusal& c : cases) {
        store.Execute("DELETE FROM INDICE");
        add(c.key, c.icc, c.irl);
        auto dialog = prepared();
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, c.message);
        dialog->Nouvel();
        EXPECT_EQ(dialog->MSFlexGrid2->rowCount(), 1) << c.key;
        dialog->Unload();
    }
}

TEST_F(DIndiceTest, AnEmptyStoreStartsAtTheWorkingDatesQuarter)
{
    auto dialog = prepared();
    dialog->Nouvel();
    ASSERT_EQ(dialog->MSFlexGrid2->rowCount(), 1);
    EXPECT_EQ(dialog->Text1[0].text(), kvb::QuarterTextOfDate(kvb::ValueDate(kvb::GetWorkDate())));
    dialog->Unload();
}

TEST_F(DIndiceTest, AZeroRestoresTheValueAndOnlyTheIrlIsRequired)
{
    add("2024/4", 2100, 143.46, 136.65);
    auto dialog = prepared();
    QString prompt;
    dialog->Text1[2].setText("0");
    EXPECT_FALSE(dialog->ValidControl(prompt, dialog->Text1[2]));
    EXPECT_EQ(dialog->Text1[2].text(), "143,46");
    dialog->Text1[3].setText("");
    EXPECT_TRUE(dialog->ValidControl(prompt, dialog->Text1[3]));
    EXPECT_EQ(dialog->Text1[3].text(), "136,65");
    dialog->Text1[1].setText("2150,4");
    EXPECT_TRUE(dialog->ValidControl(prompt, dialog->Text1[1]));
    EXPECT_EQ(dialog->Text1[1].text(), "2 150") << "the I.C.C. as a whole number";
    dialog->Unload();
}

TEST_F(DIndiceTest, ClosingChecksTheNewestQuartersValues)
{
    add("2024/4", 2100, 143.46, 0, 120);
    auto dialog = prepared();
    dialog->Show();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbNo, "La valeur de l'indice 'I.L.C.' n'a pas été saisie");
        dialog->close();
    }
    EXPECT_TRUE(dialog->IsLoaded()) << "Non keeps the dialog";
    dialog->Text1[2].setText("0");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Veuillez d'abord compléter le valeur de l'indice 'I.R.L.' !");
        dialog->close();
    }
    EXPECT_TRUE(dialog->IsLoaded());
    dialog->Text1[2].setText("143,46");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "La valeur de l'indice 'I.L.C.' n'a pas été saisie");
        dialog->close();
    }
    EXPECT_FALSE(dialog->IsLoaded());
}

TEST_F(DIndiceTest, AProvisionalQuarterMadeFinalIsStoredWithoutItsMark)
{
    add("2024/3", 2000, 142);
    add("2024/4P", 2100, 143.46);
    auto dialog = prepared();
    ASSERT_EQ(dialog->Text1[0].text(), "4/2024P");
    EXPECT_TRUE(dialog->Option1[1].isChecked());
    dialog->Option1[0].click();
    EXPECT_EQ(dialog->Text1[0].text(), "4/2024");
    dialog->MSFlexGrid2->setCurrentCell(1, 1);
    EXPECT_EQ(dialog->Text1[0].text(), "3/2024");
    EXPECT_EQ(keys(), (QStringList{"2024/3", "2024/4"}));
    dialog->Unload();
}

} // namespace
