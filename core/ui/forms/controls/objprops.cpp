#include "core/ui/forms/controls/objprops.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>

namespace kvb {

namespace {

const QWidget& objpropsFrame(const QWidget& widget)
{
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(widget.parentWidget()))
        return *sub;
    return widget;
}

} // namespace

bool VisibleProp(const QWidget& widget)
{
    return !objpropsFrame(widget).isHidden();
}

bool EnabledProp(const QObject& object)
{
    if (const auto* action = qobject_cast<const QAction*>(&object))
        return action->isEnabled();
    if (const auto* widget = qobject_cast<const QWidget*>(&object))
        return !widget->testAttribute(Qt::WA_ForceDisabled);
    return false;
}

QString CaptionProp(const QObject& object)
{
    if (const auto* action = qobject_cast<const QAction*>(&object))
        return action->isSeparator() ? QStringLiteral("-") : action->text();
    const auto* widget = qobject_cast<const QWidget*>(&object);
    if (widget == nullptr)
        return {};
    if (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget->parentWidget()))
        return widget->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    return {};
}

platform::Variant GetObjProp(const QString& property, const QObject* object)
{
    if (object == nullptr)
        return {};
    const bool known = qobject_cast<const QAction*>(object) || qobject_cast<const QWidget*>(object);
    if (!known)
        return {};
    if (property == QLatin1String("Enabled"))
        return EnabledProp(*object);
    if (property == QLatin1String("Caption"))
        return CaptionProp(*object);
    if (property == QLatin1String("Visible")) {
        if (const auto* action = qobject_cast<const QAction*>(object))
            return action->isVisible();
        return VisibleProp(*qobject_cast<const QWidget*>(object));
    }
    return {};
}

} // namespace kvb
