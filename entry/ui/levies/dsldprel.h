// La fenêtre « Réglement mensuel des prélèv. s/intérêts... » : les prélèvements du mois payés au SIE.
// DSldPrel, "Réglement mensuel des prélèv. s/intérêts..." of the automatic entries: a month's
// levies on interest paid to the office's tax office (SIE), as the 2777 declaration recorded the
// payment kind: one line debiting the compulsory-levy account, posted at once, with the tax
// office's bank details when the transfer goes with the entry.
#pragma once

#include "entry/autoentries/levypayment.h"
#include "entry/ui/autoentries/navautoentrywindow.h"
#include "platform/ui/controls/controlarray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class QMdiArea;

namespace kvb {

class DSldPrel : public NavAutoEntryWindow {
    Q_OBJECT
public:
    explicit DSldPrel(FSaisie& entry, QWidget* parent = nullptr);

    // The months of IFU_VRT, the last one chosen, or the month before the accounting date when its
    // levies are still to pay; false without any month.
    bool init() override;
    // Loads the month "MM/YYYY".
    void InitMois(const QString& month);
    // The instruction under the amount and the tax office's frame, by the piece.
    void maintainTooltip();
    // 0 "Déclaration 2777 du mois...", 1 "Comptabiliser", 2 "Annuler", 3 "Modifier...".
    void Command1_Click(int index) override;

    QComboBox* Combo1 = nullptr;
    QCheckBox* Check1 = nullptr;   // "Réglement automatique :"
    QLabel* lblMode = nullptr;
    QLabel* Label3 = nullptr;      // already paid
    QLabel* PictPrintDecl = nullptr;
    QGroupBox* FrameSie = nullptr;
    platform::ui::ControlArray<QLabel> Label1; // 1 and 2 the levy captions, 19 the instruction
    platform::ui::ControlArray<QPushButton> Command1;

    const LevyPaymentMode& Mode() const { return mode_; }
    double Due() const { return due_; }

protected:
    void OnLoad() override;
    // Each activation loads the month shown again: the declaration may have been made meanwhile.
    void changeEvent(QEvent* event) override;
    // Text1: 0 declared total, 1 compulsory levies, 2 social levies, 11 difference, 12 journal,
    // 13 piece, 14 amount, 20 to 24 the tax office's IBAN, BIC, holder, bank, branch.
    bool validField(int index, QString& prompt) override;

private:
    void post();

    LevyPaymentMode mode_;
    double due_ = 0;
    qint32 levyAccount_ = 0;
};

// The automatic-entry menu's "Réglement mensuel des prélèv. s/intérêts...".
void OpenDSldPrel(QMdiArea* area);

} // namespace kvb
