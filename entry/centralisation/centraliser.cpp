/*
 * Carries posted but uncentralised entry lines into the collective and journal accounts, their
 * monthly lines in ECR and the running totals in SLDCENTRA. The run reads the pending lines, walks
 * them in entry order while changing cached copies of the rows, and then writes the caches; the
 * running totals of the monthly lines' accounts are recomputed last, from the rows just written.
 * Centraliser wraps the run in one transaction that is rolled back on failure. Amounts are signed,
 * negative for a debit, and zero counts as a credit.
 */
#include "entry/centralisation/centraliser.h"

#include "accounts/records/classtable.h"
#include "core/amounts/amounts.h"
#include "core/records/books/auxclasses.h"
#include "core/ini/rentproglink.h"
#include "core/records/recordset/records.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officearea.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/recordset/recordset.h"
#include "schema/rebuild/centralisedlines.h"
#include "schema/rebuild/movementdates.h"
#include "platform/db/files/workspace.h"
#include "entry/simplified/zuqedition.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/format/format.h"

#include <QHash>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace kvb {

namespace {

std::function<void()>& centraAfter()
{
    static std::function<void()> after;
    return after;
}

using platform::Variant;

// Null and empty columns count as 0; any other value is converted.
double centraNumber(const Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

// A CPT row as the run changes it; written back at the end.
struct CentraAccount {
    QString classe;
    double debit = 0;
    double credit = 0;
    int closaisie = 0;
    Variant dernmvt;
    // One flag per group of columns, so that writeAccounts updates only what the run changed and
    // leaves the other columns of the row alone.
    bool totalsChanged = false;
    bool closaisieChanged = false;
    bool dernmvtChanged = false;
};

// A SLDCENTRA row: the running totals of an account or journal row.
struct CentraRunning {
    qint32 rowNum = 0; // 0: not yet in the table
    double debit = 0;
    double credit = 0;
    qint32 lastLine = 0;

    void add(double amount)
    {
        // A debit is added as a positive figure: from debit 50, an amount of -20 gives debit 70
        // and leaves credit alone. Rounding at each step keeps binary residue from building up
        // over many lines.
        if (amount < 0)
            debit = RoundMtFormat(debit - amount, 0);
        else
            credit = RoundMtFormat(credit + amount, 0);
    }
};

// A monthly centralisation line: account, first day of the month, credit side (MT >= 0).
using CentraKey = std::tuple<qint32, double, bool>;

// The amount keeps its sign, so a debit line holds a negative sum. The order field is the rank in
// which the run first reached the line, needed because the map sorts by key instead.
struct CentraMonthly {
    qint32 rowNum = 0; // 0: to be created
    Variant date;
    double mt = 0;
    int order = 0;
};

// A posted line waiting for its centralisation, as the walk reads it.
struct PendingLine {
    qint32 num = 0;
    qint32 account = 0;
    double journal = 0; // NUMJRL: the journal's number, or the debit account of a ZUQ operation row
    double mt = 0;
    Variant date;
    QString label;
    Variant dernmvt2;
    QString piece;
};

// Copies of both totals as they stood just after this line; the journal part stays at zero when
// the line has no journal row.
struct CentraLine {
    qint32 num = 0;
    CentraRunning account;
    CentraRunning journal;
};

class CentraRun {
public:
    CentraRun() : db_(MainDb()), zuq_(IsZuqEdition())
    {
        // Without a valid date in the preference reopeningMonth_ stays empty, and
        // centralisationDate then uses each line's own month.
        const Variant reopening(ReadPref(Pref::DateReouvertureExercice));
        if (platform::IsDate(reopening)) {
            reopening_ = platform::CDate(reopening).number();
            reopeningMonth_ = firstOfMonth(platform::CDate(reopening));
        }
        loadClasses();
    }

    void run()
    {
        const std::vector<PendingLine> pending = readPendingLines();
        if (pending.empty())
            return;
        readPendingAccounts(pending);
        // MarkAnalyticExtractionFor is called line by line until one call returns true, then no
        // more in this run.
        bool analyticMarked = false;
        for (const PendingLine& line : pending) {
            centralise(line);
            // Marked centralised, each line is saved with the entry-table hooks.
            if (!analyticMarked)
                analyticMarked = MarkAnalyticExtractionFor(line.label, line.piece);
        }
        writeLines();
        // The monthly lines must be in ECR before the last step, which reads them back from the
        // table to compute their running totals.
        writeMonthly();
        writeRunning();
        writeAccounts();
        recomputeCentralisationAccounts();
    }

private:
    static double nativeNumber(const platform::db::NativeStatement& rs, int column)
    {
        return rs.IsNull(column) ? 0.0 : rs.Number(column);
    }

    // The posted lines not yet centralised, in entry order, read once. Each half of the query
    // (AVANCE 0, AVANCE Null) goes through the index on CENTRALISE and AVANCE, so that the advance
    // lines, uncentralised until they are posted, are never read. A Null number reads as 0.
    static std::vector<PendingLine> readPendingLines()
    {
        using platform::db::DaoType;
        // The two halves cannot share a row, so UNION ALL repeats nothing. NOECR is selected only
        // to sort by; the loop does not read it.
        platform::db::NativeStatement lines(
            MainDb(), "SELECT NUM, NUMCPT, NUMJRL, MT, DATE, LIBELLE, DERNMVT2, PIECE, NOECR FROM ECR WHERE CENTRALISE=0 AND AVANCE=0 "
                      "UNION ALL SELECT NUM, NUMCPT, NUMJRL, MT, DATE, LIBELLE, DERNMVT2, PIECE, NOECR FROM ECR "
                      "WHERE CENTRALISE=0 AND AVANCE IS NULL ORDER BY NOECR, NUM");
        std::vector<PendingLine> pending;
        while (lines.Step()) {
            pending.push_back({qint32(lines.Integer(0)), qint32(lines.Number(1)), lines.Number(2), lines.Number(3),
                               lines.Value(4, DaoType::Date), platform::Format(lines.Value(5, DaoType::Text)),
                               lines.Value(6, DaoType::Date), platform::Format(lines.Value(7, DaoType::Text))});
        }
        return pending;
    }

    // The accounts and running totals of the pending lines' own accounts, read before the walk
    // would ask for them one query each: each account's row and first SLDCENTRA row are read by
    // its number. The accounts without a row of either table are known as such: no query asks
    // again. The collective and journal rows the walk reaches through them are still read as they
    // come.
    void readPendingAccounts(const std::vector<PendingLine>& pending)
    {
        using platform::db::DaoType;
        std::set<qint32> nums;
        for (const PendingLine& line : pending)
            nums.insert(line.account);
        platform::db::NativeStatement cpt(db_, "SELECT CLASSE, DEBIT, CREDIT, CLOSAISIE, DERNMVT FROM CPT WHERE NUM=?1");
        platform::db::NativeStatement sld(db_, "SELECT NUM, NUMECR, DEBIT, CREDIT FROM SLDCENTRA WHERE NUMCPT=?1 "
                                               "ORDER BY NUM LIMIT 1");
        for (const qint32 num : nums) {
            std::optional<CentraAccount> account;
            cpt.BindInteger(1, num);
            while (cpt.Step()) {
                CentraAccount row;
                row.classe = platform::Format(cpt.Value(0, DaoType::Text));
                row.debit = nativeNumber(cpt, 1);
                row.credit = nativeNumber(cpt, 2);
                row.closaisie = int(nativeNumber(cpt, 3));
                row.dernmvt = cpt.Value(4, DaoType::Date);
                account = row;
            }
            // An account without a row is stored as nullopt, which account() returns as nullptr
            // without a query.
            accounts_.emplace(num, account);
            CentraRunning totals;
            sld.BindInteger(1, num);
            while (sld.Step()) {
                totals.rowNum = qint32(sld.Integer(0));
                totals.lastLine = qint32(nativeNumber(sld, 1));
                totals.debit = nativeNumber(sld, 2);
                totals.credit = nativeNumber(sld, 3);
            }
            // Without an SLDCENTRA row the zero totals are stored with rowNum 0, which makes
            // writeRunning insert one.
            running_.emplace(num, totals);
        }
    }

    static Variant firstOfMonth(const Variant& date)
    {
        return platform::DateSerial(platform::Year(date), platform::Month(date), 1);
    }

    // A line dated before the reopening is moved into the reopening month. With a reopening on 10
    // April, a line of 25 March goes to 1 April, and one of 12 May goes to 1 May.
    Variant centralisationDate(const Variant& lineDate) const
    {
        if (!reopeningMonth_.isEmpty() && lineDate.number() < reopening_)
            return reopeningMonth_;
        return firstOfMonth(lineDate);
    }

    void loadClasses()
    {
        classes_.clear();
        for (const AuxClass& row : ReadClassesAux(db_))
            classes_.push_back({row.ncpt, row.lib, row.num});
    }

    // The collective account of an auxiliary class; 0 when none.
    qint32 collectiveOf(const QString& classe)
    {
        if (classe.trimmed().isEmpty())
            return 0;
        // Codes are compared as numbers, so leading zeros do not matter: 0401 matches 401. The
        // first entry whose account row exists wins, so the caller need not test the collective
        // account for nullptr.
        const double code = platform::Val(classe.trimmed());
        for (const ClassEntry& entry : classes_) {
            if (platform::Val(entry.Code()) == code && account(entry.num) != nullptr)
                return entry.num;
        }
        return 0;
    }

    // Reads an account once and answers later calls from the map, missing rows included. The
    // pointer stays valid while other accounts are added, because std::map does not move its
    // nodes; centraliseAccount relies on this when it holds two at once.
    CentraAccount* account(qint32 num)
    {
        auto found = accounts_.find(num);
        if (found != accounts_.end())
            return found->second ? &*found->second : nullptr;
        std::optional<CentraAccount> read;
        platform::db::Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT CLASSE, DEBIT, CREDIT, CLOSAISIE, DERNMVT FROM CPT WHERE NUM=?"), 0, {num});
        if (!rs.Eof()) {
            CentraAccount row;
            row.classe = platform::Format(rs.Value(u"CLASSE"));
            row.debit = centraNumber(rs.Value(u"DEBIT"));
            row.credit = centraNumber(rs.Value(u"CREDIT"));
            row.closaisie = int(centraNumber(rs.Value(u"CLOSAISIE")));
            row.dernmvt = rs.Value(u"DERNMVT");
            read = row;
        }
        rs.Close();
        auto [inserted, added] = accounts_.emplace(num, read);
        return inserted->second ? &*inserted->second : nullptr;
    }

    // The journal row of a journal number: its code is the last two characters of 100 + number.
    qint32 journalRow(double journalNumber)
    {
        // Journal 5 gives 105 and code 05; journal 12 gives 112 and code 12.
        const QString code = QString::number(qint64(100 + journalNumber)).right(2);
        auto found = journals_.find(code);
        if (found != journals_.end())
            return *found;
        qint32 num = 0;
        platform::db::Recordset rs =
            db_.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE JL=? ORDER BY NUM"), 0, {code});
        if (!rs.Eof())
            num = platform::CLng(rs.Value(u"NUM"));
        rs.Close();
        if (num != 0 && account(num) == nullptr)
            num = 0;
        // The 0 of a missing journal is cached like a found number, so each code is queried once.
        return *journals_.insert(code, num);
    }

    // Returns a reference into the cache, so an amount added to it is what writeRunning stores.
    // The totals start from the stored row and so continue those of earlier runs.
    CentraRunning& running(qint32 num)
    {
        auto found = running_.find(num);
        if (found != running_.end())
            return found->second;
        CentraRunning row;
        platform::db::Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT TOP 1 NUM, NUMECR, DEBIT, CREDIT FROM SLDCENTRA WHERE NUMCPT=? ORDER BY NUM"), 0, {num});
        if (!rs.Eof()) {
            row.rowNum = platform::CLng(rs.Value(u"NUM"));
            row.lastLine = qint32(centraNumber(rs.Value(u"NUMECR")));
            row.debit = centraNumber(rs.Value(u"DEBIT"));
            row.credit = centraNumber(rs.Value(u"CREDIT"));
        }
        rs.Close();
        return running_.emplace(num, row).first->second;
    }

    CentraMonthly& monthly(qint32 num, const Variant& date, bool creditSide)
    {
        const CentraKey key{num, date.number(), creditSide};
        auto found = monthly_.find(key);
        if (found != monthly_.end())
            return found->second;
        CentraMonthly line;
        line.date = date;
        // Taken before the insertion, so the ranks run from 0 without gaps and writeMonthly can
        // use them as indexes.
        line.order = int(monthly_.size());
        // Centralisation lines are the ones with NOECR 0. An existing one for the same account,
        // month and side is continued, its MT being the starting sum.
        platform::db::Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT TOP 1 NUM, MT FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NOECR=0 AND NUMCPT=? "
                           "AND [DATE]=? AND MT%1 ORDER BY NUM")
                .arg(creditSide ? QStringLiteral(">=0") : QStringLiteral("<0")),
            0, {num, date});
        if (!rs.Eof()) {
            line.rowNum = platform::CLng(rs.Value(u"NUM"));
            line.mt = centraNumber(rs.Value(u"MT"));
        }
        rs.Close();
        return monthly_.emplace(key, line).first->second;
    }

