// The owners' money runs in a year of 1,000,000 entry lines: remitting 2,000 receipts with a
// cashing delay (transfers, fee invoice with VAT, CRPCEN), insuring 5,000 leases (two covers
// each) and computing the management fees of the year's coded lines. Beside each, raw SQLite doing
// the same reads and writes, one transaction a receipt or a posting.
#include "bench/benchrunner.h"
#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/os/paths/programfolders.h"
#include "rents/insurance/insurancerun.h"
#include "rents/managementfees/managementfeerun.h"
#include "rents/receipts/delayedreceipts.h"
#include "rents/settings/rentsettings.h"
#include "schema/catalogue/newdatabase.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int kLeases = 5000;
constexpr int kReceipts = 2000;

// The year is built once, on the first call, and every case then works on that one file. What a
// case posts therefore stays there for the cases after it.
QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        // Some of these values are account codes that the CPT rows inserted below carry too, such
        // as 70610000, which is account 6001.
        kvbbench::CreateBenchYear(made, {{2, "15/06/2026"}, {69, "70610000"}, {35, "4457100"}, {30, "64500000"}, {29, "43100000"},
                                         {86, "46710000"}, {92, "46730000"}, {93, "0"}, {97, "70610000"}, {98, "H*5"}, {99, "0"}});
        // The order matters, as later statements select from the rows of earlier ones. Account 1
        // owns every lot, lease i has tenant account i+1, and accounts 6001 to 6006 are named by
        // number in the raw cases. Lease 7 thus has tenant 8, entry 17 and piece R000007, with
        // lines of 750 and 50. The 2,000 called leases give 4,000 lines and the last statement
        // 996,000, which makes the million; its entry numbers run from 100000 to 598000.
        kvbbench::FillRaw(made, {
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (1, '4112', '000001', 'PROPRIETAIRE', 0, 0, 0)",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) SELECT 1 + i, '4111', printf('%06d', i), 'LOCATAIRE ' || i, 0, 0, 0 FROM n",
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (6001, '', '70610000', 'HONORAIRES', 0, 0, 0), "
            "(6002, '', '44571000', 'TVA', 0, 0, 0), (6003, '', '64500000', 'CRPCEN 6', 0, 0, 0), (6004, '', '43100000', 'CRPCEN 4', 0, 0, 0), "
            "(6005, '', '46710000', 'ASSURANCE', 0, 0, 0), (6006, '', '46730000', 'PASS GRL', 0, 0, 0)",
            "INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,2', '2014-01-01'), ('CRP', '0,04', '2000-01-01')",
            "INSERT INTO IMMEUBLE (NUM, NOIMM, ADR) VALUES (1, '00001', 'RUE')",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO LOT (NUM, NOLOT, NUMPROP, NUMIMM, DTACHEVE, TYPEDB, ASSU1, LOYERASSU1, CHASSU1, DBASSU1, ASSU3, LOYERASSU3, "
            "CHASSU3, DBASSU3) SELECT i, printf('%05d', i), 1, 1, '1990-05-01', 2, 2, 1, 1, 0, 2.5, 1, 1, 1 FROM n",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO BAIL (NUM, NOBAIL, NUMLOC, NUMPROP, PERIODICITE, TERME, ALIGNECIVIL, AVISDECALE, DTENTREE, LOYER, LOYERANT, CH, "
            "TYPEDB, DB, TALOC, TAXTOUT, NINI, CAUTION, CHAUTREDET, INDICE, NONINDEXABLE, NONINDEXABLEDG, ILIBLOYER, DTAPPEL, DTNEXTAPPEL) "
            "SELECT i, printf('%05d', i), 1 + i, 1, 0, 1, 0, 0, '2023-01-01', 750, 750, 50, 2, 0, 0, 0, 0, '', '', '', 1, 1, 0, "
            "'2026-06-01', '2026-07-01' FROM n",
            "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) SELECT NUM, NUM FROM BAIL",
            "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE) SELECT NUM, 'L06', 'LOYER JUIN', 750, 1, 1 FROM BAIL WHERE NUM<=2000",
            "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE) SELECT NUM, 'C06', 'CHARGES JUIN', 50, 1, 2 FROM BAIL WHERE NUM<=2000",
            // The tenants' receipts: entry 10 + lease, piece "R" and the lease on six digits.
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, PIECE, LIBELLE, MT, CODELF, NUMLF, DEV, CENTRALISE) "
            "SELECT 10 + BAIL.NUM, '2026-06-01', 0, BAIL.NUMLOC, 41, printf('R%06d', BAIL.NUM), APPELS.LIB, APPELS.MT, APPELS.CODE, APPELS.NUM, 0, 1 "
            "FROM BAIL, APPELS WHERE APPELS.NUMBAIL=BAIL.NUM",
            // The rest of the year, one line in fifty carrying a fee code.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<996000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, LIBELLE, MT, NUMLF, DEV, CENTRALISE) SELECT 100000 + i / 2, '2026-02-01', 0, "
            "1 + (i % 5000), 41, CASE WHEN i % 50 = 0 THEN 'H*GESTION' ELSE 'LOYER' END, 10, 0, 0, 1 FROM n",
        });
        return made;
    }();
    return path;
}

