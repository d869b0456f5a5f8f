// La barre de menus de la fenêtre « Comptabilité » : la zone où se dessine la barre de l'éditeur.
// The picture box PictMenuBar at the top of the main window, in which the maker's menu bar draws
// itself. The bar queues the choices made on it; a mouse-up on the box is the main window's cue
// to run them.
#pragma once

#include <QWidget>
#include <functional>

namespace kvb {

class PictMenuBarBox : public QWidget {
public:
    PictMenuBarBox(QWidget* parent, std::function<void()> onMouseUp);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onMouseUp_;
};

} // namespace kvb
