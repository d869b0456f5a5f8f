#include "core/records/tariff/tariffreductionbrackets.h"
#include "core/records/tariff/tariffreductionrules.h"
#include "core/settings/globalsettings.h"
#include "core/users/techintervention.h"
#include "fees/reductions/remmodeditor.h"
#include "tests/core/questionscript.h"
#include "tests/fees/note/feereductionfixture.h"
#include "tests/support/dialogscript.h"

namespace {

using Box = kvb::RemModEditor::Box;

class RemModEditorTest : public kvbtest::FeeReductionTest {
protected:
    void SetUp() override
    {
        FeeReductionTest::SetUp();
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }
    void TearDown() override
    {
        kvb::SetTechSessionOn(false);
        FeeReductionTest::TearDown();
    }

    int Count(const char* sql) { return platform::CLng(db.OpenRecordset(QString::fromLatin1(sql)).Value(u"N")); }

    kvbtest::DialogScript dialogs;
    kvb::RemModEditor editor;
};

TEST_F(RemModEditorTest, NewRuleOfEachTariff)
{
    Rule("D2020_", 7, "01/01/2021", "31/12/2021", {40}, {{100000, 10}});
    editor.Init(-1, 2);
    EXPECT_EQ(editor.Caption(), u"Nouvelle règle de remise (décret du 28 février 2020)"_qs);
    EXPECT_EQ(editor.number, u"008"_qs);
    EXPECT_EQ(editor.start, u"31/12/2022"_qs);
    EXPECT_EQ(editor.ShownRows(), 1);
    EXPECT_EQ(editor.bounds[0], u"100 000,00"_qs);
    EXPECT_EQ(editor.Cap(), 20);
    editor.Init(-1, 1);
    EXPECT_EQ(editor.number, u"001"_qs);
    EXPECT_EQ(editor.bounds[0], u"150 000,00"_qs);
    EXPECT_EQ(editor.R40Warning(), u"Les articles n'autorisant pas un taux de remise supérieur à 010,00% se verront limités à ce taux "
                                   u"au delà de 10\u00a0000\u00a0000,00\u00a0EUR."_qs);
}

TEST_F(RemModEditorTest, RatesHeldToTheCapBelowTenMillions)
{
    editor.Init(-1, 1);
    editor.AddBracket();
    editor.AddBracket();
    editor.bounds[1] = QStringLiteral("1000000");
    editor.bounds[2] = QStringLiteral("10000000");
    const struct {
        int row;
        const char* typed;
        bool valid;
        const char* shown;
        const char* message;
    } cases[] = {
        {1, "15", false, "", "Le pourcentage de remise de cette tranche ne peut excéder 10,00 % !"},
        {1, "10", true, "10,00", ""},
        {1, "-1", false, "", "Le pourcentage de remise doit être supérieur ou égal à zéro !"},
        {2, "15", true, "15,00", ""},
        {2, "40", true, "40,00", ""},
        {2, "40,5", false, "", "Le pourcentage de remise de cette tranche ne peut excéder 40,00 % !"},
    };
    for (const auto& c : cases) {
        editor.rates[c.row] = QString::fromLatin1(c.typed);
        QString message;
        EXPECT_EQ(editor.ValidControl({Box::Rate, c.row}, message), c.valid) << c.row << c.typed;
        EXPECT_EQ(editor.rates[c.row], QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.typed;
    }
}

TEST_F(RemModEditorTest, BoundsInAscendingOrder)
{
    editor.Init(-1, 1);
    for (int i = 0; i < 3; ++i)
        editor.AddBracket();
    editor.bounds[1] = QStringLiteral("600000");
    editor.bounds[3] = QStringLiteral("900000");
    QString message;
    EXPECT_TRUE(editor.ValidControl({Box::Bound, 1}, message));
    EXPECT_EQ(editor.bounds[1], u"600 000,00"_qs);
    editor.bounds[2] = QStringLiteral("100000");
    EXPECT_FALSE(editor.ValidControl({Box::Bound, 2}, message));
    EXPECT_EQ(message, u"Le montant de cette tranche doit être supérieur à 600 000,00 !"_qs);
    EXPECT_EQ(editor.bounds[2], QString());
    editor.bounds[2] = QStringLiteral("950000");
    EXPECT_FALSE(editor.ValidControl({Box::Bound, 2}, message));
    EXPECT_EQ(message, u"Le montant de cette tranche doit être inférieur à 900000 !"_qs);
    // A blank start without rate removes its bracket.
    EXPECT_TRUE(editor.ValidControl({Box::Bound, 2}, message));
    EXPECT_EQ(editor.ShownRows(), 3);
    EXPECT_EQ(editor.bounds[2], u"900000"_qs);
    // The first start cannot be zero.
    editor.bounds[0] = QStringLiteral("0");
    EXPECT_TRUE(editor.ValidControl({Box::Bound, 0}, message));
    EXPECT_EQ(editor.bounds[0], u"150 000,00"_qs);
}

TEST_F(RemModEditorTest, TenBracketsAtMostAndNoneBeforeTheFirst)
{
    editor.Init(-1, 1);
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Il n'est pas permis d'insérer une tranche avant celle de 150\u00a0000,00 EUR !"));
    EXPECT_FALSE(editor.InsertBracket());
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Il n'est pas permis de supprimer la première tranche de 150 000,00 EUR !"));
    EXPECT_EQ(editor.DeleteBracket().box, Box::Rate);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(editor.AddBracket(), i);
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Il n'est pas possible de définir plus de 10 tranches/taux !"));
    EXPECT_FALSE(editor.AddBracket());
    EXPECT_EQ(dialogs.Asked().last().title, u"Ajout impossible"_qs);
    editor.current = 3;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Il n'est pas possible de définir plus de 10 tranches/taux !"));
    EXPECT_FALSE(editor.InsertBracket());
    EXPECT_EQ(dialogs.Asked().last().title, u"Insertion impossible"_qs);
    // A bracket deleted after its question; the rows below move up.
    editor.bounds[3] = QStringLiteral("300 000,00");
    editor.bounds[4] = QStringLiteral("400 000,00");
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment supprimer le tranche de 300 000,00 EUR ?"));
    const kvb::RemModEditor::BoxRef focus = editor.DeleteBracket();
    EXPECT_EQ(focus.box, Box::Bound);
    EXPECT_EQ(focus.row, 3);
    EXPECT_EQ(editor.bounds[3], u"400 000,00"_qs);
    EXPECT_EQ(editor.ShownRows(), 9);
    // Inserting opens a blank row at the current bracket.
    EXPECT_EQ(editor.InsertBracket(), 3);
    EXPECT_EQ(editor.bounds[3], QString());
    EXPECT_EQ(editor.bounds[4], u"400 000,00"_qs);
}

TEST_F(RemModEditorTest, SavedThenChanged)
{
    SetR40(41);
    editor.Init(-1, 1);
    editor.title = QStringLiteral("Ventes");
    editor.end = QStringLiteral("31/12/2023");
    editor.AddBracket();
    editor.bounds[1] = QStringLiteral("10 000 000");
    editor.rates[0] = QStringLiteral("10");
    editor.rates[1] = QStringLiteral("40");
    editor.AddArticles({40, 41, 43});
    // The article typed by hand is left out; the others in the order of ORDRE, as text.
    ASSERT_EQ(editor.Articles().size(), 2);
    EXPECT_EQ(editor.Articles().at(0).reference, u"A. 444-100"_qs);
    EXPECT_EQ(editor.Articles().at(0).reduction, u"max 40%"_qs);
    EXPECT_EQ(editor.Articles().at(1).reduction, u"max 10%"_qs);
    // Article 40 lacks R40: the save warns, then writes.
    dialogs.AnswerMsgBox(platform::ui::vbOK, editor.R40Warning());
    kvb::RemModEditor::BoxRef focus{Box::Number};
    ASSERT_TRUE(editor.Save(focus));
    const int rule = editor.Num();
    EXPECT_GT(rule, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM REMMODART"), 2);
    EXPECT_EQ(kvb::GetRemModArticle(41, 1, QStringLiteral("15/06/2023")), rule);
    EXPECT_EQ(kvb::GetRemModRuleText(rule, 1), u"150 000,00=10,00;10 000 000,00=40,00"_qs);

    // Opened again: a bracket replaced, an article removed.
    editor.Init(rule, 1);
    EXPECT_EQ(editor.title, u"Ventes"_qs);
    EXPECT_EQ(editor.end, u"31/12/2023"_qs);
    EXPECT_EQ(editor.ShownRows(), 2);
    editor.bounds[1] = QStringLiteral("1 000 000");
    editor.rates[1] = QStringLiteral("5");
    editor.selectedArticle = 41;
    EXPECT_TRUE(editor.RemoveArticle());
    ASSERT_TRUE(editor.Save(focus));
    EXPECT_EQ(kvb::GetRemModRuleText(rule, 1), u"150 000,00=10,00;1 000 000,00=5,00"_qs);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM REMMODART"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM REMMOD"), 1);
}

TEST_F(RemModEditorTest, SaveRefusedOnTheFirstFaultyBox)
{
    editor.Init(-1, 1);
    const struct {
        const char* title;
        const char* start;
        const char* end;
        Box box;
        const char* message;
    } cases[] = {
        {"", "31/12/2022", "31/12/2023", Box::Title, "Ce champ est obligatoire !"},
        {"R", "", "31/12/2023", Box::Start, "Cette date est obligatoire !"},
        {"R", "30/12/2022", "31/12/2023", Box::Start, "La date de début ne peut être antérieure à la date comptable !"},
        {"R", "31/12/2022", "32/13/2023", Box::End, "Date invalide !"},
        {"R", "31/12/2022", "30/12/2022", Box::End, "La date de fin doit être postérieure ou égale à la date comptable !"},
    };
    for (const auto& c : cases) {
        editor.title = QString::fromLatin1(c.title);
        editor.start = QString::fromLatin1(c.start);
        editor.end = QString::fromLatin1(c.end);
        dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.message));
        kvb::RemModEditor::BoxRef focus{Box::Number};
        EXPECT_FALSE(editor.Save(focus)) << c.message;
        EXPECT_EQ(focus.box, c.box) << c.message;
        EXPECT_EQ(dialogs.Asked().last().title, u"Enregistrement impossible"_qs);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM REMMOD"), 0);
}

