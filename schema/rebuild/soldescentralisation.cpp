#include "schema/rebuild/soldescentralisation.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/settings/officearea.h"
#include "core/records/prefs/prefs.h"
#include "schema/rebuild/movementdates.h"
#include "schema/rebuild/soldespostedlines.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/statements/keyedfunction.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/format/format.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::Variant;

// An auxiliary account and the collective account of its class: the class code is the numeric
// value of the first four characters of the collective's NCPT.
const QString soldesClassMap = QStringLiteral(
    "SELECT A.NUM AS ACC, MIN(K.NUM) AS COLL FROM CPT AS A, CPT AS K "
    "WHERE A.CLASSE<>'' AND K.TYPE=1 AND Val(A.CLASSE)=Val(Left(K.NCPT,4)) GROUP BY A.NUM");

// A journal code and its account row, the first on the code as the index JL finds it.
const QString soldesJournalMap = QStringLiteral("SELECT JL, MIN(NUM) AS JNUM FROM CPT WHERE JL<>'' GROUP BY JL");

// A running sum rounded to the amount precision at each step, as the amounts are kept.
double soldesRound(double amount, int decimals)
{
    const double scale = decimals == 0 ? 1.0 : 100.0;
    return std::round(amount * scale) / scale;
}

// Sums of debits and credits as the engine's SUM adds them, in the lines' order, unrounded.
struct SoldesSums {
    double debit = 0;
    double credit = 0;
};

struct SoldesTotals {
    double debit = 0;
    double credit = 0;

    // A negative amount adds to the debit, any other to the credit.
    void add(double amount, int decimals)
    {
        if (amount < 0)
            debit = soldesRound(debit - amount, decimals);
        else
            credit = soldesRound(credit + amount, decimals);
    }
};

// The last line that moved each account, in the engine's own SQL (pass-through): a table of the
// connection, which a rollback takes away with the rest.
const char* const soldesMovedTable[] = {
    "DROP TABLE IF EXISTS temp.kvb_soldes_moved",
    "CREATE TEMP TABLE kvb_soldes_moved (K INTEGER PRIMARY KEY, SUB INTEGER, CM INTEGER, NUM INTEGER)",
};

// The totals of a collective account (the lines of its class) and of a journal row (the lines
// of its journal, on the opposite side), and the reopening of a closed account that a line
// reaches while its balance is not zero. ?3 (?2 for the reopening): the decimals.
const char soldesAddToAccount[] =
    "UPDATE CPT SET DEBIT = JET_ROUND(DEBIT + ?1, ?3), CREDIT = JET_ROUND(CREDIT + ?2, ?3) WHERE NUM = ?4";
const char soldesReopenAccount[] =
    "UPDATE CPT SET CLOSAISIE = 0 WHERE NUM = ?1 AND CLOSAISIE = 1 AND JET_ROUND(CREDIT - DEBIT, ?2) <> 0";

// A line that is not posted carries no running total and is not centralised.
const char soldesClearLine[] =
    "UPDATE ECR SET CENTRALISE = 0, DEBIT_CPT = 0, CREDIT_CPT = 0, DEBIT_JNL = 0, CREDIT_JNL = 0 WHERE NUM = ?1";

// A line whose totals or mark change, found by its rowid. The lines are written in ECR's own
// order once the walk is over, so the pages are written in turn and no work table stands between.
const char soldesWriteLine[] =
    "UPDATE ECR SET DEBIT_CPT = ?2, CREDIT_CPT = ?3, DEBIT_JNL = ?4, CREDIT_JNL = ?5, CENTRALISE = -1 WHERE NUM = ?1";

// A line to write, with its totals: own debit and credit, journal debit and credit.
struct SoldesWrittenLine {
    int num;
    double totals[4];
};

// The lines to write, sorted by number, as the one-pass write reads them: the rows of ECR come in
// their order, so the row found last, or the next one, is tried first.
class SoldesWrittenSource : public platform::db::KeyedNumbersSource {
public:
    explicit SoldesWrittenSource(const std::vector<SoldesWrittenLine>& lines) : lines_(lines) {}

