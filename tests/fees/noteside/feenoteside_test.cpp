// The tab changes of the fee window, the lines added from the client's entries, and the
// accompanying letter's files.
#include "core/ini/inikeys.h"
#include "fees/noteside/feeaddentries.h"
#include "fees/noteside/feeletter.h"
#include "fees/noteside/feetabchange.h"
#include "print/letters/merge/feeletterexchange.h"
#include "tests/fees/noteside/feesidefixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

using FeeNoteSideTest = kvbtest::FeeSideTest;

kvb::FeeTabChange Change(int left, int entered, const char* date)
{
    kvb::FeeTabChange change;
    change.left = left;
    change.entered = entered;
    change.typedNumber = QStringLiteral("0042");
    change.typedDate = QString::fromLatin1(date);
    return change;
}

TEST_F(FeeNoteSideTest, TabChangesCheckTheHeaderExceptWhereTheyNeedNot)
{
    struct Case {
        const char* what;
        int entered;
        bool generating, settled;
        const char* date;
        bool accepted;
    };
    const Case cases[] = {
        {"back to the first tab", 0, false, false, "31/02/2024", true},
        {"while a participation is generated", 1, true, false, "31/02/2024", true},
        {"a settled note", 2, false, true, "31/02/2024", true},
        {"a good date", 1, false, false, "01/03/2024", true},
    };
    for (const Case& c : cases) {
        kvb::FeeTabChange change = Change(0, c.entered, c.date);
        change.generating = c.generating;
        change.settled = c.settled;
        EXPECT_EQ(kvb::CheckFeeTabChange(change).accepted, c.accepted) << c.what;
    }
}

TEST_F(FeeNoteSideTest, ABadDateBringsTheTabBackWithItsMessage)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK);
    const kvb::FeeTabChangeResult result = kvb::CheckFeeTabChange(Change(0, 1, "32/13/2024"));
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.faulty, kvb::FeeHeaderField::Date);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked().at(0).title, QStringLiteral("Erreur de saisie"));
}

TEST_F(FeeNoteSideTest, AProjectOfAnotherTariffIsToldOnceAndItsDecreeKept)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Ce projet a été calculé au tarif du \"décret du 8 mars 1978\", "
                                                            "mais compte tenu de sa date, il aurait dû être calculé au tarif du "));
    kvb::FeeTabChange change = Change(0, 1, "01/03/2024");
    change.projectFile = QStringLiteral("DUPONT.pro");
    change.projectDate = QStringLiteral("01/03/2024");
    // The project was computed under the 1978 decree; its date calls for a later tariff.
    change.decreeOption = 2;
    const kvb::FeeTabChangeResult result = kvb::CheckFeeTabChange(change);
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.decreeOption, 2);
    EXPECT_TRUE(result.tariffWarningShown);
    EXPECT_EQ(dialogs.Asked().at(0).title, QStringLiteral("Utilisation d'un tarif ne correspondant pas à la date de l'acte"));

    change.tariffWarningShown = true;
    EXPECT_EQ(kvb::CheckFeeTabChange(change).decreeOption, -1) << "once per note";
    change.tariffWarningShown = false;
    change.left = 2;
    EXPECT_FALSE(kvb::CheckFeeTabChange(change).tariffWarningShown) << "only when the first tab is left";
}

TEST(FeeTariffOptions, EachTariffHasItsDecreeOption)
{
    EXPECT_EQ(kvb::DecreeOptionOfMillesime(0), 2);
    EXPECT_EQ(kvb::DecreeOptionOfMillesime(1), 1);
    EXPECT_EQ(kvb::DecreeOptionOfMillesime(2), 3);
    EXPECT_TRUE(kvb::ProjectTariffWarning(2, 2).isEmpty());
    EXPECT_TRUE(kvb::ProjectTariffWarning(2, 1).endsWith(QStringLiteral(".\r\n\r\nVérifiez si ce n'est pas une erreur...")));
}

TEST(FeeAddEntries, TheLineTakesTheAmountAndLabelOfTheChosenLines)
{
    struct Case {
        const char* what;
        QList<kvb::FeeEntryPick> picks;
        bool textGrid;
        double amount;
        const char* label;
    };
    const Case cases[] = {
        {"two lines: their sum, no label", {{1, 100, "VIREMENT"}, {2, -30, "FRAIS"}}, false, 70, ""},
        {"one line: its amount and label", {{1, 12.5, "CHEQUE 123"}}, false, 12.5, "CHEQUE 123"},
        {"a dated label loses its date", {{1, 5, "12/ REGLEMENT"}}, false, 5, "REGLEMENT"},
        {"text rows: the last label", {{1, 10, "A"}, {2, 20, "B"}}, true, 30, "B"},
        {"the former currency converted", {{1, 100, "FRANCS", true}}, false, 655.96, "FRANCS"},
    };
    for (const Case& c : cases) {
        const kvb::FeeLineFromEntries line = kvb::FeeLineFromPicks(c.picks, c.textGrid);
        EXPECT_NEAR(line.amount, c.amount, 0.001) << c.what;
        EXPECT_EQ(line.label, QString::fromUtf8(c.label)) << c.what;
        EXPECT_EQ(line.nums.size(), c.picks.size()) << c.what;
    }
}

