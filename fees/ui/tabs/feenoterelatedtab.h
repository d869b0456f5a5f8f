// L'onglet « Taxes liées » de la fenêtre des taxes : les autres taxes du client et les taxes de participation.
// The "Taxes liées" tab of the fee window: the client's other notes and this note's participation
// notes (SSDBGrid1), the one double-clicked opened in the window, and the two commands that
// generate the participation and the emolument-reduction notes, which the window runs.
#pragma once

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include <array>
#include <functional>

namespace kvb {

class FeeNoteRelatedTab : public QWidget {
    Q_OBJECT
public:
    // openNote: the window opens that note (TAXE.NUM) and shows its first tab. generate: 0 the
    // participation note ("NOT2"), 1 the emolument-reduction note ("EMOLREM"); without it the two
    // commands stay disabled.
    using OpenNote = std::function<void(int noteNum)>;
    using Generate = std::function<void(int kind)>;
    FeeNoteRelatedTab(OpenNote openNote, Generate generate, QWidget* parent = nullptr);

    QTableView* SSDBGrid1;
    std::array<QPushButton*, 2> Command5; // "Générer la participation...", "Générer la remise d'émol."

    // What the generation commands depend on beside the client's class.
    struct Rights {
        bool consultation = false; // the consultation program
        bool entryAllowed = true;  // gSaisieOK
        bool collaborator = false;
    };
    // InitAutresTaxes: the notes of client numKVB other than noteNum, and those of fellow notaries
    // whose number begins with noteNumber; clientClass: the client's class.
    void InitAutresTaxes(int numKVB, int noteNum, const QString& noteNumber, const QString& clientClass, const Rights& rights);
    // The TAXE.NUM of a listed row.
    int NoteAt(int row) const;
    void SSDBGrid1_DblClick(int row);

private:
    QStandardItemModel model_;
    OpenNote openNote_;
    Generate generate_;
};

} // namespace kvb
