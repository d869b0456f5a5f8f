#include "shell/dialogs/questletters.h"
#include "tests/support/temptree.h"

#include <gtest/gtest.h>

namespace {

const kvb::QuestLetterFolders questlettersFolders{"R\\", "W\\", "P\\"};

TEST(ChooseQuestLetters, ListsRtfWordOrPlainLettersAndOffersTheSwitch)
{
    const struct {
        const char* name;
        int mode;
        kvb::LetterState state;
        bool wordAvailable;
        bool forceWord;
        bool showing;
        const char* folder;
        const char* caption;
        int iCasCourrier;
        const char* switchCaption;
    } cases[] = {
        {"rtf editor, nothing asked", 3, {.rtfEditorLoaded = true}, true, false, false, "R\\Lettres-types\\",
         "Courrier RTF", 1, "Courriers Word..."},
        {"ini forces Word", 3, {.rtfEditorLoaded = true}, true, true, false, "W\\Lettres-types\\", "Courrier Word", 2,
         "Courriers RTF..."},
        {"ini forces Word, dialog already showing", 3, {.rtfEditorLoaded = true}, true, true, true,
         "R\\Lettres-types\\", "Courrier RTF", 1, "Courriers Word..."},
        {"switch asked", 3, {.rtfEditorLoaded = true, .switchToWordAsked = true}, true, false, true,
         "W\\Lettres-types\\", "Courrier Word", 2, "Courriers RTF..."},
        {"mailing keeps RTF and hides the switch", 3,
         {.rtfEditorLoaded = true, .mailingInProgress = true, .switchToWordAsked = true}, true, true, false,
         "R\\Lettres-types\\", "Courrier RTF", 1, ""},
        {"rtf without Word: no switch", 3, {.rtfEditorLoaded = true}, false, false, false, "R\\Lettres-types\\",
         "Courrier RTF", 1, ""},
        {"no rtf editor, Word there", 3, {}, true, false, false, "W\\Lettres-types\\", "Courrier Word", 2, ""},
        {"neither", 3, {}, false, false, false, "P\\Lettres-types\\", "Courrier", 3, ""},
        {"shares due, rtf", 46, {.rtfEditorLoaded = true}, true, false, false, "R\\Participations dues\\",
         "Courrier RTF", 0, ""},
        {"shares to receive, Word", 47, {}, true, false, false, "W\\Participations à recevoir\\", "Courrier Word", 0, ""},
        {"cheques not debited, plain", 50, {}, false, false, false, "P\\Chèques non débités\\", "Courrier", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvb::LetterState state = c.state;
        const kvb::QuestLetterSource source = kvb::ChooseQuestLetters(
            {.mode = c.mode, .folders = questlettersFolders, .wordAvailable = c.wordAvailable,
             .forceWord = c.forceWord, .dialogShowing = c.showing},
            state);
        EXPECT_EQ(source.folder, QString::fromUtf8(c.folder));
        EXPECT_EQ(source.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(source.iCasCourrier, c.iCasCourrier);
        EXPECT_EQ(source.switchCaption, QString::fromUtf8(c.switchCaption));
    }
}

TEST(ChooseQuestLetters, TheSwitchGoesToWordAndBackToRtf)
{
    kvb::LetterState state{.rtfEditorLoaded = true};
    const kvb::QuestLetterInputs inputs{.folders = questlettersFolders, .wordAvailable = true, .dialogShowing = true};
    kvb::QuestLetterSource listed = kvb::ChooseQuestLetters(inputs, state);
    kvb::SwitchQuestLetters(listed, state);
    listed = kvb::ChooseQuestLetters(inputs, state);
    EXPECT_EQ(listed.iCasCourrier, 2);
    EXPECT_TRUE(state.wordLettersChosen);
    EXPECT_FALSE(state.switchToWordAsked) << "the switch asked holds for one choice";

    kvb::SwitchQuestLetters(listed, state);
    listed = kvb::ChooseQuestLetters(inputs, state);
    EXPECT_EQ(listed.iCasCourrier, 1);
    EXPECT_FALSE(state.wordLettersChosen);
    EXPECT_FALSE(state.switchToWordAsked);
}

class QuestLetterTemplatesTest : public kvbtest::TempTreeTest {};

TEST_F(QuestLetterTemplatesTest, ListsTheLettersWithoutTheFilesThatAreNone)
{
    for (const char* file : {"Relance.rtf", "accnot2.RTF", "his.rtf", "Entête vierge.rtf", "Mailing DAS2.rtf",
                             "Avis.rtf", "notes.txt"})
        makeFile(QStringLiteral("data/Courriers/Lettres-types/") + QString::fromUtf8(file));
    const QString folder = path(QStringLiteral("data/Courriers/Lettres-types/"));
    EXPECT_EQ(kvb::QuestLetterTemplates(folder, 3), QStringList({"accnot2", "Avis", "Relance"}));
    EXPECT_EQ(kvb::QuestLetterTemplates(folder, 46), QStringList({"Avis", "Relance"}));
    EXPECT_TRUE(kvb::QuestLetterTemplates(path(QStringLiteral("data/absent/")), 3).isEmpty());
}

} // namespace
