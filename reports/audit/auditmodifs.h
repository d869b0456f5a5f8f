// The audit of changes: thirteen kinds of operation, twelve read from MODIFPARAM by their
// TYPEMODIF and one from the bank-detail stamps of accounts, parties and third parties. The
// search counts each selected kind and, asked to, prints its rows into the open print job.
// Rows written without an author, or with "***", read as the program's "*A*".
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>
#include <array>

namespace kvb {

constexpr int AuditKindCount = 13;
// The kind read from the bank-detail stamps, and the one no row is ever written for.
constexpr int AuditKindRib = 10;
constexpr int AuditKindVirementNonValide = 11;

using AuditKinds = std::array<bool, AuditKindCount>;

// The kind's label in list order.
QString AuditKindLabel(int kind);
// The kind's TYPEMODIF; -1 for the two kinds that have none.
int AuditKindCode(int kind);

// The author of a MODIFPARAM row as shown, printed and filtered.
QString AuditAuthor(const platform::Variant& stored);

struct AuditFilter {
    // Dates, already raised to the reopening date; Null when not given.
    platform::Variant from;
    platform::Variant to;
    QString author;
    QString text;
};

// The filter of the criteria: the from date is raised to the reopening date (parameter 58) when
// that one is a date and the from date is none or earlier; texts that are no date are dropped.
AuditFilter MakeAuditFilter(const QString& fromDate, const QString& toDate, const QString& author, const QString& text);

struct AuditQuery {
    QString sql;
    QList<platform::Variant> parameters;
};

// The MODIFPARAM search of one kind, its rows by DATE then NUM.
AuditQuery BuildAuditQuery(int kind, const AuditFilter& filter);
// The bank-detail search of one table ("CPT", "INTERV", "TIERS"), by RIB_DATE.
AuditQuery BuildAuditRibQuery(const QString& table, const AuditFilter& filter);

// The audit: with print, the pages of every kind with rows go into the open print job. Returns
// one line per kind with rows, label " : " count " opération(s)", or "Aucune opération
// trouvée.".
QString PrintAuditModifs(bool print, const QString& fromDate, const QString& toDate, const QString& author,
                         const QString& text, const AuditKinds& kinds);

} // namespace kvb
