// The hidden command control through which windows drive one another: a text such as "INIT" or
// "LOADTMP=12" is handed to a window, which reacts at once. The word before the first "=" names
// the command; whatever follows it, further "=" included, is its argument.
#pragma once

#include <QString>

namespace platform::ui {

struct Command {
    QString name;
    QString argument;
    bool hasArgument = false; // "X=" carries an empty argument, "X" none
};

Command ParseCommand(const QString& text);

} // namespace platform::ui
