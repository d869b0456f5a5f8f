/*
 * Lays out the bank reconciliation statement and runs its printing, from the choice of edition to
 * the dispatch of the job. PrintReconciliationStatement asks the questions, saves the snapshot if
 * wanted and opens the job; WriteReconciliationPages reads the rows and the pointing and hands
 * them to a StatementWriter, which draws one section at a time. Section 0 is the snapshot, section
 * 1 the pieces pointed and section 2 those outstanding, closed by the bank and accounting
 * balances. When validating, no question is asked and the job belongs to the caller. The
 * switch-over pages run the usual sections twice, in francs and then in euros.
 */
#include "reconciliation/print/reconciliationprint.h"

#include "accounts/bank/rbqsnapshot.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QSet>

namespace kvb {

namespace {

constexpr Pref printFullLabels = Pref(352);
// The highest row on which a line may still start. Rows begin at 2 on the first page and at 4
// after a REPORT, so they hold 59 and 57 lines of one row each.
constexpr qint32 printRowsPerPage = 60;

// Where a column sits in sections 1 and 2, and in section 0 (the snapshot, with its pointing date).
struct PrintColumn {
    qint32 left, right, snapshotLeft, snapshotRight;
};
constexpr PrintColumn printPiece{10, 65, 10, 65};
constexpr PrintColumn printDate{68, 123, 68, 123};
constexpr PrintColumn printTotal{126, 211, 126, 211};
// No place in sections 1 and 2: the column is drawn for the snapshot alone, and the columns to its
// right move over to make room for it.
constexpr PrintColumn printPointedOn{0, 0, 219, 274};
constexpr PrintColumn printEntry{219, 261, 282, 324};
constexpr PrintColumn printAccount{264, 464, 327, 527};
constexpr PrintColumn printAmount{467, 552, 530, 615};
constexpr PrintColumn printLabel{560, 735, 623, 735};

struct PrintRow {
    QString piece;
    QDate date;
    double mt = 0;
    QString account;
    QString label;
    qint32 noecr = 0;
    // Stays invalid for rows of the usual editions, which take their pointing from the pieces in
    // RBQTMP.
    QDate pointedOn; // the snapshot's DTPT1
};

// Draws the sections with a row cursor: row_ is the current line of the page and total_ the
// running total carried from page to page. The drawing helpers write at row_ and never move it;
// Section and startPage advance it.
class StatementWriter {
public:
    // euroRate: the switch-over's euro pass, every amount divided by it; 0 otherwise.
    // progress: the window whose "Annuler" ends the rows of this section and of the next ones.
    StatementWriter(const ReconciliationPrintInput& input, const QString& title, bool snapshot, double euroRate = 0,
                    ProgressWindow* progress = nullptr)
        : input_(input), title_(title), snapshot_(snapshot), fullLabels_(platform::Val(ReadPref(printFullLabels)) != 0),
          euroRate_(euroRate), progress_(progress)
    {
    }

    bool Stopped() const { return stopped_; }

