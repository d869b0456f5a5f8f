/*
 * Draws the ledger with one LedgerPrinter per call: run() loads the period and the journal numbers
 * into context_, runOnce() selects the accounts of a reference, and printAccount() draws them one
 * after another. Amounts are signed, debit negative and credit positive, and a balance is credit
 * less debit. The position on the page is line_, the row being written, and page breaks are
 * decided between entries, never inside one. pageFoot() closes a page and newPage() opens the
 * next, with pageOpen_ recording which state holds, so rows may be drawn only while it is true.
 * Figures are kept for the account, for the run and for the whole call, and each level is reset at
 * its own moment.
 */
#include "reports/ledger/grandlivre.h"

#include "accounts/fiscalyear/fiscalyeardates.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/users/userlist.h"
#include "entry/feeaccounts/journalcounterparts.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/outputs/closingarchive.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "reports/ledger/ledgerarchive.h"
#include "reports/ledger/ledgerlines.h"
#include "reports/ledger/reportgrid.h"
#include "reports/statement/statementselection.h"

#include <cmath>
#include <optional>

namespace kvb {

namespace {

constexpr Pref grandlivrePrefAffaire = Pref(61); // "Imprimer le nom de l'affaire"

// One object serves all the references of a call. The title, the print cumuls and someAccountDone_
// survive from one reference to the next, while runOnce() resets the page number and the run
// totals, and printAccount() resets the account's figures.
class LedgerPrinter {
public:
    LedgerPrinter(const ReportCriteria& criteria, const std::function<void(const QString&)>& onFirstPage)
        : criteria_(criteria), onFirstPage_(onFirstPage), grid_(ReportGridFor(8, 14, 12))
    {
        simplified_ = GetSimplifiedUsers();
        const bool util = !simplified_.isEmpty();
        const bool c = grid_.compact;
        baseLines_ = c ? 66 : 48;
        column(ecr_, QStringLiteral("ECR."), c ? 32 : 37, PrintJobAlign::Left);
        column(date_, QStringLiteral("DATE"), c ? 50 : 55, PrintJobAlign::Centre);
        if (util)
            column(util_, QStringLiteral("UTIL"), c ? 20 : 25, PrintJobAlign::Centre);
        column(compte_, QStringLiteral("COMPTE"), c ? 60 : 65, PrintJobAlign::Left);
        column(piece_, QStringLiteral("PIECE"), c ? 50 : 55, PrintJobAlign::Left);
        // The label column gives up exactly what the UTIL column takes, its width plus the gap of
        // 3: 25 + 3 = 28, or 20 + 3 = 23 when compact. The amount columns therefore start at the
        // same place with or without users.
        column(libelle_, QStringLiteral("LIBELLE"), (c ? 228 : 238) - (util ? (c ? 23 : 28) : 0), PrintJobAlign::Left);
        column(debit_, QStringLiteral("DEBIT"), c ? 75 : 85, PrintJobAlign::Centre);
        column(credit_, QStringLiteral("CREDIT"), c ? 75 : 85, PrintJobAlign::Centre);
        column(solde_, QStringLiteral("SOLDE"), c ? 75 : 85, PrintJobAlign::Centre);
    }

    bool run();

private:
    // Places a column 3 units after the previous one, so the order of the calls in the constructor
    // is the order on the page. A column that is skipped keeps an unset box, which is why util_
    // may be used only when simplified_ is not empty.
    void column(ReportBox& box, const QString& title, int width, qint32 align)
    {
        box.x1 = titles_.empty() ? grid_.left : titles_.back().box.x2 + 3;
        box.x2 = box.x1 + width;
        titles_.push_back({title, box, align});
    }
    bool runOnce(const QString& reference);
    bool printAccount(platform::db::Recordset& cpt, const ReportAccount& account, const OutsideSums& sums,
                      double periodBalance);
    // carryCumuls: "REPORT CUMULS D'IMPRESSION" even before the first complete account.
    void newPage(bool carryCumuls = false);
    void pageFoot(const QString& label);
    // Tells that the page has passed its limit, not that the next row would pass it. With 48 base
    // lines and a budget of 1 it becomes true at row 50, so the rows written after it, such as an
    // account's end lines and the foot, need room below the limit.
    bool full() const { return line_ > baseLines_ + budget_; }
    void accountHeading(platform::db::Recordset& cpt);
    void three(int line, double debit, double credit, double balance, bool balanceAlways = false);
    void totalsRow(const QString& label, const ReportFour& four, bool withCount = false);
    void moves(double amount);
    void cumul(double amount);
    int entryLine(const LedgerLine& l, double running);
    void archiveYears(platform::db::Recordset& cpt, const QList<LedgerLine>& archived);
    platform::db::Database archive();

