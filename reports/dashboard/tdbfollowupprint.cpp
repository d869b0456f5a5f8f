#include "reports/dashboard/tdbfollowupprint.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/books/daytype.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/books/tdbversion.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/charts/piechart.h"
#include "print/charts/serieschart.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "reports/dashboard/tdbfollowup.h"

#include <QLocale>

namespace kvb {

namespace {

QDate followDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

bool followStopped()
{
    ProgressWindow* window = InstalledProgressWindow();
    return window != nullptr && window->StopRequested();
}

class FollowUpRun {
public:
    explicit FollowUpRun(const TdbFollowUpRequest& request) : request_(request)
    {
        database_ = request.database.isNothing() ? MainDb() : request.database;
        const QString accountingDate = ReadPref(Pref::DateComptable, database_);
        year_ = accountingDate.right(4).toInt();
        if (!request.database.isNothing()) {
            header_.officeLine = ReadPref(Pref(1), database_);
            header_.dateText = accountingDate;
            header_.entryNoText = QStringLiteral("%1").arg(ReadPref(Pref(4), database_).toInt(), 6, 10, QLatin1Char('0'));
        }
    }

    void Run()
    {
        const QDate from = followDate(request_.fromDate), to = followDate(request_.toDate);
        const bool oldDashboard = GetTdbVersion(request_.fromDate) == 0;
        for (int index = 0; index < TdbFollowUpLineCount && !stopped_; ++index) {
            if (request_.lines[size_t(index)])
                line(index, TdbFollowUpLineOf(index, oldDashboard), from, to);
        }
    }

    int Pages() const { return pages_; }

private:
    void line(int index, const TdbFollowUpLine& line, const QDate& from, const QDate& to)
    {
        double monthValues[12] = {};
        QString monthDays[12];
        QStringList noValues;
        QString lastSubtitle;
        const QString filter = request_.option == 1 ? QStringLiteral(" AND VAL>0") : request_.option == 2 ? QStringLiteral(" AND VAL<0") : QString();
        for (int month = 1; month <= 12 && !stopped_; ++month) {
            ++months_;
            if (ProgressWindow* window = InstalledProgressWindow(); window != nullptr)
                window->SetText(QStringLiteral("Recherche en cours - ") + FormatNum(100.0 * months_ / 108, QStringLiteral("##0.00")) +
                                QStringLiteral(" %"));
            DoEventsGuarded();
            QDate start, end;
            if (!TdbFollowUpMonth(year_, month, from, to, start, end))
                continue;
            const QString subtitle = request_.monthEndOnly ? TdbFollowUpSubtitle(true, from, to, request_.option)
                                                           : TdbFollowUpSubtitle(false, start, end, request_.option);
            lastSubtitle = subtitle;
            QList<TdbFollowUpValue> values;
            platform::db::Recordset rs = database_.OpenRecordset(
                QStringLiteral("SELECT [DATE], VAL FROM VALENR WHERE VAR=?") + filter + QStringLiteral(" AND [DATE]>=? AND [DATE]<=? ORDER BY [DATE]"),
                platform::db::dbOpenSnapshot, {line.code, start, end});
            for (; !rs.Eof(); rs.MoveNext()) {
                if (followStopped()) {
                    stopped_ = true;
                    break;
                }
                const QDate day = ValueDate(rs.Value("DATE"));
                const double value = rs.Value("VAL").number();
                values.append({day, value, index == 1 && GetTypeJournee(day) == 1});
                monthValues[month - 1] = value;
                monthDays[month - 1] = day.toString(QStringLiteral("dd"));
            }
            rs.Close();
            if (!request_.monthEndOnly) {
                if (values.isEmpty())
                    noValues << subtitle + QStringLiteral(" NÉANT");
                else
                    chartPage(line.title, subtitle, TdbChartData(TdbDailyItems(values, true)), 15);
            }
        }
        if (request_.monthEndOnly && !stopped_) {
            bool any = false;
            for (double v : monthValues)
                any = any || v != 0;
            if (any)
                chartPage(line.title, lastSubtitle, TdbChartData(TdbMonthlyItems(year_, monthValues, monthDays)), 6);
            else if (!lastSubtitle.isEmpty())
                noValues << lastSubtitle + QStringLiteral(" NÉANT");
        }
        if (!noValues.isEmpty())
            noValuePage(line.title, TdbNoValueSubtitle(lastSubtitle, year_), noValues);
    }

