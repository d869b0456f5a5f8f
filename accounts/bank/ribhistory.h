// The bank details an account held before they were replaced, kept in RIBHISTO for the offices that
// subscribe to the CDC's EDI service, and the position the account window shows among them:
// 0 the current details, 1 the set replaced last, 2 the one before, and so on.
#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace kvb {

// One set of bank details by field (BQ_CDBQ, BQ_IBAN, …) with its format (0 RIB, 1 IBAN).
struct BankDetailsSet {
    std::map<QString, QString> fields;
    int format = 0;
    QString value(const QString& field) const;
};

// The fields a RIBHISTO row keeps of the replaced details.
const QStringList& RibHistoFields();

// The set archived at position (1 = the latest) for the record num of table ("CPT", "INTERV",
// "TIERS"); an empty set when there is none.
BankDetailsSet ReadRibHistoSet(qint32 num, int position, const QString& table = QStringLiteral("CPT"));

// The position after one step: direction 1 "Précédent" (older), 2 "Suivant" (towards the current).
int StepRibHistoPosition(int position, int direction);

// Which history links are active at position among count archived sets.
struct RibHistoLinks {
    bool previous = false;
    bool next = false;
};
RibHistoLinks RibHistoLinksAt(int position, int count);

// The EDI version in use is "8.5" or later, compared as text: new details start as an IBAN.
bool EdiVersionPrefersIban();

} // namespace kvb
