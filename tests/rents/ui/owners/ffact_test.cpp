// The supplier-invoice schedule offscreen: "Loyers" → "Echéancier des factures..." adds an invoice
// with a 50% tenant share, prints the schedule by supplier and settles the invoice; the list's
// selection by hand and the instalment refused on an empty list.
#include "accounts/records/classtable.h"
#include "core/leases/managementcodes.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/ui/windows/forms.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "rents/ui/owners/ffact.h"
#include "rents/ui/common/rentmenucommands.h"
#include "tests/core/questionscript.h"
#include "tests/print/printjobfixture.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/rents/remittance/supplierinvoicesfixture.h"
#include "tests/support/dialogscript.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

class FFactTest : public kvbtest::SupplierInvoicesTest {
protected:
    void SetUp() override
    {
        SupplierInvoicesTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}});
        kvb::rents::RegisterMenuCommands(commands, {});
        savedUser = kvb::CurrentUser();
        kvb::SetAdministratorWithoutLogin();
    }
    void TearDown() override
    {
        if (kvb::FFact* window = platform::ui::FindForm<kvb::FFact>())
            window->Unload();
        kvb::CurrentUser() = savedUser;
        kvb::SetClassesAux({});
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        SupplierInvoicesTest::TearDown();
    }

    void type(kvb::FFact& window, int box, const QString& text)
    {
        window.Text1[box].setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&window.Text1[box], &enter);
    }

    QStringList jobTexts()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList texts;
        for (const QString& call : sink.calls) {
            const qsizetype open = call.indexOf(u'[');
            if (call.startsWith(QLatin1String("text ")) && open >= 0)
                texts.append(call.mid(open + 1, call.lastIndexOf(u']') - open - 1));
        }
        return texts;
    }

    kvb::MenuCommands commands;
    kvbtest::RentPrintOutput output;
    kvb::CurrentUserRecord savedUser;
};

TEST_F(FFactTest, AddsWithATenantSharePrintsAndSettles)
{
    ASSERT_TRUE(commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::EcheancierDesFactures)));
    kvb::FFact* window = platform::ui::FindForm<kvb::FFact>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Echéancier des factures");
    EXPECT_EQ(window->MSFlexGrid2->rowCount(), 0);
    EXPECT_FALSE(window->Command1[6].isEnabled());

    window->Command1_Click(3);
    type(*window, 0, "4112-000001");
    EXPECT_EQ(window->Text1[0].text(), "4112-000001 DUPONT JEAN");
    window->ColNoLF0->setCurrentIndex(window->ColNoLF0->findText("00001 /00001"));
    EXPECT_EQ(window->Label2_3->text(), "MARTIN PAUL");
    type(*window, 4, "PLOMBIER");
    EXPECT_EQ(window->Text1[9].text(), "SARL EAU");
    type(*window, 1, "L");
    type(*window, 2, "-300");
    EXPECT_EQ(window->Text1[2].text(), "-300,00");
    const QString code = kvb::ManagementCodeOf(kvb::LoadCodesCharges(1).value(0));
    type(*window, 3, code);
    type(*window, 6, "FUITE CUISINE");
    type(*window, 8, "20/06/2026");
    window->Text1[23].setText("00001");
    window->Check1->click();
    type(*window, 23, "00001");
    EXPECT_TRUE(window->Text1[23].text().startsWith("00001 - 4111-000002 MARTIN PAUL"));
    type(*window, 5, "50%");
    EXPECT_EQ(window->Text1[5].text(), "150,00");
    type(*window, 7, "*");
    EXPECT_EQ(window->Text1[7].text(), "FUITE CUISINE");
    type(*window, 24, "RL06");
    window->Command1_Click(1);

    ASSERT_EQ(window->MSFlexGrid2->rowCount(), 1);
    EXPECT_EQ(window->MSFlexGrid2->item(0, 8)->text(), "Oui");
    EXPECT_EQ(rows("SELECT NUMBAIL, CODE, LIB, MT, ORIGINE FROM APPELS"),
              QStringList({QString::number(lease) + "|RL06|FUITE CUISINE|150|2"}));

    {
        kvbtest::QuestionScript questions;
        questions.Answer(20, 1, {}, {{"Option1(13)", true}});
        window->Command1_Click(10);
    }
    EXPECT_EQ(output.titles, QStringList({"Echéancier des factures"}));
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("par FOURNISSEUR"));
    EXPECT_TRUE(texts.contains("PLOMBIER"));
    EXPECT_TRUE(texts.contains("FUITE CUISINE"));
    EXPECT_TRUE(texts.contains("300,00"));
    EXPECT_TRUE(texts.contains("150,00"));
    EXPECT_TRUE(texts.contains("MARTIN PAUL"));

    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment comptabiliser en date du 15/06/2026 le règlement sélectionné ?");
        window->Command1_Click(6);
    }
    EXPECT_EQ(window->MSFlexGrid2->rowCount(), 0);
    EXPECT_EQ(rows("SELECT PIECE, LIBELLE, MT FROM ECR WHERE NUMCPT=" + QString::number(owner)), QStringList({"L|FUITE CUISINE|-300"}));
    EXPECT_EQ(rows("SELECT LCR, ADR1, ORD1 FROM LCR"), QStringList({"L|SARL EAU|SARL EAU"}));
}