    // Held by reference, so the caller's criteria must outlive the printer.
    const ReportCriteria& criteria_;
    std::function<void(const QString&)> onFirstPage_;
    ReportGrid grid_;
    struct Title {
        QString text;
        ReportBox box;
        qint32 align;
    };
    std::vector<Title> titles_;
    ReportBox ecr_, date_, util_, compte_, piece_, libelle_, debit_, credit_, solde_;
    QString simplified_;
    int baseLines_ = 48;
    // Correction to baseLines_, worked out in runOnce() together with the title.
    int budget_ = 0;
    bool jobStarted_ = false;
    bool stopped_ = false;
    QString title_, subtitle_, runSubtitle_;
    LedgerContext context_;

    // Print cumuls: every amount printed in the call.
    double cumulDebit_ = 0, cumulCredit_ = 0;
    // Makes newPage() repeat the print cumuls at the top. It is not reset between references, so
    // the first page of a later reference also carries them on.
    bool someAccountDone_ = false;

    // One run.
    qint16 page_ = 0;
    int line_ = 0;
    bool pageOpen_ = false;
    int printed_ = 0, debitAccounts_ = 0, creditAccounts_ = 0;
    ReportFour before_, period_, after_;
    // Of these two, printAccount() fills just the balance sides; runOnce() adds the debit and
    // credit from the other totals. The balances must be gathered account by account: one at -100
    // before the period and +150 within it ends at +50, a credit balance of 50, not a debit of 100
    // beside a credit of 150.
    ReportFour endBalances_, currentBalances_;

    // The account being printed.
    double accountDebit_ = 0, accountCredit_ = 0, running_ = 0;

