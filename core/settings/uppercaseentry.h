// The office's choice of typing in capitals (parameter 52, "Saisie en majuscules"). The
// settings loader sets it each time it loads the settings of an accounting-year database;
// until then it is off.
#pragma once

#include <QString>

namespace kvb {

bool UpperCaseEntry();
void SetUpperCaseEntry(bool on);

// The text upper-cased, in place, when typing in capitals is on.
QString UCaseTextIfPref(QString& text);

// For a key-press handler: the typed character (a Windows-1252 code) replaced by its capital.
// Codes outside 0 to 255, and a character whose capital is two characters, are left alone.
void UCaseKey(int& keyAscii);

// UCaseKey when typing in capitals is on.
void UCaseKeyIfPref(int& keyAscii);

} // namespace kvb
