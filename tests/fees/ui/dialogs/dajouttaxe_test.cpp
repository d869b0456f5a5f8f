/*
 * Plays a user in the dialog that adds lines to a fee and checks the lines AskAddLine gives back.
 * Each test queues a script with WhenShownModal, then calls AskAddLine, which stays in its modal
 * loop until the script presses a button or closes the dialog; the answer is read after that. The
 * first argument of AskAddLine picks the decree, and with it the kinds offered and the ways to
 * find an account. Accounts, preferences and tariffs are written before the dialog opens, because
 * it reads them while it runs.
 */
#include "core/files/operations/filetext.h"
#include "core/ui/forms/controls/boxroom.h"
#include "core/records/tariff/tariffarticleuse.h"
#include "fees/ui/dialogs/dajouttaxe.h"
#include "fees/ui/tariff/dfindart444.h"
#include "platform/uiservices/dialogservice.h"
#include "schema/upgrade/steps/feetemplatefiles.h"
#include "tests/fees/tariff/tariffschemafixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using kvb::DAjoutTaxe;

class DAjoutTaxeTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        // The lists are checked by their counts, so accounts that came with the base fixture go
        // first and only those inserted below remain.
        db.Execute("DELETE FROM CPT");
        kvb::WritePref(kvb::Pref::RacinesCompatiblesJl70, QStringLiteral("4421/4422/40112/706/708/"));
        // The counts in the tests rest on this table: four accounts in 7062, two of them with
        // VENTE in the label, and one each in 40112, 70611 and 70612. An account added here
        // changes what the lists are expected to hold.
        for (const auto& [ncpt, lib] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"44211000", "TVA"},
                 {"44220000", "DROITS D'ENREGISTREMENT"},
                 {"40112000", "DEBOURS DIVERS"},
                 {"70611000", "EMOLUMENTS FIXES (PAIRS)"},
                 {"70612000", "EMOLUMENTS DE FORMALITES"},
                 {"70620000", "EMOLUMENTS PROPORTIONNELS"},
                 {"70620110", "EMOLUMENTS DE VENTE"},
                 {"70620120", "EMOLUMENTS DE VENTE SUITE"},
                 {"70620500", "EMOLUMENTS DE PRET"},
             })
            db.Execute("INSERT INTO CPT (NCPT, LIB, CLASSE, TYPE, CLOSAISIE) VALUES (?, ?, '', 0, 0)",
                       {QString::fromLatin1(ncpt), QString::fromLatin1(lib)});
    }

    // The reference template of the roots "4422" and "40112" (and "44211").
    void TreasuryTemplate(const char* lines)
    {
        // Made first, since the template folder of the test may not exist yet.
        QDir().mkpath(kvb::FeeTemplateFolder());
        kvb::WriteFileText(QString::fromLatin1(lines), kvb::FeeTemplateFolder() + QStringLiteral("TRESOR.can"));
        // Both preferences name the same file, without its .can. The template has to be in place
        // before AskAddLine, as the dialog takes the marker of treasury and disbursement lines
        // from it.
        kvb::WritePref(static_cast<kvb::Pref>(326), QStringLiteral("TRESOR"));
        kvb::WritePref(static_cast<kvb::Pref>(327), QStringLiteral("TRESOR"));
    }

    // An item's text begins with its account number, so a prefix is enough to find it. The answer
    // is -1 if the account is not listed, which ClickItem tests before it uses the row.
    static int ListRow(const DAjoutTaxe& dialog, const QString& ncpt)
    {
        for (int row = 0; row < dialog.List1->count(); ++row) {
            if (dialog.List1->item(row)->text().startsWith(ncpt))
                return row;
        }
        return -1;
    }

    // Clicks where a user would, so the list's own handling of the mouse runs. It returns nothing
    // because ASSERT_GE needs a void function; a failure leaves this helper only, and the calling
    // script goes on.
    static void ClickItem(DAjoutTaxe& dialog, const QString& ncpt)
    {
        const int row = ListRow(dialog, ncpt);
        ASSERT_GE(row, 0) << ncpt.toStdString();
        QListWidgetItem* item = dialog.List1->item(row);
        QTest::mouseClick(dialog.List1->viewport(), Qt::LeftButton, {}, dialog.List1->visualItemRect(item).center());
    }

    // A user's double click starts with a plain click, hence the two events. The point is taken in
    // column 3, away from column 1 where the mark is shown.
    static void DoubleClickRow(QTableWidget* grid, int row)
    {
        const QPoint at = grid->visualRect(grid->model()->index(row, 3)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    // Sends the text key by key, because the dialog filters its lists, shows hints and limits the
    // length as one types. The box is cleared first so that nothing of an earlier text is left in
    // front.
    static void Type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }

    // Holds the answers prepared for message boxes. Each has to be set before the action that
    // opens the box, since that action does not return until the box is answered.
    kvbtest::DialogScript dialogs;
};

