/*
 * Spreads a receipt over the grid's lines by itself. It clears the old allocation, forms a pool
 * from the receipt and the tenant's excess, and serves lines from that pool in rent or farm order
 * until it is empty. What remains goes to an account line. Shares written to the lines and the
 * pool move together, so the "Ce reçu" column adds up to the receipt, give or take the few
 * hundredths allowed after a conversion. "Solde" cells are refreshed between stages, not at each
 * share.
 */
#include "rents/collection/allocation/autoventile.h"

#include "core/leases/duecodes.h"
#include "core/settings/uppercaseentry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kvb::rents {

namespace {

// The due-code groups in the order of their table; a code belongs to the first that takes it.
enum autoventileGroup { DUFR, DUDG, DUTF, DUOM, DUFB, DUHO, DULO, DUDB, DUTA, DUCH, autoventileNoGroup };

// Where a line stands in the rent order, worked out once a run: its group, its month (-1 for
// every month) and its item year.
struct autoventileKey {
    // A line left without a group is not served in rent order.
    autoventileGroup group = autoventileNoGroup;
    int month = -1;
    int year = 0;
};

autoventileKey autoventileKeyOf(const AllocationLine& line)
{
    static const QString names[] = {QStringLiteral("DUFR"), QStringLiteral("DUDG"), QStringLiteral("DUTF"), QStringLiteral("DUOM"),
                                    QStringLiteral("DUFB"), QStringLiteral("DUHO"), QStringLiteral("DULO"), QStringLiteral("DUDB"),
                                    QStringLiteral("DUTA"), QStringLiteral("DUCH")};
    autoventileKey key;
    key.year = ItemYear(line.lib);
    for (int g = DUFR; g < autoventileNoGroup; ++g) {
        // The loop stops at the first match, so the table's order decides for a code that several
        // groups accept. The bare "OM" is let in here by name.
        if (MatchCodeDU(line.code, names[g]) || (g == DUOM && line.code == QLatin1String("OM"))) {
            key.group = autoventileGroup(g);
            break;
        }
    }
    // Reminder fees, deposit, lease fees and land tax are served whatever their month, and so
    // are the household-waste tax without a month and any charge coded "RC".
    const bool monthly = key.group == DUOM ? line.code != QLatin1String("OM")
                                           : key.group == DUCH ? !line.code.startsWith(QLatin1String("RC"))
                                                               : key.group == DUHO || key.group == DULO || key.group == DUDB || key.group == DUTA;
    if (monthly) {
        // The month follows the code's letters; checked against the group as it is asked.
        qsizetype digit = 0;
        while (digit < line.code.size() && !line.code.at(digit).isDigit())
            ++digit;
        // In a code such as "LO03" the first digit is at position 2, so the month is "03", stored
        // as 3.
        const QString month = line.code.mid(digit, 2);
        if (MatchCodeDU(line.code, names[key.group], month))
            key.month = month.toInt();
        else
            key.group = autoventileNoGroup;
    }
    return key;
}

// The vectors are indexed by grid row, so no line may be added or erased between filling them and
// the last share given.
struct autoventileRun {
    AllocationGrid& grid;
    std::vector<autoventileKey> keys;
    std::vector<double> received; // "Ce reçu" of each line as a number, kept beside its text
    double pool = 0;
    int lastServed = -1;

    // Writes the text and the number together, since the passes test the number to know whether a
    // line was served. "Solde" is not touched here.
    void Receive(int row, double amount)
    {
        AllocationLine& line = grid.lines[std::size_t(row)];
        line.ceRecu = AmountCell(amount);
        received[std::size_t(row)] = amount;
        const QString lib = LFAjoutPrefixe(line.lib, amount, CellAmount(line.appel), CellAmount(line.dejaRecu), grid.prefix);
        line.lib = UpperCaseEntry() ? lib.toUpper() : lib;
        lastServed = row;
    }

    // What a line lacks (or hands back when overpaid, or gives back with a negative pool).
    double Share(const AllocationLine& line, double solde) const
    {
        // With a positive pool, a "Solde" of -300 asks for 300 and one of +50 gives -50, which
        // feeds the pool. With a negative pool, the line can return what it had already received.
        return RoundAmount(-(pool >= 0 ? solde : CellAmount(line.dejaRecu)));
    }

