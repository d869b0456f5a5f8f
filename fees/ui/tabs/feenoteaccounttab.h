// L'onglet « Comptabilité » de la fenêtre des taxes : les écritures et les soldes du compte client.
// The "Comptabilité" tab of the fee window: the client account's entry lines (the text rows with
// the fee postings folded as ComboGroup says, the archived years first when CheckArchive is ticked,
// or the plain entries grid in a previous year's database), its balances, and the commands that
// print the account, add chosen lines to the note, start a letter and open the account's
// oppositions or tasks. The window gives it its note and the line it adds to the note.
#pragma once

#include "accounts/ui/tabs/clientlinesmodel.h"
#include "accounts/ui/lookup/entrylinesmodel.h"
#include "fees/note/feenote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <array>
#include <functional>

namespace kvb {

class FeeNoteAccountTab : public QWidget {
    Q_OBJECT
public:
    // addLine: the window adds a fee line of that amount and label to the note (Part of its line
    // commands); false when it refused, and the entry lines stay unmarked.
    using AddLine = std::function<bool(double amount, const QString& label)>;
    FeeNoteAccountTab(const FeeNote& note, AddLine addLine, QWidget* parent = nullptr);
    ~FeeNoteAccountTab() override;

    QTableView* SSDBGrid2;   // the account's entry lines
    QTableView* SSDBGrid6;   // the same as text rows, fee postings grouped, archive included
    QComboBox* ComboGroup;
    QCheckBox* CheckArchive; // "Inclure l'archive"
    std::array<QLabel*, 2> lSolde;  // "Solde", "Solde à venir"
    QLabel* lblSoldeAVenir;
    QPushButton* SSCommand2; // "D/C"
    std::array<QPushButton*, 5> Command3; // "Imprimer", "Ajouter dans la taxe...", "Courrier...", "Oppositions...", "Tâches..."

    // InitHisto: the tab (re)filled for the note's client.
    void InitHisto();
    void Command3_Click(int index);
    void ComboGroup_Click();
    void CheckArchive_Click();
    void SSCommand2_Click();

    bool GroupedView() const { return !SSDBGrid6->isHidden(); }

private:
    void layoutDebitCredit();
    QList<int> selectedRows(const QTableView* grid) const;
    QString selection() const;
    void addToNote();

    const FeeNote& note_;
    AddLine addLine_;
    EntryLinesModel lines2_{EntryLinesModel::Layout::Account};
    ClientLinesModel lines6_;
};

} // namespace kvb
