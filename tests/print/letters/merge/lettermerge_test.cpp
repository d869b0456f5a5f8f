#include "print/letters/merge/das2amount.h"
#include "print/letters/merge/lettermerge.h"

#include "core/dialogs/chosenaddressee.h"
#include "print/render/rtfreader.h"
#include "tests/print/letters/lettersdbfixture.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace lettermergetest {

constexpr QChar nbsp(0x00A0);

class LetterMergeTest : public kvbtest::LettersDbTest {
protected:
    void TearDown() override
    {
        kvb::InstallEcrListText({});
        LettersDbTest::TearDown();
    }

    // The letter merged, as plain text with its no-break spaces kept.
    std::string merged(const QString& text, const kvb::LetterRecipient& recipient, bool history = true,
                       const QString& parameter = QString())
    {
        QTextDocument letter;
        letter.setPlainText(text);
        kvb::MergeLetterFields(letter, recipient, history, parameter);
        return letter.toRawText().toStdString();
    }
};

TEST_F(LetterMergeTest, AmountsNeverBreakAndCarryTheCurrency)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 1234.5, 0);
    const QString expected = QStringLiteral("-") + nbsp + QStringLiteral("1") + nbsp + QStringLiteral("234,50") + nbsp +
                             QStringLiteral("EUR|1") + nbsp + QStringLiteral("234,50") + nbsp + QStringLiteral("EUR");
    EXPECT_EQ(merged(QStringLiteral("[SLD]|[SLDDEB]"), {account, 0, 0}), expected.toStdString());
}

TEST_F(LetterMergeTest, FieldsAreMatchedAsWrittenAndAValueHoldingItsFieldIsInsertedOnce)
{
    const int account = addAccount(QStringLiteral("DUPONT [ADR1] dit [ADR1]"), 0, 0, QStringLiteral("R12"));
    EXPECT_EQ(merged(QStringLiteral("[adr1]/[ADR1]/[REF-CLIENT]/[AFFAIRE]/[TITRE]"), {account, 0, 0}),
              "[adr1]/DUPONT [ADR1] dit [ADR1]/R12/VENTE X/Madame, Monsieur");
}

TEST_F(LetterMergeTest, HistoryStaysWithTheFlagOffAndComesFromTheInstalledRoutine)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    EXPECT_EQ(merged(QStringLiteral("[HIS]"), {account, 0, 0}, true), "[HIS]"); // no routine installed
    kvb::InstallEcrListText([](const QString&, bool, int) {
        return QStringLiteral("1\t01/02/2026\t10\t\tR0000012\tProvision sur frais\t\t\t150\r\n");
    });
    EXPECT_EQ(merged(QStringLiteral("[HIS]"), {account, 0, 0}, false), "[HIS]");

    QTextDocument letter;
    letter.setPlainText(QStringLiteral("Relevé :\n[HIS]"));
    kvb::MergeLetterFields(letter, {account, 0, 0}, true, QString());
    const QString text = letter.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral(" 01/02/2026 R0000012 Provision sur frais"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Solde :"))) << text.toStdString();
    const QTextCursor at = letter.find(QStringLiteral("Provision"));
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(at.charFormat().fontPointSize(), 8.0);
}

TEST_F(LetterMergeTest, AChequeMergeForAnAccountHasNoBalanceNorClientReference)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 500, 0, QStringLiteral("R12"));
    const QString cheque = QStringLiteral("CHEQUE=1234567\t02/03/2026\t150,00\tM. PAYEUR\t1 rue Basse\t\t\t75001 PARIS");
    const std::string text =
        merged(QStringLiteral("[ADR1]|[CHQ-NO]|[CHQ-DATE]|[CHQ-MT]|[SLD]|[AFFAIRE]|[REF-CLIENT]|"), {account, 0, 0}, true, cheque);
    const QString expected = QStringLiteral("M. PAYEUR|1234567|02/03/2026|150,00") + nbsp + QStringLiteral("EUR|0,00") + nbsp +
                             QStringLiteral("EUR|[]||");
    EXPECT_EQ(text, expected.toStdString());
}

TEST_F(LetterMergeTest, Das2AmountOfAThirdParty)
{
    const int plain = addThirdParty(QStringLiteral("DURAND"), true);
    addLine(0, 5, QDate(2026, 2, 1), QString(), QStringLiteral("DH/DURAND honoraires"), -400);
    addLine(0, 6, QDate(2026, 2, 2), QString(), QStringLiteral("ANNUL. DC/DURAND commission"), -250.4);
    addLine(0, 7, QDate(2025, 12, 2), QString(), QStringLiteral("DH/DURAND l'an passé"), -999);
    EXPECT_DOUBLE_EQ(kvb::ThirdPartyDas2Amount(plain), 650);
    const QString text = QStringLiteral("650,00") + nbsp + QStringLiteral("EUR");
    EXPECT_EQ(merged(QStringLiteral("[MTDAS2]"), {0, plain, 0}), text.toStdString());

    // An adjusted amount of -1 stands for 0, even with entries.
    db.Execute("INSERT INTO DAS2 (NUMTIERS, MTHONAJUST, MTCOMAJUST) VALUES (?, -1, 0)", {plain});
    EXPECT_DOUBLE_EQ(kvb::ThirdPartyDas2Amount(plain), 250);

    const int none = addThirdParty(QStringLiteral("O'NEIL"), false);
    const QString zero = QStringLiteral("0,00") + nbsp + QStringLiteral("EUR");
    EXPECT_EQ(merged(QStringLiteral("[MTDAS2]"), {0, none, 0}), zero.toStdString());
}