    void Serve(int row)
    {
        const AllocationLine& line = grid.lines[std::size_t(row)];
        const double share = Share(line, CellAmount(line.solde));
        if (IsZeroAmount(share))
            return;
        // A pool of 500 facing a share of 300 gives 300 and keeps 200; a next share of 300 then
        // gets just the 200 left. The second test mirrors this for a negative pool: -400 facing
        // -300 keeps -100.
        if ((pool > share && pool > 0) || (share > pool && pool < 0)) {
            Receive(row, share);
            pool = RoundAmount(pool - share);
        } else {
            Receive(row, pool);
            pool = 0;
        }
    }

    // One pass from the last row up: the lines not served yet that the test accepts.
    void Pass(const std::function<bool(const autoventileKey&)>& eligible)
    {
        // Lines already served are skipped because their "Solde" is out of date until the next
        // refresh; serving them again would count the same debt twice.
        for (int row = int(grid.lines.size()) - 1; row >= 0 && !IsZeroAmount(pool); --row) {
            if (IsZeroAmount(received[std::size_t(row)]) && eligible(keys[std::size_t(row)]))
                Serve(row);
        }
    }

    void RentOrder(const AllocationOrder& order)
    {
        for (const AllocationLine& line : grid.lines) {
            keys.push_back(autoventileKeyOf(line));
            received.push_back(CellAmount(line.ceRecu));
        }
        // These two groups come before everything else, whatever their month or year.
        Pass([](const autoventileKey& k) { return k.group == DUFB; });
        Pass([](const autoventileKey& k) { return k.group == DUDG; });
        // Earlier years are worked through completely before the accounting year: for 2004, a
        // December 2003 rent precedes a January 2004 one. The second round takes every year, but
        // lines already served are skipped.
        for (const bool earlierYearsOnly : {true, false}) {
            // A label without a readable year has year 0 and so counts as an earlier one.
            const auto inStage = [&](const autoventileKey& k) { return !earlierYearsOnly || k.year < order.accountingYear; };
            // Lines without a month fit every value of m, so they are reached at m = 0, ahead of
            // January.
            for (int m = 0; m <= 12; ++m) {
                const auto of = [&](const autoventileKey& k, autoventileGroup group) {
                    return k.group == group && (k.month < 0 || k.month == m) && inStage(k);
                };
                const auto rent = [&](const autoventileKey& k) { return of(k, DULO); };
                if (order.rentFirst)
                    Pass(rent);
                Pass([&](const autoventileKey& k) { return of(k, DUDB) || of(k, DUHO) || of(k, DUTA) || of(k, DUTF); });
                Pass([&](const autoventileKey& k) { return of(k, DUCH); });
                if (!order.rentFirst)
                    Pass(rent);
            }
            for (int m = 0; m <= 12; ++m)
                Pass([&](const autoventileKey& k) { return k.group == DUOM && (k.month < 0 || k.month == m) && inStage(k); });
            Pass([&](const autoventileKey& k) { return k.group == DUFR && inStage(k); });
        }
    }

    // Farm leases: surpluses first, then each code key's lines still due and overpaid. The
    // account line's excess already entered the pool once; it is not served again here.
    void FarmOrder()
    {
        // Must be filled before the first share, which writes into it by row. The keys stay empty
        // here, so the passes of the rent order cannot be used.
        for (const AllocationLine& line : grid.lines)
            received.push_back(CellAmount(line.ceRecu));
        std::vector<double> soldes;
        for (const AllocationLine& line : grid.lines)
            soldes.push_back(RoundAmount(CellAmount(line.solde)));
        double surplus = 0;
        QStringList codeKeys;
        for (std::size_t row = 0; row < grid.lines.size(); ++row) {
            const AllocationLine& line = grid.lines[row];
            if (line.IsAccount())
                continue;
            if (soldes[row] >= 0.01) {
                // The overpaid line gives its surplus up. With a receipt of 100, one line overpaid
                // by 50 and another owing 120, the pool becomes 150, and 30 is left after the debt
                // is served.
                Receive(int(row), -soldes[row]);
                surplus += soldes[row];
            }
            // The last 7 characters are the "MM/YYYY" of a farm code, so "F03/2004" and "T03/2004"
            // share a key. Keys are served in the order they first appear in the grid.
            const QString key = line.code.right(7);
            if (!codeKeys.contains(key))
                codeKeys << key;
        }
        pool = RoundAmount(pool + surplus);
        for (const QString& key : codeKeys) {
            for (const bool due : {true, false}) {
                for (std::size_t row = 0; row < grid.lines.size() && !IsZeroAmount(pool); ++row) {
                    const AllocationLine& line = grid.lines[row];
                    if (line.IsAccount() || line.code.right(7) != key)
                        continue;
                    // The first round keeps the lines that still owe, the second the overpaid
                    // ones.
                    if (due ? soldes[row] > -0.01 : soldes[row] < 0.01)
                        continue;
                    const double share = Share(line, soldes[row]);
                    if (IsZeroAmount(share))
                        continue;
                    if ((pool > share && pool > 0) || (share > pool && pool < 0)) {
                        Receive(int(row), share);
                        // A surplus line's surplus entered the pool with the surpluses.
                        pool = RoundAmount(share < 0 ? pool : pool - share);
                    } else {
                        Receive(int(row), pool);
                        pool = 0;
                    }
                }
            }
        }
    }

