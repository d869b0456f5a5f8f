#include "schema/rebuild/soldescentralisation.h"

#include "core/records/maindb.h"
#include "core/settings/officearea.h"
#include "core/records/prefs.h"
#include "schema/rebuild/movementdates.h"
#include "platform/db/daoconstants.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/keyedfunction.h"
#include "platform/db/nativestatement.h"
#include "platform/vb/conversions.h"
#include "platform/vb/dates.h"
#include "platform/vb/format.h"

#include <QHash>
#include <QSet>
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

// The rebuild's own tables, in the engine's own SQL (pass-through): the collective of each
// auxiliary account's class, the journal row of each journal code, and the last line that moved
// each account.
const char* const soldesStageTables[] = {
    "DROP TABLE IF EXISTS temp.kvb_soldes_coll",
    "DROP TABLE IF EXISTS temp.kvb_soldes_jrl",
    "DROP TABLE IF EXISTS temp.kvb_soldes_moved",
    "CREATE TEMP TABLE kvb_soldes_coll (ACC INTEGER PRIMARY KEY, COLL INTEGER)",
    "CREATE TEMP TABLE kvb_soldes_jrl (CODE TEXT PRIMARY KEY, JNUM INTEGER)",
    "CREATE TEMP TABLE kvb_soldes_moved (K INTEGER PRIMARY KEY, SUB INTEGER, CM INTEGER, NUM INTEGER)",
};

// The posted lines in their order, each with its account (ACC), the collective of its class
// (COLL), its journal row (JNUM) and whether the line names its journal (JN), its amount (MT, 0
// for none), the month it is centralised in (CM, YYYYMM) and the running totals and mark it
// carries now (ODC…OCE), so that only the lines that change are written. ?1: the reopening date
// and ?2 its month, lines before it being centralised in that month (both Null without reopening).
const char soldesPostedLines[] =
    "SELECT E.NUM, CAST(IFNULL(E.NUMCPT, 0) AS INTEGER), K.COLL, J.JNUM, E.NUMJRL IS NOT NULL, IFNULL(E.MT, 0), "
    "CASE WHEN E.\"DATE\" IS NULL THEN NULL WHEN E.\"DATE\" < ?1 THEN ?2 "
    "ELSE CAST(substr(E.\"DATE\", 1, 4) || substr(E.\"DATE\", 6, 2) AS INTEGER) END, "
    "E.DEBIT_CPT, E.CREDIT_CPT, E.DEBIT_JNL, E.CREDIT_JNL, E.CENTRALISE "
    "FROM ECR AS E LEFT JOIN temp.kvb_soldes_coll AS K ON K.ACC = CAST(IFNULL(E.NUMCPT, 0) AS INTEGER) "
    "LEFT JOIN temp.kvb_soldes_jrl AS J ON J.CODE = substr(CAST(CAST(100 + IFNULL(E.NUMJRL, 0) AS INTEGER) AS TEXT), -2) "
    "WHERE (+E.AVANCE = 0 OR +E.AVANCE IS NULL) AND E.NOECR <> 0 ORDER BY E.NOECR, E.NUM";

enum SoldesColumn { NumColumn, AccColumn, CollColumn, JnumColumn, NamesJournalColumn, AmountColumn, MonthColumn,
                    OldDebitCpt, OldCreditCpt, OldDebitJnl, OldCreditJnl, OldCentralise };

// The totals of a collective account (the lines of its class) and of a journal row (the lines
// of its journal, on the opposite side), and the reopening of a closed account that a line
// reaches while its balance is not zero. ?3 (?2 for the reopening): the decimals.
const char soldesAddToAccount[] =
    "UPDATE CPT SET DEBIT = JET_ROUND(DEBIT + ?1, ?3), CREDIT = JET_ROUND(CREDIT + ?2, ?3) WHERE NUM = ?4";
const char soldesReopenAccount[] =
    "UPDATE CPT SET CLOSAISIE = 0 WHERE NUM = ?1 AND CLOSAISIE = 1 AND JET_ROUND(CREDIT - DEBIT, ?2) <> 0";

