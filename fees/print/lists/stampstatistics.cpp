#include "fees/print/lists/stampstatistics.h"

#include "core/amounts/amounts.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "reports/ledger/reportgrid.h"

#include <cmath>

namespace kvb {

namespace {

const QString stampstatisticsTitle = QStringLiteral("Statistiques des timbres");
constexpr int stampstatisticsLastRow = 60;

struct StampColumn {
    qint32 left;
    qint32 right;
    qint32 align;
};

// Invoice, date, account, client, note, deed date, minute, authentic, amount, flag.
const StampColumn stampstatisticsColumns[] = {
    {10, 55, PrintJobAlign::Left},    {58, 113, PrintJobAlign::Centre},  {116, 181, PrintJobAlign::Left},
    {184, 349, PrintJobAlign::Left},  {352, 397, PrintJobAlign::Left},   {400, 455, PrintJobAlign::Centre},
    {458, 498, PrintJobAlign::Right}, {501, 541, PrintJobAlign::Right},  {544, 624, PrintJobAlign::Right},
    {627, 635, PrintJobAlign::Left},
};

// One invoiced stamp line.
struct StampLine {
    QString number;
    platform::Variant date;
    qint32 note = 0;
    QString base;
    double amount = 0;
};

struct StampTotals {
    double minute = 0;
    double authentic = 0;
    double amount = 0;
};

qint32 stampstatisticsY(int row)
{
    return 96 + 14 * row;
}

void stampstatisticsCell(int column, int row, const QString& text)
{
    const StampColumn& c = stampstatisticsColumns[column];
    PrintJobText({c.left, stampstatisticsY(row), c.right, stampstatisticsY(row) + 14}, text, c.align);
}

QString stampstatisticsCount(double count)
{
    return platform::Format(count, QStringLiteral("##0"));
}

class StampStatistics {
public:
    StampStatistics(int month, const QList<StampLine>& lines)
        : lines_(lines),
          from_(QDate(platform::DateOfSerial(platform::CDate(ReadPref(Pref::DateComptable)).dateSerial()).year(), month, 1)),
          subtitle_(QStringLiteral("Mois : ") + platform::Format(from_, QStringLiteral("mmmm"))),
          stampsRoot_(ReadPref(Pref(37))), progress_(stampstatisticsTitle, QStringLiteral(" "), QStringLiteral("##0.00"))
    {
    }

    // False when stopped.
    bool Print()
    {
        for (const bool inMonth : {true, false}) {
            if (!inMonth && page_ > 0)
                totalsRow(QStringLiteral("S/TOTAUX"));
            if (!pass(inMonth))
                return finish(false);
        }
        if (page_ > 0)
            totalsRow(QStringLiteral("TOTAUX"));
        return finish(true);
    }

private:
    bool finish(bool going)
    {
        if (page_ > 0)
            EndPrintPage();
        ReportProgress::Unload();
        return going;
    }

    bool pass(bool inMonth)
    {
        qsizetype i = 0;
        while (i < lines_.size()) {
            qsizetype end = i;
            while (end < lines_.size() && lines_[end].number == lines_[i].number)
                ++end;
            if (!progress_.Step(int(i), int(lines_.size()), page_))
                return false;
            invoice(i, end, inMonth);
            DoEventsGuarded();
            i = end;
        }
        return true;
    }

    void invoice(qsizetype first, qsizetype end, bool inMonth)
    {
        platform::db::Recordset note = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM TAXE,CPT WHERE NUMKVB=CPT.NUM AND TAXE.NUM=?"), platform::db::dbOpenSnapshot,
            {lines_[first].note});
        if (note.Eof())
            return;
        const platform::Variant deed = note.Value(u"DATE");
        const QDate deedDate = deed.isDate() ? platform::DateOfSerial(deed.dateSerial()) : QDate();
        const bool sameMonth = deedDate.isValid() && deedDate.year() == from_.year() && deedDate.month() == from_.month();
        if (sameMonth != inMonth)
            return;
        double minute = 0;
        double authentic = 0;
        double amount = 0;
        for (qsizetype i = first; i < end; ++i) {
            const QString& base = lines_[i].base;
            minute += platform::Val(base.section(u'+', 0, 0));
            authentic += base.contains(u'+') ? platform::Val(base.section(u'+', 1, 1)) : 0;
            amount += lines_[i].amount;
        }
        const QString deedText = deedDate.isValid() ? deedDate.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        const double price = EvalTaxeFormula(QStringLiteral("TIM"), nullptr, deedText);
        const double noteMinute = ValueNumber(GetField(note, QStringLiteral("TIMMIN")));
        const double noteAuthentic = ValueNumber(GetField(note, QStringLiteral("TIMAUT")));
        if (amount == (noteMinute + noteAuthentic) * price) {
            minute = noteMinute;
            authentic = noteAuthentic;
        }
        const int row = nextRow();
        const StampLine& line = lines_[first];
        stampstatisticsCell(0, row, line.number);
        stampstatisticsCell(1, row, line.date.isDate() ? platform::Format(line.date, QStringLiteral("DD.MM.YYYY")) : QString());
        stampstatisticsCell(2, row, GetCptCode(note));
        stampstatisticsCell(3, row, platform::CStr(GetField(note, QStringLiteral("LIB"))));
        stampstatisticsCell(4, row, platform::CStr(GetField(note, QStringLiteral("NTAXE"))));
        stampstatisticsCell(5, row, deedText);
        stampstatisticsCell(6, row, stampstatisticsCount(minute));
        stampstatisticsCell(7, row, stampstatisticsCount(authentic));
        if (amount != 0)
            stampstatisticsCell(8, row, FormatNum(amount, AmountFormat()));
        if (std::abs(amount - (minute + authentic) * price) >= 0.01)
            stampstatisticsCell(9, row, QStringLiteral("*"));
        const int second = row + 1;
        PrintJobText({116, stampstatisticsY(second), 349, stampstatisticsY(second) + 14},
                     platform::CStr(GetField(note, QStringLiteral("OBJET"))), PrintJobAlign::Left);
        stampstatisticsCell(6, second, FormatNum(minute * price, AmountFormat()));
        stampstatisticsCell(7, second, FormatNum(authentic * price, AmountFormat()));
        row_ = second + 1;
        totals_.minute += minute;
        totals_.authentic += authentic;
        totals_.amount += amount;
    }

