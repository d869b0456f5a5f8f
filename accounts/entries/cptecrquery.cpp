/*
 * Turns the account and period of a window into parameterised SQL on ECR, and sums the matching
 * posted lines. BuildCptEcrQuery first lets ClampCptEcrPeriod move the dates, which changes the
 * caller's view, then builds two filters side by side, one for the listing and one for the total.
 * Sql() uses the first; CptEcrPeriodTotal picks either. Each filter travels with its own parameter
 * list, whose order must follow the question marks in its text.
 */
#include "accounts/entries/cptecrquery.h"

#include "accounts/records/rowvalues.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>

namespace kvb {

namespace {

using platform::Variant;

// The date of a period text; an invalid date when the text is none.
QDate cptecrDate(const QString& text)
{
    const Variant value(text);
    if (text.trimmed().isEmpty() || !platform::IsDate(value))
        return {};
    return platform::DateOfSerial(platform::CDate(value).dateSerial());
}

// Accounts that show all their lines when no start is set: the one of the levy on interest.
bool cptecrKeepsNoStart(const QString& ncpt)
{
    return ncpt == QLatin1String("41430000") || ncpt == ReadPref(Pref::IfuComptePrelevementObligatoire);
}

} // namespace

QString CptEcrQuery::Sql() const
{
    return Sql(order);
}

QString CptEcrQuery::Sql(const QString& direction) const
{
    const QString d = direction;
    // All four keys take the same direction, so DESC is the exact reverse of ASC, with NUM
    // settling ties. CopyEcrToClipboard searches for " DESC" with its leading blank, so the blank
    // before each direction must stay.
    return QStringLiteral("SELECT * FROM ECR WHERE ") + where + QStringLiteral(" ORDER BY AVANCE ") + d
           + QStringLiteral(",NOECR ") + d + QStringLiteral(",DATE ") + d + QStringLiteral(",NUM ") + d;
}

void ClampCptEcrPeriod(platform::db::Database db, CptEcrView& view)
{
    if (!view.classe.isEmpty())
        return;
    const QString reopened = ReadPref(Pref::DateReouvertureExercice, db);
    const QDate reopenedDate = cptecrDate(reopened);
    const QDate start = cptecrDate(view.start);
    if (!start.isValid()) {
        if (!cptecrKeepsNoStart(view.ncpt))
            view.start = reopened;
    } else if (reopenedDate.isValid() && start < reopenedDate) {
        view.start = reopened;
    }
    const QString accounting = ReadPref(Pref::DateComptable, db);
    const QDate accountingDate = cptecrDate(accounting);
    // Unlike the start, an empty or unreadable end gets no default. With an accounting date of
    // 30/06/2024, an end of 31/12/2024 becomes 30/06/2024, while 31/05/2024 stays.
    const QDate end = cptecrDate(view.end);
    if (end.isValid() && accountingDate.isValid() && end > accountingDate)
        view.end = accounting;
}

CptEcrQuery BuildCptEcrQuery(platform::db::Database db, CptEcrView& view, const QString& order)
{
    ClampCptEcrPeriod(db, view);
    CptEcrQuery query;
    query.order = order;
    QString period, totalPeriod;
    QList<Variant> periodParameters, totalParameters;
    const QDate start = cptecrDate(view.start);
    const QDate end = cptecrDate(view.end);
    if (start.isValid()) {
        if (view.kind == CptRecordKind::Collectif) {
            // From the first of the month, with the opening entry whatever its date.
            const QDate first(start.year(), start.month(), 1);
            // The outer brackets keep the OR inside the AND chain; without them the opening
            // entries of other accounts would be listed too. A start of 15/03/2024 gives
            // DATE>=01/03/2024, plus the earlier lines with NOECR 1 and AVANCE 0.
            period = QStringLiteral(" AND (DATE>=? OR (NOECR=1 AND AVANCE=0))");
            totalPeriod = QStringLiteral(" AND (DATE>=?)");
            periodParameters << first;
        } else {
            period = QStringLiteral(" AND DATE>=?");
            periodParameters << start;
        }
    }
    if (end.isValid()) {
        period += QStringLiteral(" AND DATE<=?");
        periodParameters << end;
    }
    query.period = !period.isEmpty();
    // Only "Collectif" with a valid start has filled totalPeriod by now, and it still needs its
    // end bound. Otherwise the total takes the listing's period, end bound included.
    if (totalPeriod.isEmpty())
        totalPeriod = period;
    else if (end.isValid())
        totalPeriod += QStringLiteral(" AND DATE<=?");
    // One list serves both filters because their placeholders are the same and in the same order:
    // start, then end.
    totalParameters = periodParameters;

    if (view.kind == CptRecordKind::Journal) {
        query.where = QStringLiteral("NUMJRL=? AND NOECR>0");
        const Variant journal = int(platform::Val(view.jl));
        query.parameters << journal;
        query.totalParameters << journal;
    } else {
        query.where = QStringLiteral("NUMCPT=?");
        query.parameters << view.num;
        query.totalParameters << view.num;
    }
    query.totalWhere = query.where + totalPeriod;
    query.where += period;
    // The account or journal number is already in the list, matching the first question mark of
    // where, so the dates must come after it.
    query.parameters += periodParameters;
    query.totalParameters += totalParameters;
    return query;
}

double CptEcrPeriodTotal(platform::db::Database db, const CptEcrQuery& query, bool keepOpening)
{
    const QString where = keepOpening ? query.where : query.totalWhere;
    const QList<Variant>& parameters = keepOpening ? query.parameters : query.totalParameters;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE ") + where
                                                      + QStringLiteral(" AND (AVANCE=0 OR AVANCE IS NULL)"),
                                                  platform::db::dbOpenSnapshot, parameters);
    const Variant total = rs.Eof() ? Variant() : rs.Value("TOT");
    rs.Close();
    // SUM over no lines gives a row holding null, which counts as 0.
    return total.isNull() || total.isEmpty() ? 0 : platform::CDbl(total);
}

double CptBalanceIn(platform::db::Database db, qint32 num)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const double balance = rs.Eof() ? 0 : RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT");
    rs.Close();
    return balance;
}

} // namespace kvb
