// The client account of a fee note as the window shows it when the note is created or opened
// (InitCompta): its code, reference and address, whether it is a fellow notary's account, its held
// and advance entries, the balance captions and the current balance the note starts from.
#pragma once

#include "fees/note/feenote.h"

#include <QString>
#include <array>

namespace kvb {

// The client account's address fields, in the order the fee windows show them.
inline constexpr std::array<const char*, 6> ClientAddressFields = {"JFC_NOM",      "JFC_ADRESSE", "JFC_COMPADR1",
                                                                   "JFC_COMPADR2", "JFC_CODPOST", "JFC_VILLE"};

struct FeeClientAccount {
    bool found = false;
    QString classe;
    QString accountText;               // Text1C(0): class, "-", six digits, a blank, the title
    QString ref;                       // Text1C(1)
    std::array<QString, 6> address;    // Text1C(2) to Text1C(7)
    bool notaryClient = false;         // bCptNotaire
    double held = 0;                   // entries held for EDI (NOECR above 800000)
    double advance = 0;                // entries typed in advance (AVANCE 9)
    QString heldAdvanceText;           // lblDTI; empty when neither
    QString balanceCaption;            // "Solde actuel du compte :" or "Solde prévu du compte :"
    QString newBalanceCaption;         // "Nouveau solde du compte :" or "Nouveau solde prévu du compte :"
    QString balanceTooltip;            // lSoldeKVB's tooltip
    bool nextDayShown = false;         // "Nouveau solde du compte à J+1 : " and Label4
    double accountBalance = 0;         // CREDIT - DEBIT
    double notYetPosted = 0;           // invoiced rows of the client's notes not carried into the accounts
    double currentBalance = 0;         // dSoldeActuel
    QString lotCaption;                // "N° Lot" or "N° Bail" for a rent or farm-lease owner, else ""
};

// The account and its balances (nothing for a project: found stays false). The note's header takes
// the client, whether it is a notary's account, the current balance (also as the previous new
// balance) and the advance sum; the totals are computed again.
FeeClientAccount InitCompta(FeeNote& note, int numKVB, bool project);

// What the client's notes invoiced and the accounts do not hold yet: the invoiced rows above the
// posting mark (parameter 32), not left out of the posting, on eight-digit accounts as the posting
// takes them.
double FeeInvoicedNotPosted(int numKVB);

} // namespace kvb
