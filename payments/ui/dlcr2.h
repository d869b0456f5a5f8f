// The payment-details window "Informations complémentaires" of one payment line: a receipt, a
// cheque deposit slip, a letter-cheque or a transfer, each with its own frames. Its fields are the
// values of payments/details; this window shows them, checks each field when it is left and the
// whole form on "Ok".
#pragma once

#include "core/ui/forms/navkeys.h"
#include "payments/details/commentlimit.h"
#include "payments/details/paymentdetailsform.h"
#include "payments/details/paymentdetailsopening.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace kvb {

class NavKeyWiring;

class DLCR2 : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    DLCR2();

    // Sets the window up for the request (its kind, layout, values); fromPrintDialog and the entry
    // date the cheque dates are held against.
    void Init(const PaymentDetailsRequest& request, bool fromPrintDialog, const QString& entryDate);

    // 1 "Ok", 0 "Annuler" or closed, -1 "Fiche compte...".
    int retVal = 0;
    double mtORI = 0;
    double mtNew = 0;
    QString rem12345;
    QString sDev;
    QString sCodePiece;
    bool bFromILCR = false;
    QString sDateSaisie;
    qint32 numCptIban = 0;
    QString sJl;
    bool bFirstShown = false;

    // The form as the boxes hold it.
    PaymentDetailsForm Form() const;
    // The comment limit the layout gives (0 to 5).
    int CommentLimit() const { return commentLimit_; }

    bool ValidControl(QString& prompt, QWidget& control) override;

    std::array<QGroupBox*, 5> Frame1{};
    // The one-line boxes by their index; 20 and 24 (comments) and 40 (branch) are multi-line.
    platform::ui::ControlArray<QLineEdit> Text1;
    QPlainTextEdit* Text20;
    QPlainTextEdit* Text24;
    QPlainTextEdit* Text40;
    QComboBox* Combo1;  // payment mode
    QComboBox* List1;   // civilities
    QComboBox* ComboCRE;
    QComboBox* ComboTypePmt;
    QComboBox* ComboNatPmt;
    std::array<QCheckBox*, 2> CheckD2{};
    QCheckBox* CheckAdr;
    QCheckBox* CheckPart;
    QCheckBox* CheckUrgent;
    std::array<QRadioButton*, 2> OptionBq{};
    QTabWidget* SSTab1;
    QLabel* Label1_0;  // "Adresse" or "Tireur"
    QLabel* Label1_1;  // note on the address
    QLabel* Label1_23; // breakdown total
    QLabel* lTiersD2;
    // 0 "Ok", 1 "Annuler", 2 "Autre adresse...", 3 "Autres coordonnées...", 4 "Fiche compte...".
    platform::ui::ControlArray<QPushButton> Command1;

    void Command1_Click(int index);

protected:
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    QWidget* box(int index) const;
    QString boxText(int index) const;
    void setBoxText(int index, const QString& text);
    void setForm(const PaymentDetailsForm& form);
    void InitModele(const QString& layout);
    void MaintainText1();
    void MaintainTot();
    void OptionBq_Click(int index);
    void RIBLocked();
    void lockBank();
    void limitComment(QPlainTextEdit* memo);
    CommentBox commentBox(const QPlainTextEdit* memo) const;
    bool checkBox(int index, bool showMessage);
    bool checkAll();
    void layoutTransfer(const PaymentDetailsRequest& request);
    void fillLists();

    QLineEdit* addBox(int index, QWidget* parent, int maxLength);
    void alternateAddress(bool alternate);

    NavKeyWiring* wiring_;
    QLabel* civilityLabel_;
    QLabel* countLabel_;
    QLabel* ordLabel_;
    QLabel* countryLabel_;
    QLabel* creLabel_;
    QLabel* dateLabel_;
    QLabel* typeLabel_;
    QLabel* natureLabel_;
    QLabel* typeIbanLabel_;
    std::array<QLabel*, 2> ultimateLabels_{};
    std::array<QLabel*, 4> ribLabels_{};
    std::array<QLabel*, 2> ibanLabels_{};
    PaymentPieceKind kind_ = PaymentPieceKind::None;
    QString caption_;
    int commentLimit_ = 0;
    bool limiting_ = false;
};

} // namespace kvb
