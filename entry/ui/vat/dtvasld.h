// La fenêtre « Ecriture automatique » « Solde comptes TVA » : les soldes des comptes de TVA en fin de mois.
// DTvaSld, "Solde comptes TVA..." of the automatic entries: the month-end balances of the VAT
// accounts carried over to 44550000, and optionally the payment of the VAT due, handed to the
// entry window's draft in one "Ok". Its fields go through the keyboard layer and ValidControl.
#pragma once

#include "entry/autoentries/vatbalance.h"
#include "entry/ui/autoentries/navautoentrywindow.h"
#include "platform/ui/controls/controlarray.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

class QMdiArea;

namespace kvb {

class DTvaSld : public NavAutoEntryWindow {
    Q_OBJECT
public:
    explicit DTvaSld(FSaisie& entry, QWidget* parent = nullptr);

    // The month ends and the rows of the accounting month: always shown.
    bool init() override;
    void FormatSoldes();
    // 0 "Ok", 2 "Annuler".
    void Command1_Click(int index) override;
    // A month option: every row again for its month end.
    void Option1_Click(int index);
    void Check1_Click();

    platform::ui::ControlArray<QLabel> Label2; // 0 to 4 the rows' account names
    platform::ui::ControlArray<QLabel> Label4; // 0 to 4 the rows' values
    platform::ui::ControlArray<QRadioButton> Option1; // 0 the accounting month, 1 the month before
    QCheckBox* Check1;                                // "Règlement automatique"
    platform::ui::ControlArray<QPushButton> Command1;

    const VatBalance& Balance() const { return balance_; }

protected:
    void OnLoad() override;
    // Text1 0 to 4 the rows' accounts, 5 "Journal", 6 "Pièce", 7 "Montant".
    bool validField(int index, QString& prompt) override;

private:
    void showRow(int r);

    VatBalance balance_;
    std::array<QDate, 2> monthEnds_;
};

// The automatic-entry menu's "Solde comptes TVA...".
void OpenDTvaSld(QMdiArea* area);

} // namespace kvb
