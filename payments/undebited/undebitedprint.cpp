#include "payments/undebited/undebitedprint.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "payments/printlog/lcriduplicate.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <QSet>

namespace kvb {

namespace {

constexpr qint32 undebitedLastRow = 61;

PrintJobRect undebitedRect(qint32 left, qint32 right, qint32 row)
{
    const qint32 top = 90 + 14 * row;
    return {left, top, right, top + 14};
}

// The list's pages: head, headings, carried totals and lines, as the rows come.
class UndebitedListWriter {
public:
    explicit UndebitedListWriter(const UndebitedTitles& titles) : titles_(titles) {}

    void Line(const UndebitedLine& line)
    {
        if (row_ >= undebitedLastRow) {
            ++row_;
            carried(QStringLiteral("S/TOTAL"), 41);
            EndPrintPage();
            row_ = 0;
        }
        if (row_ == 0)
            head();
        const bool newPiece = line.piece != lastPiece_;
        if (newPiece)
            text(10, 65, line.piece, PrintJobAlign::Left);
        text(68, 123, line.date.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Left);
        if (newPiece && line.totalKnown) {
            text(126, 211, FormatNum(line.total, AmountFormat()), PrintJobAlign::Right);
            total_ += line.total;
        }
        text(219, 261, FormatNum(line.noEcr, QStringLiteral("000000")), PrintJobAlign::Left);
        text(264, 464, line.account, PrintJobAlign::Left);
        text(467, 552, FormatNum(line.mt, AmountFormat()), PrintJobAlign::Right);
        text(560, 725, line.label, PrintJobAlign::Left);
        lastPiece_ = line.piece;
        ++row_;
    }

    // The closing total; false when no line was printed.
    bool Finish()
    {
        if (page_ == 0)
            return false;
        ++row_;
        carried(QStringLiteral("TOTAL"), 26);
        EndPrintPage();
        return true;
    }

private:
    void text(qint32 left, qint32 right, const QString& value, qint32 align)
    {
        PrintJobText(undebitedRect(left, right, row_), value, align);
    }

    void carried(const QString& caption, qint32 left)
    {
        text(left, 126, caption, PrintJobAlign::Left);
        text(126, 211, FormatNum(total_, AmountFormat()), PrintJobAlign::Right);
        const qint32 top = undebitedRect(0, 0, row_).Top;
        for (const qint32 y : {top - 3, top - 5})
            PrintJobLine(123, y, 211, y);
    }

    void head()
    {
        NewPrintPage();
        PrintReportHeader(titles_.title, titles_.subtitle, qint16(++page_), true, 0);
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        const struct {
            qint32 left, right;
            const char* text;
            qint32 align;
        } headings[] = {
            {10, 65, "PIECE", PrintJobAlign::Left},     {68, 123, "DATE", PrintJobAlign::Centre},
            {126, 211, "TOTAL PIECE", PrintJobAlign::Centre}, {219, 261, "ECRIT.", PrintJobAlign::Left},
            {264, 464, "COMPTE", PrintJobAlign::Left},  {467, 552, "MONTANT", PrintJobAlign::Right},
            {560, 725, "LIBELLE", PrintJobAlign::Left},
        };
        for (const auto& h : headings)
            text(h.left, h.right, QString::fromLatin1(h.text), h.align);
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        const qint32 top = undebitedRect(0, 0, row_).Top;
        for (const qint32 y : {top - 2, top + 14, top + 16})
            PrintJobLine(10, y, 735, y);
        row_ += 2;
        if (page_ > 1) {
            carried(QStringLiteral("REPORT"), 41);
            row_ += 2;
        }
    }

    const UndebitedTitles& titles_;
    qint32 row_ = 0;
    qint32 page_ = 0;
    double total_ = 0;
    QString lastPiece_;
};

} // namespace

UndebitedTitles UndebitedPrintTitles(const QString& caption, const QDate& before, const QString& journalText)
{
    UndebitedTitles titles;
    titles.title = caption.toUpper();
    if (before.isValid())
        titles.title += QStringLiteral(" antérieurs au ").toUpper() + before.toString(QStringLiteral("dd.MM.yyyy"));
    titles.subtitle = journalText.isEmpty() ? QStringLiteral("TOUS LES JOURNAUX") : (QStringLiteral("Journal : ") + journalText).toUpper();
    return titles;
}

bool PrintUndebitedCheques(const QList<UndebitedLine>& lines, const UndebitedTitles& titles, bool duplicates)
{
    ProgressWindow* progress = InstalledProgressWindow();
    const QString preparing = QStringLiteral("Préparation des données...");
    if (progress != nullptr) {
        progress->ShowCancellable(titles.title);
        progress->SetText(preparing);
    }
    OpenPrintJob(titles.title);
    UndebitedListWriter list(titles);
    QSet<qint32> drawn; // one duplicate page per cheque
    int pages = 0;
    bool stopped = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (progress != nullptr) {
            if (progress->StopRequested()) {
                stopped = true;
                break;
            }
            progress->SetText(preparing + u' ' + FormatNum(100.0 * double(i) / double(lines.size()), QStringLiteral("##0.00")) + QStringLiteral(" %"));
        }
        const UndebitedLine& line = lines[i];
        if (!duplicates) {
            list.Line(line);
            continue;
        }
        const qint32 row = UndebitedLogRow(line);
        if (row == 0 || drawn.contains(row))
            continue;
        drawn.insert(row);
        const platform::db::Recordset log = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LCRI WHERE NUM=?"),
                                                                   platform::db::dbOpenSnapshot, {row});
        if (platform::CStr(GetField(log, QStringLiteral("DUPLI"))).isEmpty())
            continue;
        NewPrintPage();
        DrawLcriDuplicata(log);
        EndPrintPage();
        ++pages;
    }
    if (!duplicates && !stopped && list.Finish())
        ++pages;
    ClosePrintJob();
    if (progress != nullptr)
        progress->Unload();
    return !stopped && pages > 0;
}

} // namespace kvb
