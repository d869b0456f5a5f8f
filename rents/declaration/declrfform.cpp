/*
 * Prints the form of the land-income aid, in sheets of up to eight buildings laid out on one or
 * two folios. PrepareDeclRfPrintRun turns the template into form lines and section titles, and
 * PrintFormulaireDeclRF then prints an owner's form and, if asked for, its detail. FormPrinter
 * walks the same form lines for every folio, so the rows of a sheet's two folios line up. After
 * each sheet come its works pages and, except for farms, its tenants annex. Negative expense lines
 * met on the way are added to the run's anomalies.
 */
#include "rents/declaration/declrfpages.h"

#include "accounts/landincome/declrftemplate.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "core/text/accounts/cptcode.h"
#include "platform/os/paths/paths.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/addressblock.h"
#include "rents/declaration/declrfbuildings.h"
#include "rents/declaration/declrfworks.h"

#include <cmath>

namespace kvb {

namespace {

// A row r of a form page has its top at 10 + 13 r and is 13 high.
qint32 formTop(double row)
{
    // Rows may be fractional, which is how small gaps are made: row 19.5 gives 263.5, rounded to
    // 264.
    return qint32(std::lround(10 + 13 * row));
}

void formText(qint32 left, qint32 right, double row, const QString& text, qint32 align = PrintJobAlign::Left)
{
    PrintJobText({left, formTop(row), right, formTop(row) + 13}, text, align);
}

void formFont(const char* name, qint16 size, bool bold)
{
    PrintJobFont(QString::fromLatin1(name), size, bold, false, false);
}

QString formDots(int count)
{
    return QString(count, QLatin1Char('.'));
}

// An amount on its dotted leader, right-aligned in its column, 4 above the row's bottom.
void formAmount(qint32 left, qint32 right, double row, const QString& amount, bool bold)
{
    formFont("Courier New", 9, bold);
    // The box is shifted up by 4 from the row: row 20 starts at 270, and its amount sits between
    // 266 and 279.
    const qint32 bottom = formTop(row) + 13 - 4;
    // The dots are drawn first and the amount over them; an empty amount leaves the bare leader.
    PrintJobText({left, bottom - 13, right, bottom}, formDots(100), PrintJobAlign::Right);
    if (!amount.isEmpty())
        PrintJobText({left, bottom - 13, right, bottom}, amount, PrintJobAlign::Right);
}

// Rounds down to a whole unit, towards minus infinity: 123.99 shows 123 and -0.5 shows -1. From 0
// up to just under 1 the text is empty.
QString formAmountText(double value)
{
    const double whole = std::floor(value);
    return whole == 0 ? QString() : FormatNum(whole, AmountFormat());
}

const QString formTitle = QStringLiteral("AIDE A LA DECLARATION DES REVENUS FONCIERS ");

struct FormSheet {
    int first = 0; // index of the sheet's first column
    int size = 0;  // its columns, 1 to 8
};

// Prints one owner's sheets. The owner must have at least one column, since the first one gives
// the owner. buildings_ has one element per column in the same order, so both are indexed alike.
class FormPrinter {
public:
    FormPrinter(const DeclRfOwnerRun& owner, DeclRfPrintRun& run)
        : owner_(owner), run_(run), texts_(ReadDeclRfOwner(owner.columns.front().owner))
    {
        for (const DeclRfColumn& column : owner.columns)
            buildings_.push_back(ReadDeclRfBuilding(column.building, column.owner, run.farm, run.year));
    }