    // One section: its subtitle, the rows kept, the piece totals; section is 0, 1 or 2.
    void Section(int section, const QString& subtitle, const QList<PrintRow>& rows, const QHash<QString, QDate>& pointedPieces)
    {
        subtitle_ = subtitle;
        // Page number, row and total start again with each section, but stopped_ does not: after
        // "Annuler" a later section draws its heading and a nil total, without rows.
        page_ = 0;
        row_ = 0;
        total_ = 0;
        double pointedTotal = 0;
        double outstandingTotal = 0;
        bool printedOne = false;
        QString previous;
        startPage();
        for (qsizetype i = 0; i < rows.size() && !stopped_; ++i) {
            if (progress_ != nullptr) {
                progress_->SetText(QStringLiteral("Préparation des données ")
                                   + FormatNum(double(i) / double(rows.size()), QStringLiteral("###.## %")));
                // A stop leaves only the loop. The totals and EndPrintPage below still run, so
                // that the page opened by startPage is closed.
                stopped_ = progress_->StopRequested();
                if (stopped_)
                    break;
            }
            const PrintRow& line = rows.at(i);
            // Tested before the line is drawn, so a line starting on row 60 stays on this page
            // even if its label wraps below it.
            if (row_ > printRowsPerPage) {
                // The empty row leaves space for the two rules that totalLine draws just above its
                // text.
                ++row_;
                totalLine(QStringLiteral("S/TOTAL"), 41, total_, 0);
                EndPrintPage();
                startPage();
            }
            // A piece is recognised by comparison with the line before, so the source's order must
            // keep its lines together; a piece coming back later would have its total printed and
            // added again.
            const bool newPiece = line.piece != previous;
            previous = line.piece;
            QDate pointedOn;
            // The date stored in the snapshot wins; failing that, the piece may be pointed in the
            // reconciliation under way. When neither holds, the date stays invalid and the piece
            // counts as outstanding.
            if (section == 0)
                pointedOn = line.pointedOn.isValid() ? line.pointedOn : pointedPieces.value(line.piece);
            if (newPiece) {
                double pieceTotal = 0;
                if (section == 0) {
                    // The snapshot sums its own rows, reading ahead to the end of the piece: lines
                    // of 100 and -30 print 70 on the first of them. The date of that first line
                    // decides whether the sum goes to POINTES or NON POINTES.
                    for (qsizetype j = i; j < rows.size() && rows.at(j).piece == line.piece; ++j)
                        pieceTotal += converted(rows.at(j).mt);
                    (pointedOn.isValid() ? pointedTotal : outstandingTotal) += pieceTotal;
                } else {
                    // The piece total is converted as a whole, not line by line. At 6.55957,
                    // rounding to the cent, two lines of 10.00 show 1.52 each while their total of
                    // 20.00 shows 3.05.
                    pieceTotal = converted(input_.pieceTotals.value(line.piece));
                }
                // Added with the piece's first line, so a sub-total on a page break already
                // includes lines of that piece that follow on the next page.
                total_ += pieceTotal;
                text(printPiece, line.piece, PrintJobAlign::Left);
                text(printTotal, amount(pieceTotal), PrintJobAlign::Right);
            }
            text(printDate, line.date.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Left);
            if (snapshot_ && pointedOn.isValid())
                text(printPointedOn, pointedOn.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Left);
            text(printEntry, QStringLiteral("%1").arg(line.noecr, 6, 10, QLatin1Char('0')), PrintJobAlign::Left);
            text(printAccount, line.account, PrintJobAlign::Left);
            text(printAmount, amount(converted(line.mt)), PrintJobAlign::Right);
            const PrintColumn& label = printLabel;
            const qint32 left = snapshot_ ? label.snapshotLeft : label.left;
            qint32 used = 1;
            if (fullLabels_) {
                QString wrapped;
                // Fifteen units are kept free in the column: 735 - 560 - 15 = 160 for the usual
                // editions, 735 - 623 - 15 = 97 for the snapshot. At least one row is counted, so
                // the cursor moves on even for an empty label.
                used = qMax<qint32>(1, WrapPrintText(line.label, wrapped, label.right - left - 15, false));
                PrintJobText({left, top(row_), label.right, top(row_) + 14 * used}, used > 1 ? wrapped : line.label,
                             PrintJobAlign::Left);
            } else {
                text(printLabel, line.label, PrintJobAlign::Left);
            }
            // A label wrapped on three rows pushes the next line three rows down; a fixed step of
            // one would print over it.
            row_ += used;
            printedOne = true;
        }
        // A section without rows prints its totals ten units further left: the caption starts at
        // 16 instead of 26. The two rules of totalLine do not move.
        const qint32 shift = printedOne ? 0 : -10;
        ++row_;
        totalLine(QStringLiteral("TOTAL"), 26 + shift, total_, shift);
        if (section == 0) {
            ++row_;
            plainTotal(QStringLiteral("POINTES"), pointedTotal, shift);
            ++row_;
            plainTotal(QStringLiteral("NON POINTES"), outstandingTotal, shift);
        } else if (section == 2) {
            ++row_;
            // Outstanding pieces plus the bank balance lead back to the accounts: with 200
            // outstanding and 800 at the bank, EN COMPTABILITE shows 1000.
            plainTotal(QStringLiteral("SOLDE BANQUE"), converted(input_.bankBalance), shift);
            // total_ can be reused for this sum because nothing reads the section's own total
            // afterwards and the next Section starts from 0.
            total_ += converted(input_.bankBalance);
            row_ += 2;
            totalLine(QStringLiteral("EN COMPTABILITE"), 26 + shift, total_, shift);
            // The gap comes from rounding each part alone. Two outstanding pieces of 10.00 with
            // nothing at the bank give 1.52 + 1.52 = 3.04 at 6.55957, against 3.05 for the
            // accounting balance of 20.00, so -0.01 is printed.
            if (euroRate_ > 0) {
                row_ += 2;
                PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
                PrintJobText({26, top(row_), 406, top(row_) + 14}, QStringLiteral("ECART DE CONVERSION A COMPTABILISER APRES BASCULEMENT : "),
                             PrintJobAlign::Left);
                PrintJobText({409, top(row_), 494, top(row_) + 14},
                             amount(total_ - converted(input_.accountingBalance)) + QStringLiteral(" EUR"), PrintJobAlign::Right);
                regular();
            }
        }
        EndPrintPage();
    }

private:
    // Turns a row into a vertical position, 14 units a row below the page heading: row 0 is at 90,
    // row 2 at 118 and row 60 at 930.
    static qint32 top(qint32 row) { return 90 + 14 * row; }

