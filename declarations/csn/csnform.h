// What the CSN annual form holds while it is typed, and the rules that work on it without a
// window: the balances the accounts give, the enabling that follows the office type and the
// notaries' names, the Volet 3 set-up and pre-fill, the field rules and the page rules with their
// messages, the start of a new year.
#pragma once

#include "declarations/csn/csnfields.h"
#include "platform/db/files/database.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

namespace kvb {

struct CsnForm {
    QHash<int, QString> texts; // text fields by number
    QHash<int, bool> options;  // option buttons by number
    QSet<int> disabled;

    QString text(int number) const { return texts.value(number); }
    bool option(int number) const { return options.value(number); }
    bool enabled(int number) const { return !disabled.contains(number); }
    void setEnabled(int number, bool on);
};

// The five balances worked out from the general accounts.
struct CsnBalances {
    double social646 = 0;     // debit − credit of "646…"
    double remuneration644 = 0;
    double selManagers64114 = 0;
    double salaried64113 = 0;
    double result = 0;        // credit − debit of classes 6 and 7
};
CsnBalances ReadCsnBalances(platform::db::Database database);

// The office type set (17 … 23), 0 when none.
int CsnOfficeType(const CsnForm& form);
// "Individuel", "SCP à l'I.R." or "S.D.N.".
bool IsCsnPersonalOffice(const CsnForm& form);

// Every enabled state from the values: the office type (L24, L25, L26, the share counts), the
// notaries' and shareholders' names, then Volet 3 (copied names, columns by office type, rows after an
// empty one). Disabled fields are emptied; "Individuel" shows "1" in L25.
void ApplyCsnEnabling(CsnForm& form);

// Row 1 of Volet 3 for a sole notary (L25 = 1): the 646 balance and the result where still
// zero and enabled.
void PrefillCsnSoleNotary(CsnForm& form, const CsnBalances& balances);

// A field's rule: false with the message (as ErreurSaisie shows it, without the final ".") when
// it fails; the text may be rewritten (date completed, amount formatted).
bool ValidateCsnField(CsnForm& form, int number, QString& message);

// A page's rules, in their order: every failure with the field to focus (the first one counts
// for the focus). Empty when the page is valid.
struct CsnFault {
    int field = 0;
    QString message;
};
std::vector<CsnFault> ValidateCsnPage(CsnForm& form, CsnPage page, const CsnBalances& balances);

// A new year: every field not carried over cleared; then the office's identification and the
// year's dates from the parameters, and the office type preset when none is set.
void StartCsnYear(CsnForm& form);
void InitCsnVar(CsnForm& form);
// The number of fee notes of type 1 (successions) dated L13 to L14 inclusive.
int CountCsnSuccessions(const QString& from, const QString& to, platform::db::Database database);

// The amount as the form writes it: the last 13 characters of the amount format.
QString CsnAmountText(double amount);

} // namespace kvb
