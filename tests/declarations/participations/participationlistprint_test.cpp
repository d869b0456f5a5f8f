// The printed participations list: two lines a participation, 31 a page, the cells where the
// headings say, a due total negated and its own last heading.
#include "declarations/participations/participationlistprint.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/participations/participationsfixture.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class ParticipationListPrintTest : public kvbtest::ParticipationsTest {
protected:
    void SetUp() override
    {
        ParticipationsTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        // A constant entry number keeps the report header independent of what the books contain.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    }

    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it has to be cleared before
        // the object is destroyed.
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        ParticipationsTest::TearDown();
    }

    QStringList print(kvb::ParticipationKind kind, const QList<kvb::ParticipationRow>& rows)
    {
        // EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(kvb::PrintParticipationList(kind, QStringLiteral("Participations dues par Numéro"), QStringLiteral("ME"), rows));
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    static kvb::ParticipationRow row(const QString& ntaxe)
    {
        kvb::ParticipationRow r;
        r.ntaxe = ntaxe;
        r.date = QStringLiteral("08/02/2026");
        r.finished = true;
        r.accountCode = QStringLiteral("4150-000001");
        r.accountLib = QStringLiteral("ME ALBERT");
        r.ref = QStringLiteral("ABC/DE");
        r.text = QStringLiteral("SUCCESSION");
        // Already negative, as the due listing delivers it: the print shows the sign it is given.
        r.total = -1200;
        r.accepted = QStringLiteral("10/02/2026");
        return r;
    }

    kvbtest::PdfOutput output;
};

TEST_F(ParticipationListPrintTest, PagesOfThirtyOneParticipations)
{
    struct Case {
        int rows;
        int pages;
    };
    // The counts sit on both sides of each page break: 31 rows fill one page and the 32nd opens a
    // second, 62 fill two and the 63rd opens a third.
    for (const Case c : {Case{1, 1}, Case{31, 1}, Case{32, 2}, Case{62, 2}, Case{63, 3}}) {
        SCOPED_TRACE(c.rows);
        QList<kvb::ParticipationRow> rows;
        for (int i = 0; i < c.rows; ++i)
            rows << row(QString::number(100 + i));
        const QStringList calls = print(kvb::ParticipationKind::Due, rows);
        EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^page "))).size(), c.pages);
    }
}

TEST_F(ParticipationListPrintTest, CellsUnderTheirHeadings)
{
    // The calls are joined into one string so that each expected call can be sought as a
    // substring. The first line of a participation lies between 124 and 138 and the second between
    // 138 and 152, where the text sits under the account. Dates change from slashes to dots, and a
    // finished note shows as T.
    const QString job = print(kvb::ParticipationKind::Due, {row(QStringLiteral("140"))}).join(u'\n');
    for (const char* expected : {"text 669,96,734,110 [REGLE LE] 1", "text 10,124,60,138 [140] 1", "text 63,124,128,138 [08.02.2026] 1",
                                 "text 131,124,141,138 [T] 1", "text 144,124,374,138 [4150-000001 ME ALBERT] 0",
                                 "text 377,124,427,138 [ABC/DE] 0", "text 430,124,530,138 [-1 200,00] 2",
                                 "text 533,124,598,138 [10.02.2026] 1", "text 144,138,374,152 [SUCCESSION] 0",
                                 "line 10,92,735,92", "line 10,112,735,112"})
        EXPECT_TRUE(job.contains(QString::fromUtf8(expected))) << expected;
    // Checked before the second print, which goes through the same output object.
    EXPECT_EQ(output.titles, QStringList{QStringLiteral("Participations dues par Numéro")});
    const QString receive = print(kvb::ParticipationKind::ToReceive, {row(QStringLiteral("140"))}).join(u'\n');
    EXPECT_TRUE(receive.contains(QStringLiteral("[RECU LE] 1")));
}

TEST_F(ParticipationListPrintTest, CancelledPrintsNothing)
{
    output.cancel = true;
    // Called directly, since the print helper expects success.
    EXPECT_FALSE(kvb::PrintParticipationList(kvb::ParticipationKind::ToReceive, QStringLiteral("T"), QString(), {row("1")}));
    EXPECT_EQ(output.pdfs, 0);
}

} // namespace
