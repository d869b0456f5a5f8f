#include "core/ui/forms/keyboard/focusmove.h"

#include "core/ui/forms/controls/controlprops.h"
#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/controls/objprops.h"
#include "core/ui/forms/keyboard/textboxtraits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kvb {

namespace {

// The window's widgets in tab order: its part of the focus chain of its top-level window.
std::vector<QWidget*> focusmoveTabOrder(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget = window.nextInFocusChain(); widget != nullptr && widget != &window;
         widget = widget->nextInFocusChain()) {
        if (window.isAncestorOf(widget))
            controls.push_back(widget);
    }
    return controls;
}

bool focusmoveEligible(const QWidget& control)
{
    if (IsTextBox(control) || qobject_cast<const QComboBox*>(&control) != nullptr
        || qobject_cast<const QCheckBox*>(&control) != nullptr
        || qobject_cast<const QRadioButton*>(&control) != nullptr)
        return true;
    return qobject_cast<const QPushButton*>(&control) != nullptr && ControlTag(control).contains(QLatin1String("TAB"));
}

// Tall multi-line boxes and boxes with a vertical bar keep the caret where the user left it.
bool focusmoveKeepsSelection(const QWidget& control)
{
    return IsLeftAlignedBox(control)
        && ((IsMultiLineBox(control) && BoxHeightTwips(control) > 405) || BoxScrollBars(control) == 2);
}

} // namespace

void MoveFocusNext(QWidget& window, QWidget& control)
{
    MoveFocus(window, control, 1);
}

void MoveFocusPrev(QWidget& window, QWidget& control)
{
    MoveFocus(window, control, -1);
}

void MoveFocus(QWidget& window, QWidget& control, int direction)
{
    if (ControlTag(control).contains(QLatin1String("NONEXT")))
        return;
    const std::vector<QWidget*> controls = focusmoveTabOrder(window);
    const auto start = std::find(controls.begin(), controls.end(), &control) - controls.begin();
    const auto count = static_cast<qsizetype>(controls.size());
    if (start < count) {
        for (qsizetype position = start + direction; position >= 0 && position < count; position += direction) {
            QWidget& candidate = *controls[position];
            // A control of a hidden frame (another mode's fields of a shared dialog) cannot take
            // the focus: given it, the keys typed next would go nowhere.
            if (!VisibleProp(candidate) || !candidate.isVisibleTo(&window) || !focusmoveEligible(candidate))
                continue;
            if (ControlTag(candidate).contains(QLatin1String("NOTAB")) || !EnabledProp(candidate)) {
                MoveFocus(window, candidate, direction);
            } else {
                if (!focusmoveKeepsSelection(candidate))
                    SelectAllText(candidate);
                candidate.setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            return;
        }
    }
    SetFocusSafe(window);
}

} // namespace kvb
