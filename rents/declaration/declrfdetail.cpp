/*
 * Prints the detail of operations behind an owner's columns: the entries, flat deductions and
 * adjustments that make up the rubrics. DetailPrinter goes through the columns, then through the
 * rubrics of each, collects a rubric's rows and prints them under its title. The row counter, the
 * open-page flag and the running totals are shared by its methods, which is why the order of page
 * starts, titles and section closings matters. PrepareDeclRfPrintRun must have filled the run
 * first, since the titles come from there. Warnings about FB amounts are appended to the run's
 * anomalies.
 */
#include "rents/declaration/declrfpages.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "rents/declaration/declrfbuildings.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace kvb {

namespace {

// A row n of a detail page has its top at 96 + 14 n; a row past 58 goes to the next page.
constexpr int detailLastRow = 58;

qint32 detailTop(int row)
{
    return 96 + 14 * row;
}

// The box grows with rows, for wrapped text: row 3 with two rows spans 138 to 166.
void detailText(qint32 left, qint32 right, int row, const QString& text, qint32 align = PrintJobAlign::Left, int rows = 1)
{
    PrintJobText({left, detailTop(row), right, detailTop(row) + 14 * rows}, text, align);
}

void detailFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

// Draws both rules above the top of the row, within the amount column. The row before must
// therefore be left blank, as closeSection does by stepping down first.
void detailDoubleRule(int row)
{
    PrintJobLine(630, detailTop(row) - 7, 725, detailTop(row) - 7);
    PrintJobLine(630, detailTop(row) - 5, 725, detailTop(row) - 5);
}


// One line to print. An Entry carries just its number, and its amount is read when it is printed;
// the two other kinds carry their amount and texts from the report lines. For an Adjustment, lib
// begins with the date as dd/MM/yyyy and libn is the printed wording.
struct DetailRow {
    enum Kind { Entry, Deduction, Adjustment } kind = Entry;
    qint32 num = 0; // the entry
    double amount = 0;
    QString lib, libn;
};

struct DetailEntry {
    QString noEcr, date, code, noLot, voucher, label;
    double amount = 0;
};

// Prints one owner's detail. The owner must have at least one column, because the constructor
// reads the first one to find the owner's texts.
class DetailPrinter {
public:
    DetailPrinter(const DeclRfOwnerRun& owner, DeclRfPrintRun& run)
        : owner_(owner), run_(run), texts_(ReadDeclRfOwner(owner.columns.front().owner))
    {
        // The usual header: the last entry number of the file in the date block, none in the frame.
        header_ = ReadReportHeaderTexts(0);
    }

    void Print()
    {
        for (std::size_t i = 0; i < owner_.columns.size(); ++i)
            column(int(i) + 1, owner_.columns[i]);
    }

private:
    // Prints one building or farm lease, starting on a new page. The page is opened by the first
    // row printed, so a column without rows leaves no empty page. Page numbers run on from one
    // column to the next.
    void column(int index, const DeclRfColumn& column)
    {
        index_ = index;
        building_ = ReadDeclRfBuilding(column.building, column.owner, run_.farm, run_.year).detail;
        lastTitle_.clear();
        pageOpen_ = false;
        fbReceived_ = 0;
        fbPaid_ = 0;
        for (int j = 0; j < DeclRfRubrics; ++j) {
            const QString& title = run_.titles.value(j);
            if (title.isEmpty())
                continue;
            // A rubric is taken up when its value reaches one cent either way, or when it lists
            // entries even though they cancel out.
            const bool figures = std::abs(column.values[std::size_t(j)]) >= 0.01 || !column.lists[std::size_t(j)].isEmpty();
            if (!figures)
                continue;
            for (const DetailRow& row : rows(column, j))
                printRow(title, row);
        }
        // The last section has no following title to close it, so its totals must be printed here,
        // before the page ends.
        closeSection();
        if (pageOpen_)
            EndPrintPage();
        // fbPaid_ is a sum of negative amounts, hence the sign change: 500 received against -300
        // paid compares 500 with 300 and adds the warning, while equal sums add none.
        if (fbReceived_ > -fbPaid_)
            run_.anomalies += QStringLiteral("Propriétaire : ") + texts_.anomaly + QStringLiteral(" - Immeuble ") + QString::number(index)
                              + QStringLiteral(" : le montant des FB reçus est supérieur au montant des FB payés.\r\n");
    }