TEST_F(LetterMergeTest, AValueTakesItsFieldsFormatAndTheInputsServeOneMerge)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    QTextDocument letter;
    kvb::ReadRtfDocument("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Cher {\\b [ADR1]}, fin\\par}", letter);
    kvb::LetterInputs().taxeNum = 77;
    kvb::ChosenAddressee() = {{QStringLiteral("AUTRE"), QString(), QString(), QString(), QString(), QStringLiteral("Maître")}, true};
    kvb::MergeLetterFields(letter, {account, 0, 0}, false, QString());
    EXPECT_EQ(letter.toPlainText(), QStringLiteral("Cher AUTRE, fin\n"));
    EXPECT_EQ(letter.find(QStringLiteral("AUTRE")).charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(kvb::LetterInputs().taxeNum, 0);
    EXPECT_FALSE(kvb::ChosenAddressee().chosen);
}

TEST_F(LetterMergeTest, TheParticipationTableListsItsLinesAndTotals)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    db.Execute("INSERT INTO PARTAR (AFFAIRE, DATE, LIBHON1, ASS1, SERIE1, COEFF1, PRC1, HT1, LIBHON2, HT2, TOTHT, CRPCEN, "
               "TVA, TOTAL) VALUES ('VENTE A', #03/02/2026#, 'Vente', '150000', 'S1', '1', '25', '500', 'Rien', '0', '500', "
               "'12', '97,60', '585,60')");
    platform::db::Recordset last = db.OpenRecordset("SELECT MAX(NUM) FROM PARTAR");
    kvb::LetterInputs().partNum = int(last.Value(0).number());
    last.Close();
    const QString margin(51, u' ');
    QTextDocument letter;
    letter.setPlainText(QStringLiteral("[ACCNOT2]"));
    kvb::MergeLetterFields(letter, {account, 0, 0}, false, QString());
    const QStringList lines = letter.toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), 10) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.at(1), QString(31, u' ') + "Assiette  Série   Coeff.     Participation");
    EXPECT_EQ(lines.at(3), "Vente" + QString(25, u' ') + "   150 000   S1     1       25          500,00")
        << "the line without an amount is left out";
    EXPECT_EQ(lines.at(5), margin + "Total HT       " + "    500,00");
    EXPECT_TRUE(lines.at(6).startsWith(margin + "CRPCEN ")) << lines.at(6).toStdString();
    EXPECT_TRUE(lines.at(6).endsWith("    -12,00")) << lines.at(6).toStdString();
    EXPECT_EQ(lines.at(9), margin + "Total TTC      " + "    585,60");
}

// The VAT line of the participation takes the rate its ITYPETAUX names: reduced "TVAR", "TVAI".
TEST_F(LetterMergeTest, TheParticipationsVatRateFollowsItsRateType)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    for (const auto& [name, value] : {std::pair{"TVA", "0.2"}, std::pair{"TVAR", "0.1"}, std::pair{"TVAI", "0.055"}})
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, #01/01/2014#)",
                   {QString::fromLatin1(name), QString::fromLatin1(value)});
    const struct {
        int type;
        const char* rate;
    } cases[] = {{0, "TVA 20,00 %"}, {1, "TVA 10,00 %"}, {2, "TVA 5,50 % "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        db.Execute("INSERT INTO PARTAR (AFFAIRE, DATE, ITYPETAUX, LIBHON1, HT1, TOTHT, CRPCEN, TVA, TOTAL) "
                   "VALUES ('VENTE A', #03/02/2026#, ?, 'Vente', '500', '500', '12', '50', '538')",
                   {c.type});
        platform::db::Recordset last = db.OpenRecordset("SELECT MAX(NUM) FROM PARTAR");
        kvb::LetterInputs().partNum = int(last.Value(0).number());
        last.Close();
        QTextDocument letter;
        letter.setPlainText(QStringLiteral("[ACCNOT2]"));
        kvb::MergeLetterFields(letter, {account, 0, 0}, false, QString());
        const QString text = letter.toPlainText();
        EXPECT_TRUE(text.contains(QString(51, u' ') + c.rate)) << text.toStdString();
    }
}

} // namespace lettermergetest