TEST_F(RemModEditorTest, UsedRuleLockedUntilATechnicianUnlocksIt)
{
    const int rule = Rule("", 3, "01/01/2022", "31/12/2023", {40, 41}, {{150000, 10}});
    db.Execute("INSERT INTO REMOBLI (NUMJTX, NUMREMMOD, NUMTAXENOT) VALUES (9, ?, 40)", {rule});
    db.Execute("INSERT INTO REMOBLI (NUMJTX, NUMREMMOD, NUMTAXENOT) VALUES (9, ?, 40)", {rule});
    editor.Init(rule, 1);
    EXPECT_EQ(editor.Caption(), u"Modification d'une règle de remise (décret du 26 février 2016)"_qs);
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("il a été utilisé dans 1 remise(s) de taxe  !"));
    editor.FirstActivation();
    EXPECT_TRUE(editor.Locked());
    EXPECT_TRUE(editor.UnlockShown());
    // An article used in a reduction stays; another one may go.
    editor.selectedArticle = 40;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Cet article ne peut pas être supprimé de cette règle"));
    EXPECT_FALSE(editor.RemoveArticle());
    editor.selectedArticle = 41;
    EXPECT_TRUE(editor.RemoveArticle());
    // Locked, the start date before the accounting date is not checked; the end date is.
    kvb::RemModEditor::BoxRef focus{Box::Number};
    ASSERT_TRUE(editor.Save(focus));
    editor.Init(rule, 1);
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("remise(s) de taxe"));
    editor.FirstActivation();
    kvb::SetTechSessionOn(true);
    editor.Unlock();
    EXPECT_FALSE(editor.Locked());
    // Unlocked by a technician: an end date before the accounting date is taken without a word.
    editor.start = QStringLiteral("31/12/2022");
    editor.end = QStringLiteral("01/06/2022");
    QString message;
    EXPECT_TRUE(editor.ValidControl({Box::End}, message));
}

