// The fee note window from the program's own fee menu: "Nouvelle taxe..." (F5) finds the client,
// the header takes an automatic number and the deed date, "Calculs" reads the "TAXE" template, a
// quantity is typed in the grid and the closing saves and invoices the note; "Ouvrir la taxe de..."
// (F6) finds it again, a settled note opens settled and a collaborator reads it only.
#include "accounts/ui/cpthangingtabs.h"
#include "accounts/ui/dfindcpt.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/users/currentuser.h"
#include "fees/template/feetemplateload.h"
#include "fees/ui/dfindtax.h"
#include "fees/ui/ftaxe.h"
#include "platform/os/paths.h"
#include "tests/app/programframefixture.h"
#include "tests/support/queryrows.h"
#include "tests/support/whenshownmodal.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FeeNoteMenu : public kvbtest::ProgramFrameTest {
protected:
    void SetUp() override
    {
        ProgramFrameTest::SetUp();
        start();
        year = kvb::MainDb();
        year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4110', '42', 'DUPONT JEAN', 0, 0, 0)");
        // The fees are posted by "Report des taxes", not at each save.
        kvb::WritePref(kvb::Pref(145), QStringLiteral("0"));
        // The office's "TAXE" template, for whichever tariff the accounting date falls under.
        for (int millesime : {0, 1, 2})
            writeTemplate(kvb::FeeTemplateFolder(millesime) + QStringLiteral("TAXE.CAN"));
    }

    void writeTemplate(const QString& path)
    {
        const QString native = platform::MapPath(path);
        QDir().mkpath(QFileInfo(native).absolutePath());
        QFile file(native);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("DEC=,\r\nSEP= \r\n'TAXE.can\r\nEXIT=GOTO445\r\n70640000.Frais de dossier;;;;100;\r\n");
    }

    kvb::FTaxe* feeWindow() { return platform::ui::FindForm<kvb::FTaxe>(); }

    // The window's follow-up runs its menu entry again once closed: its search is given up.
    template <class Search>
    void closeAndGiveUpTheNextSearch(kvb::FTaxe& window, const std::function<void(Search&)>& giveUp)
    {
        kvbtest::WhenShownModal<Search>(giveUp);
        window.parentWidget()->close();
        for (int turn = 0; turn < 50 && feeWindow() == nullptr; ++turn)
            QTest::qWait(5);
        QTest::qWait(50);
    }

    void closeNote(kvb::FTaxe& window)
    {
        closeAndGiveUpTheNextSearch<kvb::DFindTax>(window, [](kvb::DFindTax& search) { search.Command3->click(); });
    }

    kvb::FTaxe& openWithF6(const QString& searched)
    {
        kvbtest::WhenShownModal<kvb::DFindTax>([searched](kvb::DFindTax& search) {
            search.Text1->setText(searched);
            QTest::keyClick(search.Text1, Qt::Key_Return);
            EXPECT_EQ(search.SSDBGrid1->rowCount(), 1) << search.GridCaption->text().toStdString();
            search.ChooseRow(0);
        });
        frame->MenuClick(QStringLiteral("MenuTaxe"), 2);
        kvb::FTaxe* window = feeWindow();
        if (window == nullptr)
            throw std::runtime_error("the fee window did not open");
        return *window;
    }

    // F5, the client found by its name.
    kvb::FTaxe* newNoteWithF5()
    {
        kvbtest::WhenShownModal<kvb::DFindCpt>([](kvb::DFindCpt& search) {
            search.Text1->setText(QStringLiteral("DUPONT"));
            search.Command1->click();
            search.ChooseRow(0);
        });
        frame->MenuClick(QStringLiteral("MenuTaxe"), 1);
        return feeWindow();
    }

    // The note typed from F5 to its saving.
    QString newNoteSavedAndInvoiced()
    {
        kvb::FTaxe* window = newNoteWithF5();
        EXPECT_NE(window, nullptr);
        if (window == nullptr)
            return {};
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->IsMdiChild());
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(window->parentWidget())->mdiArea(), frame->Area());
        EXPECT_EQ(window->Caption(), QStringLiteral("Nouvelle taxe de 4110-000042 DUPONT JEAN"));
        const QStringList tabs = {"Généralités", "Calculs", "Justificatifs", "Taxes liées", "Compte 4110"};
        for (int tab = 0; tab < tabs.size(); ++tab)
            EXPECT_EQ(window->SSTab1->tabText(tab).left(tabs[tab].size()), tabs[tab]);

        // The header: "*" takes the next automatic number, the date is completed.
        const QString date = kvb::ReadPref(kvb::Pref::DateComptable);
        window->Text2[0].setFocus();
        QTest::keyClicks(&window->Text2[0], QStringLiteral("*"));
        QTest::keyClick(&window->Text2[0], Qt::Key_Return);
        const QString number = date.right(2) + QStringLiteral("/0001");
        EXPECT_EQ(window->Text2[0].text(), number);
        window->Text2[2].setText(date.left(5));
        QTest::keyClick(&window->Text2[2], Qt::Key_Return);
        EXPECT_EQ(window->Text2[2].text(), date);
        window->Text2[3].setText(QStringLiteral("VENTE DUPONT"));

        // "Calculs" reads the template; the quantity is typed in the grid.
        window->Command6->click();
        EXPECT_EQ(window->SSTab1->currentIndex(), 1);
        EXPECT_EQ(window->Note().RowCount(), 1);
        const QModelIndex quantity = window->MSFlexGrid1->model()->index(0, 3);
        QTest::mouseClick(window->MSFlexGrid1->viewport(), Qt::LeftButton, {},
                          window->MSFlexGrid1->visualRect(quantity).center());
        EXPECT_TRUE(window->Text1->isVisible());
        // The client's account had nothing: the note makes it debtor.
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le compte client devient débiteur !"));
        QTest::keyClicks(window->Text1, QStringLiteral("1+1"));
        QTest::keyClick(window->Text1, Qt::Key_Return);
        EXPECT_EQ(window->Note().Cell(1, kvb::FeeCol::Qte), QStringLiteral("2"));
        EXPECT_EQ(window->Note().Cell(1, kvb::FeeCol::Total), QStringLiteral("200,00"));
        EXPECT_EQ(window->lTot->text().trimmed(), QStringLiteral("200,00"));

        // Closing with "Oui" saves; the closed window offers the next new note, given up here.
        dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous enregistrer les modifications avant de fermer ?"));
        closeAndGiveUpTheNextSearch<kvb::DFindCpt>(*window, [](kvb::DFindCpt& search) { search.Command3->click(); });
        EXPECT_EQ(feeWindow(), nullptr);
        return number;
    }

    platform::db::Database year;
};

