#include "accounts/journals/journalview.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/entrynumbers/linestates.h"
#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

std::function<bool()>& jlgenAdvanceQuery()
{
    static std::function<bool()> query;
    return query;
}

QDate jlgenAccountingDate()
{
    const platform::Variant accounting(ReadPref(Pref::DateComptable));
    return platform::IsDate(accounting) ? platform::DateOfSerial(platform::CDate(accounting).dateSerial()) : QDate();
}

} // namespace

void InstallAdvanceEntryQuery(std::function<bool()> query)
{
    jlgenAdvanceQuery() = std::move(query);
}

bool ProgramInAdvanceEntry()
{
    return jlgenAdvanceQuery() && jlgenAdvanceQuery()();
}

JlGenQuery BuildJlGenQuery(const JlGenView& view)
{
    JlGenQuery query;
    query.sql = QStringLiteral("SELECT ECR.NUM AS NUMLIGNE,NOECR,ECR.DATE AS DATELIGNE,REFSAISIE,NUMJRL,PIECE,LIBELLE,MT,"
                               "AVANCE,NUMCPT,CPT.CLASSE AS CLASSE,CPT.NCPT AS NCPT FROM CPT,ECR WHERE CPT.NUM=ECR.NUMCPT");
    if (view.journal > 0) {
        query.sql += QStringLiteral(" AND NUMJRL=?");
        query.parameters.append(view.journal);
    }
    query.sql += QStringLiteral(" AND NOECR>0 AND ECR.DATE>=? AND ECR.DATE<=?");
    query.parameters.append(platform::Variant(view.period.min));
    query.parameters.append(platform::Variant(view.period.max));
    if (view.first > 0 && view.last > 0) {
        query.sql += QStringLiteral(" AND NOECR>=? AND NOECR<=?");
        query.parameters.append(view.first);
        query.parameters.append(view.last);
    }
    if (view.kind != JlPeriodKind::Jour && !view.advanceEntry)
        query.sql += QStringLiteral(" AND (AVANCE=0 OR AVANCE IS NULL OR AVANCE=%1)").arg(avance::HeldEdi);
    query.sql += QStringLiteral(" ORDER BY AVANCE,NOECR,ECR.NUM");
    return query;
}

bool ParseJlGenRange(const QString& sInit, qint32& first, qint32& last)
{
    first = last = 0;
    if (!sInit.startsWith(u'=') || !sInit.contains(u'-'))
        return false;
    const QString range = sInit.mid(1);
    first = qint32(platform::Val(range.section(u'-', 0, 0)));
    last = qint32(platform::Val(range.section(u'-', 1)));
    if (first > 0 && last > 0)
        return true;
    first = last = 0;
    return false;
}

QDate JlGenLastDate(bool advanceEntry)
{
    platform::db::Recordset rs;
    const QString order = QStringLiteral(" ORDER BY AVANCE DESC,NOECR DESC,NUM DESC");
    if (advanceEntry) {
        rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE AVANCE=%1").arg(avance::Advance) + order);
    } else {
        const qint32 last = GetLastNoEcr(false, QString(), true);
        rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NOECR>=?") + order, 0, {last});
    }
    QDate date;
    if (rs.Eof()) {
        date = jlgenAccountingDate();
    } else {
        while (!rs.Eof() && RowNumber(rs, "AVANCE") != 0)
            rs.MoveNext();
        if (rs.Eof())
            rs.MoveFirst();
        date = RowDate(rs, "DATE");
    }
    rs.Close();
    return date;
}

QString LineAccountCode(const QString& classe, const QString& ncpt)
{
    if (classe.isEmpty() || classe == QLatin1String("0"))
        return ncpt;
    return QStringLiteral("%1-%2")
        .arg(qint64(platform::Val(classe)), 4, 10, QLatin1Char('0'))
        .arg(qint64(platform::Val(ncpt)), 6, 10, QLatin1Char('0'));
}

// The lines after the period come off whatever the accounting date: adding those of its last day
// on, as for a period before the accounting date, would count them the wrong way.
double JlGenBalance(int journal, const QDate& dateMax)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), 0,
                                                        {QStringLiteral("%1").arg(journal, 2, 10, QLatin1Char('0'))});
    const double balance = rs.Eof() ? 0.0 : RowNumber(rs, "DEBIT") - RowNumber(rs, "CREDIT");
    rs.Close();
    rs = MainDb().OpenRecordset(QStringLiteral("SELECT SUM(MT) AS TOT FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) "
                                               "AND NUMJRL=? AND NOECR>0 AND DATE>?"),
                                0, {journal, platform::Variant(dateMax)});
    const double later = rs.Eof() ? 0.0 : RowNumber(rs, "TOT");
    rs.Close();
    return balance - later;
}

bool JlGenExtractOfSimplifiedDay(const QDate& dateMin, const QDate& dateMax)
{
    constexpr int collaborator = 5;
    return CurrentUser().PROFIL == collaborator && dateMin.isValid() && dateMin == dateMax
           && dateMin == jlgenAccountingDate() && ReadPref(Pref::TypeJourneeEnCours) == QLatin1String("1");
}

} // namespace kvb
