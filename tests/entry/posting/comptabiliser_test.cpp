/*
 * Runs Comptabiliser from the confirmation question to the emptied draft, with scripted dialog
 * answers and a recording window in place of the user. The tests then read back the tables, the
 * draft file, the posting lock and the grid. A Refused run has written no entry and a Failed one
 * has been undone; both leave the lines in the grid, while Posted empties it. Answers are queued
 * before the run, in the order the questions come. Flags can confirm the posting beforehand, which
 * removes the first question.
 */
#include "core/workstation/posts/lockfile.h"
#include "entry/draft/draftfile.h"
#include "entry/posting/comptabiliser.h"
#include "entry/posting/printoffer.h"
#include "platform/db/recordset/field.h"
#include "platform/vb/format/format.h"
#include "tests/entry/imports/importfixture.h"
#include "tests/entry/postingdbfixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using kvb::PostingGrid;
using kvb::PostingOutcome;

// Stands in for the posting window and notes each callback in a field. One window serves all the
// runs of a test, so its lists and counters add up from one run to the next.
class RecordingWindow : public kvb::PostingWindow {
public:
    bool ValidLine(PostingGrid&, size_t line) override
    {
        checkedLines.push_back(line);
        return line != failingLine;
    }
    void ShowIncorrect(const QString& message, const kvb::VerifControl&) override { incorrect << message; }
    void FocusTypingJournal() override { ++typingFocus; }
    void ShowPostedEntries(const QString& command) override { shownEntries << command; }
    QString PostingCaption() const override { return "Saisie d'avance au 17/03/2026"; }

    std::vector<size_t> checkedLines;
    // Index of the one line that ValidLine refuses; SIZE_MAX matches no index, so by default all
    // lines pass.
    size_t failingLine = SIZE_MAX;
    QStringList incorrect;
    int typingFocus = 0;
    QStringList shownEntries;
};

class ComptabiliserTest : public kvbtest::PostingDbTest {
protected:
    // The file that run() hands to Comptabiliser, so a test can look at the draft the posting
    // left.
    QString draft() { return path("work/TempKVB/KVB3.TMP"); }

    PostingOutcome run(PostingGrid& grid, kvb::PostingFlags flags = {})
    {
        return kvb::Comptabiliser(grid, flags, window, draft());
    }

    // A grid touching every table a posting writes: a receipt with cheques, an EDI transfer, an
    // undivided account, a supplier-invoice schedule and a model entry.
    PostingGrid fullGrid()
    {
        kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "1");
        kvb::WritePref(kvb::Pref(65), "12");
        db.Execute("INSERT INTO MODELE (NOM) VALUES ('LOYER')");
        PostingGrid grid;
        grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "150,00", "REGLEMENT", "R"));
        grid.lines[0].sMode = "CHEQUE";
        // Slot 0 stays empty and the cheques begin at slot 1; their 100,00 and 50,00 make up the
        // 150,00 of the line.
        grid.lines[0].sChqNo = {"", "1111111", "2222222", ""};
        grid.lines[0].sChqMt = {"", "100,00", "50,00", ""};
        grid.lines.push_back(line(2, "12", bank, "4112-000050", undivided, "-150,00", "LOYER"));
        grid.lines.push_back(line(3, "12", bank, "4110-000123", client, "-40,00", "VIREMENT", "E"));
        grid.lines.push_back(line(4, "70", sales, "4110-000124", client2, "60,00", "FACTURE", "EF 30/04"));
        // This kind asks the posting for a new FACTECH row, with the due date taken from slot 1 of
        // sChqDate.
        grid.lines[3].lAutoKind = kvb::autokind::NewSchedule;
        grid.lines[3].sChqDate[1] = "30/04/2026";
        grid.lines.push_back(line(4, "70", sales, "70610000", fees, "-60,00", "FACTURE"));
        // Here lAutoKind holds a model's number, that of the row just inserted, so that the
        // posting also writes to MODELE.
        grid.lines[4].lAutoKind = qint32(number("SELECT MAX(NUM) FROM MODELE"));
        return grid;
    }

    // What a posting changes, table by table.
    QString state()
    {
        // The aggregates are joined into one string, so comparing two calls shows a change in any
        // of them. COUNT(DTUTIL) skips nulls: it rises when a model is stamped as used, not when
        // one is merely added.
        QStringList parts;
        for (const QString& sql : {"SELECT COUNT(*), SUM(MT), SUM(IIf(CENTRALISE, 1, 0)) FROM ECR",
                                   "SELECT SUM(DEBIT), SUM(CREDIT), SUM(RELANCE), SUM(CLOSAISIE) FROM CPT",
                                   "SELECT COUNT(*) FROM LCR", "SELECT COUNT(*) FROM CHEQUE", "SELECT COUNT(*) FROM VIREMENTS",
                                   "SELECT COUNT(*) FROM FACTECH", "SELECT COUNT(DTUTIL) FROM MODELE",
                                   "SELECT COUNT(*), SUM(DEBIT) FROM SLDCENTRA"}) {
            platform::db::Recordset rs = db.OpenRecordset(sql);
            for (int i = 0; i < rs.Fields().Count(); ++i)
                parts << platform::Format(rs.Value(i));
            rs.Close();
        }
        return parts.join('|');
    }

    // A trigger, as another program would add it, that fails the write it names.
    void injectFault(const QString& when) { kvbtest::InjectFault(db, when); }

    RecordingWindow window;
};

