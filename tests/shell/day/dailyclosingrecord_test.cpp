// The daily closing's record killed at each of its commits: the day is closed whole (its CLOJ row
// with the last entry it closed) or not at all, so the next closing never prints the same entries
// again under the next number.
#include "closing/daily/closingrecord.h"
#include "core/files/zip/ziparchive.h"
#include "core/settings/knownfolders.h"
#include "core/settings/officefolders.h"
#include "platform/os/paths/paths.h"
#include "print/job/printjobstate.h"
#include "shell/day/dailyclosingchecks.h"
#include "tests/closing/daily/closingfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/killprobe.h"

#include <QDir>
#include <QFile>

namespace {

class DailyClosingRecord : public kvbtest::ClosingTest {
protected:
    QStringList state() { return kvbtest::TablesRows(db, {"CLOJ", "PREF"}); }

    QDate day{2026, 3, 16};
};

TEST_F(DailyClosingRecord, KilledAtAnyCommitTheDayIsClosedWholeOrNotAtAll)
{
    post(1, day, "70", {{fees, -100, "HONORAIRES"}});
    kvb::ClosingPrintRequest request;
    request.mode = 1;
    ASSERT_TRUE(kvb::EditionClotureJ(request));
    const QString title = kvb::ClosingPrintTitle();
    const QStringList before = state();
    kvbtest::ForkedYear year(db);
    year.close();
    const kvbtest::KeptFolders kept({platform::MapPath(kvb::GetDataFolder()), path("work")});
    const auto record = [&year, &title, this] {
        year.reopen();
        kvb::RecordClosedDay([&title] { kvb::AddClojPrintFiles(title); }, day);
    };

    const kvbtest::KilledRun whole = kvbtest::RunKilledAt(0, record);
    ASSERT_EQ(whole.exitCode, 0);
    ASSERT_FALSE(whole.commits.isEmpty());
    year.reopen();
    const QStringList closed = state();
    EXPECT_EQ(value("SELECT NOECR FROM CLOJ").number(), 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::NoEcrDerniereEcrCloturee), "1");
    year.close();

    for (int killAt = 1; killAt <= whole.commits.size(); ++killAt) {
        SCOPED_TRACE(killAt);
        kept.restore();
        ASSERT_TRUE(kvbtest::RunKilledAt(killAt, record).killed);
        year.reopen();
        const QStringList after = state();
        EXPECT_TRUE(after == before || after == closed) << after.join('\n').toStdString();
        year.close();
    }
    year.reopen();
}

// A closing stopped after it filed its prints and before its record left them in an archive under
// the number the next closing takes. When that one files into a newer archive, a restore (which
// reads the oldest archive first) still brings back its prints, not the stopped one's.
TEST_F(DailyClosingRecord, TheNextClosingsPrintsReplaceThoseOfAStoppedOne)
{
    post(1, day, "70", {{fees, -100, "HONORAIRES"}});
    kvb::ClosingPrintRequest request;
    request.mode = 1;
    ASSERT_TRUE(kvb::EditionClotureJ(request));
    const QString title = kvb::ClosingPrintTitle();
    const QDir folder(platform::MapPath(kvb::OfficeFolders().ClosingPrints));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const auto archiveAlone = [&folder](const QString& name, const QByteArray& bytes, int archive) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QString zip = folder.filePath(folder.dirName() + QStringLiteral("%1.zip").arg(archive, 4, 10, QLatin1Char('0')));
        ASSERT_EQ(kvb::AddFilesToZip(zip, {file.fileName()}), QString());
        file.remove();
    };
    archiveAlone(kvb::ClojPrintBaseName(1) + QStringLiteral("-COMPLET.IMP"), "ARRETEE", 1);
    archiveAlone(QStringLiteral("autre.txt"), "autre", 2);

    kvb::RecordClosedDay([&title] { kvb::AddClojPrintFiles(title); }, day);

    ASSERT_TRUE(kvb::RestoreClojPrint(1));
    QFile job(kvb::PrintJobEngine().JobPath);
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    EXPECT_NE(job.readAll(), QByteArray("ARRETEE"));
}

} // namespace
