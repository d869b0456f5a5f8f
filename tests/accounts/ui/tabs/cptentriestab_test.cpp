#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/tabs/cptentriestab.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/lookup/fjlgen.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/consultcolumns.h"
#include "core/users/currentuser.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/core/questionscript.h"
#include "tests/support/dialogscript.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <gtest/gtest.h>

namespace {

using Cell = kvb::EntryLinesModel::Cell;

class AccountEntries : public kvbtest::AccountWindowsTest {
protected:
    void addMoreAccounts() override
    {
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "01/01/2024");
        kvb::WritePref(kvb::Pref::ConsultationDebitCredit, "0");
        kvb::SetConsultDebitCredit(false);
        // Entry 4 of two lines, a reconciled cheque, a held EDI line, an advance line.
        line(4, "02/01/2024", "R0000001", "HONORAIRES", -100, -100);
        line(4, "02/01/2024", "R0000001", "TVA", -20, -120);
        line(6, "05/01/2024", "C45", "CHEQUE", 150, 30);
        line(800002, "06/01/2024", "E", "VIREMENT", -40, 0, 2);
        line(9, "20/03/2024", "", "AVANCE", 5, 0, 9);
        db.Execute("INSERT INTO RBQ_DT (PIECE, [DATE], DTPT1) VALUES ('C0000045', ?, ?)",
                   {QDate(2024, 1, 5), QDate(2024, 1, 8)});
    }

    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<platform::ui::Window*>(widget); window != nullptr && window->IsLoaded()
                && window->Name() == "FJlGen")
                window->Unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AccountWindowsTest::TearDown();
    }

    void line(int noecr, const char* date, const char* piece, const char* label, double mt, double balance,
              int avance = 0, qint32 account = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, NUMJRL, PIECE, LIBELLE, MT, CREDIT_CPT, DEBIT_CPT, AVANCE, "
                   "CODELF) VALUES (?, ?, ?, 1, ?, ?, ?, ?, 0, ?, 'L1')",
                   {noecr, QDate::fromString(date, "dd/MM/yyyy"), account == 0 ? firstAccount() : account, piece, label,
                    mt, balance, avance});
    }

    // The client ALPHA, added before the windows are made.
    qint32 firstAccount()
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM CPT WHERE CLASSE='4110' AND NCPT='1001'");
        const qint32 num = qint32(rs.Value("NUM").number());
        rs.Close();
        return num;
    }

    kvb::CptEntriesTab& tab(int i) { return *window(i).Historique; }
    QString cell(int i, int row, Cell column)
    {
        kvb::EntryLinesModel& model = tab(i).Data2();
        return model.index(row, model.Column(column)).data().toString();
    }
    QColor color(int i, int row, Cell column, int role)
    {
        kvb::EntryLinesModel& model = tab(i).Data2();
        return model.index(row, model.Column(column)).data(role).value<QColor>();
    }
};