    void Print()
    {
        const int columns = int(owner_.columns.size());
        // Counted before the first page, because each folio prints its number out of the total.
        folios_ = DeclRfFolioCount(columns);
        for (int first = 0; first < columns; first += 8) {
            const FormSheet sheet{first, std::min(8, columns - first)};
            // Up to two buildings fit beside the labels together with the totals column. From
            // three up, the first folio takes the labels and three buildings, and the second takes
            // the remaining ones, five at most, and the totals.
            if (sheet.size <= 2) {
                folio(sheet, 0, sheet.size, true, true);
            } else {
                folio(sheet, 0, 3, true, false);
                folio(sheet, 3, sheet.size, false, true);
            }
            // The works and the tenants of a sheet share this object, and the next sheet gets a
            // new one.
            DeclRfExtraPages page(run_.year);
            PrintDeclRfWorks(owner_, sheet.first, sheet.size, page);
            if (!run_.farm) {
                std::vector<bool> annexed;
                for (const DeclRfBuildingTexts& texts : buildings_)
                    annexed.push_back(texts.tenant.startsWith(QLatin1Char('(')));
                PrintDeclRfTenants(owner_, sheet.first, sheet.size, annexed, run_.year, page);
            }
        }
    }

private:
    // Prints one page with the columns from up to but not including to, both counted within the
    // sheet. The headings list the whole sheet on either folio.
    void folio(const FormSheet& sheet, int from, int to, bool firstFolio, bool lastFolio)
    {
        ++folio_;
        NewPrintPage();
        platform::db::Recordset account =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {owner_.columns.front().owner});
        formFont("Arial", 7, true);
        if (!account.Eof())
            PrintJobAddressBlock(account);
        account.Close();
        double row = 18;
        // The VAT number takes its own row under the address block; the title follows it.
        if (!texts_.vat.isEmpty()) {
            formFont("Arial", 8, true);
            formText(375, 735, row, QStringLiteral("N° TVA : ") + texts_.vat);
            row += 1;
        }
        formFont("Arial", 8, true);
        formText(10, 735, row, formTitle + QString::number(run_.year));
        formText(10, 735, row, QStringLiteral("FOLIO ") + QString::number(folio_) + QLatin1Char('/') + QString::number(folios_),
                 PrintJobAlign::Right);
        row += 1.5;
        PrintJobLine(10, formTop(row) - 5, 735, formTop(row) - 5);
        row = headings(sheet, row);
        // The columns of the folio.
        const qint32 x0 = firstFolio ? 410 : 60;
        formFont("Arial", 7, true);
        // A building takes a gap of 20 and a width of 85. Three buildings on a first folio start
        // at 430, 535 and 640, and x ends at 725, close to the right margin of 735. x then serves
        // as the right edge from which the totals column is placed.
        qint32 x = x0;
        std::vector<qint32> lefts;
        for (int k = from; k < to; ++k) {
            x += 20;
            lefts.push_back(x);
            formText(x, x + 85, row, QStringLiteral("Immeuble ") + QString::number(sheet.first + k + 1), PrintJobAlign::Right);
            x += 85;
        }
        row += 1.5;
        formFont("Arial", 7, false);
        for (int k = from; k < to; ++k) {
            const int lots = owner_.columns[std::size_t(sheet.first + k)].lots;
            formText(lefts[std::size_t(k - from)], lefts[std::size_t(k - from)] + 85, row,
                     QStringLiteral("Nb de locaux : ") + (lots < 1 ? QString() : QString::number(lots)), PrintJobAlign::Right);
        }
        // The totals' column is headed in two lines level with the buildings' numbers of lots.
        if (lastFolio) {
            const qint32 totalLeft = x + 50;
            formText(totalLeft, totalLeft + 115, row, QStringLiteral("Total des lignes"));
            formText(totalLeft, totalLeft + 115, row + 1, QStringLiteral("à reporter page 4"));
        }
        row += 1;
        templateLines(sheet, from, to, lefts, firstFolio, lastFolio, x, row + 1.5);
        EndPrintPage();
    }

