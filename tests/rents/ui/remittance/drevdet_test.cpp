// The remittance window offscreen: "Loyers" → "Reversement..." through the collection gate,
// an owner typed by account loads its lines and proposed remittance, "Comptabiliser" remits by
// letter-cheque, "Annulation reversement..." cancels it; the remittance lines' editing.
#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "rents/collection/receipt/collectiondate.h"
#include "rents/ui/collection/collectiongate.h"
#include "rents/ui/remittance/drevdet.h"
#include "rents/ui/common/rentmenucommands.h"
#include "tests/core/questionscript.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/programfolders.h"
#include "tests/rents/remittance/ownerremittancefixture.h"
#include "tests/rents/remittancefixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class DRevDetTest : public kvbtest::OwnerRemittanceTest {
protected:
    void SetUp() override
    {
        OwnerRemittanceTest::SetUp();
        kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}, {"41130000", "FERMIERS", 1},
                            {"41140000", "BAILLEURS", 2}});
        kvb::rents::RegisterMenuCommands(commands, {.wentToDraft = [this](const QString& name) {
                                                        drafts << name;
                                                        return false;
                                                    }});
        savedUser = kvb::CurrentUser();
        kvb::SetAdministratorWithoutLogin();
        kvb::WritePref(kvb::Pref(84), QStringLiteral("53"));
        kvb::WritePref(kvb::Pref(133), QStringLiteral("REVERSEMENT LOYERS"));
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, JL) VALUES ('', '53100000', 'CDC GERANCE', '53')");
        db.Execute("UPDATE CPT SET PROP_MODE=1, PROP_ADR1='SCI LES PINS', PROP_ADR5='69002 LYON' WHERE NUM=?", {owner});
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) "
                   "VALUES (3, ?, 0, ?, 600, 0, 'L06', 'LOYER JUIN', 0)",
                   {QDate(2026, 6, 3), owner});
    }
    void TearDown() override
    {
        kvb::CurrentUser() = savedUser;
        kvb::SetClassesAux({});
        OwnerRemittanceTest::TearDown();
    }

    void typeOwner(kvb::DRevDet& window)
    {
        window.Text1[0].setText("4112-000001");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&window.Text1[0], &enter);
    }

    kvb::MenuCommands commands;
    QStringList drafts;
    kvb::CurrentUserRecord savedUser;
};

TEST_F(DRevDetTest, RemitsByLetterChequeThenCancels)
{
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        shown = true;
        EXPECT_TRUE(window.Caption().startsWith("Reversement - Ecriture n°"));
        EXPECT_TRUE(window.Command1[7].isVisibleTo(&window));
        EXPECT_FALSE(window.Command1[5].isEnabled());
        typeOwner(window);
        EXPECT_EQ(window.numCpt(), owner);
        EXPECT_EQ(window.Text1[0].text(), "4112-000001 DUPONT JEAN");
        ASSERT_EQ(window.MSFlexGrid1->rowCount(), 1);
        EXPECT_EQ(window.MSFlexGrid1->item(0, 6)->text(), "600,00");
        ASSERT_EQ(window.MSFlexGrid2->rowCount(), 1);
        EXPECT_EQ(window.MSFlexGrid2->item(0, 0)->text(), "REVERSEMENT LOYERS");
        EXPECT_EQ(window.MSFlexGrid2->item(0, 1)->text(), "600,00");
        EXPECT_EQ(window.Combo1->currentText(), "CHEQUE");
        EXPECT_EQ(window.Text1[1].text(), "53");
        EXPECT_EQ(window.Text1[2].text(), "L");
        EXPECT_EQ(window.Text1[8].text(), "SCI LES PINS");
        EXPECT_EQ(window.lNewSolde->text(), " 400,00");

        window.Command1_Click(0);
        EXPECT_EQ(window.numCpt(), 0);
        EXPECT_TRUE(window.Caption().endsWith(" - Précédent : " + window.sNoEcrPrec()));
        EXPECT_EQ(rows("SELECT MT, CODELF, PIECE FROM ECR WHERE CODELF='REV'"), QStringList({"-600|REV|L"}));
        EXPECT_EQ(rows("SELECT LCR, MODE, ADR1, ORD1 FROM LCR"), QStringList({"L|CHEQUE|SCI LES PINS|SCI LES PINS"}));

        typeOwner(window);
        EXPECT_EQ(window.MSFlexGrid1->rowCount(), 0);
        const QString entry = window.sNoEcrPrec().rightJustified(6, '0');
        {
            kvbtest::QuestionScript questions;
            questions.SetItems("Combo1(7)", {entry});
            questions.Answer(39, 1, {{"Combo1(7)", entry}});
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment comptabiliser l'annulation du reversement du 15.06.2026 "
                                                      "d'un montant de 600,00 EUR ?");
            window.Command1_Click(7);
        }
        EXPECT_EQ(rows("SELECT MT, CODELF, PIECE FROM ECR WHERE NUMCPT=" + QString::number(owner) + " AND NOECR>3 ORDER BY NUM"),
                  QStringList({"-600|HD|", "600|HD|"}));
        EXPECT_TRUE(rows("SELECT * FROM LCR").isEmpty());
        EXPECT_EQ(ownerRow("DEBIT, CREDIT, NUMECRVERSE"), "600|1600|0");
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez d'abord indiquer le propriétaire concerné !");
            window.Command1_Click(7);
        }
        window.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Reversement));
    EXPECT_TRUE(shown);
    EXPECT_EQ(drafts, QStringList({"REV. LOYER"}));
}

