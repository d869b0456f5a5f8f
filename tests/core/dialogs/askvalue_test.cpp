#include "core/dialogs/askvalue.h"
#include "core/dialogs/questiondialog.h"
#include "tests/core/maindbfixture.h"
#include "tests/core/questionscript.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::QuestionScript;

TEST(AskOneValue, AnswersTheTypedTextOnOkAndEmptyOtherwise)
{
    QuestionScript questions;
    questions.Answer(16, 1, {{"Text1(26)", "Nouvelle valeur"}}).Answer(16, 0, {{"Text1(26)", "ignorée"}});

    EXPECT_EQ(kvb::AskOneValue("Cadre", "Titre", "Départ"), platform::Variant(QStringLiteral("Nouvelle valeur")));
    EXPECT_EQ(questions.LastShown().caption, QStringLiteral("Titre"));
    EXPECT_EQ(questions.LastShown().texts.value("Frame1(16)"), QStringLiteral("Cadre"));
    EXPECT_EQ(questions.LastShown().texts.value("Text1(26)"), QStringLiteral("Départ"));

    EXPECT_TRUE(kvb::AskOneValue("Cadre", "Titre", "Départ").isEmpty());
}

TEST(AskMonthNumber, TakesAMonthOrAQuarterInRangeAndRefusesTheOthers)
{
    struct Case {
        bool quarter;
        qint16 retVal;
        const char* typed;
        int expected;
        const char* refusal; // "" when none
    };
    const Case cases[] = {
        {false, 1, "3", 3, ""},
        {false, 1, "12", 12, ""},
        {false, 1, "13", 0, "Le numéro de mois doit être compris entre 1 et 12."},
        {false, 1, "", 0, "Le numéro de mois doit être compris entre 1 et 12."},
        {false, 0, "3", 0, ""},
        {true, 1, "4", 4, ""},
        {true, 1, "5", 0, "Le numéro de trimestre doit être compris entre 1 et 4."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QuestionScript questions;
        kvbtest::DialogScript dialogs;
        if (*c.refusal)
            dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.refusal));
        questions.Answer(13, c.retVal, {{"Text1(25)", c.typed}});
        EXPECT_EQ(c.quarter ? kvb::AskQuarterNumber("Bordereau Trimestriel") : kvb::AskMonthNumber("Bordereau Mensuel"), c.expected);
        EXPECT_EQ(questions.LastShown().texts.value("Label1(28)"), c.quarter ? QStringLiteral("Trimestre") : QStringLiteral("Mois"));
        EXPECT_TRUE(dialogs.Failures().isEmpty()) << dialogs.Failures().join('\n').toStdString();
        if (*c.refusal) {
            ASSERT_EQ(dialogs.Asked().size(), 1);
            EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Impression impossible !"));
        }
    }
}

TEST(AskNotaireClercRef, JoinsTheReferencesGiven)
{
    struct Case {
        qint16 retVal;
        QString notary, clerk, expected;
    };
    const Case cases[] = {
        {1, "JD", "AB", "JD/AB"},
        {1, "JD", "", "JD"},
        {1, "", "AB", "AB"},
        {1, "", "  ", ""},
        {0, "JD", "AB", ""},
    };
    for (const Case& c : cases) {
        QuestionScript questions;
        questions.Answer(37, c.retVal, {{"List1(5)", c.notary}, {"List1(6)", c.clerk}});
        EXPECT_EQ(kvb::AskNotaireClercRef(), c.expected) << c.notary.toStdString() << "/" << c.clerk.toStdString();
    }
}

TEST(AskStatCsnOptions, ReadsTheQuarterTheNumbersAndTheSending)
{
    QuestionScript questions;
    questions.SetItems("Combo1(1)", {"Trimestre n°1", "Trimestre n°2", "Trimestre n°3"});
    questions.Answer(6, 2, {{"Text1(13)", "12"}, {"Text1(14)", "3"}}, {{"Option1(3)", true}});

    int quarter = 2;
    QString deeds, successions;
    int scope = -1;
    bool exportFlag = true;
    ASSERT_TRUE(kvb::AskStatCsnOptions(quarter, deeds, successions, scope, exportFlag));
    EXPECT_TRUE(questions.LastShown().exportFlag);
    EXPECT_EQ(questions.LastShown().listIndexes.value("Combo1(1)"), 1);
    EXPECT_EQ(quarter, 2);
    EXPECT_EQ(deeds, QStringLiteral("12"));
    EXPECT_EQ(successions, QStringLiteral("3"));
    EXPECT_EQ(scope, 2);
    EXPECT_TRUE(exportFlag); // "Envoi dématérialisé" closed it

    questions.Answer(6, 0);
    EXPECT_FALSE(kvb::AskStatCsnOptions(quarter, deeds, successions, scope, exportFlag));
}

class FakeRedAlert : public kvb::RedAlertDialog {
public:
    struct Seen {
        int lines = 0;
        int grown = 0;
        QString firstCaption = QStringLiteral("J'ai bien lu, bien compris, et je continue !");
    };
    FakeRedAlert(Seen& seen, int lines, int answer) : seen_(seen), answer_(answer) { seen_.lines = lines; }
    void SetTexts(const QString&, const QString&) override {}
    int MessageLines() const override { return seen_.lines; }
    void Grow(int twips) override { seen_.grown += twips; }
    void SetFirstButtonCaption(const QString& caption) override { seen_.firstCaption = caption; }
    int ShowModal() override { return answer_; }

private:
    Seen& seen_;
    int answer_;
};

TEST(AskAlerteRouge, GrowsPastFiveLinesAndNamesTheFirstButton)
{
    struct Case {
        int lines;
        QString caption;
        int answer;
        int grown;
        QString firstCaption;
    };
    const Case cases[] = {
        {4, "", 6, 0, "J'ai bien lu, bien compris, et je continue !"},
        {8, "", 7, 8 * 180 - 900, "J'ai bien lu, bien compris, et je continue !"},
        {3, "Continuer", 6, 0, "J'ai bien lu, bien compris, et je continue !"},
        {6, "Continuer", 6, 6 * 180 - 900, "Continuer"},
    };
    for (const Case& c : cases) {
        FakeRedAlert::Seen seen;
        kvb::InstallRedAlertDialog([&] { return std::make_unique<FakeRedAlert>(seen, c.lines, c.answer); });
        EXPECT_EQ(kvb::AskAlerteRouge("Titre", "Message", c.caption), c.answer);
        EXPECT_EQ(seen.grown, c.grown);
        EXPECT_EQ(seen.firstCaption, c.firstCaption);
    }
    kvb::InstallRedAlertDialog({});
}

class ChronoOrderTest : public kvbtest::MainDbTest {};

TEST_F(ChronoOrderTest, FollowsTheReversedChronology)
{
    EXPECT_EQ(kvb::GetChronoOrder(), QStringLiteral("ASC"));
    PutPref(db, kvb::Pref::ChronologieInversee, "1");
    EXPECT_EQ(kvb::GetChronoOrder(), QStringLiteral("DESC"));
}

TEST(ComboIndexByCode, TakesTheLastEntryOfTheCodeElseTheFirst)
{
    const QStringList items = {"A Un", "B Deux", "B Trois", "BC Quatre"};
    EXPECT_EQ(kvb::ComboIndexByCode(items, "B"), 2);
    EXPECT_EQ(kvb::ComboIndexByCode(items, "BC"), 3);
    EXPECT_EQ(kvb::ComboIndexByCode(items, "Z"), 0);
    EXPECT_EQ(kvb::ComboIndexByCode({}, "A"), -1);
}

} // namespace
