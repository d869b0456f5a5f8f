// The audit file's state between two openings: the cycle told by ENVOI, the closing folder
// emptied until the first sending, the sending's records, and the choices of "liste PJ.txt",
// whatever bytes the two files hold.
#include "core/records/prefs/prefs.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "tasks/auditfile/pack/auditlist.h"
#include "tasks/auditfile/pack/auditstate.h"
#include "tests/tasks/taskdbfixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

class AuditState : public kvbtest::TaskDbTest {
protected:
    void SetUp() override
    {
        TaskDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "14/01/2025");
        kvb::WritePref(kvb::Pref(16), "7123");
    }

    void closeDay(const QDate& day) { db.Execute("INSERT INTO CLOJ ([DATE], NOECR) VALUES (?, 1)", {day}); }

    static QString stateKey(const char* key)
    {
        return platform::GetPrivateProfileString("ARRETE", QLatin1String(key), "<none>", kvb::AuditStateFile());
    }

    static void setStateKey(const char* key, const QString& value)
    {
        QDir().mkpath(platform::MapPath(kvb::AuditFolder()));
        platform::WritePrivateProfileString("ARRETE", QLatin1String(key), value, kvb::AuditStateFile());
    }

    static void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(platform::MapPath(file)).path());
        QFile out(platform::MapPath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
};

TEST_F(AuditState, TheCycleFollowsEnvoi)
{
    const struct {
        const char* envoi;
        bool enabled1, enabled2, enabled3;
        int selected;
    } cases[] = {
        {"", true, true, true, 1},  {"0", true, true, true, 1},   {"abc", true, true, true, 1},  {"-2", true, true, true, 1},
        {"1", false, true, true, 2}, {"2", false, false, true, 3}, {"3", false, false, true, 3}, {"7", false, false, true, 3},
    };
    for (const auto& c : cases) {
        const int last = kvb::AuditLastSending(QString::fromLatin1(c.envoi));
        SCOPED_TRACE(c.envoi);
        EXPECT_EQ(kvb::AuditSendingEnabled(last, 1), c.enabled1);
        EXPECT_EQ(kvb::AuditSendingEnabled(last, 2), c.enabled2);
        EXPECT_EQ(kvb::AuditSendingEnabled(last, 3), c.enabled3);
        EXPECT_EQ(kvb::AuditSelectedSending(last), c.selected);
    }
    EXPECT_EQ(kvb::AuditSendingCaption(3, "20/01/2025"), "Envoi n°3 (fait le 20/01/2025)");
    EXPECT_EQ(kvb::AuditSendingCaption(1, ""), "Envoi n°1");
}

TEST_F(AuditState, SubjectsNameTheSending)
{
    const struct {
        int sending;
        const char* subject;
    } cases[] = {{1, "7123 - Arrêté de comptabilité - 1er envoi"},
                 {2, "7123 - Arrêté de comptabilité - 2ème envoi"},
                 {3, "7123 - Arrêté de comptabilité - 3ème envoi"}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::AuditSubject("7123", c.sending), QString::fromUtf8(c.subject));
}

TEST_F(AuditState, FirstOpeningTakesTheDatesAndStartsAnEmptyClosingFolder)
{
    closeDay({2025, 1, 10});
    closeDay({2025, 1, 13});
    const kvb::AuditCycle cycle = kvb::OpenAuditCycle();
    EXPECT_TRUE(cycle.known());
    EXPECT_EQ(cycle.startDate, "14/01/2025");
    EXPECT_EQ(cycle.closedDay, "13/01/2025");
    EXPECT_EQ(stateKey("DATE"), "14/01/2025");
    EXPECT_EQ(stateKey("DATECLOJ"), "13/01/2025");
    EXPECT_EQ(cycle.closingFolder, kvb::AuditFolder() + "ARRETE DU 20250113\\");
    const QDir folder(platform::MapPath(cycle.closingFolder));
    ASSERT_TRUE(folder.exists());
    EXPECT_TRUE(folder.isEmpty());

    // Before the first sending every opening starts afresh; the dates stay those of the cycle.
    writeBytes(cycle.closingFolder + "liste PJ.txt", "[PJ]\r\nBDCHQ_COUNT=1\r\n");
    kvb::WritePref(kvb::Pref::DateComptable, "16/01/2025");
    closeDay({2025, 1, 15});
    const kvb::AuditCycle again = kvb::OpenAuditCycle();
    EXPECT_EQ(again.closedDay, "13/01/2025");
    EXPECT_EQ(again.startDate, "14/01/2025");
    EXPECT_TRUE(QDir(platform::MapPath(again.closingFolder)).isEmpty());

    // Once a sending is recorded the folder is kept.
    writeBytes(cycle.closingFolder + "liste PJ.txt", "[PJ]\r\nBDCHQ_COUNT=1\r\n");
    setStateKey("ENVOI", "1");
    kvb::OpenAuditCycle();
    EXPECT_TRUE(QFile::exists(platform::MapPath(cycle.closingFolder + "liste PJ.txt")));
}

