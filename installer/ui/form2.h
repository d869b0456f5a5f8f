// La fenêtre de progression de l'installateur : l'état de la mise à jour et le fichier copié.
// The installer's progress window: the state of the run and the file being copied, painted at
// once without letting the user's clicks in.
#pragma once

#include "platform/ui/windows/window.h"

class QLabel;

namespace kvb {

class Form2 : public platform::ui::Window {
    Q_OBJECT
public:
    Form2();

    QLabel* Label1; // the state: "Mise à jour en cours..."
    QLabel* Label2; // the file being copied

    void ShowFile(const QString& file);
};

} // namespace kvb
