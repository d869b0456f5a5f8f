// The reconciliation statement read back from its job: sections and subtitles, the column edges
// of the archived format, a piece's number and total once, the carried totals past 60 rows, the
// label width of parameter 352, the snapshot's edition and the stop of the progress window.
#include "accounts/bank/rbqsnapshot.h"
#include "core/files/progress/progresswindow.h"
#include "reconciliation/print/reconciliationprint.h"
#include "reconciliation/print/switchoverreconciliations.h"
#include "tests/reconciliation/reconciliationfixture.h"

namespace {

// Each test posts entries, rebuilds RBQ, prints into a job and plays that job back as a list of
// strings in drawing order. A string such as "text 10,118,65,132 [B0000004] 0" gives the left,
// top, right and bottom edges and then the words, so layout and content are both checked by
// searching text. input() loads a new session from the database at each call, which means that
// RBQ, and any pointing, must be in place before printing.
class ReconciliationPrintTest : public kvbtest::ReconciliationTest {
protected:
    kvb::ReconciliationPrintInput input(double bankBalance = 0)
    {
        kvb::PointingSession session(setup());
        session.Reload();
        QHash<QString, double> totals;
        // The printing receives the totals by piece ready-made, so they are taken here from a
        // session that has just read RBQ.
        for (const QString& piece : session.Pieces())
            totals.insert(piece, session.PieceTotal(piece));
        return {.caption = QStringLiteral("Rapprochement bancaire : Journal 05 \"BANQUE CDC\""),
                .journalCode = QStringLiteral("05"),
                .bankBalance = bankBalance,
                .lines = setup().lines,
                .pieceTotals = totals,
                .sortSuffix = QStringLiteral(" - par PIECE")};
    }

    // The job is closed before it is read back. Each call opens its own job, so two editions
    // printed in one test can be compared without mixing.
    QStringList print(kvb::ReconciliationEdition edition, double bankBalance = 0)
    {
        kvb::OpenPrintJob(QStringLiteral("Etat"));
        kvb::WriteReconciliationPages(input(bankBalance), edition, QStringLiteral("Etat"));
        kvb::ClosePrintJob();
        return jobTexts();
    }

    // Searches a list already read, where the fixture's matchingText() plays the job again at each
    // call. The drawing order is kept, so value(0) is the first occurrence on the pages.
    static QStringList matching(const QStringList& calls, const QString& part)
    {
        QStringList found;
        for (const QString& call : calls) {
            if (call.contains(part))
                found << call;
        }
        return found;
    }

