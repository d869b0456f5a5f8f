// What a user does once a window shows itself modally, for the tests of windows that their
// callers show and wait on.
#pragma once

#include "platform/ui/windows/forms.h"

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <typeinfo>

namespace kvbtest {

// Acts once the window of class T is shown (modally when modal): it may show itself only after
// other dialogs, so it is looked for at each turn of the event loop until then.
template <class T>
void WhenShownAs(bool modal, std::function<void(T&)> act)
{
    auto* poll = new QTimer;
    auto turns = std::make_shared<int>(0);
    // A window its test never saw must not be answered in the next test.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QObject::connect(poll, &QTimer::timeout, [poll, turns, act, test, modal] {
        if (::testing::UnitTest::GetInstance()->current_test_info() != test) {
            poll->stop();
            poll->deleteLater();
            std::cerr << "La fenêtre attendue par le test " << (test ? test->name() : "?")
                      << " ne s'est pas affichée avant sa fin : " << typeid(T).name() << std::endl;
            return;
        }
        T* window = platform::ui::FindForm<T>();
        if (window && window->isVisible() && (!modal || window->IsShownModal())) {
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

template <class T>
void WhenShownModal(std::function<void(T&)> act)
{
    WhenShownAs<T>(true, std::move(act));
}

// For the windows their caller shows modeless and waits on, events running.
template <class T>
void WhenShownModeless(std::function<void(T&)> act)
{
    WhenShownAs<T>(false, std::move(act));
}

} // namespace kvbtest
