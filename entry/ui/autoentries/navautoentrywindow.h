// Le socle des fenêtres « Ecriture automatique » menées au clavier : leurs champs validés un par un.
// The automatic-entry dialogs driven by the keyboard layer: their fields validated through
// ValidControl by index, the message of a refusal given by the layer or, on a direct Valid,
// in the "Saisie incorrecte" box.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "entry/ui/autoentries/autoentrywindow.h"

namespace kvb {

class NavKeyWiring;

class NavAutoEntryWindow : public AutoEntryWindow, public NavForm {
    Q_OBJECT
public:
    NavAutoEntryWindow(const QString& name, FSaisie& entry, QWidget* parent = nullptr);

    bool Valid(int index) override;
    bool ValidControl(QString& prompt, QWidget& control) override;

protected:
    // Validates and normalises field index; prompt the message refusing it, if any.
    virtual bool validField(int index, QString& prompt) = 0;
    // A field of the dialog as Text1(index), its keys through the layer.
    QLineEdit* addField(int index, QWidget* parent, int maxLength);

    NavKeyWiring* wiring_;
};

} // namespace kvb
