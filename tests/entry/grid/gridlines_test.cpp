// The lines of the entry grid: entries opened and continued, numbering, deletion of an entry, the
// line limit, the total under the grid, the balances panel and the rounding entry.
#include "core/records/prefs/prefs.h"
#include "entry/posting/comptabiliser.h"
#include "tests/entry/grid/entrygridfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::EntryCell;

class GridLinesTest : public kvbtest::EntryGridTest {
protected:
    // Entry n: two lines in the bank journal, fees against the client.
    void typeEntry(const QString& amount)
    {
        typeLine("12", "70610000", "-" + amount, "", "HONORAIRES");
        typeLine("*", "4110-000123", amount, "", "HONORAIRES");
    }

    std::vector<qint32> numbers() const
    {
        std::vector<qint32> out;
        for (size_t i = 0; i < grid->LineCount(); ++i)
            out.push_back(grid->Line(i).noEcr);
        return out;
    }
};

TEST_F(GridLinesTest, EntriesAreNumberedAndContinuedWithAStar)
{
    addLine(41, QDate(2026, 3, 10));
    grid->Reset();
    typeEntry("100");
    typeEntry("50");
    EXPECT_EQ(numbers(), (std::vector<qint32>{42, 42, 43, 43, 44}));
    EXPECT_TRUE(grid->NumberShown(2));
    EXPECT_FALSE(grid->NumberShown(3));
    // The continued line's piece was carried and its cell skipped.
    EXPECT_EQ(grid->FocusLine(), 4u);
    EXPECT_EQ(focus(), EntryCell::Journal);
    EXPECT_EQ(grid->TotalCaption(), QString("Total écrit. 43 :"));
    EXPECT_EQ(grid->TotalText(), QString("0,00"));
}

TEST_F(GridLinesTest, StarJoinsTheEntryAboveAndRenumbersTheLinesBelow)
{
    typeLine("12", "70610000", "-10", "", "A");
    typeLine("12", "70610000", "-20", "", "B");
    typeLine("12", "70610000", "-30", "", "C");
    EXPECT_EQ(numbers(), (std::vector<qint32>{1, 2, 3, 4}));
    grid->SetFocus(1, EntryCell::Journal);
    type({"*"});
    EXPECT_EQ(numbers(), (std::vector<qint32>{1, 1, 2, 3}));
}

TEST_F(GridLinesTest, RenumberingKeepsTheTypingLineInTheEntryItJoined)
{
    typeLine("12", "70610000", "-10", "", "A");
    type({"*"});
    EXPECT_EQ(numbers(), (std::vector<qint32>{1, 1}));
    // Another post numbered meanwhile: the activation shifts the band, the joined line with it.
    addLine(41, QDate(2026, 3, 10));
    grid->RenumEcr();
    EXPECT_EQ(numbers(), (std::vector<qint32>{42, 42}));
    EXPECT_FALSE(grid->NumberShown(1));
    // A typing line that opens an entry follows the last line.
    typeLine("12", "70610000", "10", "", "B");
    grid->RenumEcr();
    EXPECT_EQ(numbers(), (std::vector<qint32>{42, 42, 43}));
}

TEST_F(GridLinesTest, TheNextEdiKeyFollowsTheRenumberedHeldBand)
{
    typeEntry("100");
    // No EDI line: the key given.
    EXPECT_EQ(grid->NextEdiEntryNo(7), 7);
    // A piece made "E" behind the grid's back keeps its ordinary number until the bands are
    // renumbered: the key follows the held band, not that number.
    grid->Line(0).colPiece = "E";
    EXPECT_EQ(grid->Line(0).noEcr, 1);
    EXPECT_EQ(grid->NextEdiEntryNo(7), 800002);
    EXPECT_EQ(numbers(), (std::vector<qint32>{800001, 800001, 1}));
}

TEST_F(GridLinesTest, JournalCannotChangeInsideAnEntry)
{
    typeLine("12", "70610000", "-10", "", "A");
    typeLine("*", "70610000", "-20", "", "B");
    typeLine("*", "70610000", "30", "", "C");
    grid->SetFocus(1, EntryCell::Journal);
    type({"13"});
    EXPECT_EQ(lastMessage(), QString("Le journal de l'écriture ne peut pas varier au cours d'une même écriture !\r\n\r\n"
                                     "Pour modifier le journal de l'ensemble de l'écriture, modifiez en commençant par la "
                                     "première ligne de l'écriture."));
    EXPECT_EQ(grid->Line(1).colJl, QString("12"));
    // The last line of the entry may take another journal: it opens the next entry.
    grid->SetFocus(2, EntryCell::Journal);
    type({"13"});
    EXPECT_EQ(numbers(), (std::vector<qint32>{1, 1, 2, 3}));
}

