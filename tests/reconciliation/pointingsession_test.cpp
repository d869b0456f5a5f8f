// The pointing of an open reconciliation: pieces pointed whole, the statement date required, the
// unpointing on Yes, the balances, the amount search, the typed pieces and the order of the list.
#include "reconciliation/pointing/pointingsession.h"
#include "tests/reconciliation/reconciliationfixture.h"
#include "tests/support/dialogscript.h"

namespace {

class PointingSessionTest : public kvbtest::ReconciliationTest {
protected:
    void SetUp() override
    {
        ReconciliationTest::SetUp();
        // A deposit of three lines, a letter-cheque, and two receipts of the same amount.
        post({.noecr = 10, .date = QDate(2026, 3, 2), .jl = 5, .piece = "B0000004", .mt = 100});
        post({.noecr = 10, .date = QDate(2026, 3, 2), .jl = 5, .piece = "B0000004", .mt = 50});
        post({.noecr = 11, .date = QDate(2026, 3, 3), .jl = 5, .piece = "B0000004", .mt = 25});
        post({.noecr = 12, .date = QDate(2026, 3, 4), .jl = 5, .piece = "L0000007", .mt = -300});
        post({.noecr = 13, .date = QDate(2026, 3, 5), .jl = 5, .piece = "R0000001", .mt = 80});
        post({.noecr = 14, .date = QDate(2026, 3, 6), .jl = 5, .piece = "R0000002", .mt = 80});
        ASSERT_TRUE(kvb::RebuildRbq(0));
    }

    int ticked(const kvb::PointingSession& session) const
    {
        int count = 0;
        for (const kvb::PointingRow& row : session.Rows())
            count += session.IsPointed(row.num) ? 1 : 0;
        return count;
    }
};

TEST_F(PointingSessionTest, APieceIsPointedWholeAndShowsItsNumberAndTotalOnce)
{
    kvb::PointingSession session(setup(1000));
    session.Reload();
    ASSERT_EQ(session.Rows().size(), 6);
    QStringList firsts;
    for (const kvb::PointingRow& row : session.Rows())
        firsts << (session.FirstOfPiece(row) ? row.piece : QStringLiteral("-"));
    EXPECT_EQ(firsts, (QStringList{"B0000004", "-", "-", "L0000007", "R0000001", "R0000002"}));
    EXPECT_EQ(session.PieceTotal(QStringLiteral("B0000004")), 175);
    EXPECT_EQ(session.ListTotal(), 35);
    EXPECT_EQ(session.BankBalance(), 965);

    EXPECT_TRUE(session.PointePiece(QStringLiteral("B0000004"), false, QStringLiteral("10/03/2026")));
    EXPECT_EQ(ticked(session), 3);
    EXPECT_EQ(session.TotalPointe(), 175);
    EXPECT_EQ(session.BankBalance(), 1140);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQTMP WHERE PIECE='B0000004' AND DTPT1=#03/10/2026#"), QStringLiteral("3"));
}

TEST_F(PointingSessionTest, WithoutStatementDateOrForAnUnknownPieceNothingIsPointed)
{
    kvb::PointingSession session(setup());
    session.Reload();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Complétez la date du relevé avant de pointer !");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette pièce n'existe pas !");
        EXPECT_FALSE(session.PointePiece(QStringLiteral("L0000007"), false, QString()));
        EXPECT_FALSE(session.PointePiece(QStringLiteral("L0000099"), false, QStringLiteral("10/03/2026")));
    }
    // The statement pointing's calls say nothing.
    EXPECT_FALSE(session.PointePiece(QStringLiteral("L0000007"), true, QString()));
    EXPECT_FALSE(session.PointePiece(QStringLiteral("L0000099"), true, QStringLiteral("10/03/2026")));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQTMP"), QStringLiteral("0"));
}

