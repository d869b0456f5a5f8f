// A new office from its first start: the office's year takes a client and a general account made
// from the menus, a three-line entry typed and posted in the entry window, and the account search
// finds the client with its balance; the first entry prints and its day closes.
#include "accounts/ui/account/dchclasse.h"
#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/search/findcptmodel.h"
#include "closing/ui/daily/dclotj.h"
#include "closing/ui/date/ddate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "declarations/ui/profession/dficcsn.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "print/ui/dialog/dimpjl.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "shell/menus/menutable.h"
#include "shell/ui/dialogs/dquestdiv.h"
#include "tests/app/programframefixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

class NewOffice : public kvbtest::ProgramFrameTest {
protected:
    // Types the text into the cell the entry window gives the focus, then presses Enter there.
    static void keys(kvb::FSaisie& window, const QString& text)
    {
        QLineEdit* cell = window.Cell(window.Model().FocusLine(), window.Model().FocusCell());
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, text);
        QTest::keyClick(cell, Qt::Key_Return);
    }

    // One line on the products journal, whose cells take the focus in turn: the journal only on
    // the entry's first line, the piece only where the window asks it.
    static void typeLine(kvb::FSaisie& window, const QString& account, const QString& amount, const QString& piece,
                         const QString& label)
    {
        if (window.Model().FocusCell() == kvb::EntryCell::Journal)
            keys(window, QStringLiteral("70"));
        ASSERT_EQ(window.Model().FocusCell(), kvb::EntryCell::Account);
        keys(window, account);
        keys(window, amount);
        if (window.Model().FocusCell() == kvb::EntryCell::Piece)
            keys(window, piece);
        ASSERT_EQ(window.Model().FocusCell(), kvb::EntryCell::Label);
        keys(window, label);
    }

    // "Création d'un compte": the client class chosen, a new card saved; answers its number.
    QString makeClient()
    {
        kvbtest::WhenShownModal<kvb::DChClasse>([](kvb::DChClasse& chooser) {
            const QList<QListWidgetItem*> clients =
                chooser.List1->findItems(QStringLiteral("4110 - Clients..."), Qt::MatchExactly);
            ASSERT_EQ(clients.size(), 1);
            chooser.List1->setCurrentItem(clients[0]);
            chooser.Command1[0]->click();
        });
        EXPECT_TRUE(frame->OffersCommand(QStringLiteral("MenuConsulte"), 2));
        frame->MenuClick(QStringLiteral("MenuConsulte"), 2);
        kvb::FCpt& clients = accountWindow(QStringLiteral("4110"));
        EXPECT_TRUE(clients.isVisible());
        type(clients.Text1[1], QStringLiteral("MARCHAND Odile"));
        type(*clients.Text1Box(QStringLiteral("JFC_ADRESSE")), QStringLiteral("4 RUE DES TILLEULS"));
        clients.Toolbar[4].click();
        return clients.Text1[0].text();
    }

    // "Saisie des écritures...": the day's date confirmed, the client's fees of 1 000,00 and their
    // VAT typed on the products journal under the piece F0001 and posted.
    void postFees(const QString& client, const QString& feeAccount)
    {
        kvbtest::WhenShownModal<kvb::dDate>([](kvb::dDate& date) { date.Command1_Click(0); });
        frame->MenuClick(QStringLiteral("MenuCompta"), 1);
        kvb::FSaisie* entry = kvb::entry::OpenFSaisie();
        ASSERT_NE(entry, nullptr);
        dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Attention : le client ") + client
                                                      + QStringLiteral(" MARCHAND ODILE devient débiteur de 1200€."));
        typeLine(*entry, client, QStringLiteral("1200-"), QStringLiteral("F0001"), FeesLabel);
        typeLine(*entry, feeAccount, QStringLiteral("1000"), QString(), FeesLabel);
        typeLine(*entry, QStringLiteral("44571000"), QStringLiteral("200"), QString(), QStringLiteral("TVA ") + FeesLabel);
        ASSERT_EQ(entry->Model().LineCount(), 4u) << entry->Model().Shown().join('\n').toStdString();
        dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment enregistrer ces écritures ?"));
        QTest::keyClick(entry, Qt::Key_F8);
        EXPECT_EQ(entry->Model().LineCount(), 1u) << "the posted lines leave the window";
        entry->Unload();
    }

    static inline const QString FeesLabel = QStringLiteral("HONORAIRES MARCHAND");

    static QString value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql, 0, parameters);
        const QString text = rs.Eof() || rs.Value(0).isNull() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }
};