    bool Find(qint64 key) override
    {
        if (current_ < lines_.size() && lines_[current_].num == key)
            return true;
        if (current_ + 1 < lines_.size() && lines_[current_ + 1].num == key) {
            ++current_;
            return true;
        }
        const auto found = std::lower_bound(lines_.begin(), lines_.end(), key,
                                            [](const SoldesWrittenLine& line, qint64 num) { return line.num < num; });
        if (found == lines_.end() || found->num != key)
            return false;
        current_ = size_t(found - lines_.begin());
        return true;
    }
    double Number(int column) const override { return lines_[current_].totals[column]; }

private:
    const std::vector<SoldesWrittenLine>& lines_;
    size_t current_ = 0;
};

// The lines written in one pass when at least one posted line in this many changes.
constexpr size_t soldesPassShare = 4;
const char soldesWrittenFunction[] = "KVB_SOLDES_LINE";
const char soldesWriteLines[] =
    "UPDATE ECR SET DEBIT_CPT = KVB_SOLDES_LINE(NUM, 0), CREDIT_CPT = KVB_SOLDES_LINE(NUM, 1), "
    "DEBIT_JNL = KVB_SOLDES_LINE(NUM, 2), CREDIT_JNL = KVB_SOLDES_LINE(NUM, 3), CENTRALISE = -1 "
    "WHERE NUM BETWEEN ?1 AND ?2 AND KVB_SOLDES_LINE(NUM)";

// The last line that moved each account, and how (SUB 0: as a collective, 2: as its own account
// with an amount, 3: as a journal row), with the values the date is taken from.
enum SoldesMovementColumn { MovedAccount, MovedHow, MovedMonth, MovedDate, MovedLabel, MovedDernmvt2 };
const char soldesLastMovements[] =
    "SELECT M.K, M.SUB, M.CM, E.\"DATE\", E.LIBELLE, E.DERNMVT2 FROM temp.kvb_soldes_moved AS M "
    "JOIN ECR AS E ON E.NUM = M.NUM";

// One centralisation line: an account, a month (YYYYMM, 0 without a date) and a side (true: the
// line's amount counts as it is).
struct SoldesCentralisationKey {
    int account;
    int month;
    bool side;
    bool operator==(const SoldesCentralisationKey&) const = default;
};

size_t qHash(const SoldesCentralisationKey& key, size_t seed)
{
    return qHashMulti(seed, key.account, key.month, key.side);
}

struct SoldesCentralisationLine {
    SoldesCentralisationKey key;
    double amount = 0;
};

// The last line that moved an account: its place in the walk times 4 plus how it moved it.
struct SoldesLastMove {
    qint64 order = -1;
    int num = 0;
    int month = 0;
};

// What the walk keeps of one account it meets.
struct SoldesAccount {
    int account = 0;
    // The collective of its class (0: none).
    int collective = 0;
    // A collective or a journal row: it may have centralisation lines.
    bool centralised = false;
    // A posted line is on it.
    bool reached = false;
    // Running totals over its own posted lines.
    SoldesTotals running;
    // SLDCENTRA: its own lines and, for a journal row, its journal's lines.
    bool balanced = false;
    SoldesTotals balance;
    int balanceLine = 0;
    // The sums of the lines of its class and of its journal, kept unrounded.
    bool collectiveSummed = false;
    SoldesSums collectiveSums;
    bool journalSummed = false;
    SoldesSums journalSums;
    SoldesLastMove lastMove;
    // The sums of its centralisation lines, debit and credit.
    bool offsetSet = false;
    SoldesTotals offset;
    // The centralisation line each side last added to.
    int centralisationMemo[2] = {-1, -1};
};

// The accounts the walk meets, each found by its number through a plain table for the numbers of
// CPT's rows, so that a line costs no hash look-up.
class SoldesAccounts {
public:
    explicit SoldesAccounts(int denseNumbers) : dense_(size_t(std::max(denseNumbers, 0)), -1) {}

    // The account's place, made when first met.
    int slot(int account)
    {
        if (account >= 0 && size_t(account) < dense_.size()) {
            int& known = dense_[size_t(account)];
            if (known < 0)
                known = add(account);
            return known;
        }
        const auto found = sparse_.constFind(account);
        if (found != sparse_.constEnd())
            return *found;
        const int made = add(account);
        sparse_.insert(account, made);
        return made;
    }

