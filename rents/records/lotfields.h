// The fields of the lot window's record: which box holds which column of LOT, and the rule each
// kind of field applies when it is left or saved (number, invariant number, amounts typed as
// formulas, rates in ]0, 100], dates), with the emptying of the management-fee rates that the
// lot does not use.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

enum class LotFieldKind {
    Number,    // NOLOT
    Invariant, // NINVAR
    Owner,     // shown from the owner account
    Building,  // shown from the building
    Shown,     // lease, tenant and CRL rate: shown, never stored
    Amount,
    Rate,
    Date,
    AutoLabel, // a text whose last word ending in "*" is expanded
    Text,
    Memo,      // free text, typed as it comes
};

struct LotField {
    int index;         // Text1(index)
    const char* field; // LOT column, "" for the boxes shown from elsewhere
    LotFieldKind kind;
    int maxLength;     // 0 for no limit
};

// Every box of the record, in index order.
const std::vector<LotField>& LotFields();
// The field of box index; nullptr for an index no box has.
const LotField* LotFieldAt(int index);

// The six rates the lot's own fee mode uses: "Sur loyer", "Sur TVA", "Sur CRL", "Sur charges",
// "Sur ord. ménag.", "Sur taxes fonc." (Text1 20, 21, 22, 23, 29, 30), and HONOTOUT (Text1 48).
const std::vector<int>& LotOwnRateBoxes();
constexpr int LotHonoToutBox = 48;

// An amount typed as a formula (1200*12), evaluated and shown in the amount format.
QString LotAmountText(const QString& typed);
// A rate: empty, or above 0 and at most 100, shown "##0.00"; false (text emptied) otherwise.
bool LotRateText(QString& text);
// A date completed against the accounting date, shown DD/MM/YYYY; false (text emptied, with
// message "Date invalide !") otherwise. Empty is valid.
bool LotDateText(QString& text, QString& message);
// NINVAR: empty, or seven digits with leading zeros (the last seven of a longer number) and the
// last typed letter; false with "Ce numéro doit finir par une lettre !" when no letter ends it.
bool LotInvariantText(QString& text, QString& message);

// The fee rates a lot keeps: with the owner's rates (hono 0) none, with a rate on all collections
// that one alone, else the six rates of the lot.
void ClearUnusedFeeRates(int hono, QString& honoTout, QStringList& ownRates);

} // namespace kvb
