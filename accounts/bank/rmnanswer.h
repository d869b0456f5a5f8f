// What the office account chosen in an IBAN request gives the account that asked: a new party
// carrying the account's IBAN, and the office's address the account may take.
#pragma once

#include <QString>

#include <map>

namespace kvb {

// The chosen office (section OFFICE<k>) and account (section ACCOUNT<k>_<m>) of the answer file.
struct RmnChoice {
    QString corporateName, line4, line5, postcode, locality;
    QString accountType, accountLabel, iban, bic;
};
RmnChoice ReadRmnChoice(const QString& file, int office, int account);

// The party's fields (INTERV) the chosen account fills; its type is "CAV" for a client account of
// the office, "DCN" otherwise.
std::map<QString, QString> RmnPartyFields(const RmnChoice& choice);

// An account's own address as its boxes hold it.
struct CptAddress {
    QString postcode, town, address, complement1, complement2;
};

// The office's address differs from the account's (trimmed, ignoring case) in any of postcode,
// town and the first two lines.
bool RmnAddressDiffers(const RmnChoice& choice, const CptAddress& account);

// "L'ancienne adresse renseignée sera supprimée." and the address it replaces.
QString RmnOldAddressText(const CptAddress& account);

} // namespace kvb
