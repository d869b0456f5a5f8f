#include "reports/dashboard/tdbvalues.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/books/tdbversion.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexprint.h"

#include <QScopeGuard>

namespace kvb {

namespace {

constexpr Pref tdbLastLoadedPref = Pref(199); // "Date dernière valeur chargée dans VALENR"

QDate tdbDate(const QString& text)
{
    const platform::Variant value(text);
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

int tdbListIndex(const QString& date)
{
    return GetTdbVersion(date) == 0 ? 0 : 1;
}

double tdbComputedValue(const QString& code)
{
    const int slot = TdbValueSlot(code);
    const PageLayoutValues& v = LayoutValues();
    if (code.endsWith(QLatin1String("-1")))
        return slot >= 0 && slot <= AnnexColumnLast ? v.AnnexColumns[2][slot] : 0;
    return slot >= 0 && slot <= AnnexValueLast ? v.AnnexValues[slot] : 0;
}

// The last kept value of the code from the month's first day (date less a month plus a day) to date.
double tdbLookup(platform::db::Database database, const QString& code, const QDate& day, QString& found)
{
    platform::db::Recordset rs =
        database.OpenRecordset(QStringLiteral("SELECT [DATE], VAL FROM VALENR WHERE VAR=? AND [DATE]>=? AND [DATE]<=? ORDER BY [DATE]"),
                               platform::db::dbOpenSnapshot, {code, day.addMonths(-1).addDays(1), day});
    double value = 0;
    found.clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        value = RoundMtFormat(rs.Value("VAL").number(), 0);
        found = ValueDate(rs.Value("DATE")).toString(QStringLiteral("dd/MM/yyyy"));
    }
    rs.Close();
    return value;
}

// One row per date and code, edited when it is there; a date's rows are written as one whole.
void tdbStore(platform::db::Database database, const QString& text, const QDate& day, bool withComparison)
{
    platform::db::RunInTransaction([&] {
        for (const QString& code : TdbValueCodes(tdbListIndex(text))) {
            if (!withComparison && code.endsWith(QLatin1String("-1")))
                continue;
            const double value = RoundMtFormat(tdbComputedValue(code), 0);
            platform::db::Recordset rs = database.OpenRecordset(QStringLiteral("SELECT NUM FROM VALENR WHERE [DATE]=? AND VAR=?"),
                                                                platform::db::dbOpenSnapshot, {day, code});
            const bool exists = !rs.Eof();
            const platform::Variant num = exists ? rs.Value("NUM") : platform::Variant();
            rs.Close();
            if (exists)
                database.Execute(QStringLiteral("UPDATE VALENR SET VAL=? WHERE NUM=?"), {value, num});
            else
                database.Execute(QStringLiteral("INSERT INTO VALENR ([DATE], VAR, VAL) VALUES (?, ?, ?)"), {day, code, value});
        }
    });
}

void tdbMoveLastLoaded(const QDate& day, bool onlyForward)
{
    const QDate last = tdbDate(ReadPref(tdbLastLoadedPref));
    if (!onlyForward || !last.isValid() || day > last)
        WritePref(tdbLastLoadedPref, day.toString(QStringLiteral("dd/MM/yyyy")));
}

// Computes the dashboard of the date's own version without printing and keeps its list. The
// version-0 document is "1144", the later ones "TDB" and "TDB_2011".
bool tdbComputeAndStore(platform::db::Database database, const QString& text, const QDate& day, bool withComparison)
{
    const int version = GetTdbVersion(text);
    const QString document = version == 0 ? QStringLiteral("1144") : version == 1 ? QStringLiteral("TDB") : QStringLiteral("TDB_2011");
    AnnexRunState& run = AnnexRun();
    const bool computeOnly = run.ComputeOnly;
    run.ComputeOnly = true;
    const bool computed = CalcAnnexe(document, text, QStringLiteral("Initialisation des valeurs - ") + text, 0, database);
    run.ComputeOnly = computeOnly;
    if (computed)
        tdbStore(database, text, day, withComparison);
    return computed;
}

} // namespace

const QStringList& TdbValueCodes(int index)
{
    static const QStringList lists[2] = {
        QStringLiteral("N022/N023/N024/N071/N145").split(u'/'),
        QStringLiteral("N129/N139/N149/N169/N189/N219/N199/N259/N301/N172/N109/N109-1/N169/N169-1/N291/N291-1/N292/N292-1/"
                       "N296/N296-1/N301/N301-1")
            .split(u'/'),
    };
    return lists[index == 0 ? 0 : 1];
}

int TdbValueSlot(const QString& code)
{
    qsizetype end = 1;
    while (end < code.size() && code[end].isDigit())
        ++end;
    bool ok = false;
    const int slot = code.mid(1, end - 1).toInt(&ok);
    return ok ? slot : -1;
}

void StoreTdbValues(const QString& date)
{
    const QString text = date.isEmpty() ? ReadPref(Pref::DateComptable) : date;
    const QDate day = tdbDate(text);
    if (!day.isValid())
        return;
    tdbStore(MainDb(), text, day, true);
    tdbMoveLastLoaded(day, true);
}

bool InitTdbValues()
{
    QString from = ReadPref(tdbLastLoadedPref);
    if (from.isEmpty())
        from = ReadPref(Pref::DateReouvertureExercice);
    const QDate start = tdbDate(from);
    // The distinct dates in order are the dates the walk over the ordered lines would meet.
    QString sql = QStringLiteral("SELECT DISTINCT [DATE] FROM ECR WHERE (LIBELLE IS NULL OR LIBELLE NOT LIKE '*CENTRALISATION*')");
    QList<platform::Variant> params;
    if (start.isValid()) {
        sql += QStringLiteral(" AND [DATE]>=?");
        params << platform::Variant(start);
    }
    platform::db::Database database = MainDb();
    QList<QDate> days;
    platform::db::Recordset rs = database.OpenRecordset(sql + QStringLiteral(" ORDER BY [DATE]"), platform::db::dbOpenSnapshot, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant value = rs.Value("DATE");
        if (platform::IsDate(value))
            days << platform::DateOfSerial(platform::CDate(value).dateSerial());
    }
    rs.Close();
    // The days share one reading of the accounts and of the movements after them, moved on by
    // each day's lines.
    AnnexPastTotals totals(database);
    AnnexRunState& run = AnnexRun();
    AnnexPastTotals* const outer = run.PastTotals;
    run.PastTotals = &totals;
    const auto restore = qScopeGuard([&run, outer] { run.PastTotals = outer; });
    for (const QDate& day : days) {
        if (!tdbComputeAndStore(database, day.toString(QStringLiteral("dd/MM/yyyy")), day, false))
            return false;
        tdbMoveLastLoaded(day, false);
    }
    return true;
}

QString GetTdbValuesStartDate()
{
    return ReadPref(Pref::DateReouvertureExercice);
}

double GetTdbValue(platform::db::Database database, const QString& code, QString& date, bool computeIfMissing)
{
    if (database.isNothing())
        database = MainDb();
    const QDate day = tdbDate(date);
    if (!day.isValid()) {
        date.clear();
        return 0;
    }
    const QString asked = date;
    double value = tdbLookup(database, code, day, date);
    if (value != 0 || !computeIfMissing)
        return value;
    tdbComputeAndStore(database, asked, day, true);
    return tdbLookup(database, code, day, date);
}

} // namespace kvb
