#include "core/settings/uppercaseentry.h"

#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

bool& upperCaseEntryState()
{
    static bool on = false;
    return on;
}

} // namespace

bool UpperCaseEntry()
{
    return upperCaseEntryState();
}

void SetUpperCaseEntry(bool on)
{
    upperCaseEntryState() = on;
}

QString UCaseTextIfPref(QString& text)
{
    if (UpperCaseEntry())
        text = platform::UCase(text);
    return text;
}

void UCaseKey(int& keyAscii)
{
    if (keyAscii < 0 || keyAscii > 255)
        return;
    // A capital that is two characters ("ß") keeps the character as typed.
    const QString capital = platform::UCase(platform::Chr(keyAscii));
    if (capital.size() == 1)
        keyAscii = platform::Asc(capital);
}

void UCaseKeyIfPref(int& keyAscii)
{
    if (UpperCaseEntry())
        UCaseKey(keyAscii);
}

} // namespace kvb
