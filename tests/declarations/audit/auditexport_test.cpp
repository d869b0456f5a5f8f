// The audit export: the whole file against its golden copy (and again after a second run), an
// office in its first year, the rank of the last daily closing, the conversion archived or, when
// it fails, the text file kept, and a closing database that cannot be read or whose CSN form
// cannot be computed.
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/year/maindbstandin.h"
#include "declarations/audit/auditexport.h"
#include "platform/os/ini/inifile.h"
#include "tests/declarations/audit/auditexportfixture.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class AuditExport : public kvbtest::AuditExportTest {
protected:
    QString key(const QString& file, int section, const char* name) const
    {
        // The default "absent" lets the tests tell a section that was not written from one whose
        // value is empty, as DATA of section 36 is when there is no daily closing.
        return kvb::ReadIniKey(QStringLiteral("VALEUR%1").arg(section), QString::fromLatin1(name), QStringLiteral("absent"), file);
    }

    // Blank lines and line endings are dropped, so only the content and its order are compared. A
    // file that cannot be opened gives an empty list.
    static QStringList lines(const QString& file)
    {
        QFile read(file);
        if (!read.open(QIODevice::ReadOnly))
            return {};
        QStringList found;
        for (const QByteArray& line : read.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                found << QString::fromLatin1(line.trimmed());
        }
        return found;
    }

    // The open database is the current year's, with its program-wide recordsets open.
    void expectCurrentOpen()
    {
        // The export lets a closing database stand in for the current one while it reads a past
        // year. Whatever the outcome, the current database has to be back: the office code is read
        // from it, and MoveFirst would throw on a closed recordset.
        EXPECT_FALSE(kvb::MainDbStandInActive());
        EXPECT_TRUE(kvb::MainDb() == db);
        EXPECT_EQ(kvb::ReadPref(kvb::Pref::Crpcen), QStringLiteral("12345"));
        EXPECT_NO_THROW(kvb::PrefRs().MoveFirst()) << "the parameters' recordset was never closed";
    }
};

TEST_F(AuditExport, TheFileEqualsItsGoldenCopyKeyByKeyAndASecondRunKeepsOneCopyOfEachKey)
{
    // Two closed years; the third before is missing.
    closedYear(2025, {{"L402", "1234,5"}, {"L338", "1000"}, {"L357", "234,5"}, {"L346", "0"}, {"L364", "-10"}, {"L363", "99,49"},
                      {"L25", "2"}, {"L28", "3,5"}, {"L15", "2,5"}, {"L16", ""}})
        .Close();
    closedYear(2024, {{"L309", "1000"}, {"L300", "500,5"}, {"L25", ""}, {"L28", "4"}}).Close();
    const qint32 account = addAccount("4110", "000900", "CLIENT 900");
    db.Execute("UPDATE CPT SET CREDIT=1 WHERE NUM=?", {account});
    db.Execute("INSERT INTO ECR (NUMCPT, [DATE], MT, LIBELLE, AVANCE) VALUES (?, ?, 1500.5, 'DEPOT', 0)", {account, QDate(2026, 1, 10)});
    closing(QDate(2026, 1, 5));
    closing(QDate(2026, 3, 10));
    // This closing is one day after the export date, so the last one that counts is 10/03/2026,
    // with rank 2.
    closing(QDate(2026, 3, 17));

    const QString file = workFile(stem + ".TXT");
    QDir().mkpath(path("work"));
    const QStringList golden = lines(QStringLiteral(KVB_AUDIT_TEST_DATA "/auditexport.golden.txt"));
    // Two unreadable files would both give an empty list and compare as equal, so the golden copy
    // must have content first.
    ASSERT_FALSE(golden.isEmpty());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // The second pass writes to the file left by the first; a key added twice or moved would
        // make the ordered lists differ.
        ASSERT_TRUE(kvb::WriteAuditExportFile(file, QStringLiteral("16/03/2026"), now));
        EXPECT_EQ(lines(file), golden);
        expectCurrentOpen();
    }
}