TEST_F(DAjoutTaxeTest, TheKindsFollowTheTariff)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Ajout d'une ligne"));
        // The 2020 decree replaces kinds 2, 3 and 4 by the article, kind 7. isVisibleTo asks
        // whether a button would show within the dialog, whatever the state of the window itself.
        for (int k : {2, 3, 4})
            EXPECT_FALSE(dialog.Option1[std::size_t(k)]->isVisibleTo(&dialog)) << k;
        ASSERT_TRUE(dialog.Option1[7]->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.Option1[7]->isChecked());
        EXPECT_EQ(dialog.Option1[7]->text(), QStringLiteral("Article du décret du 28 février 2020"));
        EXPECT_FALSE(dialog.Text1[0]->isEnabled());
        EXPECT_FALSE(dialog.SSTab1->isTabVisible(1)) << "no history for an article";
        EXPECT_EQ(dialog.SSTab1->tabText(0), QStringLiteral("Article"));
        EXPECT_EQ(dialog.Label1_2->text(), QStringLiteral("Article à rechercher"));
        EXPECT_EQ(dialog.List1->count(), 0) << "no account before an article";
        // Leaving the article for kind 1 turns the search box back to a search by label, and the
        // list fills without waiting for a text.
        dialog.Option1[1]->click();
        EXPECT_EQ(dialog.Label1_2->text(), QStringLiteral("Nature contenant"));
        EXPECT_EQ(dialog.List1->count(), 1) << "40112000 only";
        dialog.Command1[1]->click();
    });
    kvb::AddLineAnswer answer;
    EXPECT_FALSE(kvb::AskAddLine(2, false, answer));
    EXPECT_TRUE(answer.lines.empty());

    // For the 1978 decree the same dialog offers the separate kinds again and hides the article.
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        for (int k : {2, 3, 4, 5, 6})
            EXPECT_TRUE(dialog.Option1[std::size_t(k)]->isVisibleTo(&dialog)) << k;
        EXPECT_FALSE(dialog.Option1[7]->isVisibleTo(&dialog));
        dialog.close();
        EXPECT_FALSE(dialog.isVisible()) << "the close box answers as Annuler";
    });
    EXPECT_FALSE(kvb::AskAddLine(0, true, answer));
}

