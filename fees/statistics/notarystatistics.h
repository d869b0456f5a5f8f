// The figures of the statistics per notary or per clerk: the persons recognised in the notes'
// file references, the condition each entry puts on TAXE.REF (codes bound, never pasted), and per
// entry and template the new and modified note counts and the fee line sums by account group.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kvb {

// The persons 1..P, then the notes without reference ("") and everybody ("TOUS").
struct StatNotaireEntries {
    QStringList codes;
    bool fromParameters = false;
    bool byNotary = false;
    bool notaryCodesSet = false; // parameter 179 not empty

    qsizetype personCount() const { return codes.size() - 2; }
    bool isAll(qsizetype index) const { return index == codes.size() - 1; }
};

// From parameters 179/180 when either is set, else derived from the notes' references.
StatNotaireEntries ReadStatNotaireEntries(bool byNotary);
// The derived list of persons from those references (upper-cased, split at their first "/").
QStringList DeriveStatNotairePersons(const QStringList& references);

struct StatNotaireCondition {
    QString sql;
    QList<platform::Variant> values;
};

// counted[i]: the grand total of entry i is not zero (the derived "TOUS" takes those entries only).
StatNotaireCondition StatNotaireEntryCondition(const StatNotaireEntries& entries, qsizetype index,
                                               const std::vector<bool>& counted);

// The period of the fee lines; an invalid end leaves it open.
struct StatNotairePeriod {
    QDate start;
    QDate end;
};

// The account groups 7062, 7061, 7064, 7068, 7069 and 709/70851/70852, in column order.
constexpr int statNotaireGroups = 6;

struct StatNotaireRow {
    int fresh = 0;    // deed dated in the period
    int modified = 0; // older deed with lines in the period
    std::array<double, statNotaireGroups> sums{};
    double total() const;
};

struct StatNotaireFigures {
    QMap<QString, StatNotaireRow> templates;
    double negotiation = 0; // accounts 706205..., taken out of the first group when extracted
    double total() const;
};

// One entry's figures, two grouped reads. A read that fails counts 0 and is logged.
StatNotaireFigures ReadStatNotaireFigures(const StatNotaireCondition& condition, const StatNotairePeriod& period,
                                          bool extractNegotiation);

// The templates of all the notes, in text order.
QStringList ReadStatNotaireTemplates();

} // namespace kvb
