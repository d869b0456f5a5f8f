/*
 * Lists the farm leases by tenant or by owner and prints them as a paged table. PrintFarmLeaseList
 * reads the rows, asks for the print settings, fills a print job through FarmLeaseListPrint and
 * sends it off if it was not stopped. The query sorts by the first party's name, and the printing
 * relies on that order to write a party once above its leases. The list number, 1 to 4, sets the
 * grouping, the filter and the subtitle, so the functions must agree on it.
 */
#include "farm/prints/farmleaselist.h"

#include "accounts/records/rowvalues.h"
#include "core/records/maindb.h"
#include "farm/prints/farmprintprogress.h"
#include "platform/db/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/conversions.h"
#include "print/job/printjob.h"
#include "print/job/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

namespace kvb::farm {

namespace {

// Lines 14 units high from 96; a page holds 59 leases.
class FarmLeaseListPrint {
public:
    FarmLeaseListPrint(const FarmLeaseListTitle& titles, bool byTenant) : titles_(titles), byTenant_(byTenant) {}

    // False when the user stopped it.
    bool print(const std::vector<FarmLeaseListRow>& rows)
    {
        FarmPrintProgress progress(titles_.title);
        // Step is asked before each lease, so a stop takes effect between two rows.
        for (std::size_t done = 0; done < rows.size() && progress.Step(int(done), int(rows.size())); ++done) {
            const FarmLeaseListRow& row = rows[done];
            if (line_ > 60) {
                EndPrintPage();
                line_ = 0;
                lastFirst_.clear();
            }
            if (line_ == 0)
                newPage();
            // The name is written on the first of a party's consecutive leases and left blank on
            // the following ones.
            if (row.firstParty != lastFirst_) {
                text(10, 240, row.firstParty, PrintJobAlign::Left);
                lastFirst_ = row.firstParty;
            }
            text(243, 473, row.secondParty, PrintJobAlign::Left);
            text(476, 511, row.noBail, PrintJobAlign::Left);
            text(514, 574, row.start.isValid() ? row.start.toString(QStringLiteral("dd.MM.yyyy")) : QString(), PrintJobAlign::Left);
            text(577, 637, row.end.isValid() ? row.end.toString(QStringLiteral("dd.MM.yyyy")) : QString(), PrintJobAlign::Left);
            if (!row.collected)
                text(640, 730, QStringLiteral("Sans encaiss./rel."), PrintJobAlign::Left);
            ++line_;
        }
        // Ends the page still open, also after a stop. line_ is 0 here only when no lease was
        // printed.
        if (line_ > 0)
            EndPrintPage();
        return !progress.Stopped();
    }

private:
    qint32 y() const { return 96 + 14 * line_; }
    void text(qint32 left, qint32 right, const QString& value, qint32 align) { PrintJobText({left, y(), right, y() + 14}, value, align); }

    void newPage()
    {
        NewPrintPage();
        PrintReportHeader(titles_.title, titles_.subtitle, qint16(++page_), true, -1);
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        const QString tenant = QStringLiteral("LOCATAIRE");
        const QString owner = QStringLiteral("PROPRIETAIRE");
        // The two party headings swap with the grouping, as the query swaps the parties
        // themselves.
        text(10, 240, byTenant_ ? tenant : owner, PrintJobAlign::Left);
        text(243, 473, byTenant_ ? owner : tenant, PrintJobAlign::Left);
        text(476, 511, QStringLiteral("No"), PrintJobAlign::Centre);
        text(514, 574, QStringLiteral("ENTREE"), PrintJobAlign::Centre);
        text(577, 637, QStringLiteral("DEPART"), PrintJobAlign::Centre);
        PrintJobLine(10, 94, 735, 94);
        PrintJobLine(10, 112, 735, 112);
        PrintJobLine(10, 114, 735, 114);
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        // Skips the heading line and the rules. It also marks the page as open, so it must not
        // stay 0.
        line_ = 2;
    }