TEST_F(DAjoutTaxeTest, AnAccountOfTheKindBecomesTheLineWithItsLabel)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        // Kind 2 lists the accounts beginning with 7062. Text1[2] searches their labels, while
        // Text1[0] and Text1[1] receive the account and the label picked, the two texts found
        // again in the answer.
        dialog.Option1[2]->click();
        EXPECT_EQ(dialog.List1->count(), 4) << "the 7062 accounts";
        Type(dialog.Text1[2], QStringLiteral("VENTE"));
        EXPECT_EQ(dialog.List1->count(), 2) << "the list follows the typing";
        ClickItem(dialog, QStringLiteral("70620120"));
        EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("70620120"));
        EXPECT_EQ(dialog.Text1[1]->text(), QStringLiteral("EMOLUMENTS DE VENTE SUITE"));
        // Only the account clicked is marked, although both were left in the list, so the answer
        // has a single line.
        EXPECT_EQ(dialog.List1->item(ListRow(dialog, QStringLiteral("70620110")))->checkState(), Qt::Unchecked);
        dialog.Command1[0]->click();
    });
    kvb::AddLineAnswer answer;
    ASSERT_TRUE(kvb::AskAddLine(0, false, answer));
    ASSERT_EQ(answer.lines.size(), 1U);
    EXPECT_EQ(answer.lines[0].account, QStringLiteral("70620120"));
    EXPECT_EQ(answer.lines[0].nature, QStringLiteral("EMOLUMENTS DE VENTE SUITE"));
    EXPECT_FALSE(answer.article);
}

TEST_F(DAjoutTaxeTest, TreasuryAndDisbursementAccountsTakeTheirTemplatesMarker)
{
    // The letter ending the template's account takes the place of the last digit of the account
    // picked: 44220000 with N gives 4422000N, 44211000 with X gives 4421100X. Y is not carried
    // over: the account stays 44220000 and the nature becomes HYPOTHEQUES instead of the label in
    // CPT. A template account without a letter changes nothing.
    const struct {
        const char* templateLines;
        int kind;
        const char* listed;
        const char* account;
        const char* nature;
    } cases[] = {
        {"4422000N.DROITS;1;;\r\n44211000X.TVA;1;;\r\n", 0, "44220000", "4422000N", "DROITS D'ENREGISTREMENT"},
        {"4422000N.DROITS;1;;\r\n44211000X.TVA;1;;\r\n", 0, "44211000", "4421100X", "TVA"},
        {"4422000Y.HYPO;1;;\r\n40112000N.TAXE;1;;\r\n", 0, "44220000", "44220000", "HYPOTHEQUES"},
        {"4422000Y.HYPO;1;;\r\n40112000N.TAXE;1;;\r\n", 1, "40112000", "4011200N", "DEBOURS DIVERS"},
        {"40112000.TAXE;1;;\r\n", 1, "40112000", "40112000", "DEBOURS DIVERS"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, before the dialog opens, so that no marker of the case
        // before is found.
        TreasuryTemplate(c.templateLines);
        // Taking c by reference holds because the script runs inside AskAddLine, in the same turn
        // of the loop.
        kvbtest::WhenShownModal<DAjoutTaxe>([&c](DAjoutTaxe& dialog) {
            dialog.Option1[std::size_t(c.kind)]->click();
            ClickItem(dialog, QString::fromLatin1(c.listed));
            dialog.Command1[0]->click();
        });
        kvb::AddLineAnswer answer;
        ASSERT_TRUE(kvb::AskAddLine(0, false, answer)) << c.account;
        ASSERT_EQ(answer.lines.size(), 1U);
        EXPECT_EQ(answer.lines[0].account, QString::fromLatin1(c.account));
        EXPECT_EQ(answer.lines[0].nature, QString::fromLatin1(c.nature));
    }
}

TEST_F(DAjoutTaxeTest, TheLandRegistryHintShowsWhileTheTemplateHasNoMarker)
{
    TreasuryTemplate("44220000.DROITS;1;;\r\n");
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        // Kind 6 lets the account be typed by hand, which a marked one needs here: 4422000N is not
        // in CPT and could not be clicked in the list.
        dialog.Option1[6]->click();
        Type(dialog.Text1[0], QStringLiteral("44220"));
        EXPECT_TRUE(dialog.Label5->isVisibleTo(&dialog));
        Type(dialog.Text1[0], QStringLiteral("4422000N"));
        EXPECT_FALSE(dialog.Label5->isVisibleTo(&dialog));
        // Enter confirms the account. A marked one is kept as typed, and the focus moves on to the
        // nature, which the script then types since no label of CPT goes with this account.
        QTest::keyClick(dialog.Text1[0], Qt::Key_Return);
        EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("4422000N")) << "taken without lookup";
        EXPECT_TRUE(dialog.focusWidget() == dialog.Text1[1]);
        Type(dialog.Text1[1], QStringLiteral("DROITS DE LA NOTE"));
        dialog.Command1[0]->click();
    });
    kvb::AddLineAnswer answer;
    ASSERT_TRUE(kvb::AskAddLine(0, false, answer));
    EXPECT_EQ(answer.lines.at(0).account, QStringLiteral("4422000N"));
}

