#include "fees/notecommands/feenotefinish.h"
#include "platform/uiservices/msgbox.h"
#include "tests/fees/note/feenotefixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::FeeSaveChoice;

class FeeNoteFinishTest : public kvbtest::FeeNoteTest {
protected:
    // The save dialog answering choice; every command the run takes is logged.
    kvb::FeeNoteFinishWindow Window(FeeSaveChoice choice)
    {
        return {[this, choice](bool finishing) {
                    log << (finishing ? QStringLiteral("ask Terminer") : QStringLiteral("ask Enregistrer"));
                    return choice;
                },
                [this] {
                    log << QStringLiteral("save");
                    return true;
                },
                [this](bool definitive) {
                    log << (definitive ? QStringLiteral("print definitive") : QStringLiteral("print provisional"));
                    return kvb::FeePrintOutcome::Done;
                }};
    }
    QStringList log;
};

TEST_F(FeeNoteFinishTest, SaveChoices)
{
    const struct {
        FeeSaveChoice choice;
        bool closes;
        const char* command;
    } cases[] = {
        {FeeSaveChoice::Cancelled, false, ""},
        {FeeSaveChoice::WithoutStatement, true, "save"},
        {FeeSaveChoice::ProvisionalStatement, true, "print provisional"},
        {FeeSaveChoice::DefinitiveStatement, true, "print definitive"},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(kvb::EnregistreTaxe(note, Window(c.choice)), c.closes);
        QStringList expected{u"ask Enregistrer"_qs};
        if (*c.command)
            expected << QString::fromLatin1(c.command);
        EXPECT_EQ(log, expected);
    }
}

TEST_F(FeeNoteFinishTest, SettlingAsksAndWaitsForTheCapping)
{
    kvbtest::DialogScript dialogs;
    bool settled = false;
    note.header.ecretStade = 2;
    note.capping.visible = true;
    note.capping.postShown = true;
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"Veuillez d'abord réaliser l'écrêtement en cliquant sur le bouton 'Ecrêter'."_qs);
    kvb::TermineTaxe(note, settled, Window(FeeSaveChoice::WithoutStatement));
    EXPECT_EQ(dialogs.Asked().last().title, u"Ecrêtement requis"_qs);
    EXPECT_TRUE(log.isEmpty());

    note.header.ecretStade = 0;
    const QString question = u"Voulez-vous vraiment terminer cette taxe ?\r\nAttention, vous ne pourrez plus la modifier !"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, question);
    kvb::TermineTaxe(note, settled, Window(FeeSaveChoice::WithoutStatement));
    EXPECT_FALSE(settled);
    EXPECT_EQ(log, QStringList{u"ask Terminer"_qs});
    dialogs.AnswerMsgBox(platform::ui::vbYes, question);
    kvb::TermineTaxe(note, settled, Window(FeeSaveChoice::WithoutStatement));
    EXPECT_TRUE(settled);
    EXPECT_EQ(log.last(), u"save"_qs);
    log.clear();
    kvb::TermineTaxe(note, settled, Window(FeeSaveChoice::DefinitiveStatement));
    EXPECT_EQ(log, QStringList({"ask Terminer", "print definitive"}));
}

} // namespace
