// The card view's "Imprimer": the statement of the entries tab with its layout question and fee-line
// warning, the owners' and tenants' print choice, the account card, and the task tab's task list.
#include "accounts/landincome/landincomeservices.h"
#include "accounts/ownerletters/ownerstatementservices.h"
#include "accounts/records/rentaccountprints.h"
#include "accounts/ui/prints/classprints.h"
#include "accounts/ui/tabs/cptentriestab.h"
#include "print/job/hooks/cptstatementhook.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/printoutputrequests.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/core/questionscript.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QTableView>

namespace {

// One recorded call of the statement printer. The members are filled by position when the hook
// pushes a record, so their order has to follow that initialiser; most neighbours share a type,
// and a swap such as from and to would still compile.
struct StatementCall {
    qint32 num = 0;
    qint16 jobMode = 0;
    QString selection;
    bool earlierYear = false;
    QString from, to;
    bool withArchive = false;
    bool statementMode = false;
    double grouping = -1;
    // These two are not arguments of the hook. They are copied from the shared OutputRequests
    // during the call, because by the time Toolbar_Click returns that state has been cleared.
    QString mailTo, mailSubject;
};

// Replaces the statement printer with a recorder, so a test presses the toolbar button and then
// reads what would have been printed. An empty calls list shows that no statement was requested,
// which the tests of the other prints rely on.
class CardPrint : public kvbtest::EachClassWindowsTest {
protected:
    void SetUp() override
    {
        EachClassWindowsTest::SetUp();
        // The final bool of the hook has no name and is dropped, so no test here checks it. The
        // lambda holds this, which ties its life to the fixture.
        kvb::InstallCptStatementPrinter([this](qint32 num, qint16 jobMode, const QString& selection, bool earlierYear,
                                               const QString& from, const QString& to, bool withArchive,
                                               bool statementMode, double grouping, bool) {
            calls.push_back({num, jobMode, selection, earlierYear, from, to, withArchive, statementMode, grouping,
                             kvb::OutputRequests().MailTo, kvb::OutputRequests().MailSubject});
        });
    }

    // Clears the hooks before the base class tears down. Assigning an empty ClassPrints drops
    // whatever PrintFicheCpt a test set, so those tests need no guard of their own; the other
    // services are not reset here and are restored by the tests that fill them.
    void TearDown() override
    {
        // The installed lambda points at this fixture, which is destroyed after the test; left in
        // place, the next print would write into a dead object.
        kvb::InstallCptStatementPrinter(nullptr);
        kvb::ClassPrints() = {};
        EachClassWindowsTest::TearDown();
    }

    // The class's account on its card, on tab.
    kvb::FCpt& showTab(const QString& classe, int tab)
    {
        kvb::FCpt& window = open(classe);
        window.SetViewCpt("1");
        // The tab has to be current before the click: button 5 is the same for each tab, and what
        // it prints depends on the tab and the class shown.
        window.SSTab1->setCurrentIndex(tab);
        return window;
    }