    // The account archive of the earlier exercises, opened for the first account that shows them.
    bool archiveInactive_ = false;
    bool archiveOpened_ = false;
    platform::db::Database archive_;
};

void LedgerPrinter::three(int line, double debit, double credit, double balance, bool balanceAlways)
{
    grid_.Amount(debit_.x1, debit_.x2, line, debit);
    grid_.Amount(credit_.x1, credit_.x2, line, credit);
    if (balanceAlways)
        grid_.Text(solde_.x1, solde_.x2, line, FormatNum(balance, AmountFormat()), PrintJobAlign::Right);
    else
        grid_.Amount(solde_.x1, solde_.x2, line, balance);
}

// Books an amount of the period at all three levels: the account, the run and, through cumul(),
// the call. An amount of -120.50 adds 120.50 to the three debits; anything smaller than a cent
// either way is ignored.
void LedgerPrinter::moves(double amount)
{
    if (amount <= -0.01) {
        accountDebit_ = RoundMtFormat(accountDebit_ - amount, 0);
        period_.debit = RoundMtFormat(period_.debit - amount, 0);
    } else if (amount >= 0.01) {
        accountCredit_ = RoundMtFormat(accountCredit_ + amount, 0);
        period_.credit = RoundMtFormat(period_.credit + amount, 0);
    }
    cumul(amount);
}

void LedgerPrinter::cumul(double amount)
{
    if (amount <= -0.01)
        cumulDebit_ = RoundMtFormat(cumulDebit_ - amount, 0);
    else if (amount >= 0.01)
        cumulCredit_ = RoundMtFormat(cumulCredit_ + amount, 0);
}

// An entry line from the ECR. column to SOLDE, its label wrapped; answers the lines it takes.
int LedgerPrinter::entryLine(const LedgerLine& l, double running)
{
    grid_.Text(ecr_.x1, ecr_.x2, line_, QStringLiteral("%1").arg(l.noecr, 6, 10, QLatin1Char('0')), PrintJobAlign::Left);
    grid_.Text(date_.x1, date_.x2, line_, l.date.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Centre);
    // The slashes around the user make the search match whole names: "AB" is found in "/AB/CD/"
    // but not in "/ABC/".
    if (!simplified_.isEmpty() && !l.user.isEmpty() && simplified_.contains(u'/' + l.user + u'/'))
        grid_.Text(util_.x1, util_.x2, line_, l.user, PrintJobAlign::Centre);
    grid_.Text(compte_.x1, compte_.x2, line_, l.account, PrintJobAlign::Left);
    grid_.Text(piece_.x1, piece_.x2, line_, l.piece, PrintJobAlign::Left);
    QString wrapped;
    // At least one row is counted, even for an empty label, so that line_ moves on and the next
    // entry does not overprint this one.
    const int n = std::max<int>(1, WrapPrintText(l.label, wrapped, libelle_.x2 - libelle_.x1 - 15, false));
    const QStringList parts = wrapped.split(QStringLiteral("\r\n"));
    for (int k = 0; k < parts.size(); ++k)
        grid_.Text(libelle_.x1, libelle_.x2, line_ + k, parts.at(k), PrintJobAlign::Left);
    // The signed amount goes to one column and the other gets 0: -75 shows as a debit of 75.
    grid_.Amount(debit_.x1, debit_.x2, line_, l.amount <= -0.01 ? -l.amount : 0);
    grid_.Amount(credit_.x1, credit_.x2, line_, l.amount >= 0.01 ? l.amount : 0);
    grid_.Text(solde_.x1, solde_.x2, line_, FormatNum(running, AmountFormat()), PrintJobAlign::Right);
    return n;
}

platform::db::Database LedgerPrinter::archive()
{
    // The flag is set before the attempt, so the archive is opened at most once per call, and
    // later accounts get the same result whatever the first opening gave.
    if (!archiveOpened_) {
        archiveOpened_ = true;
        archive_ = OpenAccountArchive();
    }
    return archive_;
}

// The earlier exercises of the account, from the archive: their lines with their own running
// balance, carried over a page when the page is past 58 lines, and their total. They add to the
// print cumuls, never to the account's figures.
void LedgerPrinter::archiveYears(platform::db::Recordset& cpt, const QList<LedgerLine>& archived)
{
    double debit = 0, credit = 0;
    const auto balance = [&] { return RoundMtFormat(credit - debit, 0); };
    ++line_;
    for (const LedgerLine& l : archived) {
        if (line_ > 58) {
            // No subtotal or carried row is drawn while nothing has been added yet, as when the
            // account's address already took the page past the limit.
            if (debit != 0 || credit != 0) {
                grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("S/TOTAUX"), PrintJobAlign::Left);
                three(line_, debit, credit, balance());
                ++line_;
            }
            pageFoot(QStringLiteral("CUMULS D'IMPRESSION"));
            // The cumuls are forced here because archived lines enter them while the first account
            // is still being printed, before someAccountDone_ is set.
            newPage(true);
            if (debit != 0 || credit != 0) {
                grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("REPORT"), PrintJobAlign::Left);
                three(line_, debit, credit, balance());
                ++line_;
            }
            accountHeading(cpt);
        }
        if (l.amount <= -0.01)
            debit = RoundMtFormat(debit - l.amount, 0);
        else if (l.amount >= 0.01)
            credit = RoundMtFormat(credit + l.amount, 0);
        // Calls cumul() rather than moves(), which would also add the earlier years to the
        // account's and the run's totals.
        cumul(l.amount);
        line_ += entryLine(l, balance());
    }
    grid_.Rule(debit_.x1, grid_.Right(), line_, 2);
    grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("EXERCICE(S) ANTERIEUR(S)"), PrintJobAlign::Left);
    three(line_, debit, credit, balance());
    ++line_;
    grid_.Rule(debit_.x1, grid_.Right(), line_, 2);
}

