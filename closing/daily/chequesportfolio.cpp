/*
 * Prints the list of cheques held in CHEQUE, in two passes over the same pages: first those with
 * AVANCE 0, with the details of their accounting entry, then those with AVANCE 9. Each pass keeps
 * its own count and total, carries them over page breaks and closes with a total line. The current
 * row, the page number and the open-page flag are shared, so the second pass continues below the
 * first. Run() ends the last page once both are through.
 */
#include "closing/daily/chequesportfolio.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <QFileInfo>

namespace kvb {

namespace {

// Last row a cheque may take; the break comes when row_ reaches 61.
constexpr int chequesLastRow = 60;
// Same edges as the MONTANT heading (462 plus a width of 85), so headings, amounts and totals line
// up.
constexpr int chequesAmountX1 = 462, chequesAmountX2 = 547;
// Appended to right-aligned labels to keep them clear of the amount that starts at their right
// edge.
const QString chequesNbsp3 = QStringLiteral("\u00a0\u00a0\u00a0");

// Rows are 14 high: row 0 starts at 96, row 3 at 138.
int chequesTop(int row)
{
    return 96 + 14 * row;
}

void chequesText(int x1, int x2, int row, const QString& text, qint32 align)
{
    if (!text.isEmpty())
        PrintJobText({x1, chequesTop(row), x2, chequesTop(row) + 14}, text, align);
}

// The font stays in force until the next call, so code that switches to bold must switch back.
void chequesFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

void chequesRule(int x1, int x2, int y)
{
    PrintJobLine(x1, y, x2, y);
}

QString chequesField(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field));
}

class ChequesPrint {
public:
    explicit ChequesPrint(const QString& title) : title_(title) {}

    void Run()
    {
        // One row is enough to know whether the table holds anything. This must precede the first
        // pass, because pageStart reads empty_.
        platform::db::Recordset any = MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM CHEQUE"),
                                                             platform::db::dbOpenSnapshot);
        empty_ = any.Eof();
        any.Close();
        const int posted = pass(0, 0);
        // The second pass needs the first one's count to decide whether to leave a gap.
        pass(9, posted);
        if (pageOpen_)
            EndPrintPage();
    }