TEST_F(ComptabiliserTest, PostsAfterTheQuestionAndEmptiesTheDraft)
{
    PostingGrid grid;
    addSaleEntry(grid, 1, "100,00");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
    EXPECT_EQ(run(grid), PostingOutcome::Posted);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1"), 2);
    EXPECT_TRUE(grid.lines.empty());
    // QFileInfo::size() is also 0 for a file that does not exist, so this holds whether the draft
    // was truncated or removed.
    EXPECT_EQ(QFileInfo(draft()).size(), 0);
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    EXPECT_FALSE(kvb::IsLockRecBusy(kvb::lockrec::Posting));
    EXPECT_TRUE(window.shownEntries.isEmpty());
}

TEST_F(ComptabiliserTest, TheInterestOfAConsignationClosingPostsItsLevies)
{
    const qint32 levies = addInterestLevies();
    const qint32 consignation = addAccount("4119", "000900", "DUPONT");
    PostingGrid grid;
    // A single typed line is enough here: the client's interest line and the levy entry are
    // generated by the posting.
    grid.lines.push_back(consignationInterest(1, consignation));
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
    EXPECT_EQ(run(grid), PostingOutcome::Posted);

    // The generated interest line is found by account and amount; its NUM ties the IFU_IMPOT row
    // to it.
    const double interest = number("SELECT NUM FROM ECR WHERE NUMCPT=? AND MT=100", {client});
    // On an interest of 100 the levies are 12.8 + 17.2 = 30, which leaves the client 70, as the
    // balances below confirm.
    EXPECT_EQ(number("SELECT COUNT(*) FROM IFU_IMPOT WHERE NUMECR_INTERET=? AND PREL1=12.8 AND PREL2=17.2", {interest}), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMJRL=70 AND NOECR=2 AND TYPEECR LIKE 'IFU_PREL*'"), 4);
    EXPECT_DOUBLE_EQ(balance(levies), 30);
    EXPECT_DOUBLE_EQ(balance(client), 70);
    // The levy lines were added during the posting, so this shows that centralisation took them in
    // as well.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE CENTRALISE=FALSE"), 0);
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {consignation}), 1);
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

// The day-type question is titled with the caption of the window that posts.
TEST_F(ComptabiliserTest, TheDayTypeQuestionTakesTheWindowsCaption)
{
    kvb::WritePref(kvb::Pref::TypeJourneeEnCours, "1");
    PostingGrid grid;
    addSaleEntry(grid, 1, "10,00");
    // Two questions in a row: the posting is confirmed first, and the day type is asked only
    // afterwards. The answer No keeps the run short, since only the title of the last question
    // matters here.
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?")
        .AnswerMsgBox(platform::ui::vbNo, "va devenir une journée comptable 'normale'");
    run(grid);
    EXPECT_EQ(dialogs.Asked().last().title, "Saisie d'avance au 17/03/2026");
}