    SoldesAccount& at(int slot) { return accounts_[size_t(slot)]; }
    std::vector<SoldesAccount>& all() { return accounts_; }

private:
    int add(int account)
    {
        accounts_.emplace_back().account = account;
        return int(accounts_.size() - 1);
    }

    std::vector<int> dense_;
    QHash<int, int> sparse_;
    std::vector<SoldesAccount> accounts_;
};
// A posted line whose account has centralisation lines: its totals wait for their offset.
struct SoldesHeldLine {
    int num;
    int slot;
    int carried;
    SoldesTotals own;
    SoldesTotals journal;
};

// The journal rows by the integer 100 + NUMJRL whose last two digits are the journal's code.
class SoldesJournalRows {
public:
    void add(const QString& code, int row) { rows_.insert(code, row); }

    // 0: no journal row.
    int rowOf(qint64 key)
    {
        if (key < 0 || key >= denseKeys)
            return lookUp(key);
        int& known = dense_[size_t(key)];
        if (known < 0)
            known = lookUp(key);
        return known;
    }

private:
    static constexpr qint64 denseKeys = 1000;

    int lookUp(qint64 key) const { return rows_.value(QString::number(key).right(2), 0); }

    QHash<QString, int> rows_;
    std::vector<int> dense_ = std::vector<int>(size_t(denseKeys), -1);
};

// The posted lines' share of the rebuild, in one walk over them in their order: the running
// totals each line carries (written when they change), the centralisation lines, SLDCENTRA, and
// the last movement of each account they reach.
class SoldesRunningPass {
public:
    SoldesRunningPass(platform::db::Database db, int decimals) : db_(db), decimals_(decimals), accounts_(cptNumbers(db))
    {
        const Variant reopening(ReadPref(Pref::DateReouvertureExercice));
        if (platform::IsDate(reopening)) {
            reopening_ = platform::CDate(reopening);
            reopeningMonth_ = platform::Year(reopening_) * 100 + platform::Month(reopening_);
        }
    }

    void mapAccounts()
    {
        // The class map as Jet reads it.
        platform::db::NativeStatement classes(db_, platform::db::TranslateJetSql(soldesClassMap).sql.toUtf8().constData());
        while (classes.Step()) {
            const int collective = int(classes.Integer(1));
            accounts_.at(accounts_.slot(int(classes.Integer(0)))).collective = collective;
            accounts_.at(accounts_.slot(collective)).centralised = true;
        }
        // The first journal row of each code, codes compared as upper-case texts.
        platform::db::Recordset journals = db_.OpenRecordset(soldesJournalMap, platform::db::dbOpenSnapshot);
        for (; !journals.Eof(); journals.MoveNext()) {
            const int row = platform::CLng(journals.Value(u"JNUM"));
            journalRows_.add(ValueText(journals.Value(u"JL")).toUpper(), row);
            accounts_.at(accounts_.slot(row)).centralised = true;
        }
    }

    void walkPostedLines()
    {
        SoldesPostedLines posted = ReadSoldesPostedLines(db_, reopening_, reopeningMonth_);
        carried_ = std::move(posted.carried);
        markedOthers_ = std::move(posted.markedOthers);
        written_.reserve(posted.lines.size());
        for (const SoldesPostedLine& line : posted.lines)
            walkLine(line);
    }

    // The collective accounts and journal rows take the sums of their lines (all the collectives
    // first); then the closed accounts the lines reached reopen while their balance is not zero.
    void addAccountTotals()
    {
        platform::db::NativeStatement add(db_, soldesAddToAccount);
        add.BindInteger(3, decimals_);
        for (const bool journals : {false, true}) {
            for (const SoldesAccount& account : accounts_.all()) {
                if (!(journals ? account.journalSummed : account.collectiveSummed))
                    continue;
                const SoldesSums& sums = journals ? account.journalSums : account.collectiveSums;
                add.BindNumber(1, journals ? sums.credit : sums.debit);
                add.BindNumber(2, journals ? sums.debit : sums.credit);
                add.BindInteger(4, account.account);
                add.Run();
            }
        }
        platform::db::NativeStatement reopen(db_, soldesReopenAccount);
        reopen.BindInteger(2, decimals_);
        for (const SoldesAccount& account : accounts_.all()) {
            if (!account.reached)
                continue;
            reopen.BindInteger(1, account.account);
            reopen.Run();
        }
    }