TEST_F(GridLinesTest, DeletingAnEntryRenumbersTheEntriesBelow)
{
    typeEntry("100");
    typeEntry("50");
    typeLine("12", "70610000", "-5", "", "SEULE");
    EXPECT_EQ(numbers(), (std::vector<qint32>{1, 1, 2, 2, 3, 4}));
    grid->Line(3).sAdr[0] = "DUPONT";
    grid->FSaisieDeleteLine(1);
    EXPECT_EQ(numbers(), (std::vector<qint32>{1, 1, 2, 3}));
    EXPECT_EQ(grid->Line(0).colMt, QString("-50,00"));
    EXPECT_EQ(grid->Line(1).sAdr[0], QString("DUPONT")); // the details move with their line
    EXPECT_EQ(grid->Line(2).colLib, QString("SEULE"));
    EXPECT_EQ(focus(), EntryCell::Journal);
    // The only entry deleted: one empty line numbered after the last posted entry.
    grid->FSaisieDeleteLine(2);
    grid->FSaisieDeleteLine(0);
    EXPECT_EQ(grid->LineCount(), 1u);
    EXPECT_EQ(grid->Line(0).noEcr, 1);
}

TEST_F(GridLinesTest, TheFiftySixthLineRefusesItsJournal)
{
    for (int k = 0; k < int(kvb::EntryGrid::LineLimit); ++k)
        grid->Grid().lines.push_back(line(k + 1, "12", bank, "70610000", fees, "-1,00", "LIGNE"));
    grid->Grid().typing.noEcr = 56;
    grid->SetFocus(grid->LastLine(), EntryCell::Journal);
    type({"12"});
    EXPECT_EQ(lastMessage(), QString("Le nombre de lignes d'écriture est limité à 55.\n\rVous devez 'Comptabiliser' ces "
                                     "écritures, ensuite vous pourrez poursuivre la saisie !"));
    EXPECT_EQ(grid->Line(55).colJl, QString());
    EXPECT_EQ(focus(), EntryCell::Journal);
    EXPECT_FALSE(grid->NeedToSave(53, 2));
    EXPECT_TRUE(grid->NeedToSave(54, 2));
}

TEST_F(GridLinesTest, BalancesPanel)
{
    db.Execute("UPDATE CPT SET CREDIT=1000, DEBIT=400 WHERE NUM=?", {client});
    typeLine("12", "4110-000123", "-100", "", "RETRAIT");
    grid->SetFocus(0, EntryCell::Account);
    EXPECT_EQ(grid->Panel().accountCaption, QString("Solde :"));
    EXPECT_EQ(grid->Panel().accountBalance, QString("500,00"));
    EXPECT_EQ(grid->Panel().account, QString("4110-000123 DUPONT"));
    EXPECT_EQ(grid->Panel().journal, QString("12 - BANQUE CDC (51210000)"));

    // A held EDI line already stored.
    db.Execute("INSERT INTO ECR (NOECR, NUMCPT, MT, AVANCE) VALUES (800001, ?, -200, 2)", {client});
    grid->SetFocus(0, EntryCell::Account);
    const kvb::EntryPanel& panel = grid->Panel();
    EXPECT_EQ(panel.accountCaption, QString("Solde prévu :"));
    EXPECT_EQ(panel.accountBalance, QString("300,00"));
    EXPECT_EQ(panel.mentionDti, QString("Ecrit. SAS = -200,00"));
    EXPECT_EQ(panel.accountTooltip, QString("Solde = 500,00 + Ecrit. SAS = -200,00"));

    // Advance lines outside advance entry make the "Solde J+1".
    db.Execute("INSERT INTO ECR (NOECR, NUMCPT, MT, AVANCE) VALUES (5, ?, 50, 9)", {client});
    grid->SetFocus(0, EntryCell::Account);
    EXPECT_EQ(grid->Panel().balanceAv, QString("350,00 "));
    EXPECT_EQ(grid->Panel().mentionDti, QString("Ecrit. SAS = -200,00      Ecrit. d'avance = 50,00"));
}

TEST_F(GridLinesTest, DebitCreditDisplayShowsTotalsWithTheirSide)
{
    makeGrid(true);
    typeLine("12", "70610000", "12,5", "", "A");
    type({"*", "70610000", "", "0"});
    grid->SetFocus(1, EntryCell::Journal);
    EXPECT_EQ(grid->TotalCaption(), QString("Total écriture :"));
    EXPECT_EQ(grid->TotalText(), QString("12,50 D"));
}

TEST_F(GridLinesTest, RoundingEntryAfterALine)
{
    addAccount("", "66880000", "ARRONDIS");
    addAccount("", "668800", "ARRONDIS COURTS");
    addJournal("95", "47000000", "JOURNAL DE CONVERSION");
    typeLine("12", "70610000", "-10", "", "A");
    grid->SetRounding(0.02, false);
    typeLine("12", "70610000", "-10", "", "B");
    ASSERT_EQ(grid->LineCount(), 5u);
    EXPECT_EQ(grid->Line(2).colJl, QString("95"));
    EXPECT_EQ(grid->Line(2).colCpt, QString("70610000"));
    EXPECT_EQ(grid->Line(2).colMt, QString("-0,02"));
    EXPECT_EQ(grid->Line(2).colLib, QString("ARRONDI CONVERSION ECR No 2"));
    EXPECT_EQ(grid->Line(3).colCpt, QString("668800"));
    EXPECT_EQ(grid->Line(3).colMt, QString("0,02"));
    EXPECT_EQ(grid->Line(3).noEcr, grid->Line(2).noEcr);

    // The rounding of a VAT line: one line on 668800 in the journal of the line above.
    grid->SetRounding(0.01, true);
    typeLine("12", "70610000", "-10", "", "C");
    ASSERT_EQ(grid->LineCount(), 7u);
    EXPECT_EQ(grid->Line(5).colJl, QString("12"));
    EXPECT_EQ(grid->Line(5).colCpt, QString("668800"));
    EXPECT_EQ(grid->Line(5).colMt, QString("-0,01"));
}

