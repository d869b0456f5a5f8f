// Acts on the account search dialog once a test's call shows it modally.
#pragma once

#include "accounts/ui/search/dfindcpt.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace kvbtest {

inline void WhenDFindCptShown(std::function<void(kvb::DFindCpt&)> act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<kvb::DFindCpt*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                act(*dialog);
                return;
            }
        }
        ADD_FAILURE() << "no search dialog shown";
    });
}

} // namespace kvbtest
