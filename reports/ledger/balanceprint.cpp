/*
 * Prints the account lists that share one layout: the balances, the chart of accounts and the list
 * of oppositions, with an optional tab-separated export. PrintBalancePages builds a
 * BalancePrinter, whose run sets the period and the sub-headings and then calls runOnce for each
 * reference. runOnce queries the accounts, walks them, filters them and gives those kept to
 * printRow, which breaks pages, closes classes and adds to the running totals. The totals are
 * drawn at the foot of full pages, at the head of the next ones and at the end of the run.
 */
#include "reports/ledger/balanceprint.h"

#include "accounts/oppositions/oppotexts.h"
#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "print/job/outputs/closingarchive.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "reports/ledger/lastmovements.h"
#include "reports/ledger/reportgrid.h"
#include "reports/selection/periodfigures.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace kvb {

namespace {

constexpr Pref balancePrefAffaire = Pref(61); // "Imprimer le nom de l'affaire"

// The account fields a balance reads (its row, filters, export and archive index): a class can
// hold tens of thousands of accounts, and the table has many more fields.
const QString balanceColumns = QStringLiteral(
    "NUM, TYPE, NCPT, JL, DEBIT, CREDIT, CONSICLOTURE, CLASSE, LIB, AFF, CLOSAISIE, MOTIF4119, JFC_PAYS, ANC_REFCDC, "
    "RELANCE, REF, OPP, JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, JFC_VILLE");

// A sub-heading with the running sums of the accounts whose number begins with its prefix.
struct BalanceSubTotal {
    BalanceSubHeading heading;
    ReportFour amounts;
};

class BalancePrinter {
public:
    // Fixes the columns for the kind of list. The criteria are held by reference, so they must
    // outlive the printer; the first-page callback is copied.
    BalancePrinter(int kind, const ReportCriteria& criteria, QTextStream* exportFile,
                   const std::function<void(const QString&)>& onFirstPage)
        : kind_(kind), criteria_(criteria), export_(exportFile), onFirstPage_(onFirstPage),
          grid_(ReportGridFor(8, 14, 12))
    {
        linesPerPage_ = grid_.compact ? 72 : 56;
        const bool amounts = this->amounts();
        const int amountWidth = grid_.compact ? 80 : 85;
        // The order of these calls is the order of the columns from left to right. Boxes that a
        // kind does not add stay at zero, so the code that draws dates, amounts or oppositions
        // must first test the kind.
        addBox(QStringLiteral("N°CPT"), grid_.compact ? 50 : 53, PrintJobAlign::Centre, &number_);
        if (amounts)
            addBox(QStringLiteral("DATE"), grid_.compact ? 50 : 60, PrintJobAlign::Centre, &date_);
        addBox(QStringLiteral("INTITULE"), grid_.compact ? 193 : 203, PrintJobAlign::Left, &title_);
        addBox(QString(), 17, PrintJobAlign::Left, &reminder_);
        addBox(QStringLiteral("REF."), grid_.compact ? 40 : 50, PrintJobAlign::Left, &ref_);
        if (amounts) {
            for (int i = 0; i < 4; ++i)
                addBox(QString::fromUtf8(i == 0 ? "DEBIT" : i == 1 ? "CREDIT" : i == 2 ? "SOLDE DEBIT" : "SOLDE CREDIT"),
                       amountWidth, PrintJobAlign::Centre, &amount_[i]);
        }
        if (kind_ == balancekind::Oppositions)
            addBox(QStringLiteral("MT. OPPOSITION"), grid_.compact ? 193 : 203, PrintJobAlign::Left, &oppo_);
        const QString cptitre = platform::MapPath(GetDataFolder() + QStringLiteral("Anx\\CPTITRE.TXT"));
        // The file is optional: without it the text stays empty and BalanceSubHeadings gives its
        // two built-in headings only.
        if (QFileInfo::exists(cptitre))
            cptitre_ = platform::ReadTextFile(cptitre);
    }

