// "PR" and "PP" typed as an entry line's amount: the participation chosen gives the line its
// amount (on the side of its sign in two columns), its label without "?BENEF" and, when the
// journal prints receipts or cheque letters, its voucher code; nothing chosen leaves the amount refused.
#include "core/records/prefs/prefs.h"
#include "declarations/participations/participationchoice.h"
#include "declarations/participations/participationlist.h"
#include "entry/grid/participationchooser.h"
#include "entry/posting/saveecr.h"
#include "tests/entry/grid/entrygridfixture.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using kvb::EntryCell;

class ParticipationEntryLineTest : public kvbtest::EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        db.Execute("INSERT INTO TAXE (NTAXE, [DATE], NUMKVB, TOTAL, TERMINE, OBJET) VALUES ('125', ?, ?, 1200, 0, 'PARTAGE')",
                   {QDate(2026, 2, 1), client});
        const qint32 note = qint32(number("SELECT MAX(NUM) FROM TAXE"));
        db.Execute("INSERT INTO PARTAR (NUMCPT, NUMJTX, TOTAL, AFFAIRE) VALUES (?, ?, 1200, 'VENTE')", {client, note});
        db.Execute("INSERT INTO PARTAP (NUMJTX) VALUES (?)", {note});
        // The cheque journal prints receipts; the bank journal of the lines prints no cheque letters.
        db.Execute("UPDATE CPT SET IMPRLC=1 WHERE NUM=?", {otherBank});
        kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, QStringLiteral("13"));
    }

    void TearDown() override
    {
        kvb::InstallParticipationChooser({});
        EntryGridTest::TearDown();
    }

    // The chooser answering with its first offer, or cancelled.
    void chooser(bool choose)
    {
        kvb::InstallParticipationChooser([this, choose](qint32 account, const QString& kind) {
            asked << kind;
            const kvb::ParticipationChoiceList list = kvb::ChoosableParticipations(account, kind);
            if (!choose || list.rows.isEmpty())
                return kvb::ParticipationChoice{};
            const kvb::ParticipationLineText line = kvb::ParticipationLine(kind, list, 0);
            return kvb::ParticipationChoice{list.rows.at(0).num, line.amount, line.label};
        });
    }

    QStringList asked;
};

TEST_F(ParticipationEntryLineTest, ChosenParticipationFillsTheLine)
{
    struct Case {
        const char* name;
        bool debitCredit;
        const char* typed;
        bool choose;
        QString amount, credit, label, voucher;
        EntryCell focus;
    };
    const Case cases[] = {
        {"to receive", false, "PR", true, "1 200,00", "", "PR*125 - RECU H2 - VENTE", "R", EntryCell::Piece},
        {"due, the line's journal without cheque letters", false, "PP", true, "1 200,00", "", "PP*125 - RGLT H2  - PARTAGE", "",
         EntryCell::Piece},
        {"to receive in two columns: credit", true, "PR", true, "", "1 200,00", "PR*125 - RECU H2 - VENTE", "R", EntryCell::Piece},
        {"cancelled: the amount refused", false, "PR", false, "", "", "", "", EntryCell::Amount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeGrid(c.debitCredit);
        chooser(c.choose);
        type({"12", "4110-000123", QString::fromLatin1(c.typed)});
        const kvb::PostingLine& line = grid->Line(0);
        EXPECT_EQ(line.colMt.trimmed(), c.amount);
        EXPECT_EQ(line.colMt2.trimmed(), c.credit);
        EXPECT_EQ(line.colLib, c.label);
        EXPECT_EQ(line.colPiece.trimmed(), c.voucher);
        EXPECT_EQ(asked.last(), QString::fromLatin1(c.typed) == u"PR" ? QStringLiteral("AR") : QStringLiteral("AP"));
        if (c.debitCredit)
            EXPECT_TRUE(focus() == EntryCell::Piece || focus() == EntryCell::Credit || focus() == EntryCell::Label);
        else
            EXPECT_EQ(focus(), c.focus);
    }
}

TEST_F(ParticipationEntryLineTest, TheVoucherFollowsTheJournalThatPrintsIt)
{
    // Cheque letters printed by the bank journal, receipts no longer printed by the cheque journal.
    db.Execute("UPDATE CPT SET IMPRLC=1 WHERE NUM=?", {bank});
    db.Execute("UPDATE CPT SET IMPRLC=0 WHERE NUM=?", {otherBank});
    chooser(true);
    type({"12", "4110-000123", "PR"});
    EXPECT_EQ(grid->Line(0).colPiece.trimmed(), QString());
    makeGrid(false);
    type({"12", "4110-000123", "PP"});
    EXPECT_EQ(grid->Line(0).colPiece.trimmed(), QString("L"));
}

TEST_F(ParticipationEntryLineTest, TheChequeLetterDetailsNameThePayeeInTheLabel)
{
    kvb::WritePref(kvb::Pref::MentionDeOuA, QStringLiteral("1"));
    db.Execute("UPDATE CPT SET IMPRLC=1, NOMIMP='LASER' WHERE NUM=?", {bank});
    db.Execute("UPDATE CPT SET JFC_NOM='DUPONT' WHERE NUM=?", {client});
    QStringList layouts;
    grid->Hooks().paymentDetails = [&layouts](kvb::PostingLine&, const QString& layout, QString&) {
        layouts << layout;
        return true;
    };
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Vous passez un chèque en positif ! Voulez-vous continuez ?");
    chooser(true);
    type({"12", "4110-000123", "PP", "L"});
    EXPECT_EQ(layouts, QStringList{"L12.TXT"});
    // The participation's mark names the cheque's payee once the details are given.
    EXPECT_EQ(grid->Line(0).colLib, QString("DE DUPONT - PP*125 - RGLT H2 A DUPONT - PARTAGE"));
}

TEST_F(ParticipationEntryLineTest, PostedReceiptListsTheParticipationAsReceived)
{
    chooser(true);
    type({"12", "4110-000123", "PR"});
    const kvb::PostingLine typed = grid->Line(0);
    kvb::PostingGrid posting;
    posting.lines.push_back(line(1, "12", bank, "4110-000123", client, typed.colMt, typed.colLib, typed.colPiece));
    posting.lines.push_back(line(1, "12", bank, "51300000", otherBank, "-1 200,00", typed.colLib));
    kvb::SaveEcr(posting);

    const kvb::ParticipationListing received = kvb::ListParticipations(kvb::ParticipationKind::ToReceive, 3, 0, 0);
    ASSERT_EQ(received.rows.size(), 1);
    EXPECT_EQ(received.rows.at(0).settled, QStringLiteral("16/03/2026"));
    EXPECT_EQ(received.rows.at(0).accepted, QStringLiteral("16/03/2026"));
    EXPECT_TRUE(received.rows.at(0).finished);
    EXPECT_TRUE(kvb::ChoosableParticipations(client, QStringLiteral("AR")).rows.isEmpty());
}

} // namespace
