/*
 * Prints the list of lots for one selection, optionally limited to taxed lots. PrintListeLots runs
 * the query, asks the print dialog, opens the job and hands the recordset to a LotListPrinter,
 * which tests each lot and prints those that qualify. Pages are started on demand by the first
 * line that needs one, so a selection without matches produces none and nothing is dispatched. The
 * query decides the order and the tax filter, while the selection itself is applied row by row, as
 * vacancy and tax rate come from other functions.
 */
#include "rents/prints/lotlist.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/data/lotvacancy.h"
#include "rents/declaration/additionaltax.h"
#include "rents/prints/rentprintrows.h"
#include "rents/records/buildings.h"

namespace kvb {

namespace {

using platform::db::Recordset;

QString lotlistSubtitle(LotListSelection selection, bool taxedOnly)
{
    static const char* const subtitles[] = {"Tous", "Vacants", "Occupés", "Ayant une part locataire de CRL"};
    // The selection values start at 1, hence the shift, and the texts must stay in the order of
    // the enum. They are read as UTF-8 for the accent in "Occupés".
    QString subtitle = QString::fromUtf8(subtitles[int(selection) - 1]);
    if (taxedOnly)
        subtitle += QStringLiteral(" - Soumis à TVA");
    return subtitle;
}

// Holds the state of one run: the selection, the column width and the position on the page. The
// caller owns the recordset and closes the job and the progress window.
class LotListPrinter {
public:
    // The narrower columns make room for the share: at 200 the third heading ends at 654 and the
    // share runs from 657 to 727, within the rules that end at 735.
    LotListPrinter(LotListSelection selection, const QString& subtitle)
        : selection_(selection), subtitle_(subtitle), width_(selection == LotListSelection::TenantCrl ? 200 : 230)
    {
    }

    // False when stopped.
    bool run(Recordset& rs, int count)
    {
        ProgressWindow* progress = ShowRentPrintProgress(title());
        int done = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            // done counts the lots read, not those printed, so the progress reaches count even
            // when few qualify.
            if (!RentPrintProgressGoesOn(progress, done, count))
                return false;
            ++done;
            QString lease;
            // Called for every selection, because it also fills lease with the text for the third
            // column.
            const bool vacant = IsLotVacant(qint32(RowNumber(rs, "NUM")), lease);
            if (qualifies(rs, vacant))
                printLot(rs, lease);
        }
        // Only a page that was started may be ended; with no qualifying lot there is none.
        if (pages_ > 0)
            EndPrintPage();
        return true;
    }

    int pages() const { return pages_; }
    static QString title() { return QStringLiteral("Liste des lots"); }

private:
    bool qualifies(const Recordset& rs, bool vacant) const
    {
        switch (selection_) {
        case LotListSelection::All:
            return true;
        case LotListSelection::Vacant:
            // A lot with something in RELOUE is left out of the vacant list even though it has no
            // current lease here.
            return vacant && RowText(rs, "RELOUE").trimmed().isEmpty();
        case LotListSelection::Let:
            return !vacant;
        case LotListSelection::TenantCrl: {
            // The lot is listed only if it has a tenant share and the rate found for its type and
            // completion date is above zero. Without a valid completion date an empty text is
            // passed.
            const QDate completion = RowDate(rs, "DTACHEVE");
            const QString rate = GetTauxTA(int(RowNumber(rs, "TYPEDB")),
                                           completion.isValid() ? completion.toString(QStringLiteral("dd/MM/yyyy")) : QString(), 0);
            return RowNumber(rs, "TALOC") > 0 && ParseMt(rate) > 0;
        }
        }
        return false;
    }

    void startPage()
    {
        NewPrintPage();
        ++pages_;
        PrintReportHeader(title(), subtitle_, qint16(pages_), true, 0);
        RentPrintFont(true);
        const qint32 w = width_;
        RentPrintText(10, 45, 0, QStringLiteral("No"), PrintJobAlign::Centre);
        RentPrintText(48, 48 + w, 0, QStringLiteral("IMMEUBLE"), PrintJobAlign::Left);
        RentPrintText(w + 51, 2 * w + 51, 0, QStringLiteral("PROPRIETAIRE"), PrintJobAlign::Left);
        RentPrintText(2 * w + 54, 3 * w + 54, 0, QStringLiteral("BAIL - LOCATAIRE"), PrintJobAlign::Left);
        if (selection_ == LotListSelection::TenantCrl)
            RentPrintText(3 * w + 57, 3 * w + 127, 0, QStringLiteral("PART LOC."), PrintJobAlign::Centre);
        for (const qint32 y : {94, 112, 114})
            PrintJobLine(10, y, 735, y);
        RentPrintFont(false);
        // Rows 0 and 1 belong to the column headings and the rules under them.
        row_ = 2;
    }