    bool run();

private:
    void addBox(const QString& heading, int width, qint32 align, ReportBox* box)
    {
        // The gap of 3 is taken out of the column's own width: after a first column of 53, a width
        // of 60 runs from left + 56 to left + 113. The right edge is thus simply the sum of the
        // widths.
        box->x1 = boxes_.empty() ? grid_.left : boxes_.back().second.x2 + 3;
        box->x2 = boxes_.empty() ? grid_.left + width : boxes_.back().second.x2 + width;
        boxes_.push_back({heading, *box});
        aligns_.push_back(align);
    }
    bool runOnce(const QString& reference);
    void newPage();
    void pageFull();
    void headings();
    void four(int line, const ReportFour& a, bool positiveOnly);
    void totalsLine(const QString& label, const ReportFour& a, bool withCount = false);
    void classTotal(const QString& label);
    void passedSubHeadings(const QString& ncpt, bool all);
    void printRow(platform::db::Recordset& cpt, const ReportAccount& account, double periodBalance,
                  const OutsideSums& sums, const QString& lastMove);
    bool periodic() const { return period_.Limited(); }
    // Whether the list shows dates, amounts and totals. The chart and the oppositions do not, and
    // the amount boxes are unset for them.
    bool amounts() const { return kind_ == balancekind::Balance || kind_ == balancekind::Aged; }

    int kind_;
    const ReportCriteria& criteria_;
    QTextStream* export_;
    std::function<void(const QString&)> onFirstPage_;
    ReportGrid grid_;
    int linesPerPage_ = 56;
    std::vector<std::pair<QString, ReportBox>> boxes_;
    std::vector<qint32> aligns_;
    ReportBox number_{}, date_{}, title_{}, reminder_{}, ref_{}, amount_[4]{}, oppo_{};
    QString cptitre_;
    // The flag is for the account's AFF text, which printRow adds to the title.
    bool showAffaire_ = false; // read once a run: the rows are many

    QString title_text_, subtitle_;
    ReportPeriod period_;
    bool general_ = false;
    bool stopped_ = false;
    // Kept across the runs, unlike the counters below, so that the pages of a second reference
    // know of the job begun by the first.
    bool jobStarted_ = false;
    bool subtitled_ = false;
    std::vector<BalanceSubTotal> subs_;

    // One run.
    qint16 page_ = 0;
    int line_ = 0;
    QString runSubtitle_;
    int printed_ = 0, debitAccounts_ = 0, creditAccounts_ = 0;
    // Sums over the run: the moves within the period, those of the current class, and those before
    // and after the period.
    ReportFour period4_, class4_, before4_, after4_;
    // These two are fed with balances only; their debit and credit are filled in when the totals
    // are printed.
    ReportFour endBalances_, currentBalances_;
    // Null until the first general account is printed, which is how printRow knows that there is
    // no class to close yet.
    QChar classDigit_;
};

void BalancePrinter::four(int line, const ReportFour& a, bool positiveOnly)
{
    // The order must match the four amount boxes made in the constructor. With positiveOnly a zero
    // or negative figure leaves its cell blank.
    const double values[4] = {a.debit, a.credit, a.debitBalances, a.creditBalances};
    for (int i = 0; i < 4; ++i) {
        if (!positiveOnly || values[i] > 0)
            grid_.Amount(amount_[i].x1, amount_[i].x2, line, values[i]);
    }
}

void BalancePrinter::headings()
{
    grid_.Font(true);
    // The headings stand at a fixed height that does not depend on line_, so newPage can draw them
    // after the carried totals. The reminder column has an empty heading and is skipped.
    const int top = 10 + 5 * grid_.lineHeight;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!boxes_[i].first.isEmpty())
            PrintJobText({boxes_[i].second.x1, top, boxes_[i].second.x2, top + grid_.lineHeight}, boxes_[i].first,
                         aligns_[i]);
    }
    for (int y : {top - 2, top + grid_.lineHeight + 2, top + grid_.lineHeight + 4})
        PrintJobLine(grid_.left, y, grid_.Right(), y);
    grid_.Font(false);
}

