// Rent letters beside the plainest way: 2,000 call letters of 2,000 leases (each with its lot,
// building, owner, tenant and one item called) merged by the rent-letter routine into one
// document, as the rent-call window makes them, beside the same template filled from values held
// in memory and appended to a file, and beside the reads alone: the rows each letter cannot do
// without, read straight from SQLite. Prints each time and the ratios to the plain merge.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "bench/rawsqlite.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/lease/rentletter.h"
#include "rents/records/leasetemplates.h"
#include "schema/catalogue/newdatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

constexpr int kLetters = 2000;

const QByteArray kLetter = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title Appel}}{\\pard\\f0\\fs20 [ADR1]\\par [ADR2]\\par "
                           "[ADR5]\\par\\par [TITRE],\\par Lot [BAIL-NOLOT], [BAIL-ADR1].\\par [BAIL-TOT][BAIL-ECH]\\par "
                           "[APPEL-LIB1] : [APPEL-MT1]\\par Total : [BAIL-TOTAPPEL]\\par }}";

void Write(const QString& relative, const QByteArray& bytes)
{
    const QString path = platform::MapPath(kvb::RentLettersFolder() + relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

std::vector<qint32>& Leases()
{
    static std::vector<qint32> leases;
    return leases;
}

qint32 Last(platform::db::Database db, const QString& table)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM ") + table);
    const qint32 num = qint32(rs.Value("LAST").number());
    rs.Close();
    return num;
}

void SetUpDatabase()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    platform::ProgramFolders::setData(kvbbench::BenchFolder().path());
    const QString path = QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("KVB.MDB"));
    kvb::CreateAccountingYearDb(path).Close();
    kvb::InstallMainDb(platform::db::Database::Open(path));
    kvb::Workstation().WorkstationNo = 1;
    platform::db::Database db = kvb::MainDb();
    db.Execute(QStringLiteral("INSERT INTO CPT (CLASSE, NCPT, LIB, DEBIT, CREDIT) VALUES ('4112', '000001', 'PROPRIETAIRE', 0, 0)"));
    const qint32 owner = Last(db, QStringLiteral("CPT"));
    db.Execute(QStringLiteral("INSERT INTO IMMEUBLE (NOIMM, NO, ADR, CP, LOC) VALUES ('001', '12', 'RUE DES LILAS', '69003', 'LYON')"));
    const qint32 building = Last(db, QStringLiteral("IMMEUBLE"));
    for (int n = 1; n <= kLetters; ++n) {
        db.Execute(QStringLiteral("INSERT INTO CPT (CLASSE, NCPT, LIB, JFC_NOM, JFC_ADRESSE, JFC_CODPOST, JFC_VILLE, DEBIT, CREDIT) "
                                  "VALUES ('4111', ?, ?, ?, ?, '69003', 'LYON', 0, 0)"),
                   {QStringLiteral("L%1").arg(n, 5, 10, QLatin1Char('0')), QStringLiteral("LOCATAIRE %1").arg(n),
                    QStringLiteral("M. LOCATAIRE %1").arg(n), QStringLiteral("%1 rue Haute").arg(n)});
        const qint32 tenant = Last(db, QStringLiteral("CPT"));
        const QString number = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
        db.Execute(QStringLiteral("INSERT INTO LOT (NOLOT, NUMIMM, NUMPROP, LOYER) VALUES (?, ?, ?, 6000)"), {number, building, owner});
        const qint32 lot = Last(db, QStringLiteral("LOT"));
        db.Execute(QStringLiteral("INSERT INTO BAIL (NOBAIL, NUMLOC, NUMPROP, LOYER, TERME, PERIODICITE, DTENTREE, DTAPPEL) "
                                  "VALUES (?, ?, ?, 500, 1, 0, ?, ?)"),
                   {number, tenant, owner, QDate(2024, 1, 1), QDate(2024, 12, 1)});
        const qint32 lease = Last(db, QStringLiteral("BAIL"));
        Leases().push_back(lease);
        db.Execute(QStringLiteral("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)"), {lease, lot});
        db.Execute(QStringLiteral("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT) VALUES (?, 'L12', 'Loyer 12/2024', ?)"), {lease, 400 + n});
    }
    Write(QStringLiteral("Entête vierge.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard {\\b ETUDE}\\par }");
    Write(QStringLiteral("Modèles loyers\\Appel seul - Lettre.rtf"), kLetter);
    kvb::WritePref(kvb::Pref(89), QStringLiteral("0"));
}

void BM_Calls_Engine(benchmark::State& state)
{
    SetUpDatabase();
    const QString work = QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("tmp.rtf"));
    for (auto _ : state) {
        kvb::RtfOutputDoc doc;
        QDir().mkpath(platform::ProgramFolders::work());
        kvb::OpenRtfOutput(doc);
        const kvb::FusionLetterWrites run;
        for (const qint32 lease : Leases()) {
            kvb::RentLetterRequest request;
            request.lease = lease;
            request.outputPath = work;
            request.kind = 1;
            const kvb::RentLetterResult result = kvb::LettreLoyer(request);
            if (!result.fault.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(result.fault));
                break;
            }
            if (result.due)
                kvb::AppendRtfLetter(doc, work, ++doc.letters);
        }
        kvb::CloseRtfDoc(doc);
        if (doc.letters < kLetters) {
            std::fprintf(stderr, "%d letters of %d leases, folder %s\n", doc.letters, int(Leases().size()), qPrintable(doc.path));
            state.SkipWithError("letters missing");
        }
    }
}