    // In order of printing, so back() is the latest click. Each test runs on a new fixture and
    // starts with an empty list.
    std::vector<StatementCall> calls;
};

TEST_F(CardPrint, TheEntriesTabOfAClientAccountPrintsTheChosenLayoutOfTheSelectedLines)
{
    // AFF supplies the second half of the subject expected below, "ALPHA / VENTE", and JFC_EMAIL
    // the recipient.
    db.Execute("UPDATE CPT SET JFC_EMAIL='alpha@exemple.fr', AFF='VENTE' WHERE NUM=?", {first});
    addLine(1, QDate(2024, 2, 1), 0, first, 100);
    addLine(2, QDate(2024, 2, 5), 0, first, -40);
    addLine(3, QDate(2024, 2, 9), 0, first, 15);
    kvb::FCpt& clients = showTab("4110", 2);
    ASSERT_TRUE(clients.Toolbar[5].isEnabled());
    // The entries tab has two grids, and the selection must be made in the one the current view
    // uses.
    QTableView* grid = clients.Historique->ClientView() ? clients.Historique->SSDBGrid6 : clients.Historique->SSDBGrid2;
    grid->selectAll();

    kvbtest::QuestionScript questions;
    // Scripted before the click, since the question opens during it. The 1 confirms where a 0
    // cancels, and Option1(35) is the layout that reaches the printer as statementMode true.
    questions.Answer(49, 1, {}, {{"Option1(34)", false}, {"Option1(35)", true}});
    clients.Toolbar_Click(5);
    ASSERT_EQ(calls.size(), 1u);
    const StatementCall& call = calls.front();
    EXPECT_EQ(call.num, first);
    EXPECT_NE(call.jobMode, 0) << "a job of its own";
    // The selection is a list of entry numbers such as /12/13/14/. Splitting without empty parts
    // removes the blanks outside the two end slashes, and sorting removes the grid's row order
    // from the comparison.
    QStringList keys = call.selection.split(u'/', Qt::SkipEmptyParts);
    keys.sort();
    QStringList lines;
    // No period is applied here, so the test expects every entry of the account to be among the
    // selected rows.
    for (platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM ECR WHERE NUMCPT=? ORDER BY NUM", 0, {first});
         !rs.Eof(); rs.MoveNext())
        lines << platform::CStr(rs.Value(u"NUM"));
    EXPECT_EQ(keys, lines);
    // Checked apart because the split above hides the outer slashes. With them, looking for /1/
    // cannot match inside /12/.
    EXPECT_TRUE(call.selection.startsWith(u'/') && call.selection.endsWith(u'/'));
    EXPECT_EQ(call.from, clients.sDateDEB);
    EXPECT_EQ(call.to, clients.sDateFIN);
    EXPECT_TRUE(call.statementMode);
    EXPECT_FALSE(call.withArchive);
    EXPECT_EQ(call.mailTo, QString("alpha@exemple.fr"));
    EXPECT_EQ(call.mailSubject, QString("ALPHA / VENTE"));
    EXPECT_TRUE(kvb::OutputRequests().MailTo.isEmpty()) << "cleared once printed";
    EXPECT_TRUE(kvb::OutputRequests().MailSubject.isEmpty());

    // One line chosen is no selection: the whole period prints.
    grid->clearSelection();
    grid->selectRow(0);
    // The other layout this time: Option1(34) must arrive as statementMode false.
    questions.Answer(49, 1, {}, {{"Option1(34)", true}, {"Option1(35)", false}});
    clients.Toolbar_Click(5);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls.back().selection.isEmpty());
    EXPECT_FALSE(calls.back().statementMode);
}

TEST_F(CardPrint, FeeLinesToPostAreAnnouncedAndACancelPrintsNothing)
{
    kvb::WritePref(kvb::Pref(32), "10");
    db.Execute("INSERT INTO TAXE (NUM, NUMKVB) VALUES (1, ?)", {first});
    // NUMJTX 1 links this line to the TAXE row above, whose NUMKVB is the account; together they
    // give the account a fee line still to be posted.
    db.Execute("INSERT INTO LIGNES_TAXE (NUM, NUMJTX, NUMFAC, PASREPORT) VALUES (11, 1, 'F1', 0)");
    kvb::FCpt& clients = showTab("4110", 2);
    kvbtest::DialogScript dialogs;
    kvbtest::QuestionScript questions;
    // OK on this message does not end the print. The layout question still follows, and its answer
    // 0 is what cancels.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Il y a des écritures de taxe à reporter sur ce compte.\r"
                                             "L'impression demandée n'en tiendra pas compte.");
    questions.Answer(49, 0);
    clients.Toolbar_Click(5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CardPrint, AGeneralAccountPrintsItsEditionWithoutAQuestion)
{
    kvb::FCpt& general = showTab("", 2);
    general.Toolbar_Click(5);
    ASSERT_EQ(calls.size(), 1u);
    // The local window reference is also called general and hides the fixture's account number,
    // hence this->.
    EXPECT_EQ(calls.front().num, this->general);
    EXPECT_FALSE(calls.front().statementMode);
}