TEST_F(FeeNoteMenu, F5MakesANoteThatF6OpensAgain)
{
    const QString number = newNoteSavedAndInvoiced();
    EXPECT_EQ(kvbtest::QueryRows(year, "SELECT NTAXE, OBJET FROM TAXE"),
              QStringList({number + QStringLiteral("|VENTE DUPONT")}));
    const QStringList increments = kvbtest::QueryRows(year, "SELECT NUMFAC, CPT, MT FROM LIGNES_TAXE WHERE NUMFAC<>''");
    ASSERT_EQ(increments.size(), 1);
    EXPECT_TRUE(increments[0].startsWith(u'F')) << increments[0].toStdString();
    EXPECT_TRUE(increments[0].endsWith(QStringLiteral("|70640000|200"))) << increments[0].toStdString();

    kvb::FTaxe& window = openWithF6(QStringLiteral("DUPONT"));
    EXPECT_EQ(window.Caption(), QStringLiteral("Taxe provisoire n°") + number + QStringLiteral(" de 4110-000042 DUPONT JEAN"));
    EXPECT_EQ(window.Text2[3].text(), QStringLiteral("VENTE DUPONT"));
    EXPECT_EQ(window.Text2[2].text(), kvb::ReadPref(kvb::Pref::DateComptable));
    EXPECT_EQ(window.Note().Cell(1, kvb::FeeCol::Total), QStringLiteral("200,00"));
    EXPECT_EQ(window.Note().Cell(1, kvb::FeeCol::PasMod), QStringLiteral("1"));
    // The invoice is listed after the note itself.
    ASSERT_EQ(window.Combo1->count(), 2);
    EXPECT_TRUE(window.Combo1->itemText(1).startsWith(increments[0].left(6)));
    // The invoice alone, then the note again.
    window.Combo1->setCurrentIndex(1);
    window.Combo1_Click(1);
    EXPECT_EQ(window.Note().Cell(1, kvb::FeeCol::Total), QStringLiteral("200,00"));
    EXPECT_TRUE(window.TProv->isHidden());
    window.Combo1->setCurrentIndex(0);
    window.Combo1_Click(0);
    EXPECT_FALSE(window.TProv->isHidden());
    EXPECT_TRUE(window.Text2[0].isEnabled());
    closeNote(window);
}

