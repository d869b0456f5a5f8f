// The entry menu items in the ZUQ edition, and an operation typed and posted there.
#include "core/settings/programini.h"
#include "entry/ui/entrymenucommands.h"
#include "entry/ui/fsaisie.h"
#include "entry/ui/fsaisiezuq.h"
#include "platform/ui/forms.h"
#include "tests/entry/grid/entrygridfixture.h"

#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FSaisieZuqTest : public kvbtest::EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        area.show();
        kvb::entry::RegisterMenuCommands(commands, [this] { return &area; });
    }

    void TearDown() override
    {
        if (auto* zuq = platform::ui::FindForm<kvb::FSaisieZUQ>())
            zuq->Unload();
        if (kvb::FSaisie* window = kvb::entry::OpenFSaisie())
            window->Unload();
        EntryGridTest::TearDown();
    }

    void type(kvb::FSaisieZUQ& window, int box, const QString& text)
    {
        window.Text1[size_t(box)]->setFocus();
        window.Text1[size_t(box)]->setText(text);
        QTest::keyClick(window.Text1[size_t(box)], Qt::Key_Return);
    }

    QMdiArea area;
    kvb::MenuCommands commands;
};

TEST_F(FSaisieZuqTest, WithTheEditionOnAnOperationIsTypedAndPostedAsOneRow)
{
    kvb::WriteProgramParam("EDITION_ZUQ", "1");
    ASSERT_TRUE(commands.Run("MenuCompta", 1));
    EXPECT_EQ(kvb::entry::OpenFSaisie(), nullptr);
    auto* window = platform::ui::FindForm<kvb::FSaisieZUQ>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QString("Saisie des écritures"));
    EXPECT_EQ(window->Label2_4->text(), QString("Ecriture courante - Ecr. n° 1"));
    type(*window, 0, "4110-123");
    EXPECT_EQ(window->Text1[0]->text(), QString("4110-000123"));
    type(*window, 1, "70610000");
    type(*window, 2, " 12 ");
    EXPECT_EQ(window->Text1[2]->text(), QString("12"));
    type(*window, 3, "HONORAIRES DUPONT");
    type(*window, 4, "100");
    EXPECT_EQ(window->Text1[4]->text(), QString("100,00"));
    window->Command1[0]->click();
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND AVANCE=0 AND NUMJRL=? AND NUMCPT=? AND MT=100 "
                     "AND PIECE='12' AND LIBELLE='HONORAIRES DUPONT'",
                     {client, fees}),
              1);
    EXPECT_EQ(balance(client), -100);
    EXPECT_EQ(balance(fees), 100);
    EXPECT_EQ(window->Label2_4->text(), QString("Ecriture courante - Ecr. n° 2 - Précédente : 1"));
    EXPECT_TRUE(window->Text1[0]->text().isEmpty());
}

TEST_F(FSaisieZuqTest, ABoxRefusedAtPostingWritesNothing)
{
    kvb::WriteProgramParam("EDITION_ZUQ", "1");
    ASSERT_TRUE(commands.Run("MenuCompta", 1));
    auto* window = platform::ui::FindForm<kvb::FSaisieZUQ>();
    ASSERT_NE(window, nullptr);
    type(*window, 0, "4110-123");
    type(*window, 1, "70610000");
    window->Text1[2]->setText("R1X");
    window->Text1[3]->setText("LIBELLE");
    window->Text1[4]->setText("abc");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La pièce ne peut commencer par 'R' que s'il s'agit d'un reçu !");
    window->Command1[0]->click();
    window->Text1[2]->setText("12");
    window->Command1[0]->click(); // the amount reads as nothing: emptied without a message
    EXPECT_TRUE(window->Text1[4]->text().isEmpty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

TEST_F(FSaisieZuqTest, AMultipleOperationIsTypedInTheGridAndPostedLineByLine)
{
    kvb::WriteProgramParam("EDITION_ZUQ", "1");
    ASSERT_TRUE(commands.Run("MenuCompta", 1));
    auto* window = platform::ui::FindForm<kvb::FSaisieZUQ>();
    ASSERT_NE(window, nullptr);
    window->Command1[2]->click();
    ASSERT_TRUE(window->GridShown());
    EXPECT_EQ(window->Label2_4->text(), QString("Ecriture multiple - Ecr. n° 1"));
    const auto cell = [window](const QString& text) {
        window->Text2->setText(text);
        QTest::keyClick(window->Text2, Qt::Key_Return);
    };
    for (const char* text : {"51210000", "4110-123", "12", "ENCAISSEMENTS", "300"})
        cell(text);
    EXPECT_EQ(window->GridRow(), 2);
    cell("");         // no debit account on the second line: its credit side then
    cell("4110-124");
    cell("ENCAISSEMENT DURAND");
    cell("50");
    EXPECT_EQ(window->Grid().Text(2, kvb::zuqcol::Amount), QString("50,00"));
    EXPECT_EQ(window->lTotEcr->text(), QString("350,00"));
    EXPECT_EQ(window->lCpt[0]->text(), QString("BANQUE CDC 51210000"));
    EXPECT_EQ(window->GridRow(), 3);
    window->Command1[0]->click();
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND NUMJRL=? AND NUMCPT=? AND MT=300 AND PIECE='12'",
                     {bank, client}),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND NUMJRL=? AND NUMCPT=? AND MT=50 AND PIECE='12' "
                     "AND LIBELLE='ENCAISSEMENT DURAND'",
                     {bank, client2}),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR>0"), 2);
    EXPECT_EQ(balance(bank), -350);
    EXPECT_EQ(balance(client2), 50);
    EXPECT_EQ(window->Label2_4->text(), QString("Ecriture multiple - Ecr. n° 2 - Précédente : 1"));
    EXPECT_EQ(window->Grid().Rows(), 2);
}

TEST_F(FSaisieZuqTest, WithTheEditionOffTheOrdinaryEntryWindowOpens)
{
    ASSERT_TRUE(commands.Run("MenuCompta", 1));
    EXPECT_NE(kvb::entry::OpenFSaisie(), nullptr);
    EXPECT_EQ(platform::ui::FindForm<kvb::FSaisieZUQ>(), nullptr);
}

} // namespace
