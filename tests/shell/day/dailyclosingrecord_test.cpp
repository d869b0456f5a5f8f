// The daily closing's record killed at each of its commits: the day is closed whole (its CLOJ row
// with the last entry it closed) or not at all, so the next closing never prints the same entries
// again under the next number.
#include "closing/daily/closingrecord.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "shell/day/dailyclosingchecks.h"
#include "tests/closing/daily/closingfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/killprobe.h"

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

} // namespace