TEST_F(DRevDetTest, RemittanceLinesEditing)
{
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        typeOwner(window);
        window.AddLine();
        ASSERT_EQ(window.MSFlexGrid2->rowCount(), 2);
        window.MSFlexGrid2->item(1, 0)->setText("  frais de dossier  ");
        EXPECT_EQ(window.MSFlexGrid2->item(1, 0)->text(), "frais de dossier");
        window.MSFlexGrid2->item(1, 1)->setText("*");
        EXPECT_EQ(window.MSFlexGrid2->item(1, 1)->text(), "600,00");
        EXPECT_EQ(window.lTot->text(), " 1 200,00");
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Montant invalide !");
            window.MSFlexGrid2->item(1, 1)->setText("0");
        }
        EXPECT_EQ(window.MSFlexGrid2->item(1, 1)->text(), "600,00");
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette ligne fait partie du reversement d'origine. Elle ne peut être supprimée !");
            window.MSFlexGrid2->setCurrentCell(0, 0);
            window.DeleteLine();
        }
        window.MSFlexGrid2->setCurrentCell(1, 0);
        window.DeleteLine();
        EXPECT_EQ(window.MSFlexGrid2->rowCount(), 1);
        EXPECT_EQ(window.lTot->text(), " 600,00");
        window.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Reversement));
}