TEST_F(AccountEntries, TheGridListsTheLinesInOrderWithTheirStyles)
{
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 2, false, false), 1);
    kvb::CptEntriesTab& entries = tab(1);
    ASSERT_EQ(entries.Data2().rowCount(), 5);
    const char* const numbers[] = {"4", "", "6", "SAS", "9"};
    const char* const labels[] = {"HONORAIRES", "TVA", "CHEQUE", "VIREMENT", "AVANCE"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(cell(1, row, Cell::NoEcr), numbers[row]) << row;
        EXPECT_EQ(cell(1, row, Cell::Libelle), labels[row]) << row;
    }
    EXPECT_EQ(cell(1, 1, Cell::Montant), "-20,00");
    EXPECT_EQ(cell(1, 1, Cell::Solde), "-120,00");
    EXPECT_EQ(color(1, 1, Cell::Solde, Qt::ForegroundRole), QColor(255, 0, 0));
    EXPECT_EQ(color(1, 1, Cell::Montant, Qt::ForegroundRole), QColor(255, 0, 0));
    EXPECT_EQ(cell(1, 2, Cell::Piece), QString("C45\u00A0-\u00A008/01/2024"));
    EXPECT_EQ(color(1, 2, Cell::Piece, Qt::ForegroundRole), QColor(0, 128, 0));
    EXPECT_EQ(color(1, 3, Cell::Libelle, Qt::BackgroundRole), QColor(217, 236, 255));
    EXPECT_FALSE(color(1, 3, Cell::Montant, Qt::ForegroundRole).isValid()) << "a held line keeps its amount black";
    EXPECT_EQ(color(1, 4, Cell::Libelle, Qt::ForegroundRole), QColor(0, 0, 255));
    // One amount column; the journal column for an account.
    EXPECT_FALSE(entries.SSDBGrid2->isColumnHidden(entries.Data2().Column(Cell::Montant)));
    EXPECT_TRUE(entries.SSDBGrid2->isColumnHidden(entries.Data2().Column(Cell::Debit)));
    EXPECT_TRUE(entries.SSDBGrid2->isColumnHidden(entries.Data2().Column(Cell::Compte)));
    // The balance, and the pending balance with the held and advance lines.
    EXPECT_EQ(entries.LSolde[0].text(), " 0,00");
    EXPECT_EQ(entries.LSolde[1].text(), " -35,00");
    EXPECT_FALSE(entries.LSolde[1].isHidden());

    // Newest first: the advance line heads the list, the entry number moves to its oldest line.
    kvb::WritePref(kvb::Pref::ChronologieInversee, "1");
    entries.BuildCptEcrQuery(kvb::MainDb());
    EXPECT_EQ(cell(1, 0, Cell::Libelle), "AVANCE");
    EXPECT_EQ(cell(1, 3, Cell::NoEcr), "");
    EXPECT_EQ(cell(1, 4, Cell::NoEcr), "4");

    // "D/C": debit and credit columns, the office's choice in its database for every window and workstation.
    entries.SSCommand2_Click();
    EXPECT_TRUE(kvb::ConsultDebitCredit());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::ConsultationDebitCredit), "1");
    EXPECT_TRUE(entries.SSDBGrid2->isColumnHidden(entries.Data2().Column(Cell::Montant)));
    EXPECT_EQ(cell(1, 4, Cell::Debit), "100,00");
    EXPECT_EQ(cell(1, 4, Cell::Credit), "");
}

TEST_F(AccountEntries, CopyToTheClipboardOldestFirst)
{
    kvb::WritePref(kvb::Pref::ChronologieInversee, "1");
    kvb::OpenFicheCpt(first, 0, 2, false, false);
    QApplication::clipboard()->clear();
    tab(1).CopyEntries();
    const QStringList lines = QApplication::clipboard()->text().split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "00004\t02/01/2024\tR0000001\tHONORAIRES\t-100\t-100");
    EXPECT_EQ(lines[4], "00009\t20/03/2024\t\tAVANCE\t5\t0");
}

TEST_F(AccountEntries, ADoubleClickOpensTheJournalOnTheLine)
{
    kvb::OpenFicheCpt(first, 0, 2, false, false);
    tab(1).SSDBGrid2_DblClick(2, false);
    kvb::FJlGen& journal = kvb::TheFJlGen();
    ASSERT_TRUE(journal.isVisible());
    EXPECT_EQ(journal.sDateMin, "05/01/2024");
    const QModelIndexList selected = journal.SSDBGrid1->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(journal.Data1().RowAt(selected[0].row()).libelle, "CHEQUE");
}

TEST_F(AccountEntries, TheGeneralPeriodStaysInTheExercise)
{
    kvb::WritePref(kvb::Pref::DateComptable, "31/03/2024");
    const qint32 bank = general;
    line(3, "10/01/2024", "", "AVANT", 10, 10, 0, bank);
    line(5, "10/02/2024", "", "APRES", 20, 30, 0, bank);
    grantConfidential();
    kvb::OpenFicheCpt(bank, 0, 2, false, false);
    kvb::FCpt& w = window(0);
    EXPECT_EQ(w.sDateDEB, "01/01/2024");
    EXPECT_EQ(tab(0).Data2().rowCount(), 2);

    kvbtest::QuestionScript questions;
    questions.Answer(5, 1, {{"Text1(12)", "01/12/2023"}, {"Text1(10)", "31/01/2024"}});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Pour les compte généraux, la limite chronologique doit être comprise");
    tab(0).AskLimiteChrono();
    EXPECT_EQ(w.sDateDEB, "01/01/2024");
    EXPECT_EQ(w.sDateFIN, "31/01/2024");
    ASSERT_EQ(tab(0).Data2().rowCount(), 1);
    EXPECT_EQ(tab(0).LSolde[0].text(), " 10,00") << "the total of the period";
}