    void noteCentralisationAccount(qint32 num)
    {
        // The hash keeps out duplicates and the vector keeps the order of first use.
        if (!recompute_.contains(num)) {
            recompute_.insert(num, true);
            recomputeOrder_.push_back(num);
        }
    }

    // An account's side of a line: its class's collective account and monthly line, its running
    // totals and its last movement. Returns the running totals the line carries.
    CentraRunning centraliseAccount(qint32 accountNum, double mt, const Variant& c, const QString& label,
                                    const Variant& lineDate, const Variant& dernmvt2, qint32 num)
    {
        // This is null when CPT has no such row; the running totals are kept all the same. The
        // account's own DEBIT and CREDIT are not changed by its line, only those of its collective
        // account.
        CentraAccount* own = account(accountNum);
        // A CLOSAISIE of 1 is cleared when a line arrives while the balance is not zero.
        if (own && own->closaisie == 1 && RoundMtFormat(own->credit - own->debit, 0) != 0) {
            own->closaisie = 0;
            own->closaisieChanged = true;
        }
        // A line without a valid date comes with c Null: it has no month to go to, so the
        // collective account and its monthly line are left out.
        if (own && !c.isNull()) {
            const qint32 collective = collectiveOf(own->classe);
            if (collective != 0) {
                CentraAccount* coll = account(collective);
                // DEBIT and CREDIT are added to as positive totals, so the sign only picks the
                // side, while the monthly line keeps the signed amount.
                if (mt >= 0)
                    coll->credit = RoundMtFormat(coll->credit + std::fabs(mt), 0);
                else
                    coll->debit = RoundMtFormat(coll->debit + std::fabs(mt), 0);
                coll->totalsChanged = true;
                coll->dernmvt = c;
                coll->dernmvtChanged = true;
                CentraMonthly& line = monthly(collective, c, mt >= 0);
                line.mt = RoundMtFormat(line.mt + mt, 0);
                noteCentralisationAccount(collective);
            }
        }
        CentraRunning& accountTotals = running(accountNum);
        accountTotals.add(mt);
        accountTotals.lastLine = num;
        // A zero amount is no movement. DERNMVT2 is preferred when it is a date, else the date
        // comes from the label or the line.
        if (own && mt != 0) {
            const Variant moved = platform::IsDate(dernmvt2) ? dernmvt2 : LabelOrLineDate(label, lineDate);
            own->dernmvt = MovementDate(moved);
            own->dernmvtChanged = true;
        }
        // Returned by value: the cached totals move on with later lines, and this line needs them
        // as they are now.
        return accountTotals;
    }

