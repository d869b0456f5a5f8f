// The posting of an answered list transfer of 200 beneficiaries (its held entry of 200 lines, each
// on its own client account) on a year of 1,000,000 entry lines (--lines=N) and 20,000 accounts, with the
// archiving of the executed request; beside raw SQLite renumbering the same lines and rows,
// adding the account totals, centralising the lines and archiving the rows, each step committed
// where the program's is (the BICs, the answered state, the posting, the history). The
// BIC given back for each beneficiary is spread over the accounts and parties with that IBAN on
// both sides. The year is one a closed day leaves: no entry stuck in the held band, every posted
// line centralised (KVB_BENCH_YEARS=folder keeps it between runs).
#include "accounts/entrynumbers/lastentryno.h"
#include "bench/benchaccounts.h"
#include "bench/benchlinesyear.h"
#include "bench/benchrunner.h"
#include "bench/entryservices.h"
#include "bench/keptyear.h"
#include "bench/linesargument.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/files/database.h"
#include "platform/db/statements/transaction.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "transfers/entries/answerposting.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cmath>
#include <sqlite3.h>

namespace {

int gYearLines = 1000000; // --lines=N for another size
constexpr int kAccounts = 20000;
constexpr int kBeneficiaries = 200;

QByteArray Iban(int i)
{
    return QStringLiteral("FR76300020055000%1").arg(i, 11, 10, QLatin1Char('0')).toLatin1();
}

// The year as a closed day leaves it: the posted entries numbered in the held band moved after the
// last ordinary number and every posted line centralised, by the program's own repair and
// centralisation, so that the posting finds only its own lines to number and centralise.
void CloseTheDay(const QString& path)
{
    platform::db::Database year = platform::db::Database::Open(path);
    kvb::InstallMainDb(year);
    platform::db::RunInTransaction([] {
        kvb::GetLastNoEcrRenum(QString());
        kvb::Centraliser();
    });
    kvb::ForgetMainDb();
    year.Close();
}

// The answered request and its held entry: one row and one line a beneficiary.
void AddAnsweredRequest(const QString& path, int firstAccount)
{
    sqlite3* raw = kvbbench::OpenRaw(path);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "UPDATE CPT SET BQ_IBAN='FR7630002005500000000000' || NUM", nullptr, nullptr, nullptr);
    sqlite3_stmt* transfer = kvbbench::PrepareRaw(
        raw, "INSERT INTO VIREMENTS (NOECR, NOEDI, NUMCPT, NUMJL, MT, TOT, ETAT, AVANCE, PIECE, TYPEKVB, NUM4119, INDICE, "
             "ITOT, MULTI, IBAN, LIB, BENEF, URGENT, DTCREA) VALUES (900001, 77, ?, 12, 10, 2000, 1, 2, 'M', 0, 0, ?, 1, 1, ?, "
             "'PARTAGE', 'DUPONT', 0, '2024-12-31')");
    sqlite3_stmt* line = kvbbench::PrepareRaw(
        raw, "INSERT INTO ECR (AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, REFSAISIE, CENTRALISE) "
             "VALUES (2, 900001, ?, 12, '2024-12-31', 'M', '', 0, 'PARTAGE', -10, '', 0)");
    for (int i = 1; i <= kBeneficiaries; ++i) {
        const int account = firstAccount + i;
        const QByteArray iban = Iban(i);
        sqlite3_bind_int(transfer, 1, account);
        sqlite3_bind_int(transfer, 2, i);
        sqlite3_bind_text(transfer, 3, iban.constData(), -1, SQLITE_TRANSIENT);
        kvbbench::StepRaw(raw, transfer);
        sqlite3_bind_int(line, 1, account);
        kvbbench::StepRaw(raw, line);
    }
    sqlite3_finalize(transfer);
    sqlite3_finalize(line);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

const QString& TemplatePath()
{
    static const QString path = [] {
        const QString made =
            kvbbench::KeptYear(QStringLiteral("TRANSFERPOSTING-%1.MDB").arg(gYearLines), [](const QString& into) {
                const kvbbench::LinesYear year = kvbbench::MakeTotalledLinesYear(gYearLines, 1000, kAccounts);
                QFile::copy(year.path, into);
                CloseTheDay(into);
                AddAnsweredRequest(into, year.shown);
            });
        // What every opening of the year makes, a kept year included.
        platform::db::Database year = platform::db::Database::Open(made);
        kvb::MakeOwnIndexes(year);
        year.Close();
        return made;
    }();
    return path;
}

QString FreshCopy(const char* name)
{
    const QString copy = kvbbench::BenchFolder().filePath(name);
    QFile::remove(copy);
    QFile::copy(TemplatePath(), copy);
    return copy;
}

// A lock file no workstation has posted through: the counter the last run left there names the
// entries of a year copied over since, which the posting lock would wait for in vain.
void FreshLockFile()
{
    kvb::CloseOccLockFile();
    QFile::remove(kvb::OccLockFilePath());
    kvb::OpenOccLockFile();
}

// The BIC of each beneficiary on the accounts, parties and third parties with its IBAN, in one
// transaction as the answer's reading spreads them.
void SpreadBics(platform::db::Database db)
{
    platform::db::RunInTransaction([&] {
        for (int i = 1; i <= kBeneficiaries; ++i) {
            const QString iban = QString::fromLatin1(Iban(i));
            for (const char* table : {"CPT", "INTERV", "TIERS"})
                db.Execute(QStringLiteral("UPDATE %1 SET BQ_BIC=? WHERE BQ_IBAN=? OR BQ_IBAN=?").arg(QLatin1String(table)),
                           {QStringLiteral("CRLYFRPP"), iban, iban});
        }
    });
}

void BM_TransferPosting_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FreshLockFile();
        platform::db::Database year = platform::db::Database::Open(FreshCopy("LAYER.MDB"));
        kvb::InstallMainDb(year);
        const qint32 head = qint32(year.OpenRecordset(QStringLiteral("SELECT MIN(NUM) AS N FROM VIREMENTS")).Value(0).number());
        state.ResumeTiming();
        SpreadBics(year);
        kvb::AnsweredPosting posting;
        posting.headNum = head;
        posting.validationDate = QDate(2024, 12, 31);
        const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(posting);
        if (!outcome.Succeeded())
            state.SkipWithError(outcome.failure.toStdString().c_str());
        state.PauseTiming();
        kvb::ForgetMainDb();
        year.Close();
        state.ResumeTiming();
    }
}

