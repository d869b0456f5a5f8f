/*
 * Lays out a table of fee note lines and a closing comment as numbered rows of a print job.
 * PrintTaxesReportHypo runs the dialogs and opens and closes the job; WriteTaxesReportHypo reads
 * the notes, their clients and their lines, and asks TaxesreporthypoPages for a row whenever it
 * has something to print. Pages open on demand, so a list that yields no line leaves the job
 * without a page and nothing is dispatched. Table and comment share the same row grid, which is
 * why the comment can flow onto a further page like any other row.
 */
#include "fees/checks/taxesreporthypo.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"

#include <QStringList>
#include <optional>

namespace kvb {

namespace {

const QString taxesreporthypoTitle = QStringLiteral("Liste de taxes");
// Rows 3 to 55 carry text, 53 to a page; the headings sit on row 1 and the rules below them run
// through row 2.
constexpr int taxesreporthypoFirstRow = 3;
constexpr int taxesreporthypoLastRow = 55;

// Left and right edges in print units; align serves both the heading and the cells below it.
struct TaxesreporthypoColumn {
    qint32 left;
    qint32 right;
    const char* heading;
    qint32 align;
};

// The order is that of the cells built in WriteTaxesReportHypo, which are matched by position
// alone: a column added or moved here needs the same change there.
const TaxesreporthypoColumn taxesreporthypoColumns[] = {
    {10, 50, "N°TAXE", PrintJobAlign::Centre},
    {53, 133, "DATE", PrintJobAlign::Centre},
    {136, 236, "HYPO. TAXE", PrintJobAlign::Centre},
    {239, 389, "CLIENT", PrintJobAlign::Left},
    {392, 442, "FACTURE", PrintJobAlign::Centre},
    {445, 595, "COMPTE MOUVEMENTÉ", PrintJobAlign::Left},
    {598, 718, "MONTANT", PrintJobAlign::Right},
};

qint32 taxesreporthypoY(int row)
{
    // Row 3 starts at 96 + 42 = 138 and, being 14 high, ends where row 4 starts, at 152.
    return 96 + 14 * row;
}

void taxesreporthypoText(qint32 left, qint32 right, int row, const QString& text, qint32 align)
{
    PrintJobText({left, taxesreporthypoY(row), right, taxesreporthypoY(row) + 14}, text, align);
}

void taxesreporthypoRow(int row, const QStringList& cells)
{
    // A shorter list leaves the last columns blank; a longer one than the column table would read
    // past its end.
    for (int i = 0; i < cells.size(); ++i) {
        const TaxesreporthypoColumn& column = taxesreporthypoColumns[i];
        taxesreporthypoText(column.left, column.right, row, cells.at(i), column.align);
    }
}

// A new page with its header and headings; gives the first row of the lines.
int taxesreporthypoHead(qint16 page)
{
    NewPrintPage();
    PrintReportHeader(taxesreporthypoTitle, QString(), page, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    QStringList headings;
    for (const TaxesreporthypoColumn& column : taxesreporthypoColumns)
        headings << QString::fromUtf8(column.heading);
    taxesreporthypoRow(1, headings);
    // Row 1 starts at 110, so the rules fall at 108, 126 and 128, clear of the first line at 138.
    const qint32 top = taxesreporthypoY(1);
    PrintJobLine(10, top - 2, 735, top - 2);
    PrintJobLine(10, top + 16, 735, top + 16);
    PrintJobLine(10, top + 18, 735, top + 18);
    // The lines and the comment set no font themselves and depend on this one being left in force
    // on each new page.
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    return taxesreporthypoFirstRow;
}

// The title of the general account of that number, none when there is no such account.
std::optional<QString> taxesreporthypoGeneralTitle(const QString& number)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CPT WHERE CLASSE='' AND NCPT=?"),
                                                        platform::db::dbOpenSnapshot, {number});
    std::optional<QString> title;
    if (!rs.Eof())
        title = ValueText(rs.Value(u"LIB"));
    rs.Close();
    return title;
}

// The note's registry: its number, with the title of its account 4422… when that exists.
QString taxesreporthypoRegistry(const QString& hypo)
{
    const QString base = QStringLiteral("44220000");
    // A short number replaces the tail of the base: "12" gives "442200" + "12" = "44220012". One
    // of eight characters or more is cut to its first eight.
    const QString account = hypo.size() >= base.size() ? hypo.left(base.size()) : base.left(base.size() - hypo.size()) + hypo;
    std::optional<QString> title = taxesreporthypoGeneralTitle(account);
    if (!title)
        return hypo;
    // Removes the word in both spellings, with and without the accent, so that only the rest of
    // the title follows the number; a title made of that word alone leaves nothing after the dash.
    title->remove(QStringLiteral("HYPOTHEQUES")).remove(QStringLiteral("HYPOTHÈQUES"));
    return hypo + QStringLiteral(" - ") + title->trimmed();
}

QString taxesreporthypoClient(const platform::Variant& num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString client = rs.Eof() ? QStringLiteral("???") : GetCptCode(rs) + QStringLiteral("   ") + ValueText(rs.Value(u"LIB"));
    rs.Close();
    return client;
}

// Each inner list is a block of paragraphs, one printed row apiece; the caller puts a blank row
// before each block. Mode 1 leaves out the sentence about differing numbers, since its lines are
// listed without that comparison.
QList<QStringList> taxesreporthypoComment(int mode)
{
    const QString carried = QStringLiteral("Les taxes listées ci-dessus ont fait l'objet d'un report dans les comptes hypothèques "
                                           "indiqués dans la colonne 'COMPTE MOUVEMENTÉ'");
    QList<QStringList> groups;
    if (mode == 1)
        groups << QStringList {carried + QLatin1Char('.'),
                               QStringLiteral("Il pourrait s'agir d'une erreur de report provenant d'une anomalie de la version du "
                                              "01/07/2006 de TALVO-COMPTA.")};
    else
        groups << QStringList {carried,
                               QStringLiteral("alors que le numéro d'hypothèques indiqué dans la taxe est celui indiqué dans la "
                                              "colonne 'HYPO. TAXE'. Ces numéros devraient concorder."),
                               QStringLiteral("Il s'agit sans doute d'une erreur de report provenant d'une anomalie de la version "
                                              "du 01/07/2006 de TALVO-COMPTA.")};
    groups << QStringList {
        QStringLiteral("Nous vous demandons de vérifier s'il s'agit bien de reports erronés et de passer les éventuelles écritures "
                       "rectificatives (si ce n'est pas déjà fait)"),
        QStringLiteral("par la SAISIE DES ECRITURES, via le journal 70, en procédant individuellement, montant par montant, et en :"),
        QStringLiteral("     - débitant les comptes hypothèques crédités par erreur,"),
        QStringLiteral("     - par le crédit des comptes hypothèques qui auraient dus être mouvementés.")};
    groups << QStringList {QStringLiteral("Nous vous prions d'excuser cette anomalie de report qui ne se produira plus puisqu'elle "
                                          "est corrigée dans la version que vous venez d'installer.")};
    return groups;
}

// The page state: a new page is started when the next row would pass the last one.
class TaxesreporthypoPages {
public:
    bool Printed() const { return page_ > 0; }
    int NextRow()
    {
        // The first call finds page_ at 0 and opens page 1. Later, once row 55 has been given out,
        // row_ is 56 and the next call closes the page before opening another.
        if (page_ == 0 || row_ > taxesreporthypoLastRow) {
            if (page_ > 0)
                EndPrintPage();
            row_ = taxesreporthypoHead(qint16(++page_));
        }
        return row_++;
    }
    // Leaves a blank row by moving the counter alone. After row 54 the counter goes from 55 to 56,
    // so the next text starts a new page and the blank is not carried over.
    void Skip() { ++row_; }
    void End()
    {
        if (page_ > 0)
            EndPrintPage();
    }

private:
    int page_ = 0;
    int row_ = 0;
};

} // namespace

