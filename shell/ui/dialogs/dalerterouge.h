// La fenêtre « Attention » : l'alerte rouge, lue et comprise avant de continuer.
// The red warning "DAlerteRouge": a title, a message, and two buttons, "J'ai bien lu, bien
// compris, et je continue !" (answer 6) and "Annuler" (answer 7). AskAlerteRouge prepares it.
#pragma once

#include "core/dialogs/questiondialog.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QPushButton;

namespace kvb {

class DAlerteRouge : public platform::ui::Window, public RedAlertDialog {
    Q_OBJECT
public:
    DAlerteRouge();

    void SetTexts(const QString& title, const QString& message) override;
    int MessageLines() const override;
    void Grow(int twips) override;
    void SetFirstButtonCaption(const QString& caption) override;
    int ShowModal() override;

    QLabel* lblTitre;
    QLabel* lblMes;
    platform::ui::ControlArray<QPushButton> Command1;
    int retVal = 7;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
};

} // namespace kvb