void BalancePrinter::totalsLine(const QString& label, const ReportFour& a, bool withCount)
{
    // The label takes the 130 units before the first amount box, and the count of accounts the
    // left edge of the same line. line_ is not moved; that is left to the caller.
    four(line_, a, true);
    grid_.Text(amount_[0].x1 - 130, amount_[0].x1, line_, label, PrintJobAlign::Left);
    if (withCount)
        grid_.Text(grid_.left, grid_.left + 220, line_, ReportCountText(printed_, debitAccounts_, creditAccounts_),
                   PrintJobAlign::Left);
}

void BalancePrinter::newPage()
{
    BeginReportPage(grid_, title_text_, runSubtitle_, page_, jobStarted_, onFirstPage_);
    // The carried totals appear from the second page of a run on. They repeat the sums drawn at
    // the foot of the page before, because period4_ has not changed in between.
    line_ = 1;
    if (amounts() && page_ > 1) {
        grid_.Font(false);
        totalsLine(periodic() ? QStringLiteral("REPORTS PERIODE") : QStringLiteral("REPORTS"), period4_, true);
        line_ += 2;
    }
    headings();
}

void BalancePrinter::classTotal(const QString& label)
{
    // Draws the class sums without clearing them: pageFull uses this for a sub-total in the middle
    // of a class, so only printRow, when the class changes, may reset class4_.
    grid_.Font(true);
    grid_.Text(grid_.left, amount_[0].x1, line_, label, PrintJobAlign::Left);
    four(line_, class4_, true);
    grid_.Font(false);
    ++line_;
}

void BalancePrinter::pageFull()
{
    // The foot is drawn below the last row, past linesPerPage_, so that limit has to leave room
    // for it. The page must be ended before newPage begins the next.
    if (amounts()) {
        if (general_) {
            classTotal(QStringLiteral("S/TOTAL CLASSE ") + classDigit_);
            ++line_;
        }
        totalsLine(periodic() ? QStringLiteral("S/TOTAUX PERIODE") : QStringLiteral("S/TOTAUX"), period4_, true);
        grid_.Rule(amount_[0].x1, grid_.Right(), line_, 2);
        grid_.Rule(amount_[0].x1, grid_.Right(), line_, 4);
    }
    EndPrintPage();
    newPage();
}

// The sub-headings whose range the account number passed (all: every one still holding moves).
void BalancePrinter::passedSubHeadings(const QString& ncpt, bool all)
{
    for (BalanceSubTotal& sub : subs_) {
        // Padding the prefix with nines gives the last number of its range: 40111 becomes
        // 40111999, so 40112000 has passed it and 40111005 has not. The comparison is one of text,
        // character by character, and counts on accounts coming in ascending order.
        const bool passed = all || ncpt > sub.heading.prefix.leftJustified(8, u'9');
        // A heading without moves, or one already printed, is left out; clearing the two move sums
        // below is what marks it as printed.
        if (!passed || (sub.amounts.debit == 0 && sub.amounts.credit == 0))
            continue;
        grid_.Font(true);
        four(line_, sub.amounts, true);
        grid_.Text(grid_.left, amount_[0].x1, line_,
                   QString(5, QChar(0xA0)) + QStringLiteral("CLASSE ") + sub.heading.prefix + QStringLiteral(" - ")
                       + sub.heading.title,
                   PrintJobAlign::Left);
        grid_.Font(false);
        line_ += 2;
        sub.amounts.debit = 0;
        sub.amounts.credit = 0;
    }
}

QString balanceExportAmount(double amount, bool printed)
{
    // A figure that the list leaves blank is exported as an empty field. The spaces that group the
    // digits are removed.
    return printed ? FormatNum(amount, AmountFormat()).remove(u' ') : QString();
}

