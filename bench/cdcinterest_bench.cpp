// A year of 1,000,000 entry lines over 20,000 client accounts and 2,000 open 4119 accounts (one
// line in ten on a 4119 account), three clients in four no longer moving after spring. Two works
// over it: the CDC interest distribution over the 4119 accounts, and the alert selection of the
// clients to transfer to the deposit office soon. Each beside raw SQLite making the same reads.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "bench/reportyear.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "entry/deposit/interest/cdcinterestgrid.h"
#include "platform/db/files/database.h"
#include "print/job/printjob.h"
#include "reports/aged/transferalerts.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kYearLines = 1000000;
constexpr int kClients = 20000;
constexpr int kCases = 2000;

// The two numbers are the NUM of the first client and of the first 4119 account. AddLines()
// reaches the others by adding an offset, so each group must keep consecutive NUMs.
struct InterestYear {
    QString path;
    int firstClient = 0;
    int firstCase = 0;
};

// A client's lines stop after a season of the year: the first quarter for three clients in four.
int LastDayOf(int client)
{
    // These are day offsets from 1 January, and AddLines() rounds down below them: the last lines
    // reach offset 89, 31 March, or offset 363, 30 December.
    return client % 4 == 0 ? 364 : 90;
}

void AddLines(const InterestYear& year)
{
    sqlite3* raw = kvbbench::OpenRaw(year.path);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = kvbbench::PrepareRaw(
        raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, DEV, "
             "REFSAISIE, CENTRALISE, CREDIT_CPT, DEBIT_CPT) VALUES (0, ?, ?, 12, ?, '', '', 0, 'LIGNE', ?, 0, "
             "'', 0, 0, 0)");
    for (int i = 0; i < kYearLines; ++i) {
        // The 100,000 lines for the 4119 accounts come to 50 each. The tens they take are also the
        // client offsets divisible by ten, so those clients receive no line; the other 18,000 have
        // 50 each.
        const bool onCase = i % 10 == 0;
        const int account = onCase ? year.firstCase + (i / 10) % kCases : year.firstClient + i % kClients;
        const int lastDay = onCase ? 364 : LastDayOf(i % kClients);
        // The date never goes back as i grows, and neither does the entry number, so an account's
        // lines read by entry number are also in date order. The running balance of the raw
        // interest case depends on that.
        const QByteArray date = QDate(2026, 1, 1).addDays(qint64(i) * lastDay / kYearLines).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_int(insert, 1, i / 2 + 1);
        sqlite3_bind_int(insert, 2, account);
        // SQLITE_TRANSIENT has SQLite copy the text, since the buffer lasts only for this pass of
        // the loop.
        sqlite3_bind_text(insert, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 4, i % 3 == 0 ? -40.0 : 100.0);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // The totals can be taken only once all lines are in. COALESCE gives 0 to an account without
    // lines, while its DERNMVT stays null.
    sqlite3_exec(raw,
                 "UPDATE CPT SET DEBIT=(SELECT COALESCE(-SUM(MT),0) FROM ECR WHERE NUMCPT=CPT.NUM AND MT<0), "
                 "CREDIT=(SELECT COALESCE(SUM(MT),0) FROM ECR WHERE NUMCPT=CPT.NUM AND MT>0), "
                 "DERNMVT=(SELECT MAX(DATE) FROM ECR WHERE NUMCPT=CPT.NUM)",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

const InterestYear& Year()
{
    static const InterestYear made = [] {
        InterestYear year;
        // The fill captures year by reference and sets both first numbers while MakeBenchYear() is
        // running. They are thus known, and the layer's connection closed, before AddLines() opens
        // the file by itself.
        year.path = kvbbench::MakeBenchYear(QStringLiteral("31/12/2026"), [&year](platform::db::Database& db) {
            kvbbench::AddAccount(db, QString(), QStringLiteral("41100000"), 1, QString());
            kvbbench::AddAccount(db, QString(), QStringLiteral("41190000"), 1, QString());
            year.firstClient = kvbbench::AddClientAccounts(db, kClients, [](int i) {
                                   return QStringLiteral("CLIENT %1").arg(i, 6, 10, QLatin1Char('0'));
                               }).front();
            for (int i = 1; i <= kCases; ++i) {
                const int num = kvbbench::AddAccount(db, QStringLiteral("4119"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                                                     0, QString());
                // Only the first number is kept. No other account may be added inside this loop,
                // or the offsets in AddLines() would land on the wrong one.
                if (i == 1)
                    year.firstCase = num;
                db.Execute("UPDATE CPT SET JFC_PAYS=? WHERE NUM=?", {QStringLiteral("F%1").arg(i, 13, 10, QLatin1Char('0')), num});
            }
        });
        AddLines(year);
        return year;
    }();
    return made;
}

// The amount and the two dates are repeated as literals in BM_Interest_Raw and have to stay equal
// to them.
kvb::CdcInterestRequest Request()
{
    kvb::CdcInterestRequest request;
    request.received = 12345.67;
    request.from = QDate(2026, 1, 1);
    request.to = QDate(2026, 12, 31);
    return request;
}

void BM_Interest_Layer(benchmark::State& state)
{
    const kvbbench::ReportYear year(Year().path);
    qsizetype rows = 0;
    for (auto _ : state)
        rows += kvb::CalculCdcInterest(Request()).rows.size();
    benchmark::DoNotOptimize(rows);
}

// The accounts by title, each one's lines in order, the running balance held between movements
// multiplied by its days, then each share of the interest.
void BM_Interest_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year().path);
    sqlite3_stmt* cases = kvbbench::PrepareRaw(
        raw, "SELECT NUM, NCPT, LIB, DEBIT, CREDIT, JFC_PAYS FROM CPT WHERE CLASSE='4119' ORDER BY LIB");
    sqlite3_stmt* lines = kvbbench::PrepareRaw(
        raw, "SELECT NOECR, DATE, DEV, MT FROM ECR WHERE NUMCPT=? AND DATE<=? AND MT<>0 ORDER BY NOECR,NUM");
    const QDate from(2026, 1, 1);
    const QDate to(2026, 12, 31);
    qsizetype rows = 0;
    for (auto _ : state) {
        std::vector<double> products;
        double total = 0;
        while (sqlite3_step(cases) == SQLITE_ROW) {
            const QString label = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cases, 1))) + u' '
                                  + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(cases, 2)));
            benchmark::DoNotOptimize(label);
            sqlite3_bind_int(lines, 1, sqlite3_column_int(cases, 0));
            sqlite3_bind_text(lines, 2, "2026-12-31", -1, SQLITE_STATIC);
            double balance = 0;
            double product = 0;
            // Counting starts at the first day of the period. The query has no lower date bound,
            // and a line dated earlier would only enter the opening balance, without earning days.
            QDate since = from;
            while (sqlite3_step(lines) == SQLITE_ROW) {
                const QDate day = QDate::fromString(
                    QString::fromLatin1(reinterpret_cast<const char*>(sqlite3_column_text(lines, 1))).left(10), Qt::ISODate);
                // The balance earns its days only when the date moves on, so several lines on one
                // day count as one change. With +100 on 1 January and -40 on 11 January, this adds
                // 100*10 = 1,000 and leaves 60 running.
                if (day > since) {
                    product += balance * since.daysTo(day);
                    since = day;
                }
                balance += sqlite3_column_double(lines, 3);
            }
            // The statement is used again for the next account, and its parameters can be bound
            // only after a reset.
            sqlite3_reset(lines);
            // The extra day makes the last day of the period count. In the same example, 60 is
            // held for 355 days from 11 January, which adds 21,300 for a product of 22,300.
            product += balance * since.daysTo(to.addDays(1));
            products.push_back(product);
            total += product;
        }
        sqlite3_reset(cases);
        // A share needs the total of all the products, hence a second pass. An account with a
        // quarter of the total gets a quarter of the interest, and a total of 0 gives 0 instead of
        // a division by zero.
        for (double& product : products)
            product = total != 0 ? product * 12345.67 / total : 0;
        rows += qsizetype(products.size());
    }
    benchmark::DoNotOptimize(rows);
    sqlite3_finalize(lines);
    sqlite3_finalize(cases);
    sqlite3_close(raw);
}