    // Collects a rubric's rows in print order: the entries by ascending number, or the deductions
    // for rubric 28, then the rubric's adjustments. The key is padded to two digits, so rubric 7
    // looks for "RFL07".
    std::vector<DetailRow> rows(const DeclRfColumn& column, int rubric) const
    {
        std::vector<DetailRow> rows;
        const QString key = QStringLiteral("RFL%1").arg(rubric, 2, 10, QLatin1Char('0'));
        if (rubric == 28) {
            for (const DeclRfReportLine& line : owner_.lines) {
                if (line.building == column.building && line.code.startsWith(QLatin1String("DED")))
                    rows.push_back({DetailRow::Deduction, 0, line.amount, line.lib, line.libn});
            }
        } else {
            std::vector<qint32> nums;
            // The list holds entry numbers separated by slashes, and empty parts are skipped:
            // "/12/5/" gives 12 and 5, printed as 5 then 12.
            for (const QString& mark : column.lists[std::size_t(rubric)].split(QLatin1Char('/'), Qt::SkipEmptyParts))
                nums.push_back(mark.toInt());
            std::sort(nums.begin(), nums.end());
            for (const qint32 num : nums)
                rows.push_back({DetailRow::Entry, num, 0, {}, {}});
        }
        const QDate newYear(run_.year, 1, 1);
        for (const DeclRfReportLine& line : owner_.lines) {
            if (line.building != column.building || line.code != key)
                continue;
            // AjoutAjustReportRF also copies outdated items, so they are filtered out here. An
            // item whose text does not begin with a readable date is kept.
            const QDate date = QDate::fromString(line.lib.left(10), QStringLiteral("dd/MM/yyyy"));
            if (date.isValid() && date < newYear)
                continue;
            rows.push_back({DetailRow::Adjustment, 0, line.amount, line.lib, line.libn});
        }
        return rows;
    }

    // Opens a page when none is open or the next row would fall past the last one. Rows 0 and 1
    // take the owner and building lines, so the content resumes at row 3.
    void startPageIfNeeded()
    {
        if (pageOpen_ && row_ <= detailLastRow)
            return;
        if (pageOpen_)
            EndPrintPage();
        NewPrintPage();
        pageOpen_ = true;
        ++page_;
        DrawReportHeader(QStringLiteral("Aide à la déclaration de revenus fonciers"), QStringLiteral("Détail des opérations"),
                         qint16(page_), header_.officeLine, header_.dateText, header_.entryNoText, true, 0);
        detailFont(true);
        detailText(30, 130, 0, QStringLiteral("Propriétaire : "));
        detailText(30, 130, 1, (run_.farm ? QStringLiteral("Fermage n°") : QStringLiteral("Immeuble n°")) + QString::number(index_)
                                   + QStringLiteral(" : "));
        detailFont(false);
        detailText(130, 385, 0, texts_.line);
        detailText(130, 455, 1, building_);
        row_ = 3;
    }

    void printRow(const QString& title, const DetailRow& row)
    {
        // This runs first so that the totals of the previous section, printed by closeSection
        // below, have an open page with room checked.
        startPageIfNeeded();
        // Sections are told apart by title text: rubrics that follow each other under the same
        // title share one section and one total. A page break inside a section does not repeat the
        // title.
        if (title != lastTitle_) {
            closeSection();
            startPageIfNeeded();
            detailFont(true);
            detailText(30, 355, row_, title);
            row_ += 2;
            lastTitle_ = title;
            groups_.clear();
            // Closing the old section and printing the title both move the row down, so the room
            // is checked again before the row itself.
            startPageIfNeeded();
        }
        detailFont(false);
        double amount = row.amount;
        int used = 1;
        switch (row.kind) {
        case DetailRow::Entry: {
            const DetailEntry entry = readEntry(row.num, run_.farm);
            amount = entry.amount;
            detailText(30, 67, row_, entry.noEcr);
            detailText(70, 125, row_, entry.date, PrintJobAlign::Centre);
            detailText(128, 193, row_, entry.code);
            detailText(196, 231, row_, entry.noLot);
            detailText(234, 299, row_, entry.voucher);
            QString wrapped;
            // The wrap width is that of the label column less 15, that is 310. An empty label
            // still takes one row.
            used = std::max<int>(1, WrapPrintText(entry.label.toUpper(), wrapped, 627 - 302 - 15, false));
            wrapped.remove(QRegularExpression(QStringLiteral("\r\n$")));
            detailText(302, 627, row_, wrapped, PrintJobAlign::Left, used);
            // Entries alone feed the groups. Deductions and adjustments go straight to the section
            // total, so the subtotals need not add up to it.
            addToGroup(DeclRfCodeGroup(entry.code, amount), amount);
            if (entry.code == QLatin1String("FB"))
                (amount > 0 ? fbReceived_ : fbPaid_) += amount;
            break;
        }
        case DetailRow::Deduction:
            detailText(30, 267, row_, row.libn);
            break;
        case DetailRow::Adjustment:
            detailText(70, 125, row_, row.lib.left(10), PrintJobAlign::Centre);
            detailText(262, 587, row_, row.libn);
            // Must come before the amount is printed and added to the total, so that both carry
            // the same sign.
            if (DeclRfNegatesAdjustments(title))
                amount = -amount;
            break;
        }
        // An amount that rounds to zero prints as a blank, but still counts in the total.
        if (RoundMtFormat(amount, 0) != 0)
            detailText(630, 725, row_, FormatNum(amount, AmountFormat()), PrintJobAlign::Right);
        total_ += amount;
        row_ += used;
    }

