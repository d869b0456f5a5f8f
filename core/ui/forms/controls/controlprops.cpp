#include "core/ui/forms/controls/controlprops.h"

#include <QVariant>
#include <QWidget>

namespace kvb {

namespace {

// Kept as dynamic properties, so that any widget class carries them.
constexpr const char* controlpropsTag = "Tag";
constexpr const char* controlpropsIndex = "Index";

} // namespace

QString ControlTag(const QWidget& control)
{
    return control.property(controlpropsTag).toString();
}

void SetControlTag(QWidget& control, const QString& tag)
{
    control.setProperty(controlpropsTag, tag);
}

int ControlIndex(const QWidget& control)
{
    const QVariant index = control.property(controlpropsIndex);
    return index.isValid() ? index.toInt() : -1;
}

void SetControlIndex(QWidget& control, int index)
{
    control.setProperty(controlpropsIndex, index);
}

} // namespace kvb
