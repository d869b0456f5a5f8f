// The amount cell's euro pointing ("E" while the books are in francs), the warnings of a valid
// amount on its account, the consult menu of the focused line and the statement print ("I"),
// driven through the grid.
#include "core/records/prefs/prefs.h"
#include "entry/grid/consultmenu.h"
#include "tests/core/officesettingsguard.h"
#include "tests/entry/grid/entrygridfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::EntryCell;

class AmountCommandsTest : public kvbtest::EntryGridTest {
protected:
    // Books in francs: the other currency is the euro, typed "E".
    void francBooks()
    {
        kvb::SetEuroSwitchDate(QString());
        kvb::Settings().BookCurrency = QStringLiteral("FRF");
        kvb::Settings().OtherCurrency = QStringLiteral("EUR");
        kvb::Settings().OtherCurrencyLetter = QStringLiteral("E");
        kvb::Settings().CounterValueRate = 6.55957;
    }

    kvbtest::OfficeSettingsGuard office;
};

TEST_F(AmountCommandsTest, EOpensTheEuroPointingOnlyWhileTheBooksAreInFrancs)
{
    struct Case {
        const char* name;
        bool francs;        // books still in francs
        bool handsBack;     // the history window hands the amounts back
        double euros;       // the euros handed back
        bool asked;         // the history window was opened
        QString cell;       // the amount cell afterwards
        EntryCell focus;
    };
    const std::vector<Case> cases{
        {"pointed", true, true, 15.25, true, "E15,25", EntryCell::Amount},
        {"pointed to nothing", true, true, 0, true, "E", EntryCell::Amount},
        {"left without handing back", true, false, 0, true, "E", EntryCell::Amount},
        {"books in euro", false, true, 15.25, false, "", EntryCell::Amount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.francs)
            francBooks();
        else
            kvb::SetEuroSwitchDate(QStringLiteral("01/01/2002"));
        makeGrid(false);
        size_t askedLine = 99;
        bool asked = false;
        grid->Hooks().euroPointing = [&](size_t line, kvb::EuroHandover& handed) {
            asked = true;
            askedLine = line;
            handed = {100, c.euros, 0.03};
            return c.handsBack;
        };
        type({"12", "4110-123", "E"});
        EXPECT_EQ(asked, c.asked);
        if (c.asked)
            EXPECT_EQ(askedLine, 0u);
        EXPECT_EQ(grid->Line(0).colMt, c.cell);
        EXPECT_EQ(focus(), c.focus);
    }
}

TEST_F(AmountCommandsTest, TheEurosHandedBackAreConvertedByTheAmountCheck)
{
    francBooks();
    makeGrid(false);
    grid->Hooks().euroPointing = [](size_t, kvb::EuroHandover& handed) {
        handed = {100, 15.25, 0.03};
        return true;
    };
    type({"12", "4110-123", "e"});
    ASSERT_EQ(grid->Line(0).colMt, QString("E15,25"));
    type({"E15,25"});
    EXPECT_EQ(grid->Line(0).colMt, QString("100,03"));
    EXPECT_EQ(focus(), EntryCell::Piece);
    type({"", "REGLEMENT"});
    EXPECT_EQ(grid->Line(0).colLib, QString("E15,25/REGLEMENT"));
}