// Opened once and shared by the layer cases, each of which calls this before its loop. The rent
// settings are loaded after the database has been installed as the main one.
platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        kvb::InstallMainDb(opened);
        kvb::SetEntryAllowed(false); // the working date is the accounting date
        kvb::LoadParamLoyers();
        return opened;
    }();
    return year;
}

// A second connection to the file the layer works on, kept open for the whole process: the static
// statements of LastNoEcr and RawLine belong to it and would be lost with it. The layer's receipts
// case uses it too, to put its receipts back.
sqlite3* Raw()
{
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

// The 2,000 receipts waiting again.
void ArmReceipts()
{
    // The delete comes first so that receipts left from an earlier run are not doubled. Each row
    // points at the entry YearPath made for its lease (10 + NUM), its total of 800 is that entry's
    // 750 + 50, and its date of 10 June falls before the 15 June at which the raw case looks for
    // due receipts.
    sqlite3_exec(Raw(),
                 "DELETE FROM RECUDELAI; INSERT INTO RECUDELAI (PIECE, NUMLOC, DATEKVB, DATE, TOT, NOECR) "
                 "SELECT printf('R%06d', NUM), NUMLOC, '2026-06-01', '2026-06-10', 800, 10 + NUM FROM BAIL WHERE NUM<=2000",
                 nullptr, nullptr, nullptr);
}

// Statements are prepared on the shared raw connection. A refused one comes back as null, with
// SQLite's reason on the error output.
sqlite3_stmt* Prepare(const char* sql)
{
    sqlite3_stmt* statement = kvbbench::PrepareRaw(Raw(), sql);
    if (!statement)
        std::fprintf(stderr, "raw statement refused: %s\n", sqlite3_errmsg(Raw())); // the comparison would mean nothing
    return statement;
}

// The highest entry number below 800000; callers add 1 to get the next. It is read on the
// connection that writes, so it also counts lines inserted in a transaction still open. On an
// empty table MAX gives NULL, which reads as 0.
int LastNoEcr()
{
    static sqlite3_stmt* last = Prepare("SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000");
    sqlite3_step(last);
    const int value = sqlite3_column_int(last, 0);
    // The value is taken before the reset, which ends the read and lets the next call run the
    // query anew. Without it the next step would only report the end of the rows.
    sqlite3_reset(last);
    return value;
}

// An entry line and its account's total.
void RawLine(int noEcr, int account, int journal, const char* piece, const std::string& label, double mt, const char* code, int numLf)
{
    // The three statements are prepared at the first call and reused for every line. Nothing here
    // resets them, so StepRaw has to leave them ready for the next binds.
    static sqlite3_stmt* insert = Prepare("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, CODELF, NUMLF, DEV, "
                                          "CENTRALISE) VALUES (?1, 0, ?2, ?3, '2026-06-15', ?4, ?5, ?6, ?7, ?8, 0, 0)");
    static sqlite3_stmt* debit = Prepare("UPDATE CPT SET DEBIT=DEBIT+?1 WHERE NUM=?2");
    static sqlite3_stmt* credit = Prepare("UPDATE CPT SET CREDIT=CREDIT+?1 WHERE NUM=?2");
    sqlite3_bind_int(insert, 1, noEcr);
    sqlite3_bind_int(insert, 2, account);
    sqlite3_bind_int(insert, 3, journal);
    // The piece and the code are bound without a copy, so the caller's text must live until the
    // insert has run. The label is copied, since callers often pass a temporary string.
    sqlite3_bind_text(insert, 4, piece, -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 5, label.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insert, 6, mt);
    sqlite3_bind_text(insert, 7, code, -1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 8, numLf);
    kvbbench::StepRaw(Raw(), insert);
    // The sign chooses the side and the total grows by the absolute amount: -52.5 adds 52.5 to
    // DEBIT, while 10.9 adds 10.9 to CREDIT.
    sqlite3_stmt* total = mt < 0 ? debit : credit;
    sqlite3_bind_double(total, 1, mt < 0 ? -mt : mt);
    sqlite3_bind_int(total, 2, account);
    kvbbench::StepRaw(Raw(), total);
}

void BM_Receipts_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state) {
        // The receipts are put back before each pass with the clock stopped, so that every pass
        // has the full 2,000 to work on and only the run itself is measured.
        state.PauseTiming();
        ArmReceipts();
        state.ResumeTiming();
        kvb::TraiteRecuDelai(false);
    }
}