    static QString amount(double value) { return FormatNum(value, AmountFormat()); }

    // A rate of 0 returns the amount untouched, without rounding, and also keeps the division from
    // running on zero.
    double converted(double value) const { return euroRate_ > 0 ? RoundMtFormat(value / euroRate_, 0) : value; }

    void text(const PrintColumn& column, const QString& value, qint32 align)
    {
        const qint32 left = snapshot_ ? column.snapshotLeft : column.left;
        const qint32 right = snapshot_ ? column.snapshotRight : column.right;
        PrintJobText({left, top(row_), right, top(row_) + 14}, value, align);
    }

    // Shares the positions of totalLine, so captions and amounts line up, but draws no rules and
    // needs no empty row above.
    void plainTotal(const QString& caption, double value, qint32 shift)
    {
        PrintJobText({26 + shift, top(row_), 126 + shift, top(row_) + 14}, caption, PrintJobAlign::Left);
        PrintJobText({126 + shift, top(row_), 211 + shift, top(row_) + 14}, amount(value), PrintJobAlign::Right);
    }

    // A total with its two rules above, from 123 to 211.
    void totalLine(const QString& caption, qint32 left, double value, qint32 shift)
    {
        PrintJobText({left, top(row_), 126 + shift, top(row_) + 14}, caption, PrintJobAlign::Left);
        PrintJobText({126 + shift, top(row_), 211 + shift, top(row_) + 14}, amount(value), PrintJobAlign::Right);
        PrintJobLine(123, top(row_) - 3, 211, top(row_) - 3);
        PrintJobLine(123, top(row_) - 5, 211, top(row_) - 5);
    }

    void regular() { PrintJobFont(QStringLiteral("Arial"), 8, false, false, false); }

    void startPage()
    {
        NewPrintPage();
        // Counted before the heading is drawn, which prints the number and, for the snapshot,
        // words one column differently on page 1.
        ++page_;
        row_ = 0;
        PrintReportHeader(title_, subtitle_, qint16(page_), true, 0);
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        text(printPiece, QStringLiteral("PIECE"), PrintJobAlign::Left);
        text(printDate, QStringLiteral("DATE"), PrintJobAlign::Centre);
        text(printTotal, QStringLiteral("TOTAL PIECE"), PrintJobAlign::Centre);
        if (snapshot_)
            text(printPointedOn, page_ == 1 ? QStringLiteral("POINTÉ LE") : QStringLiteral("POINTAGE"), PrintJobAlign::Centre);
        text(printEntry, QStringLiteral("ECRIT."), PrintJobAlign::Left);
        text(printAccount, QStringLiteral("COMPTE"), PrintJobAlign::Left);
        text(printAmount, QStringLiteral("MONTANT"), PrintJobAlign::Right);
        text(printLabel, QStringLiteral("LIBELLE"), PrintJobAlign::Left);
        // One rule above the column titles and a double one below: with the titles on row 0, at
        // 88, 104 and 106.
        for (const qint32 y : {top(row_) - 2, top(row_) + 14, top(row_) + 16})
            PrintJobLine(10, y, 735, y);
        regular();
        row_ += 2;
        if (page_ > 1) {
            // Repeats the S/TOTAL of the page before; total_ is therefore left alone when a page
            // starts, and only Section resets it.
            PrintJobText({41, top(row_), 126, top(row_) + 14}, QStringLiteral("REPORT"), PrintJobAlign::Left);
            PrintJobText({126, top(row_), 211, top(row_) + 14}, amount(total_), PrintJobAlign::Right);
            row_ += 2;
        }
    }

