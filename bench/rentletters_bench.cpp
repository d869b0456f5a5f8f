// Rent letters beside the plainest way: 2,000 call letters of 2,000 leases (each with its lot,
// building, owner, tenant and one item called) merged by the rent-letter routine into one
// document, as the rent-call window makes them, beside the same template filled from values held
// in memory and appended to a file, and beside the reads alone: the rows each letter cannot do
// without, read straight from SQLite; and beside the plain merge setting first every variable a
// call letter sets, as the program's letters must. Prints the CPU times and the ratios of the
// letters to the reads and each merge.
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
#include <QStringList>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

// Four benchmarks time one batch of letters, and each iteration covers the whole batch.
// SetUpDatabase builds the database, the template files and the lease list of Leases() once; the
// engine and the raw reads both start from them. The two plain merges touch no database and
// rebuild the same names, numbers and amounts from the letter number, so a change to the inserted
// rows has to be made in their texts too. PrintRatios then finds the times by benchmark name and
// sets the engine's against the reads plus each merge.
constexpr int kLetters = 2000;

// The plain merges look for each bracketed name as one run of bytes, so a field must not be split
// by an RTF control word. A field added here also needs an entry in kFields, a name in
// kCallLetterVariables and a replacement in BM_Calls_Plain.
const QByteArray kLetter = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title Appel}}{\\pard\\f0\\fs20 [ADR1]\\par [ADR2]\\par "
                           "[ADR5]\\par\\par [TITRE],\\par Lot [BAIL-NOLOT], [BAIL-ADR1].\\par [BAIL-TOT][BAIL-ECH]\\par "
                           "[APPEL-LIB1] : [APPEL-MT1]\\par Total : [BAIL-TOTAPPEL]\\par }}";

// The relative path may hold backslashes, as the lease template's does, so the whole path goes
// through MapPath before Qt sees it. Parent folders are created first because QFile does not
// create them, and the file is closed when the function returns.
void Write(const QString& relative, const QByteArray& bytes)
{
    const QString path = platform::MapPath(kvb::RentLettersFolder() + relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Keys of the leases in the order they were inserted, which is also the order of the letters. The
// list is empty until SetUpDatabase has run, so a benchmark that walks it must call that first.
std::vector<qint32>& Leases()
{
    static std::vector<qint32> leases;
    return leases;
}

// Gives the key of the row just inserted, which holds while NUM rises with each insert and nothing
// else writes to the table. The table name is joined into the text because an SQL parameter cannot
// stand for a name; callers pass literals.
qint32 Last(platform::db::Database db, const QString& table)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM ") + table);
    const qint32 num = qint32(rs.Value("LAST").number());
    rs.Close();
    return num;
}

// Each row carries the keys of rows inserted before it, which fixes the order: owner and building
// once, then for each letter the tenant, the lot, the lease, and last the lease's link to its lot
// and its call.
void SetUpDatabase()
{
    // The benchmarks call this again at every repetition. Without the flag a second call would
    // create the database again and add another 2,000 keys to Leases().
    static bool done = false;
    if (done)
        return;
    done = true;
    platform::ProgramFolders::setData(kvbbench::BenchFolder().path());
    const QString path = QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("KVB.MDB"));
    // The handle that created the file is closed before the same path is opened again and
    // installed as the main database.
    kvb::CreateAccountingYearDb(path).Close();
    kvb::InstallMainDb(platform::db::Database::Open(path));
    kvb::Workstation().WorkstationNo = 1;
    platform::db::Database db = kvb::MainDb();
    // One owner and one building serve all the lots, so from letter to letter only the tenant,
    // lot, lease and call rows change.
    db.Execute(QStringLiteral("INSERT INTO CPT (CLASSE, NCPT, LIB, DEBIT, CREDIT) VALUES ('4112', '000001', 'PROPRIETAIRE', 0, 0)"));
    const qint32 owner = Last(db, QStringLiteral("CPT"));
    db.Execute(QStringLiteral("INSERT INTO IMMEUBLE (NOIMM, NO, ADR, CP, LOC) VALUES ('001', '12', 'RUE DES LILAS', '69003', 'LYON')"));
    const qint32 building = Last(db, QStringLiteral("IMMEUBLE"));
    // The letter number runs through the tenant's texts and the lot and lease numbers, so no two
    // letters are alike: n = 7 gives account L00007, "M. LOCATAIRE 7", "7 rue Haute" and lot
    // 00007.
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
        // One call per lease, of 400 + n: 401 for the first letter and 2400 for the last. Both
        // plain merges compute the same sum.
        db.Execute(QStringLiteral("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT) VALUES (?, 'L12', 'Loyer 12/2024', ?)"), {lease, 400 + n});
    }
    // A letter request names no template, so the files go under fixed names in the rent letters
    // folder. The second holds the very bytes the plain merges fill.
    Write(QStringLiteral("Entête vierge.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard {\\b ETUDE}\\par }");
    Write(QStringLiteral("Modèles loyers\\Appel seul - Lettre.rtf"), kLetter);
    kvb::WritePref(kvb::Pref(89), QStringLiteral("0"));
}

// Each letter is written to one work file, then appended to the open document. The set-up stands
// before the loop and is therefore not timed.
void BM_Calls_Engine(benchmark::State& state)
{
    SetUpDatabase();
    // Every letter reuses this path, so a letter has to be appended before the next one is made.
    const QString work = QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("tmp.rtf"));
    for (auto _ : state) {
        kvb::RtfOutputDoc doc;
        QDir().mkpath(platform::ProgramFolders::work());
        kvb::OpenRtfOutput(doc);
        // The object is named so that it lives until the end of the iteration, past CloseRtfDoc;
        // an unnamed temporary would be destroyed on this very line.
        const kvb::FusionLetterWrites run;
        for (const qint32 lease : Leases()) {
            kvb::RentLetterRequest request;
            request.lease = lease;
            request.outputPath = work;
            request.kind = 1;
            const kvb::RentLetterResult result = kvb::LettreLoyer(request);
            // A fault stops the batch at once, but the document is still closed below and the
            // count check then marks the run as failed.
            if (!result.fault.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(result.fault));
                break;
            }
            // Only letters that are due are counted and appended. The counter goes up before the
            // call, so the number passed already includes this letter.
            if (result.due)
                kvb::AppendRtfLetter(doc, work, ++doc.letters);
        }
        kvb::CloseRtfDoc(doc);
        // A batch cut short would look fast, so fewer than kLetters letters turns the run into an
        // error instead of a time.
        if (doc.letters < kLetters) {
            std::fprintf(stderr, "%d letters of %d leases, folder %s\n", doc.letters, int(Leases().size()), qPrintable(doc.path));
            state.SkipWithError("letters missing");
        }
    }
}