TEST_F(ComptabiliserTest, RefusalsChangeNothing)
{
    PostingGrid grid;
    addSaleEntry(grid, 1, "100,00");
    // The unfinished euro changeover stops the run before the confirmation, which is why only one
    // answer is queued.
    kvb::WritePref(kvb::Pref::EtatBasculementEuro, "1");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "le basculement FRF -> EUR n'est pas terminé !");
    EXPECT_EQ(run(grid), PostingOutcome::Refused);
    kvb::WritePref(kvb::Pref::EtatBasculementEuro, "0");

    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment enregistrer ces écritures ?");
    EXPECT_EQ(run(grid), PostingOutcome::Refused);
    // One call in two refusals: declining the confirmation moves the focus to the typing journal,
    // the changeover refusal does not.
    EXPECT_EQ(window.typingFocus, 1);

    // No answer is queued because the empty label is caught before the confirmation, and is
    // reported through ShowIncorrect.
    grid.lines[1].colLib.clear();
    EXPECT_EQ(run(grid), PostingOutcome::Refused);
    EXPECT_EQ(window.incorrect.value(0), "Le libellé est obligatoire !");
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
    // None of the three refusals got as far as writing the draft.
    EXPECT_FALSE(QFileInfo::exists(draft()));
}

TEST_F(ComptabiliserTest, ValidAllChecksTheLinesNotYetValidatedAndTheTransferLists)
{
    PostingGrid grid;
    addSaleEntry(grid, 1, "100,00");
    kvb::PostingFlags flags;
    // Marks the grid as still to be validated; without this ValidAll has no reason to go through
    // the lines.
    kvb::SetValidAll(grid, flags);
    window.failingLine = 1;
    EXPECT_FALSE(kvb::ValidAll(grid, flags, window));
    EXPECT_EQ(window.checkedLines, (std::vector<size_t>{0, 1}));
    window.failingLine = SIZE_MAX;
    EXPECT_TRUE(kvb::ValidAll(grid, flags, window));
    // A complete pass lowers the flag. The list check below runs with it down, so it does not
    // depend on lines waiting for validation.
    EXPECT_FALSE(flags.validAll);

    PostingGrid lists;
    // Entry 1 is a list transfer with a single "M" line, which is refused even though ValidLine
    // accepts all the lines.
    lists.lines.push_back(line(1, "12", bank, "4110-000123", client, "-10,00", "VIR", "M"));
    lists.lines.push_back(line(2, "12", bank, "4110-000124", client2, "10,00", "VIR"));
    EXPECT_FALSE(kvb::ValidAll(lists, flags, window));
    EXPECT_TRUE(window.incorrect.last().startsWith("Un virement liste (colonne pièce avec 'M')"));
    // Inserted at index 1 to keep the lines of entry 1 together, ahead of entry 2. With two "M"
    // lines the list is accepted.
    lists.lines.insert(lists.lines.begin() + 1, line(1, "12", bank, "4110-000124", client2, "-5,00", "VIR", "M"));
    EXPECT_TRUE(kvb::ValidAll(lists, flags, window));
}