    void beginPage(const QString& title, const QString& subtitle)
    {
        if (request_.ownJob && pages_ == 0)
            OpenPrintJob(title);
        ++pages_;
        NewPrintPage();
        if (request_.database.isNothing())
            PrintReportHeader(title, subtitle, qint16(pages_), true, 0);
        else
            DrawReportHeader(title, subtitle, qint16(pages_), header_.officeLine, header_.dateText, header_.entryNoText, true, 0);
    }

    void chartPage(const QString& title, const QString& subtitle, const QString& data, int rowsPerColumn)
    {
        qint32 width = 730, height = 500;
        DrawBarChart(data, width, height, 1);
        beginPage(title, subtitle);
        PrintJobPicture({10, 90, width + 10, height + 90}, ChartPicturePath(), false);
        PrintChartValueList(data, 45, rowsPerColumn);
        EndPrintPage();
    }

    void noValuePage(const QString& title, const QString& subtitle, const QStringList& texts)
    {
        beginPage(title, subtitle);
        PrintJobFont(QStringLiteral("Arial"), 9, true, false, false);
        qint32 top = 90;
        for (const QString& text : texts) {
            PrintJobText({10, top, 740, top + 16}, text, -1);
            top += 10;
        }
        EndPrintPage();
    }

    const TdbFollowUpRequest& request_;
    platform::db::Database database_;
    ReportHeaderTexts header_;
    int year_ = 0;
    int pages_ = 0;
    int months_ = 0;
    bool stopped_ = false;
};

// Month-end values under a positive or negative filter are the month's last such value: said first.
bool followMonthEndAccepted(const TdbFollowUpRequest& request)
{
    if (!request.monthEndOnly || request.option == 0)
        return true;
    const QString o = request.optionCaptions[request.option == 1 ? 1 : 2].toLower();
    const QString question = QStringLiteral("Attention !\r\n\r\nVous demandez d'imprimer uniquement les 'Valeurs de fins de mois', tout en "
                                            "demandant les 'Valeurs ") +
                             o +
                             QStringLiteral("'. Cette demande est un peu particulière et TALVO-COMPTA va dès lors faire la sélection "
                                            "sur les 'Dernières valeurs ") +
                             o +
                             QStringLiteral(" de chaque mois', sans que ces valeurs ne soient nécessairement celles du dernier jour du "
                                            "mois.\r\n\r\nVoulez-vous continuer ?");
    return platform::ui::MsgBox(question, platform::ui::vbQuestion | platform::ui::vbYesNo, request.title) == platform::ui::vbYes;
}

} // namespace

void PrintTdbFollowUp(const TdbFollowUpRequest& request)
{
    if (!followMonthEndAccepted(request))
        return;
    PrintDialogAnswer answer;
    if (request.ownJob && !ShowPrintDialog(QStringLiteral("Analyse étude"), answer))
        return;
    if (ProgressWindow* window = InstalledProgressWindow(); window != nullptr)
        window->ShowCancellable(request.title);
    FollowUpRun run(request);
    run.Run();
    if (ProgressWindow* window = InstalledProgressWindow(); window != nullptr)
        window->Unload();
    if (request.ownJob && run.Pages() > 0) {
        ClosePrintJob();
        DispatchPrintJob(answer);
    }
}

void PrintChartValueList(const QString& data, int firstRow, int rowsPerColumn)
{
    qint32 x = 60;
    int row = firstRow, count = 0;
    for (const TdbChartItem& item : TdbChartValueItems(data)) {
        const qint32 top = row * 14 + 10;
        PrintJobText({x, top, x + 60, top + 14}, item.label + QStringLiteral(" :"), PrintJobAlign::Left);
        PrintJobText({x + 63, top, x + 143, top + 14}, item.value, PrintJobAlign::Right);
        if (++count % rowsPerColumn == 0) {
            x += 250;
            row = firstRow;
        } else {
            ++row;
        }
    }
}

} // namespace kvb
