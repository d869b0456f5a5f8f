// The allocation grid of the rent-collection dialog as a model of lines: one line per called
// item of the tenant's leases plus the tenant's account line. Cells hold text as the grid shows
// them (amounts in the program format, empty for zero); the label keeps its payment prefix, the
// only record of it. The allocation, the hand editing and the posting all work on this model and
// the window only draws it.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace kvb::rents {

struct AllocationLine {
    QString bail;      // "Bail": NOBAIL, "00000" on an account line
    QString code;      // "Code": the call line's CODE, "CPTE" on an account line
    QString lib;       // "Libellé", with its prefix when the line receives money
    QString ceRecu;    // "Ce reçu": this receipt's share
    QString appel;     // "Appel": the called amount
    QString dejaRecu;  // "Déjà reçu": received before this receipt (the excess on the account line)
    QString solde;     // "Solde" = Ce reçu + Déjà reçu − Appel, empty when zero
    QString origine;   // the call line's ORIGINE, "0" for farm items, "3" for account and added lines
    QString numLf;     // the call line's NUM, empty on an account line
    QString leaseKey;  // BAIL.NUM or BAILFERM.NUM, "0" on an account line

    bool IsAccount() const { return code == QLatin1String("CPTE"); }
};

// The prefix box (Combo2): its entries, the one chosen and the text it shows.
struct PrefixChoice {
    bool visible = false; // hidden in farm-lease management
    int index = 0;        // 0 "<Automatique> (acompte, solde...)"
    QString text;
};

QString PrefixEntry(int index);

struct AllocationGrid {
    std::vector<AllocationLine> lines; // the grid's rows 1 and below
    bool farm = false;                 // farm-lease management (APPELSFERM), else rents (APPELS)
    PrefixChoice prefix;
    double excess = 0;                 // the tenant's excess once the receipts in delay are taken off

    // "loyer" or "fermage".
    QString LeaseWord() const;
};

// Amounts of the cells: an empty or unreadable cell reads 0; a value below 0.01 counts as zero.
double CellAmount(const QString& text);
QString AmountCell(double amount);
bool IsZeroAmount(double amount);
// Rounded through the program amount format.
double RoundAmount(double amount);

// The label without its payment prefix ("Acompte s/", "Part C.A.F. s/", "Annul. ").
QString LFEnlevePrefixe(const QString& lib);
// The label with the prefix that fits the line's "Ce reçu", "Appel" and "Déjà reçu".
QString LFAjoutPrefixe(const QString& lib, double recu, double du, double deja, const PrefixChoice& prefix);
// Re-derives the prefix of every line receiving money, the account lines left alone.
void LF_MaintientPrefixe(AllocationGrid& grid);

// The account line of an excess (SetSoldeAnt) or of a leftover (AutoVentile).
AllocationLine AccountLine(const QString& lib);
// The account line labelled "Excédent", no-break space, "s/" and the kind's word, in capitals when
// entries are: the tenant's excess, a difference put on the account, a reversed excess.
AllocationLine ExcessAccountLine(const AllocationGrid& grid);
// Appends the account line of the tenant's excess when there is one.
void SetSoldeAnt(AllocationGrid& grid);

// Clears the allocation: lines added by hand go (but the first row), the others lose their
// "Ce reçu" and prefix; the account line of the excess comes back.
void RAZ(AllocationGrid& grid);

// What the totals under the grid need beside the grid.
struct TotalsInput {
    double soldeCompta = 0;   // the tenant account's credit − debit
    bool delayVisible = false;
    QString delayText;        // Text1(15), days of remittance delay
    QDate entryDate;          // parameter 149 in advance entry, else parameter 2
    QString editionWord;      // "Gérance " or "Comptabilité "
    int nivRelance = 0;
    QString amountText;       // Text1(1)
};

struct AllocationTotals {
    QString totCeRecu, totDu, totRecu, totSolde; // each followed by one blank
    QString soldeAnt;
    QString soldeCaption;  // Label1(10)
    QString ecart;         // lEcart, the conversion gap
    QString soldeImput;    // what is left to allocate
    int niveau = 0;        // ComboNiv
};

// A receipt amount as typed: with the other-currency letter last (and a switch-over rate), it
// is converted to the books' currency and marked so.
struct ReceiptAmount {
    double amount = 0;  // in the books' currency
    double typed = 0;   // as typed
    bool converted = false;
};
ReceiptAmount ReadReceiptAmount(const QString& text);

// Recomputes every "Solde" and the totals.
AllocationTotals LFTotFlex(AllocationGrid& grid, const TotalsInput& input);

} // namespace kvb::rents