// The template's eleven fields.
constexpr const char* kFields[] = {"ADR1",     "ADR2",     "ADR5",       "TITRE",     "BAIL-NOLOT",   "BAIL-ADR1",
                                   "BAIL-TOT", "BAIL-ECH", "APPEL-LIB1", "APPEL-MT1", "BAIL-TOTAPPEL"};

// Each letter is a copy of the template searched once per field. The values go in unescaped, which
// works because they are plain ASCII without braces, brackets or backslashes.
void BM_Calls_Plain(benchmark::State& state)
{
    for (auto _ : state) {
        QFile out(QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("plain.rtf")));
        // Opening for writing empties the file, so each run writes the batch from the start.
        out.open(QIODevice::WriteOnly);
        for (int n = 1; n <= kLetters; ++n) {
            // Letter 7 gives "407,00" and letter 2000 gives "2400,00", with no thousands
            // separator.
            const QByteArray amount = QByteArray::number(400 + n) + ",00";
            QByteArray letter = kLetter;
            // The opening bracket is part of the searched text, so "[ADR1]" does not match inside
            // "[BAIL-ADR1]".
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
            // The page break goes before every letter but the first, so none is left over at the
            // end.
            out.write(n > 1 ? "\\page " + letter : letter);
        }
    }
}