TEST_F(AmountCommandsTest, WarningsOfAValidAmountOnItsAccount)
{
    const qint32 consigned = addAccount("4119", "000001", "DUPONT");
    Q_UNUSED(consigned);
    db.Execute("INSERT INTO OPPO (NUMCPT, [DATE], MOTIF, MT) VALUES (?, ?, 'SAISIE', 500)", {fees, QDate(2026, 1, 5)});
    struct Case {
        const char* name;
        QString account;
        QString amount;
        int linkedCredit;  // the consignation account linked to the client
        QString warnOppositions; // parameter 203
        QString message;   // the start of the box shown, "" none
        EntryCell focus;
    };
    const std::vector<Case> cases{
        {"client made debtor beside a consignation", "4110-123", "10-", 200, "0",
         "Le compte client devient débiteur alors qu'il existe un compte consigné lié non soldé.", EntryCell::Piece},
        {"opposition no longer covered", "70610000", "100-", 0, "0",
         "Le solde du compte ne sera plus suffisant pour couvrir les oppositions !", EntryCell::Piece},
        {"oppositions listed on request", "70610000", "100", 0, "1", "Ce compte présente les oppositions ci-dessous :\r\r",
         EntryCell::Piece},
        {"oppositions not listed", "70610000", "100", 0, "0", "", EntryCell::Piece},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Execute("UPDATE CPT SET CREDIT=? WHERE NUM=?", {c.linkedCredit, consigned});
        kvb::WritePref(kvb::Pref::AvertirSiOpposition, c.warnOppositions);
        makeGrid(false);
        if (!c.message.isEmpty())
            dialogs.AnswerMsgBox(platform::ui::vbOK, c.message);
        type({"13", c.account, c.amount}); // a bank journal whose balance is not watched
        EXPECT_EQ(focus(), c.focus);
        EXPECT_EQ(dialogs.Unused(), 0);
    }
}

TEST_F(AmountCommandsTest, TheConsultMenuFollowsTheFocusedLine)
{
    using Items = std::vector<std::pair<QString, bool>>;
    auto items = [this] {
        Items read;
        for (const kvb::ConsultMenuItem& item : kvb::ConsultMenuItems(*grid))
            read.emplace_back(QString::number(item.index) + " " + item.caption, item.enabled);
        return read;
    };
    EXPECT_EQ(items(), (Items{{"1 Le journal...", false},
                              {"2 Le compte...", false},
                              {"3 La fiche...", false},
                              {"4 Les oppositions...", false}}));
    type({"12", "70610000"});
    EXPECT_EQ(items(), (Items{{"1 Le journal \"12\"", true},
                              {"2 Le compte \"70610000\"", true},
                              {"3 La fiche \"70610000\"", true},
                              {"4 Les oppositions de \"70610000\"", false}}));
    makeGrid(false);
    type({"12", "4110-123"});
    EXPECT_EQ(items(), (Items{{"1 Le journal \"12\"", true},
                              {"2 Le compte \"4110-000123\"", true},
                              {"3 La fiche \"4110-000123\"", true},
                              {"4 Les oppositions de \"4110-000123\"", true}}));
}

TEST_F(AmountCommandsTest, IPrintsTheStatementOfTheLinesAccountAndEmptiesTheCell)
{
    makeGrid(false);
    std::vector<qint32> printed;
    grid->Hooks().printStatement = [&printed](qint32 num) { printed.push_back(num); };
    type({"12", "4110-123", "I"});
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], grid->Line(0).numCpt);
    EXPECT_GT(printed[0], 0);
    EXPECT_TRUE(grid->Line(0).colMt.isEmpty());
    EXPECT_EQ(focus(), EntryCell::Amount);
}

// On a line of a transfer list "M" a figure reading 0 is refused with the list's message; the
// command words are not figures and keep their own meaning.
TEST_F(AmountCommandsTest, OnATransferListLineOnlyAZeroFigureIsRefusedForTheList)
{
    QList<int> menus;
    grid->Hooks().consultMenu = [&menus](int index, qint32, const QString&) { menus << index; };
    type({"12", "70610000", "-10", "M", "VIREMENT"});
    kvb::PostingLine& line = grid->Line(0);
    double other = 0;
    for (const char* word : {"V", "M"}) {
        line.colMt = word;
        EXPECT_FALSE(grid->FSaisieValidMtDC(0, other, 1)) << word;
    }
    EXPECT_EQ(menus, (QList<int>{2, 3}));
    line.colMt = "0,00";
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le montant doit obligatoirement être renseigné pour un virement multi.");
    EXPECT_FALSE(grid->FSaisieValidMtDC(0, other, 1));
}

} // namespace