    // Held by reference: the input must outlive the writer.
    const ReconciliationPrintInput& input_;
    QString title_;
    bool snapshot_;
    bool fullLabels_;
    double euroRate_;
    ProgressWindow* progress_;
    bool stopped_ = false;
    QString subtitle_;
    int page_ = 0;
    qint32 row_ = 0;
    double total_ = 0;
};

QList<PrintRow> printReadRows(const PointingQuery& query, bool snapshot)
{
    // All rows are in memory before the first page, because Section looks ahead for the snapshot's
    // piece totals and needs the row count for the progress shown.
    QList<PrintRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        // DTPT1 is asked of the snapshot source alone.
        rows.append({.piece = RowText(rs, "PIECE"),
                     .date = RowDate(rs, "DATE"),
                     .mt = RowNumber(rs, "MT"),
                     .account = RowText(rs, "CPT"),
                     .label = RowText(rs, "LIBELLE"),
                     .noecr = qint32(RowNumber(rs, "NOECR")),
                     .pointedOn = snapshot ? RowDate(rs, "DTPT1") : QDate()});
    }
    rs.Close();
    return rows;
}

// The pieces of the reconciliation's pointing, with their statement dates.
QHash<QString, QDate> printPointedPieces()
{
    QHash<QString, QDate> pieces;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT RBQTMP.PIECE, RBQTMP.DTPT1 FROM RBQTMP,RBQ WHERE NUMECR=RBQ.NUM ORDER BY RBQTMP.PIECE"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate date = RowDate(rs, "DTPT1");
        // A new piece starts with an invalid date, which the first row replaces. When the lines of
        // a piece bear different dates, the latest is kept.
        QDate& kept = pieces[RowText(rs, "PIECE")];
        if (!kept.isValid() || date > kept)
            kept = date;
    }
    rs.Close();
    return pieces;
}

QString printLimit(const ReconciliationPrintInput& input)
{
    return input.limitDate.isValid() ? input.limitDate.toString(QStringLiteral("dd/MM/yyyy")) : ReadPref(Pref::DateComptable);
}

// The edition dialog; false when cancelled. Parameter 352 follows the label width chosen.
bool printChooseEdition(const ReconciliationPrintInput& input, ReconciliationEdition& edition)
{
    // An empty stamp means that there is no snapshot to print, and option 10 is then shown
    // disabled.
    const QString stamp = GetDtInspectRbq(input.journalCode);
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(11, false);
    dialog.SetCaption(input.caption);
    dialog.SetText(QStringLiteral("Frame1(11)"), QStringLiteral("Choix de l'édition"));
    dialog.SetText(QStringLiteral("Option1(8)"), QStringLiteral("Edition habituelle"));
    dialog.SetText(QStringLiteral("Option1(9)"),
                   QStringLiteral("Edition habituelle et sauvegarde de l'état de rapprochement au ") + printLimit(input)
                       + QStringLiteral(" permettant l'édition\r\nultérieure du même état, complété des dates de pointage des "
                                        "opérations pointées par la suite"));
    if (!stamp.isEmpty()) {
        dialog.SetText(QStringLiteral("Option1(10)"),
                       QStringLiteral("Etat de rapprochement au ") + stamp.left(10)
                           + QStringLiteral(" complété des dates de pointage des opérations pointées depuis cette date"));
    } else {
        dialog.SetText(QStringLiteral("Option1(10)"),
                       QStringLiteral("Etat de rapprochement à la date de l'inspection complété des dates de pointage des "
                                      "opérations pointées depuis cette date"));
        dialog.SetEnabled(QStringLiteral("Option1(10)"), false);
    }
    dialog.SetVisible(QStringLiteral("Label3"), true);
    // Options 42 and 43 stand for 0 and 1 in parameter 352; the same pair is read back after the
    // dialog.
    dialog.SetValue(platform::Val(ReadPref(printFullLabels)) != 0 ? QStringLiteral("Option1(43)") : QStringLiteral("Option1(42)"), true);
    dialog.SetValue(QStringLiteral("Option1(8)"), true);
    dialog.ShowModal();
    const bool chosen = dialog.retVal != 0;
    if (chosen) {
        // Written only when the dialog is confirmed, and before the pages are built:
        // StatementWriter reads this parameter in its constructor.
        WritePref(printFullLabels, dialog.Value(QStringLiteral("Option1(42)")) ? QStringLiteral("0") : QStringLiteral("1"));
        edition = dialog.Value(QStringLiteral("Option1(10)"))  ? ReconciliationEdition::Snapshot
                  : dialog.Value(QStringLiteral("Option1(9)")) ? ReconciliationEdition::UsualWithSnapshot
                                                               : ReconciliationEdition::Usual;
    }
    // Comes after the last reading of the options, since dialog refers to the window unloaded
    // here.
    UnloadDQuestDiv();
    return chosen;
}

