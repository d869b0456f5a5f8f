/*
 * Sums the range's lines per account and side into the work table CLOTMP, then prints that table
 * followed by a list of journals. FillClosingCentralisation must run first: the print reads its
 * accounts back from CLOTMP and takes the journal movements from the map the fill returned.
 * CentralisingPrint does both printed parts with one page counter and one line counter, so the
 * journal list continues on the page where the accounts ended. A line counter of 0 means that a
 * page has to be begun before anything is written.
 */
#include "closing/daily/centralising.h"

#include "closing/daily/closinglayout.h"
#include "core/amounts/amounts.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/workspace.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"

#include <cmath>
#include <map>
#include <utility>

namespace kvb {

namespace {

// X1 is a column's left edge and X2 its right edge; the ledger pair is filled by finalTotals
// alone.
struct CentralColumns {
    int codeX1, codeX2, debitX1, debitX2, creditX1, creditX2, ledgerDebitX1, ledgerDebitX2, ledgerCreditX1, ledgerCreditX2;
};

// DEBIT is placed first and the other amount columns are derived from it, 3 apart. With debitX1 at
// 400 and an amountWidth of 60, DEBIT runs 400-460, CREDIT 463-523, ledger credit 337-397 and
// ledger debit 274-334.
CentralColumns centralisingColumns(const ClosingLayout& l)
{
    CentralColumns c{};
    c.codeX1 = l.left + 100;
    c.codeX2 = c.codeX1 + l.codeWidth;
    c.debitX1 = l.left + l.entryWidth + l.dateWidth + l.codeWidth + 80 + l.pieceWidth + l.labelWidth + 6 * 3;
    c.debitX2 = c.debitX1 + l.amountWidth;
    c.creditX1 = c.debitX2 + 3;
    c.creditX2 = c.creditX1 + l.amountWidth;
    // The year's totals stand in two further columns, left of DEBIT, so that the four fit the page.
    c.ledgerCreditX2 = c.debitX1 - 3;
    c.ledgerCreditX1 = c.ledgerCreditX2 - l.amountWidth;
    c.ledgerDebitX2 = c.ledgerCreditX1 - 3;
    c.ledgerDebitX1 = c.ledgerDebitX2 - l.amountWidth;
    return c;
}

// Keeps references to the run, its layout and the movements, so all three must outlive it.
class CentralisingPrint {
public:
    CentralisingPrint(ClosingRun& run, const ClosingJournalMovements& movements, double ledgerTotal)
        : run_(run), l_(run.Layout()), movements_(movements), ledger_(ledgerTotal), c_(centralisingColumns(run.Layout()))
    {
    }

    // centralising() leaves its last page open on purpose: summary() continues on it and ends it.
    void Run()
    {
        centralising();
        if (!run_.Stopped())
            summary();
    }

private:
    void label(int line, const QString& text, int width) const { l_.Text(l_.left, l_.left + width, line, text, PrintJobAlign::Left); }
    void totalsLabel(int line, const QString& text) const
    {
        l_.Text(c_.ledgerDebitX1 - 120, c_.ledgerDebitX1 - 3, line, text, PrintJobAlign::Left);
    }
    void twoAmounts(int line, double debit, double credit) const
    {
        l_.AmountIfAny(c_.debitX1, c_.debitX2, line, debit);
        l_.AmountIfAny(c_.creditX1, c_.creditX2, line, credit);
    }
    // four adds the rules under the ledger columns, which stay blank on sub-total lines.
    void rules(int line, bool four) const
    {
        l_.TotalRules(c_.debitX1, c_.debitX2, line);
        l_.TotalRules(c_.creditX1, c_.creditX2, line);
        if (four) {
            l_.TotalRules(c_.ledgerDebitX1, c_.ledgerDebitX2, line);
            l_.TotalRules(c_.ledgerCreditX1, c_.ledgerCreditX2, line);
        }
    }
    // The page's sub-totals, then its end.
    void pageFoot(double debit, double credit)
    {
        // debit and credit are the running totals since the first page, not this page's share; the
        // next page repeats them as its carried amount. Setting line_ to 0 afterwards makes the
        // caller's next test begin a page.
        ++line_;
        totalsLabel(line_, QStringLiteral("S/TOTAUX"));
        twoAmounts(line_, debit, credit);
        rules(line_, false);
        EndPrintPage();
        line_ = 0;
    }
    void finalTotals(double debit, double credit)
    {
        // The one ledger figure goes into both ledger columns, since the year's debit and credit
        // totals are equal. The double rule two lines lower closes the block, and line_ stays on
        // it for whatever follows.
        ++line_;
        totalsLabel(line_, QStringLiteral("TOTAUX"));
        twoAmounts(line_, debit, credit);
        l_.Amount(c_.ledgerDebitX1, c_.ledgerDebitX2, line_, ledger_);
        l_.Amount(c_.ledgerCreditX1, c_.ledgerCreditX2, line_, ledger_);
        rules(line_, true);
        line_ += 2;
        l_.Rule(l_.left, l_.RuleRight(), l_.Top(line_));
        l_.Rule(l_.left, l_.RuleRight(), l_.Top(line_) + 2);
    }
    void sideHeading(int side)
    {
        ++line_;
        l_.Font(true);
        label(line_, side < 0 ? QStringLiteral("PAR LE DEBIT DES COMPTES") : QStringLiteral("AU CREDIT DES COMPTES"), 200);
        line_ += 2;
        l_.Font(false);
    }
    void centralising();
    void summary();