bool WriteTaxesReportHypo(const QString& list, int mode)
{
    TaxesreporthypoPages pages;
    // Empty parts are dropped, so the doubled tabs between neighbouring entries do no harm: tab 12
    // tab tab 15 tab gives 12 and 15.
    for (const QString& item : list.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        const double num = platform::Val(item);
        if (num < 1)
            continue;
        platform::db::Recordset note =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TAXE WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
        if (note.Eof()) {
            note.Close();
            continue;
        }
        // The values needed are taken out before the note's recordset is closed; they are then
        // repeated on each of its lines.
        const QString hypo = ValueText(note.Value(u"HYPO")).trimmed();
        const QString ntaxe = ValueText(note.Value(u"NTAXE"));
        const platform::Variant date = note.Value(u"DATE");
        const QString client = taxesreporthypoClient(note.Value(u"NUMKVB"));
        note.Close();
        // The pattern has no wildcard, so it matches that one account. Lines without an invoice
        // number are left out.
        platform::db::Recordset lines = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND CPT LIKE '44220000' AND NUMFAC<>'' ORDER BY NUMFAC"),
            platform::db::dbOpenSnapshot, {num});
        for (; !lines.Eof(); lines.MoveNext()) {
            const QString account = ValueText(lines.Value(u"CPT"));
            // Compares the tail of the account with the note's number: against 44220000, "000"
            // agrees and is skipped, while "012" differs and is listed. An empty number agrees
            // with any account, so such a note appears in mode 1 alone.
            if (mode != 1 && account.right(hypo.size()) == hypo)
                continue;
            // The row is claimed after the filter, so a skipped line neither uses up a row nor
            // opens a page.
            taxesreporthypoRow(pages.NextRow(),
                               {ntaxe.isEmpty() ? QStringLiteral("???") : ntaxe,
                                date.isDate() ? platform::DateOfSerial(date.dateSerial()).toString(QStringLiteral("dd.MM.yyyy"))
                                              : QString(),
                                taxesreporthypoRegistry(hypo), client, ValueText(lines.Value(u"NUMFAC")),
                                account + QStringLiteral("   ") + taxesreporthypoGeneralTitle(account).value_or(QString()),
                                FormatNum(lines.Value(u"MT").number(), AmountFormat())});
        }
        lines.Close();
    }
    // Must come before the comment, whose first row would otherwise open a page with nothing
    // listed on it.
    if (!pages.Printed())
        return false;
    for (const QStringList& group : taxesreporthypoComment(mode)) {
        pages.Skip();
        for (const QString& paragraph : group)
            taxesreporthypoText(10, 735, pages.NextRow(), paragraph, PrintJobAlign::Left);
    }
    pages.End();
    return true;
}