TEST_F(DAjoutTaxeTest, AnUnknownAccountIsRefusedWithItsMessage)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([this](DAjoutTaxe& dialog) {
        dialog.Option1[6]->click();
        Type(dialog.Text1[0], QStringLiteral("51200000"));
        Type(dialog.Text1[1], QStringLiteral("BANQUE"));
        // Set before the click: the message box opens inside click(), and the script does not get
        // its turn back until the box is closed.
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Le compte 51200000 n'existe pas !");
        dialog.Command1[0]->click();
        EXPECT_TRUE(dialog.isVisible());
        // The refusal leaves the dialog open, so the script has to press Annuler itself; otherwise
        // AskAddLine would not return.
        dialog.Command1[1]->click();
    });
    kvb::AddLineAnswer answer;
    EXPECT_FALSE(kvb::AskAddLine(0, false, answer));
}

TEST_F(DAjoutTaxeTest, AnAccountRefusedByThe2016DecreeKeepsTheDialog)
{
    // Accounts that the 2016 decree refuses, by their beginning and parted by slashes: 44220000
    // falls under 4422. The preference stays set for the second dialog, which shows that it does
    // not count for the 1978 decree.
    kvb::WritePref(kvb::Pref(422), QStringLiteral("4422//70620120/"));
    const char* const refusal = "Cette ligne ne peut être ajoutée avec ce numéro de compte car il est incompatible avec le décret du 26/02/2016 !";
    kvbtest::WhenShownModal<DAjoutTaxe>([this, refusal](DAjoutTaxe& dialog) {
        dialog.Option1[0]->click();
        ClickItem(dialog, QStringLiteral("44220000"));
        dialogs.AnswerMsgBox(platform::ui::vbOK, refusal);
        dialog.Command1[0]->click();
        EXPECT_TRUE(dialog.isVisible());
        // The refused account is left selected, so the next key typed replaces it.
        EXPECT_EQ(dialog.Text1[0]->selectedText(), QStringLiteral("44220000"));
        dialog.Command1[1]->click();
    });
    kvb::AddLineAnswer answer;
    EXPECT_FALSE(kvb::AskAddLine(1, false, answer));

    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        dialog.Option1[0]->click();
        ClickItem(dialog, QStringLiteral("44220000"));
        dialog.Command1[0]->click();
    });
    EXPECT_TRUE(kvb::AskAddLine(0, false, answer)) << "the 1978 decree refuses nothing";
}