    // Returns the row where the folio's columns begin. Eight lines are drawn whatever the size of
    // the sheet, so the rest of the page keeps its place; numbering goes on across sheets, the
    // second one showing 9 to 16.
    double headings(const FormSheet& sheet, double row)
    {
        formFont("Arial", 7, true);
        formText(75, 325, row, QStringLiteral("Nom et prénom du locataire"));
        formText(330, 400, row, QStringLiteral("Acquisition"));
        formText(405, 735, row, QStringLiteral("Adresse"));
        row += 1.4;
        formFont("Arial", 7, false);
        for (int n = 0; n < 8; ++n) {
            formText(10, 70, row, QStringLiteral("Immeuble ") + QString::number(sheet.first + n + 1) + QStringLiteral(" :"));
            const qint32 bottom = formTop(row) + 13;
            for (const auto& [left, right] : {std::pair{75, 325}, std::pair{330, 400}, std::pair{405, 735}})
                PrintJobText({left, formTop(row), right, bottom}, formDots(300), PrintJobAlign::Left);
            // Lines past the last building keep their dots alone, and the test also keeps the
            // index within buildings_. The texts are raised by 3 to sit above the dots.
            if (n < sheet.size) {
                const DeclRfBuildingTexts& texts = buildings_[std::size_t(sheet.first + n)];
                PrintJobText({75, formTop(row) - 3, 325, bottom - 3}, texts.tenant, PrintJobAlign::Left);
                PrintJobText({405, formTop(row) - 3, 735, bottom - 3}, texts.address, PrintJobAlign::Left);
            }
            row += 1;
        }
        PrintJobLine(10, formTop(row) + 7, 735, formTop(row) + 7);
        return row + 1;
    }

    // Prints the form lines from the given row down. Bold and Normal set the font for the lines
    // after them, while Gap and Footer move the row without being form lines themselves. The row
    // must advance alike on both folios, or the amounts of the second would no longer match the
    // labels of the first.
    void templateLines(const FormSheet& sheet, int from, int to, const std::vector<qint32>& lefts, bool firstFolio,
                       bool lastFolio, qint32 lastRight, double row)
    {
        bool bold = false;
        QChar letter = QLatin1Char('E');
        for (const DeclRfFormLine& line : run_.form) {
            switch (line.kind) {
            case DeclRfFormKind::Bold:
                bold = true;
                continue;
            case DeclRfFormKind::Normal:
                bold = false;
                continue;
            case DeclRfFormKind::Gap:
                row += 0.2;
                continue;
            case DeclRfFormKind::Footer:
                row = footer(row + 1.1);
                continue;
            case DeclRfFormKind::Label:
            case DeclRfFormKind::Rubric:
                break;
            }
            formFont("Arial", 7, bold);
            const bool rubric = line.kind == DeclRfFormKind::Rubric;
            if (firstFolio) {
                const QString label = rubric ? (line.label + formDots(300)).left(300) : line.label;
                // When the first word of the label is short and the line has a number, the number
                // goes in the margin and the label is printed without that word: "221 Frais" with
                // number 221 prints 221 at 10 and "Frais" at 45. Otherwise the whole label is
                // printed.
                const qsizetype blank = line.label.indexOf(QLatin1Char(' '));
                if (!line.number.isEmpty() && blank >= 0 && blank < 9) {
                    formText(10, 40, row, line.number);
                    formText(45, 410, row, label.mid(blank + 1));
                } else {
                    formText(45, 410, row, label);
                }
            } else if (rubric) {
                formText(10, 60, row, line.number, PrintJobAlign::Right);
            }
            if (rubric) {
                for (int k = from; k < to; ++k) {
                    const int index = sheet.first + k;
                    const double value = owner_.columns[std::size_t(index)].values[std::size_t(line.rubric)];
                    formAmount(lefts[std::size_t(k - from)], lefts[std::size_t(k - from)] + 85, row, formAmountText(value), bold);
                    // The test is on the exact value, not the rounded one, so -0.4 is reported
                    // too. A column belongs to one folio of its sheet, so a negative line is
                    // reported once.
                    const int expense = DeclRfExpenseLine(line.rubric);
                    if (expense != 0 && value < 0)
                        run_.anomalies += QStringLiteral("Propriétaire : ") + texts_.anomaly + QStringLiteral(" - Immeuble ")
                                          + QString::number(index + 1) + QStringLiteral(" : ligne ") + QString::number(expense)
                                          + QStringLiteral(" négative.\r\n");
                }
                // A second folio shows no labels: only a line's own number makes it a total line there.
                if (lastFolio && IsDeclRfTotalCode(firstFolio ? line.code : line.number)) {
                    formFont("Arial", 7, true);
                    // The letters start at E and advance with the total lines printed, so adding
                    // or removing such a line in the template shifts the letters after it.
                    formText(lastRight + 20, lastRight + 30, row, QString(letter));
                    letter = QChar(letter.unicode() + 1);
                    double total = 0;
                    // Adds up the whole sheet, including the buildings shown on the first folio,
                    // but not the owner's other sheets. The values are rounded down before adding
                    // so that the total matches the printed amounts: 10.6 and 10.6 give 20, not
                    // 21.
                    for (int k = 0; k < sheet.size; ++k)
                        total += std::floor(owner_.columns[std::size_t(sheet.first + k)].values[std::size_t(line.rubric)]);
                    formAmount(lastRight + 30, lastRight + 115, row, formAmountText(total), true);
                }
            }
            row += 1;
        }
    }