    // The centralisation lines, created already centralised, each carrying the running totals of
    // its account over the centralisation lines before it.
    void insertCentralisationLines()
    {
        platform::db::Recordset rs = db_.OpenRecordset(QStringLiteral("ECR"), platform::db::dbOpenTable);
        QHash<int, SoldesTotals> running;
        for (const SoldesCentralisationLine& line : centralisation_) {
            const int account = line.key.account;
            const Variant date = monthStart(line.key.month);
            const double amount = soldesRound(line.amount, decimals_);
            SoldesTotals& totals = running[account];
            totals.add(amount, decimals_);
            SoldesAccount& centralised = accounts_.at(accounts_.slot(account));
            centralised.offsetSet = true;
            (amount < 0 ? centralised.offset.debit : centralised.offset.credit) += amount < 0 ? -amount : amount;
            rs.AddNew();
            rs.SetValue(u"NOECR", 0);
            rs.SetValue(u"AVANCE", Variant::Integer(0));
            rs.SetValue(u"NUMCPT", account);
            rs.SetValue(u"NUMJRL", 0);
            rs.SetValue(u"DATE", date);
            rs.SetValue(u"PIECE", QString());
            rs.SetValue(u"LIBELLE", QStringLiteral("* CENTRALISATION - ") + platform::Format(date, QStringLiteral("mm/yyyy"))
                                        + QStringLiteral(" *"));
            rs.SetValue(u"MT", amount);
            rs.SetValue(u"DEBIT_CPT", totals.debit);
            rs.SetValue(u"CREDIT_CPT", totals.credit);
            rs.SetValue(u"DEBIT_JNL", 0.0);
            rs.SetValue(u"CREDIT_JNL", 0.0);
            rs.SetValue(u"CENTRALISE", true);
            rs.Update();
        }
    }

    // The lines of accounts with centralisation lines, whose running totals start from the sums
    // of those lines; then the lines that are not posted.
    void writeHeldLines()
    {
        for (SoldesHeldLine& line : held_) {
            const SoldesAccount& account = accounts_.at(line.slot);
            if (account.offsetSet) {
                line.own.debit = platform::Round(line.own.debit + account.offset.debit, decimals_);
                line.own.credit = platform::Round(line.own.credit + account.offset.credit, decimals_);
            }
            writeLine(line.num, line.own, line.journal, line.carried);
        }
        held_ = {};
        carried_ = {};
        std::sort(written_.begin(), written_.end(),
                  [](const SoldesWrittenLine& a, const SoldesWrittenLine& b) { return a.num < b.num; });
        if (!written_.empty() && written_.size() * soldesPassShare >= size_t(walked_))
            writeLinesInOnePass();
        else
            writeLinesOneByOne();
        written_ = {};
        clearMarkedOthers();
    }

    // Few lines: each found by its number.
    void writeLinesOneByOne()
    {
        platform::db::NativeStatement write(db_, soldesWriteLine);
        for (const SoldesWrittenLine& line : written_) {
            write.BindInteger(1, line.num);
            for (int i = 0; i < 4; ++i)
                write.BindNumber(i + 2, line.totals[i]);
            write.Run();
        }
    }

    void clearMarkedOthers()
    {
        platform::db::NativeStatement clear(db_, soldesClearLine);
        for (const int num : markedOthers_) {
            clear.BindInteger(1, num);
            clear.Run();
        }
        markedOthers_ = {};
    }

    // Many lines (a first rebuild writes them all): one pass over ECR's rows in their order, each
    // changed row taking its totals from memory, costs less than a statement run per line.
    void writeLinesInOnePass()
    {
        SoldesWrittenSource source(written_);
        const platform::db::KeyedNumbersFunction function(db_, soldesWrittenFunction, source);
        platform::db::NativeStatement write(db_, soldesWriteLines);
        write.BindInteger(1, written_.front().num);
        write.BindInteger(2, written_.back().num);
        write.Run();
    }