// A call letter's merge variables beside the eleven the template takes: what the program's
// letters set at every letter, since the variables the last one leaves are kept and a letter
// cannot know it is the last.
const QStringList kCallLetterVariables = {
    "ADR1", "ADR2", "ADR3", "ADR4", "ADR5", "ADR6", "TITRE", "LOC-ADR1", "LOC-ADR2", "LOC-ADR3", "LOC-ADR4", "LOC-ADR5",
    "LOC-ADR6", "LOC-TITRE", "PROP-ADR1", "PROP-ADR2", "PROP-ADR3", "PROP-ADR4", "PROP-ADR5", "PROP-ADR6", "PROP-TITRE",
    "BAIL-ADR1", "BAIL-ADR2", "BAIL-NOLOT", "BAIL-NO", "BAIL-REF", "DT-ENTREE", "BAIL-DTSIGNATURE", "IMMEUBLE-NOM", "LOT-DG",
    "LOT-LO-MOIS", "LOT-CH-MOIS", "LOT-TXLIB", "LOT-TYPELIB", "LOT-TERME", "MT-DG", "BAIL-PROP", "PROP-AFFAIRE", "BAIL-LOC",
    "REF-CLIENT", "REGULCH-DEST", "REGULCH-PERDEB", "PROVCH", "BAIL-DTINDEX", "BAIL-DGINDEX", "LOYERBASE", "LOYERANT",
    "INDICE-NOM", "INDICEANT-NOM", "LOYER", "DTDEPART", "DTPREAVIS", "DUREEPREAVIS", "INDICE", "INDICEANT", "BAIL-ECH",
    "BAIL-ECHDEB", "BAIL-ECHFIN", "APPEL-LIB1", "APPEL-MT1", "BAIL-TOTAPPEL", "BAIL-TOTAPPEL2", "BAIL-TOT", "JUSTIFASSURANCE",
    "JUSTIFENTRETIEN", "DATEC", "ETUDE-ADR1", "ETUDE-ADR2", "ETUDE-ADR3", "ETUDE-ADR4", "ETUDE-ADR5", "ETUDE-LOC", "ETUDE-TEL",
    "ETUDE-FAX", "REF", "SIGNATURE1", "SIGNATURE2", "DEV1", "DEV2"};

// Plain: "1 234,56", a no-break space between thousands.
QString PlainAmount(double amount)
{
    QString text = QString::number(amount, 'f', 2);
    // Two decimals are always written, so the point is the third character from the end.
    text[text.size() - 3] = u',';
    // Spaces go in from right to left, so an insertion does not move the places still to come.
    // "1234,56" has 7 characters, giving position 1 and "1 234,56". For "-234,56" the position is
    // also 1, but the limit for negative amounts stops the loop, so no space follows the sign.
    for (qsizetype at = text.size() - 6; at > (amount < 0 ? 1 : 0); at -= 3)
        text.insert(at, QChar(0xa0));
    return text;
}

// Plain: "DD.MM.YYYY" or "DD/MM/YYYY".
QString PlainDate(const QDate& date, char16_t separator)
{
    // Keeps only the last digit of what it is given, so callers just divide: for 2024, 2024 / 100
    // is 20 and yields '0'.
    const auto digit = [](int value) { return char16_t(u'0' + value % 10); };
    const char16_t text[] = {digit(date.day() / 10),    digit(date.day()),         separator,
                             digit(date.month() / 10),  digit(date.month()),       separator,
                             digit(date.year() / 1000), digit(date.year() / 100), digit(date.year() / 10),
                             digit(date.year())};
    // The array has no terminating null, so its length of ten is passed along. QChar has the size
    // of char16_t, which lets the array be read as QChars.
    return QString(reinterpret_cast<const QChar*>(text), std::size(text));
}

// Plain: RTF's own characters, the brackets and those beyond ASCII written "\'xx"; a text
// without any as it is.
QString PlainEscaped(const QString& text)
{
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 && u != u'\\' && u != u'{' && u != u'}' && u != u'[' && u != u']';
    };
    // Most values need no escape; these return the text itself, shared, without building a new
    // one.
    if (std::all_of(text.begin(), text.end(), plain))
        return text;
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (plain(c)) {
            out += c;
        } else {
            static const char digits[] = "0123456789abcdef";
            // The two hexadecimal digits come from the low byte: "é" (U+00E9) becomes \'e9, and
            // the no-break space PlainAmount puts between thousands becomes \'a0.
            const char escaped[] = {'\\', '\'', digits[(c.unicode() >> 4) & 0xf], digits[c.unicode() & 0xf]};
            // There is no terminating null here either, so the size of four is given.
            out += QLatin1StringView(escaped, sizeof escaped);
        }
    }
    return out;
}

