// The posting of a remittance to one owner: the owner account debited by one "REV" line a
// remittance line, the letter-cheque (LCR) or transfer (VIREMENTS) waiting to be paid, the owner's
// remittance marker moved to the last line, and for a remittance to another account its
// counter-line. The one-owner window and the batch remittance both post through here.
#pragma once

#include <QString>

#include <vector>

namespace kvb {

// The payment modes of a remittance, in the order of the window's list.
namespace remittancemode {
constexpr int Cash = 0;           // "ESPECES"
constexpr int Cheque = 1;         // "CHEQUE"
constexpr int BankTransfer = 2;   // "VIREMENT BANCAIRE"
constexpr int ClientTransfer = 3; // "VIREMENT CLIENT"
} // namespace remittancemode

// The text of a mode in the window's list ("CHEQUE"...); "" out of range.
QString RemittanceModeText(int mode);

struct RemittanceLine {
    QString label; // at most 40 characters
    double amount = 0;
};

// Where the money goes: the cheque's address and payee, or the bank details of the transfer.
struct RemittancePayee {
    QString address[5];
    QString payee[2];
    QString bankCode;
    QString branchCode;
    QString accountNumber;
    QString ribKey;
    QString bankName;
    QString branchName;
    QString beneficiary;
    QString iban;
    QString bic;
    QString country; // its name, then its ISO code in square brackets
};

struct OwnerRemittance {
    qint32 owner = 0;
    QString ownerLabel; // class, "-", six digits, a blank and the name
    int mode = remittancemode::Cash;
    QString journal;     // two digits
    QString piece;       // "", "L", "V", "E", or a letter and a number
    qint32 target = 0;   // the account credited by a remittance to another account (mode 3)
    std::vector<RemittanceLine> lines;
    RemittancePayee payee;
    // Typed in advance: AVANCE 9, dated parameter 149, balances left alone.
    bool advance = false;
};

struct OwnerRemittanceResult {
    int linesWritten = 0;   // lines on the owner account; 0 = nothing posted
    qint32 noEcr = 0;       // the entry number used
    QString piece;          // the piece posted (the default one when none was given)
    qint32 pieceNumber = 0; // the number after the piece's letter, 0 when none
    // A letter-cheque without address or payee: "L'adresse est obligatoire" and/or "L'ordre est
    // obligatoire", CR LF between; a remittance to another account without it: "Le client est
    // obligatoire !". For the caller to show; nothing was written.
    QString refusal;
    // The transfer's bank details were missing (IBAN, BIC, country for "V"; every line of an "E"
    // failing its bank check). Nothing was written.
    bool incompleteBank = false;
    // Committed, but the centralisation that follows failed: the lines wait for the next one.
    bool centralisationFailed = false;
};

// The piece an empty piece becomes: "L" by cheque; by transfer "E" with the EDI link in use and
// the transfer-entry right, else "V"; "" otherwise.
QString DefaultRemittancePiece(int mode);

// What a letter-cheque lacks: "L'adresse est obligatoire" + CR LF when every address line is
// blank, "L'ordre est obligatoire" when both payee lines are; "" when it can be printed.
QString ChequePayeeRefusal(const QString (&address)[5], const QString (&payee)[2]);

// Posts the remittance as one whole: the lines, the VIREMENTS or LCR row, the marker, the
// counter-line, the totals and the multi-line transfer repair commit together, under the posting
// lock (taken here unless this workstation already holds it), or nothing does. serie: a batch
// run, which centralises once at its end; otherwise the new lines are centralised after the
// commit. A database error is rolled back and goes to the caller.
OwnerRemittanceResult PostOwnerRemittance(const OwnerRemittance& remittance, bool serie);

} // namespace kvb
