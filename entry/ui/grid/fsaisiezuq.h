// La fenêtre « Saisie des écritures » de l'édition ZUQ : une opération simple ou multiple.
// FSaisieZUQ: the entry window of the ZUQ edition. Two layouts, one shown at a time: the panel of
// one operation (PictSaisie(0): debit account, credit account, piece, label, amount, with its VAT
// and collection-fee options) and the grid of a multiple operation (PictSaisie(1): MSFlexGrid1
// edited through the floating box Text2). "Comptabiliser" posts the panel's operation, or the
// grid's lines, as operation rows.
#pragma once

#include "entry/simplified/zuqgrid.h"
#include "entry/simplified/zuqoperation.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <array>

namespace kvb {

class FSaisieZUQ : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FSaisieZUQ(QWidget* parent = nullptr);

    // The layouts: PictSaisie[0] the panel, PictSaisie[1] the grid.
    std::array<QWidget*, 2> PictSaisie{};
    // Panel: Text1[0] debit account, [1] credit account, [2] piece, [3] label, [4] amount,
    // [5] analytic, [6] breakdown, [7] fee rate, [8] the fee's VAT rate, [9] VAT rate, [10] VAT
    // amount, [11] VAT date. Grid options: [12] levy, [13] fee rate, [14] the fee's VAT rate,
    // [15] VAT rate, [16] VAT amount, [17] VAT date.
    std::array<QLineEdit*, 18> Text1{};
    // Check1[0] and [3] "Prélèvement libératoire", [1] and [4] "Honoraires d'encaissement",
    // [2] and [5] "Soumis à TVA" (the panel's, then the grid's).
    std::array<QCheckBox*, 6> Check1{};
    // Picture1[0] the panel's VAT options, [1] its fee options.
    std::array<QWidget*, 2> Picture1{};
    QWidget* Picture2; // "Complément": the grid's options
    std::array<QLabel*, 2> LSolde{};
    QLabel* LabelDate;
    QLabel* LabelMontant; // "Montant", "Montant TTC"
    QLabel* Label2_4;     // "Ecriture courante - Ecr. n° …"
    // Command1[0] "Comptabiliser", Command1[1] "Annuler", Command1[2] the layout switch.
    std::array<QPushButton*, 3> Command1{};
    QTableWidget* MSFlexGrid1;
    QLineEdit* Text2; // the grid's floating editor
    std::array<QLabel*, 2> lCpt{};
    std::array<QLabel*, 2> lCptSldOri{};
    std::array<QLabel*, 2> lCptSld{};
    std::array<QLabel*, 2> lOppo{}; // "Opp : " and the oppositions of each reference account
    QLabel* lTotEcr;

    // Checks one panel box; false with the message (empty: the box stays open without complaint).
    bool ValidControl(int index, QString& message);
    // Checks every panel box and posts; true when the operation was written.
    bool Comptabiliser();
    // The "Comptabiliser" button: under the posting lock, the panel or the grid.
    bool Command1Comptabiliser();

    // The grid: the current cell, its editor committed into it (false: the editor stays open).
    void InitEcrMultiple();
    bool EditClose2();
    void EditCell(int row, int column);
    bool ComptabiliserMultiple();
    void MaintainlCptSld();
    int GridRow() const { return row_; } // tests alone: the tests read the window's state through it
    int GridColumn() const { return column_; }
    const ZuqGrid& Grid() const { return grid_; }
    bool GridShown() const { return gridShown_; } // tests alone: the tests read the window's state through it
    void ShowLayout(bool grid);

    // Operations handed over by the cheque-deposit and profit-or-loss dialogs; true when written.
    bool AutoDepot(const QString& bankAccount, const QString& bankName, const QString& amountText, double francAmount,
                   const QString& reference);
    bool AutoSldPP(qint32 client, const QString& label, double amount, double base, double vat);

    // Tests alone: the tests read the window's state through it.
    const ZuqOperation& Operation() const { return operation_; }
    const ZuqPayment& Payment() const { return payment_; } // tests alone: the tests read the window's state through it

protected:
    void OnLoad() override;
    // "CPT=<account>": the account just created, answered by its window, into the account field
    // that asked for it.
    void OnCommand(const QString& name, const QString& argument) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pending: a new account is being created; the field is accepted without an account until
    // its window answers (CPT=).
    enum class AccountAnswer { Found, Cleared, Refused, KeepOpen, Pending };
    // The account steps shared by the panel and the grid: text rewritten, the account found.
    AccountAnswer findAccount(QString& text, qint32& num, QString& code, double& balance, bool& collective,
                              QString& message);
    // The new-account menu on the class's entry (a general account when 0); its window answers
    // the field that asked.
    void newAccount(int classEntry);
    bool validAccount(int index, QString& message);
    bool validOption(int index, QString& message);
    bool validLabel(QString& message);
    void initEcrSimple();
    void initCptSimple(int side);
    void autoMtTva();
    bool vatOptionsShown() const;
    bool feeOptionsShown() const;
    void buildPanel();
    void buildGrid();
    void drawGrid();
    void gridOptionsFill();
    bool gridCellEnter(QString& text, QString& message);
    void gridFollowFirstCurrency(bool otherCurrency);
    void gridMoveNext();
    QString nextNumberCaption(const QString& head) const;

    int newAccountBox_ = -1; // the panel's account box waiting for a new account
    ZuqOperation operation_;
    ZuqPayment payment_; // the payee of the operation's receipt, cheque or transfer
    qint32 lastPosted_ = 0;
    ZuqGrid grid_;
    int row_ = 1;
    int column_ = 1;
    bool gridShown_ = false;
};

// The operations the cheque deposit and the balance by profit or loss hand to the ZUQ edition: to
// its window when it is open (which then starts a new operation), else posted as it would.
bool ZuqAutoDepot(const QString& bankAccount, const QString& bankName, const QString& amountText, double francAmount,
                  const QString& reference);
bool ZuqAutoSldPP(qint32 client, const QString& label, double amount, double base, double vat);

} // namespace kvb
