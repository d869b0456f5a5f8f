// The fee posting and the fee-note save at scale. "Report des taxes" in automatic mode over 5,000
// invoices of 10 lines (one client line each and a centralised line per fee account), beside raw
// SQLite inserting the same entry rows in one transaction, alone and with the totals the posting
// writes beside them (account totals, per-row running totals, report marks). A new fee note of 50 lines saved and
// invoiced in a year already holding 20,000 notes, beside raw SQLite writing its header and its
// 100 line rows.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "fees/note/feenote.h"
#include "fees/posting/reporttaxes.h"
#include "fees/saving/feenotesave.h"
#include "platform/db/files/database.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <QFile>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <sqlite3.h>
#include <vector>

namespace db = platform::db;

namespace {

constexpr int kInvoices = 5000;
constexpr int kLinesPerInvoice = 10;
constexpr int kClients = 200;
constexpr int kYearNotes = 20000;
constexpr int kYearLinesPerNote = 10;
constexpr int kSavedLines = 50;

QString FeeAccount(int line)
{
    return QStringLiteral("7062%1000").arg(line % 9 + 1);
}

double Amount(int invoice, int line)
{
    return ((invoice * 7 + line) % 500 + 1) * 0.5;
}

// Notes and their invoiced lines written straight into the file: first is the first invoice
// number, lines the lines per note.
void WriteNotes(const QString& file, int notes, int lines, int first)
{
    sqlite3* raw = kvbbench::OpenRaw(file);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* note = kvbbench::PrepareRaw(
        raw, "INSERT INTO TAXE (NUM, NUMKVB, NTAXE, OBJET, TERMINE, NUMLF, TOTAL) VALUES (?, ?, ?, 'VENTE', 0, 0, 0)");
    sqlite3_stmt* line = kvbbench::PrepareRaw(raw, "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, MT, STAT, PASREPORT) "
                                                   "VALUES (?, ?, '2026-03-16', ?, 'Emolument', ?, '', 0)");
    for (int n = 1; n <= notes; ++n) {
        const QByteArray number = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_int(note, 1, n);
        sqlite3_bind_int(note, 2, 2 + n % kClients);
        sqlite3_bind_text(note, 3, number.constData(), int(number.size()), SQLITE_TRANSIENT);
        kvbbench::StepRaw(raw, note);
        const QByteArray invoice = QStringLiteral("F%1").arg(first + n, 5, 10, QLatin1Char('0')).toUtf8();
        for (int l = 0; l < lines; ++l) {
            const QByteArray account = FeeAccount(l).toUtf8();
            sqlite3_bind_int(line, 1, n);
            sqlite3_bind_text(line, 2, invoice.constData(), int(invoice.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 3, account.constData(), int(account.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(line, 4, Amount(n, l));
            kvbbench::StepRaw(raw, line);
        }
    }
    sqlite3_finalize(note);
    sqlite3_finalize(line);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

// The year with journal 70, the collective and its clients (NUM 2 onwards), the fee and CRPCEN
// accounts and the CRPCEN rate.
QString MakeYear(const char* name)
{
    const QString file = kvbbench::BenchFolder().filePath(name);
    db::Database year = kvb::CreateAccountingYearDb(file);
    kvb::InstallMainDb(year);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
    kvbbench::AddAccount(year, "", "41100000", 1, "");
    for (int i = 1; i <= kClients; ++i)
        kvbbench::AddAccount(year, "4110", QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 0, "");
    kvbbench::AddAccount(year, "", "70000000", 2, "70");
    for (int i = 0; i < 9; ++i)
        kvbbench::AddAccount(year, "", FeeAccount(i), 0, "");
    kvbbench::AddAccount(year, "", "43700000", 0, "");
    kvbbench::AddAccount(year, "", "64530000", 0, "");
    year.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('CRP', '0.04', #01/01/2020#)");
    kvb::WritePref(kvb::Pref(22), QStringLiteral("0"));
    kvb::WritePref(kvb::Pref(28), QStringLiteral("0"));
    kvb::WritePref(kvb::Pref(29), QStringLiteral("43700000"));
    kvb::WritePref(kvb::Pref(30), QStringLiteral("64530000"));
    kvb::WritePref(kvb::Pref::RacinesSoumisesCrpcen, QStringLiteral("706"));
    kvb::WritePref(kvb::Pref::DernierNumLignesTaxeReporte, QStringLiteral("0"));
    kvb::WritePref(kvb::Pref(6), QStringLiteral("0"));
    kvb::WritePref(kvb::Pref::EditionDesFactures, QStringLiteral("1"));
    kvb::WritePref(kvb::Pref::TaxeFrequenceReportTaxes, QStringLiteral("0"));
    kvb::ForgetMainDb();
    year.Close();
    return file;
}

const QString& PostingYear()
{
    static const QString path = [] {
        const QString file = MakeYear("POSTING.MDB");
        WriteNotes(file, kInvoices, kLinesPerInvoice, 0);
        return file;
    }();
    return path;
}

const QString& FullYear()
{
    static const QString path = [] {
        const QString file = MakeYear("FULLYEAR.MDB");
        WriteNotes(file, kYearNotes, kYearLinesPerNote, 0);
        return file;
    }();
    return path;
}

QString FreshCopy(const QString& from, const char* name)
{
    const QString copy = kvbbench::BenchFolder().filePath(name);
    QFile::remove(copy);
    // A lock file left by the run before holds its entry counter, which the posting lock would
    // wait for on the fresh copy.
    QFile::remove(copy + QStringLiteral(".OCC"));
    QFile::copy(from, copy);
    return copy;
}

// Opens the copy as the program's year, with its lock file.
db::Database OpenYear(const QString& file)
{
    db::Database year = db::Database::Open(file);
    kvb::InstallMainDb(year);
    kvb::SetOccLockFilePath(file + QStringLiteral(".OCC"));
    kvb::OpenOccLockFile();
    return year;
}

void CloseYear(db::Database& year)
{
    kvb::CloseOccLockFile();
    kvb::ForgetMainDb();
    year.Close();
}

void BM_ReportTaxes_Automatic(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        db::Database year = OpenYear(FreshCopy(PostingYear(), "REPORT.MDB"));
        state.ResumeTiming();
        if (!kvb::ReportTaxes(false))
            state.SkipWithError("nothing posted");
        state.PauseTiming();
        CloseYear(year);
        state.ResumeTiming();
    }
}

// The rows the posting writes: per invoice a heading and a line per fee line, then a line per fee
// account and the two CRPCEN lines. With totals, also what the posting writes beside its rows: the
// report number on the fee lines, each account's debit and credit (the collective and the journal
// too), and each row's running totals of its account and journal with its centralised mark.
void RawReport(benchmark::State& state, bool withTotals)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = FreshCopy(PostingYear(), "REPORTRAW.MDB");
        state.ResumeTiming();
        sqlite3* raw = kvbbench::OpenRaw(file);
        sqlite3_exec(raw, "PRAGMA cache_size=-262144", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = kvbbench::PrepareRaw(
            raw, "INSERT INTO ECR (NUM, AVANCE, NOECR, NUMCPT, NUMJRL, DATE, PIECE, CODELF, NUMLF, LIBELLE, MT, "
                 "REFSAISIE, CENTRALISE) VALUES (?, 0, ?, ?, 70, '2026-03-16', ?, NULL, 0, ?, ?, NULL, 0)");
        struct Running {
            double debit = 0;
            double credit = 0;
            void add(double mt) { (mt < 0 ? debit : credit) += std::fabs(mt); }
        };
        constexpr int collective = 1;
        constexpr int journal = kClients + 2;
        std::map<int, Running> accounts;
        std::vector<std::array<double, 5>> centralised; // NUM, account and journal running totals
        int num = 0;
        const auto row = [&](int account, const QByteArray& piece, const QByteArray& label, double mt) {
            sqlite3_bind_int(insert, 1, ++num);
            sqlite3_bind_int(insert, 2, num);
            sqlite3_bind_int(insert, 3, account);
            sqlite3_bind_text(insert, 4, piece.constData(), int(piece.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, label.constData(), int(label.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 6, mt);
            if (const char* refused = kvbbench::StepRaw(raw, insert))
                state.SkipWithError(refused);
            if (!withTotals)
                return;
            Running& own = accounts[account];
            own.add(mt);
            if (account <= kClients + 1)
                accounts[collective].add(mt);
            Running& books = accounts[journal];
            books.add(-mt);
            centralised.push_back({double(num), own.debit, own.credit, books.debit, books.credit});
        };
        for (int n = 1; n <= kInvoices; ++n) {
            const QByteArray piece = QStringLiteral("F%1").arg(n, 5, 10, QLatin1Char('0')).toUtf8();
            row(2 + n % kClients, piece, QByteArrayLiteral("000001 () VENTE"), 0);
            for (int l = 0; l < kLinesPerInvoice; ++l)
                row(2 + n % kClients, piece, (FeeAccount(l) + QStringLiteral(" - Emolument")).toUtf8(), -Amount(n, l));
        }
        for (int l = 0; l < 11; ++l)
            row(kClients + 3 + l, QByteArray(), QByteArrayLiteral("REPORT N° 1 DU 16/03/2026"), 1000);
        sqlite3_finalize(insert);
        if (withTotals) {
            sqlite3_exec(raw, "UPDATE LIGNES_TAXE SET NOREPORT=1 WHERE NUMFAC<>'' AND PASREPORT=0", nullptr, nullptr, nullptr);
            sqlite3_stmt* totals = kvbbench::PrepareRaw(raw, "UPDATE CPT SET DEBIT=DEBIT+?, CREDIT=CREDIT+? WHERE NUM=?");
            for (const auto& [account, running] : accounts) {
                sqlite3_bind_double(totals, 1, running.debit);
                sqlite3_bind_double(totals, 2, running.credit);
                sqlite3_bind_int(totals, 3, account);
                kvbbench::StepRaw(raw, totals);
            }
            sqlite3_finalize(totals);
            sqlite3_stmt* mark = kvbbench::PrepareRaw(
                raw, "UPDATE ECR SET DEBIT_CPT=?, CREDIT_CPT=?, DEBIT_JNL=?, CREDIT_JNL=?, CENTRALISE=-1 WHERE NUM=?");
            for (const auto& [line, debitCpt, creditCpt, debitJnl, creditJnl] : centralised) {
                sqlite3_bind_double(mark, 1, debitCpt);
                sqlite3_bind_double(mark, 2, creditCpt);
                sqlite3_bind_double(mark, 3, debitJnl);
                sqlite3_bind_double(mark, 4, creditJnl);
                sqlite3_bind_int(mark, 5, int(line));
                kvbbench::StepRaw(raw, mark);
            }
            sqlite3_finalize(mark);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
}

// The entry rows alone: less than the posting writes.
void BM_ReportTaxes_Raw(benchmark::State& state)
{
    RawReport(state, false);
}

// The entry rows and the totals the posting writes beside them: like with like.
void BM_ReportTaxes_RawWithTotals(benchmark::State& state)
{
    RawReport(state, true);
}

void BM_SaveCalculs_50Lines(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        db::Database year = OpenYear(FreshCopy(FullYear(), "SAVE.MDB"));
        kvb::FeeNote note;
        for (int l = 1; l <= kSavedLines; ++l) {
            const int row = note.InsertRow(l);
            note.SetCell(row, kvb::FeeCol::Compte, FeeAccount(l));
            note.SetCell(row, kvb::FeeCol::Nature, QStringLiteral("Emolument"));
            note.SetCell(row, kvb::FeeCol::Id, QString::number(l));
            note.SetCell(row, kvb::FeeCol::Total, QString::number(Amount(1, l), 'f', 2).replace(u'.', u','));
        }
        kvb::FeeNoteSaveRequest request;
        request.clientAccount = 2;
        request.noteNumber = QStringLiteral("020001");
        state.ResumeTiming();
        if (!kvb::SaveCalculs(note, request).saved)
            state.SkipWithError("not saved");
        state.PauseTiming();
        CloseYear(year);
        state.ResumeTiming();
    }
}

// The same save as rows: the header and, per line, its open line and its increment.
void BM_SaveCalculs_Raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = FreshCopy(FullYear(), "SAVERAW.MDB");
        state.ResumeTiming();
        sqlite3* raw = kvbbench::OpenRaw(file);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "INSERT INTO TAXE (NUM, NUMKVB, NTAXE, TOTAL) VALUES (30000, 2, '020001', 0)", nullptr, nullptr,
                     nullptr);
        sqlite3_stmt* line = kvbbench::PrepareRaw(raw, "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, MT, PASREPORT) "
                                                       "VALUES (30000, ?, '2026-03-16', ?, 'Emolument', ?, 0)");
        for (int l = 1; l <= kSavedLines; ++l) {
            const QByteArray account = FeeAccount(l).toUtf8();
            for (const char* invoice : {"", "F20001"}) {
                sqlite3_bind_text(line, 1, invoice, -1, SQLITE_STATIC);
                sqlite3_bind_text(line, 2, account.constData(), int(account.size()), SQLITE_TRANSIENT);
                sqlite3_bind_double(line, 3, Amount(1, l));
                if (const char* refused = kvbbench::StepRaw(raw, line))
                    state.SkipWithError(refused);
            }
        }
        sqlite3_finalize(line);
        sqlite3_exec(raw, "UPDATE PREF SET PREF='20001' WHERE NUM=6", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
}

BENCHMARK(BM_ReportTaxes_Automatic)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ReportTaxes_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ReportTaxes_RawWithTotals)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SaveCalculs_50Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SaveCalculs_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallProgramServices();
    return kvbbench::RunComparisons(argc, argv,
                                    {{"5000 invoices x 10", "BM_ReportTaxes_Automatic", "BM_ReportTaxes_RawWithTotals"},
                                     {"5000 invoices x 10, rows only", "BM_ReportTaxes_Automatic", "BM_ReportTaxes_Raw"},
                                     {"50-line save in 20000 notes", "BM_SaveCalculs_50Lines", "BM_SaveCalculs_Raw"}},
                                    kvbbench::MedianReporter::Clock::Wall, "ReportTaxes/SaveCalculs");
}
