#include "schema/rebuild/soldescentralisation.h"

#include "core/records/maindb.h"
#include "core/settings/officearea.h"
#include "core/records/prefs.h"
#include "schema/rebuild/movementdates.h"
#include "platform/db/daoconstants.h"
#include "platform/db/jet/jetsql.h"
#include "platform/vb/conversions.h"
#include "platform/vb/dates.h"
#include "platform/vb/format.h"

#include <QHash>
#include <QSet>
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

// The work tables of the rebuild, in the engine's own SQL (pass-through): the posted lines in
// their order (SEQ), each with its account (ACC), the collective of its class (COLL), its journal
// row (JNUM; JN the same for a line that names its journal), its amount on each side (D, C: a
// debit as a positive amount) and its sign (SG), the month it is centralised in (CM, "YYYY-MM"),
// and the running totals and mark it carries now (ODC…OCE), so that only the lines that change are
// written.
const char* const soldesStageTables[] = {
    "DROP TABLE IF EXISTS temp.kvb_soldes_lines",
    "DROP TABLE IF EXISTS temp.kvb_soldes_coll",
    "DROP TABLE IF EXISTS temp.kvb_soldes_jrl",
    "CREATE TEMP TABLE kvb_soldes_coll (ACC INTEGER PRIMARY KEY, COLL INTEGER)",
    "CREATE TEMP TABLE kvb_soldes_jrl (CODE TEXT PRIMARY KEY, JNUM INTEGER)",
    "CREATE TEMP TABLE kvb_soldes_lines (SEQ INTEGER PRIMARY KEY, NUM INTEGER, ACC INTEGER, COLL INTEGER, "
    "JNUM INTEGER, JN INTEGER, D REAL, C REAL, SG INTEGER, CM TEXT, "
    "ODC REAL, OCC REAL, ODJ REAL, OCJ REAL, OCE INTEGER)",
};

// ?1: the reopening date and ?2 its month, lines before it being centralised in that month (both
// Null without reopening).
const char soldesStageLines[] =
    "INSERT INTO temp.kvb_soldes_lines (NUM, ACC, COLL, JNUM, JN, D, C, SG, CM, ODC, OCC, ODJ, OCJ, OCE) "
    "SELECT E.NUM, CAST(IFNULL(E.NUMCPT, 0) AS INTEGER), K.COLL, J.JNUM, IIF(E.NUMJRL IS NULL, NULL, J.JNUM), "
    "CASE WHEN IFNULL(E.MT, 0) < 0 THEN -E.MT ELSE 0 END, CASE WHEN IFNULL(E.MT, 0) >= 0 THEN IFNULL(E.MT, 0) ELSE 0 END, "
    "CASE WHEN IFNULL(E.MT, 0) > 0 THEN 1 WHEN IFNULL(E.MT, 0) < 0 THEN -1 ELSE 0 END, "
    "CASE WHEN E.\"DATE\" IS NULL THEN NULL WHEN E.\"DATE\" < ?1 THEN ?2 ELSE substr(E.\"DATE\", 1, 7) END, "
    "E.DEBIT_CPT, E.CREDIT_CPT, E.DEBIT_JNL, E.CREDIT_JNL, E.CENTRALISE "
    "FROM ECR AS E LEFT JOIN temp.kvb_soldes_coll AS K ON K.ACC = CAST(IFNULL(E.NUMCPT, 0) AS INTEGER) "
    "LEFT JOIN temp.kvb_soldes_jrl AS J ON J.CODE = substr(CAST(CAST(100 + IFNULL(E.NUMJRL, 0) AS INTEGER) AS TEXT), -2) "
    "WHERE (+E.AVANCE = 0 OR +E.AVANCE IS NULL) AND E.NOECR <> 0 ORDER BY E.NOECR, E.NUM";

// The totals of the collective accounts (the lines of their class) and of the journal rows (the
// lines of their journal, on the opposite side), and the reopening of a closed account that a
// line reaches while its balance is not zero. ?1: the decimals.
const char* const soldesAccountTotals[] = {
    "UPDATE CPT SET DEBIT = JET_ROUND(DEBIT + S.D, ?1), CREDIT = JET_ROUND(CREDIT + S.C, ?1) FROM ("
    "SELECT COLL AS K, SUM(D) AS D, SUM(C) AS C FROM temp.kvb_soldes_lines WHERE COLL IS NOT NULL GROUP BY COLL) AS S "
    "WHERE CPT.NUM = S.K",
    "UPDATE CPT SET DEBIT = JET_ROUND(DEBIT + S.C, ?1), CREDIT = JET_ROUND(CREDIT + S.D, ?1) FROM ("
    "SELECT JN AS K, SUM(D) AS D, SUM(C) AS C FROM temp.kvb_soldes_lines WHERE JN IS NOT NULL GROUP BY JN) AS S "
    "WHERE CPT.NUM = S.K",
    "UPDATE CPT SET CLOSAISIE = 0 WHERE CLOSAISIE = 1 AND JET_ROUND(CREDIT - DEBIT, ?1) <> 0 "
    "AND NUM IN (SELECT ACC FROM temp.kvb_soldes_lines)",
};