    void centralise(const PendingLine& pending)
    {
        const qint32 num = pending.num;
        const qint32 accountNum = pending.account;
        const double mt = pending.mt;
        const Variant& lineDate = pending.date;
        const QString& label = pending.label;
        const Variant& dernmvt2 = pending.dernmvt2;
        const Variant c = platform::IsDate(lineDate) ? centralisationDate(lineDate) : Variant::Null();

        CentraLine written{num, {}, {}};
        written.account = centraliseAccount(accountNum, mt, c, label, lineDate, dernmvt2, num);
        if (zuq_) {
            // An operation row of the ZUQ edition: NUMJRL is the debit account, debited by the
            // amount as NUMCPT is credited; both totals were added at posting.
            written.journal = centraliseAccount(qint32(pending.journal), -mt, c, label, lineDate,
                                                Variant::Null(), num);
            lines_.push_back(written);
            return;
        }
        const qint32 journal = journalRow(pending.journal);
        if (journal != 0 && !c.isNull()) {
            CentraAccount* row = account(journal);
            // The journal takes the opposite side: a line of 120 adds 120 to its DEBIT and -120 to
            // its monthly debit line. Zero goes to the credit side.
            if (mt > 0)
                row->debit = RoundMtFormat(row->debit + std::fabs(mt), 0);
            else
                row->credit = RoundMtFormat(row->credit + std::fabs(mt), 0);
            row->totalsChanged = true;
            CentraMonthly& line = monthly(journal, c, !(mt > 0));
            line.mt = RoundMtFormat(line.mt - mt, 0);
            noteCentralisationAccount(journal);
        }

        if (journal != 0) {
            // Unlike the journal's CPT totals above, its running totals take the line's own sign:
            // the same 120 goes to credit. A line without a valid date is counted here too.
            CentraRunning& journalTotals = running(journal);
            journalTotals.add(mt);
            journalTotals.lastLine = num;
            written.journal = journalTotals;
            CentraAccount* row = account(journal);
            row->dernmvt = MovementDate(LabelOrLineDate(label, lineDate));
            row->dernmvtChanged = true;
        }
        lines_.push_back(written);
    }

