// The criteria of the entry search and the query they make: posted lines (AVANCE 0, a number other
// than 0) of the accounting year from its start, in entry and line order.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kvb {

// The kinds of line of criterion 9 and the exclusions of criterion 12, as bits.
namespace entrykind {
constexpr int ClotureAffaire = 1;
constexpr int Prelevement = 2;
constexpr int VrtEdi = 4;
constexpr int VrtNonEdi = 8;
} // namespace entrykind
namespace entryexclusion {
constexpr int Teleactes = 1;
constexpr int Do = 2;
} // namespace entryexclusion

// One criterion per member; a criterion counts only when used is set. Range bounds are texts as
// the boxes hold them: the search swaps a reversed range and rewrites both bounds.
struct EntrySearchCriteria {
    bool journalUsed = false;
    int journal = 0; // 0: "Journal général"

    bool accountUsed = false;
    bool accountRoot = false; // "Compte commençant par"
    qint32 accountNum = 0;    // the account found in "Compte égal à" mode, 0 none
    QString accountText;      // the root typed

    bool pieceUsed = false;
    QString piece;
    bool libelleUsed = false;
    QString libelle;

    bool amountUsed = false;
    bool amountRange = false;
    QString amount1, amount2;
    bool dateUsed = false;
    bool dateRange = false;
    QString date1, date2;
    bool numberUsed = false;
    bool numberRange = false;
    QString number1, number2;

    bool userUsed = false;
    bool userAll = true;
    QString user;

    int dayKind = 0; // 0 indifferent, 1 normal day, 2 simplified day

    int kinds = 0;          // entrykind bits, when criterion 9 is ticked
    bool ibanUsed = false;
    QString iban;
    bool benefUsed = false;
    QString benef;
    int exclusions = 0;     // entryexclusion bits, when criterion 12 is ticked

    QList<int> bankJournals; // journals whose account number begins with 5 but not 53
    QDate yearStart;
};

struct EntrySearchQuery {
    QString sql;
    QList<platform::Variant> parameters;
    bool prefixed = false; // VRTVALID is joined: the line's fields read "ECR." + name
};

// The query; the range bounds of criteria are swapped and rewritten in place when reversed.
EntrySearchQuery BuildEntrySearchQuery(EntrySearchCriteria& criteria);

// "12 écriture(s) trouvée(s)", "Aucune écriture trouvée".
QString EntrySearchCaption(qint64 count);

// The first day searched: the reopening date of the year when it holds one, else the first of
// January of the accounting date's year.
QDate EntrySearchYearStart();

// The journals of the bank-transfer kind: journal rows whose number begins with 5 but not 53.
QList<int> EntrySearchBankJournals();

// The IBAN and beneficiary of the validated EDI transfer of a line's piece; nothing when the piece is
// no such transfer.
struct ValidatedTransferPayee {
    QString iban;
    QString beneficiary;
};
std::optional<ValidatedTransferPayee> FindValidatedTransferPayee(const QString& piece);

} // namespace kvb