void BalancePrinter::printRow(platform::db::Recordset& cpt, const ReportAccount& account, double periodBalance,
                              const OutsideSums& sums, const QString& lastMove)
{
    // Prints one account at line_ and leaves line_ on the next free line. The recordset must stand
    // on that account's row and a page must be open. Sub-totals and class totals of the accounts
    // before it are printed first, and its own figures are added to the sums only after that.
    const QString ncpt = RowText(cpt, "NCPT");
    const QString classe = RowText(cpt, "CLASSE");
    // Tested once, before the account's first line, so its wrapped title and its oppositions are
    // not split between pages; line_ can pass the limit by that many lines.
    if (line_ > linesPerPage_)
        pageFull();
    if (general_) {
        // Sub-headings come before the class total because they belong to the class being left.
        if (amounts())
            passedSubHeadings(ncpt, false);
        // The class is the first character of the account number: going from 27500000 to 40111005
        // closes class 2 and opens class 4. Lists without amounts have no total to print, so they
        // announce the new class with a heading instead.
        const QChar digit = ncpt.isEmpty() ? QChar() : ncpt.at(0);
        if (digit != classDigit_) {
            if (amounts() && !classDigit_.isNull()) {
                classTotal(QStringLiteral("TOTAL CLASSE ") + classDigit_);
                class4_ = {};
            }
            if (!classDigit_.isNull())
                ++line_;
            if (!amounts()) {
                grid_.Font(true, true);
                grid_.Text(grid_.left, grid_.left + 60, line_, QStringLiteral("CLASSE ") + digit, PrintJobAlign::Left);
                grid_.Font(false);
                ++line_;
            }
            classDigit_ = digit;
        }
    }
    // Accounts with CLOSAISIE set are drawn in grey. The colour stays in force until it is put
    // back to 0 below, before the opposition lines.
    const bool grey = RowNumber(cpt, "CLOSAISIE") != 0;
    if (grey)
        PrintJobColor(0x808080);
    QString titleText = RowText(cpt, "LIB");
    if (showAffaire_ && !RowText(cpt, "AFF").isEmpty())
        titleText += QStringLiteral(" / ") + RowText(cpt, "AFF");
    if (classe == QLatin1String("4119")) {
        if (!RowText(cpt, "MOTIF4119").isEmpty())
            titleText += QStringLiteral(" / ") + RowText(cpt, "MOTIF4119");
        QString second = QStringLiteral("  ") + RowText(cpt, "JFC_PAYS");
        if (NewDepositAccountMode())
            second += QStringLiteral(" (") + RowText(cpt, "ANC_REFCDC") + u')';
        // The second line is added only if it has something to show: a country or, in the new
        // deposit mode, a former reference.
        if (!RowText(cpt, "JFC_PAYS").isEmpty() || (NewDepositAccountMode() && !RowText(cpt, "ANC_REFCDC").isEmpty()))
            titleText += QStringLiteral("\r\n") + second.trimmed();
    }
    const QString number = general_ ? ncpt : SixDigitNumber(ncpt);
    grid_.Text(number_.x1, number_.x2, line_, number, PrintJobAlign::Centre);
    if (amounts())
        grid_.Text(date_.x1, date_.x2, line_, lastMove, PrintJobAlign::Centre);
    grid_.Font(false);
    QString wrapped;
    // The text is wrapped 15 units narrower than its column. At least one line is counted, so an
    // account without a title still moves the list down.
    const int titleLines = std::max<int>(1, WrapPrintText(titleText, wrapped, title_.x2 - title_.x1 - 15, true));
    const QStringList parts = wrapped.split(QStringLiteral("\r\n"));
    for (int i = 0; i < parts.size(); ++i)
        grid_.Text(title_.x1, title_.x2, line_ + i, parts.at(i), PrintJobAlign::Left);
    const int relance = int(RowNumber(cpt, "RELANCE"));
    if (criteria_.printReminder && relance > 0)
        grid_.Text(reminder_.x1, reminder_.x2, line_, u'[' + QString::number(relance) + u']', PrintJobAlign::Centre);
    grid_.Text(ref_.x1, ref_.x2, line_, RowText(cpt, "REF"), PrintJobAlign::Left);
    double periodDebit = 0, periodCredit = 0;
    if (amounts()) {
        // The account's own totals cover all dates, so the moves outside the period are taken off:
        // 1000 less 300 before and 200 after leaves 500. The row and the sums below use the same
        // rounded figures, so the totals agree with the rows.
        periodDebit = RoundMtFormat(account.debit - sums.debitBefore - sums.debitAfter, 0);
        periodCredit = RoundMtFormat(account.credit - sums.creditBefore - sums.creditAfter, 0);
        ReportFour row;
        row.debit = periodDebit;
        row.credit = periodCredit;
        row.AddBalance(periodBalance);
        four(line_, row, true);
        period4_.AddMoves(periodDebit, periodCredit);
        period4_.AddBalance(periodBalance);
        class4_.AddMoves(periodDebit, periodCredit);
        class4_.AddBalance(periodBalance);
        ++printed_;
        // A negative balance is a debit one and a positive balance a credit one. Under a cent
        // either way the account counts as neither, though it is still in printed_.
        if (periodBalance <= -0.01)
            ++debitAccounts_;
        else if (periodBalance >= 0.01)
            ++creditAccounts_;
        if (general_) {
            for (BalanceSubTotal& sub : subs_) {
                // There is no break after a match, so nested headings each get the account:
                // 40111005 counts under 401 and under 40111 if both exist.
                if (ncpt.startsWith(sub.heading.prefix)) {
                    sub.amounts.AddMoves(periodDebit, periodCredit);
                    sub.amounts.AddBalance(periodBalance);
                }
            }
        }
    }
    if (kind_ == balancekind::Oppositions) {
        QString note;
        const QString total = GetOppoText(account.num, note);
        grid_.Text(oppo_.x1, oppo_.x1 + (grid_.compact ? 80 : 85), line_, total, PrintJobAlign::Right);
        grid_.Text(oppo_.x1 + (grid_.compact ? 83 : 88), oppo_.x1 + (title_.x2 - title_.x1) + 50, line_,
                   RowText(cpt, "OPP"), PrintJobAlign::Left);
    }
    if (grey)
        PrintJobColor(0);
    // The oppositions start below the whole wrapped title, where the other columns are free for
    // them.
    line_ += titleLines;
    if (kind_ == balancekind::Oppositions) {
        platform::db::Recordset oppo = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM OPPO WHERE NUMCPT=? ORDER BY NUM"),
                                                              platform::db::dbOpenSnapshot, {account.num});
        bool any = false;
        for (; !oppo.Eof(); oppo.MoveNext()) {
            any = true;
            const int x = title_.x1;
            const int dateWidth = grid_.compact ? 50 : 60;
            const int amountWidth = grid_.compact ? 80 : 85;
            grid_.Text(x, title_.x2, line_, RowText(oppo, "MOTIF"), PrintJobAlign::Left);
            const QDate when = RowDate(oppo, "DATE");
            // The position moves on even when a date is missing, so the amounts and names of the
            // following cells stay in line.
            int at = title_.x2 + 3;
            if (when.isValid())
                grid_.Text(at, at + dateWidth, line_, when.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Centre);
            at += dateWidth + 3;
            grid_.Text(at, at + amountWidth, line_, FormatNum(RowNumber(oppo, "MT"), AmountFormat()), PrintJobAlign::Right);
            at += amountWidth + 3;
            grid_.Text(at, at + 150, line_, RowText(oppo, "TIERS"), PrintJobAlign::Left);
            at += 153;
            const QDate settled = RowDate(oppo, "DATEREGLE");
            if (settled.isValid())
                grid_.Text(at, at + dateWidth * 3 / 2, line_,
                           QStringLiteral("Réglé : ") + settled.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Centre);
            ++line_;
        }
        oppo.Close();
        // An account may be listed for its OPP text alone, with no OPPO row; the closing rule is
        // then left out.
        if (any) {
            const int y = grid_.Top(line_) + grid_.lineHeight / 2;
            PrintJobLine(title_.x1, y, grid_.Right(), y);
            ++line_;
        }
    }
    if (export_ != nullptr) {
        // Both forms have eight fields, so each kind of list keeps a fixed set of columns. The
        // chart exports a name and address, with LIB standing in for a blank name. The others
        // export the figures: a balance of -120 goes to the debit balance field as 120 and leaves
        // the credit one empty.
        QStringList fields{number};
        if (kind_ == balancekind::Chart) {
            const QString name = RowText(cpt, "JFC_NOM").trimmed();
            fields << (name.isEmpty() ? RowText(cpt, "LIB").trimmed() : name);
            for (const char* field : {"JFC_ADRESSE", "JFC_COMPADR1", "JFC_COMPADR2", "JFC_CODPOST", "JFC_VILLE", "JFC_PAYS"})
                fields << RowText(cpt, field).trimmed();
        } else {
            fields << lastMove << titleText << RowText(cpt, "REF") << balanceExportAmount(periodDebit, periodDebit > 0)
                   << balanceExportAmount(periodCredit, periodCredit > 0)
                   << balanceExportAmount(-periodBalance, periodBalance <= -0.01)
                   << balanceExportAmount(periodBalance, periodBalance >= 0.01);
        }
        *export_ << fields.join(u'\t') << "\r\n";
    }
}