    void writeLines()
    {
        std::vector<CentralisedLineTotals> totals;
        totals.reserve(lines_.size());
        for (const CentraLine& line : lines_)
            totals.push_back({line.num, line.account.debit, line.account.credit, line.journal.debit, line.journal.credit});
        WriteCentralisedLines(db_, totals);
    }

    void writeMonthly()
    {
        // Puts the lines back in the order they were first reached, so new ECR rows are inserted
        // in that order and not by account number. The pointers hold because the map no longer
        // changes.
        std::vector<const CentraMonthly*> ordered(monthly_.size());
        std::vector<qint32> accounts(monthly_.size());
        for (const auto& [key, line] : monthly_) {
            ordered[size_t(line.order)] = &line;
            accounts[size_t(line.order)] = std::get<0>(key);
        }
        for (size_t i = 0; i < ordered.size(); ++i) {
            const CentraMonthly& line = *ordered[i];
            if (line.rowNum != 0) {
                // The sum started from the stored MT, so it replaces the column instead of being
                // added to it.
                db_.Execute(QStringLiteral("UPDATE ECR SET MT=? WHERE NUM=?"), {line.mt, line.rowNum});
                continue;
            }
            // NOECR 0 lets the next run find the line again, and CENTRALISE TRUE keeps
            // readPendingLines from taking it as a posted line. DEBIT_CPT and CREDIT_CPT start at
            // 0 and are filled by the recomputation.
            db_.Execute(QStringLiteral("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], PIECE, LIBELLE, MT, "
                                       "DEBIT_CPT, CREDIT_CPT, DEBIT_JNL, CREDIT_JNL, CENTRALISE) "
                                       "VALUES (0, 0, ?, 0, ?, '', ?, ?, 0, 0, 0, 0, TRUE)"),
                        {accounts[i], line.date,
                         QStringLiteral("* CENTRALISATION - ") + platform::Format(line.date, QStringLiteral("mm/yyyy"))
                             + QStringLiteral(" *"),
                         line.mt});
        }
    }