    void writeAccounts()
    {
        platform::db::NativeStatement balance(
            db_, "INSERT INTO SLDCENTRA (NUMCPT, NUMECR, DEBIT, CREDIT) VALUES (?1, ?2, ?3, ?4)");
        for (const SoldesAccount& account : accounts_.all()) {
            if (!account.balanced)
                continue;
            balance.BindInteger(1, account.account);
            balance.BindInteger(2, account.balanceLine);
            balance.BindNumber(3, account.balance.debit);
            balance.BindNumber(4, account.balance.credit);
            balance.Run();
        }
        for (const char* statement : soldesMovedTable)
            native(statement);
        platform::db::NativeStatement lastMove(db_, "INSERT INTO temp.kvb_soldes_moved (K, SUB, CM, NUM) VALUES (?1, ?2, ?3, ?4)");
        for (const SoldesAccount& account : accounts_.all()) {
            const SoldesLastMove& last = account.lastMove;
            if (last.order < 0)
                continue;
            lastMove.BindInteger(1, account.account);
            lastMove.BindInteger(2, last.order % 4);
            if (last.month)
                lastMove.BindInteger(3, last.month);
            else
                lastMove.BindNull(3);
            lastMove.BindInteger(4, last.num);
            lastMove.Run();
        }
        // The dates are read as the layer reads them, from a snapshot of the few rows (one an account).
        platform::db::Recordset moved = db_.OpenRecordset(QString::fromLatin1(soldesLastMovements),
                                                          platform::db::dbOpenSnapshot, platform::db::dbSQLPassThrough);
        platform::db::NativeStatement movement(db_, "UPDATE CPT SET DERNMVT = ?1 WHERE NUM = ?2");
        for (; !moved.Eof(); moved.MoveNext()) {
            const Variant lineDate = moved.Value(MovedDate);
            const Variant label = moved.Value(MovedLabel);
            Variant date;
            switch (platform::CLng(moved.Value(MovedHow))) {
            case 0:
                date = monthStart(moved.Value(MovedMonth));
                break;
            case 2: {
                const Variant dernmvt2 = moved.Value(MovedDernmvt2);
                date = MovementDate(platform::IsDate(dernmvt2) ? dernmvt2 : LabelOrLineDate(label.text(), lineDate));
                break;
            }
            default:
                date = MovementDate(LabelOrLineDate(label.text(), lineDate));
                break;
            }
            movement.BindValue(1, date);
            movement.BindInteger(2, platform::CLng(moved.Value(MovedAccount)));
            movement.Run();
        }
        native(soldesMovedTable[0]);
    }

private:
    // The numbers of CPT's rows, which the accounts' plain table covers.
    static int cptNumbers(platform::db::Database db)
    {
        constexpr qint64 largest = 1 << 22;
        platform::db::NativeStatement highest(db, "SELECT MAX(NUM) FROM CPT");
        const qint64 numbers = highest.Step() ? highest.Integer(0) + 1 : 0;
        while (highest.Step()) {
        }
        return int(std::clamp<qint64>(numbers, 0, largest));
    }

    static void moved(SoldesAccount& account, qint64 order, int num, int month)
    {
        SoldesLastMove& last = account.lastMove;
        if (order > last.order)
            last = SoldesLastMove{order, num, month};
    }

    void walkLine(const SoldesPostedLine& line)
    {
        const int num = line.num;
        const int ownSlot = accounts_.slot(int(line.account));
        // An account number beyond CPT's numbers has no class.
        const int collective = line.account == int(line.account) ? accounts_.at(ownSlot).collective : 0;
        const int journal = journalRows_.rowOf(line.journalKey);
        const int collectiveSlot = collective ? accounts_.slot(collective) : -1;
        const int journalSlot = journal ? accounts_.slot(journal) : -1;
        const double amount = line.amount;
        const int sign = amount > 0 ? 1 : amount < 0 ? -1 : 0;
        const int month = line.month;
        // A debit as a positive amount on one side, any other amount on the other.
        const double debit = amount < 0 ? -amount : 0.0;
        const double credit = amount < 0 ? 0.0 : amount;
        const qint64 order = ++walked_ * 4;
        SoldesAccount& own = accounts_.at(ownSlot);
        own.reached = true;
        if (collective) {
            SoldesAccount& sums = accounts_.at(collectiveSlot);
            sums.collectiveSummed = true;
            sums.collectiveSums.debit += debit;
            sums.collectiveSums.credit += credit;
            moved(sums, order, num, month);
        }
        if (sign != 0)
            moved(own, order + 2, num, month);
        if (journal) {
            SoldesAccount& sums = accounts_.at(journalSlot);
            if (line.namesJournal) {
                sums.journalSummed = true;
                sums.journalSums.debit += debit;
                sums.journalSums.credit += credit;
            }
            moved(sums, order + 3, num, month);
        }
        if (collective)
            addToCentralisation(collectiveSlot, month, sign >= 0, amount);
        if (journal)
            addToCentralisation(journalSlot, month, sign <= 0, -amount);
        own.running.add(amount, decimals_);
        own.balanced = true;
        own.balance.add(amount, decimals_);
        own.balanceLine = num;
        SoldesTotals journalTotals;
        if (journal) {
            SoldesAccount& journalBalance = accounts_.at(journalSlot);
            journalBalance.balanced = true;
            journalBalance.balance.add(amount, decimals_);
            journalBalance.balanceLine = num;
            journalTotals = journalBalance.balance;
        }
        if (own.centralised)
            held_.push_back(SoldesHeldLine{num, ownSlot, line.carried, own.running, journalTotals});
        else
            writeLine(num, own.running, journalTotals, line.carried);
    }

