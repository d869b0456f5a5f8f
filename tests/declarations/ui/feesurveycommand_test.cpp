// The fee statistics survey from the fee menu's "Statistique C.S.N. des émoluments..." (its own
// job, out as PDF), in survey file mode when KVB.INI asks for it, and inside a batch job.
#include "core/files/operations/filetext.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "declarations/statistics/feesurveycallers.h"
#include "declarations/ui/declarationsmenucommands.h"
#include "print/job/printjob.h"
#include "print/output/outputwindows.h"
#include "tests/core/questionscript.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/declarations/statistics/feesurveyfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QMdiArea>

namespace {

class FeeSurveyCommand : public kvbtest::FeeSurveyTest {
protected:
    void SetUp() override
    {
        FeeSurveyTest::SetUp();
        kvb::InstallOutputWindows(&output);
        kvb::SetProgramIniPath(path(QStringLiteral("KVB.INI")));
        kvb::declarations::RegisterMenuCommands(commands, [this] { return &area; });
        feeLine({.serie = "20", .amount = 1000, .base = "200 000", .date = QDate(2024, 2, 10)});
        feeLine({.serie = "30", .amount = 400, .base = "90 000", .date = QDate(2024, 5, 10)});
    }

    void TearDown() override
    {
        kvb::SetProgramIniPath(QString());
        kvb::InstallOutputWindows(nullptr);
        FeeSurveyTest::TearDown();
    }

    void options(kvbtest::QuestionScript& questions, const char* quarter, const char* scopeOption, qint16 button = 1)
    {
        questions.SetItems("Combo1(1)", {"Trimestre n°1", "Trimestre n°2", "Trimestre n°3", "Trimestre n°4"});
        questions.Answer(6, button, {{"Combo1(1)", QString::fromLatin1(quarter)}, {"Text1(13)", "10"}, {"Text1(14)", "2"}},
                         {{QString::fromLatin1(scopeOption), true}});
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    kvbtest::PdfOutput output;
};

TEST_F(FeeSurveyCommand, TheMenuEntryPrintsTheSurveyWithItsControlList)
{
    kvbtest::QuestionScript questions;
    options(questions, "Trimestre n°2", "Option1(3)");
    EXPECT_TRUE(commands.Run("MenuTaxe", 7));
    EXPECT_TRUE(questions.LastShown().exportFlag) << "the menu offers the sending";
    EXPECT_EQ(output.titles, QStringList{"Statistique des émoluments"});
    EXPECT_EQ(output.pdfs, 1);
    const QStringList texts = bare(playedTexts());
    EXPECT_TRUE(texts.contains(QStringLiteral("Période du : 01.01.2024 au 30.06.2024")));
    EXPECT_TRUE(texts.contains(QStringLiteral("TOTAUX")));
    EXPECT_TRUE(texts.contains(QStringLiteral("10.05.2024")));
}

TEST_F(FeeSurveyCommand, ACancelledPrintDialogPrintsNothing)
{
    output.cancel = true;
    kvbtest::QuestionScript questions;
    options(questions, "Trimestre n°1", "Option1(3)");
    EXPECT_TRUE(commands.Run("MenuTaxe", 7));
    EXPECT_EQ(output.pdfs, 0);
}

TEST_F(FeeSurveyCommand, TheIniSwitchMakesTheDesktopSurveyFileOfTheFirstHalfYear)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", path(QStringLiteral("home")).toLocal8Bit());
    QDir().mkpath(path(QStringLiteral("home/Desktop")));
    kvb::WriteProgramParam(QStringLiteral("ENQUETECSN"), QStringLiteral("1"));
    const QString file = kvb::GetDesktopPath() + QStringLiteral("12345 - ENQUETE TAXATION.XLS");
    {
        kvbtest::QuestionScript questions;
        options(questions, "Trimestre n°1", "Option1(1)");
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "ENQUETE TAXATION.XLS a été placé sur le bureau.");
        EXPECT_TRUE(commands.Run("MenuTaxe", 7));
    }
    const QString written = kvb::ReadFileText(file);
    qputenv("HOME", home);
    EXPECT_EQ(written.count(QStringLiteral("\r\n")), 2) << "the two lines of the half-year";
    EXPECT_TRUE(written.startsWith(QStringLiteral("77\t0001\t10/02/2024\t")));
    const QStringList texts = bare(playedTexts());
    EXPECT_TRUE(texts.contains(QStringLiteral("Période du : 01.01.2024 au 30.06.2024")));
}

TEST_F(FeeSurveyCommand, InABatchTheMonthProposesItsQuarter)
{
    const std::pair<int, int> months[] = {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 2}, {11, 3}, {12, 4}};
    for (const auto& [month, quarter] : months)
        EXPECT_EQ(kvb::FeeSurveyQuarterOfMonth(month), quarter) << month;

    kvbtest::QuestionScript questions;
    options(questions, "Trimestre n°3", "Option1(1)");
    const std::optional<kvb::FeeSurveyOptions> asked = kvb::AskFeeSurveyOptions(kvb::FeeSurveyQuarterOfMonth(9));
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(questions.LastShown().listIndexes.value("Combo1(1)"), 2);
    EXPECT_FALSE(questions.LastShown().exportFlag);
    kvb::OpenPrintJob(QStringLiteral("Editions de fin de mois..."));
    EXPECT_TRUE(kvb::RunFeeSurveyInBatch(*asked));
    kvb::ClosePrintJob();
    EXPECT_TRUE(output.titles.isEmpty()) << "the batch's own dialog was asked before";
    EXPECT_TRUE(bare(playedTexts()).contains(QStringLiteral("Période du : 01.01.2024 au 30.09.2024")));

    questions.Answer(6, 0);
    EXPECT_FALSE(kvb::AskFeeSurveyOptions(1).has_value());
}

} // namespace
