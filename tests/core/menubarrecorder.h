// The maker's menu-bar component as a test double: it notes every call and hands out the choices
// a test queues.
#pragma once

#include "core/ui/forms/menus/menubar.h"

#include <QStringList>
#include <deque>

namespace kvbtest {

// Replaces the menu-bar component in tests, turning most calls into one line of text in a shared
// list, so that a test can compare both the calls and their order. What does not fit in a line,
// the widgets and the menu description, is kept aside and holds the latest value only. In the
// other direction, a test fills the queue beforehand and GetNextEvent hands the events out first
// in, first out.
class MenuBarRecorder : public kvb::MenuBarComponent {
public:
    QStringList calls;
    QWidget* popUpBar = nullptr;
    QWidget* createdIn = nullptr;
    QString description;
    std::deque<kvb::MenuBarEvent> queued;

    void CreateMenuBar(const QString& bar, QWidget* picture, int left, int top, int width, int height,
                       const QString& text) override
    {
        createdIn = picture;
        description = text;
        // A bar "Main" at 0, 0 of 640 by 24 is noted as "Create Main 0 0 640 24".
        calls << QStringLiteral("Create %1 %2 %3 %4 %5").arg(bar).arg(left).arg(top).arg(width).arg(height);
    }
    void MenuShortCutSet(const QString& bar, const QString& key, const QString& shortcut) override
    {
        calls << QStringLiteral("ShortCut %1 %2 %3").arg(bar, key, shortcut);
    }
    std::optional<kvb::MenuBarEvent> GetNextEvent() override
    {
        // An empty queue means no choice is waiting.
        if (queued.empty())
            return std::nullopt;
        // Copied first, as pop_front destroys the element.
        kvb::MenuBarEvent event = queued.front();
        queued.pop_front();
        return event;
    }
    void MenuEnabledSet(const QString& bar, const QString& key, bool enabled) override
    {
        // The flag is written as 1 or 0.
        calls << QStringLiteral("Enabled %1 %2 %3").arg(bar, key).arg(enabled);
    }
    void MenuVisibleSet(const QString& bar, const QString& key, bool visible) override
    {
        calls << QStringLiteral("Visible %1 %2 %3").arg(bar, key).arg(visible);
    }
    void MenuCaptionSet(const QString& bar, const QString& key, const QString& caption) override
    {
        calls << QStringLiteral("Caption %1 %2 %3").arg(bar, key, caption);
    }
    void MenuCheckedSet(const QString& bar, const QString& key, bool checked) override
    {
        calls << QStringLiteral("Checked %1 %2 %3").arg(bar, key).arg(checked);
    }
    void MenuPopUp(QWidget* menuBar, const QString& text, int screenX, int screenY) override
    {
        popUpBar = menuBar;
        calls << QStringLiteral("PopUp %1 %2 %3").arg(text).arg(screenX).arg(screenY);
    }
};

} // namespace kvbtest