void BM_Calls_Plain(benchmark::State& state)
{
    for (auto _ : state) {
        QFile out(QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("plain.rtf")));
        out.open(QIODevice::WriteOnly);
        for (int n = 1; n <= kLetters; ++n) {
            const QByteArray amount = QByteArray::number(400 + n) + ",00";
            QByteArray letter = kLetter;
            letter.replace("[ADR1]", QStringLiteral("M. LOCATAIRE %1").arg(n).toLatin1())
                .replace("[ADR2]", QStringLiteral("%1 rue Haute").arg(n).toLatin1())
                .replace("[ADR5]", "69003 LYON")
                .replace("[TITRE]", "Madame, Monsieur")
                .replace("[BAIL-NOLOT]", QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')).toLatin1())
                .replace("[BAIL-ADR1]", "12, RUE DES LILAS")
                .replace("[BAIL-TOT]", "TOTAL A PAYER POUR LE ")
                .replace("[BAIL-ECH]", "01/12/2024")
                .replace("[APPEL-LIB1]", "Loyer 12/2024")
                .replace("[APPEL-MT1]", amount)
                .replace("[BAIL-TOTAPPEL]", amount);
            out.write(n > 1 ? "\\page " + letter : letter);
        }
    }
}

// Binds the values in order, reads every row whole and resets the statement; the first row's
// leading numbers (the keys the next reads take, 0 without a row) go to keys.
double ReadRawKeyed(sqlite3_stmt* statement, std::initializer_list<qint64> values, qint64* keys = nullptr, int count = 0)
{
    int at = 0;
    for (const qint64 value : values)
        sqlite3_bind_int64(statement, ++at, value);
    double read = 0;
    if (keys) {
        std::fill(keys, keys + count, 0);
        if (sqlite3_step(statement) != SQLITE_ROW) {
            sqlite3_reset(statement);
            return 0;
        }
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            if (column < count)
                keys[column] = sqlite3_column_int64(statement, column);
            read += sqlite3_column_type(statement, column) == SQLITE_TEXT ? sqlite3_column_bytes(statement, column)
                                                                          : sqlite3_column_double(statement, column);
        }
    }
    return read + kvbbench::ReadRaw(statement);
}