// Writes the print cumuls below the last row and ends the page. After it line_ means nothing until
// newPage() sets it again, so a caller with more to draw must open a page first.
void LedgerPrinter::pageFoot(const QString& label)
{
    ++line_;
    // The cumuls get cells slightly wider than the DEBIT and CREDIT columns, 90 units against 85,
    // or 80 against 75 when compact. newPage() uses the same widths, so the carried amounts stand
    // where the foot had them.
    const int width = grid_.compact ? 80 : 90;
    grid_.Font(true);
    grid_.Text(libelle_.x1, debit_.x1, line_, label, PrintJobAlign::Left);
    grid_.Amount(debit_.x1, debit_.x1 + width, line_, cumulDebit_);
    grid_.Amount(debit_.x1 + width, debit_.x1 + 2 * width, line_, cumulCredit_);
    grid_.Font(false);
    grid_.Rule(grid_.left, grid_.Right(), line_ + 1, 0);
    EndPrintPage();
    pageOpen_ = false;
}

void LedgerPrinter::newPage(bool carryCumuls)
{
    BeginReportPage(grid_, title_, runSubtitle_, page_, jobStarted_, onFirstPage_);
    pageOpen_ = true;
    grid_.Font(true);
    const int top = 10 + 5 * grid_.lineHeight;
    for (const Title& t : titles_)
        PrintJobText({t.box.x1, top, t.box.x2, top + grid_.lineHeight}, t.text, t.align);
    for (int y : {top - 2, top + grid_.lineHeight + 2})
        PrintJobLine(grid_.left, y, grid_.Right(), y);
    // Rows start at 1 below the column titles, or at 3 when the cumuls are carried, which take one
    // row and leave one blank.
    line_ = 1;
    if (someAccountDone_ || carryCumuls) {
        grid_.Text(libelle_.x1, debit_.x1, line_, QStringLiteral("REPORT CUMULS D'IMPRESSION"), PrintJobAlign::Left);
        const int width = grid_.compact ? 80 : 90;
        grid_.Amount(debit_.x1, debit_.x1 + width, line_, cumulDebit_);
        grid_.Amount(debit_.x1 + width, debit_.x1 + 2 * width, line_, cumulCredit_);
        line_ += 2;
    }
    grid_.Font(false);
}

void LedgerPrinter::accountHeading(platform::db::Recordset& cpt)
{
    grid_.Font(true);
    // The code as wide as the COMPTE column, at the left margin; the title, level and reference after it.
    int x = grid_.left + (compte_.x2 - compte_.x1);
    grid_.Text(grid_.left, x, line_, GetCptCode(cpt), PrintJobAlign::Left);
    x += 3;
    grid_.Text(x, x + 230, line_, RowText(cpt, "LIB"), PrintJobAlign::Left);
    x += 233;
    const int relance = int(RowNumber(cpt, "RELANCE"));
    if (criteria_.printReminder && relance > 0)
        grid_.Text(x, x + 17, line_, u'[' + QString::number(relance) + u']', PrintJobAlign::Centre);
    // The place of the reminder level is kept even when none is printed, so that the references
    // stay aligned from one account to the next.
    x += 20;
    grid_.Text(x, x + 51, line_, RowText(cpt, "REF"), PrintJobAlign::Left);
    grid_.Font(false);
    ++line_;
}

// Draws a grand total as four equal cells that do not follow the columns above. In the wide layout
// DEBIT starts at left + 465, so the cells run from 465 - 18 - 90 = 357 to 357 + 4 x 90 = 717,
// inside the right edge at 726. With the count, the label moves 220 units right to make room for
// it.
void LedgerPrinter::totalsRow(const QString& label, const ReportFour& four, bool withCount)
{
    const int width = grid_.compact ? 80 : 90;
    const int first = debit_.x1 - 18 - width;
    const double values[4] = {four.debit, four.credit, four.debitBalances, four.creditBalances};
    grid_.Text(grid_.left + (withCount ? 220 : 0), first, line_, label, PrintJobAlign::Left);
    if (withCount)
        grid_.Text(grid_.left, grid_.left + 220, line_, ReportCountText(printed_, debitAccounts_, creditAccounts_),
                   PrintJobAlign::Left);
    for (int i = 0; i < 4; ++i)
        grid_.Amount(first + i * width, first + (i + 1) * width, line_, values[i]);
    ++line_;
}

