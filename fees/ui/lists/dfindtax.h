// La fenêtre « Ouvrir une taxe existante : » : trouve une taxe par client, numéro ou objet.
// The fee note search "Ouvrir une taxe existante :": a client's name, a note number, a client as
// class and number, or part of an object; the notes found with their client, and the answer in
// res: the note's TAXE.NUM, "-1" nothing found, "-2" "Nouvelle taxe...", "0" nothing chosen.
#pragma once

#include "platform/ui/windows/window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kvb {

class DFindTax : public platform::ui::Window {
    Q_OBJECT
public:
    DFindTax();

    QComboBox* Combo1;  // 0 "Intitulé ou numéro de taxe", 1 "Objet de la taxe"
    QLineEdit* Text1;
    QPushButton* Command1; // "Chercher"
    QPushButton* Command2; // "Nouvelle taxe..."
    QPushButton* Command3; // "Annuler"
    QTableWidget* SSDBGrid1;
    QLabel* GridCaption;
    QString res = QStringLiteral("0");

    // Answers the note of the row and hides the dialog.
    void ChooseRow(int row);

protected:
    void OnLoad() override;
    // "INIT": the empty grid; "FIND": the search of Text1.
    void OnCommand(const QString& name, const QString& argument) override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Unloaded() override;

private:
    void find();
};

// "Ouvrir la taxe de...": shows the dialog; answers res as a number, and the text searched.
qint32 AskFeeNoteToOpen(QString& searched, bool newNoteEnabled);

} // namespace kvb