TEST_F(FeeNoteMenu, ASettledNoteOpensSettledAndACollaboratorOnlyReadsIt)
{
    newNoteSavedAndInvoiced();
    year.Execute("UPDATE TAXE SET TERMINE=1");
    {
        kvb::FTaxe& window = openWithF6(QStringLiteral("DUPONT"));
        EXPECT_TRUE(window.Caption().startsWith(QStringLiteral("Taxe terminée n°"))) << window.Caption().toStdString();
        EXPECT_TRUE(window.IsSettled());
        EXPECT_FALSE(window.Text2[0].isEnabled());
        EXPECT_FALSE(window.Text2[2].isEnabled());
        EXPECT_TRUE(window.Text2[1].isEnabled()) << "only the reference stays editable";
        closeNote(window);
    }
    year.Execute("UPDATE TAXE SET TERMINE=0");
    kvb::CurrentUser().PROFIL = 5;
    kvb::FTaxe& window = openWithF6(QStringLiteral("DUPONT"));
    EXPECT_TRUE(window.IsReadOnly());
    EXPECT_FALSE(window.Text2[1].isEnabled());
    EXPECT_FALSE(window.Text1C[2].isEnabled());
    EXPECT_FALSE(window.SSTab1->isTabVisible(4));
    window.SSTab1->setCurrentIndex(1);
    const QModelIndex quantity = window.MSFlexGrid1->model()->index(0, 3);
    QTest::mouseClick(window.MSFlexGrid1->viewport(), Qt::LeftButton, {}, window.MSFlexGrid1->visualRect(quantity).center());
    EXPECT_FALSE(window.Text1->isVisible()) << "a collaborator's grid opens no editor";
    closeNote(window);
}

TEST_F(FeeNoteMenu, ANewNoteLeftWithoutSavingGivesItsNumberBack)
{
    kvb::WritePref(kvb::Pref(8), QStringLiteral("0041"));
    kvb::FTaxe* window = newNoteWithF5();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(&window->Text2[0], QStringLiteral("*"));
    QTest::keyClick(&window->Text2[0], Qt::Key_Return);
    EXPECT_EQ(window->Text2[0].text().right(5), QStringLiteral("/0042"));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(8)), QStringLiteral("0042"));
    // A postcode the reference data lacks stays as typed, the town unchanged.
    window->Text1C[7].setText(QStringLiteral("MACON"));
    window->Text1C[6].setText(QStringLiteral("99999"));
    QTest::keyClick(&window->Text1C[6], Qt::Key_Tab);
    EXPECT_EQ(window->Text1C[6].text(), QStringLiteral("99999"));
    EXPECT_EQ(window->Text1C[7].text(), QStringLiteral("MACON"));
    window->Command6->click();
    dialogs.AnswerMsgBox(platform::ui::vbNo, QStringLiteral("Voulez-vous enregistrer les modifications avant de fermer ?"));
    closeAndGiveUpTheNextSearch<kvb::DFindCpt>(*window, [](kvb::DFindCpt& search) { search.Command3->click(); });
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(8)), QStringLiteral("0041"));
    EXPECT_TRUE(kvbtest::QueryRows(year, "SELECT NTAXE FROM TAXE").isEmpty());
}

TEST_F(FeeNoteMenu, TheAccountWindowsFeeTabOpensANoteAndStartsOne)
{
    const QString number = newNoteSavedAndInvoiced();
    const qint32 client = kvbtest::QueryRows(year, "SELECT NUMKVB FROM TAXE").value(0).toInt();
    // The account windows made at start-up read the accounts again, the client with them.
    kvb::AllFCptLoad(frame->Area());
    const int shown = kvb::OpenFicheCpt(client, 0, 4, false, false);
    ASSERT_GE(shown, 0);
    kvb::CptFeeNotesTab& tab = *kvb::aFCpt().at(std::size_t(shown))->Taxes;
    ASSERT_EQ(tab.SSDBGrid4->rowCount(), 1);
    emit tab.SSDBGrid4->cellDoubleClicked(0, 0);
    kvb::FTaxe* window = feeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QStringLiteral("Taxe provisoire n°") + number + QStringLiteral(" de 4110-000042 DUPONT JEAN"));
    window->parentWidget()->close();
    EXPECT_EQ(feeWindow(), nullptr) << "opened from the account, the window runs no menu entry again";

    ASSERT_TRUE(tab.Command6->isEnabled());
    tab.Command6->click();
    window = feeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsNewNote());
    EXPECT_EQ(window->numKVB, client);
    EXPECT_EQ(window->iFrom, 0);
    window->parentWidget()->close();
}

TEST_F(FeeNoteMenu, ACollaboratorMayNotStartANote)
{
    kvb::CurrentUser().PROFIL = 5;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Vos droits d'accès n'autorisent pas la saisie des taxes !"));
    frame->MenuClick(QStringLiteral("MenuTaxe"), 1);
    EXPECT_EQ(feeWindow(), nullptr);
}

} // namespace
