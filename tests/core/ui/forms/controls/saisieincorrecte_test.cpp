#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "tests/core/mdiframefixture.h"
#include "tests/support/dialogscript.h"

namespace {

// Notes which window is active as each question is asked.
class SaisieincorrecteWatchedScript : public kvbtest::DialogScript {
public:
    QList<QWidget*> activeAtQuestion;
    int MsgBox(const QString& prompt, int style, const QString& title) override
    {
        activeAtQuestion.append(kvb::ActiveForm());
        return DialogScript::MsgBox(prompt, style, title);
    }
};

class SaisieIncorrecteTest : public kvbtest::MdiFrameTest {
protected:
    SaisieIncorrecteTest()
    {
        for (platform::ui::Window* form : {&entry, &accounts}) {
            adopt(*form);
            form->Show();
        }
        platform::ui::DoEvents();
    }

    platform::ui::Window entry{QStringLiteral("FSaisie")};
    platform::ui::Window accounts{QStringLiteral("FCpt")};
};

TEST_F(SaisieIncorrecteTest, WarnsUnderItsTitle)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Date hors exercice"));
    kvb::MsgSaisieIncorrecte(QStringLiteral("Date hors exercice"));
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Saisie incorrecte"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbExclamation + platform::ui::vbOKOnly);
}

TEST_F(SaisieIncorrecteTest, AnEmptyTextAsksNothingAndMovesNothing)
{
    kvbtest::DialogScript dialogs;
    kvb::MsgSaisieIncorrecte(QString());
    kvb::MsgSaisieIncorrecteEcr(QString());
    kvb::MsgSaisieIncorrecteOn(QString(), entry);
    EXPECT_TRUE(dialogs.Asked().isEmpty());
    EXPECT_EQ(kvb::ActiveForm(), &accounts);
}

TEST_F(SaisieIncorrecteTest, TheWindowConcernedTakesTheFocusBeforeTheWarning)
{
    SaisieincorrecteWatchedScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Compte inconnu"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Montant nul"));

    ASSERT_EQ(kvb::ActiveForm(), &accounts);
    kvb::MsgSaisieIncorrecteEcr(QStringLiteral("Compte inconnu"));
    kvb::MsgSaisieIncorrecteOn(QStringLiteral("Montant nul"), accounts);
    EXPECT_EQ(dialogs.activeAtQuestion, QList<QWidget*>({&entry, &accounts}));
}

TEST_F(SaisieIncorrecteTest, WithoutTheEntryWindowOnlyTheWarningShows)
{
    entry.Unload();
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Libellé obligatoire"));
    kvb::MsgSaisieIncorrecteEcr(QStringLiteral("Libellé obligatoire"));
    EXPECT_EQ(kvb::ActiveForm(), &accounts);
}

} // namespace