TEST_F(DAjoutTaxeTest, MarkedFormalitiesGiveOneLineEach)
{
    Variable("TII", "7", "01/01/2023", 1);
    Variable("TCS", "12", "01/01/2023", 1);
    // Three formalities share two tariffs: TCS serves two of them, so a row cannot be told by its
    // tariff alone.
    db.Execute("INSERT INTO VARFORM (TARIF, LIB, NUMTALVO) VALUES ('TII', 'ÉTAT HYPOTHÉCAIRE', 1)");
    db.Execute("INSERT INTO VARFORM (TARIF, LIB, NUMTALVO) VALUES ('TCS', 'COPIE EXECUTOIRE', 2)");
    db.Execute("INSERT INTO VARFORM (TARIF, LIB, NUMTALVO) VALUES ('TCS', 'LETTRE', 3)");
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        EXPECT_EQ(dialog.SSTab1->tabText(0), QStringLiteral("Recherche d'une formalité"));
        EXPECT_EQ(dialog.MSFlexGrid2->rowCount(), 3) << "every formality for an empty text";
        Type(dialog.Text1[2], QStringLiteral("ETAT"));
        EXPECT_EQ(dialog.MSFlexGrid2->rowCount(), 1) << "a plain E finds É";
        Type(dialog.Text1[2], QStringLiteral("etat"));
        EXPECT_EQ(dialog.MSFlexGrid2->rowCount(), 0) << "case is kept";
        Type(dialog.Text1[2], QStringLiteral("E"));
        ASSERT_EQ(dialog.MSFlexGrid2->rowCount(), 3);
        // Rows 0, 1 and 2 are the formalities in the order of insertion. All three get marked,
        // then row 1 is unmarked, which leaves rows 0 and 2 for the answer.
        DoubleClickRow(dialog.MSFlexGrid2, 0);
        DoubleClickRow(dialog.MSFlexGrid2, 2);
        DoubleClickRow(dialog.MSFlexGrid2, 1);
        DoubleClickRow(dialog.MSFlexGrid2, 1);
        EXPECT_EQ(dialog.MSFlexGrid2->item(1, 1)->text(), QString()) << "a second double click unmarks";
        // Moving to the unmarked row copies it into the boxes, yet COPIE EXECUTOIRE is absent from
        // the answer: once rows are marked, Ok gives those rows and not the boxes.
        dialog.MSFlexGrid2->setCurrentCell(1, 3);
        EXPECT_EQ(dialog.Text1[1]->text(), QStringLiteral("COPIE EXECUTOIRE"));
        EXPECT_EQ(dialog.Text1[4]->text(), QStringLiteral("TCS"));
        EXPECT_EQ(dialog.Text1[6]->text(), QStringLiteral("12"));
        dialog.Command1[0]->click();
    });
    kvb::AddLineAnswer answer;
    ASSERT_TRUE(kvb::AskAddLine(0, false, answer));
    ASSERT_EQ(answer.lines.size(), 2U);
    EXPECT_EQ(answer.lines[0].nature, QStringLiteral("ÉTAT HYPOTHÉCAIRE"));
    EXPECT_EQ(answer.lines[0].prix, QStringLiteral("7"));
    EXPECT_EQ(answer.lines[1].nature, QStringLiteral("LETTRE"));
    EXPECT_EQ(answer.lines[1].account, QStringLiteral("70612000"));
}