TEST_F(NewOffice, AClientAndAGeneralAccountAreMadeAnEntryPostedAndTheClientFound)
{
    start();
    ASSERT_EQ(kvb::ReadPref(kvb::Pref::IntituleEtude), QStringLiteral("ETUDE"));
    const QString client = makeClient();
    ASSERT_TRUE(client.startsWith(QStringLiteral("4110-"))) << client.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT JFC_ADRESSE FROM CPT WHERE LIB='MARCHAND ODILE'")), QStringLiteral("4 RUE DES TILLEULS"));

    // "Comptes généraux...", then a new card.
    frame->MenuClick(QStringLiteral("MenuConsulte"), 4);
    kvb::FCpt& general = accountWindow(QString());
    ASSERT_TRUE(general.isVisible());
    general.Toolbar[0].click();
    type(general.Text1[0], QStringLiteral("70640000"));
    type(general.Text1[1], QStringLiteral("honoraires de negociation"));
    general.Toolbar[4].click();
    EXPECT_EQ(value(QStringLiteral("SELECT LIB FROM CPT WHERE CLASSE='' AND NCPT='70640000'")),
              QStringLiteral("HONORAIRES DE NEGOCIATION"));

    postFees(client, QStringLiteral("70640000"));
    // Numbered after the year's entry 1, the carry-forward.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ECR WHERE NOECR=2")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT Round(SUM(MT), 2) FROM ECR WHERE NOECR>0")), QStringLiteral("0"));

    // "Consulter un compte...": the client by its name, with its balance.
    kvbtest::WhenShownModal<kvb::DFindCpt>([&client](kvb::DFindCpt& search) {
        search.Text1->setText(QStringLiteral("marchand"));
        search.Command1->click();
        ASSERT_EQ(search.Data1().rowCount(), 1);
        EXPECT_EQ(search.Data1().index(0, kvb::FindCptModel::Numero).data().toString(), client);
        EXPECT_EQ(search.Data1().index(0, kvb::FindCptModel::Intitule).data().toString(), QStringLiteral("MARCHAND ODILE"));
        EXPECT_EQ(search.Data1().index(0, kvb::FindCptModel::Solde).data().toString(), QStringLiteral("-1 200,00"));
        search.Command3->click();
    });
    frame->MenuClick(QStringLiteral("MenuConsulte"), 0);
}

} // namespace

namespace {

// "Report des taxes en comptabilité..." is offered by the program's own frame and answers from it.
TEST_F(NewOffice, TheFeeReportIsReachableFromTheAccountingMenu)
{
    start();
    ASSERT_TRUE(frame->OffersCommand(QStringLiteral("MenuCompta"), 27));
    dialogs.AnswerMsgBox(platform::ui::vbOK);
    frame->MenuClick(QStringLiteral("MenuCompta"), 27);
    ASSERT_FALSE(dialogs.Asked().isEmpty());
    const QString said = dialogs.Asked().last().prompt;
    EXPECT_TRUE(said.contains(QStringLiteral("taxe")) || said.contains(QStringLiteral("CRP"))) << said.toStdString();
}

} // namespace