TEST(FeeAddEntries, TheMarkIsPutOnce)
{
    const std::pair<const char*, const char*> cases[] = {
        {"VIREMENT", "--- VIREMENT"},
        {"--- VIREMENT", "--- VIREMENT"},
        {"------ VIREMENT", "--- VIREMENT"},
        {"12/ VIREMENT", "12/ --- VIREMENT"},
        {"12/ --- VIREMENT", "12/ --- VIREMENT"},
    };
    for (const auto& [label, marked] : cases)
        EXPECT_EQ(kvb::MarkedEntryLabel(QString::fromLatin1(label)), QString::fromLatin1(marked)) << label;
}

TEST_F(FeeNoteSideTest, ChosenEntryLinesAreMarkedInTheBooks)
{
    const int client = Account("4110", "1", "DUPONT");
    const int first = Entry(client, 1, 100, "VIREMENT");
    const int second = Entry(client, 2, -30, "--- FRAIS");
    kvb::MarkEntriesAddedToFee({first, second});
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT LIBELLE FROM ECR ORDER BY NUM"));
    EXPECT_EQ(platform::CStr(rs.Value(u"LIBELLE")), QStringLiteral("--- VIREMENT"));
    rs.MoveNext();
    EXPECT_EQ(platform::CStr(rs.Value(u"LIBELLE")), QStringLiteral("--- FRAIS"));
}

TEST_F(FeeNoteSideTest, TheLetterTextOfEachKindAndAMissingOne)
{
    EXPECT_TRUE(kvb::FeeLetterFile(false, "TAXE").endsWith(QStringLiteral("Txt\\CTAXE.TXT")));
    EXPECT_TRUE(kvb::FeeLetterFile(true, "NOT2").endsWith(QStringLiteral("Txt\\CNOT2.TXT")));
    EXPECT_TRUE(kvb::FeeLetterFile(true, "accnot2").endsWith(QStringLiteral("Txt\\CACCNOT2.TXT")));
    WriteDataFile(kvb::FeeLetterFile(false, "TAXE"), {"Ma\xeetre,", "Veuillez trouver ci-joint"}); // Windows-1252
    EXPECT_EQ(kvb::InitCourrier(false, "TAXE"), QStringLiteral("Maître,\r\nVeuillez trouver ci-joint"));

    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("CNOT2.TXT"));
    EXPECT_TRUE(kvb::InitCourrier(true, "NOT2").isEmpty());
}

TEST_F(FeeNoteSideTest, TheExchangeFileCarriesTheOptionsAndTheKindFollowsTheTemplate)
{
    kvb::FeeLetterOptions options;
    options.provisional = true;
    options.definitive = true;
    options.statement = true;
    options.noteNum = 17;
    kvb::WriteFeeLetterExchange(options);
    const QString file = kvb::FeeLetterExchangeFile();
    const auto value = [&file](const char* key) {
        return kvb::ReadIniKey(kvb::FeeLetterExchangeSection, QString::fromLatin1(key), QStringLiteral("?"), file);
    };
    EXPECT_EQ(value("DECOMPTE"), QStringLiteral("2")) << "the definitive statement wins";
    EXPECT_EQ(value("DECOMPTE_RESUME"), QStringLiteral("0"));
    EXPECT_EQ(value("EDITION_COMPTE"), QStringLiteral("0"));
    EXPECT_EQ(value("RELEVE_COMPTE"), QStringLiteral("1"));
    EXPECT_EQ(value("NUMJTX"), QStringLiteral("17"));
    EXPECT_EQ(value("DUPLICATA"), QStringLiteral("0"));
    EXPECT_EQ(kvb::FeeLetterKind(true, "NOT2"), QStringLiteral("AP"));
    EXPECT_EQ(kvb::FeeLetterKind(true, "ACCNOT2"), QStringLiteral("AR"));
    EXPECT_EQ(kvb::FeeLetterKind(false, "NOT2"), QString());
}

} // namespace
