// The main window of the accounting program: the MDI frame that holds every feature window.
// Its menus, timers and start-up come with the shell's later work; this is the frame.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace kvb {

class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    // Where MDI child windows live.
    QMdiArea* Area() const { return area_; }

protected:
    // Closing the frame unloads every loaded window, unless one of them refuses.
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* area_;
};

} // namespace kvb
