// The wizard's progress kept in the parameters so that it survives a quit: the state of each
// step (parameter 154, " 1/ 1/ 0/…", ten items) and the result of each manual check (parameter
// 155, "1/1/0/2/1/1/").
#pragma once

#include <QList>
#include <QString>

namespace kvb {

constexpr int SwitchOverSteps = 7;
constexpr int SwitchOverChecks = 6;

// The items of a "/"-separated list, numbered from 1: item k of the text, 0 when missing or
// unreadable (blanks ignored).
int SwitchOverItem(const QString& text, int k);

// Parameter 154 read: the state of step 1 to 10.
QList<int> ReadSwitchOverSteps();

// EtapePrecDone: the first step before step whose state is 0, or 0 when all are done.
int EtapePrecDone(int step);

// MaintainEtape: the step's state written back among the ten, and the switch-over marked under
// way (parameter 153 at "1").
void MaintainEtape(int step, int state);

// The first step (1 to 7) not yet done, 0 when all are.
int FirstUndoneStep();

// The highest step done, 0 when none.
int LastDoneStep();

// Parameter 155: the six checks' result indexes written and read.
void WriteSwitchOverChecks(const QList<int>& results);
QList<int> ReadSwitchOverChecks();

// The manual checks all say "correct": parameter 155 holds neither "0" nor "2".
bool SwitchOverChecksPassed();

// Parameter 153 read as a number (0 when empty).
int SwitchOverState();

} // namespace kvb