    // Copies each RBQ line of the piece into RBQTMP with the date. RBQ must therefore be rebuilt
    // first, or the select finds nothing and nothing is pointed.
    void point(const QString& piece, const QDate& date)
    {
        db.Execute("INSERT INTO RBQTMP (NUMECR, PIECE, DTPT1) SELECT NUM, PIECE, ? FROM RBQ WHERE PIECE=?", {date, piece});
    }
};

TEST_F(ReconciliationPrintTest, WithoutPointingOnlyThePiecesToPointAndTheBalancesThatExplainTheBooks)
{
    // Three lines over two entries share one piece: 100 + 50 + 25 = 175. With 1000 at the bank,
    // the books come to 1 175,00.
    post({.noecr = 10, .date = QDate(2026, 3, 2), .jl = 5, .piece = "B0000004", .mt = 100});
    post({.noecr = 10, .date = QDate(2026, 3, 2), .jl = 5, .piece = "B0000004", .mt = 50});
    post({.noecr = 11, .date = QDate(2026, 3, 3), .jl = 5, .piece = "B0000004", .mt = 25});
    ASSERT_TRUE(kvb::RebuildRbq(0));
    const QStringList calls = print(kvb::ReconciliationEdition::Usual, 1000);

    // With nothing pointed there is no pointed section, and no statement date to put in the
    // subtitle.
    EXPECT_EQ(matching(calls, QStringLiteral("ECRITURES POINTEES")).size(), 0);
    EXPECT_EQ(matching(calls, QStringLiteral("RELEVE DU")).size(), 0);
    EXPECT_FALSE(matching(calls, QStringLiteral("[ECRITURES A POINTER - par PIECE]")).isEmpty());
    // Headings and the piece's first row, at the archived edges.
    for (const char* cell : {"text 10,90,65,104 [PIECE] 0", "text 126,90,211,104 [TOTAL PIECE] 1", "text 219,90,261,104 [ECRIT.] 0",
                             "text 264,90,464,104 [COMPTE] 0", "text 467,90,552,104 [MONTANT] 2", "text 560,90,735,104 [LIBELLE] 0",
                             "text 10,118,65,132 [B0000004] 0", "text 68,118,123,132 [02.03.2026] 0",
                             "text 126,118,211,132 [175,00] 2", "text 219,118,261,132 [000010] 0", "text 467,118,552,132 [100,00] 2"})
        EXPECT_EQ(matching(calls, QString::fromUtf8(cell)).size(), 1) << cell;
    // The piece has three lines, but its number is printed on the first one only.
    EXPECT_EQ(matching(calls, QStringLiteral("[B0000004]")).size(), 1) << "the piece once";
    EXPECT_EQ(matching(calls, QStringLiteral("[175,00]")).size(), 2) << "its total once, and the section's";
    for (const char* line : {"[TOTAL]", "[SOLDE BANQUE]", "[EN COMPTABILITE]", "[1 175,00]"})
        EXPECT_EQ(matching(calls, QString::fromUtf8(line)).size(), 1) << line;
}

TEST_F(ReconciliationPrintTest, PointedPiecesComeFirstUnderTheLatestStatementDate)
{
    post({.noecr = 12, .date = QDate(2026, 3, 4), .jl = 5, .piece = "L0000007", .mt = -300});
    post({.noecr = 13, .date = QDate(2026, 3, 5), .jl = 5, .piece = "R0000001", .mt = 80});
    post({.noecr = 14, .date = QDate(2026, 3, 6), .jl = 5, .piece = "R0000002", .mt = 80});
    ASSERT_TRUE(kvb::RebuildRbq(0));
    // The two pointing dates differ so that the later one, 15/03, can be told apart; it heads both
    // sections, the outstanding one included.
    point(QStringLiteral("L0000007"), QDate(2026, 3, 10));
    point(QStringLiteral("R0000001"), QDate(2026, 3, 15));
    const QStringList calls = print(kvb::ReconciliationEdition::Usual);

    EXPECT_FALSE(matching(calls, QStringLiteral("[ECRITURES POINTEES - par PIECE - RELEVE DU 15.03.2026]")).isEmpty());
    EXPECT_FALSE(matching(calls, QStringLiteral("[ECRITURES A POINTER - par PIECE - RELEVE DU 15.03.2026]")).isEmpty());
    // Positions in the list stand for positions on the paper: what comes before the "page 2" mark
    // was drawn on the first page.
    const qsizetype pointedPage = calls.indexOf(matching(calls, QStringLiteral("[L0000007]")).value(0));
    const qsizetype outstandingPage = calls.indexOf(matching(calls, QStringLiteral("[R0000002]")).value(0));
    const qsizetype secondPage = calls.indexOf(QStringLiteral("page 2"));
    EXPECT_LT(pointedPage, secondPage);
    EXPECT_GT(outstandingPage, secondPage) << "each section on its own page";
}

TEST_F(ReconciliationPrintTest, PastSixtyRowsThePageEndsOnASubtotalCarriedToTheNext)
{
    // Seventy pieces of 1,00 each, so that a carried amount also counts the rows printed before
    // it.
    for (int i = 1; i <= 70; ++i)
        post({.noecr = 10 + i, .date = QDate(2026, 3, 2), .jl = 5, .piece = QStringLiteral("R%1").arg(i, 7, 10, QLatin1Char('0')), .mt = 1});
    ASSERT_TRUE(kvb::RebuildRbq(0));
    const QStringList calls = print(kvb::ReconciliationEdition::Usual);
    const qsizetype subtotal = calls.indexOf(matching(calls, QStringLiteral("[S/TOTAL]")).value(0));
    ASSERT_GE(subtotal, 0);
    EXPECT_TRUE(calls.at(subtotal).startsWith(QStringLiteral("text 41,")));
    // The second number between commas is the top edge: 90 for the headings plus 62 rows of 14
    // gives 958.
    EXPECT_EQ(calls.at(subtotal).section(u',', 1, 1).toInt(), 90 + 14 * 62) << "one row past the 61 used";
    // The carried line is looked for at 118, the height of the first row under the headings, so it
    // opens the next page.
    const qsizetype report = calls.indexOf(QStringLiteral("text 41,118,126,132 [REPORT] 0"));
    ASSERT_GT(report, subtotal);
    // The amount is the call drawn right after its label, and its words are cut out between the
    // brackets. 59,00 stands for 59 pieces on the first page, and the next page must take up the
    // same figure.
    const QString carried = calls.at(subtotal + 1).section(u'[', 1).section(u']', 0, 0);
    EXPECT_EQ(carried, QStringLiteral("59,00"));
    EXPECT_EQ(calls.at(report + 1).section(u'[', 1).section(u']', 0, 0), carried);
    EXPECT_EQ(matching(calls, QStringLiteral("[70,00]")).size(), 2) << "the total, and the books with a nil bank balance";
}

TEST_F(ReconciliationPrintTest, ParameterThreeFiftyTwoWrapsLongLabelsOverSeveralRows)
{
    const QString label = QStringLiteral("REGLEMENT DU SOLDE DE LA VENTE DES IMMEUBLES DE LA SUCCESSION MARTIN A LA SCI DES TILLEULS");
    post({.noecr = 10, .date = QDate(2026, 3, 2), .jl = 5, .piece = "R0000001", .label = label});
    post({.noecr = 11, .date = QDate(2026, 3, 2), .jl = 5, .piece = "R0000002"});
    ASSERT_TRUE(kvb::RebuildRbq(0));
    // Gives the top edge of the first call holding the piece: from "text 10,118,65,132 [B0000004]
    // 0", the part after the first space is "10,118,65,132" and its second number is 118.
    const auto rowOf = [](const QStringList& calls, const char* piece) {
        const QString call = matching(calls, QString::fromLatin1(piece)).value(0);
        return call.section(u' ', 1, 1).section(u',', 1, 1).toInt();
    };
    kvb::WritePref(kvb::Pref(352), QStringLiteral("0"));
    const QStringList oneLine = print(kvb::ReconciliationEdition::Usual);
    // One row is 14 high, so a long label kept on one line leaves the next piece exactly 14 lower.
    EXPECT_EQ(rowOf(oneLine, "[R0000002]") - rowOf(oneLine, "[R0000001]"), 14);
    kvb::WritePref(kvb::Pref(352), QStringLiteral("1"));
    const QStringList wrapped = print(kvb::ReconciliationEdition::Usual);
    // Wrapped, the label of the first piece takes further rows and pushes the second piece down by
    // more than 14. The exact number of rows is left open.
    EXPECT_GT(rowOf(wrapped, "[R0000002]") - rowOf(wrapped, "[R0000001]"), 14);
}

TEST_F(ReconciliationPrintTest, TheSnapshotPrintsItsLinesWithThePointingDatesGivenSince)
{
    post({.noecr = 10, .date = QDate(2026, 3, 2), .jl = 5, .piece = "R0000001", .mt = 80});
    post({.noecr = 11, .date = QDate(2026, 3, 3), .jl = 5, .piece = "R0000002", .mt = 20});
    ASSERT_TRUE(kvb::RebuildRbq(0));
    // The snapshot is saved while both pieces are still outstanding; the date is put into it
    // afterwards, as a later pointing would do.
    kvb::SaveInspectionRbq(QStringLiteral("05"), QStringLiteral("31/03/2026"));
    // The literal between # signs is read month first, so this is 12 April 2026, printed as
    // 12.04.2026.
    db.Execute("UPDATE RBQINSPECT SET DTPT1=#04/12/2026# WHERE PIECE='R0000001'");
    const QStringList calls = print(kvb::ReconciliationEdition::Snapshot);

    EXPECT_FALSE(matching(calls, QStringLiteral("[ECRITURES NON-POINTEES AU 31/03/2026 - DERN. ECR. :")).isEmpty());
    // This edition has one more column, the pointing date at 219. The columns after it move right
    // by 63: the entry number from 219 to 282, the amount from 467 to 530.
    for (const char* cell : {"text 219,90,274,104 [POINTÉ LE] 1", "text 282,90,324,104 [ECRIT.] 0", "text 530,90,615,104 [MONTANT] 2",
                             "text 219,118,274,132 [12.04.2026] 0", "text 282,118,324,132 [000010] 0"})
        EXPECT_EQ(matching(calls, QString::fromUtf8(cell)).size(), 1) << cell;
    // Pointed and outstanding lines are totalled apart, each total under its own label.
    EXPECT_EQ(matching(calls, QStringLiteral("[POINTES]")).size(), 1);
    EXPECT_EQ(matching(calls, QStringLiteral("[NON POINTES]")).size(), 1);
    EXPECT_EQ(matching(calls, QStringLiteral("[80,00]")).size(), 3) << "line, piece and pointed total";
}

// The switch-over prints every journal's statement in francs, then in euros with the gap that the
// rounding of each amount leaves against the converted balance of the books.
TEST_F(ReconciliationPrintTest, TheSwitchOverPrintsEachJournalInFrancsThenInEurosWithTheConversionGap)
{
    post({.noecr = 10, .date = QDate(2026, 3, 2), .jl = 5, .piece = "B0000001", .mt = 1});
    post({.noecr = 11, .date = QDate(2026, 3, 3), .jl = 5, .piece = "B0000002", .mt = 1});
    ASSERT_TRUE(kvb::RebuildRbq(0));
    // The journal's row as the posting leaves it: a debit for each line credited.
    db.Execute("UPDATE CPT SET DEBIT=3, CREDIT=0 WHERE NUM=?", {bank});
    // The job is opened and closed here, and both currencies are printed into it.
    kvb::OpenPrintJob(QStringLiteral("Basculement"));
    kvb::PrintSwitchOverReconciliations(6.55957);
    kvb::ClosePrintJob();
    const QStringList calls = jobTexts();
    EXPECT_FALSE(matching(calls, QStringLiteral("[Dernier ajustement bancaire avant basculement en FRF]")).isEmpty());
    EXPECT_FALSE(matching(calls, QStringLiteral("[Dernier ajustement bancaire avant basculement en EUR]")).isEmpty());
    // The usual section subtitle is absent from this edition.
    EXPECT_TRUE(matching(calls, QStringLiteral("[ECRITURES A POINTER")).isEmpty());
    // One balance of the books for each currency, as journal 05 is the only one here.
    EXPECT_EQ(matching(calls, QStringLiteral("[EN COMPTABILITE]")).size(), 2);
    // Francs: two pieces of 1,00 and the bank's 1,00 make the books' 3,00. Euros: 0,15 each, 0,45
    // against the books' 0,46.
    EXPECT_EQ(matching(calls, QStringLiteral("[3,00]")).size(), 1);
    // Two lines, their two piece totals and the bank balance, each 1 / 6.55957 = 0.152 rounded to
    // 0,15.
    EXPECT_EQ(matching(calls, QStringLiteral("[0,15]")).size(), 5);
    EXPECT_EQ(matching(calls, QStringLiteral("[0,45]")).size(), 1);
    EXPECT_EQ(matching(calls, QStringLiteral("[ECART DE CONVERSION A COMPTABILISER APRES BASCULEMENT : ]")).size(), 1);
    // The gap is the sum of the rounded amounts less the rounded balance: 0,45 - 0,46, since 3 /
    // 6.55957 = 0.457 rounds to 0,46.
    EXPECT_EQ(matching(calls, QStringLiteral("[-0,01 EUR]")).size(), 1);
}


// A progress window whose "Annuler" is pressed once it has shown its first share.
class StoppedAfterFirstRow : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString& text) override { texts << text; }
    void Unload() override {}
    // The first text shown does not stop the printing; from the second one on, the answer is true.
    // The count comes from SetText(), so the stop depends on how often the printing reports its
    // progress.
    bool StopRequested() const override { return texts.size() > 1; }
    QStringList texts;
};

