// A transfer that looks like one already made since the previous accounting day: what is found
// and said, and the confirmation the amount cell asks for.
#include "core/bank/transfers/duplicatetransfer.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "tests/entry/grid/entrygridfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::EntryCell;

// Tests the search for a recent transfer resembling a new one, first by calling FindVrtDoublon
// directly, then through the amount cell of the grid. SetUp posts the lines that fix the previous
// accounting day and sets a limit of 100. The helpers fill the three tables searched: ECR for
// posted lines, VIREMENTS for pending requests and VRTVALID for validated ones. Both transfer
// helpers write the same CDGUI, COMPTE and CLE, so the bank code alone decides whether a row has
// the same beneficiary.
class DuplicateTransferTest : public kvbtest::EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        kvb::Settings().EdiSubscriber = true;
        kvb::WritePref(kvb::Pref::EdiMontantLimiteDoublons, "100");
        // The previous accounting day is 13/03; the last line typed is of 16/03, in advance on 17/03
        // lines do not count.
        addEcr(1, QDate(2026, 3, 12), fees, -1, "");
        // 16/03/2026 is a Monday and this the Friday before, so the previous day cannot be found
        // by subtracting one from the date.
        addEcr(2, QDate(2026, 3, 13), fees, -1, "");
        // If this line counted, the last day would be 17/03 and the previous one 16/03, and the
        // transfer validated on 13/03 would no longer be found.
        addEcr(3, QDate(2026, 3, 17), fees, -1, "", 1);
        addEcr(4, QDate(2026, 3, 16), fees, -1, "");
    }

    void addEcr(int noEcr, const QDate& date, qint32 num, double mt, const QString& piece, int avance = 0,
                const QString& label = QString())
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, MT, PIECE, LIBELLE) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {noEcr, date, avance, num, mt, piece, label});
    }
    // state and prevalid together choose the wording: 1 or 3 with prevalid 0 is awaiting
    // validation, 0 with prevalid 1 is being validated, and 2 is not reported.
    void addPending(const QDate& created, const QString& bank, double mt, int state, int prevalid, int noEdi,
                    const QString& label)
    {
        db.Execute("INSERT INTO VIREMENTS (NUMCPT, DATECREA, CDBQ, CDGUI, COMPTE, CLE, MT, ETAT, PREVALID, NOEDI, LIB) "
                   "VALUES (?, ?, ?, '00064', '00000012345', '67', ?, ?, ?, ?, ?)",
                   {client, created, bank, mt, state, prevalid, noEdi, label});
    }
    // The date of effect is one day after the date, and the message quotes the former: a row of
    // 13/03 is told as 14.03.2026. The search window goes by the date itself, since a row of
    // 12/03, effective on 13/03, is not found. A num of 0 stands for the client account.
    void addValidated(const QDate& date, const QString& bank, double mt, int state, const QString& label,
                      qint32 num = 0)
    {
        db.Execute("INSERT INTO VRTVALID (NUMCPT, [DATE], DTEFFET, CDBQ, CDGUI, COMPTE, CLE, MT, ETAT, LIB) "
                   "VALUES (?, ?, ?, ?, '00064', '00000012345', '67', ?, ?, ?)",
                   {num ? num : client, date, date.addDays(1), bank, mt, state, label});
    }
};