    // The rows are many, one or two an account the run reached: each statement is prepared once.
    void writeRunning()
    {
        platform::db::NativeStatement update(db_, "UPDATE SLDCENTRA SET NUMECR=?1, DEBIT=?2, CREDIT=?3 WHERE NUM=?4");
        for (const auto& [num, row] : running_) {
            // The totals already include what the row held when it was read, so they overwrite it.
            if (row.rowNum != 0) {
                update.BindInteger(1, row.lastLine);
                update.BindNumber(2, row.debit);
                update.BindNumber(3, row.credit);
                update.BindInteger(4, row.rowNum);
                update.Run();
            } else {
                db_.Execute(QStringLiteral("INSERT INTO SLDCENTRA (NUMCPT, NUMECR, DEBIT, CREDIT) VALUES (?, ?, ?, ?)"),
                            {num, row.lastLine, row.debit, row.credit});
            }
        }
    }

    void writeAccounts()
    {
        platform::db::NativeStatement totals(db_, "UPDATE CPT SET DEBIT=?1, CREDIT=?2 WHERE NUM=?3");
        platform::db::NativeStatement closaisie(db_, "UPDATE CPT SET CLOSAISIE=0 WHERE NUM=?1");
        platform::db::NativeStatement dernmvt(db_, "UPDATE CPT SET DERNMVT=?1 WHERE NUM=?2");
        for (const auto& [num, row] : accounts_) {
            if (!row)
                continue;
            if (row->totalsChanged) {
                totals.BindNumber(1, row->debit);
                totals.BindNumber(2, row->credit);
                totals.BindInteger(3, num);
                totals.Run();
            }
            if (row->closaisieChanged) {
                closaisie.BindInteger(1, num);
                closaisie.Run();
            }
            if (row->dernmvtChanged) {
                dernmvt.BindValue(1, row->dernmvt);
                dernmvt.BindInteger(2, num);
                dernmvt.Run();
            }
        }
    }

