// La fenêtre « Ecriture automatique » « Facture avec TVA » : une facture reçue saisie hors taxe avec ses taux.
// DFactTVA, "Facture avec TVA via Fourn./Tiers..." of the automatic entries: a received invoice or
// credit note typed as amounts excluding VAT with their rates, handed to the entry window's draft
// as the supplier, general-account and VAT lines; a due date makes the posting schedule it, a
// credit note may reduce an invoice already scheduled. Its fields go through the keyboard layer.
#pragma once

#include "entry/autoentries/vatinvoice.h"
#include "entry/autoentries/vatinvoicepayees.h"
#include "entry/ui/autoentries/navautoentrywindow.h"
#include "platform/ui/controls/controlarray.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class QMdiArea;

namespace kvb {

class DFactTVA : public NavAutoEntryWindow {
    Q_OBJECT
public:
    explicit DFactTVA(FSaisie& entry, QWidget* parent = nullptr);

    bool init() override;
    void FormatSoldes();
    // 0 "Ok et suivant", 1 "Ok et fin", 2 "Annuler".
    void Command1_Click(int index) override;
    // The supplier's scheduled invoices a credit note may reduce, and what the net amount shows.
    void ComboEchLoad();

    platform::ui::ControlArray<QLabel> Label1; // the fields' captions, by field
    platform::ui::ControlArray<QLabel> Label2; // 0 the supplier's name, 1 the general account's
    platform::ui::ControlArray<QLabel> Label4; // 0, 1 the balances after the invoice, 2 the TTC
    platform::ui::ControlArray<QGroupBox> PictADR; // 0 the cheque panel, 1 the bank panel
    QComboBox* ComboEch;
    QLabel* labelEch; // "Avoir à déduire de la facture :"
    // "Autre adresse", "Adresse tiers...", "Autre compte...", then the supplier's parties and its
    // own address: the payment details taken from there.
    QComboBox* ComboAutreAdresse;
    platform::ui::ControlArray<QLabel> lTaches; // the task alerts of the two accounts
    QPushButton* CommandNouveau;                // "Nouveau...": a new account
    platform::ui::ControlArray<QPushButton> Command1;

    // The cheque panel sized from the office journal's cheque layout.
    void DimAdr();
    // Fills the payment fields from ComboAutreAdresse's item index (1 and up).
    void doPopMenu(int index);

    const VatInvoice& Invoice() const { return invoice_; }

protected:
    void OnLoad() override;
    bool validField(int index, QString& prompt) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool validAccount(int index, QString& prompt);
    bool validAmount(int index);
    bool validPiece(QString& prompt);
    void fillPayee(const VatInvoicePayee& payee);
    void loadOtherAddresses();
    bool entersOk(int index) const;
    void applyDateRule();
    void applyKindRule();
    double amount(int index) const;
    void clearSlot(int slot);
    bool lockedBank() const;

    VatInvoice invoice_;
    std::array<VatInvoiceAccount, 2> slots_;
    std::array<double, 2> balances_{};
    bool revalidating_ = false;
    int bankFormat_ = 0; // the payee's BQ_FORMAT: 1 for an IBAN
    QList<VatInvoiceOtherAddress> otherAddresses_;
};

// The automatic-entry menu's "Facture avec TVA via Fourn./Tiers...".
void OpenDFactTVA(QMdiArea* area);

} // namespace kvb