TEST_F(RemModEditorTest, OverlappingPeriodsAskTouchingOnesPass)
{
    Rule("", 4, "01/01/2020", "31/12/2022", {40}, {{150000, 10}}, "Anciennes ventes");
    editor.Init(-1, 1);
    editor.title = QStringLiteral("Ventes");
    editor.start = QStringLiteral("01/01/2023");
    editor.end = QStringLiteral("31/12/2023");
    editor.AddArticles({40});
    EXPECT_TRUE(editor.ValidListART());
    // One day in common.
    editor.start = QStringLiteral("31/12/2022");
    const QString prompt = u"L'article A. 444-91 ne peut être enregistré dans cette règle-ci car il est déjà présent dans la régle "
                           u"'004 - Anciennes ventes' couvrant la période du 01/01/2020 au 31/12/2022 !"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, prompt);
    kvb::RemModEditor::BoxRef focus{Box::Number};
    EXPECT_FALSE(editor.Save(focus));
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM REMMOD"), 1);
    dialogs.AnswerMsgBox(platform::ui::vbYes, prompt);
    EXPECT_TRUE(editor.ValidListART());
    EXPECT_TRUE(editor.Articles().isEmpty());
}

TEST_F(RemModEditorTest, EvaluationOnTheSelectedArticle)
{
    kvbtest::QuestionScript questions;
    editor.Init(-1, 1);
    editor.AddBracket();
    editor.bounds[1] = QStringLiteral("10 000 000,00");
    editor.rates[0] = QStringLiteral("10");
    editor.rates[1] = QStringLiteral("40");
    editor.AddArticles({40});
    QString caption;
    questions.Answer(36, 1, {{"Text1(64)", "100 000"}});
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Cette assiette ne donne lieu à aucune remise !"));
    EXPECT_FALSE(editor.Evaluate(caption));
    EXPECT_EQ(caption, u"Evaluation de la règle appliquée à l'article A. 444-91 (décret du 26 février 2016)"_qs);
    EXPECT_EQ(dialogs.Asked().last().title, caption);
    questions.Answer(36, 1, {{"Text1(64)", "12 000 000"}});
    std::optional<kvb::RemModEvaluation> e = editor.Evaluate(caption);
    ASSERT_TRUE(e);
    EXPECT_EQ(questions.LastShown().texts.value(u"Label1(65)"_qs), u"Montant de l'assiette objet de la remise"_qs);
    // Without R40 both pairs are held to 10 %, and the article is told so. The 2016 scale:
    // 893,81 for the first 60 000, then 11 940 000 x 0,814 % = 97 191,60; the reduction 10 % of
    // 9 850 000 x 0,814 % = 80 179,00 and of 2 000 000 x 0,814 % = 16 280,00.
    EXPECT_EQ(e->BaseText(), u"12 000 000,00"_qs);
    EXPECT_EQ(e->EmolumentText(), u"98 085,41."_qs);
    EXPECT_EQ(e->ReductionText(), u"9 645,90 EUR"_qs);
    EXPECT_FALSE(e->ContextShown());
    EXPECT_EQ(e->Warning(), u"Cet article n'autorise pas un taux de remise supérieur à 10%.\nIl se voit donc limité à ce taux au delà de "
                            u"10\u00a0000\u00a0000,00\u00a0EUR."_qs);
    // With R40 the context box offers the larger reduction.
    SetR40(40);
    editor.AddArticles({});
    questions.Answer(36, 1, {{"Text1(64)", "12 000 000"}});
    e = editor.Evaluate(caption);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Warning().isEmpty());
    EXPECT_TRUE(e->ContextShown());
    e->SetValue(2);
    // 8 017,90 + 40 % of 16 280,00.
    EXPECT_EQ(e->ReductionText(), u"14 529,90 EUR"_qs);
    EXPECT_TRUE(e->Detail().contains(u"40,00 %"_qs));
    questions.Answer(36, 0);
    EXPECT_FALSE(editor.Evaluate(caption));
}

} // namespace