// The plain merge, each letter first setting its 79 variables (the tenant's, the lease's and the
// lot's values, amounts and dates formatted, texts escaped) in slots kept from letter to letter,
// the eleven of the template then taken from there.
void BM_Calls_PlainEveryVariable(benchmark::State& state)
{
    // Made once outside the timed loop, with one slot per name of kCallLetterVariables in the same
    // order.
    std::vector<QString> kept(size_t(kCallLetterVariables.size()));
    std::array<size_t, std::size(kFields)> fields{}; // the template's, among them
    std::array<QByteArray, std::size(kFields)> marks;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Positions are looked up before timing, so a letter finds its fields by index: ADR1 is 0,
        // BAIL-ADR1 is 21. Every name of kFields must occur in the list, since indexOf would
        // otherwise give -1 and the index would fall outside kept.
        fields[i] = size_t(kCallLetterVariables.indexOf(QLatin1StringView(kFields[i])));
        marks[i] = "[" + QByteArray(kFields[i]) + "]";
    }
    const QDate entry(2024, 1, 1);
    const QDate call(2024, 12, 1);
    const QString title = QStringLiteral("Madame, Monsieur");
    const QString town = QStringLiteral("69003 LYON");
    for (auto _ : state) {
        QFile out(QDir(kvbbench::BenchFolder().path()).filePath(QStringLiteral("plain.rtf")));
        out.open(QIODevice::WriteOnly);
        for (int n = 1; n <= kLetters; ++n) {
            size_t at = 0;
            // Nothing but the order of the calls ties a value to its variable: the first call
            // fills ADR1, the next ADR2, and so on. A value added or dropped below shifts all that
            // follow it.
            const auto set = [&kept, &at](const QString& text) { kept[at++] = PlainEscaped(text); };
            const QString tenant = QStringLiteral("M. LOCATAIRE %1").arg(n);
            const QString street = QStringLiteral("%1 rue Haute").arg(n);
            const QString number = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
            const double called = 400 + n;
            // Three rounds of seven values, six address lines and the title, fill slots 0 to 20.
            // The owner has a name but no street or town.
            for (const bool owner : {false, false, true}) { // the addressee, the tenant, the owner
                for (const QString& line : {owner ? QStringLiteral("M. PROPRIETAIRE") : tenant, owner ? QString() : street,
                                            QString(), QString(), owner ? QString() : town, QString(), title})
                    set(line);
            }
            // These 42 values fill slots 21 to 62, from BAIL-ADR1 to BAIL-TOT, in the order of the
            // names. The two equal numbers near the start are BAIL-NOLOT and BAIL-NO.
            for (const QString& value :
                 {QStringLiteral("12, RUE DES LILAS"), town, number, number, QString(), PlainDate(entry, u'.'), QString(), QString(),
                  PlainAmount(1000) + QStringLiteral(" FRF"), PlainAmount(500) + QStringLiteral(" FRF"),
                  PlainAmount(0) + QStringLiteral(" FRF"), QString(), QString(), QStringLiteral("Avance"), PlainAmount(0),
                  QStringLiteral("PROPRIETAIRE"), QString(), QStringLiteral("LOCATAIRE %1").arg(n), QString(),
                  QStringLiteral("Ce solde sera reporté sur votre prochain avis d'échéance."), PlainDate(entry, u'.'),
                  PlainAmount(0) + QStringLiteral(" FRF"), QString(),
                  QStringLiteral("Sur les mêmes bases, le montant du dépôt de garantie a également été révisé et s'élève "
                                 "désormais à   ")
                      + PlainAmount(0) + QStringLiteral(" FRF."),
                  QStringLiteral("loyer de base"), PlainAmount(0), QStringLiteral("indice courant"), QStringLiteral("indice antérieur"),
                  PlainAmount(500), QString(), QString(), QString(), PlainAmount(0), PlainAmount(0), PlainDate(call, u'/'),
                  PlainDate(call, u'/'), PlainDate(QDate(2024, 12, 31), u'/'), QStringLiteral("Loyer 12/2024"), PlainAmount(called),
                  PlainAmount(called), PlainAmount(called / 6.55957), QStringLiteral("TOTAL A PAYER POUR LE ")})
                set(value);
            // Slots 63 to 76, JUSTIFASSURANCE to SIGNATURE2, are emptied; stopping two short
            // leaves the last ones for DEV1 and DEV2.
            while (at < kept.size() - 2) // the proofs and the office: nothing in this office
                set(QString());
            set(QStringLiteral("FRF"));
            set(QStringLiteral("EUR"));
            QByteArray letter = kLetter;
            // Brackets in the values were escaped when set, so an inserted text cannot be taken
            // for a later mark. Escaped text is pure ASCII, so toLatin1 loses nothing.
            for (size_t i = 0; i < fields.size(); ++i)
                letter.replace(marks[i], kept[fields[i]].toLatin1());
            out.write(n > 1 ? "\\page " + letter : letter);
        }
    }
}