TEST_F(GridLinesTest, AutomaticVatLineFromTheJournalCell)
{
    addAccount("", "61100000", "FOURNITURES");
    addAccount("", "44566001", "TVA DEDUCTIBLE");
    kvb::WritePref(kvb::Pref::CompteTvaDeductible, "445660");
    QStringList asked;
    grid->Hooks().askValue = [&asked](const QString& frame, const QString& caption, const QString&) {
        asked << frame + "/" + caption;
        return QString("20");
    };
    typeLine("12", "61100000", "-100", "", "FOURNITURES");
    type({"T"});
    EXPECT_EQ(asked, QStringList{"Taux de TVA/TVA Automatique"});
    ASSERT_EQ(grid->LineCount(), 3u);
    EXPECT_EQ(grid->Line(1).colCpt, QString("44566001")); // March: an odd month
    EXPECT_EQ(grid->Line(1).colMt, QString("-20,00"));
    EXPECT_EQ(grid->Line(1).colLib, QString("TVA20,00*-100,00 / FOURNITURES"));
    EXPECT_EQ(grid->Line(1).noEcr, grid->Line(0).noEcr);

    // On a class 4 line there is no VAT to compute.
    typeLine("12", "4110-000123", "10", "", "REGLEMENT");
    type({"T"});
    EXPECT_EQ(lastMessage(), QString("Cette fonction n'est prévue que pour les comptes 2,6 et 7 !"));
}

TEST_F(GridLinesTest, VatLineInTheOtherCurrencyRoundsItsEntryInJournal00)
{
    addJournal("00", "47100000", "OPERATIONS DIVERSES");
    addAccount("", "40100000", "FOURNISSEURS");
    addAccount("", "61100000", "FOURNITURES");
    addAccount("", "44566001", "TVA DEDUCTIBLE");
    addAccount("", "668800", "ARRONDIS COURTS");
    kvb::WritePref(kvb::Pref::CompteTvaDeductible, "445660");
    kvb::WritePref(kvb::Pref::JournauxToujoursSoldes, "00");
    grid->Hooks().askValue = [](const QString&, const QString&, const QString&) { return QString("20"); };
    // 60 F to the supplier, 50 F of supplies and 10 F of VAT: 9,15 against 7,62 and 1,52 in euro.
    typeLine("00", "40100000", "F60", "", "FACTURE");
    type({"61100000", "F-50", "", "FOURNITURES", "T"});
    ASSERT_EQ(grid->LineCount(), 5u);
    EXPECT_EQ(grid->Line(2).colCpt, QString("44566001"));
    EXPECT_EQ(grid->Line(2).colMt, QString("-1,52"));
    EXPECT_EQ(grid->Line(2).colLib, QString("F-10,00/TVA20,00*-7,62 / FOURNITURES"));
    // The cent left by the conversions goes on 668800 in the same entry, which then balances.
    EXPECT_EQ(grid->Line(3).colJl, QString("00"));
    EXPECT_EQ(grid->Line(3).colCpt, QString("668800"));
    EXPECT_EQ(grid->Line(3).colMt, QString("-0,01"));
    EXPECT_EQ(grid->Line(3).noEcr, grid->Line(0).noEcr);
    EXPECT_EQ(grid->Line(4).noEcr, grid->Line(0).noEcr + 1);
    EXPECT_EQ(messages, QStringList());

    // In euro no rounding line follows.
    makeGrid(false);
    grid->Hooks().askValue = [](const QString&, const QString&, const QString&) { return QString("20"); };
    typeLine("00", "40100000", "9,15", "", "FACTURE");
    type({"61100000", "-7,62", "", "FOURNITURES", "T"});
    EXPECT_EQ(grid->LineCount(), 4u);
}

TEST_F(GridLinesTest, TypedGridPostsThroughTheModel)
{
    typeEntry("100");
    class Window : public kvb::PostingWindow {
    public:
        bool ValidLine(kvb::PostingGrid&, size_t) override { return true; }
        void ShowIncorrect(const QString& message, const kvb::VerifControl&) override { shown << message; }
        void FocusTypingJournal() override {}
        void ShowPostedEntries(const QString&) override {}
        QStringList shown;
    } window;
    kvb::PostingFlags flags;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
    const kvb::PostingOutcome outcome = kvb::Comptabiliser(grid->Grid(), flags, window, path("work/TempKVB/KVB3.TMP"));
    EXPECT_EQ(outcome, kvb::PostingOutcome::Posted) << window.shown.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(balance(client), 100);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1"), 2);
}

} // namespace
