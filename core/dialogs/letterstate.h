// What the program knows of the letters at any moment: whether the RTF letter editor is loaded,
// whether an account list runs a mailing, and the user's switch between RTF and Word letters in
// the letter question.
#pragma once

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

} // namespace kvb