namespace {

// "Déclaration d'activité professionnelle..." on a new office, which has no address yet: the CSN
// form opens from the prints menu and its opening tells once, over Volet 1, that the address is to
// be typed; the program's own focus moves add nothing.
TEST_F(NewOffice, TheCsnFormOpensFromThePrintsMenuAskingOnceForTheAddress)
{
    start();
    ASSERT_TRUE(kvb::ReadPref(kvb::Pref::Adresse1).isEmpty());
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2026")); // no January question
    ASSERT_TRUE(frame->OffersCommand(QStringLiteral("MenuEtat"), 41));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Cette zone est obligatoire."));
    frame->MenuClick(QStringLiteral("MenuEtat"), 41);
    kvb::DFicCSN* form = platform::ui::FindForm<kvb::DFicCSN>();
    ASSERT_NE(form, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    EXPECT_EQ(form->focusWidget(), form->Field(3));
    EXPECT_EQ(dialogs.Asked().size(), 1);
}

} // namespace

namespace {

// The first day of a new office: its first entry, numbered after the year's entry 1, prints in the
// journal extract with its own label and piece, and the daily closing closes it, the carry-forward
// printed as the closing prints it.
TEST_F(NewOffice, TheFirstEntryPrintsWithItsLabelAndPieceAndTheDayCloses)
{
    start();
    postFees(makeClient(), QStringLiteral("70610000"));
    ASSERT_EQ(value(QStringLiteral("SELECT MIN(NOECR) FROM ECR WHERE PIECE='F0001'")), QStringLiteral("2"));

    const QString extract = path(QStringLiteral("extrait.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(extract);
        kvbtest::WhenShownModal<kvb::DImpJl>([](kvb::DImpJl& dialog) { dialog.Command1_Click(0); });
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        frame->MenuClick(QStringLiteral("MenuEtat"), 31);
    }
    const QString extractText = kvbtest::PdfText(extract);
    EXPECT_TRUE(extractText.contains(FeesLabel) && extractText.contains(QStringLiteral("F0001"))
                && extractText.contains(QStringLiteral("000002")))
        << extractText.toStdString();

    const QString closing = path(QStringLiteral("cloture.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(closing);
        // The dashboard is obligatory, and the shipped files let the day close with it.
        kvbtest::WhenShownModal<kvb::DClotJ>([](kvb::DClotJ& dialog) {
            EXPECT_TRUE(dialog.Check1[0].isChecked());
            dialog.Option1[0].click();
            dialog.Command1[0].click();
        });
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        dialogs.AnswerMsgBox(platform::ui::vbYes, QString());
        frame->MenuClick(QStringLiteral("MenuCompta"), int(kvb::MenuComptaItem::ClotureJournaliere));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM CLOJ")), QStringLiteral("1"));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::NoEcrDerniereEcrCloturee), QStringLiteral("2"));
    const QString closingText = kvbtest::PdfText(closing);
    EXPECT_TRUE(closingText.contains(FeesLabel) && closingText.contains(QStringLiteral("R*CUMUL HISTORIQUE AU")))
        << closingText.toStdString();
}

} // namespace

namespace {

// A direct debit of the interest-levy account asks the month it pays in the period dialog, whose
// answer writes the label.
TEST_F(NewOffice, ALevyDirectDebitAsksItsMonthInThePeriodDialog)
{
    start();
    kvb::WritePref(kvb::Pref::IfuComptePrelevementObligatoire, QStringLiteral("44551000"));
    kvb::WritePref(kvb::Pref(18), QStringLiteral("123 456 789"));
    kvbtest::WhenShownModal<kvb::dDate>([](kvb::dDate& date) { date.Command1_Click(0); });
    frame->MenuClick(QStringLiteral("MenuCompta"), 1);
    kvb::FSaisie* entry = kvb::entry::OpenFSaisie();
    ASSERT_NE(entry, nullptr);
    QString caption;
    kvbtest::WhenShownModal<kvb::DQuestDiv>([&caption](kvb::DQuestDiv& dialog) {
        caption = dialog.windowTitle();
        EXPECT_EQ(dialog.Mode(), 55);
        dialog.SetText(QStringLiteral("Text1(87)"), QStringLiteral("03/2026"));
        dialog.Command1[0].click();
    });
    keys(*entry, QStringLiteral("13"));
    keys(*entry, QStringLiteral("44551000"));
    // A new office's bank holds nothing yet.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le journal devient débiteur !"));
    keys(*entry, QStringLiteral("250-"));
    ASSERT_EQ(entry->Model().FocusCell(), kvb::EntryCell::Piece);
    keys(*entry, QStringLiteral("P12"));
    EXPECT_EQ(caption, QStringLiteral("Saisir la période relative à ce prélèvement IFU de 250,00"));
    EXPECT_EQ(entry->Model().Line(0).colLib, QStringLiteral("2777/0326/123456789"));
    entry->Unload();
}

} // namespace