TEST_F(AuditExport, AnOfficeInItsFirstYearHasZerosOneNotaryAndNoClientFiguresOfThePastYears)
{
    const QString file = workFile(stem + ".TXT");
    QDir().mkpath(path("work"));
    ASSERT_TRUE(kvb::WriteAuditExportFile(file, QStringLiteral("16/03/2026"), now));
    QSet<int> indexes;
    int written = 0;
    for (int section = 1; section <= 75; ++section) {
        // The section number is not the INDEX value, which is why the indexes are gathered in a
        // set: its size equals the number of sections written only if none repeats.
        const QString index = key(file, section, "INDEX");
        if (index == QLatin1String("absent"))
            continue;
        ++written;
        indexes.insert(index.toInt());
        const QString name = key(file, section, "NOM");
        const QString data = key(file, section, "DATA");
        // This test comes first because a notary count can also carry a past-year ending, and
        // would then be expected to be 0 instead of 1.
        if (name.startsWith(QLatin1String("NombreDeNotairesTitulaires")))
            EXPECT_EQ(data, "1") << name.toStdString();
        else if (name.endsWith(QLatin1String("N-1")) || name.endsWith(QLatin1String("N-2")) || name.endsWith(QLatin1String("N-3")))
            EXPECT_EQ(data, "0") << name.toStdString();
    }
    EXPECT_EQ(written, 75 - 14) << "the client figures of N-1 and N-2 are not written";
    EXPECT_EQ(indexes.size(), written) << "no index twice";
    EXPECT_EQ(key(file, 2, "INDEX"), "absent");
    // The section is written with an empty value here, unlike section 2 above, which is missing
    // altogether.
    EXPECT_EQ(key(file, 36, "DATA"), "") << "no daily closing";
    EXPECT_EQ(key(file, 58, "DATA"), "0");
    // The header announces 75 variables even though 61 sections are written, and the date turns
    // from day/month/year into year-month-day.
    EXPECT_EQ(kvb::ReadIniKey("EXPORT", "NBVARIABLES", "", file), "75");
    EXPECT_EQ(kvb::ReadIniKey("EXPORT", "DATEGENERATION", "", file), "2026-03-16");
}

TEST_F(AuditExport, TheLastClosingOnOrBeforeTheDateAndItsRank)
{
    // One closing a day from 1 January to 9 February 2026: 31 in January and 9 in February.
    for (int day = 1; day <= 40; ++day)
        closing(QDate(2026, 1, 1).addDays(day - 1));
    // The rank counts the closings up to the one found: 8 February is 31 + 8 = 39. A date after
    // the last closing falls back to 9 February, rank 40, and a date before the first gives an
    // empty text and rank 0.
    struct Case {
        QDate date;
        const char* closed;
        int rank;
    } cases[] = {
        {QDate(2025, 12, 31), "", 0},
        {QDate(2026, 2, 8), "08/02/2026", 39},
        {QDate(2026, 2, 9), "09/02/2026", 40},
        {QDate(2026, 3, 1), "09/02/2026", 40},
    };
    for (const Case& c : cases) {
        const kvb::AuditLastClosing found = kvb::AuditLastClosingAt(db, c.date);
        EXPECT_EQ(found.date, c.closed) << c.date.toString().toStdString();
        EXPECT_EQ(found.rank, c.rank) << c.date.toString().toStdString();
    }
    // Halves round upwards here, so -1234.5 gives -1234, whereas AuditEuros rounds them away from
    // zero. The two are not interchangeable for negative amounts.
    const struct {
        double value;
        const char* text;
    } wholes[] = {{1234.5, "1235"}, {-1234.5, "-1234"}, {-1234.6, "-1235"}, {0, "0"}, {0.49, "0"}};
    for (const auto& w : wholes)
        EXPECT_EQ(kvb::AuditWhole(w.value), w.text) << w.value;
}

