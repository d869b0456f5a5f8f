// The posting of rent receipts in a year of 500,000 entry lines: 5,000 tenants of two leases each
// pay what is due, and each receipt is remitted at once to the owner with the management-fee
// invoice (fees on rent and charges, VAT, CRPCEN) and two insurance premiums per lease. Beside it,
// raw SQLite reading the tenant's called items and writing the same rows, one transaction a receipt.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/os/paths/programfolders.h"
#include "rents/collection/posting/collectionposting.h"
#include "rents/collection/receipt/tenantitems.h"
#include "rents/settings/rentsettings.h"
#include "shell/startup/programservices.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace {

// The fill below writes 5000 and 10000 as plain numbers in its SQL, so changing this constant
// alone would ask for tenants or leave some out.
constexpr int kTenants = 5000;

QString YearPath()
{
    static const QString path = [] {
        const QString made = kvbbench::BenchFolder().filePath("YEAR.MDB");
        // The pairs are preference numbers and their values, needed in the year before the rent
        // settings are loaded from it.
        kvbbench::CreateBenchYear(made, {{2, "15/06/2026"}, {69, "70610000"}, {35, "4457100"}, {30, "64500000"}, {29, "43100000"},
                                         {86, "46710000"}, {92, "46730000"}, {93, "1"}, {70, "7"}, {73, "4"}});
        // The rows refer to each other by fixed keys: account 1 is the owner, 2 to 5001 the
        // tenants, 6001 to 6006 the fee, tax and insurance accounts. Leases 1 and 2 go to account
        // 2, leases 3 and 4 to account 3. Each lease is called 750 + 50 = 800, hence 1,600 a
        // tenant. The 500,000 existing lines take entries 100 to 250100 and carry NUMLF 0, so none
        // counts as a payment.
        kvbbench::FillRaw(made, {
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (1, '4112', '000001', 'PROPRIETAIRE', 0, 0, 0)",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) SELECT 1 + i, '4111', printf('%06d', i), 'LOCATAIRE ' || i, 0, 0, 0 FROM n",
            "INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (6001, '', '70610000', 'HONORAIRES', 0, 0, 0), "
            "(6002, '', '44571000', 'TVA', 0, 0, 0), (6003, '', '64500000', 'CRPCEN 6', 0, 0, 0), (6004, '', '43100000', 'CRPCEN 4', 0, 0, 0), "
            "(6005, '', '46710000', 'ASSURANCE', 0, 0, 0), (6006, '', '46730000', 'PASS GRL', 0, 0, 0)",
            "INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,2', '2014-01-01'), ('CRP', '0,04', '2000-01-01')",
            "INSERT INTO IMMEUBLE (NUM, NOIMM, ADR) VALUES (1, '00001', 'RUE')",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<10000) "
            "INSERT INTO LOT (NUM, NOLOT, NUMPROP, NUMIMM, DTACHEVE, TYPEDB, ASSU1, LOYERASSU1, CHASSU1, DBASSU1, ASSU3, LOYERASSU3, "
            "CHASSU3, DBASSU3) SELECT i, printf('%05d', i), 1, 1, '1990-05-01', 2, 2, 1, 1, 0, 2.5, 1, 1, 1 FROM n",
            // Tenant t holds the leases 2t-1 and 2t, each on its own lot.
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<10000) "
            "INSERT INTO BAIL (NUM, NOBAIL, NUMLOC, NUMPROP, PERIODICITE, TERME, ALIGNECIVIL, AVISDECALE, DTENTREE, LOYER, LOYERANT, CH, "
            "TYPEDB, DB, TALOC, TAXTOUT, NINI, CAUTION, CHAUTREDET, INDICE, NONINDEXABLE, NONINDEXABLEDG, ILIBLOYER, JUSTIFASSU, "
            "JUSTIFENTRETIEN) SELECT i, printf('%05d', i), 1 + (i + 1) / 2, 1, 0, 1, 0, 0, '2023-01-01', 750, 750, 50, 2, 0, 0, 0, 0, '', '', "
            "'', 1, 1, 0, 2, 2 FROM n",
            "INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) SELECT NUM, NUM FROM BAIL",
            "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE) SELECT NUM, 'L06', 'LOYER JUIN', 750, 1, 1 FROM BAIL",
            "INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE) SELECT NUM, 'C06', 'CHARGES JUIN', 50, 1, 2 FROM BAIL",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500000) "
            "INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, LIBELLE, MT, NUMLF, DEV, CENTRALISE) SELECT 100 + i / 2, '2026-02-01', 0, "
            "6001 + (i % 2), 41, 'DIVERS', 10, 0, 0, 1 FROM n",
        });
        return made;
    }();
    return path;
}