TEST_F(CardPrint, OwnersAndTenantsChooseTheirPrintAmongTheBuiltOnes)
{
    kvb::FCpt& owners = showTab("4112", 3);
    ASSERT_TRUE(owners.Toolbar[5].isEnabled());
    // Set directly on the window so that the period is known: it must appear both in the text of
    // Option1(23) and in the recorded call.
    owners.sDateDEB = "01/01/2024";
    owners.sDateFIN = "31/03/2024";
    kvbtest::QuestionScript questions;
    // No control is changed, so the preselected choice, Option1(24), is the one that prints the
    // statement.
    questions.Answer(24, 1);
    owners.Toolbar_Click(5);
    const auto& shown = questions.LastShown();
    EXPECT_EQ(shown.caption, QString("Impression compte propriétaire"));
    EXPECT_TRUE(shown.texts.value("Option1(23)").endsWith(" du 01/01/2024 au 31/03/2024"));
    // Disabled because their services are not installed in this test. The last three tests install
    // them and find the same controls enabled: Option1(23), Option1(25) and Combo1(4) with the
    // statement letters, Option1(26) with the land income aid, Option1(36) with the unpaid recap.
    for (const char* control : {"Option1(23)", "Option1(25)", "Combo1(4)", "Option1(26)", "Option1(36)"})
        EXPECT_TRUE(shown.disabled.contains(control)) << control;
    EXPECT_FALSE(shown.disabled.contains("Option1(24)"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().num, owner);
    EXPECT_EQ(calls.front().from, QString("01/01/2024"));
    EXPECT_FALSE(calls.front().statementMode);
    EXPECT_FALSE(calls.front().withArchive);
    EXPECT_EQ(calls.front().grouping, 0);

    kvb::FCpt& tenants = showTab("4111", 2);
    questions.Answer(24, 0);
    tenants.Toolbar_Click(5);
    EXPECT_EQ(questions.LastShown().caption, QString("Impression compte Locataire"));
    // For tenants these choices are hidden, not merely disabled.
    for (const char* control : {"Option1(23)", "Option1(25)", "Combo1(4)", "Option1(26)"})
        EXPECT_TRUE(questions.LastShown().hidden.contains(control)) << control;
    // Still the single call made for the owner above.
    EXPECT_EQ(calls.size(), 1u) << "cancelled";
}

TEST_F(CardPrint, TheCardTabPrintsTheAccountCard)
{
    std::vector<qint32> cards;
    // Stands in for the real card: it records the account and draws one page, so the PDF holds a
    // text to look for.
    kvb::ClassPrints().PrintFicheCpt = [&cards](qint32 num) {
        cards.push_back(num);
        kvb::NewPrintPage();
        kvb::PrintJobText({100, 100, 700, 140}, QStringLiteral("FICHE D'ESSAI"), 0);
        kvb::EndPrintPage();
    };
    kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    const QString paper = path(QStringLiteral("card.pdf"));
    {
        // The inner block ends this printer's scope before the PDF is read below.
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvb::FCpt& clients = showTab("4110", 0);
        ASSERT_TRUE(clients.Toolbar[5].isEnabled());
        // Registered before the click, because the click does not return until the modal dialog is
        // closed. Button 2 cancels and button 0 prints.
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(2); });
        clients.Toolbar_Click(5);
        EXPECT_TRUE(cards.empty()) << "cancelled in the print dialog";
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        clients.Toolbar_Click(5);
    }
    // One entry for two clicks: the card callback runs after the dialog is accepted, so the
    // cancelled click adds nothing.
    EXPECT_EQ(cards, std::vector<qint32>{first});
    EXPECT_TRUE(kvbtest::PdfText(paper).contains("FICHE D'ESSAI"));
    EXPECT_TRUE(calls.empty());
    kvbtest::StopPrintEngine();
}