void BM_Alerts_Layer(benchmark::State& state)
{
    const kvbbench::ReportYear year(Year().path);
    int listed = 0;
    for (auto _ : state) {
        // The selection runs inside an open print job, and both opening and closing it are part of
        // the measured time. The three counts are read after the job is closed.
        kvb::OpenPrintJob(QString());
        kvb::RunTransferClasses(0);
        kvb::ClosePrintJob();
        const std::array<int, 3> counts = kvb::CountTransferAlerts();
        listed = counts[0] + counts[1] + counts[2];
    }
    state.counters["listed"] = listed;
}

// The client class's accounts in credit by title, the sums and last movement of every account,
// and the workstation's rows of the accounts due.
void BM_Alerts_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(Year().path);
    sqlite3_stmt* accounts = kvbbench::PrepareRaw(raw, "SELECT NUM, NCPT, LIB, DEBIT, CREDIT FROM CPT WHERE CLASSE='4110' ORDER BY LIB");
    sqlite3_stmt* sums = kvbbench::PrepareRaw(
        raw, "SELECT NUMCPT, SUM(CASE WHEN MT<0 THEN -MT ELSE 0 END), SUM(CASE WHEN MT>0 THEN MT ELSE 0 END), "
             "MAX(DATE) FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) GROUP BY NUMCPT");
    sqlite3_stmt* clear = kvbbench::PrepareRaw(raw, "DELETE FROM SELTMP WHERE USER=1");
    sqlite3_stmt* insert = kvbbench::PrepareRaw(raw, "INSERT INTO SELTMP (NUMIN, USER, TRI) VALUES (?, 1, ?)");
    // Twenty days after 31 December 2026 is 20 January 2027, and three months back from there
    // gives 2026-10-20. An account whose last movement is on or before that day is due.
    const QByteArray threshold = QDate(2026, 12, 31).addDays(20).addMonths(-3).toString(Qt::ISODate).toLatin1();
    int listed = 0;
    for (auto _ : state) {
        // The dates are copied into the hash because SQLite's text pointer does not survive the
        // next step.
        QHash<int, QByteArray> last;
        while (sqlite3_step(sums) == SQLITE_ROW)
            last.insert(sqlite3_column_int(sums, 0), QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(sums, 3))));
        sqlite3_reset(sums);
        // Clearing the old rows and inserting the new ones share one transaction, so a run pays
        // for a single commit.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        kvbbench::StepRaw(raw, clear);
        // Set back for each run, so the counter shows one selection and not their sum.
        listed = 0;
        while (sqlite3_step(accounts) == SQLITE_ROW) {
            const int num = sqlite3_column_int(accounts, 0);
            // An account must be at least one cent in credit. This also drops the clients without
            // lines, whose totals are both 0 and whose missing date would pass the next test.
            if (sqlite3_column_double(accounts, 4) - sqlite3_column_double(accounts, 3) < 0.01)
                continue;
            // ISO text compares in date order. Clients whose lines end in March pass and those who
            // move until December are skipped, which leaves 18,000 - 4,000 = 14,000 listed.
            if (last.value(num).left(10) > threshold)
                continue;
            sqlite3_bind_int(insert, 1, num);
            sqlite3_bind_text(insert, 2, "ALERTE_VORELI1", -1, SQLITE_STATIC);
            kvbbench::StepRaw(raw, insert);
            ++listed;
        }
        sqlite3_reset(accounts);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["listed"] = listed;
    for (sqlite3_stmt* statement : {accounts, sums, clear, insert})
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

// One iteration per repetition on both sides, so each figure comes from three single passes over
// the year.
BENCHMARK(BM_Interest_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_Interest_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_Alerts_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_Alerts_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Each row names its two cases exactly as they are registered above; a renamed function has to
    // be renamed here too.
    return kvbbench::RunComparisons(
        argc, argv,
        {{"CDC interest over 2,000 4119 accounts, 1,000,000-line year", "BM_Interest_Layer", "BM_Interest_Raw"},
         {"transfer alerts over 20,000 clients, 1,000,000-line year", "BM_Alerts_Layer", "BM_Alerts_Raw"}});
}