    // Prints six preference texts, centred, and returns the row after them, 6.8 further down,
    // where the template's next lines go on.
    double footer(double row)
    {
        formFont("Arial", 8, true);
        PrintJobLine(10, formTop(row) - 3, 735, formTop(row) - 3);
        // Captures the row by reference, so each call moves the footer down by one row plus the
        // extra.
        const auto pref = [&row](int number, double extra) {
            formText(10, 735, row, ReadPref(Pref(number)), PrintJobAlign::Centre);
            row += 1 + extra;
        };
        pref(300, 0);
        pref(301, 0.8);
        for (int number : {189, 190, 191, 192})
            pref(number, 0);
        return row;
    }

    const DeclRfOwnerRun& owner_;
    DeclRfPrintRun& run_;
    DeclRfOwnerTexts texts_;
    std::vector<DeclRfBuildingTexts> buildings_;
    int folios_ = 0;
    int folio_ = 0;
};

} // namespace

// Maps a rubric to its form line; 0 means that a negative value in the rubric is not reported.
int DeclRfExpenseLine(int rubric)
{
    switch (rubric) {
    case 29: return 221;
    case 49: return 222;
    case 30: return 223;
    case 31: return 224;
    case 47: return 225;
    case 25: return 226;
    case 33: return 227;
    case 28: return 228;
    default: return 0;
    }
}

// Must follow the split made in FormPrinter::Print: 10 columns give 2 + 1 = 3 folios, 11 give 2 +
// 2 = 4. A change to one without the other would print wrong folio totals.
int DeclRfFolioCount(int columns)
{
    const int rest = columns % 8;
    return 2 * (columns / 8) + (rest == 0 ? 0 : rest > 2 ? 2 : 1);
}

// Reads the owner's code and name for the anomalies and the heading line for the detail. An
// unknown owner gives empty texts.
DeclRfOwnerTexts ReadDeclRfOwner(qint32 owner)
{
    DeclRfOwnerTexts texts;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {owner});
    if (!rs.Eof()) {
        texts.anomaly = GetCptCode(rs) + QLatin1Char(' ') + RowText(rs, "LIB");
        texts.vat = RowText(rs, "JFC_TVA").trimmed();
        texts.line = RowText(rs, "JFC_NOM");
        if (!texts.vat.isEmpty())
            texts.line += QStringLiteral(" - TVA : ") + texts.vat;
    }
    rs.Close();
    return texts;
}

DeclRfPrintRun PrepareDeclRfPrintRun(int year, bool farm, bool detailed)
{
    DeclRfPrintRun run;
    run.year = year;
    run.farm = farm;
    run.detailed = detailed;
    run.form = DeclRfFormLines(ReadDeclRfTemplateLines(platform::MapPath(GetDataFolder() + QStringLiteral("Gestion\\declrf.txt"))), year);
    // The titles are derived from the form lines, so the form must be built first.
    run.titles = DeclRfSectionTitles(run.form);
    return run;
}

void PrintFormulaireDeclRF(const DeclRfOwnerRun& owner, DeclRfPrintRun& run)
{
    // An empty template skips the form, and also its works and tenants pages, but the detail is
    // still called for.
    if (!run.form.empty() && !owner.columns.empty())
        FormPrinter(owner, run).Print();
    if (run.detailed)
        PrintDetailDeclRF(owner, run);
}

} // namespace kvb
