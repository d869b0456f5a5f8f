#include "core/ui/forms/keyboard/undotext.h"

#include "core/ui/forms/keyboard/textboxtraits.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

namespace kvb {

namespace {

QString& undotextKept()
{
    static QString text;
    return text;
}

class UndoTextKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto* box = static_cast<QWidget*>(watched);
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && IsTextBox(*box))
            SetUndoText(BoxText(*box));
        return false;
    }
};

} // namespace

void SetUndoText(const QString& text)
{
    undotextKept() = text;
}

QString UndoText()
{
    return undotextKept();
}

void KeepUndoTextOnFocus()
{
    static bool installed = false;
    if (installed || QCoreApplication::instance() == nullptr)
        return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new UndoTextKeeper(QCoreApplication::instance()));
}

} // namespace kvb
