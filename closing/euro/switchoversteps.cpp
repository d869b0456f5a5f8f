#include "closing/euro/switchoversteps.h"

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

constexpr int switchStoredItems = 10;
constexpr Pref switchStepsPref = Pref(154);  // "Etapes du basculement"
constexpr Pref switchChecksPref = Pref(155); // "Controles du basculement"

} // namespace

int SwitchOverItem(const QString& text, int k)
{
    const QStringList items = text.split(u'/');
    if (k < 1 || k > items.size())
        return 0;
    return int(platform::Val(QString(items.at(k - 1)).remove(u' ')));
}

QList<int> ReadSwitchOverSteps()
{
    const QString text = ReadPref(switchStepsPref);
    QList<int> states;
    for (int k = 1; k <= switchStoredItems; ++k)
        states.append(SwitchOverItem(text, k));
    return states;
}

int EtapePrecDone(int step)
{
    const QList<int> states = ReadSwitchOverSteps();
    for (int k = 1; k < step && k <= switchStoredItems; ++k)
        if (states.at(k - 1) == 0)
            return k;
    return 0;
}

void MaintainEtape(int step, int state)
{
    QList<int> states = ReadSwitchOverSteps();
    if (step >= 1 && step <= switchStoredItems)
        states[step - 1] = state;
    QString text;
    for (const int value : states)
        text += (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value) + QLatin1Char('/');
    WritePref(switchStepsPref, text);
    WritePref(Pref::EtatBasculementEuro, QStringLiteral("1"));
}

int FirstUndoneStep()
{
    const QList<int> states = ReadSwitchOverSteps();
    for (int k = 1; k <= SwitchOverSteps; ++k)
        if (states.at(k - 1) == 0)
            return k;
    return 0;
}

int LastDoneStep()
{
    const QList<int> states = ReadSwitchOverSteps();
    int last = 0;
    for (int k = 1; k <= switchStoredItems; ++k)
        if (states.at(k - 1) == 1)
            last = k;
    return last;
}

void WriteSwitchOverChecks(const QList<int>& results)
{
    QString text;
    for (const int value : results)
        text += QString::number(value) + QLatin1Char('/');
    WritePref(switchChecksPref, text);
}

QList<int> ReadSwitchOverChecks()
{
    const QString text = ReadPref(switchChecksPref);
    QList<int> results;
    for (int k = 1; k <= SwitchOverChecks; ++k)
        results.append(SwitchOverItem(text, k));
    return results;
}

bool SwitchOverChecksPassed()
{
    const QString text = ReadPref(switchChecksPref);
    return !text.contains(u'0') && !text.contains(u'2');
}

int SwitchOverState()
{
    return int(platform::Val(ReadPref(Pref::EtatBasculementEuro).trimmed()));
}

} // namespace kvb