TEST_F(FFactTest, ModifyLoadsTheInvoiceAndSavesItAgain)
{
    kvb::SupplierInvoice shared = invoice(-300);
    shared.code = kvb::ManagementCodeOf(kvb::LoadCodesCharges(1).value(0));
    shared.lease = lease;
    shared.share = 100;
    shared.shareLabel = "PART FUITE";
    shared.shareCode = "RL06";
    kvb::SaveSupplierInvoice(shared);
    const QStringList before = rows("SELECT * FROM APPELS");
    ASSERT_TRUE(commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::EcheancierDesFactures)));
    kvb::FFact* window = platform::ui::FindForm<kvb::FFact>();
    window->MSFlexGrid2->setCurrentCell(0, 1);
    window->Command1_Click(4);
    EXPECT_TRUE(window->PictView[1]->isVisibleTo(window));
    EXPECT_FALSE(window->Command1[0].isVisibleTo(window));
    EXPECT_EQ(window->Text1[0].text(), "4112-000001 DUPONT JEAN");
    EXPECT_EQ(window->ColNoLF0->currentText(), "00001 /00001");
    EXPECT_EQ(window->Text1[4].text(), "PLOMBIER");
    EXPECT_EQ(window->Text1[2].text(), "-300,00");
    EXPECT_TRUE(window->Check1->isChecked());
    EXPECT_EQ(window->Text1[5].text(), "100,00");
    EXPECT_EQ(window->Text1[7].text(), "PART FUITE");
    window->Text1[6].setText("FUITE SALLE DE BAINS");
    window->Command1_Click(1);
    EXPECT_TRUE(window->PictView[0]->isVisibleTo(window));
    EXPECT_EQ(rows("SELECT LIB, MT FROM FACTDIF"), QStringList({"FUITE SALLE DE BAINS|-300"}));
    EXPECT_EQ(rows("SELECT * FROM APPELS"), before);
}