void BM_Receipts_Raw(benchmark::State& state)
{
    // The statements are prepared before the loop, so their preparation is not measured.
    sqlite3_stmt* receipts = Prepare("SELECT NUM, PIECE, NUMLOC, NOECR, TOT FROM RECUDELAI WHERE DATE<='2026-06-15' ORDER BY NUM");
    sqlite3_stmt* lines = Prepare("SELECT NUM, MT, LIBELLE, NUMLF FROM ECR WHERE NUMCPT=?1 AND PIECE=?2 AND NOECR=?3 ORDER BY NUM");
    // A line's NUMLF is the number of the rent call it settles; the call gives the code and the
    // lease.
    sqlite3_stmt* call = Prepare("SELECT CODE, NUMBAIL FROM APPELS WHERE NUM=?1");
    sqlite3_stmt* owner = Prepare("SELECT CPT.NUM, CPT.LIB FROM BAIL, CPT WHERE BAIL.NUM=?1 AND CPT.NUM=BAIL.NUMPROP");
    sqlite3_stmt* note = Prepare("INSERT INTO TAXE (NUMKVB, DATE, CANEVAS, ITYPEACTE, OBJET, TOTAL, TERMINE) VALUES (1, '2026-06-15', 'GESTION', 2, "
                                 "'HON. GESTION', 65.4, 1)");
    // last_insert_rowid() is the number of the row last inserted on this connection, so this must
    // run straight after the note's insert, before any other.
    sqlite3_stmt* factmp = Prepare("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES ('F00001', last_insert_rowid())");
    sqlite3_stmt* noteLine = Prepare("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, MT, UNIQUE_ID, PASREPORT) "
                                     "VALUES (1, 'F00001', '2026-06-15', '70610000', 'HONORAIRES DE GESTION', 52.5, 1, 1)");
    sqlite3_stmt* remove = Prepare("DELETE FROM RECUDELAI WHERE NUM=?1");
    for (auto _ : state) {
        state.PauseTiming();
        ArmReceipts();
        state.ResumeTiming();
        struct Receipt {
            int num, tenant, noEcr;
            std::string piece;
        };
        // The due receipts are read in full and the query reset before any posting, because the
        // loop below deletes from the table being read.
        std::vector<Receipt> due;
        while (sqlite3_step(receipts) == SQLITE_ROW)
            due.push_back({sqlite3_column_int(receipts, 0), sqlite3_column_int(receipts, 2), sqlite3_column_int(receipts, 3),
                           reinterpret_cast<const char*>(sqlite3_column_text(receipts, 1))});
        sqlite3_reset(receipts);
        for (const Receipt& r : due) {
            // Everything a receipt writes goes into one transaction, so there is one commit per
            // receipt, 2,000 in a pass.
            sqlite3_exec(Raw(), "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_bind_int(lines, 1, r.tenant);
            sqlite3_bind_text(lines, 2, r.piece.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(lines, 3, r.noEcr);
            struct Line {
                double mt;
                std::string label, code;
                int lease;
            };
            std::vector<Line> found;
            while (sqlite3_step(lines) == SQLITE_ROW) {
                // Code and lease start out empty and 0, and keep those values if no call matches
                // the line.
                Line line{sqlite3_column_double(lines, 1), reinterpret_cast<const char*>(sqlite3_column_text(lines, 2)), "", 0};
                sqlite3_bind_int(call, 1, sqlite3_column_int(lines, 3));
                if (sqlite3_step(call) == SQLITE_ROW) {
                    line.code = reinterpret_cast<const char*>(sqlite3_column_text(call, 0));
                    line.lease = sqlite3_column_int(call, 1);
                }
                sqlite3_reset(call);
                found.push_back(line);
            }
            sqlite3_reset(lines);
            // The first line's lease decides the owner: the lines of a receipt come from the calls
            // of a single lease.
            sqlite3_bind_int(owner, 1, found.empty() ? 0 : found.front().lease);
            const int ownerNum = sqlite3_step(owner) == SQLITE_ROW ? sqlite3_column_int(owner, 0) : 0;
            sqlite3_reset(owner);
            const int transfer = LastNoEcr() + 1;
            double total = 0;
            // Each line is credited to the owner and the tenant is debited with their sum, so the
            // entry balances: 750 + 50 - 800 = 0.
            for (const Line& line : found) {
                RawLine(transfer, ownerNum, 41, "", line.label + " de LOCATAIRE", line.mt, line.code.c_str(), line.lease);
                total += line.mt;
            }
            RawLine(transfer, r.tenant, 41, "", "Viré à 4112-000001 PROPRIETAIRE", -total, "", 0);
            // Asked again after the transfer's lines are in, so it gives the transfer's number
            // plus 1.
            const int fees = LastNoEcr() + 1;
            kvbbench::StepRaw(Raw(), note);
            kvbbench::StepRaw(Raw(), factmp);
            // Six identical lines: they count as writes, and nothing here adds up their amounts.
            for (int i = 0; i < 6; ++i)
                kvbbench::StepRaw(Raw(), noteLine);
            // The amounts are constants because every lease has the same rent and charges: 7% of
            // 750 is 52.5 and 4% of 50 is 2, together 54.5; VAT at 20% of that is 10.9, and the
            // note's total above is 65.4. The owner's debits equal the credits of accounts 6001
            // and 6002, so the entry comes to zero.
            RawLine(fees, ownerNum, 70, "F00001", "Honoraires de gestion : 7% sur 750,00", -52.5, "HON", found.front().lease);
            RawLine(fees, ownerNum, 70, "F00001", "Honoraires de gestion : 4% sur 50,00", -2, "HON", found.front().lease);
            RawLine(fees, 6001, 70, "", "De 4112-000001 PROPRIETAIRE", 54.5, "", 0);
            RawLine(fees, ownerNum, 70, "F00001", "TVA 20,00 % SUR 54,50 EUR - honoraires", -10.9, "HON", found.front().lease);
            RawLine(fees, 6002, 70, "", "De 4112-000001 PROPRIETAIRE - TVA S/Honoraires Gestion", 10.9, "", 0);
            // The CRPCEN pair, 4% of 54.5 or 2.18 on each side, balances by itself under its own
            // entry number. The next receipt finds it as the highest and carries on from there.
            RawLine(fees + 1, 6003, 70, "", "CRPCEN 4,00 % sur honoraires", -2.18, "", 0);
            RawLine(fees + 1, 6004, 70, "", "CRPCEN 4,00 % sur honoraires", 2.18, "", 0);
            // The waiting receipt goes in the same transaction as its postings, so the two are
            // committed together.
            sqlite3_bind_int(remove, 1, r.num);
            kvbbench::StepRaw(Raw(), remove);
            sqlite3_exec(Raw(), "COMMIT", nullptr, nullptr, nullptr);
        }
    }
}

void BM_Insurance_Layer(benchmark::State& state)
{
    Year();
    // The rows are read again in each pass, so the measured time holds both the reading and the
    // posting.
    for (auto _ : state)
        kvb::PostInsuranceRun(kvb::InsuranceRunRows(), true);
}

void BM_Insurance_Raw(benchmark::State& state)
{
    // One row per lease and lot, 5,000 in all as each lease has one lot. Columns 5 and 6 hold the
    // rates of the two covers, which the loop below picks by kind.
    sqlite3_stmt* leases = Prepare("SELECT BAIL.NUM, BAIL.NUMPROP, LOT.NUM, BAIL.LOYER, BAIL.CH, LOT.ASSU1, LOT.ASSU3 FROM CPT, BAIL, BAIL_LOT, LOT "
                                   "WHERE BAIL.NUM=BAIL_LOT.NUMBAIL AND LOT.NUM=BAIL_LOT.NUMLOT AND CPT.NUM=BAIL.NUMPROP "
                                   "AND DTAPPEL IS NOT NULL ORDER BY CPT.LIB");
    sqlite3_stmt* lot = Prepare("SELECT * FROM LOT WHERE NUM=?1");
    for (auto _ : state) {
        // This read stays open while the covers are posted and committed on the same connection,
        // which SQLite allows. The postings change only the DEBIT and CREDIT of CPT, which the
        // query does not use.
        while (sqlite3_step(leases) == SQLITE_ROW) {
            const int owner = sqlite3_column_int(leases, 1);
            const int lotNum = sqlite3_column_int(leases, 2);
            const double base = sqlite3_column_double(leases, 3) + sqlite3_column_double(leases, 4);
            sqlite3_bind_int(lot, 1, lotNum);
            // The whole lot is read once per lease for the cost of the read; the amounts below
            // come from the lease query.
            kvbbench::ReadRaw(lot);
            // Each cover is an entry and a transaction of its own, so a pass makes 10,000 commits.
            // On a base of 750 + 50 = 800, kind 1 at 2% posts 16 to account 6005 and kind 3 at
            // 2.5% posts 20 to account 6006, each against the same amount debited to the owner.
            for (int kind : {1, 3}) {
                const double rate = sqlite3_column_double(leases, kind == 1 ? 5 : 6);
                sqlite3_exec(Raw(), "BEGIN", nullptr, nullptr, nullptr);
                const int noEcr = LastNoEcr() + 1;
                RawLine(noEcr, owner, 70, "", "Ass. garantie : 2,00% sur 800,00", -base * rate / 100, kind == 1 ? "ASS1" : "ASS3", lotNum);
                RawLine(noEcr, kind == 1 ? 6005 : 6006, 70, "", "De 4112-000001 PROPRIETAIRE", base * rate / 100, "", 0);
                sqlite3_exec(Raw(), "COMMIT", nullptr, nullptr, nullptr);
            }
        }
        // Puts the query back at its first row for the next pass.
        sqlite3_reset(leases);
    }
}

void BM_ManagementFees_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state) {
        state.PauseTiming();
        // Set back to "0" before each pass, with the clock stopped, so that nothing an earlier
        // pass left in this preference changes the work of the next.
        kvb::WritePref(kvb::Pref(99), QStringLiteral("0"));
        state.ResumeTiming();
        kvb::CalculHonoGestion();
    }
}