// Prints one account from heading to end lines. It returns false when the user stops among the
// lines; the account is then neither counted nor given end lines or an index entry, but its page
// stays open for runOnce() to finish.
bool LedgerPrinter::printAccount(platform::db::Recordset& cpt, const ReportAccount& account, const OutsideSums& sums,
                                 double periodBalance)
{
    bool startsCarried = false;
    const QList<LedgerLine> lines = LedgerLinesOf(account, context_, &startsCarried);
    if (!pageOpen_)
        newPage();
    else if (full() || (criteria_.onePerPage && line_ > 1)) {
        pageFoot(QStringLiteral("CUMULS D'IMPRESSION"));
        newPage();
    }
    // Names the account for the archive index; the matching WriteArchiveIndexEntry() comes after
    // the account's last row.
    SetArchiveIndexCpt(cpt);
    accountDebit_ = accountCredit_ = running_ = 0;
    accountHeading(cpt);
    grid_.Font(false);
    const auto field = [&](const char* name) { return RowText(cpt, name); };
    QStringList address;
    if (ReadPref(grandlivrePrefAffaire).toInt() != 0)
        address << field("AFF");
    address << field("JFC_NOM") << field("JFC_ADRESSE") << field("JFC_COMPADR1") << field("JFC_COMPADR2");
    for (const QString& text : address) {
        if (!text.trimmed().isEmpty()) {
            grid_.Text(grid_.left, grid_.left + 400, line_, text, PrintJobAlign::Left);
            ++line_;
        }
    }
    if (!field("JFC_CODPOST").isEmpty() || !field("JFC_VILLE").isEmpty()) {
        // The town follows the postcode on its line, or starts the line without one.
        const int town = field("JFC_CODPOST").isEmpty() ? grid_.left : grid_.left + 33;
        grid_.Text(grid_.left, grid_.left + 30, line_, field("JFC_CODPOST"), PrintJobAlign::Left);
        grid_.Text(town, grid_.left + 400, line_, field("JFC_VILLE"), PrintJobAlign::Left);
        ++line_;
    }
    // The earlier years are added only to an account whose lines begin with a carried balance,
    // since that balance is what they explain.
    if (startsCarried && !archiveInactive_ && LedgerArchiveApplies(field("CLASSE"), account.ncpt)) {
        const bool client = !field("CLASSE").isEmpty();
        const QList<LedgerLine> archived =
            LedgerArchiveLines(archive(), account.num, client, context_.reopening, context_.journalNumbers);
        if (!archived.isEmpty())
            archiveYears(cpt, archived);
    }
    if (context_.period.HasFrom()) {
        grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("MVTS ANTERIEURS"), PrintJobAlign::Left);
        const double balance = RoundMtFormat(sums.creditBefore - sums.debitBefore, 0);
        three(line_, sums.debitBefore, sums.creditBefore, balance);
        // The running balance continues from the earlier movements, but the account totals do not.
        // With 300 debit and 500 credit before the period, running_ starts at 200; an entry of -50
        // then shows 150 under SOLDE, while TOTAUX PERIODE counts a debit of 50.
        if (std::fabs(balance) >= 0.01)
            running_ = balance;
        ++line_;
    }
    ++line_;
    // Counterparts are looked up for ordinary accounts alone; for the others the optional stays
    // empty and must not be dereferenced.
    const bool ordinary = account.type == CptType::Normal;
    std::optional<AccountCounterparts> counterpartsOf;
    if (ordinary)
        counterpartsOf.emplace(account.num, context_.period.from, context_.period.to);
    const QString totalsLabel = context_.period.Limited() ? QStringLiteral("TOTAUX PERIODE") : QStringLiteral("TOTAUX EXERCICE");
    // A last line that fills the page: the account's end lines close that page.
    bool endsPage = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (ReportProgress::Stopped()) {
            stopped_ = true;
            return false;
        }
        const LedgerLine& l = lines.at(i);
        if (l.opening) {
            grid_.Text(libelle_.x1, libelle_.x2, line_, l.label, PrintJobAlign::Left);
            grid_.Amount(debit_.x1, debit_.x2, line_, l.openingDebit);
            grid_.Amount(credit_.x1, credit_.x2, line_, l.openingCredit);
            // An opening line has both a debit and a credit, so it sets running_ instead of adding
            // to it and is booked as two moves. With 100 debit and 250 credit, running_ becomes
            // 150 and the account totals 100 and 250.
            running_ = RoundMtFormat(l.openingCredit - l.openingDebit, 0);
            grid_.Text(solde_.x1, solde_.x2, line_, FormatNum(running_, AmountFormat()), PrintJobAlign::Right);
            moves(-l.openingDebit);
            moves(l.openingCredit);
            line_ += 2;
        } else {
            // The amount is added before the row is drawn, so SOLDE shows the balance after the
            // entry.
            running_ = RoundMtFormat(running_ + l.amount, 0);
            moves(l.amount);
            line_ += entryLine(l, running_);
            if (ordinary) {
                QString counterparts;
                if (counterpartsOf->Text(l.date, l.noecr, l.journal, counterparts, l.amount) > 0) {
                    for (const QString& text : counterparts.split(u'\r', Qt::SkipEmptyParts)) {
                        grid_.Text(libelle_.x1, grid_.Right(), line_, text.trimmed(), PrintJobAlign::Left);
                        ++line_;
                    }
                }
            }
        }
        // The page is broken here only when another line follows. Otherwise the end lines would
        // stand alone on a new page; instead they go below the limit and endsPage has the page
        // closed after them.
        const bool more = i + 1 < lines.size();
        endsPage = full() && !more;
        if (full() && more) {
            // Subtotal of the period's movements so far, without those before the period, so it
            // can differ from the SOLDE of the entry above. The same figures open the next page as
            // REPORTS, followed by the account heading again.
            three(line_, accountDebit_, accountCredit_, RoundMtFormat(accountCredit_ - accountDebit_, 0));
            grid_.Rule(debit_.x1, grid_.Right(), line_, 2);
            grid_.Rule(debit_.x1, grid_.Right(), line_, 4);
            grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("S/") + totalsLabel, PrintJobAlign::Left);
            ++line_;
            pageFoot(QStringLiteral("CUMULS D'IMPRESSION"));
            newPage();
            grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("REPORTS"), PrintJobAlign::Left);
            three(line_, accountDebit_, accountCredit_, RoundMtFormat(accountCredit_ - accountDebit_, 0));
            ++line_;
            accountHeading(cpt);
        }
    }
    // The account's end.
    ++printed_;
    // An account balanced to within a cent counts in printed_ but on neither side, so the two
    // counters may add up to less than the number printed.
    if (periodBalance <= -0.01)
        ++debitAccounts_;
    else if (periodBalance >= 0.01)
        ++creditAccounts_;
    // Only the balance is added here; the debit and credit of period_ were already built up by
    // moves(), line by line.
    period_.AddBalance(periodBalance);
    const double accountBalance = RoundMtFormat(accountCredit_ - accountDebit_, 0);
    grid_.Rule(debit_.x1, grid_.Right(), line_, 2);
    grid_.Rule(debit_.x1, grid_.Right(), line_, 4);
    grid_.Text(libelle_.x1, libelle_.x2, line_, totalsLabel, PrintJobAlign::Left);
    three(line_, accountDebit_, accountCredit_, accountBalance);
    ++line_;
    const double beforeBalance = RoundMtFormat(sums.creditBefore - sums.debitBefore, 0);
    if (context_.period.HasFrom()) {
        const double end = RoundMtFormat(beforeBalance + accountBalance, 0);
        grid_.Rule(debit_.x1, grid_.Right(), line_, 2);
        grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("TOTAUX FIN PERIODE"), PrintJobAlign::Left);
        three(line_, RoundMtFormat(sums.debitBefore + accountDebit_, 0), RoundMtFormat(sums.creditBefore + accountCredit_, 0), end);
        endBalances_.AddBalance(end);
        ++line_;
    }
    if (context_.period.HasTo()) {
        grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("MVTS POSTERIEURS"), PrintJobAlign::Left);
        three(line_, sums.debitAfter, sums.creditAfter, RoundMtFormat(sums.creditAfter - sums.debitAfter, 0));
        ++line_;
    }
    if (context_.period.Limited()) {
        // What the account holds today, whatever the period. With 300 and 500 before, 50 and 0
        // within, 0 and 20 after, the debit is 350, the credit 520 and the balance 170.
        const double debit = RoundMtFormat(sums.debitBefore + accountDebit_ + sums.debitAfter, 0);
        const double credit = RoundMtFormat(sums.creditBefore + accountCredit_ + sums.creditAfter, 0);
        const double current = RoundMtFormat(credit - debit, 0);
        grid_.Text(libelle_.x1, libelle_.x2, line_, QStringLiteral("TOTAUX ACTUELS"), PrintJobAlign::Left);
        three(line_, debit, credit, current);
        currentBalances_.AddBalance(current);
        ++line_;
    }
    someAccountDone_ = true;
    // Closing the page leaves pageOpen_ false, so the next account, or the grand totals, starts a
    // new one. Otherwise a double rule separates the accounts on the same page.
    if (criteria_.onePerPage || endsPage) {
        pageFoot(QStringLiteral("CUMULS D'IMPRESSION"));
    } else {
        ++line_;
        grid_.Rule(grid_.left, grid_.Right(), line_, 2);
        grid_.Rule(grid_.left, grid_.Right(), line_, 4);
    }
    WriteArchiveIndexEntry();
    return true;
}