    // Keeps the groups in order of first appearance, which is the order of the printed subtotals.
    void addToGroup(const QString& group, double amount)
    {
        for (auto& [name, sum] : groups_) {
            if (name == group) {
                sum += amount;
                return;
            }
        }
        groups_.emplace_back(group, amount);
    }

    // Prints the totals of the open section and resets them. Clearing the title marks the section
    // as closed, so a further call does nothing. Subtotals appear from two groups up, since a
    // single one would add nothing to the total.
    void closeSection()
    {
        if (lastTitle_.isEmpty())
            return;
        row_ += 1;
        if (groups_.size() > 1) {
            detailDoubleRule(row_);
            for (const auto& [name, sum] : groups_) {
                detailText(630, 725, row_, FormatNum(sum, AmountFormat()), PrintJobAlign::Right);
                detailText(530, 630, row_, QStringLiteral("s/total '") + name + QLatin1Char('\''), PrintJobAlign::Right);
                ++row_;
            }
            ++row_;
        }
        detailDoubleRule(row_);
        detailText(630, 725, row_, FormatNum(total_, AmountFormat()), PrintJobAlign::Right);
        detailText(530, 630, row_, QStringLiteral("Total"), PrintJobAlign::Right);
        ++row_;
        total_ = 0;
        groups_.clear();
        lastTitle_.clear();
    }

    // Returns empty texts and a zero amount when the entry no longer exists; the row is then
    // printed blank.
    static DetailEntry readEntry(qint32 num, bool farm)
    {
        DetailEntry entry;
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT ECR.NOECR AS NOECR, ECR.DATE AS EDATE, ECR.CODELF AS CODELF, ECR.PIECE AS PIECE, "
                           "ECR.LIBELLE AS LIBELLE, ECR.MT AS MT, ECR.DEV AS DEV, LOT.NOLOT AS NOLOT "
                           "FROM ECR LEFT JOIN LOT ON LOT.NUM=ECR.NUMLF WHERE ECR.NUM=?"),
            0, {num});
        if (!rs.Eof()) {
            // Adding a million and keeping six characters pads with zeros: 123 becomes "000123". A
            // longer number keeps its last six digits.
            entry.noEcr = QString::number(1000000 + qint64(RowNumber(rs, "NOECR"))).right(6);
            entry.date = RowDate(rs, "EDATE").toString(QStringLiteral("dd.MM.yyyy"));
            entry.code = RowText(rs, "CODELF").trimmed();
            // A farm entry names its lease, whose number would find some unrelated lot.
            if (!farm)
                entry.noLot = RowText(rs, "NOLOT");
            entry.voucher = RowText(rs, "PIECE");
            entry.label = RowText(rs, "LIBELLE");
            entry.amount = RowNumber(rs, "MT");
            if (RowNumber(rs, "DEV") == 1)
                entry.amount = OtherCurrencyToBooks(entry.amount);
        }
        rs.Close();
        return entry;
    }

    const DeclRfOwnerRun& owner_;
    DeclRfPrintRun& run_;
    DeclRfOwnerTexts texts_;
    ReportHeaderTexts header_;
    int index_ = 0;
    QString building_;
    QString lastTitle_;
    bool pageOpen_ = false;
    int page_ = 0;
    int row_ = 0;
    double total_ = 0;
    std::vector<std::pair<QString, double>> groups_;
    double fbReceived_ = 0;
    double fbPaid_ = 0;
};

} // namespace

// Names the subtotal an entry falls under. FB is split by sign, zero counting as paid. A code
// ending in two digits joins its family, so "LO12" gives "LOxx"; other codes stand alone.
QString DeclRfCodeGroup(const QString& code, double amount)
{
    if (code == QLatin1String("FB"))
        return amount > 0 ? QStringLiteral("FB reçus") : QStringLiteral("FB payés");
    const QString last = code.right(2);
    const bool digits = code.size() >= 2 && last[0].isDigit() && last[1].isDigit();
    if (digits && (last == QLatin1String("00") || last.toInt() > 0))
        return code.chopped(2) + QStringLiteral("xx");
    return code;
}

// Reads the form line from the last three characters of the title: a title ending in 224 gives
// true, one ending in 228 or in no number gives false. The wording of the titles therefore decides
// the sign of the printed adjustments.
bool DeclRfNegatesAdjustments(const QString& title)
{
    bool number = false;
    const int line = title.right(3).toInt(&number);
    return number && line >= 221 && line <= 229 && line != 228;
}

void PrintDetailDeclRF(const DeclRfOwnerRun& owner, DeclRfPrintRun& run)
{
    if (!owner.columns.empty())
        DetailPrinter(owner, run).Print();
}

} // namespace kvb
