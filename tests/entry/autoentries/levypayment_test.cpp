// The monthly levy payment's rules: what each payment kind proposes, the checks of the piece and
// the amount, what the levy account already shows paid, and the line handed to the entry window.
#include "core/files/operations/dirpath.h"
#include "core/ini/inikeys.h"
#include "core/settings/officefolders.h"
#include "entry/autoentries/levypayment.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the free functions behind the levy payment. LevyPaymentModeOf turns a payment kind into a
// proposal; ValidLevyPiece and ValidLevyAmount rewrite the text they receive and return a refusal,
// empty when it is accepted; LevyPaymentLine builds the line from its arguments and from numbered
// preferences. LoadLevyPaymentMonth combines the amounts of IFU_VRT with a payment kind kept in an
// INI file, while LevyAlreadyPaid works from posted lines. The class adds nothing to
// PostingDbTest: it groups the tests and gives them the database.
class LevyPaymentTest : public kvbtest::PostingDbTest {};

TEST_F(LevyPaymentTest, WhatEachPaymentKindProposes)
{
    struct Case {
        int kind;
        bool online;
        const char* label;
        const char* piece;
        bool sie, transfer, postable;
    };
    // Kinds 10 and 100 propose the same thing, and an unknown kind such as 55 is treated like 0:
    // it has a label but cannot be posted. The online flag replaces the label and turns the number
    // 124 into piece P0000124, yet leaves the bank and transfer flags of kind 100 as they were.
    const Case cases[] = {
        {100, false, "virement à votre SIE", "E", true, true, true},
        {10, false, "virement à votre SIE", "E", true, true, true},
        {101, false, "chèque à l'ordre du Trésor Public", "", false, false, true},
        {999, false, "réglement internet DGFIP", "", false, false, true},
        {0, false, "(mode de paiement indéterminé)", "", false, false, false},
        {55, false, "(mode de paiement indéterminé)", "", false, false, false},
        {100, true, "réglement internet DGFIP", "P0000124", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const kvb::LevyPaymentMode mode = kvb::LevyPaymentModeOf(c.kind, c.online, 124);
        EXPECT_EQ(mode.label, QString::fromUtf8(c.label));
        EXPECT_EQ(mode.piece, c.piece);
        EXPECT_EQ(mode.sieBank, c.sie);
        EXPECT_EQ(mode.transfer, c.transfer);
        EXPECT_EQ(mode.postable, c.postable);
    }
}

TEST_F(LevyPaymentTest, PieceAndAmountChecks)
{
    struct Case {
        const char* piece;
        int kind;
        const char* amount;
        const char* kept;
        const char* refusal;
    };
    // A zero amount needs no piece. The text can change even when it is refused: E5 with kind 101
    // becomes E0000005 before the check that a cheque needs an L. Kind 999 leaves L45 unpadded,
    // and P0 is refused although it has a digit.
    const Case cases[] = {
        {"", 100, "0,00", "", ""},
        {"", 100, "-10,00", "", "La pièce est obligatoire !"},
        {" e'12 ", 100, "-10,00", "E0000012", ""},
        {"l45", 101, "-10,00", "L0000045", ""},
        {"E5", 101, "-10,00", "E0000005", "Veuillez saisir le numéro du chèque Lxxxxxxx à établir manuellement !"},
        {"L45", 999, "-10,00", "L45", ""},
        {"v", 100, "-10,00", "V", "Veuillez saisir V et des chiffres (Vxxxxxxx)."},
        {"P0", 999, "-10,00", "P0", "Veuillez saisir P et des chiffres (Pxxxxxxx)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        QString piece = c.piece;
        EXPECT_EQ(kvb::ValidLevyPiece(piece, c.kind, c.amount), QString::fromUtf8(c.refusal));
        EXPECT_EQ(piece, c.kept);
    }
    // Only zero or a negative amount is accepted, and it comes back in display format. A plain 12
    // is refused, not turned into -12.
    const std::pair<const char*, const char*> amounts[] = {{"0", "0,00"}, {"-1234,5", "-1 234,50"}};
    for (const auto& [typed, kept] : amounts) {
        QString amount = typed;
        EXPECT_EQ(kvb::ValidLevyAmount(amount), "");
        EXPECT_EQ(amount, kept);
    }
    for (const char* refused : {"12", "", "abc"}) {
        QString amount = refused;
        EXPECT_EQ(kvb::ValidLevyAmount(amount), "Veuillez saisir le montant à régler précédé du signe moins (-) !") << refused;
    }
}

TEST_F(LevyPaymentTest, TheLineAndItsTransferDetails)
{
    const std::pair<int, const char*> prefs[] = {{379, "44260000"}, {18, "123 456 789"}, {401, "fr76 3000"}, {402, "bdfefrpp"},
                                                 {403, "sie paris"}, {404, "banque de france"}, {405, "paris"}};
    // The preferences are addressed by number through a cast. They are typed in lower case and
    // with spaces to show what LevyPaymentLine itself converts.
    for (const auto& [number, value] : prefs)
        kvb::WritePref(kvb::Pref(number), value);
    const kvb::PostingLine line = kvb::LevyPaymentLine("03/2021", bank, "12", 77, 9, "E", "-30,00", true);
    // Month 03/2021 becomes 0321 in the label, followed by preference 18 without its spaces.
    EXPECT_EQ(line.colLib, "2777/0321/123456789");
    EXPECT_EQ(line.colCpt, "44260000");
    EXPECT_EQ(line.numJl, bank);
    EXPECT_EQ(line.numCpt, 77);
    EXPECT_EQ(line.noEcr, 9);
    EXPECT_EQ(line.lAutoKind, kvb::autokind::LevyPayment);
    // The link is year * 100 + month, so 03/2021 gives 202103.
    EXPECT_EQ(line.lAutoLink, 202103);
    // The tabs are positional: the five leading empty fields must stay, or the later values would
    // shift into the wrong places. The bank texts are in capitals, but the spaces inside them are
    // kept.
    EXPECT_EQ(line.sBQ, "\t\t\t\t\tBANQUE DE FRANCE\tPARIS\tSIE PARIS\t1\tFR76 3000\tBDFEFRPP\tFR\t0\t");
    EXPECT_EQ(kvb::LevyPaymentLine("03/2021", bank, "12", 77, 9, "E", "-30,00", false).sBQ, "");
    EXPECT_EQ(kvb::LevyPaymentLine("03/2021", bank, "12", 77, 9, "E", "0,00", true).sBQ, "") << "nothing to transfer";
    EXPECT_TRUE(kvb::LevySieBankComplete());
    kvb::WritePref(kvb::Pref(405), "");
    EXPECT_FALSE(kvb::LevySieBankComplete());
}

TEST_F(LevyPaymentTest, MonthsKindAndWhatIsAlreadyPaid)
{
    const qint32 levy = addAccount("", "44260000", "ETAT PRELEVEMENTS");
    kvb::WritePref(kvb::Pref(379), "44260000");
    EXPECT_EQ(kvb::LevyAccountNum(), levy);
    // February is inserted before January so that the list of months has to be sorted, not just
    // read in row order.
    db.Execute("INSERT INTO IFU_VRT (DATE, MT, IFU_PREL1, IFU_PREL2) VALUES (?, 30, 12.8, 17.2)", {QDate(2026, 2, 1)});
    db.Execute("INSERT INTO IFU_VRT (DATE, MT) VALUES (?, 5)", {QDate(2026, 1, 1)});
    EXPECT_EQ(kvb::LevyPaymentMonths(), QStringList({"01/2026", "02/2026"}));
    // The folders must be initialised and the directory created before the key is written, since
    // the INI path is built from OfficeFolders().Ifu.
    kvb::InitOfficeFolders();
    kvb::MakeDirPath(kvb::OfficeFolders().Ifu);
    // The section is the first day of the month, 01/02/2026, whereas the functions take the month
    // as 02/2026.
    kvb::WriteIniKey("01/02/2026", "TYPEPAIEMENT", "101", kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    const kvb::LevyPaymentMonth month = kvb::LoadLevyPaymentMonth("02/2026");
    EXPECT_TRUE(month.exists);
    EXPECT_DOUBLE_EQ(month.due, 30);
    EXPECT_DOUBLE_EQ(month.prel1, 12.8);
    EXPECT_EQ(month.kind, 101);
    EXPECT_FALSE(month.paidOnline);
    EXPECT_FALSE(kvb::LoadLevyPaymentMonth("03/2026").exists);
    addLine(8, QDate(2026, 3, 10), 0, levy, -20);
    db.Execute("UPDATE ECR SET LIBELLE='2777/0226/123' WHERE NOECR=8");
    addLine(9, QDate(2026, 3, 11), 0, levy, -5.004);
    db.Execute("UPDATE ECR SET LIBELLE='X 2777D/0226/' WHERE NOECR=9");
    addLine(10, QDate(2026, 3, 12), 0, levy, -7);
    db.Execute("UPDATE ECR SET LIBELLE='2777/0126/' WHERE NOECR=10");
    // Entries 8 and 9 count because their labels contain 2777 or 2777D followed by /0226/, even
    // after other text; entry 10 belongs to January. The sum 20 + 5.004 is rounded to 25, and
    // debits stored as negative come back positive.
    EXPECT_DOUBLE_EQ(kvb::LevyAlreadyPaid("02/2026", levy), 25);
}

TEST_F(LevyPaymentTest, DeclarationOfAMonthOfAnotherYearIsSentToThatYear)
{
    kvb::WritePref(kvb::Pref::DateComptable, "15/01/2026");
    QString title;
    // Only the year is compared with the accounting date: December 2026 passes although that date
    // is in January 2026.
    EXPECT_EQ(kvb::LevyDeclarationYearRefusal("12/2026", "IFU...", title), "");
    EXPECT_EQ(title, "");
    EXPECT_EQ(kvb::LevyDeclarationYearRefusal("12/2025", "IFU...", title),
              QStringLiteral("Veuillez éditer cette déclaration depuis l'exercice antérieur 2025, par le menu "
                             "'Impressions - IFU...'."));
    EXPECT_EQ(title, QStringLiteral("Exercice 2025 clôturé"));
}

} // namespace
