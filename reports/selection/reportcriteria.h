// What the account reports take from the account selection: the condition on CPT with its bound
// values, the sort, the period, the balance code, the references and the options. The windows
// fill it from the selection dialog; the closings fill it themselves.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

struct ReportAccount;

struct ReportCriteria {
    int accountType = 1;         // 1 general accounts, n >= 2 class n - 1 of the class table
    QString where;               // a condition on CPT, "?" for each bound value
    QList<platform::Variant> values;
    QString order = QStringLiteral("ORDER BY NCPT ASC");
    QString fromDate, toDate;    // "DD/MM/YYYY" or "" as the dialog gave them
    QString description = QStringLiteral("Tous");
    QString balance = QStringLiteral("TOUS");
    QString references;          // joined by "/"
    bool onePerPage = false;
    bool printReminder = false;
    bool ignoreInterest = false;
    bool crpcen = false;
    // The aged balance's: a title in place of the kind's, before " généraux" or the class, and
    // a last test of each account the balance filter kept and that has lines, with its period
    // balance and the date of its last movement.
    QString title;
    std::function<bool(const ReportAccount& account, double periodBalance, const QDate& lastMovement)> keep;
};

// The references of the runs, in order; one empty reference when none was chosen.
QStringList ReportRunReferences(const QString& references);

// The condition a reference adds to the account query (" AND REF LIKE ?" or " AND REF= ?"), its
// value appended to values; notaryRefs and clerkRefs are parameters 179 and 180. A blank
// reference adds nothing.
QString ReportReferenceCondition(const QString& reference, bool ledger, const QString& notaryRefs,
                                 const QString& clerkRefs, QList<platform::Variant>& values);

// " - Réf. '" + reference + "'", or "" for a blank reference.
QString ReportReferenceSuffix(const QString& reference);

} // namespace kvb