bool BalancePrinter::runOnce(const QString& reference)
{
    // A copy, so that what the reference condition does to the list stays out of the next run and
    // out of LastMovements, which gets criteria_.values. The query's own condition comes first in
    // the text, and its values first in the list.
    QList<platform::Variant> values = criteria_.values;
    QString sql = QStringLiteral("SELECT ") + balanceColumns + QStringLiteral(" FROM CPT WHERE ") + criteria_.where
                  + ReportReferenceCondition(reference, false, ReadPref(Pref::RefNotaire), ReadPref(Pref::RefClerc), values);
    // An account qualifies for the oppositions by a row in OPPO or by a text in its own OPP field.
    sql += kind_ == balancekind::Oppositions
               ? QStringLiteral(" AND (NUM IN (SELECT CPT.NUM FROM CPT,OPPO WHERE OPPO.NUMCPT=CPT.NUM) OR OPP<>'') ")
               : QStringLiteral(" ");
    sql += criteria_.order;
    platform::db::Recordset cpt = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
    // No account for this reference is not a stop: the result is true and no page is opened.
    if (cpt.Eof()) {
        cpt.Close();
        return true;
    }
    // Each reference is a list of its own, so its page number, counts and sums start again from
    // zero.
    page_ = 0;
    line_ = 0;
    printed_ = debitAccounts_ = creditAccounts_ = 0;
    period4_ = class4_ = before4_ = after4_ = endBalances_ = currentBalances_ = {};
    classDigit_ = QChar();
    const QString classe = RowText(cpt, "CLASSE");
    // The first account decides for the whole run: an empty CLASSE makes it a list of general
    // accounts, with full numbers, class totals and sub-headings.
    general_ = classe.isEmpty();
    title_text_ = (criteria_.title.isEmpty() ? BalanceTitle(kind_) : criteria_.title)
                  + (general_ ? QStringLiteral(" généraux") : u' ' + classe);
    if (!subtitled_) {
        subtitled_ = true;
        subtitle_ = criteria_.description;
        if (amounts())
            subtitle_ += ReportPeriodSubtitle(period_, ReadPref(Pref::DateComptable),
                                              QStringLiteral(" - Hors mvts conversion FRF/EUR"));
    }
    runSubtitle_ = subtitle_ + ReportReferenceSuffix(reference);

    // Every account of the query, printed or not, counts in the outside-period totals.
    const PeriodSums sums(MainDb(), amounts() ? period_ : ReportPeriod{});
    const LastMovements lastMoves =
        amounts() ? LastMovements(MainDb(), period_,
                                  {criteria_.ignoreInterest, kind_ == balancekind::Aged, criteria_.where, criteria_.values})
                  : LastMovements();
    showAffaire_ = ReadPref(balancePrefAffaire).toInt() != 0;
    ReportProgress progress(title_text_, QStringLiteral(" "), QStringLiteral("##0.00"));
    // The walk calls this for each account. Returning true after a filter only skips that account;
    // stopped_ comes from the result of the walk itself.
    stopped_ = !WalkReportAccounts(cpt, sums, progress, page_, [&](const ReportAccount& account, const OutsideSums& outside,
                                                                    double periodBalance) {
        if (amounts()) {
            const double before = RoundMtFormat(outside.creditBefore - outside.debitBefore, 0);
            const double after = RoundMtFormat(outside.creditAfter - outside.debitAfter, 0);
            before4_.AddMoves(outside.debitBefore, outside.creditBefore);
            before4_.AddBalance(before);
            after4_.AddMoves(outside.debitAfter, outside.creditAfter);
            after4_.AddBalance(after);
            // Balances are netted account by account, so they cannot be had by adding the totals:
            // -100 before and +150 in the period end at a credit of 50, while the sums would show
            // 100 debit and 150 credit.
            endBalances_.AddBalance(RoundMtFormat(before + periodBalance, 0));
            currentBalances_.AddBalance(RoundMtFormat(account.credit - account.debit, 0));
        }
        if (!ReportFiltersKeep(criteria_, cpt, account, periodBalance))
            return true;
        QString lastMove;
        if (amounts()) {
            // In a balance, an account for which no last movement is found is not printed.
            const QList<LastMovements::Line> lines = lastMoves.Of(account, period_);
            if (lines.isEmpty())
                return true;
            // The optional keep test needs the aged date, so it runs after the movements are found
            // and applies to lists with amounts only.
            if (criteria_.keep
                && !criteria_.keep(account, periodBalance, LastMovements::AgedDateOf(lines, criteria_.ignoreInterest)))
                return true;
            lastMove = LastMovements::TextOf(lines, criteria_.ignoreInterest);
        }
        // The page is opened by the first account that is really printed, so a run whose accounts
        // are all filtered out leaves no blank page.
        if (page_ == 0)
            newPage();
        printRow(cpt, account, periodBalance, outside, lastMove);
        // Done after the row, for printed accounts only, so the index holds just the accounts that
        // appear in the list.
        SetArchiveIndexCpt(cpt);
        WriteArchiveIndexEntry();
        return true;
    });
    cpt.Close();
    // No page was begun, so there is none to end.
    if (page_ == 0)
        return !stopped_;
    // A stopped run comes here too: it prints the totals of what it reached and ends its page
    // before it returns false.
    if (amounts() && printed_ > 0) {
        ++line_;
        grid_.Font(true);
        if (general_) {
            passedSubHeadings(QString(), true);
            classTotal(QStringLiteral("TOTAL CLASSE ") + classDigit_);
            ++line_;
            // classTotal has put the font back to regular, so bold is set again for the lines that
            // follow.
            grid_.Font(true);
        }
        if (period_.HasFrom()) {
            totalsLine(QStringLiteral("TOTAUX ANTERIEURS"), before4_);
            ++line_;
        }
        grid_.Rule(amount_[0].x1, grid_.Right(), line_, 2);
        totalsLine(periodic() ? QStringLiteral("TOTAUX PERIODE") : QStringLiteral("TOTAUX"), period4_, true);
        // Assigned, not added: after several references the array holds the figures of the last
        // run that printed accounts.
        BalanceTotals() = {period4_.debit, period4_.credit, period4_.debitBalances, period4_.creditBalances};
        ++line_;
        if (period_.HasFrom()) {
            ReportFour end = endBalances_;
            // Debits and credits do add up, unlike balances, so they are the sum of before and
            // period; the balances are those netted per account during the walk.
            end.debit = RoundMtFormat(before4_.debit + period4_.debit, 0);
            end.credit = RoundMtFormat(before4_.credit + period4_.credit, 0);
            totalsLine(QStringLiteral("TOTAUX FIN PERIODE"), end);
            ++line_;
        }
        if (period_.HasTo()) {
            totalsLine(QStringLiteral("TOTAUX POSTERIEURS"), after4_);
            ++line_;
            ReportFour current = currentBalances_;
            // All moves whatever their date: 100 before, 500 in the period and 50 after make 650.
            current.debit = RoundMtFormat(period4_.debit + before4_.debit + after4_.debit, 0);
            current.credit = RoundMtFormat(period4_.credit + before4_.credit + after4_.credit, 0);
            totalsLine(QStringLiteral("TOTAUX ACTUELS"), current);
            ++line_;
        }
        grid_.Font(false);
    }
    EndPrintPage();
    return !stopped_;
}