platform::db::Database& Year()
{
    static platform::db::Database year = [] {
        platform::db::Database opened = platform::db::Database::Open(YearPath());
        // The year has to be installed before the settings are loaded. The fee rates are then
        // replaced in a copy of those settings and put back, which leaves the other values as
        // loaded.
        kvb::InstallMainDb(opened);
        kvb::SetEntryAllowed(false);
        kvb::LoadParamLoyers();
        kvb::RentSettings settings = kvb::RentParams();
        settings.feeRent = "7";
        settings.feeCharges = "4";
        kvb::SetRentParams(settings);
        return opened;
    }();
    return year;
}

sqlite3* Raw()
{
    // A second connection, open at the same time as the layer's on the same file. SQLite admits
    // one writer at a time, so neither side may leave a transaction open when the other starts
    // writing.
    static sqlite3* raw = kvbbench::OpenRaw(YearPath());
    return raw;
}

sqlite3_stmt* Prepare(const char* sql)
{
    sqlite3_stmt* statement = kvbbench::PrepareRaw(Raw(), sql);
    if (!statement)
        std::fprintf(stderr, "raw statement refused: %s\n", sqlite3_errmsg(Raw())); // the comparison would mean nothing
    return statement;
}

// The year as it was before a run: the lines, invoices and receipts of the run gone.
void Rearm()
{
    // The generated entries run from 100 to 250100, so whatever lies outside that range was added
    // by a run. Account totals go back to zero and the remaining lines to CENTRALISE 1, as they
    // were generated. The bounds depend on the fill of YearPath and must follow it.
    sqlite3_exec(Raw(),
                 "DELETE FROM ECR WHERE NOECR>250100 OR NOECR<100; DELETE FROM TAXE; DELETE FROM FACTMP; DELETE FROM LIGNES_TAXE; "
                 "DELETE FROM LCR; UPDATE CPT SET DEBIT=0, CREDIT=0; UPDATE ECR SET CENTRALISE=1",
                 nullptr, nullptr, nullptr);
}

void BM_Collection_Layer(benchmark::State& state)
{
    Year();
    for (auto _ : state) {
        // Clearing the previous run is not timed. Without it the items would already be paid, and
        // the next run would have nothing due to post.
        state.PauseTiming();
        Rearm();
        state.ResumeTiming();
        // Tenants are accounts 2 to 5001, hence the shift by one.
        for (int tenant = 2; tenant <= kTenants + 1; ++tenant) {
            kvb::rents::AllocationGrid grid;
            const kvb::rents::TenantItems items = kvb::rents::SetLoc(grid, tenant);
            double total = 0;
            for (kvb::rents::AllocationLine& line : grid.lines) {
                // What is due on a line is the amount called less what was already received. The
                // whole of it is allocated to this receipt: 750, 50, 750 and 50 for each tenant.
                const double due = kvb::rents::CellAmount(line.appel) - kvb::rents::CellAmount(line.dejaRecu);
                line.ceRecu = kvb::rents::AmountCell(due);
                total += due;
            }
            kvb::rents::CollectionReceipt receipt;
            receipt.tenant = tenant;
            receipt.tenantText = items.tenantLabel;
            // The receipt's amount is the sum of the amounts allocated above, so the two agree.
            // QString::number keeps six significant digits by default, which is enough for 1600.
            receipt.amountText = QString::number(total);
            receipt.voucher = "R";
            receipt.journal = "01";
            // Keys and numbers of the leases come from the same SetLoc call that filled the grid,
            // so they describe the leases its lines belong to.
            receipt.leaseKeys = items.leaseKeys;
            receipt.leaseNumbers = items.leaseNumbers;
            kvb::rents::CollectionPosted posted;
            kvb::rents::PostCollectionReceipt(grid, receipt, posted);
        }
    }
}