void BM_ManagementFees_Raw(benchmark::State& state)
{
    // InStr keeps any label with a star somewhere in it; the loop then checks that the star is the
    // second character.
    sqlite3_stmt* scan = Prepare("SELECT ECR.LIBELLE, ECR.MT, CPT.NUM FROM ECR, CPT WHERE CPT.NUM=ECR.NUMCPT AND NOECR>0 AND NOECR<=?1 "
                                 "AND InStr(ECR.LIBELLE, '*')>0 ORDER BY ECR.NOECR, ECR.NUM");
    for (auto _ : state) {
        // Sums by account number. In the lines YearPath makes, the coded ones are every fiftieth,
        // 19,920 of 10 each, and they fall on 100 accounts: 1, 51, 101 and so on up to 4951. This
        // case stops at the sums and writes nothing.
        std::map<int, double> pairs;
        sqlite3_bind_int(scan, 1, LastNoEcr());
        while (sqlite3_step(scan) == SQLITE_ROW) {
            const char* label = reinterpret_cast<const char*>(sqlite3_column_text(scan, 0));
            // An empty label is ruled out before its second character is looked at. "H*GESTION"
            // and "h*5" pass; "LOYER" does not.
            if (label != nullptr && label[0] != 0 && label[1] == '*' && (label[0] == 'H' || label[0] == 'h'))
                pairs[sqlite3_column_int(scan, 2)] += sqlite3_column_double(scan, 1);
        }
        sqlite3_reset(scan);
        benchmark::DoNotOptimize(pairs);
    }
}

// One pass per repetition, as the receipts and insurance cases add lines to the shared year each
// time. With two repetitions the median is the mean of the two.
BENCHMARK(BM_Receipts_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Receipts_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Insurance_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Insurance_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_ManagementFees_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_ManagementFees_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which chooses the Qt platform when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The work folder is the bench's own, where YearPath also puts the year; it is set before the
    // services are installed.
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    // The path is given before the lock file is opened, which takes no path of its own.
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    // Each pair of names must match the functions registered above, since MedianReporter keeps its
    // times under the function's name.
    return kvbbench::RunComparisons(argc, argv,
                                    {{"Receipts with a delay, 2,000", "BM_Receipts_Layer", "BM_Receipts_Raw"},
                                     {"Insurance run, 5,000 leases", "BM_Insurance_Layer", "BM_Insurance_Raw"},
                                     {"Management fees, 1,000,000 lines", "BM_ManagementFees_Layer", "BM_ManagementFees_Raw"}});
}
