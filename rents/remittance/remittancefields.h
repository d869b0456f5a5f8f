// The checks of the remittance window's fields that need no window: the journal, the piece by
// payment mode, the account a remittance may go to instead of the owner, and the bank fields of
// a transfer to a French IBAN.
#pragma once

#include <QString>

namespace kvb {

// "" when the journal may pay a remittance: it exists, its account begins with "5" (or the code
// is "41") and not with "51". Else "Ce journal n'existe pas !" or "Incompatibilité de compte".
QString RemittanceJournalRefusal(const QString& code);

struct PieceCheck {
    bool valid = true;
    QString text;    // the piece in its normal form
    QString message; // why it is refused
};

// The piece typed for the payment mode, quotes removed: "*" or "L*" numbers the next cheque
// after lastPieceNumber; "L" needs the journal's letter-cheque printer; a number after "L" or "V"
// is written on seven digits; "E" needs the EDI link and the transfer-entry right.
PieceCheck CheckRemittancePiece(int mode, const QString& typed, qint32 lastPieceNumber, const QString& journal);

// "" when the account may receive a remittance to another account: the general account
// "41417000" or an auxiliary account of none of the rent and farm-lease classes.
QString RemittanceTargetRefusal(qint32 account);

// The bank fields of a transfer ("PROP_CDBQ", "PROP_CDGUI", "PROP_CPT", "PROP_CLE",
// "PROP_BANQUE", "JFC_NOM") are required only by transfer to a French IBAN. False with
// "Ce champ est obligatoire !" when empty; a key that is not the RIB's gives the warning
// "Clé RIB invalide !" and stays valid.
bool CheckRemittanceBankField(const QString& tag, const QString& text, int mode, const QString& iban,
                              const QString& bankBranchAccount, QString& mes);

} // namespace kvb
