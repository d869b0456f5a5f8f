// A bank statement of 10,000 operations read from its CFONB 120 file and pointed against a
// reconciliation of 20,000 outstanding pieces (file mode: by reference and amount), beside raw
// SQLite doing the bulk insert of the statement and the join on reference and amount.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/db/files/database.h"
#include "reconciliation/pointing/pointingsession.h"
#include "reconciliation/statement/cfonbstatement.h"
#include "reconciliation/statement/statementpointing.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace db = platform::db;

namespace {

// Operations are taken from every second piece, so this may be at most half of benchPieces.
constexpr int benchPieces = 20000;
constexpr int benchOperations = 10000;

// The amount of piece i, in cents: many pieces share an amount, so the reference decides.
qint64 PieceCents(int i)
{
    // Always negative. Pieces 0, 1 and 5000 get -1000, -1101 and -1053 cents: at 5000 the first
    // remainder is back to 0 while i % 97 gives 53.
    return -(1000 + (i % 5000) * 100 + i % 97);
}

// Pads with spaces on the right and also cuts what is too long, so a field never shifts the
// columns after it.
QString Field(const QString& value, int size)
{
    return value.leftJustified(size, u' ', true);
}

// Fourteen characters: thirteen digits, then one character holding both the last digit and the
// sign, picked by position from one of the two strings. -1202 cents becomes 0000000000120K, and
// zero ends in an opening brace.
QString CfonbAmountField(qint64 cents)
{
    static const char positive[] = "{ABCDEFGHI";
    static const char negative[] = "}JKLMNOPQR";
    const qint64 value = cents < 0 ? -cents : cents;
    return QStringLiteral("%1").arg(value / 10, 13, 10, QLatin1Char('0')) + QLatin1Char((cents < 0 ? negative : positive)[value % 10]);
}

// The fields add up to 120 characters, with the date at offset 34, the piece at 81 and the amount
// at 90, the offsets BM_Statement_Raw cuts at. code and date are not padded, so they must be
// exactly two and six characters long.
QString Record(const char* code, const QString& date, qint64 cents, const QString& piece)
{
    return QLatin1String(code) + QStringLiteral("40031") + Field(QString(), 4) + QStringLiteral("00001") + QStringLiteral("EUR2 ")
           + QStringLiteral("00012345678") + QStringLiteral("05") + date + Field(QString(), 2) + date + Field(QStringLiteral("CHEQUE"), 30)
           + Field(QString(), 3) + Field(piece, 7) + Field(QString(), 2) + CfonbAmountField(cents) + Field(QString(), 16);
}

// The year with its 20,000 outstanding pieces on journal 12, and the statement file paying every
// other piece.
struct BenchFiles {
    QString year;
    QString statement;
};

const BenchFiles& Files()
{
    static const BenchFiles files = [] {
        BenchFiles made{kvbbench::BenchFolder().filePath(QStringLiteral("STATEMENT.MDB")), kvbbench::BenchFolder().filePath(QStringLiteral("RELEVE.TXT"))};
        db::Database year = kvb::CreateAccountingYearDb(made.year);
        // The preference and the piece field calls below take no database argument, so the year
        // has to be installed first.
        kvb::InstallMainDb(year);
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2026"));
        kvbbench::AddAccount(year, "", "51210000", 2, "12");
        kvb::EnsureStatementPieceField();
        // The year is released and closed before raw SQLite opens the same file to fill it.
        kvb::ForgetMainDb();
        year.Close();
        sqlite3* raw = kvbbench::OpenRaw(made.year);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // ?1 is used twice, so each line has the same value as NOECR and NUMDANSECR.
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO RBQ (NOECR, DATE, NUMDANSECR, NUMJRL, MT, PIECE, LIBELLE, CPT, RBQTRI) "
                 "VALUES (?1, '2026-03-01', ?1, 12, ?2, ?3, 'CHEQUE', '51210000 BANQUE', '')");
        for (int i = 0; i < benchPieces; ++i) {
            // Stored as L and seven digits, L0000001 for i = 0, while the statement carries the
            // digits alone. The raw join drops the first character to compare them.
            const QByteArray piece = QStringLiteral("L%1").arg(i + 1, 7, 10, QLatin1Char('0')).toLatin1();
            sqlite3_bind_int(insert, 1, i + 2);
            sqlite3_bind_double(insert, 2, double(PieceCents(i)) / 100);
            sqlite3_bind_text(insert, 3, piece.constData(), -1, SQLITE_TRANSIENT);
            // Stops the program at the first refused insert, since figures taken on a partly
            // filled year would mean nothing.
            if (const char* refused = kvbbench::StepRaw(raw, insert))
                qFatal("%s", refused);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);

        QByteArray text;
        // In cents, so the account opens at 1,000,000.00.
        qint64 balance = 100000000;
        text += Record("01", QStringLiteral("010326"), balance, QString()).toLatin1() + "\r\n";
        for (int k = 0; k < benchOperations; ++k) {
            // Takes the even indexes, hence the odd piece numbers. For k = 1, i is 2: operation
            // 0000003 for -12.02 answers piece L0000003.
            const int i = 2 * k;
            text += Record("04", QStringLiteral("100326"), PieceCents(i), QStringLiteral("%1").arg(i + 1, 7, 10, QLatin1Char('0'))).toLatin1()
                    + "\r\n";
            // Kept up with each operation so that the closing record equals the opening balance
            // plus all the movements.
            balance += PieceCents(i);
        }
        text += Record("07", QStringLiteral("100326"), balance, QString()).toLatin1() + "\r\n";
        QFile out(made.statement);
        out.open(QIODevice::WriteOnly);
        out.write(text);
        return made;
    }();
    return files;
}