TEST_F(AuditState, NoClosedDayOpensWithoutAFolder)
{
    const kvb::AuditCycle cycle = kvb::OpenAuditCycle();
    EXPECT_FALSE(cycle.known());
    EXPECT_TRUE(cycle.closingFolder.isEmpty());
    EXPECT_EQ(stateKey("DATE"), "14/01/2025");
}

TEST_F(AuditState, ASendingIsRecordedAndTheFirstMarksTheReconciliation)
{
    closeDay({2025, 1, 13});
    kvb::WritePref(kvb::Pref(410), "0");
    kvb::OpenAuditCycle();
    kvb::RecordAuditSending(1, "13/01/2025");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(410)), "1");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(411)), "13/01/2025");
    EXPECT_EQ(stateKey("ENVOI"), "1");
    EXPECT_EQ(stateKey("DTENVOI1"), "14/01/2025");

    kvb::WritePref(kvb::Pref::DateComptable, "20/01/2025");
    kvb::WritePref(kvb::Pref(411), "keep");
    kvb::RecordAuditSending(3, "13/01/2025");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(411)), "keep") << "only the first sending marks the reconciliation";
    EXPECT_EQ(stateKey("ENVOI"), "3");
    EXPECT_EQ(stateKey("DTENVOI3"), "20/01/2025");

    const kvb::AuditCycle next = kvb::OpenAuditCycle();
    EXPECT_EQ(next.lastSending, 3);
    EXPECT_EQ(kvb::AuditSendingCaption(3, next.sentOn[2]), "Envoi n°3 (fait le 20/01/2025)");
    EXPECT_FALSE(kvb::AuditSendingEnabled(next.lastSending, 1));
    EXPECT_FALSE(kvb::AuditSendingEnabled(next.lastSending, 2));
}

TEST_F(AuditState, AStoredClosedDayThatIsNoDateIsTakenAgain)
{
    closeDay({2025, 1, 13});
    setStateKey("DATECLOJ", "..\\..\\Windows");
    const kvb::AuditCycle cycle = kvb::OpenAuditCycle();
    EXPECT_EQ(cycle.closedDay, "13/01/2025");
    EXPECT_EQ(stateKey("DATECLOJ"), "13/01/2025");
}

TEST_F(AuditState, ChoicesComeBackAsSaved)
{
    const QString folder = kvb::AuditClosingFolder("13/01/2025");
    QDir().mkpath(platform::MapPath(folder));
    const kvb::AuditList list(folder);
    list.setRowChoice("JL70", {true, "01/01/2025", "13/01/2025"});
    list.setPeriod("01/01/2025", "");
    list.setAddedRows({{{true, "02/01/2025", ""}, "4711"}, {{false, "", ""}, "6"}});
    list.addFile("BDCHQ", "bordereau.pdf");
    list.addFile("BDCHQ", "suite.pdf");
    list.addFile(kvb::auditLastPageTag, "page1.pdf");
    list.addFile(kvb::auditLastPageTag, "page2.pdf");

    const kvb::AuditRowChoice row = list.rowChoice("JL70");
    EXPECT_TRUE(row.ticked);
    EXPECT_EQ(row.start, "01/01/2025");
    EXPECT_EQ(row.end, "13/01/2025");
    EXPECT_EQ(list.period().start, "01/01/2025");
    EXPECT_EQ(list.period().end, "");
    const QList<kvb::AuditAddedRow> added = list.addedRows();
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added[0].root, "4711");
    EXPECT_TRUE(added[0].choice.ticked);
    EXPECT_EQ(added[1].root, "6");
    EXPECT_EQ(list.files("BDCHQ"), QStringList({"bordereau.pdf", "suite.pdf"}));
    EXPECT_EQ(list.files(kvb::auditLastPageTag), QStringList({"page2.pdf"})) << "the last page is one file";

    list.setFiles("BDCHQ", {"suite.pdf"});
    EXPECT_EQ(list.files("BDCHQ"), QStringList({"suite.pdf"}));
    list.clearFiles("BDCHQ");
    EXPECT_TRUE(list.files("BDCHQ").isEmpty());
    list.setAddedRows({});
    EXPECT_EQ(platform::GetPrivateProfileString("PJ_AUTRE", "AUTRE_COUNT", "<none>", list.path()), "");
}

