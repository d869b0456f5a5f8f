// The chart check of the utilities menu: the general accounts outside the A.D.S.N. reference chart,
// those of the balance sheet or of the income statement, each told with what to do about it.
#include "core/settings/knownfolders.h"
#include "declarations/csn/chartcheck.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "platform/os/paths/paths.h"
#include "tests/core/questionscript.h"
#include "tests/declarations/csn/csnfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

// Sets up one account for each situation: with and without a balance, a collective, an expense, an
// income and an off-balance-sheet number. The chart itself is left out, so that each test decides
// what it covers.
class ChartCheck : public kvbtest::CsnOfficeTest {
protected:
    void SetUp() override
    {
        CsnOfficeTest::SetUp();
        account("51200000", 1000, 0, QStringLiteral("BANQUE"));
        account("47100000", 0, 250.5, QStringLiteral("ATTENTE"));
        account("46000000", 0, 0, QStringLiteral("DIVERS"));
        // The collective carries type 2. Its number is not covered by the chart of the first test
        // either, so its absence from the results shows that collectives are skipped.
        addAccount(QString(), QStringLiteral("40100000"), QStringLiteral("COLLECTIF"), 2);
        account("62600000", 30, 0, QStringLiteral("POSTE"));
        account("70600000", 0, 900, QStringLiteral("EMOLUMENTS"));
        account("80000000", 10, 0, QStringLiteral("HORS BILAN"));
    }

    void writeChart(const QByteArray& bytes)
    {
        // The path is built in Windows form with a backslash and then mapped to the host system,
        // as the folder may not exist yet under that name.
        const QString chart = platform::MapPath(kvb::GetDataFolder() + QStringLiteral("ANX\\PCN.ANX"));
        QDir().mkpath(QFileInfo(chart).path());
        QFile file(chart);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Keeps only the account numbers, in the order found, so the order is checked as well.
    static QStringList numbers(const std::vector<kvb::ChartCheckAnomaly>& anomalies)
    {
        QStringList found;
        for (const kvb::ChartCheckAnomaly& anomaly : anomalies)
            found << anomaly.account.ncpt;
        return found;
    }
};

TEST_F(ChartCheck, AccountsOutsideTheChartByPartOfTheBooks)
{
    // This must come before the chart is written: a missing file means that nothing is reported,
    // not that every account is.
    EXPECT_TRUE(kvb::FindChartCheckAnomalies(false, db).empty()) << "without the chart every number is foreseen";
    // The leading space before 512 must be ignored, and the empty lines must not act as a prefix
    // matching every account: 46 and 47 are still found.
    writeChart(" 512\r\n70\r\n0\r\n\r\n");
    const std::vector<kvb::ChartCheckAnomaly> balance = kvb::FindChartCheckAnomalies(false, db);
    // Collectives and accounts past class 5 are not the balance sheet's.
    EXPECT_EQ(numbers(balance), QStringList({"46000000", "47100000"}));
    // Unlike in the annex check, an account without a balance is reported here. Its text then
    // leaves out the balance and the request to settle it, keeping only the advice to delete.
    EXPECT_EQ(kvb::ChartCheckAnomalyText(balance[0]),
              QStringLiteral("Le compte '46000000 - DIVERS' n'est pas prévu au plan comptable A.D.S.N.\r\n"
                             "Veillez à supprimer ce compte en fin d'année."));
    EXPECT_EQ(kvb::ChartCheckAnomalyText(balance[1]),
              QStringLiteral("Le compte '47100000 - ATTENTE' présente un solde de 250,50 et n'est pas prévu au plan comptable A.D.S.N.\r\n"
                             "Soldez ce compte au profit d'un nouveau compte bien numéroté et veillez à le supprimer en fin d'année."));
    // True selects the income statement: 626 has no matching root, while 706 is covered by 70.
    EXPECT_EQ(numbers(kvb::FindChartCheckAnomalies(true, db)), QStringList({"62600000"}));
}

TEST_F(ChartCheck, TheUtilitiesEntryAsksWhichPartAndTellsEachAccount)
{
    // The root 4 covers 46 and 47 and 512 covers the bank, so the balance sheet has nothing to
    // report; 626 remains uncovered in the income statement. One chart thus serves both outcomes.
    writeChart("512\r\n4\r\n70\r\n");
    QMdiArea area;
    kvb::MenuCommands commands;
    // The function captures the area by reference, so the area is declared first and outlives the
    // commands.
    kvb::declarations::RegisterMenuCommands(commands, [&area] { return &area; });
    {
        kvbtest::QuestionScript questions;
        kvbtest::DialogScript dialogs;
        // Option1(38) chooses the income statement and Option1(37), below, the balance sheet.
        questions.Answer(52, 1, {}, {{"Option1(38)", true}});
        // The balance is the second amount less the first: 0 - 30 gives -30,00, so an expense
        // appears negative.
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le compte '62600000 - POSTE' présente un solde de -30,00"));
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuUtil"), 6));
        EXPECT_EQ(dialogs.Asked().front().title, QStringLiteral("Mauvais numéro de compte !"));
    }
    {
        kvbtest::QuestionScript questions;
        kvbtest::DialogScript dialogs;
        questions.Answer(52, 1, {}, {{"Option1(37)", true}});
        // When nothing is found a closing box says so; the user is not left without an answer.
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La vérification n'a pas fait apparaître de compte mal numéroté."));
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuUtil"), 6));
        EXPECT_EQ(dialogs.Asked().front().title, QStringLiteral("Vérification terminée"));
    }
    // "Annuler" checks nothing: no box is scripted, so any would fail the test.
    kvbtest::QuestionScript questions;
    questions.Answer(52, 0);
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuUtil"), 6));
}

} // namespace
