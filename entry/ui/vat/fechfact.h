// La fenêtre « Echéancier des factures » : les factures fournisseurs de l'étude en attente de paiement.
// FEchFact, "Echéancier des factures" of the automatic entries: the office's supplier invoices
// waiting for their payment, sorted and filtered, their due date, payment kind, cheque address
// and bank details corrected field by field, deleted, printed, and paid.
#pragma once

#include "entry/schedule/schedulerows.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class FEchFact : public platform::ui::Window {
    Q_OBJECT
public:
    // The frame's fields by index: 0 due date, 1 payment kind, 2–6 address lines, 7 and 8 order
    // lines, 9–15 bank code to beneficiary, 16 IBAN, 17 BIC, 18 country; 19 the supplier filter.
    enum Field : int {
        fDate = 0, fPiece = 1, fAdr1 = 2, fAdr5 = 6, fOrd1 = 7, fOrd2 = 8, fCdBq = 9, fCle = 12, fBenef = 15,
        fIban = 16, fPays = 18, fFilter = 19
    };

    explicit FEchFact(bool advanceMode, QWidget* parent = nullptr);

    // 1 when invoices are listed, 0 when the schedule is empty, -1 when the office journal is
    // missing (its message shown).
    int init();
    // Fills the frame from the current line; readOnly: the frame cannot be typed in.
    void doLoad(bool readOnly);
    // Checks and saves one field of the frame (the filter reloads the list); false with the
    // refusal in message.
    bool ValidControl(int index, QString& message);
    void ImprListe();
    // 0 "Comptabiliser le règlement...", 1 "Modifier", 2 "Imprimer la liste...", 3 "Supprimer".
    void Command1_Click(int index);
    void LoadList();

    QComboBox* ComboTri = nullptr;
    QTableWidget* Grid = nullptr;
    QGroupBox* Frame1 = nullptr;
    platform::ui::ControlArray<QGroupBox> PictADR; // 0 the cheque panel, 1 the bank panel
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QPushButton> Command1;

    qint32 SelectedNum() const { return num_; } // tests alone: the tests read the window's state through it
    QDate WarningLimit() const { return limit_; }

protected:
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A field checked, and saved when valid; a refusal is shown and keeps the focus in it.
    bool checkField(int index);
    void checkLeft(int index);
    void fillGrid();
    void emptyFrame();
    void applyKind();
    void applyDate();
    void sizeChequeLines();
    bool recheckField(int index);
    void payment();
    void deleteInvoice();
    QString accountName() const;

    bool advanceMode_;
    QList<ScheduleLine> lines_;
    qint32 num_ = 0;
    QDate limit_;
    QStringList loadedBank_;
    qint32 reselect_ = 0;
    bool rechecking_ = false;
};

// The automatic-entry menu's "Echéancier des factures...": refused to the profile "Collaborateur",
// opened once the entry window holds no line, shown modally until closed.
void OpenFEchFact();

} // namespace kvb