TEST_F(AuditExport, TheConvertedFileIsArchivedAndTheTextFileDeleted)
{
    // The answer is prepared before the call, because the message appears while WriteAuditExport
    // is running.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier xml des inspections a bien été généré.");
    kvb::WriteAuditExport(QStringLiteral("16/03/2026"), now);
    EXPECT_TRUE(QFile::exists(archFile(stem + ".XML")));
    EXPECT_FALSE(QFile::exists(workFile(stem + ".TXT")));
    EXPECT_FALSE(QFile::exists(archFile(stem + ".TXT")));
    // The component was asked to convert the text file.
    EXPECT_FALSE(QDir(path("work")).entryList({"FAKEEDI-*-INSPEC_TXT2XML.TXT"}).isEmpty());
}

TEST_F(AuditExport, AFailedConversionIsToldAndKeepsTheTextFileInArch)
{
    QDir().mkpath(path("work"));
    platform::WritePrivateProfileString("FAKEEDI", "ACTION", "ERR", workFile("FAKE-INSPEC_TXT2XML.INI"));
    platform::WritePrivateProfileString("FAKEEDI", "EXITCODE", "1", workFile("FAKE-INSPEC_TXT2XML.INI"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier xml des inspections n'a pas pu être généré.");
    kvb::WriteAuditExport(QStringLiteral("16/03/2026"), now);
    // On failure the text file moves from the work folder to ARCH with its content intact, and no
    // XML is left there.
    EXPECT_TRUE(QFile::exists(archFile(stem + ".TXT")));
    EXPECT_EQ(kvb::ReadIniKey("ENTETE", "CODECRPCEN", "", archFile(stem + ".TXT")), "12345");
    EXPECT_FALSE(QFile::exists(archFile(stem + ".XML")));
    EXPECT_FALSE(QFile::exists(workFile(stem + ".TXT")));
}

TEST_F(AuditExport, AClosingDatabaseThatCannotBeReadStopsTheExportLeavingNoFile)
{
    // The two cases fail at different moments: the damaged file cannot be opened as a database,
    // while the other opens and fails only when its form lines are read. In the second, the
    // current database has already been replaced and must be put back.
    struct Case {
        const char* name;
        bool damaged; // else a copy without the form's lines
    } cases[] = {{"a damaged file", true}, {"no FICCSN table, found while it stands in", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = path("data/ANT/Kvb31-12-2024.mdb");
        // Both cases use the same path, so the damaged file of the first must not be in the way of
        // the database made for the second.
        QFile::remove(archive);
        if (c.damaged) {
            QDir().mkpath(path("data/ANT"));
            QFile file(archive);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("not a database ").repeated(200));
        } else {
            platform::db::Database closed = closedYear(2024, {});
            closed.Execute("DROP TABLE FICCSN");
            // The database comes back open from closedYear; it is closed so that the export opens
            // the file on its own.
            closed.Close();
        }
        dialogs.AnswerMsgBox(platform::ui::vbOK, "n'a pas pu être lu");
        kvb::WriteAuditExport(QStringLiteral("16/03/2026"), now);
        // Only names with the office code are looked at, since the work folder can hold files
        // other than the export.
        EXPECT_TRUE(QDir(path("work")).entryList({"*.TXT", "*.XML"}, QDir::Files).filter("12345_").isEmpty());
        EXPECT_FALSE(QFile::exists(archFile(stem + ".TXT")));
        expectCurrentOpen();
    }
}

TEST_F(AuditExport, AClosedYearWhoseFormCannotBeComputedStopsTheExportLeavingNoFile)
{
    closedYear(2025, {{"L402", "100"}}).Close();
    // SetUp writes this formula file, so it is removed here. The closing database itself is
    // readable, and only the computing of its form can fail.
    QFile::remove(path("data/Anx/CSN.ANX"));
    // Two messages are expected, in this order: first the cause, then the notice that no file was
    // generated.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier de formules CSN.ANX est introuvable !");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier inspection n'a pas été généré.");
    kvb::WriteAuditExport(QStringLiteral("16/03/2026"), now);
    EXPECT_TRUE(QDir(path("work")).entryList({"*.TXT", "*.XML"}, QDir::Files).filter("12345_").isEmpty());
    // The list is also empty if ARCH was never created, so the test accepts either state.
    EXPECT_TRUE(QDir(path("data/ARCH")).entryList(QDir::Files).isEmpty());
    expectCurrentOpen();
}

} // namespace