TEST_F(ComptabiliserTest, AReceiptIsPostedWithoutAPrintingQuestionAndTheEntriesShown)
{
    kvb::WritePref(kvb::Pref::AfficheNoEcrApresComptabilisation, "1");
    PostingGrid grid;
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "20,00", "REGLEMENT", "R"));
    grid.lines.push_back(line(1, "12", bank, "70610000", fees, "-20,00", "REGLEMENT", "R"));
    addSaleEntry(grid, 2, "5,00");
    // The receipt print is not in the program: only the confirmation is asked.
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
    EXPECT_EQ(run(grid), PostingOutcome::Posted);
    for (const platform::ui::DialogQuestion& asked : dialogs.Asked())
        EXPECT_FALSE(asked.prompt.contains("lettres-chèques")) << asked.prompt.toStdString();
    // One command covers the whole posting, from its first entry number to its last, here 1 to 2.
    EXPECT_EQ(window.shownEntries, QStringList{"INIT= 1- 2"});

    // Confirmed by the caller: no question, no offer, no view.
    addSaleEntry(grid, 3, "5,00");
    // The grid was emptied by the first posting, so it can be filled again. The preference is
    // still on, yet the count of shown entries stays at 1.
    kvb::PostingFlags confirmed;
    confirmed.enregistrementConfirmed = true;
    EXPECT_EQ(run(grid, confirmed), PostingOutcome::Posted);
    EXPECT_EQ(window.shownEntries.size(), 1);
}

TEST_F(ComptabiliserTest, ThePrintingOfferFollowsOnlyAPostingThatWrotePiecesForItsOwnSake)
{
    int offers = 0;
    // The hook outlives the test body while the lambda refers to a local counter, so it has to be
    // removed before the test returns.
    kvb::InstallPrintOfferAfterPosting([&offers] { ++offers; });
    struct Case {
        const char* name;
        bool receipt;
        bool confirmed;
        bool bord;
        int offers;
    };
    // The offer needs a receipt, a posting the user confirmed, and bord unset; the last two cases
    // each break one of these conditions.
    const std::vector<Case> cases{
        {"a receipt typed and posted", true, false, false, 1},
        {"no receipt nor letter-cheque", false, false, false, 0},
        {"confirmed by the generator", true, true, false, 0},
        {"posted before another module's work", true, false, true, 0},
    };
    // Entries of earlier cases stay in the database, so each case types the next number.
    qint32 entry = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offers = 0;
        PostingGrid grid;
        if (c.receipt) {
            grid.lines.push_back(line(entry, "12", bank, "4110-000123", client, "20,00", "REGLEMENT", "R"));
            grid.lines.push_back(line(entry, "12", bank, "70610000", fees, "-20,00", "REGLEMENT", "R"));
        } else {
            addSaleEntry(grid, entry, "5,00");
        }
        ++entry;
        kvb::PostingFlags flags;
        flags.enregistrementConfirmed = c.confirmed;
        flags.bord = c.bord;
        // A posting already confirmed asks nothing, so an answer is queued only for the others.
        if (!c.confirmed)
            dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
        EXPECT_EQ(run(grid, flags), PostingOutcome::Posted);
        EXPECT_EQ(offers, c.offers);
    }
    kvb::InstallPrintOfferAfterPosting(nullptr);
}