// Prints the accounts of one reference and their grand totals. A reference that selects no account
// draws nothing and returns true, which does not count as a stop.
bool LedgerPrinter::runOnce(const QString& reference)
{
    // A copy for this run, since the values must match the placeholders of its own SQL and must
    // not pile up from one reference to the next.
    QList<platform::Variant> values = criteria_.values;
    const QString sql = QStringLiteral("SELECT * FROM CPT WHERE (DEBIT<>0 OR CREDIT<>0) AND ") + criteria_.where
                        + ReportReferenceCondition(reference, true, ReadPref(Pref::RefNotaire), ReadPref(Pref::RefClerc), values)
                        + u' ' + criteria_.order;
    platform::db::Recordset cpt = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
    if (cpt.Eof()) {
        cpt.Close();
        return true;
    }
    page_ = 0;
    line_ = 0;
    printed_ = debitAccounts_ = creditAccounts_ = 0;
    before_ = period_ = after_ = endBalances_ = currentBalances_ = {};
    // The title and the budget come from the first account found in the call and then serve all
    // its references; just the reference suffix changes.
    if (title_.isEmpty()) {
        const QString classe = RowText(cpt, "CLASSE");
        title_ = QStringLiteral("Grand-livre des comptes") + (classe.isEmpty() ? QStringLiteral(" généraux") : u' ' + classe);
        // Each bound of the period lowers the limit by 2 rows, because it adds end lines to the
        // accounts. A wide general ledger with both bounds gets 48 + 5 - 4 = 49, the ledger of a
        // class 48 - 4 = 44.
        budget_ = (classe.isEmpty() ? 5 : 0) - (context_.period.HasFrom() ? 2 : 0) - (context_.period.HasTo() ? 2 : 0);
        subtitle_ = criteria_.description
                    + ReportPeriodSubtitle(context_.period, ReadPref(Pref::DateComptable),
                                           QStringLiteral(" - Hors mvts de conversion FRF/EUR"));
    }
    runSubtitle_ = subtitle_ + ReportReferenceSuffix(reference);
    const PeriodSums sums(MainDb(), context_.period);
    ReportProgress progress(title_, QString(), QStringLiteral("###.00"));
    // The walk runs before stopped_ is read on the right of the ||, so a stop noted inside
    // printAccount() is kept whatever the walk answers.
    stopped_ = !WalkReportAccounts(cpt, sums, progress, page_, [&](const ReportAccount& account, const OutsideSums& outside,
                                                                    double periodBalance) {
        // Returning true skips the account and lets the walk go on. The test comes before the
        // totals, so a filtered account adds nothing to before_ or after_.
        if (!ReportFiltersKeep(criteria_, cpt, account, periodBalance))
            return true;
        before_.AddMoves(outside.debitBefore, outside.creditBefore);
        before_.AddBalance(RoundMtFormat(outside.creditBefore - outside.debitBefore, 0));
        after_.AddMoves(outside.debitAfter, outside.creditAfter);
        after_.AddBalance(RoundMtFormat(outside.creditAfter - outside.debitAfter, 0));
        return printAccount(cpt, account, outside, periodBalance);
    }) || stopped_;
    cpt.Close();
    // Still 0 when the filters dropped all the accounts: no page was begun, so no totals page is
    // drawn either.
    if (page_ == 0)
        return !stopped_;
    // The grand totals, on a page of their own when the last one was closed.
    if (!pageOpen_)
        newPage();
    ++line_;
    grid_.Font(true);
    if (context_.period.HasFrom())
        totalsRow(QStringLiteral("TOTAUX ANTERIEURS"), before_);
    totalsRow(context_.period.Limited() ? QStringLiteral("TOTAUX PERIODE") : QStringLiteral("TOTAUX"), period_, true);
    // Overwritten by each reference that prints, so the caller finds the figures of the last one,
    // not their sum.
    LedgerTotals() = {period_.debit, period_.credit, period_.debitBalances, period_.creditBalances};
    if (context_.period.HasFrom()) {
        ReportFour end = endBalances_;
        end.debit = RoundMtFormat(before_.debit + period_.debit, 0);
        end.credit = RoundMtFormat(before_.credit + period_.credit, 0);
        totalsRow(QStringLiteral("TOTAUX FIN PERIODE"), end);
    }
    if (context_.period.HasTo())
        totalsRow(QStringLiteral("TOTAUX POSTERIEURS"), after_);
    if (context_.period.Limited()) {
        ReportFour current = currentBalances_;
        current.debit = RoundMtFormat(before_.debit + period_.debit + after_.debit, 0);
        current.credit = RoundMtFormat(before_.credit + period_.credit + after_.credit, 0);
        totalsRow(QStringLiteral("TOTAUX ACTUELS"), current);
    }
    grid_.Font(false);
    // Ends the page directly instead of through pageFoot(), so the totals page has no cumuls at
    // its foot. A stopped run comes through here too, which keeps its page from being left open.
    EndPrintPage();
    pageOpen_ = false;
    return !stopped_;
}