// The lines that are not posted carry no running total and are not centralised (the
// centralisation lines, made just before, aside).
const char soldesResetOtherLines[] =
    "UPDATE ECR SET CENTRALISE = 0, DEBIT_CPT = 0, CREDIT_CPT = 0, DEBIT_JNL = 0, CREDIT_JNL = 0 "
    "WHERE NOECR IS NOT 0 AND NOT IFNULL((AVANCE = 0 OR AVANCE IS NULL) AND NOECR <> 0, 0) AND (CENTRALISE IS NOT 0 "
    "OR DEBIT_CPT IS NOT 0 OR CREDIT_CPT IS NOT 0 OR DEBIT_JNL IS NOT 0 OR CREDIT_JNL IS NOT 0)";

// The last line that moved each account, and how (SUB 0: as a collective, 2: as its own account
// with an amount, 3: as a journal row), with the values the date is taken from.
const char soldesLastMovements[] =
    "SELECT M.K AS K, M.O % 4 AS SUB, E.\"DATE\", E.LIBELLE, E.DERNMVT2 FROM ("
    "SELECT K, max(O) AS O FROM ("
    "SELECT COLL AS K, SEQ * 4 AS O FROM temp.kvb_soldes_lines WHERE COLL IS NOT NULL UNION ALL "
    "SELECT ACC, SEQ * 4 + 2 FROM temp.kvb_soldes_lines WHERE SG <> 0 UNION ALL "
    "SELECT JNUM, SEQ * 4 + 3 FROM temp.kvb_soldes_lines WHERE JNUM IS NOT NULL) GROUP BY K) AS M "
    "JOIN temp.kvb_soldes_lines AS L ON L.SEQ = M.O / 4 JOIN ECR AS E ON E.NUM = L.NUM";

// A block of the work table's lines, in their order, from a SEQ on.
const char soldesReadLines[] =
    "SELECT SEQ, NUM, ACC, COLL, JNUM, D, C, CM, ODC, OCC, ODJ, OCJ, OCE FROM temp.kvb_soldes_lines "
    "WHERE SEQ > ?1 ORDER BY SEQ LIMIT ?2";
constexpr int kSoldesBlock = 8192;

enum SoldesColumn { SeqColumn, NumColumn, AccColumn, CollColumn, JnumColumn, DebitColumn, CreditColumn, MonthColumn,
                    OldDebitCpt, OldCreditCpt, OldDebitJnl, OldCreditJnl, OldCentralise };