private:
    void pageStart(int count, double total)
    {
        // count and total are what the current pass has printed so far; a count of 0 gives a page
        // without carried line.
        NewPrintPage();
        pageOpen_ = true;
        ++page_;
        // Depends on the whole table, not on one pass: a table holding only AVANCE 9 cheques gets
        // no picture.
        if (empty_) {
            const QString picture = QFileInfo(platform::ProgramFolders::data() + QStringLiteral("/Anx/neant.png")).filePath();
            // The office's "néant" picture when it has one, else an empty box in its place.
            if (QFileInfo::exists(picture))
                PrintJobPicture({200, 300, 535, 600}, picture, false);
            else
                PrintJobFrame({200, 300, 535, 600});
        }
        chequesFont(false);
        // Without a title the heading states the accounting date from the preferences; with one,
        // the fixed wording moves to the second heading.
        if (title_.isEmpty())
            PrintReportHeader(QStringLiteral("CHEQUES EN PORTEFEUILLE AU ") + ReadPref(Pref::DateComptable), QString(), page_,
                              true, 0);
        else
            PrintReportHeader(title_, QStringLiteral("CHEQUES EN PORTEFEUILLE"), page_, true, 0);
        chequesFont(true);
        chequesText(10, 547, 0, QStringLiteral("INFORMATIONS SUR LES CHEQUES"), PrintJobAlign::Centre);
        chequesText(560, 731, 0, QStringLiteral("INFORMATIONS COMPTABLES"), PrintJobAlign::Centre);
        // The rules frame rows 0 and 1: one at 91 above the block headings, two at 129 and 131
        // below the column headings, which end at 124.
        for (const auto& [x1, x2] : {std::pair{10, 547}, std::pair{560, 731}}) {
            chequesRule(x1, x2, chequesTop(0) - 5);
            chequesRule(x1, x2, chequesTop(0) + 33);
            chequesRule(x1, x2, chequesTop(0) + 35);
        }
        // These positions are repeated as plain numbers where pass() prints the cheques, so a
        // column has to be moved in both places.
        const struct {
            int x;
            int width;
            const char* header;
            qint32 align;
        } columns[] = {{10, 55, "EMISSION", PrintJobAlign::Centre}, {68, 55, "NUMERO", PrintJobAlign::Centre},
                       {126, 245, "TIREUR", PrintJobAlign::Left},   {374, 85, "TIRE", PrintJobAlign::Left},
                       {462, 85, "MONTANT", PrintJobAlign::Centre}, {560, 55, "DATE", PrintJobAlign::Centre},
                       {618, 55, "ECRIT.", PrintJobAlign::Centre},  {676, 55, "PIECE", PrintJobAlign::Centre}};
        for (const auto& column : columns)
            chequesText(column.x, column.x + column.width, 1, QString::fromUtf8(column.header), column.align);
        chequesFont(false);
        // Cheques start on row 3, or on row 5 when the carried line takes row 3.
        row_ = 3;
        if (count > 0) {
            chequesText(chequesAmountX1 - 200, chequesAmountX1, row_,
                        QStringLiteral("REPORT %1 CHEQUE(S)").arg(count) + chequesNbsp3, PrintJobAlign::Right);
            chequesText(chequesAmountX1, chequesAmountX2, row_, FormatNum(total, AmountFormat()), PrintJobAlign::Right);
            row_ = 5;
        }
    }

    void totalLine(const QString& label, double amount, int labelWidth)
    {
        // Prints on the current row without advancing it; callers move row_ themselves. labelWidth
        // is how far the label may reach left of the amount column.
        chequesFont(true);
        chequesText(chequesAmountX1 - labelWidth, chequesAmountX1, row_, label + chequesNbsp3, PrintJobAlign::Right);
        chequesText(chequesAmountX1, chequesAmountX2, row_, FormatNum(amount, AmountFormat()), PrintJobAlign::Right);
        chequesFont(false);
    }

    double classBalance(const QString& prefix) const
    {
        // The query gives credit minus debit and the sign is then turned, so a debit balance comes
        // out positive: debits of 300 and credits of 100 give -200, returned as 200. The asterisk
        // is the database's wildcard, so every account number beginning with the prefix is
        // included.
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT SUM(CREDIT-DEBIT) AS [TOT] FROM CPT WHERE CLASSE='' AND NCPT LIKE ?"),
            platform::db::dbOpenSnapshot, {prefix + QStringLiteral("*")});
        const double total = rs.Eof() ? 0 : -rs.Value("TOT").number();
        rs.Close();
        return RoundMtFormat(total, 0);
    }

    // Answers the cheques printed.
    int pass(int avance, int postedBefore)
    {
        // The left join keeps cheques whose NUMECR matches no entry; their entry fields come back
        // null.
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT CHEQUE.*, ECR.DATE AS EDATE, ECR.NOECR AS ENOECR, ECR.PIECE AS EPIECE, ECR.NUM AS ENUM "
                           "FROM CHEQUE LEFT JOIN ECR ON CHEQUE.NUMECR=ECR.NUM WHERE CHEQUE.AVANCE=? ORDER BY NUMECR"),
            platform::db::dbOpenForwardOnly, {avance});
        // Opens the page even when this pass finds nothing, so the print has at least one page
        // with its headings.
        if (avance == 0 && !pageOpen_)
            pageStart(0, 0);
        // Separates the two lists only when both have cheques. If the gap runs past the last row,
        // the loop below starts a new page and row_ is set afresh.
        if (avance == 9 && !rs.Eof() && postedBefore > 0)
            row_ += 3;
        int count = 0;
        double total = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!pageOpen_ || row_ > chequesLastRow) {
                if (pageOpen_) {
                    // The second pass can meet a full page before printing any cheque of its own;
                    // there is then nothing to sub-total.
                    if (count > 0) {
                        chequesRule(10, 547, chequesTop(row_ - 1) + 14 + 7);
                        chequesRule(560, 731, chequesTop(row_ - 1) + 14 + 7);
                        totalLine(QStringLiteral("S/TOTAL %1 CHEQUE(S)").arg(count), total, 200);
                        chequesRule(chequesAmountX1 - 200, chequesAmountX2, chequesTop(row_) + 14);
                    }
                    EndPrintPage();
                }
                // After 12 cheques worth 1500, the new page opens with "REPORT 12 CHEQUE(S)" and
                // 1500.
                pageStart(count, total);
            }
            chequesText(10, 65, row_, chequesDots(chequesField(rs, QStringLiteral("DTCHEQUE"))), PrintJobAlign::Centre);
            chequesText(68, 123, row_, chequesField(rs, QStringLiteral("NOCHEQUE")), PrintJobAlign::Centre);
            chequesText(126, 371, row_, chequesField(rs, QStringLiteral("TIREUR")), PrintJobAlign::Left);
            chequesText(374, 459, row_, chequesField(rs, QStringLiteral("TIRE")), PrintJobAlign::Left);
            const double amount = rs.Value("MT").number();
            chequesText(chequesAmountX1, chequesAmountX2, row_, FormatNum(amount, AmountFormat()), PrintJobAlign::Right);
            // Rounded at each addition, so floating-point remainders do not build up over a long
            // list.
            total = RoundMtFormat(total + amount, 0);
            // ENUM is a number only when the join found an entry; otherwise the right-hand block
            // stays blank for this cheque.
            if (avance == 0 && rs.Value("ENUM").isNumber()) {
                const platform::Variant date = rs.Value("EDATE");
                if (date.isDate())
                    chequesText(560, 615, row_, platform::DateOfSerial(date.dateSerial()).toString(QStringLiteral("dd.MM.yyyy")),
                                PrintJobAlign::Centre);
                // Padded with zeros to six digits: 42 prints as 000042, and longer numbers print
                // in full.
                chequesText(618, 673, row_, QStringLiteral("%1").arg(qint64(rs.Value("ENOECR").number()), 6, 10, QLatin1Char('0')),
                            PrintJobAlign::Centre);
                chequesText(676, 731, row_, chequesField(rs, QStringLiteral("EPIECE")), PrintJobAlign::Centre);
            }
            ++count;
            ++row_;
        }
        rs.Close();
        // row_ is now one past the last cheque, so the rule touches the list's bottom edge and the
        // total goes right under it. A pass without cheques prints neither total nor class
        // balances.
        if (count > 0) {
            chequesRule(10, 547, chequesTop(row_));
            if (avance == 0)
                chequesRule(560, 731, chequesTop(row_));
            // toUpper covers only the bracketed wording: 3 cheques of the first pass give "TOTAL 3
            // CHÈQUE(S) REÇU(S) ET COMPTABILISÉ(S)".
            totalLine(QStringLiteral("TOTAL %1").arg(count)
                          + (avance == 0 ? QStringLiteral(" chèque(s) reçu(s) et comptabilisé(s)")
                                         : QStringLiteral(" chèque(s) reçu(s) et non comptabilisé(s)"))
                                .toUpper(),
                      total, 400);
            chequesRule(chequesAmountX1 - 400, chequesAmountX2, chequesTop(row_) + 14);
            // These balances come from the accounts in CPT, not from the cheques listed above.
            // With the total on row 20, they stand on rows 22 and 23, and row_ ends at 24.
            if (avance == 0) {
                row_ += 2;
                totalLine(QStringLiteral("CLASSE 5412"), classBalance(QStringLiteral("5412")), 200);
                ++row_;
                totalLine(QStringLiteral("CLASSE 511"), classBalance(QStringLiteral("511")), 200);
                chequesRule(chequesAmountX1 - 200, chequesAmountX2, chequesTop(row_) + 14);
            }
            ++row_;
        }
        return count;
    }

    static QString chequesDots(const QString& text)
    {
        // Text that is not a dd/MM/yyyy date is returned unchanged; an empty one is then skipped
        // by chequesText.
        const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : text;
    }

    QString title_;
    // Stays true until Run() has looked at the table.
    bool empty_ = true;
    bool pageOpen_ = false;
    qint16 page_ = 0;
    int row_ = 3;
};

} // namespace

void PrintChequesPortefeuille(const QString& title)
{
    ChequesPrint(title).Run();
}

} // namespace kvb
