// The two participation lists: which rows each selection, sort and notary filter gives, with their
// captions; attached rows of a nil note left out, due totals negated; the buttons a row allows;
// and the chooser of an entry line with its amounts and labels.
#include "declarations/participations/participationchoice.h"
#include "declarations/participations/participationlist.h"
#include "tests/declarations/participations/participationsfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::ParticipationKind;

// SetUp seeds notaries A and B with rows in different states, and the tests then read them through
// the listing, the button rules and the entry-line chooser. Each query test compares row numbers
// in order, so a wrong sort fails just as a missing row does. The member numbers filled by SetUp
// are the shared state, and the expected tables refer to rows by them. The button test is the
// exception, working on rows it builds itself.
class ParticipationListTest : public kvbtest::ParticipationsTest {
protected:
    void SetUp() override
    {
        ParticipationsTest::SetUp();
        // No note and no acceptance date: this is the plain hand-entered row, counted as not
        // accepted.
        handA = toReceive(notaryA, QDate(2026, 1, 10), 80);
        noteA = note(notaryA, "125", QDate(2026, 2, 1), 1200, 0, "PARTAGE");
        attachedA = toReceive(notaryA, QDate(2026, 2, 1), 1200, noteA, QDate(2026, 2, 2));
        noteB = note(notaryB, "130", QDate(2026, 2, 5), 300, 1);
        settledB = toReceive(notaryB, QDate(2026, 2, 5), 300, noteB, QDate(2026, 2, 6), QDate(2026, 3, 1));
        // The nil note and its attached row must be absent from the full listing, yet the chooser
        // for B still offers nilAttached.
        nilNote = note(notaryB, "131", QDate(2026, 2, 7), 0);
        nilAttached = toReceive(notaryB, QDate(2026, 2, 7), 0, nilNote);
        // Its total is zero too, but it has no note, so it stays listed. Together with nilAttached
        // it shows that a row is dropped for its nil note and not for a nil amount.
        handZero = toReceive(notaryB, QDate(2026, 1, 5), 0);

        not2A = note(notaryA, "140", QDate(2026, 2, 8), 1200, 0, "SUCCESSION");
        // A due row stores just the note number and its two dates. Account, number, object and
        // total therefore have to come from the note, which is why the note is inserted first.
        dueA = due(not2A);
        not2B = note(notaryB, "141", QDate(2026, 2, 9), 450, 0, "DONATION");
        dueB = due(not2B, QDate(2026, 2, 10));
        // Left out of every due listing below because its note totals zero, but expected in the
        // chooser.
        dueNil = due(note(notaryB, "142", QDate(2026, 2, 11), 0));
    }

    // Keeps the order of the rows, so one comparison checks both which rows came back and how they
    // were sorted.
    static QList<qint32> nums(const kvb::ParticipationListing& listing)
    {
        QList<qint32> out;
        for (const kvb::ParticipationRow& row : listing.rows)
            out << row.num;
        return out;
    }

    qint32 handA = 0, nilAttached = 0, noteA = 0, attachedA = 0, noteB = 0, settledB = 0, nilNote = 0, handZero = 0;
    qint32 not2A = 0, dueA = 0, not2B = 0, dueB = 0, dueNil = 0;
};