TEST_F(FFactTest, TheLotBoxOffersTheLetLotsWithTheirLeaseAndTenant)
{
    addLot(buildingA, "00002", 0, QDate(1990, 5, 1));
    ASSERT_TRUE(commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::EcheancierDesFactures)));
    kvb::FFact* window = platform::ui::FindForm<kvb::FFact>();
    window->Command1_Click(3);
    type(*window, 0, "4112-000001");
    QStringList codes;
    for (int i = 0; i < window->ColNoLF0->count(); ++i)
        codes << window->ColNoLF0->itemText(i);
    EXPECT_EQ(codes, QStringList({"00000", "00001 /00001"}));
    EXPECT_TRUE(window->ColNoLF0->model()->index(1, 1).data().toString().startsWith(QStringLiteral("MARTIN PAUL") + QChar(0xA0) + "- "));
    window->ColNoLF0->setCurrentIndex(1);
    EXPECT_EQ(window->Label2_3->text(), "MARTIN PAUL");
    EXPECT_TRUE(window->Check1->isEnabled());
    // Enter on the tick box moves on without ticking it: the boxes after it are disabled or in the
    // hidden cheque panel, so the focus stays where it can be seen.
    window->Check1->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window->Check1, &enter);
    EXPECT_FALSE(window->Check1->isChecked());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisibleTo(window)) << QApplication::focusWidget()->objectName().toStdString();
    window->ColNoLF0->setCurrentIndex(0);
    EXPECT_EQ(window->Label2_3->text(), "");
    EXPECT_FALSE(window->Check1->isEnabled());
}

TEST_F(FFactTest, EnterValidatesABoxAndMovesOnThroughTheLot)
{
    ASSERT_TRUE(commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::EcheancierDesFactures)));
    kvb::FFact* window = platform::ui::FindForm<kvb::FFact>();
    window->Command1_Click(3);
    type(*window, 0, "4112-000001");
    // The lot box, reached, drops its list; a lot chosen closes it.
    EXPECT_TRUE(window->ColNoLF0->view()->isVisible());
    window->ColNoLF0->hidePopup();
    EXPECT_EQ(QApplication::focusWidget(), window->ColNoLF0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window->ColNoLF0, &enter);
    EXPECT_EQ(QApplication::focusWidget(), &window->Text1[4]);
    type(*window, 4, "PLOMBIER");
    EXPECT_EQ(QApplication::focusWidget(), &window->Text1[1]);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La pièce doit être 'V' ou 'L' !");
        type(*window, 1, "X");
    }
    EXPECT_EQ(QApplication::focusWidget(), &window->Text1[1]);
    type(*window, 1, "V");
    EXPECT_EQ(QApplication::focusWidget(), &window->Text1[2]);
    // The label box is reached with the caret at the end of its text.
    window->Text1[6].setText("FUITE");
    type(*window, 2, "-300");
    type(*window, 3, kvb::ManagementCodeOf(kvb::LoadCodesCharges(1).value(0)));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &window->Text1[6]);
    EXPECT_FALSE(window->Text1[6].hasSelectedText());
    EXPECT_EQ(window->Text1[6].cursorPosition(), 5);
}

TEST_F(FFactTest, SelectionByHandAndInstalmentOnAnEmptyList)
{
    kvb::SaveSupplierInvoice(invoice(-600));
    kvb::SaveSupplierInvoice(invoice(-400, "L", QDate(2026, 6, 30)));
    ASSERT_TRUE(commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::EcheancierDesFactures)));
    kvb::FFact* window = platform::ui::FindForm<kvb::FFact>();
    ASSERT_EQ(window->MSFlexGrid2->rowCount(), 2);
    EXPECT_EQ(window->MSFlexGrid2->item(1, 8)->text(), "");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Si vous effectuez ce règlement, le propriétaire deviendra débiteur de 0,00");
        window->RowDoubleClicked(1);
    }
    EXPECT_EQ(window->MSFlexGrid2->item(1, 8)->text(), "");
    window->RowDoubleClicked(0);
    EXPECT_EQ(window->MSFlexGrid2->item(0, 8)->text(), "");
    window->RowDoubleClicked(1);
    EXPECT_EQ(window->MSFlexGrid2->item(1, 8)->text(), "Oui");
    window->HeaderDoubleClicked(3);
    EXPECT_EQ(window->Order(), 2);

    db.Execute("DELETE FROM FACTDIF");
    window->InitListe();
    {
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", "10"}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Le montant de l'acompte ne peut être supérieur au montant à payer !");
        window->Command1_Click(9);
    }
    EXPECT_TRUE(rows("SELECT * FROM ECR").isEmpty());
}

} // namespace
