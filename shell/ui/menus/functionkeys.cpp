#include "shell/ui/menus/functionkeys.h"

#include "core/ui/forms/keyboard/keystates.h"

namespace kvb {

namespace {

const FunctionKeyCommand functionkeysCommands[] = {
    {vbKeyF12, "menuHelp", 11},    {vbKeyF4, "MenuCompta", 1},   {vbKeyF7, "MenuCompta", 31},
    {vbKeyF5, "MenuTaxe", 1},      {vbKeyF6, "MenuTaxe", 2},     {vbKeyF2, "MenuConsulte", 0},
    {vbKeyF3, "MenuConsulte", 2},  {vbKeyF11, "MenuConsulte", 7}, {vbKeyF9, "MenuUtil", 0},
};

} // namespace

std::span<const FunctionKeyCommand> FunctionKeyCommands()
{
    return functionkeysCommands;
}

void ShortCutTest(const ShortCutPoll& poll)
{
    if (!poll.mainWindowUsable)
        return;
    // With Ctrl a function key is another key: Ctrl+F4 closes the active inner window, Ctrl+F1
    // and Ctrl+F11 are menu shortcuts.
    const bool control = poll.keyDown(vbKeyControl);
    for (const FunctionKeyCommand& command : functionkeysCommands) {
        if (!control && poll.keyDownThrottled(command.vbKey))
            poll.run(QString::fromLatin1(command.array), command.index);
    }
    if (poll.keyDown(vbKeyQ) && poll.keyDown(vbKeyControl))
        poll.run(QStringLiteral("MenuCompta"), 38);
}

} // namespace kvb