    // The row of the next invoice: a new page when none is begun or the page is full.
    int nextRow()
    {
        if (page_ > 0 && row_ > stampstatisticsLastRow) {
            totalsRow(QStringLiteral("S/TOTAUX"));
            EndPrintPage();
            newPage();
            totalsRow(QStringLiteral("REPORTS"), false);
        } else if (page_ == 0) {
            newPage();
        }
        return row_;
    }

    void newPage()
    {
        NewPrintPage();
        ++page_;
        PrintReportHeader(stampstatisticsTitle, subtitle_, qint16(page_), true, 0);
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        const QString headings[] = {QStringLiteral("Facture"), QStringLiteral("Date"),   QStringLiteral("N°compte"),
                                    QStringLiteral("Client"),  QStringLiteral("N°Taxe"), QStringLiteral("Date"),
                                    QStringLiteral("Minute"),  QStringLiteral("Auth."),  QStringLiteral("Cpte ") + stampsRoot_,
                                    QString()};
        for (int column = 0; column < 10; ++column)
            stampstatisticsCell(column, 1, headings[column]);
        PrintJobLine(10, stampstatisticsY(1) - 2, 735, stampstatisticsY(1) - 2);
        PrintJobLine(10, stampstatisticsY(2), 735, stampstatisticsY(2));
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        row_ = 3;
    }

    void totalsRow(const QString& label, bool ruled = true)
    {
        const qint32 top = stampstatisticsY(row_);
        if (ruled) {
            for (const int column : {6, 7, 8}) {
                const StampColumn& c = stampstatisticsColumns[column];
                PrintJobLine(c.left, top - 1, c.right, top - 1);
                PrintJobLine(c.left, top + 1, c.right, top + 1);
            }
        }
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        PrintJobText({311, top + 2, 461, top + 16}, label, PrintJobAlign::Left);
        PrintJobText({458, top + 2, 498, top + 16}, stampstatisticsCount(totals_.minute), PrintJobAlign::Right);
        PrintJobText({501, top + 2, 541, top + 16}, stampstatisticsCount(totals_.authentic), PrintJobAlign::Right);
        PrintJobText({544, top + 2, 624, top + 16}, FormatNum(totals_.amount, AmountFormat()), PrintJobAlign::Right);
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        row_ += 2;
    }

    const QList<StampLine>& lines_;
    const QDate from_;
    const QString subtitle_;
    const QString stampsRoot_;
    ReportProgress progress_;
    StampTotals totals_;
    int page_ = 0;
    int row_ = 0;
};

QList<StampLine> stampstatisticsLines(const QDate& from)
{
    const QString root = ReadPref(Pref(37)).trimmed();
    if (root.isEmpty())
        return {};
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMFAC, DATEKVB, NUMJTX, QTBASE, MT FROM LIGNES_TAXE WHERE NUMFAC<>'' AND DATEKVB>=? "
                       "AND DATEKVB<? AND LEFT(CPT,%1)=? ORDER BY NUM")
            .arg(root.size()),
        platform::db::dbOpenSnapshot, {from, from.addMonths(1), root});
    QList<StampLine> lines;
    for (; !rs.Eof(); rs.MoveNext())
        lines.append({ValueText(rs.Value(u"NUMFAC")), rs.Value(u"DATEKVB"), qint32(rs.Value(u"NUMJTX").number()),
                      platform::CStr(GetField(rs, QStringLiteral("QTBASE"))), ParseMt(platform::CStr(GetField(rs, QStringLiteral("MT"))))});
    rs.Close();
    return lines;
}

} // namespace

bool PrintStatTimbres(int month, bool ownJob)
{
    const int year = platform::DateOfSerial(platform::CDate(ReadPref(Pref::DateComptable)).dateSerial()).year();
    const QList<StampLine> lines = stampstatisticsLines(QDate(year, month, 1));
    if (lines.isEmpty())
        return true;
    PrintDialogAnswer answer;
    if (ownJob) {
        if (!ShowPrintDialog(stampstatisticsTitle, answer))
            return true;
        OpenPrintJob(stampstatisticsTitle);
    }
    const bool going = StampStatistics(month, lines).Print();
    if (ownJob) {
        ClosePrintJob();
        if (going)
            DispatchPrintJob(answer);
    }
    return going;
}

} // namespace kvb