void PrintTaxesReportHypo(const QString& list, int mode)
{
    const QString title = Settings().ProgramTitle2;
    // An empty list skips this notice but still goes through the print dialog and the question
    // below.
    if (!list.isEmpty())
        platform::ui::MsgBox(title + QStringLiteral(" va imprimer une liste des taxes présentant des reports dans les comptes "
                                                    "hypothèques ainsi qu'un commentaire.\r\r"
                                                    "Veuillez prendre connaissance de ce document."),
                             platform::ui::vbInformation, title);
    do {
        PrintDialogAnswer answer;
        // In a do-while loop, continue jumps to the condition, so a cancelled dialog still leads
        // to the question; answering No brings the dialog back.
        if (!ShowPrintDialog(taxesreporthypoTitle, answer))
            continue;
        OpenPrintJob(taxesreporthypoTitle);
        const bool printed = WriteTaxesReportHypo(list, mode);
        ClosePrintJob();
        // Sent out after the job is closed, and only when it has a page. Each further pass of the
        // loop reads the records again and builds a new job.
        if (printed)
            DispatchPrintJob(answer);
    } while (platform::ui::MsgBox(QStringLiteral("L'impression est-elle correcte ?"),
                                  platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2)
             != platform::ui::vbYes);
}

} // namespace kvb
