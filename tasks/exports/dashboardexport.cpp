/*
 * Exports one month's dashboard to an exchange file and hands it to SendToPlanete.
 * DashboardExportMonths builds the choice of months, and ReadPriorYearFigures can supply the
 * comparison figures from the previous year's closed database. ExportMonthlyDashboard then has
 * CalcAnnexe compute into the exchange file and adds the complementary figures. CalcAnnexe learns
 * the file's name through the shared TdbExchangeFile, which is set only for the length of an
 * export. Both sets of figures use one order: deeds, staff, succession declarations.
 */
#include "tasks/exports/dashboardexport.h"

#include "core/edi/component/ediexchangefolder.h"
#include "core/edi/component/planetesend.h"
#include "core/ini/inikeys.h"
#include "core/records/books/tdbversion.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "reports/annex/annexprint.h"
#include "reports/dashboard/tdbcomplement.h"

#include <QFile>

namespace kvb {

namespace {

const char* const dashboardexportMonthNames[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                                  "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

constexpr qint16 dashboardexportExportMode = 1;

DashboardMonth dashboardexportMonth(int month, int year, bool priorDecember = false)
{
    // The month must lie between 1 and 12, as it indexes the table of names directly.
    return {QString::fromUtf8(dashboardexportMonthNames[month - 1]) + u' ' + QString::number(year), month, year, priorDecember};
}

QString dashboardexportCount(platform::db::Database db, const QDate& from, const QDate& to, const char* kind)
{
    // The condition in kind becomes part of the SQL text, so pass only fixed text from the code,
    // as the callers here do. The dates travel as parameters, and both bounds are included.
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS [COUNT] FROM TAXE WHERE [DATE]>=? AND [DATE]<=? AND ") + QLatin1String(kind),
        platform::db::dbOpenSnapshot, {from, to});
    const QString count = QString::number(qint64(ValueNumber(rs.Value(0))));
    rs.Close();
    return count;
}

// A figure as the service reads it: a plain number.
QString dashboardexportPlain(const QString& typed)
{
    // Val reads the leading number and the cast drops decimals: "12.7" gives "12", an empty text
    // "0".
    return QString::number(qint64(platform::Val(typed)));
}

} // namespace

QDate DashboardMonthEnd(int year, int month)
{
    if (month == 2)
        return QDate(year, 2, year % 4 == 0 ? 29 : 28);
    // The day before the first of the next month also works across the year's end: December 2024
    // goes to 01/01/2025 and back to 31/12/2024.
    return QDate(year, month, 1).addMonths(1).addDays(-1);
}

DashboardMonths DashboardExportMonths(const QDate& accountingDate, bool closing)
{
    DashboardMonths list;
    const int year = accountingDate.year();
    const int current = accountingDate.month();
    const bool yearEnd = accountingDate.month() == 12 && accountingDate.day() == 31;
    // The current month is offered only when it is being closed or the date is 31 December. On
    // 15/03/2024 without closing, the list ends with February.
    const int last = yearEnd || closing ? current : current - 1;
    for (int m = 1; m <= last; ++m)
        list.months << dashboardexportMonth(m, year);
    // Taken before the earlier December is added, so that entry is not the one preselected. On 15
    // January without closing the list holds only that December and selected is -1, which callers
    // must be ready for.
    list.selected = int(list.months.size()) - 1;
    if (current == 1)
        list.months << dashboardexportMonth(12, year - 1, true);
    return list;
}

QString DashboardClosingDatabase(int year)
{
    return platform::MapPath(GetDataFolder() + QStringLiteral("ANT\\Kvb31-12-") + QString::number(year) + QStringLiteral(".mdb"));
}

std::optional<DashboardFigures> ReadPriorYearFigures(const DashboardMonth& month)
{
    const int priorYear = month.year - 1;
    const QString path = DashboardClosingDatabase(priorYear);
    // No closed database gives no figures at all, which callers can tell from figures that are
    // zero.
    if (!QFile::exists(path))
        return std::nullopt;
    platform::db::Database closed = platform::db::Database::Open(path, false, true);
    const QDate from(priorYear, 1, 1);
    // The period runs from 1 January to the end of the same month one year earlier: March 2024 is
    // compared with 01/01/2023 to 31/03/2023.
    const QDate to = DashboardMonthEnd(priorYear, month.month);
    DashboardFigures figures;
    platform::db::Recordset staff =
        closed.OpenRecordset(QStringLiteral("SELECT TEXTE FROM FICCSN WHERE LCODE='L28'"), platform::db::dbOpenSnapshot);
    // Eof is tested before the value is read, and Null before the conversion, so a missing or
    // empty staff entry gives "0".
    figures[1] = staff.Eof() || staff.Value(0).isNull() ? QStringLiteral("0") : dashboardexportPlain(platform::CStr(staff.Value(0)));
    staff.Close();
    figures[0] = dashboardexportCount(closed, from, to, "ITYPEACTE<>1");
    figures[2] = dashboardexportCount(closed, from, to, "ITYPEACTE=1");
    closed.Close();
    return figures;
}

QDate DashboardExportDate(const DashboardMonth& month, const QDate& accountingDate)
{
    const QDate date = month.priorDecember ? QDate(accountingDate.year() - 1, 12, 31) : DashboardMonthEnd(accountingDate.year(), month.month);
    // A month end after the accounting date belongs to the year before, so the result is never
    // later than that date: with 15/03/2024, May gives 31/05/2023.
    return date > accountingDate ? date.addYears(-1) : date;
}

bool ExportMonthlyDashboard(const DashboardMonth& month, const QDate& accountingDate, const DashboardFigures& year,
                            const DashboardFigures& prior, const QDateTime& now)
{
    const QDate date = DashboardExportDate(month, accountingDate);
    const QString dateText = date.toString(QStringLiteral("dd/MM/yyyy"));
    // One stamp names the text, XML and TDB_PLANETE files, which ties them to the same export.
    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmm"));
    const QString folder = EdiExchangeFolder();
    const QString textFile = folder + QStringLiteral("TDB_") + stamp + QStringLiteral(".TXT");
    // The exported month's date, not today's, chooses the template.
    const QString templateCode = GetTdbVersion(dateText) > 1 ? QStringLiteral("TDB_2011") : QStringLiteral("TDB");

    // The December before is computed in its own closed year, when it is there; the exchange
    // file is named only for this computation, whatever happens in it.
    struct Scope {
        platform::db::Database closed;
        ~Scope()
        {
            // This also runs on the early return and when CalcAnnexe throws. On success it runs
            // only after SendToPlanete has returned, so the closed database stays open until then.
            TdbExchangeFile().clear();
            if (!closed.isNothing())
                closed.Close();
        }
    } scope;
    // In the other cases closed is never opened; CalcAnnexe receives it as it is, and the
    // destructor skips closing it.
    if (month.priorDecember && QFile::exists(DashboardClosingDatabase(date.year())))
        scope.closed = platform::db::Database::Open(DashboardClosingDatabase(date.year()), false, true);
    // CalcAnnexe has no parameter for the file, so the name must be in place before the call.
    TdbExchangeFile() = textFile;
    const bool computed = CalcAnnexe(templateCode, dateText, QString(), dashboardexportExportMode, scope.closed);
    if (!computed)
        return false;

    const QString section = QStringLiteral("INFORMATIONSCOMPLEMENTAIRES");
    // The keys follow the order of the figures, since row indexes all three arrays; a change of
    // order here must also be made in ReadPriorYearFigures.
    const char* const keys[] = {"ACTIVITENOMBREACTES", "ACTIVITENOMBRESALARIES", "ACTIVITEDECLARATIONSUCCESSION"};
    for (int row = 0; row < 3; ++row) {
        WriteIniKey(section, QString::fromLatin1(keys[row]), dashboardexportPlain(year[std::size_t(row)]), textFile);
        // The earlier year's figure goes under the same key with a suffix, for instance
        // "ACTIVITENOMBREACTESANNEE1".
        WriteIniKey(section, QString::fromLatin1(keys[row]) + QStringLiteral("ANNEE1"), dashboardexportPlain(prior[std::size_t(row)]), textFile);
    }
    const QString title = QStringLiteral("Tableau de bord dématérialisé");
    return SendToPlanete({QStringLiteral("FICEN_TB_REQ"), QStringLiteral("tableau-bord"), QStringLiteral("TDB_TXT2XML"), title,
                          QStringLiteral("Le tableau a été envoyé avec succès!"), QStringLiteral("Le tableau de bord n'a pas pu être envoyé.")},
                         textFile, folder + QStringLiteral("TDB_") + stamp + QStringLiteral(".XML"),
                         folder + QStringLiteral("TDB_PLANETE") + stamp + QStringLiteral(".TXT"), stamp);
}

} // namespace kvb
