// La fenêtre « Ecriture modèles » : l'édition d'une écriture modèle.
// The editor of one model entry DModele ("Ecriture modèles"): the lines in a grid edited through
// one floating box, the box of label variables, the periodicity and the alert boxes of each
// periodicity. The rules live in ModelEditor; the window shows it.
#pragma once

#include "entry/models/modeleditor.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kvb {

class DModele : public platform::ui::Window {
    Q_OBJECT
public:
    DModele();

    ModelEditor& Model() { return model_; }
    int retVal() const { return model_.RetVal(); }

    QTableWidget* MSFlexGrid1;
    QLineEdit* Text1;  // the cell editor
    QComboBox* Combo1; // "Insérer une variable"
    QComboBox* Combo2; // periodicity
    QComboBox* Combo3; // weekday
    platform::ui::ControlArray<QWidget> PictAlerte;
    platform::ui::ControlArray<QLineEdit> Text2;
    // 0 "Ajouter une ligne", 1 "Insérer une ligne", 2 "Ok", 3 "Annuler", 4 "Supprimer une ligne".
    platform::ui::ControlArray<QPushButton> Command1;

    void init(const QString& sTitre, qint32 num);
    void Command1_Click(int index);
    // The check of an alert box on leaving it; false (the focus back in it) with the message.
    bool ValidControl(int index, QString& mes);
    // The window shows the model again.
    void Sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void periodicityLayout();
    void readBoxes();
    void insertVariable(int index);

    ModelEditor model_;
    bool syncing_ = false;
};

} // namespace kvb
