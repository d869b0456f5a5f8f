/*
 * Cuts a command text in two without trimming either part: "A=b=c" gives name "A" and argument
 * "b=c".
 */
#include "platform/uiservices/command.h"

namespace platform::ui {

Command ParseCommand(const QString& text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {text, QString(), false};
    return {text.left(equals), text.mid(equals + 1), true};
}

} // namespace platform::ui