TEST_F(AccountEntries, CtrlDoubleClickChangesTheManagementCodeWithTheRight)
{
    line(7, "07/01/2024", "", "LOYER", 300, 300, 0, owner);
    kvb::CurrentUser().PROFIL = 2;
    ASSERT_EQ(kvb::OpenFicheCpt(owner, 0, 2, false, false), 2);
    kvb::CptEntriesTab& entries = tab(2);
    ASSERT_EQ(entries.Data2().rowCount(), 1);
    const auto codelf = [this] {
        platform::db::Recordset rs = db.OpenRecordset("SELECT CODELF FROM ECR WHERE NOECR=7");
        const QString code = rs.Value("CODELF").text();
        rs.Close();
        return code;
    };
    {
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", "rev"}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Vos droits d'accès n'autorisent pas");
        entries.SSDBGrid2_DblClick(0, true);
    }
    EXPECT_EQ(codelf(), "L1");

    kvb::CurrentUser().PROFIL = 1;
    kvb::CurrentUser().REF = "AB";
    {
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", "rev"}});
        entries.SSDBGrid2_DblClick(0, true);
        EXPECT_EQ(questions.LastShown().texts.value("Text1(26)"), "L1");
    }
    EXPECT_EQ(codelf(), "REV");
    platform::db::Recordset audit = db.OpenRecordset("SELECT * FROM MODIFPARAM WHERE TYPEMODIF=2");
    ASSERT_FALSE(audit.Eof());
    EXPECT_EQ(audit.Value("OLDVAL").text(), "L1");
    EXPECT_EQ(audit.Value("NEWVAL").text(), "REV");
    EXPECT_EQ(audit.Value("USERREF").text(), "AB");
    audit.Close();
    {
        // An empty answer changes nothing.
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", ""}});
        entries.SSDBGrid2_DblClick(0, true);
    }
    EXPECT_EQ(codelf(), "REV");
}

TEST_F(AccountEntries, AnArchivedYearKeepsItsManagementCodes)
{
    line(7, "07/01/2024", "", "LOYER", 300, 300, 0, owner);
    platform::db::Database archive = NewSchemaDb("data/ANT/KVB2023.MDB");
    archive.Execute("DELETE FROM PREF WHERE NUM=2");
    archive.Execute("INSERT INTO PREF (NUM, PREF) VALUES (2, '31/12/2023')");
    archive.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, DEBIT, CREDIT) VALUES (?, '4112', '7', 'DURAND', 0, 40)", {owner});
    archive.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, CODELF, AVANCE) VALUES (3, ?, ?, 40, 'L1', 0)",
                    {QDate(2023, 5, 2), owner});
    const QString path = archive.Name();
    archive.Close();
    kvb::CurrentUser().PROFIL = 1;
    kvb::OpenFicheCpt(owner, 0, 2, false, false);
    kvb::CptEntriesTab& entries = tab(2);
    entries.ChooseExercise(path);
    EXPECT_TRUE(entries.bAnt);
    EXPECT_EQ(window(2).SSTab1->tabText(2), "Historique 31/12/2023");
    EXPECT_FALSE(entries.Command1->isEnabled());
    EXPECT_EQ(entries.LSolde[0].text(), " 40,00");
    ASSERT_EQ(entries.Data2().rowCount(), 1);
    {
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", "rev"}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "exercice archivé");
        entries.SSDBGrid2_DblClick(0, true);
    }
    entries.ChooseExercise(kvb::MainDb().Name());
    EXPECT_FALSE(entries.bAnt);
    EXPECT_EQ(window(2).SSTab1->tabText(2), "Historique");
    EXPECT_EQ(entries.Data2().rowCount(), 1);
    EXPECT_EQ(entries.Data2().RowAt(0).noecr, 7);
}

} // namespace