    // A line takes its totals and the centralised mark, unless it carries them already.
    void writeLine(int num, const SoldesTotals& own, const SoldesTotals& journal, int carried)
    {
        if (carried >= 0) {
            const double* old = carried_[size_t(carried)].totals;
            if (old[0] == own.debit && old[1] == own.credit && old[2] == journal.debit && old[3] == journal.credit)
                return;
        }
        written_.push_back(SoldesWrittenLine{num, {own.debit, own.credit, journal.debit, journal.credit}});
    }

    void addToCentralisation(int slot, int month, bool side, double amount)
    {
        SoldesAccount& account = accounts_.at(slot);
        int& memo = account.centralisationMemo[side ? 1 : 0];
        if (memo < 0 || centralisation_[size_t(memo)].key.month != month) {
            const SoldesCentralisationKey key{account.account, month, side};
            auto found = centralisationPlaces_.constFind(key);
            if (found == centralisationPlaces_.constEnd()) {
                found = centralisationPlaces_.insert(key, int(centralisation_.size()));
                centralisation_.push_back(SoldesCentralisationLine{key, 0.0});
            }
            memo = *found;
        }
        double& total = centralisation_[size_t(memo)].amount;
        total = soldesRound(total + amount, decimals_);
    }

    // One statement in the engine's own SQL.
    void native(const char* sql)
    {
        db_.Execute(QString::fromLatin1(sql), {}, platform::db::dbSQLPassThrough);
    }

    // The first day of a month YYYYMM; Null for lines without a date.
    static Variant monthStart(int month)
    {
        if (month <= 0)
            return Variant::Null();
        return platform::DateSerial(month / 100, month % 100, 1);
    }
    static Variant monthStart(const Variant& month)
    {
        return month.isNull() ? Variant::Null() : monthStart(platform::CLng(month));
    }

    platform::db::Database db_;
    int decimals_;
    Variant reopening_;
    int reopeningMonth_ = 0; // YYYYMM
    SoldesAccounts accounts_;
    SoldesJournalRows journalRows_;
    // The centralisation lines in the order they are first reached, and each one's place by key.
    std::vector<SoldesCentralisationLine> centralisation_;
    QHash<SoldesCentralisationKey, int> centralisationPlaces_;
    std::vector<SoldesCarriedTotals> carried_;
    std::vector<int> markedOthers_;
    std::vector<SoldesHeldLine> held_;
    std::vector<SoldesWrittenLine> written_;
    qint64 walked_ = 0;
};

} // namespace

void CentraliseAllPostedLines(const std::function<void(double)>& progress)
{
    platform::db::Database db = MainDb();
    const int decimals = IsCfpArea() ? 0 : 2;

    progress(0.0);
    SoldesRunningPass pass(db, decimals);
    pass.mapAccounts();
    progress(0.2);
    pass.walkPostedLines();
    pass.addAccountTotals();
    progress(0.6);
    pass.insertCentralisationLines();
    pass.writeHeldLines();
    progress(0.9);
    pass.writeAccounts();
    progress(1.0);
}

} // namespace kvb
