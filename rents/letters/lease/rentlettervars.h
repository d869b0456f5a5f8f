// What every rent letter writes the same way into the merge variables: values as typed, money and
// amounts, dotted dates, an account's address block, the lot's address in its building.
#pragma once

#include "core/records/recordset/generationmemo.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/recordset/recordset.h"
#include "print/letters/merge/fusionvars.h"

#include <QDate>
#include <QList>
#include <QString>

#include <bit>
#include <initializer_list>
#include <utility>

namespace kvb {

QString RentLetterDefaultTitle(); // "Madame, Monsieur"

// The parameter as the letters read it: once for a run of letters (FusionRunId).
QString RentLetterPref(Pref pref);

// What a run of letters loads for all its leases at once: its first letter reads its own rows,
// its second loads those of every lease in grouped queries, and the later ones use them, so that
// a single letter never reads whole tables and a run of many reads them once.
class RentLetterRunLoad {
public:
    // True when the caller reads the run's data; fill is set for the letter that loads it.
    bool Grouped(bool& fill);

private:
    quint64 run_ = 0;
    int letters_ = 0;
};

// What the letters of a run (FusionRunId) work out the same: each value made once for the run
// under way, by key, and forgotten when another run begins; outside a run, made each time.
template <typename Key, typename Value>
using RentLetterRunMemo = GenerationMemo<Key, Value, FusionRunId>;

// An amount as a key of a run's memo.
inline quint64 RentLetterAmountKey(double amount)
{
    return std::bit_cast<quint64>(amount);
}

// The office's rent letterhead: "Entête vierge" + KVB.INI [PARAM] NUMENTETEGESTION + ".rtf".
QString RentLetterheadName();

// The variable printing the text as typed.
void SetRentLetterVar(const QString& name, const QString& text);
// The text with its line breaks (CR LF, CR or LF) as paragraphs, the rest as typed.
QString RentLetterParagraphs(const QString& text);

// The amount in the program's amount format.
QString RentLetterAmount(double amount);
// The amount, a blank and the book currency, every blank a no-break space.
QString RentLetterMoney(double amount);
// "DD.MM.YYYY"; "" for an invalid date.
QString RentLetterDotted(const QDate& date);
// "DD/MM/YYYY"; "" for an invalid date.
QString RentLetterDate(const QDate& date);
QString RentLetterTrimmed(const platform::db::Recordset& rs, const char* field);

// P-ADR1 to P-ADR6 and P-TITRE of an account row (prefix "" gives ADR1 ... TITRE): an empty title
// reads "Madame, Monsieur", and with dropComma one trailing comma goes.
void SetRentLetterAddress(const platform::db::Recordset& account, const QString& prefix, bool dropComma);
// The same address under each prefix in turn.
void SetRentLetterAddress(const platform::db::Recordset& account, std::initializer_list<QString> prefixes, bool dropComma);
// The names and merged values SetRentLetterAddress sets, in its order.
QList<std::pair<QString, QString>> RentLetterAddressVars(const platform::db::Recordset& account, const QString& prefix,
                                                         bool dropComma);
// TIERS-ADR1 to TIERS-ADR4, TIERS-MANDAT, TIERS-TEL, TIERS-FAX and TIERS-TITRE of the third party;
// nothing for 0 or a number without a row.
void SetRentLetterTiers(qint32 tiers);
// BAIL-ADR1 (number, street and the lot's place) and BAIL-ADR2 (postcode and town).
void SetRentLetterLotAddress(const platform::db::Recordset& building, const platform::db::Recordset& lot);
// The building's side of them: "number, street" and "postcode town".
struct RentLetterStreet {
    QString street;
    QString town;
};
RentLetterStreet RentLetterStreetOf(const platform::db::Recordset& building);
void SetRentLetterLotAddress(const RentLetterStreet& street, const platform::db::Recordset& lot);

} // namespace kvb