    double TotalCeRecu() const
    {
        double total = 0;
        for (const AllocationLine& line : grid.lines)
            total += CellAmount(line.ceRecu);
        return RoundAmount(total);
    }

    void RefreshSoldes()
    {
        for (AllocationLine& line : grid.lines)
            line.solde = AmountCell(RoundAmount(CellAmount(line.ceRecu) + CellAmount(line.dejaRecu) - CellAmount(line.appel)));
    }
};

} // namespace

int ItemYear(const QString& lib)
{
    // "Loyer 03/2004" gives 2004; a label whose last four characters do not start with a digit,
    // blanks aside, gives 0.
    QString tail = lib.right(4);
    tail.remove(QLatin1Char(' '));
    int digits = 0;
    while (digits < tail.size() && tail.at(digits).isDigit())
        ++digits;
    return tail.left(digits).toInt();
}

void AutoVentile(AllocationGrid& grid, const QString& amountText, const AllocationOrder& order)
{
    const ReceiptAmount receipt = ReadReceiptAmount(amountText);
    autoventileRun run{grid};
    run.pool = receipt.amount;
    // Cleared before anything is computed, so an earlier allocation does not weigh on the new one;
    // the balances are then refreshed because clearing leaves them stale.
    RAZ(grid);
    run.RefreshSoldes();

    for (int row = int(grid.lines.size()) - 1; row >= 0; --row) {
        AllocationLine& line = grid.lines[std::size_t(row)];
        const double solde = CellAmount(line.solde);
        if (line.IsAccount() && !IsZeroAmount(solde)) {
            run.pool = RoundAmount(run.pool + solde);
            // The excess moves into the pool and the line takes the opposite share. A receipt of
            // 400 with an excess of 100 makes a pool of 500, and -100 here keeps the column's
            // total at 400. This has to precede the order methods, which copy "Ce reçu" when they
            // start.
            line.ceRecu = AmountCell(-solde);
        }
    }

    if (grid.farm)
        run.FarmOrder();
    else
        run.RentOrder(order);

    if (receipt.converted) {
        // Needed before "Solde" is read below, since giving shares did not update it.
        run.RefreshSoldes();
        if (run.lastServed >= 0) {
            AllocationLine& line = grid.lines[std::size_t(run.lastServed)];
            const double solde = RoundAmount(CellAmount(line.solde));
            // Absorbs a conversion gap of up to 3 hundredths on the last line served: 299.98
            // against 300 called leaves -0.02, so the share becomes 300.00 and the prefix is
            // derived again.
            if (std::abs(solde) <= 0.03) {
                run.Receive(run.lastServed, RoundAmount(CellAmount(line.ceRecu) - solde));
                run.RefreshSoldes();
            }
        }
        // Recounted from the lines because the adjustment bypassed the pool; a gap within the same
        // 3 hundredths is dropped and does not reach the account.
        run.pool = RoundAmount(receipt.amount - run.TotalCeRecu());
        if (std::abs(run.pool) <= 0.03)
            run.pool = 0;
    }

    if (!IsZeroAmount(run.pool)) {
        auto account = std::find_if(grid.lines.begin(), grid.lines.end(), [](const AllocationLine& l) { return l.IsAccount(); });
        if (account != grid.lines.end()) {
            // Added to the share already there: with an excess of 100 taken and 50 left over, -100
            // becomes -50, so the account keeps an excess of 50.
            account->ceRecu = AmountCell(RoundAmount(CellAmount(account->ceRecu) + run.pool));
        } else {
            const QString lib = QStringLiteral("Excédent s/ ") + grid.LeaseWord();
            AllocationLine line = AccountLine(UpperCaseEntry() ? lib.toUpper() : lib);
            line.ceRecu = AmountCell(run.pool);
            grid.lines.push_back(line);
        }
    }
    run.RefreshSoldes();
}

} // namespace kvb::rents