TEST_F(DAjoutTaxeTest, FormerLinesAreSearchedOnEnterAndListedOnce)
{
    const auto line = [this](const char* label, const char* price, const QDate& date) {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, LIB, STAT, SERIE, PRIX, DATEKVB, NUMFAC) VALUES (1, '70611000', ?, 'T1', '', ?, ?, "
                   "'F00012')",
                   {QString::fromLatin1(label), QString::fromLatin1(price), date});
    };
    // The first three count as one former line: same account, same price and same label, the
    // double space being ignored. The latest of their dates is kept, 01/02/2024. The 120 of
    // 15/03/2023 is exactly twelve months before 15/03/2024 and makes the second row; the 90 is
    // one day too old.
    line("ACTE DE VENTE", "100", QDate(2023, 6, 1));
    line("ACTE  DE VENTE", "100", QDate(2024, 2, 1));
    line("ACTE DE VENTE", "100", QDate(2023, 9, 1));
    line("ACTE DE VENTE", "120", QDate(2023, 3, 15));
    line("ACTE DE VENTE", "90", QDate(2023, 3, 14));
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        dialog.Option1[3]->click();
        QTabBar* tabs = dialog.SSTab1->tabBar();
        // The click goes through the tab bar as a user's does; setting the index would not prove
        // that the tab can be reached.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        EXPECT_EQ(dialog.SSTab1->currentIndex(), 1);
        EXPECT_EQ(dialog.MSFlexGrid1->rowCount(), 0) << "nothing for a blank text";
        EXPECT_TRUE(dialog.Text1[4]->isVisibleTo(&dialog));
        Type(dialog.Text1[2], QStringLiteral("VENTE"));
        EXPECT_EQ(dialog.MSFlexGrid1->rowCount(), 0) << "nothing runs until Enter";
        // The grid stays empty until this key: the search among former lines does not run for each
        // letter, unlike the lists of accounts and formalities.
        QTest::keyClick(dialog.Text1[2], Qt::Key_Return);
        ASSERT_EQ(dialog.MSFlexGrid1->rowCount(), 2);
        EXPECT_EQ(dialog.MSFlexGrid1->item(0, 7)->text(), QStringLiteral("01/02/2024")) << "the latest date";
        EXPECT_EQ(dialog.MSFlexGrid1->item(1, 6)->text(), QStringLiteral("120")) << "twelve months back, not a day more";
        // Making a row current copies it into the boxes without marking it. With no mark in the
        // grid, Ok answers one line made from the boxes.
        dialog.MSFlexGrid1->setCurrentCell(1, 3);
        EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("70611000"));
        EXPECT_EQ(dialog.Text1[4]->text(), QStringLiteral("T1"));
        dialog.Command1[0]->click();
    });
    kvb::AddLineAnswer answer;
    ASSERT_TRUE(kvb::AskAddLine(0, false, answer));
    ASSERT_EQ(answer.lines.size(), 1U) << "no mark: the fields";
    EXPECT_EQ(answer.lines[0].prix, QStringLiteral("120"));
    EXPECT_EQ(answer.lines[0].tarif, QStringLiteral("T1"));
}

TEST_F(DAjoutTaxeTest, ATypedTextStaysWithinItsBox)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        // Two hundred wide letters overflow the box. What is kept is the longest text that fits:
        // one more W and FitsBox says no.
        Type(dialog.Text1[1], QString(200, u'W'));
        const QString kept = dialog.Text1[1]->text();
        EXPECT_LT(kept.size(), 200);
        EXPECT_TRUE(kvb::FitsBox(*dialog.Text1[1], kept));
        EXPECT_FALSE(kvb::FitsBox(*dialog.Text1[1], kept + u'W'));
        EXPECT_EQ(dialog.Text1[1]->cursorPosition(), kept.size());
        dialog.Command1[1]->click();
    });
    kvb::AddLineAnswer answer;
    EXPECT_FALSE(kvb::AskAddLine(0, false, answer));
}

TEST_F(DAjoutTaxeTest, TheWheelMovesTheShownGridThreeRowsAtATime)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        QTabBar* tabs = dialog.SSTab1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        // Gives the grid enough rows to scroll. The events are processed so that its layout is up
        // to date before rowAt(0), the row at the top, is read.
        dialog.MSFlexGrid1->setRowCount(60);
        QApplication::processEvents();
        // The turn is packed as in the Windows wheel message, in the upper 16 bits. Going through
        // quint16 keeps the bits of a negative turn without spreading its sign: -120 becomes FF88,
        // then FF880000.
        const auto turn = [&dialog](int delta) { dialog.doMouseWheel(qint32(quint32(quint16(qint16(delta))) << 16)); };
        // One notch is 120 and moves three rows. The top row goes 0, 3, 6, then back to 3 and 0,
        // where the last turn finds nothing above and changes nothing.
        turn(-120);
        EXPECT_EQ(dialog.MSFlexGrid1->rowAt(0), 3) << "towards the user: down";
        turn(-120);
        turn(120);
        EXPECT_EQ(dialog.MSFlexGrid1->rowAt(0), 3);
        turn(120);
        turn(120);
        EXPECT_EQ(dialog.MSFlexGrid1->rowAt(0), 0) << "not above the first row";
        dialog.Command1[1]->click();
    });
    kvb::AddLineAnswer answer;
    EXPECT_FALSE(kvb::AskAddLine(0, false, answer));
}

