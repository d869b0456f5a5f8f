// A window left waiting modally for a click that no test gives would hang the whole test program:
// the watch fails the running test, naming the window, and closes it from its title bar (as
// "Annuler"), so that the code under test runs on and the next tests still run.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace kvbtest {

class ModalWatch : public QObject {
public:
    // idleTurns: how many turns of the event loop (25 ms each) the same window may wait on top.
    explicit ModalWatch(int idleTurns = 200) : idleTurns_(idleTurns)
    {
        connect(&timer_, &QTimer::timeout, this, [this] { check(); });
        timer_.start(25);
    }

private:
    void check()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (top != top_) {
            top_ = top;
            turns_ = 0;
            return;
        }
        if (top == nullptr || ++turns_ < idleTurns_)
            return;
        turns_ = 0;
        const std::string name = top->metaObject()->className();
        ADD_FAILURE() << "Une fenêtre modale attend un clic que le test n'a pas prévu : " << name << " \""
                      << top->windowTitle().toStdString() << "\" ; elle est fermée comme par sa case de fermeture.";
        top->close();
        if (top_ && top_->isVisible() && QApplication::activeModalWidget() == top_) {
            // It refused to close: waiting on would hang every test left; stopping names it.
            std::cerr << "La fenêtre modale " << name << " refuse de se fermer : arrêt du programme de test." << std::endl;
            std::abort();
        }
    }

    QTimer timer_;
    QPointer<QWidget> top_;
    int turns_ = 0;
    int idleTurns_;
};

} // namespace kvbtest
