// La fenêtre « Historique du compte » : un compte des archives, ses lignes de tous les exercices et son solde.
// The archive history of one account ("Historique du compte"): its title, reference, address and
// telephones, its lines across the closed years and the open one, its balance, its oppositions and
// its attachments. Loaded by setting Message to the account's NUM (command(NUM)).
#pragma once

#include "archives/history/archhistory.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <array>

namespace kvb {

class Arch_FHisto : public platform::ui::Window {
    Q_OBJECT
public:
    explicit Arch_FHisto(QWidget* parent = nullptr);

    QGroupBox* Frame1;               // "Compte"
    std::array<QLineEdit*, 7> Text1{}; // N°, Intitulé, Réf., then the telephones
    QPlainTextEdit* Text2;           // the address
    QWidget* Picture2;
    std::array<QPushButton*, 3> Command1{}; // "Imprimer...", "Copier", "Oppositions..."
    QToolButton* ImagePJ;
    QTableWidget* MSFlexGrid1;
    QComboBox* ComboGroup;
    QPushButton* SSCommand2; // the display mode switch
    QLabel* lSolde;

    QString res;
    bool bShow = false;

    enum Column { Star, NoEcr, Date, Jl, Piece, Libelle, Montant, Debit, Credit, Solde, ColumnCount };

    const ArchHistoryAccount& Account() const { return account_; }
    // The display mode the program-wide setting gives: separate debit and credit columns.
    static bool DebitCreditMode();
    // The first time the window shows after a load: its oppositions once, then its attachments.
    void FirstActivation();

protected:
    void OnLoad() override;
    void OnCommand(const QString& name, const QString& argument) override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadAccount(qint32 num);
    void fillGrid();
    void showOppositions();
    void copyLines();
    // "Imprimer...": the account's edition or statement, archived years included.
    void printStatement();
    void switchMode();
    void refreshImagePJ();
    void openAttachments();

    ArchHistoryAccount account_;
    std::vector<ArchHistoryRow> rows_;
    bool oppositionsShown_ = false;
    bool activated_ = false;
};

} // namespace kvb