// The floor: for each lease the rows a call letter reads (the lease, its tenant's account with the
// entries held back and whether it has guarantors, its first lot with the building, the owner, its
// calls and what was paid on them), with only the columns the letter takes, by statements
// prepared once, each bound to the keys the reads before it found.
void BM_Calls_RawReads(benchmark::State& state)
{
    SetUpDatabase();
    sqlite3* raw = kvbbench::OpenRaw(QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("KVB.MDB")));
    enum { Lease, Tenant, Held, Guarantors, Lot, Building, Owner, Calls, Paid };
    static const char* const sql[] = {
        "SELECT NUMLOC, NUMPROP, NOBAIL, REF, INDICE, DTENTREE, DTBAIL, DTFIN, DTAPPEL, TERME, PERIODICITE, ALIGNECIVIL, "
        "AVISDECALE, EXIGIBLE, CAUTION, CH, LOYER, LOYERANT, DTINDEX, NONINDEXABLEDG, PRCINDEX, AUGMENTATION, "
        "DTFINAUGMENTATION, DUREEPREAVIS, TYPEINDICE, TYPEBAIL, JUSTIFASSU, DJUST1, JUSTIFENTRETIEN, DJUST2, PARTCAF, ILIBCAF "
        "FROM BAIL WHERE NUM=?",
        "SELECT LIB, REF, TITRE, NOMAPPEL, PROP_MODE, JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, "
        "JFC_VILLE, JFC_PAYS, DEBIT, CREDIT FROM CPT WHERE NUM=?",
        "SELECT DEV, SUM(MT) FROM ECR, RECUDELAI WHERE ECR.NUMCPT=? AND ECR.PIECE=RECUDELAI.PIECE GROUP BY DEV",
        "SELECT COUNT(*) FROM INTERV, CPTINTERV WHERE CPTINTERV.NUMINTERV=INTERV.NUM AND (IFONCTION=1 OR IFONCTION=12) "
        "AND NUMCPT=?",
        "SELECT LOT.NUMIMM, NOLOT, LOT.NUMPROP, TYPE, TYPEDB, DB, LOYER, CH, ENTREE, BATIMENT, NIVEAU, PORTE FROM BAIL_LOT, LOT "
        "WHERE BAIL_LOT.NUMBAIL=? AND LOT.NUM=BAIL_LOT.NUMLOT ORDER BY BAIL_LOT.NUM LIMIT 1",
        "SELECT NO, ADR, CP, LOC, NOM FROM IMMEUBLE WHERE NUM=?",
        "SELECT LIB, AFF, TITRE, JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, JFC_VILLE, JFC_PAYS "
        "FROM CPT WHERE NUM=?",
        "SELECT NUM, CODE, LIB, MT FROM APPELS WHERE NUMBAIL=? ORDER BY NUM",
        "SELECT ECR.NUMLF, ECR.DEV, SUM(ECR.MT) FROM ECR, APPELS WHERE ECR.NUMLF=APPELS.NUM AND APPELS.NUMBAIL=? "
        "AND ECR.NUMCPT=? GROUP BY ECR.NUMLF, ECR.DEV",
    };
    std::vector<sqlite3_stmt*> st;
    for (const char* text : sql) {
        sqlite3_stmt* statement = kvbbench::PrepareRaw(raw, text);
        if (!statement) {
            state.SkipWithError(sqlite3_errmsg(raw));
            break;
        }
        st.push_back(statement);
    }
    double read = 0;
    for (auto _ : state) {
        if (st.size() != std::size(sql))
            break;
        // One read transaction over the run, as the engine's.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        for (const qint32 lease : Leases()) {
            qint64 lessee[2] = {}; // tenant, owner
            read += ReadRawKeyed(st[Lease], {lease}, lessee, 2);
            read += ReadRawKeyed(st[Tenant], {lessee[0]});
            read += ReadRawKeyed(st[Held], {lessee[0]});
            read += ReadRawKeyed(st[Guarantors], {lessee[0]});
            qint64 lot[1] = {}; // building
            read += ReadRawKeyed(st[Lot], {lease}, lot, 1);
            read += ReadRawKeyed(st[Building], {lot[0]});
            read += ReadRawKeyed(st[Owner], {lessee[1]});
            read += ReadRawKeyed(st[Calls], {lease});
            read += ReadRawKeyed(st[Paid], {lease, lessee[0]});
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    benchmark::DoNotOptimize(read);
    for (sqlite3_stmt* statement : st)
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

BENCHMARK(BM_Calls_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Calls_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Calls_RawReads)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void PrintRatios(const kvbbench::MedianReporter& reporter)
{
    const double plain = reporter.Time("BM_Calls_Plain");
    const auto row = [plain](const char* label, double time) {
        std::printf("%-32s %10.1f ms %10.1f ms  ratio %.2f\n", label, time, plain, plain > 0 ? time / plain : 0.0);
    };
    std::printf("\n%-32s %13s %13s\n", "case (wall)", "measured", "plain");
    row("2000 call letters merged", reporter.Time("BM_Calls_Engine"));
    row("their reads alone, raw SQLite", reporter.Time("BM_Calls_RawReads"));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, PrintRatios);
}