bool BalancePrinter::run()
{
    // Cleared first, so that a list that prints nothing leaves zeros and not the totals of an
    // earlier one.
    BalanceTotals() = {0, 0, 0, 0};
    period_ = ReportPeriodBounds(criteria_.fromDate, criteria_.toDate, ReadPref(Pref::DateComptable),
                                 ReadPref(Pref::DateBasculementEuro));
    // Must come before the first runOnce, as printRow adds its accounts to these sums. The list is
    // built once and serves all references.
    for (const BalanceSubHeading& heading : BalanceSubHeadings(cptitre_))
        subs_.push_back({heading, {}});
    RunPerReference(criteria_.references, [this](const QString& reference) { return runOnce(reference); });
    return !stopped_;
}

} // namespace

QString BalanceTitle(int kind)
{
    // The opening of the printed title, to which runOnce adds the class or the word for general
    // accounts. The aged balance has no case of its own here, unlike in BalanceCaption.
    switch (kind) {
    case balancekind::Chart:
        return QStringLiteral("Plan de comptes");
    case balancekind::Oppositions:
        return QStringLiteral("Liste des oppositions des comptes");
    default:
        return QStringLiteral("Balance des comptes");
    }
}

QString BalanceCaption(int kind)
{
    switch (kind) {
    case balancekind::Chart:
        return QStringLiteral("Plan de comptes");
    case balancekind::Aged:
        return QStringLiteral("Balance agée");
    case balancekind::Oppositions:
        return QStringLiteral("Liste des oppositions");
    default:
        return QStringLiteral("Balance");
    }
}