TEST_F(CardPrint, TheTaskTabPrintsItsTasks)
{
    // Does nothing when called, but its presence enables the button on the tabs that print the
    // card, checked at the end of this test.
    kvb::ClassPrints().PrintFicheCpt = [](qint32) {};
    // Answers 0 for any request. TearDown does not remove this hook, so the test does so itself
    // further down.
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
    // NUMLIEN ties the task to the account. The note has one star between its words and one at the
    // end.
    db.Execute("INSERT INTO TACHES (NUMLIEN, LIB, DATE, AUTEUR, RESP, CLO, NOTES) "
               "VALUES (?, 'RAPPELER LE CLIENT', ?, 'AB', 'CD', 0, 'SIGNATURE*VENDREDI*')",
               {first, QDate(2024, 3, 1)});
    kvb::FCpt& clients = showTab("4110", 7);
    ASSERT_TRUE(clients.Toolbar[5].isEnabled());
    kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    const QString paper = path(QStringLiteral("taches.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        clients.Toolbar_Click(5);
    }
    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains("LISTE DES TÂCHES PAR 'DATE'")) << text.toStdString();
    EXPECT_TRUE(text.contains("RAPPELER LE CLIENT")) << text.toStdString();
    // The note's final star is what the second condition catches: printed as stored, the text
    // would read VENDREDI*.
    EXPECT_TRUE(text.contains("VENDREDI") && !text.contains("VENDREDI*")) << "a note's stars are line breaks";
    EXPECT_TRUE(calls.empty());
    kvbtest::StopPrintEngine();
    kvb::InstallReportLastEntryNo(nullptr);
    // From here on nothing is printed; the tabs are switched and the button's state is read.
    clients.SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(clients.Toolbar[5].isEnabled());
    kvb::FCpt& owners = showTab("4112", 8);
    EXPECT_TRUE(owners.Toolbar[5].isEnabled()) << "the owners' task tab as well";
    owners.SSTab1->setCurrentIndex(7);
    EXPECT_TRUE(owners.Toolbar[5].isEnabled()) << "the oppositions print the card";
    // Without the statement print, the entries tab's button is disabled.
    kvb::InstallCptStatementPrinter(nullptr);
    // The switch from tab 1 to tab 2 comes after the removal, so the button is worked out again
    // with no statement printer installed.
    clients.SSTab1->setCurrentIndex(2);
    EXPECT_FALSE(clients.Toolbar[5].isEnabled());
}

TEST_F(CardPrint, AnOwnerPrintsItsLandIncomeAidWhenTheRentSideInstalledIt)
{
    std::vector<std::pair<qint32, bool>> aids;
    kvb::LandIncomeServices().PrintAideDeclRF = [&aids](qint32 num, bool farm) { aids.emplace_back(num, farm); };
    // TearDown leaves this service alone, and its lambda refers to the local aids. Declared after
    // aids, the guard runs before that vector is destroyed, also when an ASSERT leaves the test
    // early.
    const auto restore = qScopeGuard([] { kvb::LandIncomeServices().PrintAideDeclRF = nullptr; });
    kvb::FCpt& owners = showTab("4112", 3);
    kvbtest::QuestionScript questions;
    // Both options are set: the aid is chosen and the preselected statement is switched off.
    questions.Answer(24, 1, {}, {{"Option1(26)", true}, {"Option1(24)", false}});
    owners.Toolbar_Click(5);
    EXPECT_FALSE(questions.LastShown().disabled.contains("Option1(26)"));
    ASSERT_EQ(aids.size(), 1u);
    EXPECT_EQ(aids.front().first, owner);
    EXPECT_FALSE(aids.front().second) << "a rent owner";
    EXPECT_TRUE(calls.empty()) << "no statement besides";
}