// Adds two articles of the 2020 decree to the accounts above. Article 5 is proportional and
// article 6, of kind 2, is fixed; both have "vente" in their label, so that word alone does not
// settle which one is meant.
class DAjoutTaxeArticleTest : public DAjoutTaxeTest {
protected:
    void SetUp() override
    {
        DAjoutTaxeTest::SetUp();
        Article({.prefix = "D2020_", .number = 5, .reference = "A. 444-5", .lib = "vente", .value = "S;1;"});
        Article({.prefix = "D2020_", .number = 6, .reference = "A. 444-6", .lib = "vente en l'état", .kind = 2});
        // CPT has no account 70620100, so the dialog has to go by its beginning, 706201, and takes
        // the first match, 70620110. The account of article 6 exists as it stands.
        db.Execute("UPDATE D2020_ARTICLES SET NOCPT='70620100' WHERE NUMTAXENOT=5");
        db.Execute("UPDATE D2020_ARTICLES SET NOCPT='70611000' WHERE NUMTAXENOT=6");
    }
};

TEST_F(DAjoutTaxeArticleTest, AnArticleFoundAtOnceSuggestsItsAccountAndIsRemembered)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        // The reference is found without its dot and space: A444-5 gives A. 444-5, which then
        // replaces the typed text. Only one article answers, so no search window opens.
        Type(dialog.Text1[2], QStringLiteral("A444-5"));
        QTest::keyClick(dialog.Text1[2], Qt::Key_Return);
        EXPECT_EQ(dialog.numTaxeNot, 5);
        EXPECT_EQ(dialog.Text1[2]->text(), QStringLiteral("A. 444-5"));
        EXPECT_TRUE(dialog.Art_Picture->isVisibleTo(&dialog));
        // The category of the article narrows the list: of the four 7062 accounts, 70620500 is
        // left out.
        EXPECT_EQ(dialog.List1->count(), 3) << "proportional accounts but 706205";
        EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("70620110")) << "the first account beginning 706201";
        EXPECT_EQ(dialog.Text1[1]->text(), QStringLiteral("EMOLUMENTS DE VENTE"));
        EXPECT_EQ(dialog.Art444_Usage->text(), QStringLiteral("(non utilisé à ce jour)"));
        // Changes the nature only. On Ok the account and this text are stored for article 5;
        // ReadEtudeArticle reads them back below.
        Type(dialog.Text1[1], QStringLiteral("VENTE IMMOBILIERE"));
        dialog.Command1[0]->click();
    });
    kvb::AddLineAnswer answer;
    ASSERT_TRUE(kvb::AskAddLine(2, false, answer));
    EXPECT_TRUE(answer.article);
    EXPECT_EQ(answer.numTaxeNot, 5);
    ASSERT_EQ(answer.lines.size(), 1U);
    EXPECT_EQ(answer.lines[0].tarif, QStringLiteral("A. 444-5"));
    QString account;
    QString nature;
    ASSERT_TRUE(kvb::ReadEtudeArticle(5, account, nature));
    EXPECT_EQ(account + u'|' + nature, QStringLiteral("70620110|VENTE IMMOBILIERE"));

    // The second opening finds the stored pair: the usage line shows it, the boxes are filled from
    // it and the focus is already on Ok, with nothing left to type.
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        Type(dialog.Text1[2], QStringLiteral("A444-5"));
        QTest::keyClick(dialog.Text1[2], Qt::Key_Return);
        EXPECT_EQ(dialog.Art444_Usage->text(), QStringLiteral("70620110 - VENTE IMMOBILIERE"));
        EXPECT_EQ(dialog.Text1[1]->text(), QStringLiteral("VENTE IMMOBILIERE"));
        EXPECT_TRUE(dialog.focusWidget() == dialog.Command1[0]);
        // A new text in the search box no longer stands for the article found, so its account and
        // its list are dropped; otherwise Ok could add a line under the former article.
        Type(dialog.Text1[2], QStringLiteral("A444-"));
        EXPECT_EQ(dialog.List1->count(), 0) << "typing forgets the category";
        EXPECT_TRUE(dialog.Text1[0]->text().isEmpty());
        dialog.Command1[1]->click();
    });
    EXPECT_FALSE(kvb::AskAddLine(2, false, answer));
}