// The centralisation of the lines just posted, statement by statement as the program must: its
// pending lines read as the program reads them (through the index on CENTRALISE and AVANCE, the
// advance lines left aside), then each line takes its account's running totals (its SLDCENTRA
// row read and written) and is marked, the account's last movement is written, then the
// collective's and the journal's monthly lines and totals take the entry's sum.
const char* CentraliseRaw(sqlite3* raw)
{
    sqlite3_stmt* lines = kvbbench::PrepareRaw(
        raw, "SELECT NUM, NUMCPT, MT, NOECR FROM ECR WHERE CENTRALISE=0 AND AVANCE=0 UNION ALL "
             "SELECT NUM, NUMCPT, MT, NOECR FROM ECR WHERE CENTRALISE=0 AND AVANCE IS NULL ORDER BY NOECR, NUM");
    sqlite3_stmt* running =
        kvbbench::PrepareRaw(raw, "SELECT NUM, DEBIT, CREDIT FROM SLDCENTRA WHERE NUMCPT=? ORDER BY NUM LIMIT 1");
    sqlite3_stmt* written = kvbbench::PrepareRaw(raw, "UPDATE SLDCENTRA SET NUMECR=?, DEBIT=?, CREDIT=? WHERE NUM=?");
    sqlite3_stmt* marked = kvbbench::PrepareRaw(raw, "UPDATE ECR SET CENTRALISE=1, DEBIT_CPT=?, CREDIT_CPT=? WHERE NUM=?");
    sqlite3_stmt* moved = kvbbench::PrepareRaw(raw, "UPDATE CPT SET DERNMVT='2024-12-31' WHERE NUM=?");
    const char* refused = nullptr;
    double sum = 0;
    while (!refused && sqlite3_step(lines) == SQLITE_ROW) {
        const qint64 line = sqlite3_column_int64(lines, 0);
        const qint64 account = sqlite3_column_int64(lines, 1);
        const double mt = sqlite3_column_double(lines, 2);
        sum += mt;
        sqlite3_bind_int64(running, 1, account);
        qint64 row = 0;
        double debit = 0;
        double credit = 0;
        if (sqlite3_step(running) == SQLITE_ROW) {
            row = sqlite3_column_int64(running, 0);
            debit = sqlite3_column_double(running, 1);
            credit = sqlite3_column_double(running, 2);
        }
        sqlite3_reset(running);
        (mt < 0 ? debit : credit) += std::abs(mt);
        sqlite3_bind_int64(written, 1, line);
        sqlite3_bind_double(written, 2, debit);
        sqlite3_bind_double(written, 3, credit);
        sqlite3_bind_int64(written, 4, row);
        refused = kvbbench::StepRaw(raw, written);
        sqlite3_bind_double(marked, 1, debit);
        sqlite3_bind_double(marked, 2, credit);
        sqlite3_bind_int64(marked, 3, line);
        refused = refused ? refused : kvbbench::StepRaw(raw, marked);
        sqlite3_bind_int64(moved, 1, account);
        refused = refused ? refused : kvbbench::StepRaw(raw, moved);
    }
    for (sqlite3_stmt* statement : {lines, running, written, marked, moved})
        sqlite3_finalize(statement);
    const QByteArray total = QByteArray::number(std::abs(sum), 'f', 2);
    for (const QByteArray& sql : {
             "UPDATE CPT SET DEBIT=DEBIT+" + total + " WHERE NCPT='41100000' AND (CLASSE IS NULL OR CLASSE='')",
             "UPDATE ECR SET MT=MT-" + total + " WHERE NOECR=0 AND NUMCPT=(SELECT NUM FROM CPT WHERE NCPT='41100000' AND "
             "(CLASSE IS NULL OR CLASSE='')) AND DATE='2024-12-01' AND MT<0",
             "UPDATE CPT SET CREDIT=CREDIT+" + total + " WHERE JL='12'",
             "UPDATE ECR SET MT=MT+" + total + " WHERE NOECR=0 AND NUMCPT=(SELECT NUM FROM CPT WHERE JL='12') "
             "AND DATE='2024-12-01' AND MT>=0"}) {
        if (!refused && sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            refused = sqlite3_errmsg(raw);
    }
    return refused;
}

// The history's rows as the program must write them: every column it copies, the dates of the
// day, the IBAN grouped by four (the bench's IBANs have 27 characters and no space) and the empty
// BIC, the source row's number.
constexpr char kArchiveRaw[] =
    "INSERT INTO VRTVALID (DATECREA, DATE, NOECR, IBAN, BIC, NUMORI, ITELEACTES, ISUPPOSEOK, DATEMODIF, NUMCPT, NUMJL, "
    "LIB, MT, CDBQ, CDGUI, COMPTE, CLE, BENEF, BANQUE, AGENCE, BQ_CP, BQ_LOC, FORMAT, PAYSBENEF, ICRE, RESPONSABLE, "
    "PREPARATEUR, LISTEVALID, ETAT, TYPAGEAOP, AO, AOTXT, NOMAO, PIECE, TOT, INDICE, MULTI, DTCREA, IDAFF, LIBAFF, "
    "DTEFFET, NUM4119, DTSOUHAIT, URGENT, NOEDI, DOCPREPA, DOCAO, CDANA) "
    "SELECT '2024-12-31', '2024-12-31', NOECR, substr(IBAN, 1, 4) || ' ' || substr(IBAN, 5, 4) || ' ' || "
    "substr(IBAN, 9, 4) || ' ' || substr(IBAN, 13, 4) || ' ' || substr(IBAN, 17, 4) || ' ' || substr(IBAN, 21, 4) || ' ' "
    "|| substr(IBAN, 25, 4), '', NUM, 0, 0, DATEMODIF, NUMCPT, NUMJL, LIB, MT, CDBQ, CDGUI, COMPTE, CLE, BENEF, BANQUE, "
    "AGENCE, BQ_CP, BQ_LOC, FORMAT, PAYSBENEF, ICRE, RESPONSABLE, PREPARATEUR, LISTEVALID, ETAT, TYPAGEAOP, AO, AOTXT, "
    "NOMAO, PIECE, TOT, INDICE, MULTI, DTCREA, IDAFF, LIBAFF, DTEFFET, NUM4119, DTSOUHAIT, URGENT, NOEDI, DOCPREPA, DOCAO, "
    "CDANA FROM VIREMENTS ORDER BY NUM";

void BM_TransferPosting_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* raw = kvbbench::OpenRaw(FreshCopy("RAW.MDB"));
        state.ResumeTiming();
        // Each write commits where the program's must, each whole on its own: the answer's BICs,
        // the answered state (kept when the posting fails), the posting, the history.
        const auto run = [&](std::initializer_list<const char*> statements) {
            for (const char* sql : statements) {
                if (sqlite3_exec(raw, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                    state.SkipWithError(sqlite3_errmsg(raw));
            }
        };
        run({"BEGIN"});
        sqlite3_stmt* bic = nullptr;
        for (const char* table : {"CPT", "INTERV", "TIERS"}) {
            const QByteArray sql = QByteArray("UPDATE ") + table + " SET BQ_BIC='CRLYFRPP' WHERE BQ_IBAN=? OR BQ_IBAN=?";
            bic = kvbbench::PrepareRaw(raw, sql.constData());
            for (int i = 1; i <= kBeneficiaries; ++i) {
                const QByteArray iban = Iban(i);
                sqlite3_bind_text(bic, 1, iban.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(bic, 2, iban.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(bic);
                sqlite3_reset(bic);
            }
            sqlite3_finalize(bic);
        }
        run({"COMMIT", "BEGIN", "UPDATE VIREMENTS SET ETAT=1 WHERE NOECR=900001", "COMMIT", "BEGIN",
             "UPDATE VIREMENTS SET DATEMODIF='2024-12-31' WHERE NUM=(SELECT MIN(NUM) FROM VIREMENTS)",
             "UPDATE CPT SET DEBIT=DEBIT+10 WHERE NUM IN (SELECT NUMCPT FROM ECR WHERE NOECR=900001)",
             "UPDATE ECR SET NOECR=(SELECT MAX(NOECR)+1 FROM ECR WHERE NOECR<800000), AVANCE=0, PIECE='E0000077', "
             "DATE='2024-12-31' WHERE NOECR=900001",
             "UPDATE VIREMENTS SET NOECR=(SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000), PIECE='E0000077', AVANCE=0"});
        if (const char* refused = CentraliseRaw(raw))
            state.SkipWithError(refused);
        run({"COMMIT", "BEGIN",
             kArchiveRaw, "DELETE FROM VIREMENTS", "COMMIT"});
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_TransferPosting_Layer)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_TransferPosting_Raw)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    kvbbench::TakeLinesArgument(argc, argv, gYearLines, 1000);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvbbench::InstallEntryServices();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"answered list transfer, 200 beneficiaries", "BM_TransferPosting_Layer", "BM_TransferPosting_Raw"}});
}
