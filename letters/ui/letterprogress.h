// The progress of a letter run over many recipients: the program's progress window captioned
// "Courrier" with its "Annuler" button, and the share done after "Préparation des données...".
#pragma once

namespace kvb {

class LetterProgress {
public:
    LetterProgress();
    ~LetterProgress();
    LetterProgress(const LetterProgress&) = delete;
    LetterProgress& operator=(const LetterProgress&) = delete;

    // Shows the share of done out of total and lets pending events run.
    void Step(int done, int total);
    // "Annuler" was pressed.
    bool Stopped() const;
};

} // namespace kvb