    void printLot(const Recordset& rs, const QString& lease)
    {
        // Lots occupy rows 2 to 60, so a page holds 59 and the 60th opens the next. Setting row_
        // to 0 marks that no page is open, which is also the state before the first lot.
        if (row_ > 60) {
            EndPrintPage();
            row_ = 0;
        }
        if (row_ == 0)
            startPage();
        const qint32 w = width_;
        RentPrintText(10, 45, row_, RowText(rs, "NOLOT"), PrintJobAlign::Left);
        const QString building =
            RowNumber(rs, "INUM") == 0
                ? QString()
                : LotListBuildingText(RowText(rs, "IADR"), RowText(rs, "INO"),
                                      LotPosition(RowText(rs, "ENTREE"), RowText(rs, "BATIMENT"), RowText(rs, "NIVEAU"), RowText(rs, "PORTE")),
                                      RowText(rs, "ILOC"));
        RentPrintText(48, 48 + w, row_, building, PrintJobAlign::Left);
        RentPrintText(w + 51, 2 * w + 51, row_, RowText(rs, "CLASSE") + u'-' + RowText(rs, "NCPT") + u' ' + RowText(rs, "PLIB"),
                      PrintJobAlign::Left);
        // Ends 10 units short of its heading: with columns of 230 that is 734 rather than 744,
        // just inside the rules' right end.
        RentPrintText(2 * w + 54, 3 * w + 44, row_, lease, PrintJobAlign::Left);
        const double share = RowNumber(rs, "TALOC");
        if (selection_ == LotListSelection::TenantCrl && share > 0)
            RentPrintText(3 * w + 47, 3 * w + 117, row_, FormatNum(share, QStringLiteral("##0.00")) + QStringLiteral(" %"),
                          PrintJobAlign::Right);
        ++row_;
    }

    LotListSelection selection_;
    QString subtitle_;
    qint32 width_;
    int row_ = 0;
    int pages_ = 0;
};

} // namespace

QString LotListBuildingText(const QString& adr, const QString& no, const QString& position, const QString& loc)
{
    // Street "RUE HAUTE", number "12", place "A 1" and town "LYON" give "RUE HAUTE 12 - A 1 -
    // LYON". The outer trim removes the joining blanks when the first or last parts are empty.
    const QString place = position.isEmpty() ? QString() : QStringLiteral(" - ") + position + QStringLiteral(" -");
    return (adr.trimmed() + u' ' + no.trimmed() + place + u' ' + loc).trimmed();
}

void PrintListeLots(LotListSelection selection, bool taxedOnly)
{
    const QString title = LotListPrinter::title();
    // The inner join leaves out lots whose owner account is missing, while the outer join keeps
    // those without a building. The aliases keep the building's columns apart from those of LOT,
    // such as NUM.
    Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.*, CPT.CLASSE AS CLASSE, CPT.NCPT AS NCPT, CPT.LIB AS PLIB, I.NUM AS INUM, I.ADR AS IADR, "
                       "I.NO AS INO, I.LOC AS ILOC FROM (LOT INNER JOIN CPT ON LOT.NUMPROP=CPT.NUM) "
                       "LEFT JOIN IMMEUBLE AS I ON I.NUM=LOT.NUMIMM")
            + (taxedOnly ? QStringLiteral(" WHERE LOT.TYPEDB=1") : QString()) + QStringLiteral(" ORDER BY LOT.NOLOT, LOT.NUM"),
        platform::db::dbOpenSnapshot);
    int count = 0;
    if (!rs.Eof()) {
        // The cursor goes to the end so that the record count is complete, and must return to the
        // first row because run reads from where it stands. An empty recordset has no row to move
        // to.
        rs.MoveLast();
        count = int(rs.RecordCount());
        rs.MoveFirst();
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer)) {
        rs.Close();
        return;
    }
    OpenPrintJob(title);
    LotListPrinter printer(selection, lotlistSubtitle(selection, taxedOnly));
    const bool completed = printer.run(rs, count);
    rs.Close();
    ClosePrintJob();
    // The window is fetched again because run keeps its pointer to itself, and is closed here
    // after a full or a stopped run.
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Unload();
    if (completed && printer.pages() > 0)
        DispatchPrintJob(answer);
}

} // namespace kvb
