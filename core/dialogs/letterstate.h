// What the program knows of the letters at any moment: whether the RTF letter editor is loaded,
// whether an account list runs a mailing, and the user's switch between RTF and Word letters in
// the letter question.
#pragma once

#include <functional>

namespace kvb {

struct LetterState {
    bool rtfEditorLoaded = false;
    bool mailingInProgress = false;
    // "Courriers Word..." was clicked: the next listing shows Word letters.
    bool switchToWordAsked = false;
    // Word letters are the ones listed by the user's choice; "Ok" remembers it in the ini.
    bool wordLettersChosen = false;
};

LetterState& Letters();

// At the opening of an accounting year: loads the letters window of the RTF editor, hidden, when
// the office has made its letterhead picture. The letters install it; nothing happens without it.
void InstallLettersWindowLoader(std::function<void()> loader);
void LoadLettersWindowAtOpening();

} // namespace kvb