// Binds the values in order, reads every row whole and resets the statement; the first row's
// leading numbers (the keys the next reads take, 0 without a row) go to keys.
double ReadRawKeyed(sqlite3_stmt* statement, std::initializer_list<qint64> values, qint64* keys = nullptr, int count = 0)
{
    int at = 0;
    // SQLite numbers its parameters from 1, hence the increment before use.
    for (const qint64 value : values)
        sqlite3_bind_int64(statement, ++at, value);
    // The sum has no meaning of its own; adding up text lengths and numbers makes sure each column
    // is really fetched.
    double read = 0;
    if (keys) {
        // Zeroed first, so that a missing row leaves 0, a key the next read can still be bound to.
        std::fill(keys, keys + count, 0);
        if (sqlite3_step(statement) != SQLITE_ROW) {
            // ReadRaw is not reached on this path, so the statement is reset here; SQLite refuses
            // to bind a statement still in the middle of a run.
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
    // With keys the first row is already counted, and this goes on from the second; without keys
    // it reads them all.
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
    // Indexes into st, so the names must stay in the order of the statements below.
    enum { Lease, Tenant, Held, Guarantors, Lot, Building, Owner, Calls, Paid };
    // Columns used as keys must come first: NUMLOC and NUMPROP in the lease's statement, NUMIMM in
    // the lot's.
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
        // After a failed preparation st is shorter than the enum, and indexing it would run past
        // its end.
        if (st.size() != std::size(sql))
            break;
        // One read transaction over the run, as the engine's.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // The lease comes first because it gives the tenant's and owner's keys, and the lot comes
        // before the building, whose key it holds.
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
            // The values follow the order of the question marks: the lease for NUMBAIL, then the
            // tenant for NUMCPT.
            read += ReadRawKeyed(st[Paid], {lease, lessee[0]});
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    benchmark::DoNotOptimize(read);
    // Statements are finalized first, since sqlite3_close refuses to close a connection that still
    // has some.
    for (sqlite3_stmt* statement : st)
        sqlite3_finalize(statement);
    sqlite3_close(raw);
}

// One iteration is already 2,000 letters, so it is fixed at one, and the three repetitions supply
// the times for the median.
BENCHMARK(BM_Calls_Engine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Calls_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Calls_PlainEveryVariable)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Calls_RawReads)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The names given to the reporter must match the benchmark functions. The engine both reads and
// merges, so it is set against the sum of the two: 300 ms beside reads of 40 and a merge of 60
// gives a ratio of 3.00. A time of zero prints 0.00 rather than dividing by it.
void PrintRatios(const kvbbench::MedianReporter& reporter)
{
    const double engine = reporter.Time("BM_Calls_Engine");
    const double reads = reporter.Time("BM_Calls_RawReads");
    const auto row = [engine](const char* label, double time) {
        std::printf("%-52s %8.1f ms  ratio %.2f\n", label, time, time > 0 ? engine / time : 0.0);
    };
    std::printf("\n2000 call letters merged (CPU): %.1f ms, beside\n", engine);
    row("the raw reads and the plain merge", reads + reporter.Time("BM_Calls_Plain"));
    row("the raw reads and the plain merge of every variable", reads + reporter.Time("BM_Calls_PlainEveryVariable"));
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so the variable is set
    // before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return kvbbench::RunBenchmarks(argc, argv, kvbbench::MedianReporter::Clock::Cpu, PrintRatios);
}