TEST_F(DAjoutTaxeArticleTest, AnArticleNotFoundIsSaid)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([this](DAjoutTaxe& dialog) {
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Cet article n'existe pas !");
        Type(dialog.Text1[2], QStringLiteral("inconnu"));
        QTest::keyClick(dialog.Text1[2], Qt::Key_Return);
        // 0 stands for no article; without one there is no category, so the list has no accounts
        // to offer.
        EXPECT_EQ(dialog.numTaxeNot, 0);
        EXPECT_EQ(dialog.List1->count(), 0);
        dialog.Command1[1]->click();
    });
    kvb::AddLineAnswer answer;
    EXPECT_FALSE(kvb::AskAddLine(2, false, answer));
}


TEST_F(DAjoutTaxeArticleTest, AnArticleIsChosenInTheSearchWindow)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        // The inner script is queued before Enter, because that key opens the search window from
        // within this dialog and returns only when the window is closed. Row 1 is article 6, the
        // second of the two that contain "vente".
        kvbtest::WhenShownModal<kvb::DFindArt444>([](kvb::DFindArt444& search) {
            search.Data1.SetRow(1);
            search.SSDBGrid1_DblClick();
        });
        Type(dialog.Text1[2], QStringLiteral("vente"));
        QTest::keyClick(dialog.Text1[2], Qt::Key_Return);
        EXPECT_EQ(dialog.numTaxeNot, 6);
        EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("70611000")) << "the only fixed account";
        dialog.Command1[0]->click();
    });
    kvb::AddLineAnswer answer;
    ASSERT_TRUE(kvb::AskAddLine(2, false, answer));
    EXPECT_EQ(answer.numTaxeNot, 6);
    EXPECT_EQ(answer.lines.at(0).tarif, QStringLiteral("A. 444-6"));
    // An article line carries its number in the series and its reference in the tariff.
    EXPECT_EQ(answer.lines.at(0).serie, QStringLiteral("6")) << "the article's number";
    // No row was marked, so the line comes from the boxes, and the account they hold is also given
    // back on its own.
    EXPECT_TRUE(answer.fromBoxes);
    EXPECT_EQ(answer.boxAccount, QStringLiteral("70611000"));
}

TEST_F(DAjoutTaxeArticleTest, TheArticleHelpShowsWhileATextBoxHasTheFocus)
{
    kvbtest::WhenShownModal<DAjoutTaxe>([](DAjoutTaxe& dialog) {
        // The help follows the focus, and a widget gets the focus only in the active window. Hence
        // the activation, and the processing of events before each look at the help.
        dialog.activateWindow();
        dialog.Text1[1]->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(dialog.TooltipArticle->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.lblHelp->text(), QStringLiteral("Saisir un libellé, ou A<xx> pour un numéro d'article A. 444, ou "
                                                         "T<yy> pour un numéro de tableau 5 ou <*> pour liste complète."));
        // A button takes no text, so moving the focus there hides the help.
        dialog.Command1[0]->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(dialog.TooltipArticle->isVisibleTo(&dialog));
        dialog.Command1[1]->click();
    });
    kvb::AddLineAnswer answer;
    EXPECT_FALSE(kvb::AskAddLine(2, false, answer));
}

} // namespace