std::array<double, 4>& BalanceTotals()
{
    // One array for the whole program: a caller reads the figures after a print and before the
    // next one, which clears them.
    static std::array<double, 4> totals{};
    return totals;
}

std::vector<BalanceSubHeading> BalanceSubHeadings(const QString& cptitreText)
{
    // The built-in headings come first. The lines of the file are added after them without a check
    // for duplicates, so a prefix present in both gives two sub-totals.
    std::vector<BalanceSubHeading> headings{{QStringLiteral("40111"), QStringLiteral("FOUNISSEURS DE L'OFFICE")},
                                            {QStringLiteral("40112"), QStringLiteral("FOUNISSEURS LIÉS AUX CLIENTS")}};
    for (const QString& line : cptitreText.split(u'\n')) {
        const QStringList fields = QString(line).remove(u'\r').split(u'\t');
        // split returns at least one field even for an empty line, so at(0) is valid; such a line
        // has no digits and is skipped below.
        const QString prefix = fields.at(0).trimmed();
        // The leading number, however long: it is above 9 when it keeps two digits or more
        // without its leading zeros.
        qsizetype digits = 0;
        while (digits < prefix.size() && prefix.at(digits) >= u'0' && prefix.at(digits) <= u'9')
            ++digits;
        // So 4 and 04 are skipped as whole classes, which have their own totals, while 40 and 0040
        // are kept. Only the test uses the stripped number; the heading keeps its prefix as
        // written.
        const QString number = prefix.left(digits).remove(QRegularExpression(QStringLiteral("^0+")));
        if (number.size() < 2)
            continue;
        // value(1) gives an empty title when the line has no tab.
        headings.push_back({prefix, fields.value(1).trimmed()});
    }
    return headings;
}

bool PrintBalancePages(int kind, const ReportCriteria& criteria, QTextStream* exportFile,
                       const std::function<void(const QString& title)>& onFirstPage)
{
    // A new printer for each call, so no page, sum or sub-heading carries over from one list to
    // the next. The result is false when the user stopped the walk.
    BalancePrinter printer(kind, criteria, exportFile, onFirstPage);
    return printer.run();
}

} // namespace kvb