    // The lines of each centralisation account carry its running totals again, from its first line.
    void recomputeCentralisationAccounts()
    {
        platform::db::NativeStatement written(db_, "UPDATE ECR SET DEBIT_CPT=?1, CREDIT_CPT=?2 WHERE NUM=?3");
        // Starts from zero over every non-advance line of the account, in NOECR order. Amounts of
        // 100, -30 and 20 give credit 100, then debit 30 and credit 100, then debit 30 and credit
        // 120.
        for (qint32 num : recomputeOrder_) {
            CentraRunning totals;
            std::vector<std::tuple<qint32, double, double>> updates;
            platform::db::Recordset rs = db_.OpenRecordset(
                QStringLiteral("SELECT NUM, MT FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NUMCPT=? ORDER BY NOECR, NUM"),
                platform::db::dbOpenSnapshot, {num});
            for (; !rs.Eof(); rs.MoveNext()) {
                totals.add(centraNumber(rs.Value(u"MT")));
                updates.emplace_back(platform::CLng(rs.Value(u"NUM")), totals.debit, totals.credit);
            }
            rs.Close();
            // The updates wait until the recordset is closed, so no row changes under the read.
            for (const auto& [line, debit, credit] : updates) {
                written.BindNumber(1, debit);
                written.BindNumber(2, credit);
                written.BindInteger(3, line);
                written.Run();
            }
        }
    }

    platform::db::Database db_;
    bool zuq_ = false; // the rows are operations: NUMJRL holds the debit account
    // Meaningful only when reopeningMonth_ is filled.
    double reopening_ = 0;
    Variant reopeningMonth_;
    std::vector<ClassEntry> classes_;
    // A nullopt entry was looked up and is not in CPT.
    std::map<qint32, std::optional<CentraAccount>> accounts_;
    // Keyed by the two-character code; 0 when the journal has no row.
    QHash<QString, qint32> journals_;
    std::map<qint32, CentraRunning> running_;
    std::map<CentraKey, CentraMonthly> monthly_;
    QHash<qint32, bool> recompute_;
    std::vector<qint32> recomputeOrder_;
    std::vector<CentraLine> lines_;
};

} // namespace

void Centraliser()
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        CentraRun().run();
        workspace.CommitTrans();
    } catch (...) {
        // Rolls back the run's writes and passes the exception on, so the steps after the commit
        // are not reached.
        workspace.Rollback();
        throw;
    }
    WriteRentProgState();
    // A backup copy is taken of committed books only: inside a caller's transaction it waits
    // for the next centralisation.
    if (centraAfter() && workspace.TransactionLevel() == 0)
        centraAfter()();
}

// Replaces the callback set before; an empty function turns the call off.
void InstallAfterCentralisation(std::function<void()> after)
{
    centraAfter() = std::move(after);
}

} // namespace kvb
