// The twelve transfer types of the CDC's EDI service, as a transfer is classified before it is
// sent: by EDI version, destination bank, amount against the VGM limit, urgency and list flag.
#pragma once

#include <QString>

namespace kvb {

// The CDC's bank code.
inline constexpr char CdcBankCode[] = "40031";

struct TransferTypeFacts {
    QString ediVersion;  // parameter 334, compared as text
    bool depositMove = false; // between the deposit-account journals
    QString destination; // bank + desk + account + key of the beneficiary
    bool dgiService = false; // the beneficiary's details are a land-registry or tax service's
    double amount = 0;
    double vgmLimit = 0;
    int urgent = 0;
    int listFlag = 0;
    QString iban;
    QString bic;
};

struct TransferType {
    int number = 0;
    QString listKind; // from 9.2, for a list transfer: "interne" or "externe"
};

TransferType CalculeType(const TransferTypeFacts& facts);

// "Virement unitaire interne (type 1)"…; "" outside 1 to 12.
QString TransferTypeLabel(int number);

// Characters 5 to 9 of the IBAN without blanks are the CDC's bank code.
bool IsCdcIban(const QString& iban);

// The bank details text: the four parts joined without separator.
QString BankDetailsText(const QString& bank, const QString& desk, const QString& account, const QString& key);

// (origin, destination) is (old DO, DCN) or back, the old DO's details being known; or, during
// the new-DO period, (new DO, DCN) or back.
bool IsDepositMove(const QString& origin, const QString& destination, const QString& oldDo, const QString& dcn,
                   const QString& newDo, bool newDoPeriod);

} // namespace kvb
