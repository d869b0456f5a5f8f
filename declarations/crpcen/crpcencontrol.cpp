#include "declarations/crpcen/crpcencontrol.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/feeaccounts/crpcenroots.h"
#include "fees/crpcen/crpcencontribution.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QHash>
#include <QMap>

#include <cmath>

namespace kvb {

namespace {

constexpr int crpcencontrolLinesPerPage = 61;
const QString crpcencontrolTitle = QStringLiteral("Contrôle de la CRPCEN");
const QString crpcencontrolPrefix = QStringLiteral("REPORT N° ");

struct CrpcenPostedLevy {
    QString date; // DD/MM/YYYY
    double mt = 0;
};

// The posting number a label "REPORT N° 13 DU 16/03/2026" names, 0 for another label.
qint32 crpcencontrolReportOf(const QString& label)
{
    if (!label.startsWith(crpcencontrolPrefix))
        return 0;
    const QString rest = label.mid(crpcencontrolPrefix.size());
    const qsizetype end = rest.indexOf(u' ');
    bool ok = false;
    const qint32 number = rest.left(end < 0 ? rest.size() : end).toInt(&ok);
    return ok ? number : 0;
}

// Each posting's last line number.
QHash<qint32, qint32> crpcencontrolLastLines(platform::db::Database database, qint32 last)
{
    QHash<qint32, qint32> lastLines;
    platform::db::Recordset rs = database.OpenRecordset(QStringLiteral("SELECT NOECR, LIBELLE FROM ECR WHERE LIBELLE LIKE ?"),
                                                        platform::db::dbOpenSnapshot, {crpcencontrolPrefix + QStringLiteral("*")});
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 report = crpcencontrolReportOf(ValueText(rs.Value(u"LIBELLE")));
        if (report < 1 || report > last)
            continue;
        const qint32 noecr = platform::CLng(rs.Value(u"NOECR"));
        lastLines[report] = std::max(lastLines.value(report), noecr);
    }
    rs.Close();
    return lastLines;
}

// The lines on the class-4 CRPCEN account, by entry number.
QHash<qint32, CrpcenPostedLevy> crpcencontrolPosted(platform::db::Database database)
{
    QHash<qint32, CrpcenPostedLevy> posted;
    platform::db::Recordset rs = database.OpenRecordset(
        // The account first, so that its lines are read through the NUMCPT index rather than the
        // account number compared on every line of the year.
        QStringLiteral("SELECT NOECR, [DATE], MT FROM ECR WHERE NUMCPT IN (SELECT NUM FROM CPT WHERE NCPT=? "
                       "AND (CLASSE='' OR CLASSE IS NULL))"),
        platform::db::dbOpenSnapshot, {ReadPref(Pref(29), database).trimmed()});
    for (; !rs.Eof(); rs.MoveNext())
        posted.insert(platform::CLng(rs.Value(u"NOECR")),
                      {platform::Format(rs.Value(u"DATE"), QStringLiteral("dd/mm/yyyy")), ValueNumber(rs.Value(u"MT"))});
    rs.Close();
    return posted;
}

// The invoiced fee lines of each posting summed under each root of the list (a line under several
// roots counts for each), so that the base is worked out without keeping the lines.
QHash<qint32, QHash<QString, double>> crpcencontrolRootSums(platform::db::Database database, qint32 last, const QStringList& roots)
{
    QHash<qint32, QHash<QString, double>> sums;
    platform::db::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT LIGNES_TAXE.NOREPORT, LIGNES_TAXE.CPT, LIGNES_TAXE.MT FROM CPT, TAXE, LIGNES_TAXE "
                       "WHERE LIGNES_TAXE.NUMJTX=TAXE.NUM AND TAXE.NUMKVB=CPT.NUM AND LIGNES_TAXE.NUMFAC<>'' "
                       "AND LIGNES_TAXE.NOREPORT BETWEEN 1 AND ?"),
        platform::db::dbOpenSnapshot, {last});
    for (; !rs.Eof(); rs.MoveNext()) {
        // By position, as selected: NOREPORT, CPT, MT.
        const QString account = ValueText(rs.Value(1));
        const platform::Variant mt = rs.Value(2);
        QHash<QString, double>& report = sums[platform::CLng(rs.Value(0))];
        for (const QString& root : roots)
            if (account.startsWith(root))
                report[root] += mt.isNull() ? 0.0 : platform::CDbl(mt);
    }
    rs.Close();
    return sums;
}