TEST_F(PointingSessionTest, PointingAgainOffersTheUnpointingAndAnAutomaticCallKeepsThePiece)
{
    kvb::PointingSession session(setup(1000));
    session.Reload();
    ASSERT_TRUE(session.PointePiece(QStringLiteral("L0000007"), false, QStringLiteral("10/03/2026")));
    EXPECT_TRUE(session.PointePiece(QStringLiteral("L0000007"), true, QStringLiteral("11/03/2026")));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQTMP"), QStringLiteral("1"));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Cette écriture est déjà pointée. Voulez-vous la 'dépointer' ?");
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Cette écriture est déjà pointée. Voulez-vous la 'dépointer' ?");
        EXPECT_FALSE(session.PointePiece(QStringLiteral("L0000007"), false, QStringLiteral("10/03/2026")));
        EXPECT_EQ(session.TotalPointe(), -300);
        EXPECT_FALSE(session.PointePiece(QStringLiteral("L0000007"), false, QStringLiteral("10/03/2026")));
    }
    EXPECT_EQ(session.TotalPointe(), 0);
    EXPECT_EQ(session.BankBalance(), 965);
    ASSERT_TRUE(session.PointePiece(QStringLiteral("R0000001"), false, QStringLiteral("10/03/2026")));
    session.DepointePiece(QStringLiteral("R0000001"));
    EXPECT_FALSE(session.AnyPointed());
}

TEST_F(PointingSessionTest, TypedTextIsAPieceOfItsLetterOrAnAmount)
{
    const struct {
        const char* typed;
        const char* piece;
    } cases[] = {
        {"r12", "R0000012"}, {" b4 ", "B0000004"}, {"P0000003", "P0000003"}, {"e", "E0000000"},
        {"C0000001", ""},    {"-300", ""},         {"80,00", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::PointingSession::TypedPiece(QString::fromUtf8(c.typed)), QString::fromUtf8(c.piece)) << c.typed;
}

TEST_F(PointingSessionTest, TheAmountSearchFindsEachPieceOfTheAmountInTurn)
{
    kvb::PointingSession session(setup());
    session.Reload();
    EXPECT_EQ(session.PiecesOfAmount(80), (QStringList{"R0000001", "R0000002"}));
    EXPECT_EQ(session.PiecesOfAmount(-300), QStringList{"L0000007"});
    EXPECT_TRUE(session.PiecesOfAmount(12).isEmpty());
    const int first = int(session.Pieces().indexOf(QStringLiteral("R0000001")));
    const int second = session.NextPieceOfAmount(first, 80, 1);
    EXPECT_EQ(session.Pieces().value(second), QStringLiteral("R0000002"));
    EXPECT_EQ(session.NextPieceOfAmount(second, 80, 1), -1);
    EXPECT_EQ(session.NextPieceOfAmount(second, 80, -1), first);
    session.ShowOnlyPiece(QStringLiteral("R0000002"));
    ASSERT_EQ(session.Rows().size(), 1);
    EXPECT_EQ(session.ListTotal(), 35) << "the balances stay those of the whole list";
    session.ShowAll();
    EXPECT_EQ(session.Rows().size(), 6);
}

TEST_F(PointingSessionTest, HeaderClicksSwitchTheOrderBetweenPieceAndDate)
{
    kvb::WritePref(kvb::Pref(217), QStringLiteral("0"));
    kvb::PointingSession session(setup());
    session.Reload();
    for (int column : {0, 3, 4, 5})
        EXPECT_FALSE(session.SortByHeader(column)) << column;
    EXPECT_TRUE(session.SortByHeader(2));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(217)), QStringLiteral("1"));
    EXPECT_EQ(kvb::PointingSession::SortSuffix(), QStringLiteral(" - par DATE"));
    EXPECT_FALSE(session.SortByHeader(2));
    QList<QDate> dates;
    for (const kvb::PointingRow& row : session.Rows())
        dates << row.date;
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    EXPECT_TRUE(session.SortByHeader(0));
    EXPECT_EQ(kvb::PointingSession::SortSuffix(), QStringLiteral(" - par PIECE"));
}

TEST_F(PointingSessionTest, StatementDateChecks)
{
    const struct {
        const char* typed;
        const char* limit;
        const char* message;
        const char* after;
    } cases[] = {
        {"", "", "", ""},
        {"10.03.2026", "", "", "10/03/2026"},
        {"10-3", "", "", "10/03/2026"},
        {"45/03/2026", "", "Date invalide !", "45/03/2026"},
        {"01/07/2026", "", "La date de pointage ne doit pas être supérieure à la date comptable en cours !", "01/07/2026"},
        {"20/03/2026", "15/03/2026", "La date de pointage ne doit pas être supérieure à la date du 15/03/2026 !", "20/03/2026"},
        {"15/03/2026", "15/03/2026", "", "15/03/2026"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        QString title;
        EXPECT_EQ(kvb::CheckStatementDate(text, QDate::fromString(QString::fromUtf8(c.limit), QStringLiteral("dd/MM/yyyy")), title),
                  QString::fromUtf8(c.message))
            << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.typed;
    }
}

} // namespace