TEST_F(CardPrint, AnOwnerPrintsItsStatementLettersWhenTheRentSideInstalledThem)
{
    QStringList letters;
    // The two callbacks are given by position, the cumulative letter first and the dated one
    // second. Both write to the same list, so the order of the letters is checked too.
    kvb::OwnerStatementServices() = {[&letters](qint32 num, const QString& period, qint32 first, qint32 last) {
                                         letters << QStringLiteral("cumul %1 %2 %3-%4").arg(num).arg(period).arg(first).arg(last);
                                         return true;
                                     },
                                     [&letters](qint32 num, const QDate& date) {
                                         letters << QStringLiteral("rev %1 %2").arg(num).arg(date.toString("dd/MM/yyyy"));
                                         return true;
                                     }};
    const auto restore = qScopeGuard([] { kvb::OwnerStatementServices() = {}; });
    // Two REV entries and a later L01 one. The L01 entry of 25/03 must not appear in the date
    // list, although it is the newest.
    for (const auto& [day, code] : {std::pair{10, "REV"}, std::pair{20, "REV"}, std::pair{25, "L01"}})
        db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, CODELF) VALUES (5, ?, ?, -10, ?)", {QDate(2024, 3, day), owner, QString(code)});
    kvb::FCpt& owners = showTab("4112", 3);
    owners.sDateDEB = "01/01/2024";
    owners.sDateFIN = "31/03/2024";
    kvbtest::QuestionScript questions;
    questions.Answer(24, 1, {}, {{"Option1(23)", true}, {"Option1(24)", false}});
    owners.Toolbar_Click(5);
    for (const char* control : {"Option1(23)", "Option1(25)", "Combo1(4)"})
        EXPECT_FALSE(questions.LastShown().disabled.contains(control)) << control;
    EXPECT_EQ(questions.Items("Combo1(4)"), QStringList({"20/03/2024", "10/03/2024"})) << "newest first";
    // Combo1(4) is not set by the script, so its first item applies and the letter is dated
    // 20/03/2024.
    questions.Answer(24, 1, {}, {{"Option1(25)", true}, {"Option1(24)", false}});
    owners.Toolbar_Click(5);
    // The period arrives as one string, end date first, then a tab and the start date.
    EXPECT_EQ(letters, QStringList({QStringLiteral("cumul %1 31/03/2024\t01/01/2024 0-99999999").arg(owner),
                                    QStringLiteral("rev %1 20/03/2024").arg(owner)}));
    EXPECT_TRUE(calls.empty()) << "no statement besides";
}

TEST_F(CardPrint, OwnersAndTenantsPrintTheirUnpaidRecapWhenTheRentSideInstalledIt)
{
    std::vector<std::tuple<qint32, bool, QString>> recaps;
    kvb::RentAccountPrints().PrintBauxCompte = [&recaps](qint32 num, bool farm, const QString& classe) {
        recaps.emplace_back(num, farm, classe);
    };
    // The lambda writes to the local recaps, so the service is emptied before that vector goes
    // away.
    const auto restore = qScopeGuard([] { kvb::RentAccountPrints().PrintBauxCompte = nullptr; });
    kvb::FCpt& owners = showTab("4112", 3);
    kvbtest::QuestionScript questions;
    questions.Answer(24, 1, {}, {{"Option1(36)", true}, {"Option1(24)", false}});
    owners.Toolbar_Click(5);
    EXPECT_FALSE(questions.LastShown().disabled.contains("Option1(36)"));
    ASSERT_EQ(recaps.size(), 1u);
    // The callback receives the class along with the account, here the 4112 of the opened card,
    // and farm false for a rent owner.
    EXPECT_EQ(recaps.front(), std::make_tuple(owner, false, QString("4112")));
    EXPECT_TRUE(calls.empty()) << "no statement besides";
}

} // namespace