QString printTitle(const ReconciliationPrintInput& input, ReconciliationEdition edition)
{
    if (edition == ReconciliationEdition::Snapshot) {
        // The snapshot has a date of its own in its subtitle, so the caption is cut before "-
        // Limité"; a caption without these words is kept whole.
        const qsizetype limited = input.caption.indexOf(QLatin1String("- Limité"));
        return limited < 0 ? input.caption : input.caption.left(limited);
    }
    return input.limitDate.isValid() ? input.caption : input.caption + QStringLiteral(" AU ") + ReadPref(Pref::DateComptable);
}

// The list's source on the snapshot table.
QString printOnSnapshot(QString sql)
{
    // Only the table name between spaces, or before a dot and after a space or comma, is replaced:
    // "ORDER BY RBQ.DATE, RBQTRI,RBQ.NUM" becomes "ORDER BY RBQINSPECT.DATE,
    // RBQTRI,RBQINSPECT.NUM". A source that wrote RBQ in another way, say after a parenthesis,
    // would go on reading the live table there.
    sql.replace(QLatin1String(" RBQ "), QLatin1String(" RBQINSPECT "));
    sql.replace(QLatin1String(" RBQ."), QLatin1String(" RBQINSPECT."));
    sql.replace(QLatin1String(",RBQ."), QLatin1String(",RBQINSPECT."));
    return sql;
}

// Types 1 and 2: the pieces pointed, then those left, or those left alone when nothing is pointed.
// A switch-over pass gives its own subtitle to both sections.
// False when the progress window's "Annuler" stopped the rows.
bool printUsualSections(const ReconciliationPrintInput& input, const QString& title, const QHash<QString, QDate>& pointed,
                        const QString& switchOverSubtitle, double euroRate, ProgressWindow* progress = nullptr)
{
    // Drops the " - " in front: " - par DATE" gives "par DATE".
    const QString sortWord = input.sortSuffix.mid(3);
    const QList<PrintRow> rows = printReadRows(input.lines, false);
    StatementWriter writer(input, title, false, euroRate, progress);
    const auto subtitle = [&switchOverSubtitle](const QString& usual) { return switchOverSubtitle.isEmpty() ? usual : switchOverSubtitle; };
    // Without any pointing there is no statement date to show, and section 2 alone takes all the
    // rows.
    if (pointed.isEmpty()) {
        writer.Section(2, subtitle(QStringLiteral("ECRITURES A POINTER - ") + sortWord), rows, pointed);
        return !writer.Stopped();
    }
    QDate statement;
    // An invalid QDate compares below any valid one, so the search for the latest date can start
    // from an empty one.
    for (const QDate& date : pointed)
        statement = qMax(statement, date);
    const QString onStatement = QStringLiteral(" - RELEVE DU ") + statement.toString(QStringLiteral("dd.MM.yyyy"));
    QList<PrintRow> pointedRows, outstanding;
    // The split goes by piece, not by line, which keeps each piece whole and in agreement with the
    // piece totals of the input. The order of the rows is preserved in both lists.
    for (const PrintRow& row : rows)
        (pointed.contains(row.piece) ? pointedRows : outstanding).append(row);
    writer.Section(1, subtitle(QStringLiteral("ECRITURES POINTEES - ") + sortWord + onStatement), pointedRows, pointed);
    writer.Section(2, subtitle(QStringLiteral("ECRITURES A POINTER - ") + sortWord + onStatement), outstanding, pointed);
    return !writer.Stopped();
}

} // namespace