TEST_F(ComptabiliserTest, AFailureAtAnyWriteLeavesTheDatabaseAndTheLockAsBefore)
{
    // The COUNT conditions choose which typed or generated ECR insert fails: >=0 stops the first,
    // >=1 the second, >=3 the fourth and >=5 the sixth. NOECR<>0 leaves centralisation lines out.
    // Journal 41 is not typed in fullGrid, so that fault hits lines generated during the posting.
    // The other faults stop the side tables and the account totals.
    const QStringList faults{
        "BEFORE INSERT ON ECR WHEN NEW.NOECR<>0 AND (SELECT COUNT(*) FROM ECR WHERE NOECR<>0)>=0",
        "BEFORE INSERT ON ECR WHEN NEW.NOECR<>0 AND (SELECT COUNT(*) FROM ECR WHERE NOECR<>0)>=1",
        "BEFORE INSERT ON ECR WHEN NEW.NOECR<>0 AND (SELECT COUNT(*) FROM ECR WHERE NOECR<>0)>=3",
        "BEFORE INSERT ON ECR WHEN NEW.NOECR<>0 AND (SELECT COUNT(*) FROM ECR WHERE NOECR<>0)>=5",
        "BEFORE INSERT ON ECR WHEN NEW.NOECR<>0 AND NEW.NUMJRL=41 AND NEW.MT<0",
        "BEFORE INSERT ON LCR",
        "BEFORE INSERT ON CHEQUE WHEN (SELECT COUNT(*) FROM CHEQUE)>=1",
        "BEFORE INSERT ON VIREMENTS",
        "BEFORE INSERT ON FACTECH",
        "BEFORE UPDATE ON MODELE",
        "BEFORE UPDATE OF DEBIT ON CPT",
        "BEFORE UPDATE OF DEBIT ON CPT WHEN NEW.DEBIT>=150",
    };
    for (const QString& fault : faults) {
        SCOPED_TRACE(fault.toStdString());
        PostingGrid grid = fullGrid();
        // Taken after fullGrid(), which itself writes preferences and a model row, and before the
        // trigger exists.
        const QString before = state();
        injectFault(fault);
        kvb::PostingFlags flags;
        flags.enregistrementConfirmed = true;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La comptabilisation n'a pas eu lieu");
        EXPECT_EQ(run(grid, flags), PostingOutcome::Failed);
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
        EXPECT_EQ(grid.lines.size(), 5u);
        QString error;
        // The draft was written before the database was touched and is not emptied on failure, so
        // all five lines can still be read back.
        EXPECT_EQ(kvb::ReadDraft(draft(), error)->size(), 5u);
        // A trigger whose condition is 0 does not fire; injecting it takes the place of the fault,
        // so the next round can start clean.
        injectFault("BEFORE DELETE ON INDIV WHEN 0");
        // fullGrid() adds a model on each call; removing it here keeps rounds from piling up rows.
        db.Execute("DELETE FROM MODELE");
    }
    // Without fault the same grid posts whole.
    PostingGrid grid = fullGrid();
    kvb::PostingFlags flags;
    flags.enregistrementConfirmed = true;
    EXPECT_EQ(run(grid, flags), PostingOutcome::Posted);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CHEQUE"), 2);
    // The undivided account's line has been split into four lines in journal 41, none of which
    // were in the grid.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMJRL=41"), 4);
}

TEST_F(ComptabiliserTest, ACentralisationFailureKeepsThePostingAndWaitsForTheNextRun)
{
    PostingGrid grid;
    addSaleEntry(grid, 1, "100,00");
    // SLDCENTRA is written by the centralisation, which comes after the entries are committed. A
    // failure there gives a message but the outcome remains Posted.
    injectFault("BEFORE INSERT ON SLDCENTRA");
    kvb::PostingFlags flags;
    flags.enregistrementConfirmed = true;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "leur centralisation n'a pas pu se faire");
    EXPECT_EQ(run(grid, flags), PostingOutcome::Posted);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND CENTRALISE=FALSE"), 2);
    // Centralisation lines carry NOECR 0; none is left, so the failed centralisation was undone as
    // a whole.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=0"), 0);
    // Disarms the fault, so that the next posting can centralise.
    injectFault("BEFORE DELETE ON INDIV WHEN 0");
    addSaleEntry(grid, 2, "10,00");
    EXPECT_EQ(run(grid, flags), PostingOutcome::Posted);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0 AND CENTRALISE=FALSE"), 0);
    // 100 from the first posting and 10 from the second: the later run picked up the lines left
    // waiting.
    EXPECT_DOUBLE_EQ(balance(clientsCollective), 110);
}

TEST_F(ComptabiliserTest, ADraftThatCannotBeWrittenKeepsTheLines)
{
    PostingGrid grid;
    addSaleEntry(grid, 1, "100,00");
    QDir().mkpath(draft()); // a folder where the file should be
    // The confirmation comes first and the message about the draft second.
    dialogs.AnswerMsgBox(platform::ui::vbYes).AnswerMsgBox(platform::ui::vbOK, "Le brouillard de saisie ne peut pas être enregistré");
    // Refused and not Failed: the draft is written before any entry, so there is nothing in the
    // database to undo.
    EXPECT_EQ(run(grid), PostingOutcome::Refused);
    EXPECT_EQ(grid.lines.size(), 2u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

} // namespace
