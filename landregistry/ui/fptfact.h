// La fenêtre « Factures dématérialisées » : les factures électroniques du service foncier.
// FPtFact, "Factures dématérialisées": the land-registry e-invoices waiting in the invoices folder
// ("en cours") or archived ("archives"), the detail of the chosen one, marks, the archive search,
// a folder chosen by hand, archiving and the facsimile print.
#pragma once

#include "landregistry/invoices/invoicelist.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeView>

namespace kvb {

class FPtFact : public platform::ui::Window {
    Q_OBJECT
public:
    FPtFact();

    // Builds the list from the folder of the mode; every action that changes the list calls it.
    void Form_Load();
    void afficheModeArchives(bool archives);
    // The detail of the invoice of the current row.
    void MSFlexGrid1_Click();
    // Toggles the mark of the current row.
    void MSFlexGrid1_DblClick();
    // 0 "Fermer", 1 "Archiver la sélection", 2 "Imprimer la sélection", 4 "Imprimer la facture",
    // 5 "Archiver la facture".
    void Command1_Click(int index);
    // The folder chosen by hand, as the folder list gives it.
    void Dir1_Change(const QString& folder);
    // The folder list moved to the drive chosen.
    void Drive1_Change();

    QRadioButton* Option1 = nullptr; // "en cours"
    QRadioButton* Option2 = nullptr; // "archives"
    QLabel* Label1 = nullptr;        // the list's title
    QLabel* LabelArch = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    QGroupBox* FrameRech = nullptr;
    QLineEdit* RechTextBox = nullptr;
    platform::ui::ControlArray<QPushButton> RechCommand;
    QPushButton* Command2 = nullptr; // "Recherche manuelle"
    QGroupBox* FrameChDir = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    platform::ui::ControlArray<QPushButton> Command1;

    // Tests alone: the tests read the window's state through it.
    const QString& ManualFolder() const { return manualFolder_; }

protected:
    void OnLoad() override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool archiveMode() const { return Option2->isChecked(); }
    // The current row's invoice, -1 on the title row or without a detail.
    int currentInvoice() const;
    QList<int> markedRows() const;
    void archiveCurrent();
    void archiveMarked();
    void printCurrent();
    void printMarked();
    void hideFolderChoice();

    std::vector<InvoiceRow> rows_;
    QString manualFolder_;
    QFileSystemModel folders_;
};

// The prints menu's "Factures dématérialisées...": the rights of function 17, then the window,
// centred over the main window and a little above.
void OpenFPtFact();

} // namespace kvb