TEST_F(DuplicateTransferTest, WhatIsFoundAndSaid)
{
    const QDate today(2026, 3, 16);
    const QString intro = ", avec pour libellé :\r\n\r\n";
    struct Case {
        const char* name;
        std::function<void()> rows;
        double amount;
        QString bank; // "" : no bank details given
        bool skipPending;
        QString text;
    };
    // A row for the same beneficiary is reported whatever its amount (80 is found for 500); for
    // another beneficiary the amounts must be equal. Posted lines hold the amount negated, and
    // their piece prefix, L or V, selects the wording.
    const std::vector<Case> cases{
        {"the limit itself is not checked", [&] { addValidated(today, "30001", 100, 1, "LOYER"); }, 100, "30001", false, ""},
        {"same beneficiary pending", [&] { addPending(today, "30001", 80, 1, 0, 5, "LOYER"); }, 500, "30001", false,
         "Un virement pour le même bénéficiaire est en attente de validation" + intro + "LOYER"},
        {"ticked for validation", [&] { addPending(today, "30001", 80, 0, 1, 5, "LOYER en attente"); }, 500, "30001",
         false, "Un virement pour le même bénéficiaire est en cours de validation" + intro + "LOYER en cours"},
        {"its own request", [&] { addPending(today, "30001", 500, 1, 0, 7, "LOYER"); }, 500, "30001", false, ""},
        {"pending in another state", [&] { addPending(today, "30001", 500, 2, 0, 5, "LOYER"); }, 500, "30001", false, ""},
        {"any beneficiary of the account, validated the day before",
         [&] { addValidated(QDate(2026, 3, 13), "30002", 80, 4, "SOLDE"); }, 500, "", false,
         "Un virement provenant ce de compte a été validé le 14.03.2026" + intro + "SOLDE"},
        {"validated before the previous day", [&] { addValidated(QDate(2026, 3, 12), "30001", 500, 1, "SOLDE"); }, 500,
         "30001", false, ""},
        {"letter-cheque posted", [&] { addEcr(5, today, client, -500, "L0000012", 0, "LETTRE"); }, 500, "30009", false,
         "Une lettre-chèque d'un montant identique a été comptabilisée le 16.03.2026" + intro + "LETTRE"},
        {"transfer posted", [&] { addEcr(5, today, client, -500, "V0000003", 0, "VIREMENT"); }, 500, "30009", false,
         "Un virement d'un montant identique a été comptabilisé le 16.03.2026" + intro + "VIREMENT"},
        {"same amount pending to another beneficiary", [&] { addPending(today, "30002", 500, 3, 0, 5, "AUTRE"); }, 500,
         "30001", false, "Un virement d'un montant identique est en attente de validation" + intro + "AUTRE"},
        {"same amount pending, skipped", [&] { addPending(today, "30002", 500, 3, 0, 5, "AUTRE"); }, 500, "30001", true,
         ""},
        {"same amount validated", [&] { addValidated(today, "30002", 500, 98, "AUTRE"); }, 500, "30001", true,
         "Un virement d'un montant identique a été validé le 17.03.2026" + intro + "AUTRE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Execute("DELETE FROM VIREMENTS");
        db.Execute("DELETE FROM VRTVALID");
        db.Execute("DELETE FROM ECR WHERE NOECR=5");
        c.rows();
        // The last argument is the request's own NOEDI, so a pending row numbered 7 is not its own
        // duplicate, while one numbered 5 is reported.
        EXPECT_EQ(kvb::FindVrtDoublon(c.amount, client, c.bank, "00064", "00000012345", "67", c.skipPending, 7), c.text);
    }
    // The office's own treasury accounts are never checked.
    addEcr(5, today, bank, -500, "V0000003");
    // The posted line matches in amount and piece, so only the account can explain the empty
    // result.
    EXPECT_EQ(kvb::FindVrtDoublon(500, bank, "", "", "", "", false, -1), QString());
}

TEST_F(DuplicateTransferTest, TheAmountCellAsksBeforeGoingOn)
{
    // Stored on the fees account because that is the one typed below, 70610000.
    addValidated(QDate(2026, 3, 16), "30001", 500, 1, "SOLDE", fees);
    const QString question = "Un virement provenant ce de compte a été validé le 17.03.2026, avec pour libellé :\r\n\r\n"
                             "SOLDE\r\n\r\nVoulez-vous malgré tout poursuivre la saisie ?";
    struct Case {
        QString piece;
        bool asked;
        int answer;
        EntryCell focus;
    };
    // A bare V or L brings the question; R or an already numbered V0000001 does not. Answering No
    // keeps the focus on the amount, Yes lets it move on to the piece.
    const std::vector<Case> cases{
        {"V", true, platform::ui::vbNo, EntryCell::Amount},
        {"V", true, platform::ui::vbYes, EntryCell::Piece},
        {"L", true, platform::ui::vbYes, EntryCell::Piece},
        {"R", false, 0, EntryCell::Piece},
        {"V0000001", false, 0, EntryCell::Piece},
    };
    type({"12", "70610000", "-500"});
    ASSERT_EQ(focus(), EntryCell::Piece);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece.toStdString());
        grid->Line(0).colPiece = c.piece;
        // Queued before typing, because the question comes up while type() is still running.
        if (c.asked)
            dialogs.AnswerMsgBox(c.answer, question);
        grid->SetFocus(0, EntryCell::Amount);
        // Entering the same -500 again still runs the check, so one grid line serves all the
        // cases.
        type({"-500"});
        EXPECT_EQ(focus(), c.focus);
        EXPECT_EQ(dialogs.Unused(), 0);
    }
}

TEST_F(DuplicateTransferTest, RowsLeftWithoutLabelOrDateOfEffectAreStillTold)
{
    // DTEFFET and LIB are left out and so stay NULL; the date literal is written month first.
    db.Execute("INSERT INTO VRTVALID (NUMCPT, [DATE], CDBQ, CDGUI, COMPTE, CLE, MT, ETAT) "
               "VALUES (?, #03/16/2026#, '30002', '00064', '00000012345', '67', 500, 1)",
               {client});
    EXPECT_EQ(kvb::FindVrtDoublon(500, client, "30002", "00064", "00000012345", "67", false, 7),
              QStringLiteral("Un virement pour le même bénéficiaire a été validé le , avec pour libellé :\r\n\r\n"));
}

} // namespace