// One centralisation line: an account, a month ("YYYY-MM", "-" without a date) and a side
// (true: the line's amount counts as it is).
struct SoldesCentralisationKey {
    int account;
    QString month;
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
            reopeningMonth_ = firstOfMonth(reopening_);
        }
    }

    void stageLines()
    {
        // A rollback takes the work tables away with the rest. The work table of a large year
        // stays in memory rather than going through a temporary file page by page.
        native("PRAGMA temp.cache_size = -262144");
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
        const Variant month =
            reopeningMonth_.isEmpty()
                ? Variant::Null()
                : Variant(QString::asprintf("%04d-%02d", platform::Year(reopeningMonth_), platform::Month(reopeningMonth_)));
        native(soldesStageLines, {reopening_.isEmpty() ? Variant::Null() : reopening_, month});
    }

    void addAccountTotals()
    {
        for (const char* statement : soldesAccountTotals)
            native(statement, {decimals_});
    }

    void walkPostedLines()
    {
        double last = 0;
        for (bool more = true; more;) {
            platform::db::Recordset rs =
                db_.OpenRecordset(QString::fromLatin1(soldesReadLines), platform::db::dbOpenSnapshot,
                                  {last, kSoldesBlock}, platform::db::dbSQLPassThrough);
            int read = 0;
            for (; !rs.Eof(); rs.MoveNext(), ++read) {
                last = rs.Value(SeqColumn).number();
                walkLine(rs);
            }
            more = read == kSoldesBlock;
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
        native(soldesResetOtherLines);
    }

    void writeAccounts()
    {
        for (auto it = balances_.cbegin(); it != balances_.cend(); ++it)
            native("INSERT INTO SLDCENTRA (NUMCPT, NUMECR, DEBIT, CREDIT) VALUES (?1, ?2, ?3, ?4)",
                   {it.key(), it->lastLine, it->totals.debit, it->totals.credit});
        platform::db::Recordset moved = db_.OpenRecordset(QString::fromLatin1(soldesLastMovements),
                                                          platform::db::dbOpenSnapshot, platform::db::dbSQLPassThrough);
        for (; !moved.Eof(); moved.MoveNext()) {
            const Variant lineDate = moved.Value(u"DATE");
            const Variant label = moved.Value(u"LIBELLE");
            Variant date;
            switch (platform::CLng(moved.Value(u"SUB"))) {
            case 0:
                date = centralisationDate(lineDate);
                break;
            case 2: {
                const Variant dernmvt2 = moved.Value(u"DERNMVT2");
                date = MovementDate(platform::IsDate(dernmvt2) ? dernmvt2 : LabelOrLineDate(label.text(), lineDate));
                break;
            }
            default:
                date = MovementDate(LabelOrLineDate(label.text(), lineDate));
                break;
            }
            native("UPDATE CPT SET DERNMVT = ?1 WHERE NUM = ?2", {date, moved.Value(u"K")});
        }
        dropStage();
    }

private:
    struct Balance {
        SoldesTotals totals;
        int lastLine = 0;
    };

    void walkLine(const platform::db::Recordset& rs)
    {
        const int num = int(rs.Value(NumColumn).number());
        const int account = int(rs.Value(AccColumn).number());
        const Variant collectiveValue = rs.Value(CollColumn);
        const Variant journalValue = rs.Value(JnumColumn);
        const int collective = collectiveValue.isNull() ? 0 : int(collectiveValue.number());
        const int journal = journalValue.isNull() ? 0 : int(journalValue.number());
        // Back from the two sides, exactly the amount (and its sign, 0 for no amount).
        const double amount = rs.Value(CreditColumn).number() - rs.Value(DebitColumn).number();
        const int sign = amount > 0 ? 1 : amount < 0 ? -1 : 0;
        const Variant monthValue = rs.Value(MonthColumn);
        const QString month = monthValue.isNull() ? QStringLiteral("-") : monthValue.text();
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
        for (int i = 0; i < 5; ++i) {
            const Variant value = rs.Value(OldDebitCpt + i);
            old[i] = value.isNull() ? std::nan("") : value.number();
        }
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
        native("UPDATE ECR SET DEBIT_CPT = ?1, CREDIT_CPT = ?2, DEBIT_JNL = ?3, CREDIT_JNL = ?4, CENTRALISE = -1 "
               "WHERE NUM = ?5",
               {own.debit, own.credit, journal.debit, journal.credit, num});
    }

    void addToCentralisation(int account, const QString& month, bool side, double amount)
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
        native("PRAGMA temp.cache_size = -2000");
    }

    static Variant firstOfMonth(const Variant& date)
    {
        return platform::DateSerial(platform::Year(date), platform::Month(date), 1);
    }

    // The first day of a month "YYYY-MM"; Null for lines without a date.
    static Variant monthStart(const QString& month)
    {
        if (month.size() != 7)
            return Variant::Null();
        return platform::DateSerial(month.left(4).toInt(), month.mid(5, 2).toInt(), 1);
    }

    // The first of the line's month, or of the reopening month for a line dated before it.
    Variant centralisationDate(const Variant& lineDate) const
    {
        if (!platform::IsDate(lineDate))
            return Variant::Null();
        if (!reopeningMonth_.isEmpty() && lineDate.number() < reopening_.number())
            return reopeningMonth_;
        return firstOfMonth(lineDate);
    }

    platform::db::Database db_;
    int decimals_;
    Variant reopening_;
    Variant reopeningMonth_;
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
};

} // namespace

void CentraliseAllPostedLines(const std::function<void(double)>& progress)
{
    platform::db::Database db = MainDb();
    const int decimals = IsCfpArea() ? 0 : 2;

    progress(0.0);
    SoldesRunningPass pass(db, decimals);
    pass.stageLines();
    pass.addAccountTotals();
    progress(0.2);
    pass.walkPostedLines();
    progress(0.6);
    pass.insertCentralisationLines();
    pass.writeHeldLines();
    progress(0.9);
    pass.writeAccounts();
    progress(1.0);
}

} // namespace kvb
