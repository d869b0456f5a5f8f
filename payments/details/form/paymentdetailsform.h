// The fields of the payment-details dialog as values: the text boxes by their index in the
// window (Text1(i)), the payment mode, the ticks and the lists. They are filled from the caller's
// request for the piece kind, and written back into it when the user accepts.
#pragma once

#include "core/text/accounts/lcrstring.h"
#include "payments/details/form/paymentdetailsrequest.h"

#include <QString>

#include <array>

namespace kvb {

namespace dlcr2field {
// Address, civility.
constexpr int Adr1 = 0;
constexpr int Civility = 43;
// Instrument row r (0 to 2): number, date, drawee bank, payable, amount.
constexpr int RowNumber(int r) { return 5 + 5 * r; }
constexpr int RowDate(int r) { return 6 + 5 * r; }
constexpr int RowBank(int r) { return 7 + 5 * r; }
constexpr int RowPayable(int r) { return 8 + 5 * r; }
constexpr int RowAmount(int r) { return 9 + 5 * r; }
constexpr int ReceiptComment = 20;
constexpr int Count = 21;
constexpr int Ord1 = 22;
constexpr int Ord2 = 23;
constexpr int LetterComment = 24;
// Breakdown line k (0 to 3), then the instalment.
constexpr int BreakdownLabel(int k) { return 25 + 2 * k; }
constexpr int BreakdownAmount(int k) { return 26 + 2 * k; }
constexpr int PartLabel = 33;
constexpr int PartAmount = 34;
// Bank details.
constexpr int BankCode = 35;
constexpr int BranchCode = 36;
constexpr int AccountNumber = 37;
constexpr int RibKey = 38;
constexpr int BankName = 39;
constexpr int Branch = 40; // two lines: the branch, then its postcode and town
constexpr int Beneficiary = 41;
constexpr int EffectiveDate = 42;
constexpr int Iban = 44;
constexpr int Bic = 45;
constexpr int Country = 46;
constexpr int UltimateCreditor = 47;
constexpr int UltimateDebtor = 48;
constexpr int AccountType = 49;
constexpr int Boxes = 50;
} // namespace dlcr2field

// The tag of a box: the name of its field ("ADR1", "NC", "MTV", …); "" for a box without a rule.
QString PaymentFieldTag(int index);

// The payment modes of the list, index 0 to 3.
const std::array<QString, 4>& PaymentModes();

struct PaymentDetailsForm {
    std::array<QString, dlcr2field::Boxes> text;
    int mode = 0;              // Combo1(0)
    bool partPayment = false;  // "Fractionnement"
    std::array<bool, 2> das2{}; // the address frame's and the bank frame's "DAS2"
    QString das2Party;         // lTiersD2
    bool urgent = false;       // "Virement urgent"
    bool ibanForm = true;      // "IBAN" chosen over "RIB"
    int cre = 0;               // C.R.E. code, 0 "<aucun>"
    QString paymentType;       // "code  label" of the chosen type, "" for "<aucun>"
    QString paymentNature;     // the same for the nature
};

// The account's address (its name, street, two complements, postcode and town), trimmed; five
// empty lines when the account does not exist.
std::array<QString, 5> AccountAddress(qint32 numCpt);

// The form of a request for its kind. An empty address of a receipt or a letter-cheque takes the
// account's; an empty receipt mode the mode of the default mode index.
PaymentDetailsForm FillPaymentForm(const PaymentDetailsRequest& request, PaymentPieceKind kind);

// The country box's code: the two letters before the closing "]" of "France [FR]", else the text.
QString CountryCode(const QString& country);

// The bank boxes (record type to country) from a payment-detail string's fields.
void FillBankBoxes(const PaymentDetails& details, PaymentDetailsForm& form);

// The sum of the four breakdown amounts (the instalment is not in it).
double BreakdownTotal(const PaymentDetailsForm& form);

// Writes the accepted form back into the request for its kind; the wrapped comment of a receipt
// is the one given (the caller computes it from the comment box shown).
void WritePaymentForm(const PaymentDetailsForm& form, PaymentPieceKind kind, const QString& rem12345,
                      PaymentDetailsRequest& request);

} // namespace kvb