TEST_F(ParticipationListTest, SelectionsSortsAndFiltersToReceive)
{
    struct Case {
        int selection, sort;
        bool filterB;
        QString label;
        QList<qint32> rows;
    };
    // Sort 0 is expected latest first: 5 February, 1 February, 10 January, 5 January. Sort 1 puts
    // the rows of A before those of B, and is still latest first within each. Selections 1, 2 and
    // 3 split the four rows of selection 0 without overlap: two not accepted, one accepted, one
    // received.
    const Case cases[] = {
        {0, 0, false, "Participations à recevoir", {settledB, attachedA, handA, handZero}},
        {0, 1, false, "Participations à recevoir", {attachedA, handA, settledB, handZero}},
        {1, 0, false, "Participations à recevoir non-acceptées", {handA, handZero}},
        {2, 0, false, "Participations à recevoir acceptées et non-reçues", {attachedA}},
        {3, 0, false, "Participations à recevoir reçues à ce jour", {settledB}},
        {3, 0, true, "Participations à recevoir reçues à ce jour - 4150-000002 ME BERNARD", {settledB}},
        {0, 0, true, "Participations à recevoir - 4150-000002 ME BERNARD", {settledB, handZero}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        // Account 0 means no notary filter. With a filter, the caption gains the full account code
        // and name after the selection's own text.
        const kvb::ParticipationListing listing = kvb::ListParticipations(ParticipationKind::ToReceive, c.selection, c.sort,
                                                                          c.filterB ? notaryB : 0);
        EXPECT_EQ(listing.label, c.label);
        EXPECT_EQ(nums(listing), c.rows);
    }
}

TEST_F(ParticipationListTest, RowsShowTheirNoteOrTheirOwnTotal)
{
    const kvb::ParticipationListing listing = kvb::ListParticipations(ParticipationKind::ToReceive, 0, 0, 0);
    // The fixed positions rely on the order of sort 0: settledB comes first and handA third. A
    // change to that order breaks this test as well.
    const kvb::ParticipationRow& settled = listing.rows.at(0);
    EXPECT_EQ(settled.ntaxe, QStringLiteral("130"));
    EXPECT_TRUE(settled.finished);
    // The short account form keeps the collective number and the name but drops the 000002 part,
    // unlike the listing caption.
    EXPECT_EQ(settled.Compte(), QStringLiteral("4150-ME BERNARD"));
    EXPECT_EQ(settled.settled, QStringLiteral("01/03/2026"));
    // Without a note there is no number and no finished mark, and the text is the row's own
    // affaire, VENTE.
    const kvb::ParticipationRow& hand = listing.rows.at(2);
    EXPECT_EQ(hand.ntaxe, QString());
    EXPECT_FALSE(hand.finished);
    EXPECT_EQ(hand.total, 80);
    EXPECT_EQ(hand.text, QStringLiteral("VENTE"));
}

TEST_F(ParticipationListTest, SelectionsAndSortsDueWithTotalsNegated)
{
    struct Case {
        int selection, sort;
        bool filterA;
        QString label;
        QList<qint32> rows;
    };
    // No due row is seeded with a settlement date, so selection 3 must give an empty list under
    // its normal caption.
    const Case cases[] = {
        {0, 0, false, "Participations dues", {dueB, dueA}},
        {0, 1, false, "Participations dues", {dueA, dueB}},
        {1, 0, false, "Participations dues non-acceptées", {dueA}},
        {2, 0, false, "Participations dues acceptées et non-réglées", {dueB}},
        {3, 0, false, "Participations dues réglées à ce jour", {}},
        {0, 0, true, "Participations dues - 4150-000001 ME ALBERT", {dueA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        const kvb::ParticipationListing listing =
            kvb::ListParticipations(ParticipationKind::Due, c.selection, c.sort, c.filterA ? notaryA : 0);
        EXPECT_EQ(listing.label, c.label);
        EXPECT_EQ(nums(listing), c.rows);
    }
    // Sort 1 brings dueA to the front, so row 0 can be checked against note 140: its total of 1200
    // is listed as -1200, and the text is the note's object.
    const kvb::ParticipationListing all = kvb::ListParticipations(ParticipationKind::Due, 0, 1, 0);
    EXPECT_EQ(all.rows.at(0).total, -1200);
    EXPECT_EQ(all.rows.at(0).text, QStringLiteral("SUCCESSION"));
    EXPECT_EQ(all.rows.at(0).ntaxe, QStringLiteral("140"));
}

TEST_F(ParticipationListTest, RowsWithoutAccountDeleted)
{
    // Zero and a negative number both count as having no account, so a test for zero alone would
    // leave the second row behind.
    const qint32 orphan = toReceive(0, QDate(2026, 1, 1), 10);
    const qint32 negative = toReceive(-3, QDate(2026, 1, 1), 10);
    kvb::DeleteParticipationsWithoutAccount();
    EXPECT_EQ(number("SELECT COUNT(*) FROM PARTAR WHERE NUM IN (?, ?)", {orphan, negative}), 0);
    // Guards against a deletion that is too wide: a row with a real account has to survive.
    EXPECT_EQ(number("SELECT COUNT(*) FROM PARTAR WHERE NUM=?", {handA}), 1);
}

TEST_F(ParticipationListTest, ButtonsByRowAndRights)
{
    // The rows are built in memory and differ just in numJtx, accepted and settled. An unset
    // numJtx stands for a hand-entered row, and 5 is an arbitrary note number.
    kvb::ParticipationRow hand;
    kvb::ParticipationRow attached;
    attached.numJtx = 5;
    attached.accepted = QStringLiteral("02/02/2026");
    kvb::ParticipationRow settledRow = attached;
    settledRow.settled = QStringLiteral("01/03/2026");
    using Buttons = std::array<bool, 11>;
    struct Case {
        const char* name;
        ParticipationKind kind;
        const kvb::ParticipationRow* row;
        kvb::ParticipationButtonContext context;
        Buttons enabled;
    };
    // The flags follow the button order, counted here from 0, and an empty list means all eleven
    // are off. Settling a row turns off button 3 to receive, and buttons 2 and 3 when due. Profile
    // 5 or closed entry leaves just button 7 on an existing row. With no row, to receive keeps
    // button 8 alone, and either restriction removes that too.
    const Case cases[] = {
        {"empty to receive", ParticipationKind::ToReceive, nullptr, {}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"empty to receive, profile 5", ParticipationKind::ToReceive, nullptr, {.profile = 5}, {}},
        {"empty to receive, entry closed", ParticipationKind::ToReceive, nullptr, {.entryAllowed = false}, {}},
        {"hand-entered", ParticipationKind::ToReceive, &hand, {}, {0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1}},
        {"attached, accepted", ParticipationKind::ToReceive, &attached, {}, {1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1}},
        {"attached, received", ParticipationKind::ToReceive, &settledRow, {}, {1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1}},
        {"attached, profile 5", ParticipationKind::ToReceive, &attached, {.profile = 5}, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"empty due", ParticipationKind::Due, nullptr, {}, {}},
        {"due accepted", ParticipationKind::Due, &attached, {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"due settled", ParticipationKind::Due, &settledRow, {}, {1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0}},
        {"due, entry closed", ParticipationKind::Due, &attached, {.entryAllowed = false}, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kvb::ParticipationButtons(c.kind, c.row, c.context), c.enabled);
    }
}

TEST_F(ParticipationListTest, ChooserOffersUnsettledOfTheAccount)
{
    struct Case {
        const char* name;
        qint32 account;
        const char* kind;
        QList<qint32> rows;
        QString caption;
    };
    // AR asks for rows to receive and AP for rows due. Hand-entered handA and handZero are missing
    // although unsettled, while nilAttached is offered without being accepted, so having a note is
    // what counts here. An account with nothing to offer gets an empty caption as well.
    const Case cases[] = {
        {"to receive of A", notaryA, "AR", {attachedA}, "Particaptions non-réglées à recevoir de 4150-000001 ME ALBERT"},
        {"to receive of B: the settled one left out", notaryB, "AR", {nilAttached},
         "Particaptions non-réglées à recevoir de 4150-000002 ME BERNARD"},
        {"due to B, the nil note included", notaryB, "AP", {dueNil, dueB}, "Particaptions non-réglées dues à 4150-000002 ME BERNARD"},
        {"none on a client", client, "AP", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const kvb::ParticipationChoiceList list = kvb::ChoosableParticipations(c.account, QString::fromLatin1(c.kind));
        QList<qint32> got;
        for (const kvb::ParticipationRow& row : list.rows)
            got << row.num;
        EXPECT_EQ(got, c.rows);
        EXPECT_EQ(list.caption, c.caption);
    }
}

TEST_F(ParticipationListTest, ChosenParticipationGivesAmountAndLabel)
{
    const kvb::ParticipationChoiceList receive = kvb::ChoosableParticipations(notaryA, QStringLiteral("AR"));
    // The last argument is the position in the chooser list, not the participation number.
    const kvb::ParticipationLineText r = kvb::ParticipationLine(QStringLiteral("AR"), receive, 0);
    EXPECT_EQ(r.amount, QStringLiteral("1 200,00"));
    // The label takes the note number, 125, but the row's own affaire, VENTE. The chooser cell
    // checked next shows the note's object instead, so the two texts must not be merged.
    EXPECT_EQ(r.label, QStringLiteral("PR*125 - RECU H2 - VENTE"));
    EXPECT_EQ(kvb::ParticipationRowCells(receive.rows.at(0))[5], QStringLiteral("PARTAGE")) << "the chooser shows the note's object";

    const kvb::ParticipationChoiceList due = kvb::ChoosableParticipations(notaryA, QStringLiteral("AP"));
    EXPECT_EQ(due.rows.at(0).total, -1200); // shown negated
    // The listing sign has to be undone here: -1200 in the chooser becomes 1 200,00 on the entry
    // line.
    const kvb::ParticipationLineText p = kvb::ParticipationLine(QStringLiteral("AP"), due, 0);
    EXPECT_EQ(p.amount, QStringLiteral("1 200,00")); // offered with the note's own sign
    EXPECT_EQ(p.label, QStringLiteral("PP*140 - RGLT H2 ?BENEF - SUCCESSION"));
}

} // namespace