// The cell editor open over the remittance lines, nullptr when none.
QLineEdit* drevdetTestEditor(kvb::DRevDet& window)
{
    for (QLineEdit* editor : window.MSFlexGrid2->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

TEST_F(DRevDetTest, TheLineEditorMovesOnAndBackByKeys)
{
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        typeOwner(window);
        window.MSFlexGrid2->setCurrentCell(0, 0);
        window.MSFlexGrid2->editItem(window.MSFlexGrid2->item(0, 0));
        struct Step {
            const char* typed; // "" leaves the cell as it is
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int row, col, rows; // where the editor is next, and how many lines there are
        };
        const Step steps[] = {
            {"frais", Qt::Key_Tab, Qt::NoModifier, 0, 1, 1},
            {"100", Qt::Key_Return, Qt::NoModifier, 1, 0, 2}, // past the last line: a new one
            {"", Qt::Key_Escape, Qt::NoModifier, 0, 1, 2},
            {"", Qt::Key_Tab, Qt::ShiftModifier, 0, 0, 2},
            {"", Qt::Key_Backtab, Qt::ShiftModifier, 0, 0, 2}, // never above the first line
            {"", Qt::Key_Enter, Qt::KeypadModifier, 0, 1, 2},
        };
        for (const Step& step : steps) {
            QLineEdit* editor = drevdetTestEditor(window);
            ASSERT_NE(editor, nullptr) << step.typed;
            if (*step.typed)
                editor->setText(QString::fromLatin1(step.typed));
            QKeyEvent key(QEvent::KeyPress, step.key, step.modifiers);
            QApplication::sendEvent(editor, &key);
            QApplication::processEvents();
            EXPECT_EQ(window.MSFlexGrid2->currentRow(), step.row) << step.typed << step.key;
            EXPECT_EQ(window.MSFlexGrid2->currentColumn(), step.col) << step.typed << step.key;
            EXPECT_EQ(window.MSFlexGrid2->rowCount(), step.rows) << step.typed << step.key;
        }
        EXPECT_EQ(window.MSFlexGrid2->item(0, 0)->text(), "frais");
        EXPECT_EQ(window.MSFlexGrid2->item(0, 1)->text(), "100,00");
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Montant invalide !");
            drevdetTestEditor(window)->setText("0");
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(drevdetTestEditor(window), &tab);
            QApplication::processEvents();
        }
        EXPECT_EQ(window.MSFlexGrid2->currentRow(), 0); // a refused amount keeps its cell
        EXPECT_EQ(window.MSFlexGrid2->currentColumn(), 1);
        EXPECT_NE(drevdetTestEditor(window), nullptr);
        window.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Reversement));
}

TEST_F(DRevDetTest, AddressMenuRestoresTheLoadedDetails)
{
    db.Execute("UPDATE CPT SET PROP_MODE=2, BQ_IBAN='FR7630002005500001234567812', BQ_BIC='CRLYFRPP', BQ_PAYSBENEF='France [FR]', "
               "JFC_ADRESSE='12 RUE HAUTE' WHERE NUM=?",
               {owner});
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        typeOwner(window);
        EXPECT_EQ(window.Text1[22].text(), "FR7630002005500001234567812");
        const QStringList entries = window.AddressEntries();
        ASSERT_EQ(entries.size(), 2); // as loaded, and the account's own address
        EXPECT_TRUE(entries[1].startsWith("DUPONT JEAN\t12 RUE HAUTE\t"));
        window.Text1[8].setText("AUTRE");
        window.Text1[15].setText("99999");
        window.ChooseAddress(entries[0]);
        EXPECT_EQ(window.Text1[8].text(), "SCI LES PINS");
        EXPECT_EQ(window.Text1[15].text(), "30002");
        EXPECT_EQ(window.Text1[22].text(), "");
        EXPECT_EQ(window.Text1[24].text(), "");
        window.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Reversement));
}

TEST_F(DRevDetTest, F2ValidatesABoxAsEnterDoes)
{
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        typeOwner(window);
        window.Combo1->setCurrentIndex(kvb::remittancemode::BankTransfer); // a piece valid as loaded
        window.Text1[1].setText("99");
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce journal n'existe pas !");
            QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QApplication::sendEvent(&window.Text1[1], &f2);
        }
        window.Text1[1].setText("53");
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(&window.Text1[1], &f2);
        window.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Reversement));
}

TEST_F(DRevDetTest, EnterValidatesABoxAndMovesOn)
{
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        typeOwner(window);
        EXPECT_EQ(QApplication::focusWidget(), window.Combo1);
        window.Combo1->setCurrentIndex(kvb::remittancemode::BankTransfer);
        window.Text1[1].setFocus();
        window.Text1[1].setText("99");
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce journal n'existe pas !");
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&window.Text1[1], &enter);
        }
        EXPECT_EQ(QApplication::focusWidget(), &window.Text1[1]);
        window.Text1[1].setText("53");
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(&window.Text1[1], &tab);
        EXPECT_EQ(QApplication::focusWidget(), &window.Text1[2]); // the piece of the transfer
        window.close();
    });
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Reversement));
}

