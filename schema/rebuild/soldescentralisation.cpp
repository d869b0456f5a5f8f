#include "schema/rebuild/soldescentralisation.h"

#include "core/records/maindb.h"
#include "core/settings/officearea.h"
#include "core/records/prefs.h"
#include "core/records/records.h"
#include "schema/rebuild/centralisedlines.h"
#include "schema/rebuild/movementdates.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "platform/vb/dates.h"
#include "platform/vb/format.h"

#include <QHash>
#include <cmath>
#include <map>
#include <tuple>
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


const QString soldesPostedWhere = QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE=NULL) AND ECR.NOECR<>0");

// A number field read as the centralisation counts it: Null as 0.
double soldesNumber(const Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

// A running sum rounded to the amount precision at each step, as the amounts are kept.
double soldesRound(double amount, int decimals)
{
    const double scale = decimals == 0 ? 1.0 : 100.0;
    return std::round(amount * scale) / scale;
}

// Adds to the collective accounts the lines of their class, and to the journal rows the lines of
// their journal on the opposite side: two grouped sums joined to CPT.
void soldesAddCentralisedTotals(platform::db::Database db, int decimals)
{
    const QString lines = QStringLiteral("SELECT ECR.MT, CL.COLL, JM.JNUM FROM (ECR LEFT JOIN (") + soldesClassMap
        + QStringLiteral(") AS CL ON ECR.NUMCPT=CL.ACC) LEFT JOIN (") + soldesJournalMap
        + QStringLiteral(") AS JM ON JM.JL=Right(100+ECR.NUMJRL, 2) WHERE ") + soldesPostedWhere;
    const QString update = QStringLiteral(
        "UPDATE CPT INNER JOIN (SELECT L.%1 AS K, SUM(IIf(L.MT%2, -L.MT, 0)) AS D, SUM(IIf(L.MT%3, L.MT, 0)) AS C "
        "FROM (%4) AS L WHERE L.%1 IS NOT NULL GROUP BY L.%1) AS S ON CPT.NUM=S.K "
        "SET CPT.DEBIT=Round(CPT.DEBIT+S.%5, ?), CPT.CREDIT=Round(CPT.CREDIT+S.%6, ?)");
    // A collective takes a credit line as a credit; a journal row takes it as a debit.
    db.Execute(update.arg(QStringLiteral("COLL"), QStringLiteral("<0"), QStringLiteral(">=0"), lines,
                          QStringLiteral("D"), QStringLiteral("C")),
               {decimals, decimals});
    db.Execute(update.arg(QStringLiteral("JNUM"), QStringLiteral("<=0"), QStringLiteral(">0"), lines,
                          QStringLiteral("C"), QStringLiteral("D")),
               {decimals, decimals});
}

// A closed account that a line reaches while its balance is not zero is open for entry again.
void soldesReopenClosedAccounts(platform::db::Database db, int decimals)
{
    db.Execute(QStringLiteral("UPDATE CPT SET CLOSAISIE=0 WHERE CLOSAISIE=1 AND Round(CREDIT-DEBIT, ?)<>0 "
                              "AND NUM IN (SELECT NUMCPT FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NOECR<>0)"),
               {decimals});
}

// The centralisation lines come before every other line of their account: the running totals of
// an account's own lines start from the sums of its centralisation lines.
void soldesOffsetByCentralisationLines(platform::db::Database db, int decimals)
{
    db.Execute(QStringLiteral(
                   "UPDATE ECR INNER JOIN (SELECT NUMCPT AS K, SUM(IIf(MT<0, -MT, 0)) AS D, SUM(IIf(MT>=0, MT, 0)) AS C "
                   "FROM ECR WHERE NOECR=0 AND (AVANCE=0 OR AVANCE=NULL) GROUP BY NUMCPT) AS Z ON ECR.NUMCPT=Z.K "
                   "SET ECR.DEBIT_CPT=Round(ECR.DEBIT_CPT+Z.D, ?), ECR.CREDIT_CPT=Round(ECR.CREDIT_CPT+Z.C, ?) WHERE ")
                   + soldesPostedWhere,
               {decimals, decimals});
}

struct SoldesTotals {
    double debit = 0;
    double credit = 0;
    int lastLine = 0;

    // A negative amount adds to the debit, any other to the credit.
    void add(double amount, int decimals)
    {
        if (amount < 0)
            debit = soldesRound(debit - amount, decimals);
        else
            credit = soldesRound(credit + amount, decimals);
    }
};

struct SoldesLineTotals {
    int num = 0;
    SoldesTotals account;
    SoldesTotals journal;
};

// One centralisation line: an account, the first day of a month, and a side (true: MT >= 0).
using SoldesCentralisationKey = std::tuple<int, double, bool>;

struct SoldesCentralisationLine {
    int order = 0; // the centralisation lines are numbered in the order they are first reached
    Variant date;
    double amount = 0;
};

// The order-dependent part, in one walk over the posted lines in their order: the running
// totals each line carries, the sums of the centralisation lines, SLDCENTRA and the last
// movement of each account reached.
class SoldesRunningPass {
public:
    SoldesRunningPass(platform::db::Database db, int decimals) : db_(db), decimals_(decimals)
    {
        loadMaps();
        const Variant reopening(ReadPref(Pref::DateReouvertureExercice));
        if (platform::IsDate(reopening)) {
            reopening_ = platform::CDate(reopening).number();
            reopeningMonth_ = firstOfMonth(platform::CDate(reopening));
        }
    }

    void walkPostedLines()
    {
        platform::db::Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT NUM, NUMCPT, NUMJRL, MT, [DATE], LIBELLE, DERNMVT2 FROM ECR WHERE ") + soldesPostedWhere
                + QStringLiteral(" ORDER BY NOECR, NUM"),
            platform::db::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            const int num = platform::CLng(rs.Value(u"NUM"));
            const int account = int(soldesNumber(rs.Value(u"NUMCPT")));
            const double amount = soldesNumber(rs.Value(u"MT"));
            const Variant lineDate = rs.Value(u"DATE");
            const Variant centralisedOn = centralisationDate(lineDate);
            const int collective = collectiveOf_.value(account);
            const int journal = journalRowOf(soldesNumber(rs.Value(u"NUMJRL")));

            if (collective) {
                lastMovement_[collective] = centralisedOn;
                addToCentralisation(collective, centralisedOn, amount >= 0, amount);
            }
            if (journal) {
                lastMovement_[journal] = centralisedOn;
                addToCentralisation(journal, centralisedOn, amount <= 0, -amount);
            }
            SoldesLineTotals line{num, {}, {}};
            SoldesTotals& own = running_[account];
            own.add(amount, decimals_);
            line.account = own;
            SoldesTotals& ownBalance = balances_[account];
            ownBalance.add(amount, decimals_);
            ownBalance.lastLine = num;
            if (amount != 0) {
                const Variant dernmvt2 = rs.Value(u"DERNMVT2");
                lastMovement_[account] = MovementDate(
                    platform::IsDate(dernmvt2) ? dernmvt2 : LabelOrLineDate(platform::Format(rs.Value(u"LIBELLE")), lineDate));
            }
            if (journal) {
                SoldesTotals& journalBalance = balances_[journal];
                journalBalance.add(amount, decimals_);
                journalBalance.lastLine = num;
                line.journal = journalBalance;
                lastMovement_[journal] = MovementDate(LabelOrLineDate(platform::Format(rs.Value(u"LIBELLE")), lineDate));
            }
            lines_.push_back(line);
        }
    }

    // Every posted line takes its running totals and is marked centralised: the totals go into a
    // work table, then one statement writes them all.
    void writeLines()
    {
        std::vector<CentralisedLineTotals> totals;
        totals.reserve(lines_.size());
        for (const SoldesLineTotals& line : lines_)
            totals.push_back({line.num, line.account.debit, line.account.credit, line.journal.debit, line.journal.credit});
        WriteCentralisedLines(db_, totals);
    }

    // The centralisation lines, created already centralised, each carrying the running totals of
    // its account over the centralisation lines before it.
    void insertCentralisationLines()
    {
        std::vector<std::pair<const SoldesCentralisationKey*, const SoldesCentralisationLine*>> ordered(
            centralisation_.size());
        for (const auto& [key, line] : centralisation_)
            ordered[size_t(line.order)] = {&key, &line};
        platform::db::Recordset rs = db_.OpenRecordset(QStringLiteral("ECR"), platform::db::dbOpenTable);
        QHash<int, SoldesTotals> running;
        for (const auto& [key, line] : ordered) {
            const int account = std::get<0>(*key);
            const double amount = soldesRound(line->amount, decimals_);
            SoldesTotals& totals = running[account];
            totals.add(amount, decimals_);
            rs.AddNew();
            rs.SetValue(u"NOECR", 0);
            rs.SetValue(u"AVANCE", Variant::Integer(0));
            rs.SetValue(u"NUMCPT", account);
            rs.SetValue(u"NUMJRL", 0);
            rs.SetValue(u"DATE", line->date);
            rs.SetValue(u"PIECE", QString());
            rs.SetValue(u"LIBELLE", QStringLiteral("* CENTRALISATION - ") + platform::Format(line->date, QStringLiteral("mm/yyyy"))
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

    void writeAccounts()
    {
        for (auto it = balances_.cbegin(); it != balances_.cend(); ++it) {
            db_.Execute(QStringLiteral("INSERT INTO SLDCENTRA (NUMCPT, NUMECR, DEBIT, CREDIT) VALUES (?, ?, ?, ?)"),
                        {it.key(), it->lastLine, it->debit, it->credit});
        }
        for (auto it = lastMovement_.cbegin(); it != lastMovement_.cend(); ++it)
            db_.Execute(QStringLiteral("UPDATE CPT SET DERNMVT=? WHERE NUM=?"), {it.value(), it.key()});
    }

private:
    void loadMaps()
    {
        platform::db::Recordset classes = db_.OpenRecordset(soldesClassMap, platform::db::dbOpenSnapshot);
        for (; !classes.Eof(); classes.MoveNext())
            collectiveOf_.insert(platform::CLng(classes.Value(u"ACC")), platform::CLng(classes.Value(u"COLL")));
        platform::db::Recordset journals = db_.OpenRecordset(soldesJournalMap, platform::db::dbOpenSnapshot);
        for (; !journals.Eof(); journals.MoveNext())
            journalRows_.insert(platform::CStr(journals.Value(u"JL")).toUpper(), platform::CLng(journals.Value(u"JNUM")));
    }

    // The journal row of a journal number: its code is the last two characters of 100 + number.
    int journalRowOf(double journalNumber) const
    {
        return journalRows_.value(QString::number(qint64(100 + journalNumber)).right(2));
    }

    static Variant firstOfMonth(const Variant& date)
    {
        return platform::DateSerial(platform::Year(date), platform::Month(date), 1);
    }

    // The first of the line's month, or of the reopening month for a line dated before it.
    Variant centralisationDate(const Variant& lineDate) const
    {
        if (!platform::IsDate(lineDate))
            return Variant::Null();
        if (!reopeningMonth_.isEmpty() && lineDate.number() < reopening_)
            return reopeningMonth_;
        return firstOfMonth(lineDate);
    }

    void addToCentralisation(int account, const Variant& date, bool creditSide, double amount)
    {
        const auto [found, added] =
            centralisation_.try_emplace({account, date.number(), creditSide},
                                        SoldesCentralisationLine{int(centralisation_.size()), date, 0.0});
        found->second.amount = soldesRound(found->second.amount + amount, decimals_);
    }

    platform::db::Database db_;
    int decimals_;
    double reopening_ = 0;
    Variant reopeningMonth_;
    QHash<int, int> collectiveOf_;
    QHash<QString, int> journalRows_;
    // Running totals of each account over its own posted lines.
    QHash<int, SoldesTotals> running_;
    // SLDCENTRA: an account's own lines and, for a journal row, its journal's lines.
    QHash<int, SoldesTotals> balances_;
    QHash<int, Variant> lastMovement_;
    std::map<SoldesCentralisationKey, SoldesCentralisationLine> centralisation_;
    std::vector<SoldesLineTotals> lines_;
};

} // namespace

void CentraliseAllPostedLines(const std::function<void(double)>& progress)
{
    platform::db::Database db = MainDb();
    const int decimals = IsCfpArea() ? 0 : 2;

    progress(0.0);
    soldesAddCentralisedTotals(db, decimals);
    soldesReopenClosedAccounts(db, decimals);
    progress(0.2);
    SoldesRunningPass pass(db, decimals);
    pass.walkPostedLines();
    progress(0.5);
    pass.writeLines();
    progress(0.8);
    pass.insertCentralisationLines();
    soldesOffsetByCentralisationLines(db, decimals);
    progress(0.9);
    pass.writeAccounts();
    progress(1.0);
}

} // namespace kvb