void BM_Collection_Raw(benchmark::State& state)
{
    // Called for its effect: the file must exist before the statements are prepared, and both
    // sides then run with the layer's connection open.
    Year();
    // The tenant is bound once and used twice, to find the leases and to restrict the payments to
    // the tenant's own account.
    sqlite3_stmt* calls = Prepare("SELECT BAIL.NUM, BAIL.NOBAIL, APPELS.NUM, APPELS.CODE, APPELS.LIB, APPELS.MT, "
                                  "(SELECT SUM(MT) FROM ECR WHERE ECR.NUMLF=APPELS.NUM AND ECR.NUMCPT=?1) FROM BAIL, APPELS "
                                  "WHERE BAIL.NUMLOC=?1 AND APPELS.NUMBAIL=BAIL.NUM ORDER BY BAIL.NUM, APPELS.NUM");
    sqlite3_stmt* last = Prepare("SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000");
    sqlite3_stmt* line = Prepare("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, DATE, PIECE, LIBELLE, MT, CODELF, NUMLF, CENTRALISE) "
                                 "VALUES (?1, 0, ?2, ?3, '2026-06-15', ?4, ?5, ?6, ?7, ?8, 0)");
    sqlite3_stmt* account = Prepare("UPDATE CPT SET DEBIT=DEBIT+?1, CREDIT=CREDIT+?2 WHERE NUM=?3");
    sqlite3_stmt* lease = Prepare("UPDATE BAIL SET TOTECH=0, NIVEAURELANCE=0 WHERE NUM=?1");
    sqlite3_stmt* lcr = Prepare("INSERT INTO LCR (AVANCE, NOECR, NUMJRL, LCR, MODE, NUMLCR) VALUES (0, ?1, 1, 'R', 'ESPECES', 1)");
    sqlite3_stmt* note = Prepare("INSERT INTO TAXE (NUMKVB, DATE, CANEVAS, ITYPEACTE, OBJET, TOTAL, TERMINE) VALUES (1, '2026-06-15', "
                                 "'GESTION', 2, 'HON. GESTION', 65.4, 1)");
    // last_insert_rowid() is the invoice note only if this runs right after the insert into TAXE,
    // with no other insert between them.
    sqlite3_stmt* factmp = Prepare("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES ('F00001', last_insert_rowid())");
    sqlite3_stmt* noteLine = Prepare("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, MT, UNIQUE_ID, PASREPORT) "
                                     "VALUES (1, 'F00001', '2026-06-15', '70610000', 'HONORAIRES DE GESTION', 52.5, 1, 1)");
    // Rewrites the row with its own value: it stands for the cost of moving a counter on without
    // changing it.
    sqlite3_stmt* counter = Prepare("UPDATE PREF SET PREF=PREF WHERE NUM=6");
    // The label is copied because the string may be a temporary that dies with the call. Voucher
    // and code are bound without a copy, so they must be literals or live at least until the step
    // is done.
    const auto write = [&](int noEcr, int numCpt, int journal, const char* voucher, const std::string& label, double mt, const char* code,
                           int numLf) {
        sqlite3_bind_int(line, 1, noEcr);
        sqlite3_bind_int(line, 2, numCpt);
        sqlite3_bind_int(line, 3, journal);
        sqlite3_bind_text(line, 4, voucher, -1, SQLITE_STATIC);
        sqlite3_bind_text(line, 5, label.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(line, 6, mt);
        sqlite3_bind_text(line, 7, code, -1, SQLITE_STATIC);
        sqlite3_bind_int(line, 8, numLf);
        kvbbench::StepRaw(Raw(), line);
    };
    for (auto _ : state) {
        state.PauseTiming();
        Rearm();
        state.ResumeTiming();
        for (int tenant = 2; tenant <= kTenants + 1; ++tenant) {
            // One transaction for each receipt, covering its remittance and invoices too, so a run
            // makes 5,000 commits.
            sqlite3_exec(Raw(), "BEGIN", nullptr, nullptr, nullptr);
            struct Call {
                int lease, num;
                std::string code, label;
                double mt;
            };
            std::vector<Call> due;
            sqlite3_bind_int(calls, 1, tenant);
            // The texts are copied into strings at once, as SQLite's pointers are valid only until
            // the next step. With nothing received the sum is NULL, which reads as 0, so the full
            // amount is due.
            while (sqlite3_step(calls) == SQLITE_ROW)
                due.push_back({sqlite3_column_int(calls, 0), sqlite3_column_int(calls, 2),
                               reinterpret_cast<const char*>(sqlite3_column_text(calls, 3)),
                               reinterpret_cast<const char*>(sqlite3_column_text(calls, 4)),
                               sqlite3_column_double(calls, 5) - sqlite3_column_double(calls, 6)});
            sqlite3_reset(calls);
            // The highest entry number is read again each time, so lines just written in this
            // transaction count. It must be called only after the previous entry has been written,
            // or the same number would come out twice. The first tenant gets 250101 for the
            // receipt, then five numbers a lease, up to 250111. A full run ends at 305100, under
            // the 800000 limit.
            const auto next = [&] {
                sqlite3_step(last);
                const int value = sqlite3_column_int(last, 0) + 1;
                sqlite3_reset(last);
                return value;
            };
            const int receipt = next();
            for (const Call& call : due)
                write(receipt, tenant, 1, "R", call.label, call.mt, "", call.num);
            kvbbench::StepRaw(Raw(), lcr);
            // The rows are ordered by lease, so the first and last belong to the tenant's two
            // leases. This holds only for exactly two leases with something called on each; with
            // no row at all, front() would be undefined.
            for (int leaseKey : {due.front().lease, due.back().lease}) {
                sqlite3_bind_int(lease, 1, leaseKey);
                kvbbench::StepRaw(Raw(), lease);
                const int transfer = next();
                // The transfer balances: 750 and 50 go to the owner's account and 800 leaves the
                // tenant's.
                write(transfer, 1, 41, "", "LOYER JUIN de LOCATAIRE", 750, "L06", leaseKey);
                write(transfer, 1, 41, "", "CHARGES JUIN de LOCATAIRE", 50, "C06", leaseKey);
                write(transfer, tenant, 41, "", "Viré à 4112-000001 PROPRIETAIRE", -800, "", 0);
                // The note must come immediately before FACTMP, which picks up its row number.
                kvbbench::StepRaw(Raw(), note);
                kvbbench::StepRaw(Raw(), factmp);
                kvbbench::StepRaw(Raw(), counter);
                for (int pair = 0; pair < 6; ++pair)
                    kvbbench::StepRaw(Raw(), noteLine);
                const int fees = next();
                // The fees are 7% of 750, or 52.5, and 4% of 50, or 2. Together they make 54.5,
                // the VAT at 20% adds 10.9, and the sum is the 65.4 written as the total of the
                // note. The five lines of this entry cancel out.
                write(fees, 1, 70, "F00001", "Honoraires de gestion : 7% sur 750,00", -52.5, "HON", leaseKey);
                write(fees, 1, 70, "F00001", "Honoraires de gestion : 4% sur 50,00", -2, "HON", leaseKey);
                write(fees, 6001, 70, "", "De 4112-000001 PROPRIETAIRE", 54.5, "", 0);
                write(fees, 1, 70, "F00001", "TVA 20,00 % SUR 54,50 EUR - honoraires", -10.9, "HON", leaseKey);
                write(fees, 6002, 70, "", "De 4112-000001 PROPRIETAIRE - TVA 20,00 % SUR 54,50 EUR - Honoraires Gestion", 10.9, "", 0);
                // The number after the fee entry is used without asking next(), since nothing else
                // has been written in between. The amount is 4% of 54.5, or 2.18, in two opposite
                // lines.
                write(fees + 1, 6003, 70, "", "CRPCEN 4,00 % sur honoraires 4112-000001 PROPRIETAIRE", -2.18, "", 0);
                write(fees + 1, 6004, 70, "", "CRPCEN 4,00 % sur honoraires 4112-000001 PROPRIETAIRE", 2.18, "", 0);
                // Each premium is an entry of its own with two opposite lines of 16, 2% of the 800
                // called; the kind chooses the code and the account credited.
                for (int kind : {1, 3}) {
                    const int premium = next();
                    write(premium, 1, 70, "", "Ass. : 2,00% sur 800,00", -16, kind == 1 ? "ASS1" : "ASS3", leaseKey);
                    write(premium, kind == 1 ? 6005 : 6006, 70, "", "De 4112-000001 PROPRIETAIRE", 16, "", 0);
                }
            }
            // Each account touched by the receipt is updated once, by 1 on both sides: it is the
            // write that is measured, not the balance, and Rearm resets the totals.
            for (int numCpt : {tenant, 1, 6001, 6002, 6003, 6004, 6005, 6006}) {
                sqlite3_bind_double(account, 1, 1);
                sqlite3_bind_double(account, 2, 1);
                sqlite3_bind_int(account, 3, numCpt);
                kvbbench::StepRaw(Raw(), account);
            }
            sqlite3_exec(Raw(), "COMMIT", nullptr, nullptr, nullptr);
        }
    }
}

// Each repetition calls the function anew, and its Rearm gives both sides the same starting year.
BENCHMARK(BM_Collection_Layer)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_Collection_Raw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which reads it when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The work folder, the services and the lock file are set up in that order before any
    // benchmark runs. The lock file's path has to be known before it is opened, and the file stays
    // open for all the postings.
    platform::ProgramFolders::setWork(kvbbench::BenchFolder().path());
    kvb::InstallProgramServices();
    kvb::SetOccLockFilePath(kvbbench::BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
    return kvbbench::RunComparisons(argc, argv, {{"Collection posting, 5,000 tenants", "BM_Collection_Layer", "BM_Collection_Raw"}});
}