// The lines that are not posted carry no running total and are not centralised (the
// centralisation lines, made just before, aside).
const char soldesResetOtherLines[] =
    "UPDATE ECR SET CENTRALISE = 0, DEBIT_CPT = 0, CREDIT_CPT = 0, DEBIT_JNL = 0, CREDIT_JNL = 0 "
    "WHERE NOECR IS NOT 0 AND NOT IFNULL((AVANCE = 0 OR AVANCE IS NULL) AND NOECR <> 0, 0) AND (CENTRALISE IS NOT 0 "
    "OR DEBIT_CPT IS NOT 0 OR CREDIT_CPT IS NOT 0 OR DEBIT_JNL IS NOT 0 OR CREDIT_JNL IS NOT 0)";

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
// their order, so the row found last is tried first.
class SoldesWrittenSource : public platform::db::KeyedNumbersSource {
public:
    explicit SoldesWrittenSource(const std::vector<SoldesWrittenLine>& lines) : lines_(lines) {}

    bool Find(qint64 key) override
    {
        if (current_ < lines_.size() && lines_[current_].num == key)
            return true;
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
    int order = 0; // the centralisation lines are numbered in the order they are first reached
    double amount = 0;
};

// A posted line whose account has centralisation lines: its totals wait for their offset.
struct SoldesHeldLine {
    int num;
    int account;
    SoldesTotals own;
    SoldesTotals journal;
    double old[5];
};

// The posted lines' share of the rebuild, in one walk over the work table in the lines' order:
// the running totals each line carries (written when they change), the centralisation lines,
// SLDCENTRA, and the last movement of each account they reach.
class SoldesRunningPass {
public:
    SoldesRunningPass(platform::db::Database db, int decimals) : db_(db), decimals_(decimals)
    {
        const Variant reopening(ReadPref(Pref::DateReouvertureExercice));
        if (platform::IsDate(reopening)) {
            reopening_ = platform::CDate(reopening);
            reopeningMonth_ = platform::Year(reopening_) * 100 + platform::Month(reopening_);
        }
    }

    void mapAccounts()
    {
        // A rollback takes the rebuild's tables away with the rest.
        for (const char* statement : soldesStageTables)
            native(statement);
        // The class map as Jet reads it, kept in one statement.
        db_.Execute(QStringLiteral("INSERT INTO temp.kvb_soldes_coll (ACC, COLL) ")
                        + platform::db::TranslateJetSql(soldesClassMap).sql,
                    {}, platform::db::dbSQLPassThrough);
        platform::db::Recordset collectives = db_.OpenRecordset(
            QStringLiteral("SELECT DISTINCT COLL FROM temp.kvb_soldes_coll"), platform::db::dbOpenSnapshot,
            platform::db::dbSQLPassThrough);
        for (; !collectives.Eof(); collectives.MoveNext())
            centralised_.insert(platform::CLng(collectives.Value(0)));
        // The first journal row of each code, codes compared as upper-case texts.
        platform::db::Recordset journals = db_.OpenRecordset(soldesJournalMap, platform::db::dbOpenSnapshot);
        for (; !journals.Eof(); journals.MoveNext()) {
            const int row = platform::CLng(journals.Value(u"JNUM"));
            native("INSERT OR REPLACE INTO temp.kvb_soldes_jrl (CODE, JNUM) VALUES (?1, ?2)",
                   {platform::CStr(journals.Value(u"JL")).toUpper(), row});
            centralised_.insert(row);
        }
    }

    void walkPostedLines()
    {
        platform::db::NativeStatement lines(db_, soldesPostedLines);
        if (reopening_.isEmpty()) {
            lines.BindNull(1);
            lines.BindNull(2);
        } else {
            lines.BindValue(1, reopening_);
            lines.BindInteger(2, reopeningMonth_);
        }
        while (lines.Step())
            walkLine(lines);
    }