    FarmLeaseListTitle titles_;
    bool byTenant_;
    int line_ = 0;
    int page_ = 0;
    QString lastFirst_;
};

QString farmleaselistParty(const platform::db::Recordset& rs, const char* classe, const char* ncpt, const char* lib)
{
    const QString number = RowText(rs, ncpt);
    // Gives, for class 4114 and number 25, "4114-25 " and the name. Without a number the whole
    // text is empty, which avoids a lone dash.
    return number.isEmpty() ? QString() : RowText(rs, classe) + QLatin1Char('-') + number + QLatin1Char(' ') + RowText(rs, lib);
}

} // namespace

FarmLeaseListTitle FarmLeaseListTitles(int list, bool vatOnly)
{
    static const char* const subtitles[] = {"Par locataire", "Par propriétaire - Tous", "Par propriétaire - Avec encaissement",
                                            "Par propriétaire - Sans encaissement"};
    FarmLeaseListTitle titles{QStringLiteral("Liste des baux"), QString()};
    // List 1 takes the first subtitle, so the order of the array is tied to the list numbers used
    // by the query.
    if (list >= 1 && list <= 4)
        titles.subtitle = QString::fromUtf8(subtitles[list - 1]);
    if (vatOnly)
        titles.subtitle += QStringLiteral(" - Soumis à TVA");
    return titles;
}

std::vector<FarmLeaseListRow> FarmLeaseListRows(int list, bool vatOnly)
{
    std::vector<FarmLeaseListRow> rows;
    if (list < 1 || list > 4)
        return rows;
    // F: the first party, whose name orders the list; S: the other.
    const bool byTenant = list == 1;
    // The inner join drops a lease whose first party has no account, while the left join keeps one
    // that lacks the second. "WHERE 1=1" lets each filter below be added with AND.
    QString sql = QStringLiteral("SELECT NOBAIL, DTDEB, DTFIN, NINI, F.CLASSE AS FCLASSE, F.NCPT AS FNCPT, F.LIB AS FLIB, "
                                 "S.CLASSE AS SCLASSE, S.NCPT AS SNCPT, S.LIB AS SLIB FROM (BAILFERM INNER JOIN CPT AS F ON F.NUM=BAILFERM.")
                  + (byTenant ? QStringLiteral("NUMLOC") : QStringLiteral("NUMPROP"))
                  + QStringLiteral(") LEFT JOIN CPT AS S ON S.NUM=BAILFERM.")
                  + (byTenant ? QStringLiteral("NUMPROP") : QStringLiteral("NUMLOC")) + QStringLiteral(" WHERE 1=1");
    // A lease whose NINI is Null meets neither condition, so it appears in lists 1 and 2 but not
    // in 3 or 4.
    if (list == 3)
        sql += QStringLiteral(" AND NINI<>0");
    else if (list == 4)
        sql += QStringLiteral(" AND NINI=0");
    if (vatOnly)
        sql += QStringLiteral(" AND TAXE=1");
    sql += QStringLiteral(" ORDER BY F.LIB, NOBAIL");
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        FarmLeaseListRow row;
        row.firstParty = farmleaselistParty(rs, "FCLASSE", "FNCPT", "FLIB");
        row.secondParty = farmleaselistParty(rs, "SCLASSE", "SNCPT", "SLIB");
        row.noBail = RowText(rs, "NOBAIL");
        // A value that is not a date leaves the row's field untouched; print writes an invalid
        // date as an empty cell.
        for (auto [field, date] : {std::pair{"DTDEB", &row.start}, std::pair{"DTFIN", &row.end}}) {
            const platform::Variant value = rs.Value(QLatin1StringView(field));
            if (platform::IsDate(value))
                *date = platform::DateOfSerial(platform::CDate(value).dateSerial());
        }
        row.collected = RowNumber(rs, "NINI") != 0;
        rows.push_back(row);
    }
    rs.Close();
    return rows;
}

void PrintFarmLeaseList(int list, bool vatOnly)
{
    if (list < 1 || list > 4)
        return;
    const FarmLeaseListTitle titles = FarmLeaseListTitles(list, vatOnly);
    const std::vector<FarmLeaseListRow> rows = FarmLeaseListRows(list, vatOnly);
    // The rows are read before the print dialog, so an empty selection is reported without asking
    // for print settings.
    if (rows.empty()) {
        platform::ui::MsgBox(QStringLiteral("Aucun bail ne correspond à ce(s) critère(s)"), platform::ui::vbInformation, titles.title);
        return;
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(titles.title, answer))
        return;
    // The braces end the hourglass before the job is dispatched. The job is closed even after a
    // stop, but a partial list is not sent.
    bool whole = false;
    {
        platform::ui::Hourglass wait;
        OpenPrintJob(titles.title);
        whole = FarmLeaseListPrint(titles, list == 1).print(rows);
        ClosePrintJob();
    }
    if (whole)
        DispatchPrintJob(answer);
}

} // namespace kvb::farm
