// What a user does once a window shows itself modally, for the tests of windows that their
// callers show and wait on.
#pragma once

#include "platform/ui/forms.h"

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

namespace kvbtest {

// Acts once the window of class T is shown modally: it may show itself only after other dialogs,
// so it is looked for at each turn of the event loop until then.
template <class T>
void WhenShownModal(std::function<void(T&)> act)
{
    auto* poll = new QTimer;
    auto turns = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, turns, act] {
        T* window = platform::ui::FindForm<T>();
        if (window && window->isVisible() && window->IsShownModal()) {
            poll->deleteLater();
            poll->stop();
            act(*window);
        } else if (++*turns > 2000) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "La fenêtre attendue ne s'est pas affichée : " << typeid(T).name();
        }
    });
    poll->start(1);
}

} // namespace kvbtest
