// Rent letters beside the plainest way: 2,000 call letters of 2,000 leases (each with its lot,
// building, owner, tenant and one item called) merged by the rent-letter routine into one
// document, as the rent-call window makes them, beside the same template filled from values held
// in memory and appended to a file. Prints each time and the ratio.
#include "bench/benchaccounts.h"
#include "bench/benchrunner.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/workstation/workstation.h"
#include "platform/db/database.h"
#include "platform/os/paths.h"
#include "platform/os/programfolders.h"
#include "print/letters/fusionvars.h"
#include "print/letters/rtfoutput.h"
#include "rents/letters/rentletter.h"
#include "rents/records/leasetemplates.h"
#include "schema/catalogue/newdatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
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

BENCHMARK(BM_Calls_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Calls_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void PrintRatios(const kvbbench::MedianReporter& reporter)
{
    const double ours = reporter.Time("BM_Calls_Engine");
    const double theirs = reporter.Time("BM_Calls_Plain");
    std::printf("\n%-28s %13s %13s\n", "case (wall)", "engine", "plain");
    std::printf("%-28s %10.1f ms %10.1f ms  ratio %.2f\n", "2000 call letters merged", ours, theirs, theirs > 0 ? ours / theirs : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Wall, PrintRatios);
}