bool LedgerPrinter::run()
{
    // Cleared first, so that a call which prints nothing does not leave the totals of an earlier
    // one.
    LedgerTotals() = {0, 0, 0, 0};
    archiveInactive_ = ArchiveInactive();
    context_.period = ReportPeriodBounds(criteria_.fromDate, criteria_.toDate, ReadPref(Pref::DateComptable),
                                         ReadPref(Pref::DateBasculementEuro));
    context_.reopening = ValueDate(ReadPref(Pref::DateReouvertureExercice));
    context_.exerciseStart = GetDebutExercice();
    // Maps the journal numbers to their account codes once for the call; the current and the
    // archived lines both use the map through context_.
    platform::db::Recordset journals = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE TYPE=2"),
                                                              platform::db::dbOpenSnapshot);
    for (; !journals.Eof(); journals.MoveNext())
        context_.journalNumbers.insert(RowText(journals, "JL").toInt(), RowText(journals, "NCPT"));
    journals.Close();
    RunPerReference(criteria_.references, [this](const QString& reference) { return runOnce(reference); });
    // The archive is opened on demand, so it may never have been opened at all.
    if (!archive_.isNothing() && archive_.IsOpen())
        archive_.Close();
    return !stopped_;
}

} // namespace

// One array for the whole program: the next ledger clears it through the same reference, so a
// caller that needs the figures longer must copy them.
std::array<double, 4>& LedgerTotals()
{
    static std::array<double, 4> totals{};
    return totals;
}

bool PrintGrandLivrePages(const ReportCriteria& criteria, const std::function<void(const QString& title)>& onFirstPage)
{
    LedgerPrinter printer(criteria, onFirstPage);
    return printer.run();
}

} // namespace kvb