// Writes into the print job already open and neither opens nor closes one. False means that
// "Annuler" cut the rows short; without a progress window the answer is always true.
bool WriteReconciliationPages(const ReconciliationPrintInput& input, ReconciliationEdition edition, const QString& title,
                              ProgressWindow* progress)
{
    const QString sortWord = input.sortSuffix.mid(3);
    const QHash<QString, QDate> pointed = printPointedPieces();
    if (edition == ReconciliationEdition::Snapshot) {
        StatementWriter writer(input, title, true, 0, progress);
        const PointingQuery source{printOnSnapshot(input.lines.sql), input.lines.parameters};
        writer.Section(0, QStringLiteral("ECRITURES NON-POINTEES AU ") + GetDtInspectRbq(input.journalCode)
                              + QStringLiteral(" (INSPECTION) - ") + sortWord,
                       printReadRows(source, true), pointed);
        return !writer.Stopped();
    }
    return printUsualSections(input, title, pointed, {}, 0, progress);
}

void WriteSwitchOverReconciliationPages(const ReconciliationPrintInput& input, const QString& title, double euroRate)
{
    const QHash<QString, QDate> pointed = printPointedPieces();
    const QString subtitle = QStringLiteral("Dernier ajustement bancaire avant basculement en");
    // Rate 0 leaves this first pass in francs. Both passes share one reading of the pointing but
    // read the rows again.
    printUsualSections(input, title, pointed, subtitle + QStringLiteral(" FRF"), 0);
    printUsualSections(input, title, pointed, subtitle + QStringLiteral(" EUR"), euroRate);
}

bool PrintReconciliationStatement(const ReconciliationPrintInput& input)
{
    ReconciliationEdition edition = ReconciliationEdition::Usual;
    // When validating, both dialogs are skipped and the edition stays Usual, so the snapshot is
    // neither printed nor replaced.
    if (!input.validating && !printChooseEdition(input, edition))
        return false;
    const QString title = printTitle(input, edition);
    PrintDialogAnswer answer;
    if (!input.validating && !ShowPrintDialog(title, answer))
        return false;
    // Placed after both dialogs, so that cancelling either leaves the existing snapshot as it was.
    if (edition == ReconciliationEdition::UsualWithSnapshot) {
        const QString stamp = GetDtInspectRbq(input.journalCode);
        // Asked only when a snapshot would be lost, with "No" as the default button; any answer
        // but "Yes" gives up the print as well.
        if (!stamp.isEmpty()
            && platform::ui::MsgBox(
                   QStringLiteral("Attention !!!\r\n\r\nVoulez-vous vraiment supprimer l'état de rapprochement du ") + stamp.left(10)
                       + QStringLiteral(" qui permettait l'édition des dates de pointage des opérations pointées par la suite et le "
                                        "remplacer par l'état de rapprochement actuel au ")
                       + printLimit(input)
                       + QStringLiteral(" qui permettra l'édition des dates de pointages des opérations pointées ultérieurement ?"),
                   platform::ui::vbYesNo | platform::ui::vbDefaultButton2 | platform::ui::vbQuestion, input.caption)
                   != platform::ui::vbYes)
            return false;
        // Saved before the pages are drawn: stopping the print later does not bring the former
        // snapshot back.
        SaveInspectionRbq(input.journalCode, printLimit(input));
    }
    // The caller must have a job open here, and closes and dispatches it itself. No progress
    // window is passed, so the pages cannot be stopped half-way.
    if (input.validating) {
        WriteReconciliationPages(input, edition, title);
        return true;
    }
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr) {
        progress->ShowCancellable(title);
        progress->SetText(QStringLiteral("Préparation des données..."));
    }
    OpenPrintJob(title);
    const bool whole = WriteReconciliationPages(input, edition, title, progress);
    // The job is closed even after a stop, and before it is dispatched.
    ClosePrintJob();
    if (progress != nullptr)
        progress->Unload();
    // A print stopped half-way is not sent out.
    if (whole)
        DispatchPrintJob(answer);
    // True also after a stopped print; false is kept for a question declined before the pages were
    // begun.
    return true;
}

} // namespace kvb
