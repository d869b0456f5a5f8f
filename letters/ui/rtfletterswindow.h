// The letters window of the RTF editor in the program: loaded once (at the opening of a year when
// the office's letterhead picture exists, or when the user activates it), shown from "Utilitaires"
// ▸ "Traitement des courriers...", from the start of a letter for an account and from an attached
// letter of an account. The program ini's PARAM / COURRIERS_RTF = 0 turns it off: the rich-text
// letters window serves alone.
#pragma once

#include <QString>

namespace kvb {

class FCourrierRTF;

namespace letters {

// The editor is offered: not turned off in the program ini.
bool RtfComponentPresent();
// The window when loaded, nullptr otherwise.
FCourrierRTF* LoadedFCourrierRTF();
// Loads the window hidden, with its editor: LoadLettersWindow.
FCourrierRTF& LoadLettersWindow();
// Started when it was not since its last closing, shown and focused.
void ShowFCourrierRTF(FCourrierRTF& window);
// "Traitement des courriers...": the RTF editor's window when offered and Ctrl is not held (loaded
// after the activation question when it is not yet), the rich-text letters window otherwise.
void ShowLettersWindow();
// Opens the attached letter file for the account whose NUM is the trimmed text.
void OpenLetterAttachment(const QString& path, const QString& account);
// The loader of a year's opening and the opener of the attached letters.
void InstallRtfLettersWindow();

} // namespace letters
} // namespace kvb