TEST_F(DRevDetTest, ListModeWalksTheOwnersAndMovesOnAfterPosting)
{
    kvb::DRevDet window;
    window.Load();
    window.init(owner, 0);
    int nexts = 0;
    int previous = 0;
    window.SetList({[&] { return ++nexts < 3; }, [&] { ++previous; }});
    EXPECT_TRUE(window.Command1[3].isVisibleTo(&window));
    EXPECT_FALSE(window.Command1[7].isVisibleTo(&window));
    EXPECT_TRUE(window.Text1[0].isReadOnly());
    window.Command1_Click(3);
    window.Command1_Click(4);
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(nexts, 1);
    window.Command1_Click(0);
    EXPECT_EQ(nexts, 2);
    EXPECT_EQ(rows("SELECT MT FROM ECR WHERE CODELF='REV'"), QStringList({"-600"}));
    EXPECT_TRUE(window.IsLoaded());
    window.Command1_Click(4); // the list is at its end
    EXPECT_FALSE(window.IsLoaded());
}

TEST_F(DRevDetTest, FarmOwnersOnlyFromTheFarmMenu)
{
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Un propriétaire doit obligatoirement être un compte de classe 4114 !");
        typeOwner(window);
        EXPECT_EQ(window.numCpt(), 0);
        window.close();
    });
    commands.Run("MenuFerm", kvb::rents::MenuFermReversement);
    EXPECT_EQ(drafts, QStringList({"REVERS. FERM."}));
}

TEST_F(DRevDetTest, DecompteWritesTheOwnersStatementLetter)
{
    kvbtest::RemittanceTest::writeRemittanceTemplates();
    platform::SetDesktopOpener(QStringLiteral("/bin/true"));
    const auto restore = qScopeGuard([] { platform::SetDesktopOpener(QString()); });
    QDir().mkpath(platform::ProgramFolders::work());
    kvb::DRevDet window;
    window.Load();
    window.InitUnique(1);
    EXPECT_FALSE(window.Command1[5].isEnabled()) << "no owner yet";
    window.init(owner, 0);
    ASSERT_TRUE(window.Command1[5].isEnabled());
    window.Decompte();
    QFile document(QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("Courrier.rtf")));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QByteArray text = document.readAll();
    EXPECT_TRUE(text.contains("LOYER JUIN")) << "the owner's line since his last remittance";
    EXPECT_TRUE(text.contains("000001 DUPONT JEAN")) << text.toStdString();
    EXPECT_TRUE(text.contains("DECHARGE")) << "a cheque remittance brings its discharge page";
    window.Unload();
}

TEST_F(DRevDetTest, InAdvanceEntryTheRemittanceIsTypedInAdvance)
{
    kvb::WritePref(kvb::Pref::DateSaisieDAvance, QStringLiteral("20/06/2026"));
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        shown = true;
        EXPECT_EQ(window.Caption(), "Reversement - Saisie d'avance au 20/06/2026");
        typeOwner(window);
        window.Command1_Click(0);
        window.Unload();
    });
    // The date dialog of advance entry confirms the day proposed.
    kvb::rents::SetAdvanceEntryMode(true);
    kvb::rents::OpenOwnerRemittance(1, {.wentToDraft = [](const QString&) { return false; },
                                        .itemCaption = QStringLiteral("Reversement..."),
                                        .askDate = [](QString& day, bool inAdvance) {
                                            EXPECT_EQ(day, "20/06/2026");
                                            return inAdvance;
                                        }});
    EXPECT_FALSE(kvb::rents::AdvanceEntryMode()) << "the mode ends with the remittance";
    EXPECT_TRUE(shown);
    EXPECT_EQ(rows("SELECT AVANCE, MT FROM ECR WHERE CODELF='REV'"), QStringList({"9|-600"}));
}

} // namespace