// Gives each run an untouched year, as pointing writes to it. Copying is off the clock, and the
// previous copy must be closed by then.
QString FreshCopy(benchmark::State& state)
{
    state.PauseTiming();
    const QString copy = kvbbench::BenchFolder().filePath(QStringLiteral("WORK.MDB"));
    // QFile::copy does not overwrite an existing file, so the old copy has to go first.
    QFile::remove(copy);
    QFile::copy(Files().year, copy);
    state.ResumeTiming();
    return copy;
}

void BM_Statement_Ours(benchmark::State& state)
{
    (void)Files();
    for (auto _ : state) {
        const QString copy = FreshCopy(state);
        // Opening the year is the program's, not the statement's: left out of the time.
        state.PauseTiming();
        db::Database year = db::Database::Open(copy);
        kvb::InstallMainDb(year);
        state.ResumeTiming();
        // The account number is the one Record() writes on each line of the statement.
        kvb::AjoutReleve(Files().statement, QStringLiteral("00012345678"));
        kvb::PointingSession session(
            {.journalCode = QStringLiteral("12"),
             .lines = {QStringLiteral("SELECT * FROM RBQ WHERE NUMJRL=? ORDER BY PIECE,NUM"), {QStringLiteral("12")}},
             .totals = {QStringLiteral("SELECT PIECE, SUM(MT) AS [TOTALPIECE] FROM RBQ WHERE NUMJRL=? GROUP BY PIECE ORDER BY PIECE"),
                        {QStringLiteral("12")}}});
        // The session is loaded before the pointing is built on it.
        session.Reload();
        kvb::StatementPointing pointing(session, false);
        // The callback answers false to whatever text it is given, so the run never waits for a
        // user.
        const QString etat = pointing.Run([](const QString&) { return false; });
        // Every operation finds its piece: the state says so.
        state.counters["pointed"] = etat == QStringLiteral("Relevé pointé !") ? double(benchOperations) : -1.0;
        // Closing is not timed either, but it must happen before the next FreshCopy replaces the
        // file.
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

void BM_Statement_Raw(benchmark::State& state)
{
    (void)Files();
    for (auto _ : state) {
        const QString copy = FreshCopy(state);
        state.PauseTiming();
        sqlite3* raw = kvbbench::OpenRaw(copy);
        state.ResumeTiming();
        QFile in(Files().statement);
        in.open(QIODevice::ReadOnly);
        const QByteArray text = in.readAll();
        // Everything up to the COMMIT below is one transaction, and the statement table is emptied
        // before it is filled.
        sqlite3_exec(raw, "BEGIN; DELETE FROM RELEVE", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO RELEVE (ENREG, COMPTE, DATE, PIECE, MONTANT, DTRELEVE) VALUES (?, ?, ?, ?, ?, ?)");
        for (const QByteArray& line : text.split('\n')) {
            // The text after the last line break is empty and is dropped here; a full line counts
            // 121 with its carriage return.
            if (line.size() < 120)
                continue;
            const QByteArray amount = line.mid(90, 14);
            const char last = amount.at(13);
            const bool negative = last == '}' || (last >= 'J' && last <= 'R');
            // Both braces stand for 0, while J and A each stand for 1, so the distance from the
            // first letter needs one added.
            const int digit = last == '{' || last == '}' ? 0 : negative ? last - 'J' + 1 : last - 'A' + 1;
            // 0000000000120K gives 120 * 10 + 2 = 1202, hence -12.02.
            const double value = (amount.left(13).toDouble() * 10 + digit) / 100 * (negative ? -1 : 1);
            // Turns the day, month and year of 100326 into 2026-03-10; the century is fixed at 20.
            const QByteArray date = "20" + line.mid(38, 2) + '-' + line.mid(36, 2) + '-' + line.mid(34, 2);
            sqlite3_bind_text(insert, 1, line.constData(), 2, SQLITE_TRANSIENT);
            // Joins the 5, 5 and 11 characters at offsets 2, 11 and 21 into a 21-character account
            // key, leaving out the blanks and the currency between them.
            sqlite3_bind_text(insert, 2, (line.mid(2, 5) + line.mid(11, 5) + line.mid(21, 11)).constData(), 21, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, date.constData(), -1, SQLITE_TRANSIENT);
            // Trimmed so that the opening and closing records, whose piece is blank, store an
            // empty text.
            sqlite3_bind_text(insert, 4, line.mid(81, 7).trimmed().constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 5, value);
            sqlite3_bind_text(insert, 6, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        // The piece totals keyed by reference and amount, then the lines of the pieces met.
        sqlite3_exec(raw,
                     "CREATE TEMP TABLE TOTALS AS SELECT substr(PIECE, 2) AS R, PIECE AS P, round(SUM(MT), 2) AS T FROM RBQ "
                     "WHERE NUMJRL=12 GROUP BY PIECE; CREATE INDEX temp.TOTALKEY ON TOTALS(R, T); "
                     "CREATE TEMP TABLE MATCHED AS SELECT TOTALS.P AS P, RELEVE.DATE AS D FROM RELEVE JOIN TOTALS "
                     "ON TOTALS.R=RELEVE.PIECE AND TOTALS.T=round(RELEVE.MONTANT, 2) WHERE RELEVE.ENREG='04'; "
                     "CREATE INDEX temp.MATCHEDKEY ON MATCHED(P); "
                     "INSERT INTO RBQTMP (NUMECR, PIECE, DTPT1) SELECT RBQ.NUM, RBQ.PIECE, MATCHED.D FROM RBQ JOIN MATCHED "
                     "ON MATCHED.P=RBQ.PIECE WHERE RBQ.NUMJRL=12",
                     nullptr, nullptr, nullptr);
        // Counts the rows of the latest INSERT, the one into RBQTMP, and not the statement lines
        // added earlier. With one line per piece, a full match gives 10,000, the figure the other
        // side reports.
        const int pointed = sqlite3_changes(raw);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        state.counters["pointed"] = double(pointed);
        sqlite3_close(raw);
    }
}

// A single iteration per repetition, so each of the three figures is one complete reading and
// pointing.
BENCHMARK(BM_Statement_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Statement_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is made, as Qt chooses its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallProgramServices();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"statement of 10,000 operations read and pointed, 20,000 pieces", "BM_Statement_Ours",
                                      "BM_Statement_Raw"}},
                                    kvbbench::MedianReporter::Clock::Wall, "ours");
}
