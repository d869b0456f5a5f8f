// La fenêtre « Editions en série » : les documents imprimés pour chaque compte d'une liste.
// The batch prints window "Editions en série": a list of accounts (added one by one or by a
// pre-selection on fee notes finished on a date), the fee notes of those accounts, and the
// documents to print for each account in one run. Only the kinds whose routines the program has
// are listed; the letter is always offered.
#pragma once

#include "letters/batch/batchprintlist.h"
#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

namespace kvb {

class FSelMan : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FSelMan(QWidget* parent = nullptr);

    std::array<QListWidget*, 3> List1{}; // accounts, kinds, fee notes
    std::array<QLabel*, 3> Label1{};
    std::array<QPushButton*, 6> Command1{};

    // The template chosen for "Courrier"; "" when none.
    const QString& LetterTemplate() const { return letterTemplate_; }

    void Command1_Click(int index);
    // A click on a kind: "Courrier" asks its template.
    void KindClicked(QListWidgetItem* item);
    void Imprimer();

protected:
    void OnLoad() override;

private:
    void showLists();
    void addAccount();
    void preSelect();

    BatchPrintList lists_;
    QString letterTemplate_;
};

} // namespace kvb