    // The collective accounts and journal rows take the sums of their lines (all the collectives
    // first); then the closed accounts the lines reached reopen while their balance is not zero.
    void addAccountTotals()
    {
        platform::db::NativeStatement add(db_, soldesAddToAccount);
        add.BindInteger(3, decimals_);
        for (const auto* sums : {&collectiveSums_, &journalSums_}) {
            const bool opposite = sums == &journalSums_;
            for (auto it = sums->cbegin(); it != sums->cend(); ++it) {
                add.BindNumber(1, opposite ? it->credit : it->debit);
                add.BindNumber(2, opposite ? it->debit : it->credit);
                add.BindInteger(4, it.key());
                add.Run();
            }
        }
        platform::db::NativeStatement reopen(db_, soldesReopenAccount);
        reopen.BindInteger(2, decimals_);
        for (const int account : reached_) {
            reopen.BindInteger(1, account);
            reopen.Run();
        }
    }

    // The centralisation lines, created already centralised, each carrying the running totals of
    // its account over the centralisation lines before it.
    void insertCentralisationLines()
    {
        std::vector<std::pair<const SoldesCentralisationKey*, const SoldesCentralisationLine*>> ordered(
            centralisation_.size());
        for (auto it = centralisation_.cbegin(); it != centralisation_.cend(); ++it)
            ordered[size_t(it->order)] = {&it.key(), &it.value()};
        platform::db::Recordset rs = db_.OpenRecordset(QStringLiteral("ECR"), platform::db::dbOpenTable);
        QHash<int, SoldesTotals> running;
        for (const auto& [key, line] : ordered) {
            const int account = key->account;
            const Variant date = monthStart(key->month);
            const double amount = soldesRound(line->amount, decimals_);
            SoldesTotals& totals = running[account];
            totals.add(amount, decimals_);
            SoldesTotals& offset = offsets_[account];
            (amount < 0 ? offset.debit : offset.credit) += amount < 0 ? -amount : amount;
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
            const auto offset = offsets_.constFind(line.account);
            if (offset != offsets_.constEnd()) {
                line.own.debit = platform::Round(line.own.debit + offset->debit, decimals_);
                line.own.credit = platform::Round(line.own.credit + offset->credit, decimals_);
            }
            writeLine(line.num, line.own, line.journal, line.old);
        }
        std::sort(written_.begin(), written_.end(),
                  [](const SoldesWrittenLine& a, const SoldesWrittenLine& b) { return a.num < b.num; });
        if (!written_.empty() && written_.size() * soldesPassShare >= size_t(walked_))
            writeLinesInOnePass();
        else
            writeLinesOneByOne();
        written_ = {};
        native(soldesResetOtherLines);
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
        for (auto it = balances_.cbegin(); it != balances_.cend(); ++it) {
            balance.BindInteger(1, it.key());
            balance.BindInteger(2, it->lastLine);
            balance.BindNumber(3, it->totals.debit);
            balance.BindNumber(4, it->totals.credit);
            balance.Run();
        }
        platform::db::NativeStatement lastMove(db_, "INSERT INTO temp.kvb_soldes_moved (K, SUB, CM, NUM) VALUES (?1, ?2, ?3, ?4)");
        for (auto it = lastMoves_.cbegin(); it != lastMoves_.cend(); ++it) {
            lastMove.BindInteger(1, it.key());
            lastMove.BindInteger(2, it->order % 4);
            if (it->month)
                lastMove.BindInteger(3, it->month);
            else
                lastMove.BindNull(3);
            lastMove.BindInteger(4, it->num);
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
        dropStage();
    }

private:
    struct Balance {
        SoldesTotals totals;
        int lastLine = 0;
    };

    // The last line that moved an account: its place in the walk times 4 plus how it moved it.
    struct LastMove {
        qint64 order = -1;
        int num = 0;
        int month = 0;
    };

    void moved(int account, qint64 order, int num, int month)
    {
        LastMove& last = lastMoves_[account];
        if (order > last.order)
            last = LastMove{order, num, month};
    }

    void walkLine(const platform::db::NativeStatement& line)
    {
        const int num = int(line.Integer(NumColumn));
        const int account = int(line.Integer(AccColumn));
        // Null (no collective, no journal) reads as 0, which is no account.
        const int collective = int(line.Integer(CollColumn));
        const int journal = int(line.Integer(JnumColumn));
        const double amount = line.Number(AmountColumn);
        const int sign = amount > 0 ? 1 : amount < 0 ? -1 : 0;
        const int month = int(line.Integer(MonthColumn));
        // A debit as a positive amount on one side, any other amount on the other.
        const double debit = amount < 0 ? -amount : 0.0;
        const double credit = amount < 0 ? 0.0 : amount;
        const qint64 order = ++walked_ * 4;
        reached_.insert(account);
        if (collective) {
            SoldesSums& sums = collectiveSums_[collective];
            sums.debit += debit;
            sums.credit += credit;
            moved(collective, order, num, month);
        }
        if (sign != 0)
            moved(account, order + 2, num, month);
        if (journal) {
            if (line.Integer(NamesJournalColumn)) {
                SoldesSums& sums = journalSums_[journal];
                sums.debit += debit;
                sums.credit += credit;
            }
            moved(journal, order + 3, num, month);
        }
        if (collective)
            addToCentralisation(collective, month, sign >= 0, amount);
        if (journal)
            addToCentralisation(journal, month, sign <= 0, -amount);
        SoldesTotals& own = running_[account];
        own.add(amount, decimals_);
        Balance& ownBalance = balances_[account];
        ownBalance.totals.add(amount, decimals_);
        ownBalance.lastLine = num;
        SoldesTotals journalTotals;
        if (journal) {
            Balance& journalBalance = balances_[journal];
            journalBalance.totals.add(amount, decimals_);
            journalBalance.lastLine = num;
            journalTotals = journalBalance.totals;
        }
        double old[5];
        for (int i = 0; i < 5; ++i)
            old[i] = line.IsNull(OldDebitCpt + i) ? std::nan("") : line.Number(OldDebitCpt + i);
        if (centralised_.contains(account))
            held_.push_back(SoldesHeldLine{num, account, own, journalTotals, {old[0], old[1], old[2], old[3], old[4]}});
        else
            writeLine(num, own, journalTotals, old);
    }

    // A line takes its totals and the centralised mark, unless it carries them already.
    void writeLine(int num, const SoldesTotals& own, const SoldesTotals& journal, const double* old)
    {
        if (old[0] == own.debit && old[1] == own.credit && old[2] == journal.debit && old[3] == journal.credit
            && old[4] == -1)
            return;
        written_.push_back(SoldesWrittenLine{num, {own.debit, own.credit, journal.debit, journal.credit}});
    }

    void addToCentralisation(int account, int month, bool side, double amount)
    {
        const SoldesCentralisationKey key{account, month, side};
        auto found = centralisation_.find(key);
        if (found == centralisation_.end())
            found = centralisation_.insert(key, SoldesCentralisationLine{int(centralisation_.size()), 0.0});
        found->amount = soldesRound(found->amount + amount, decimals_);
    }

    // One statement in the engine's own SQL.
    void native(const char* sql, const QList<Variant>& parameters = {})
    {
        db_.Execute(QString::fromLatin1(sql), parameters, platform::db::dbSQLPassThrough);
    }

    void dropStage()
    {
        for (const char* statement : soldesStageTables) {
            if (qstrncmp(statement, "DROP", 4) == 0)
                native(statement);
        }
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
    // The accounts that may have centralisation lines: collectives and journal rows.
    QSet<int> centralised_;
    // Running totals of each account over its own posted lines.
    QHash<int, SoldesTotals> running_;
    // SLDCENTRA: an account's own lines and, for a journal row, its journal's lines.
    QHash<int, Balance> balances_;
    QHash<SoldesCentralisationKey, SoldesCentralisationLine> centralisation_;
    // The sums of each account's centralisation lines, debit and credit.
    QHash<int, SoldesTotals> offsets_;
    std::vector<SoldesHeldLine> held_;
    std::vector<SoldesWrittenLine> written_;
    // The sums of the lines of each collective's class and of each journal, kept unrounded.
    QHash<int, SoldesSums> collectiveSums_;
    QHash<int, SoldesSums> journalSums_;
    // The accounts of the posted lines, and the last line that moved each account.
    QSet<int> reached_;
    QHash<int, LastMove> lastMoves_;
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