void crpcencontrolText(qint32 left, qint32 right, int line, const QString& text, qint32 align)
{
    const qint32 top = 96 + 14 * line;
    PrintJobText({left, top, right, top + 14}, text, align);
}

} // namespace

QList<CrpcenControlRow> CrpcenControlRows(platform::db::Database database, const std::function<void(qint32, qint32)>& progress)
{
    const qint32 last = qint32(platform::Val(ReadPref(Pref(28), database)));
    QList<CrpcenControlRow> rows;
    if (last < 1)
        return rows;
    const QHash<qint32, qint32> lastLines = crpcencontrolLastLines(database, last);
    const QHash<qint32, CrpcenPostedLevy> posted = crpcencontrolPosted(database);
    const QString roots = GetRacinesCRPCEN();
    // The roots the list names, as the base reads them.
    QStringList named;
    CrpcenRootsBase(roots, [&named](const QString& root) {
        if (!named.contains(root))
            named.append(root);
        return 0.0;
    });
    const QHash<qint32, QHash<QString, double>> rootSums = crpcencontrolRootSums(database, last, named);
    QHash<QString, double> rates;
    for (qint32 report = 1; report <= last; ++report) {
        if (progress)
            progress(report, last);
        const auto lastLine = lastLines.constFind(report);
        if (lastLine == lastLines.cend())
            continue;
        const auto levy = posted.constFind(*lastLine + 1);
        if (levy == posted.cend())
            continue;
        if (!rates.contains(levy->date))
            rates.insert(levy->date, CrpRate(levy->date));
        const double rate = rates.value(levy->date);
        const auto sums = rootSums.constFind(report);
        double recomputed = 0;
        if (rate > 0 && !roots.isEmpty() && sums != rootSums.cend())
            recomputed = RoundMtFormat(CrpcenRootsBase(roots, [&sums](const QString& root) { return sums->value(root); }) * rate, 0);
        if (std::round(std::fabs(recomputed - levy->mt) * 100) >= 1) // a cent or more
            rows.append({report, recomputed, QString(levy->date).replace(u'/', u'.'), levy->mt});
    }
    return rows;
}

int PrintCrpcenControlPages(const QString& title, const QList<CrpcenControlRow>& rows)
{
    int line = 0, page = 0;
    for (const CrpcenControlRow& row : rows) {
        if (line == crpcencontrolLinesPerPage) {
            EndPrintPage();
            line = 0;
        }
        if (line == 0) {
            NewPrintPage();
            PrintReportHeader(title, QString(), qint16(++page), true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        }
        ++line;
        crpcencontrolText(10, 80, line, FormatNum(row.recomputed, AmountFormat()), PrintJobAlign::Right);
        crpcencontrolText(103, 163, line, row.date, PrintJobAlign::Left);
        crpcencontrolText(166, 236, line, FormatNum(row.posted, AmountFormat()), PrintJobAlign::Right);
    }
    if (line > 0)
        EndPrintPage();
    return page;
}

void PrintControleCrpcen()
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(crpcencontrolTitle, answer))
        return;
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->Show(crpcencontrolTitle);
    OpenPrintJob(crpcencontrolTitle);
    const QList<CrpcenControlRow> rows = CrpcenControlRows(MainDb(), [progress](qint32 done, qint32 total) {
        if (progress)
            progress->SetText(QStringLiteral("Contrôle en cours - ") + FormatNum(double(done) / double(total), QStringLiteral("##0.00 %")));
    });
    const int pages = PrintCrpcenControlPages(crpcencontrolTitle, rows);
    ClosePrintJob();
    if (progress)
        progress->Unload();
    if (pages > 0)
        DispatchPrintJob(answer);
}

} // namespace kvb
