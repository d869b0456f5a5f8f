// Recording a statement of 10,000 operations received from the CDC's EDI service (its header,
// then each operation ranked within its day, with its voucher and running balance), beside raw
// SQLite inserting the same rows with one prepared statement in one transaction.
#include "accounts/bank/edistatementrecord.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Times the recording of one prepared statement of operations through RecordEdiStatement and
// through direct inserts into RELEVE_EDI. YearPath() creates the year file once and Statement()
// keeps the operations in memory, so both cases share the same file and input. The layer receives
// the texts as they stand, while the raw loop works out dates, signed amounts, balances and ranks
// itself.
constexpr int kOperations = 10000;

QString YearPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString made = folder.filePath("YEAR.MDB");
        // Only the schema is created here, and the connection is closed so that each case can open
        // the file for itself.
        kvb::CreateAccountingYearDb(made).Close();
        return made;
    }();
    return path;
}

// Ten operations a day, debits and credits, transfers, direct debits and deposit slips.
const kvb::EdiStatement& Statement()
{
    static const kvb::EdiStatement statement = [] {
        kvb::EdiStatement made;
        made.openingBalance = QStringLiteral("100 000,00");
        for (int n = 0; n < kOperations; ++n) {
            kvb::EdiStatementLine line;
            // Integer division puts ten consecutive operations on one date: n = 25 gives
            // 03/01/2024, and the last, n = 9999, gives 26/09/2026.
            line.operationDate = QDate(2024, 1, 1).addDays(n / 10).toString(QStringLiteral("dd/MM/yyyy"));
            line.valueDate = line.operationDate;
            // Two operations in three are debits. The amount text carries no sign, so this flag
            // alone tells the direction.
            line.debit = n % 3 != 0;
            // Even operations get a numbered reference, such as 9999990000042 for n = 42; odd ones
            // share the plain REF.
            line.reference = n % 2 == 0 ? QStringLiteral("99999900%1").arg(n, 5, 10, QLatin1Char('0')) : QStringLiteral("REF");
            line.firstLabel = n % 5 == 0 ? QStringLiteral("PRLV SEPA EDF") : QStringLiteral("VIREMENT EMIS");
            // The two labels differ on every seventh operation: n = 35 has PRLV SEPA EDF as its
            // first label and REMISE BORDEREAU N 0000035 as its label.
            line.label = n % 7 == 0 ? QStringLiteral("REMISE BORDEREAU N %1").arg(n, 7, 10, QLatin1Char('0')) : line.firstLabel;
            line.amount = QStringLiteral("%1,25").arg(n % 900 + 1);
            line.bankCode = QStringLiteral("05");
            line.counterpart = QStringLiteral("CONTREPARTIE");
            made.lines.push_back(line);
        }
        // back() needs at least one line, so kOperations must stay above zero.
        made.lastDate = made.lines.back().operationDate;
        return made;
    }();
    return statement;
}

void BM_EdiStatement_Layer(benchmark::State& state)
{
    platform::db::Database year = platform::db::Database::Open(YearPath());
    kvb::InstallMainDb(year);
    kvb::Settings().EdiVersion = QStringLiteral("9.1");
    int run = 0;
    for (auto _ : state) {
        // A new account each run: every operation is a new row, as on the raw side.
        const kvb::EdiStatementTarget target{QStringLiteral("07"), QStringLiteral("L%1").arg(++run), QStringLiteral("RELEVE.xml"), false};
        benchmark::DoNotOptimize(kvb::RecordEdiStatement(target, Statement()));
    }
    kvb::ForgetMainDb();
    year.Close();
}

void BM_EdiStatement_Raw(benchmark::State& state)
{
    sqlite3* raw = kvbbench::OpenRaw(YearPath());
    // Thirteen columns are fed by eight parameters: ?1 fills both the creation and modification
    // stamps, and ?3 both dates.
    sqlite3_stmt* insert = kvbbench::PrepareRaw(
        raw, "INSERT INTO RELEVE_EDI (DATECREA, DATEMODIF, COMPTE, DATE, DATEVAL, CODOP, LIBELLE, PIECE, POINTE, "
             "MONTANT, SOLDE, NUMCDC, NOMCTP) VALUES (?1, ?1, ?2, ?3, ?3, '05', ?4, ?5, 0, ?6, ?7, ?8, 'CONTREPARTIE')");
    int run = 0;
    for (auto _ : state) {
        // The R prefix keeps these rows apart from the L accounts that the layer case writes to
        // the same file.
        const QByteArray account = QStringLiteral("R%1").arg(++run).toUtf8();
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // Matches the statement's opening balance and restarts for each recording. The first
        // credit of 1.25 gives 100001.25, then the debit of 2.25 gives 99999.00.
        double balance = 100000;
        for (int n = 0; n < kOperations; ++n) {
            const kvb::EdiStatementLine& line = Statement().lines[size_t(n)];
            const QByteArray date = QDate::fromString(line.operationDate, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate).toUtf8();
            const QByteArray label = line.label.toUtf8();
            // Must give the same value as the amount text: n = 899 is 900.25 here and "900,25"
            // there, and n = 900 starts again at 1.25.
            const double amount = (line.debit ? -1 : 1) * (n % 900 + 1.25);
            balance += amount;
            sqlite3_bind_text(insert, 1, "2024-12-16 08:00:00", -1, SQLITE_STATIC);
            // SQLITE_STATIC makes SQLite keep the pointer without copying. The account, date and
            // label buffers must therefore outlive StepRaw, and the next pass binds new ones
            // before stepping again.
            sqlite3_bind_text(insert, 2, account.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, date.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, label.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 5, "E0000001", -1, SQLITE_STATIC);
            sqlite3_bind_double(insert, 6, amount);
            sqlite3_bind_double(insert, 7, balance);
            // The rank within the day, 1 to 10, which holds only while the statement has ten
            // operations a day: n = 25 is the sixth.
            sqlite3_bind_int(insert, 8, n % 10 + 1);
            kvbbench::StepRaw(raw, insert);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    // Finalized first, because sqlite3_close refuses to close a connection that still has prepared
    // statements.
    sqlite3_finalize(insert);
    sqlite3_close(raw);
}

BENCHMARK(BM_EdiStatement_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_EdiStatement_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return kvbbench::RunComparisons(argc, argv, {{"statement of 10,000 operations recorded", "BM_EdiStatement_Layer", "BM_EdiStatement_Raw"}});
}
