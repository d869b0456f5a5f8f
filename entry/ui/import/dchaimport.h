// La fenêtre « Report des écritures MERUSA (ORV) » : les écritures de l'autre logiciel reportées au journal 70.
// DChaImport: the entries of the office's other bookkeeping program (MERUSA) before they are
// carried into journal 70. It lists the file's lines with the accounts they matched (an unknown
// account in red), prints the list, and posts the whole file as one entry at the accounting date.
#pragma once

#include "entry/imports/merusaimport.h"
#include "platform/ui/windows/window.h"

#include <QPushButton>
#include <QTableWidget>
#include <array>

namespace kvb {

class DChaImport : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DChaImport(QWidget* parent = nullptr);

    // Reads and matches the file and fills the list; false when there is nothing to show.
    bool init();
    // The list on paper (after the print dialog).
    void Imprime();
    // Posts the list; the file then takes its posted name.
    void Comptabiliser();

    QTableWidget* MSFlexGrid2;
    // Command1[0] "Imprimer la liste...", Command1[2] "Comptabiliser", Command1[4] "Fermer".
    std::array<QPushButton*, 5> Command1{};
    // The window hid itself to print: its opener shows it again.
    bool bShowAfterHide = false;

    void Command1_Click(int index);
    const MerusaFile& File() const { return file_; }

protected:
    void OnLoad() override;
    void showEvent(QShowEvent* event) override;

private:
    void addRow(const MerusaRow& row);

    MerusaFile file_;
};

// The utilities menu's opener: init, then the window shown modally again after each print.
void OpenDChaImport();

} // namespace kvb