TEST_F(AuditState, DamagedEntriesReadAsTheirDefaults)
{
    const struct {
        const char* entry;
        bool ticked;
        const char* start;
        const char* end;
    } rows[] = {{"1", true, "", ""},
                {"1;05/01/2025", true, "05/01/2025", ""},
                {"0;;", false, "", ""},
                {"1;yesterday;32/01/2025", true, "", ""},
                {"", false, "", ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.entry);
        const kvb::AuditRowChoice choice = kvb::ParseAuditRowChoice(QString::fromLatin1(r.entry));
        EXPECT_EQ(choice.ticked, r.ticked);
        EXPECT_EQ(choice.start, r.start);
        EXPECT_EQ(choice.end, r.end);
    }
    EXPECT_EQ(kvb::ParseAuditAddedRow("***").root, "") << "a missing row asks for its root";
    EXPECT_EQ(kvb::ParseAuditAddedRow("1;;;CPT123456789").root, "12345678");

    const QString folder = kvb::AuditClosingFolder("13/01/2025");
    writeBytes(kvb::AuditListFile(folder), "[PJ_AUTRE]\r\nAUTRE_COUNT=3\r\nAUTRE_1=1;;;CPT47\r\n"
                                           "[PJ]\r\nBDCHQ_COUNT=4\r\nBDCHQ_1=..\\..\\KVB.MDB\r\nBDCHQ_2=/etc/passwd\r\nBDCHQ_3=ok.pdf\r\n");
    const kvb::AuditList list(folder);
    const QList<kvb::AuditAddedRow> added = list.addedRows();
    ASSERT_EQ(added.size(), 3) << "rows counted but missing still ask";
    EXPECT_EQ(added[0].root, "47");
    EXPECT_EQ(added[2].root, "");
    EXPECT_EQ(list.files("BDCHQ"), QStringList({"ok.pdf"})) << "no name leads out of the closing folder";

    writeBytes(kvb::AuditListFile(folder), "[PJ_AUTRE]\r\nAUTRE_COUNT=2000000000\r\n");
    EXPECT_EQ(list.addedRows().size(), kvb::auditMaxAddedRows);
}

TEST_F(AuditState, RandomBytesInTheFilesNeverStopTheOpening)
{
    closeDay({2025, 1, 13});
    QRandomGenerator random(20250113);
    const QString folder = kvb::AuditClosingFolder("13/01/2025");
    for (int round = 0; round < 40; ++round) {
        QByteArray state(int(random.bounded(600)), '\0');
        for (char& byte : state)
            byte = char(random.bounded(256));
        if (round % 2 == 0)
            state.prepend("[ARRETE]\r\nENVOI=");
        writeBytes(kvb::AuditStateFile(), state);
        const kvb::AuditCycle cycle = kvb::OpenAuditCycle();
        ASSERT_TRUE(cycle.closingFolder.isEmpty() || cycle.closingFolder.startsWith(kvb::AuditFolder() + "ARRETE DU "));
        EXPECT_GE(cycle.lastSending, 0);

        QByteArray list(int(random.bounded(600)), '\0');
        for (char& byte : list)
            byte = char(random.bounded(256));
        list.prepend(round % 3 == 0 ? "[PJ_CHECK]\r\nJL70=" : round % 3 == 1 ? "[PJ]\r\nBDCHQ_COUNT=" : "[PJ_AUTRE]\r\nAUTRE_COUNT=");
        writeBytes(kvb::AuditListFile(folder), list);
        const kvb::AuditList choices(folder);
        const kvb::AuditRowChoice row = choices.rowChoice("JL70");
        EXPECT_TRUE(row.start.isEmpty() || kvb::AuditDate(row.start).isValid());
        EXPECT_LE(choices.addedRows().size(), kvb::auditMaxAddedRows);
        for (const QString& name : choices.files("BDCHQ"))
            EXPECT_FALSE(name.contains('\\') || name.contains('/'));
        choices.period();
    }
}

} // namespace