    ClosingRun& run_;
    const ClosingLayout& l_;
    const ClosingJournalMovements& movements_;
    double ledger_;
    CentralColumns c_;
    qint16 page_ = 0;
    int line_ = 0;
};

void CentralisingPrint::centralising()
{
    const QString subtitle = QStringLiteral("Journal centralisateur");
    // Ordering by DEBCRE brings side -1 (debit) before side 1 (credit), so each side forms a
    // single block under its heading.
    platform::db::Recordset rs = run_.Db().OpenRecordset(
        QStringLiteral("SELECT NCPT, DEBCRE, CUM FROM CPT, CLOTMP WHERE CLOTMP.NUMCPT=CPT.NUM ORDER BY DEBCRE, CPT.NCPT"),
        platform::db::dbOpenForwardOnly);
    double debit = 0, credit = 0;
    // No row written by the fill has side 0, so the first row counts as a change of side.
    int previousSide = 0;
    bool printed = false;
    for (int done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        if (!run_.Step(done, 0, page_))
            break;
        const int side = int(rs.Value("DEBCRE").number());
        bool fresh = false;
        if (line_ > l_.pageLimit)
            pageFoot(debit, credit);
        if (line_ == 0) {
            run_.BeginPage(subtitle, page_);
            fresh = true;
            if (page_ > 1) {
                totalsLabel(line_, QStringLiteral("REPORT"));
                twoAmounts(line_, debit, credit);
                ++line_;
            }
        }
        // The heading is repeated at the top of a page even when the side goes on unchanged.
        if (fresh || side != previousSide)
            sideHeading(side);
        previousSide = side;
        printed = true;
        const double cum = rs.Value("CUM").number();
        l_.Text(c_.codeX1, c_.codeX2, line_, ClosingField(rs, QStringLiteral("NCPT")), PrintJobAlign::Left);
        // CUM is stored without sign, so the side alone picks the column and the total to
        // increase.
        if (side < 0) {
            l_.Amount(c_.debitX1, c_.debitX2, line_, cum);
            debit = ClosingAdd(debit, cum);
        } else {
            l_.Amount(c_.creditX1, c_.creditX2, line_, cum);
            credit = ClosingAdd(credit, cum);
        }
        ++line_;
    }
    rs.Close();
    // Without rows no page was begun and page_ is still 0, which summary() recognises.
    if (printed)
        finalTotals(debit, credit);
}

void CentralisingPrint::summary()
{
    const QString subtitle = QStringLiteral("Journal centralisateur");
    if (page_ == 0 || line_ > l_.pageLimit - 5) {
        if (page_ > 0)
            EndPrintPage();
        run_.BeginPage(subtitle, page_);
        line_ = 0;
    }
    // Brings line_ to at least 1, so the carried-totals branch in the loop runs only after a page
    // foot.
    ++line_;
    double total = 0;
    // The run's journal order decides the print order, not the map's; journals without movement in
    // the range are passed over.
    for (const ClosingJournal& journal : run_.Journals()) {
        const auto found = movements_.find(journal.Numjrl());
        if (found == movements_.end())
            continue;
        const double movement = found->second;
        if (line_ > l_.pageLimit)
            pageFoot(total, total);
        if (line_ == 0) {
            run_.BeginPage(subtitle, page_);
            ++line_;
            totalsLabel(line_, QStringLiteral("REPORTS"));
            twoAmounts(line_, total, total);
            line_ += 2;
        }
        label(line_, journal.jl + u' ' + journal.lib, 170);
        // A journal's movement stands on both sides, so one running total serves both columns.
        l_.Amount(c_.debitX1, c_.debitX2, line_, movement);
        l_.Amount(c_.creditX1, c_.creditX2, line_, movement);
        total = ClosingAdd(total, movement);
        ++line_;
    }
    finalTotals(total, total);
    EndPrintPage();
}

} // namespace

ClosingJournalMovements FillClosingCentralisation(ClosingRun& run, const ClosingRange& range)
{
    platform::db::Database db = run.Db();
    // Done before the range is read, so an empty range leaves no rows of an earlier closing
    // behind.
    db.Execute(QStringLiteral("DELETE * FROM CLOTMP"));
    // Maps the account number text of the TYPE=1 accounts to their NUM, read once to spare a query
    // per line.
    std::map<QString, qint32> collectives;
    {
        platform::db::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE TYPE=1"), platform::db::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            collectives[ClosingField(rs, QStringLiteral("NCPT"))] = qint32(rs.Value("NUM").number());
        rs.Close();
    }
    QList<platform::Variant> parameters;
    const QString where = ClosingRangeWhere(range, -1, false, parameters);
    // Summed in the database per account and side, then posted once per (account, side).
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUMJRL, NUMCPT, CLASSE, MT FROM CPT, ECR WHERE ") + where, platform::db::dbOpenForwardOnly,
        parameters);
    ClosingJournalMovements movements;
    // The query returns single lines; adding up happens in this map, whose key gives one CLOTMP
    // row per account and side.
    std::map<std::pair<qint32, int>, double> sums;
    // A negative amount is a debit (side -1); zero and positive amounts go to side 1. Account 0
    // stands for no account and is dropped. A line of -50 on account 12, in a journal whose
    // account is 7, adds 50 to {12, -1} and 50 to {7, 1}.
    const auto post = [&sums](qint32 account, double amount) {
        if (account == 0)
            return;
        const int side = amount < 0 ? -1 : 1;
        double& cum = sums[{account, side}];
        cum = ClosingAdd(cum, std::fabs(amount));
    };
    for (int done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        // Asks for a stop on the first line and then every 1024 lines.
        if ((done & 1023) == 0 && run.Stopped())
            break;
        const double mt = rs.Value("MT").number();
        const QString classe = ClosingField(rs, QStringLiteral("CLASSE"));
        qint32 account = qint32(rs.Value("NUMCPT").number());
        if (!classe.isEmpty()) {
            // The collective's number is the class followed by four zeros: class 411 looks for
            // 4110000.
            const auto collective = collectives.find(classe + QStringLiteral("0000"));
            if (collective != collectives.end())
                account = collective->second;
        }
        post(account, mt);
        const int numjrl = int(rs.Value("NUMJRL").number());
        double& movement = movements[numjrl];
        movement = ClosingAdd(movement, std::fabs(mt));
        // NUMJRL identifies the journal, while num is the account that receives the counterpart,
        // hence the opposite sign.
        const ClosingJournal* journal = FindClosingJournal(run.Journals(), numjrl);
        post(journal != nullptr ? journal->num : 0, -mt);
    }
    rs.Close();
    if (movements.empty())
        return movements;
    // One write for the whole table rather than one per row.
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    // The commit is inside the try, so a failure there is rolled back as well. The earlier DELETE
    // lies outside the transaction and is not undone by the rollback.
    try {
        for (const auto& [key, cum] : sums)
            db.Execute(QStringLiteral("INSERT INTO CLOTMP (NUMCPT, DEBCRE, CUM) VALUES (?, ?, ?)"), {key.first, key.second, cum});
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
    return movements;
}

void PrintClosingCentralisation(ClosingRun& run, const ClosingJournalMovements& movements, double ledgerTotal)
{
    // The temporary lives until Run() returns, which keeps its references valid throughout.
    CentralisingPrint(run, movements, ledgerTotal).Run();
}

} // namespace kvb
