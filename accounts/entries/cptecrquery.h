// The lines of an account or a journal listed on the "Historique" tab: the period, moved into the
// exercise for the general accounts and the journals, the query in the program's sort direction,
// and the total of the posted lines of the period.
#pragma once

#include "platform/db/files/database.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

// The record's type, as its type list shows it.
enum class CptRecordKind { Normal = 0, Collectif = 1, Journal = 2 };

struct CptEcrView {
    qint32 num = 0;
    QString ncpt;
    QString classe; // empty for a general account or a journal
    CptRecordKind kind = CptRecordKind::Normal;
    QString jl;     // the journal's code
    QString start;  // sDateDEB: a date text, empty for no bound
    QString end;    // sDateFIN
};

struct CptEcrQuery {
    QString where;      // the lines listed
    QString totalWhere; // the lines the period total counts (before the posted-lines filter)
    QList<platform::Variant> parameters;
    QList<platform::Variant> totalParameters;
    QString order;      // "ASC" or "DESC"
    bool period = false;

    // The grid's query: "SELECT * FROM ECR WHERE ... ORDER BY AVANCE d,NOECR d,DATE d,NUM d".
    QString Sql() const;
    // The same lines in the given direction.
    QString Sql(const QString& direction) const;
};

// General accounts and journals (empty class): a start that is no date becomes the reopening date
// (parameter 58 of db), except for 41430000 and the levy account of parameter 379 which keep no
// start; a start before the reopening date becomes it; an end after the accounting date of db
// becomes it. Auxiliary accounts keep their period as typed.
void ClampCptEcrPeriod(platform::db::Database db, CptEcrView& view);

// ClampCptEcrPeriod, then the query in direction order ("ASC" or "DESC"). A journal lists its
// lines by journal, without the centralisation lines; "Collectif" starts on the first of the month
// of its start and always lists the opening entry.
CptEcrQuery BuildCptEcrQuery(platform::db::Database db, CptEcrView& view, const QString& order);

// The sum of the posted lines of the period. The opening entry of a "Collectif" account counts only
// when its date is in the period, unless keepOpening (a general account or journal shown in the
// open year whose start is the accounting date).
double CptEcrPeriodTotal(platform::db::Database db, const CptEcrQuery& query, bool keepOpening);

// CREDIT - DEBIT of the account in db, 0 when db does not have it.
double CptBalanceIn(platform::db::Database db, qint32 num);

} // namespace kvb