TEST_F(ReconciliationPrintTest, AnnulerEndsTheRowsAndTellsThePagesAreNotWhole)
{
    // Three pieces are posted so that rows remain to be printed when the stop is asked.
    for (int i = 0; i < 3; ++i)
        post({.noecr = 10 + i, .date = QDate(2026, 3, 2), .jl = 5, .piece = QStringLiteral("B000000%1").arg(i), .mt = 10});
    ASSERT_TRUE(kvb::RebuildRbq(0));
    StoppedAfterFirstRow progress;
    kvb::OpenPrintJob(QStringLiteral("Etat"));
    // A stopped printing answers false, which tells the caller that the pages are incomplete.
    EXPECT_FALSE(kvb::WriteReconciliationPages(input(), kvb::ReconciliationEdition::Usual, QStringLiteral("Etat"), &progress));
    // The job is closed in spite of the stop, so that what was already drawn can be read back.
    kvb::ClosePrintJob();
    const QStringList calls = jobTexts();

    EXPECT_TRUE(progress.texts.first().startsWith(QStringLiteral("Préparation des données ")));
    // The row printed before the stop stays in the job, and neither of the two that follow is
    // begun.
    EXPECT_EQ(matching(calls, QStringLiteral("[B0000000]")).size(), 1);
    EXPECT_TRUE(matching(calls, QStringLiteral("[B0000001]")).isEmpty());
    EXPECT_TRUE(matching(calls, QStringLiteral("[B0000002]")).isEmpty());
}

} // namespace
