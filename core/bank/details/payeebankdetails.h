// The payee of a transfer request as the request's INI text gives it (section "DESTINATAIRE" + n),
// turned into the bank fields a target window takes.
#pragma once

#include <QString>

namespace kvb {

struct PayeeBankDetails {
    QString bank;     // code banque
    QString branch;   // code guichet
    QString account;  // n° de compte
    QString key;      // clé RIB
    QString iban;     // grouped by four
    QString bic;      // grouped by four
    QString bankName;
    QString agency;
    QString holder;
    QString bban;     // national number: CODE_BBAN, else the four RIB parts joined
    QString country;  // CODE_PAYS as given
};

// The IBAN fields are used from CDCNet-EDI version 9.2 on (parameter 334 read as a number).
bool PayeeIbanMode(const QString& ediVersion);

// For a party record or a third party. IBAN mode: IBAN from CODE_PAYS ("??") + CODE_CONTROLE
// ("??") + CODE_BBAN, or, without CODE_BBAN, computed from the RIB parts and the country ("FR");
// BIC from CODEBIC. RIB mode: the four parts cut from CODE_BBAN, else its four RIB keys.
PayeeBankDetails PayeeForParty(const QString& requestIni, int section, bool ibanMode);

// For an account's own bank fields: the four RIB keys as given and the IBAN of CODE_PAYS +
// CODE_CONTROLE + those four, whatever the mode.
PayeeBankDetails PayeeForAccount(const QString& requestIni, int section);

// Some of the bank fields an account already holds is filled: replacing them is asked first.
bool PayeeDetailsPresent(const PayeeBankDetails& details);

// "Remplacement RIB ?": the account's details beside the request's.
QString ReplaceRibQuestion(const PayeeBankDetails& current, const PayeeBankDetails& requested);

// The code a new third party gets: the first blank-separated word of the upper-cased holder.
QString PayeeThirdPartyCode(const QString& holder);

} // namespace kvb
