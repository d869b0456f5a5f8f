#include "schema/repair/opening/savcopy.h"

#include "core/users/techintervention.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/format/format.h"
#include "tests/core/usersfixture.h"
#include "tests/schema/ledgerfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QRegularExpression>

namespace {

class SavCopyTest : public kvbtest::LedgerTest {
protected:
    QStringList SavFiles() const
    {
        return QDir(path("data-SAV")).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(SavCopyTest, CopyIsNamedAfterTheDatabaseAndTheTime)
{
    bool copied = false;
    const QString copy = kvb::SaveDbCopySav(db.Name(), "Copie automatique", QString(), &copied);

    EXPECT_TRUE(copied);
    ASSERT_EQ(SavFiles().size(), 1);
    EXPECT_TRUE(QRegularExpression("^KVB #\\d\\d-\\d\\d-\\d{4}#\\d\\d-\\d\\d-\\d\\d\\.mdb$").match(SavFiles().front()).hasMatch())
        << SavFiles().front().toStdString();
    EXPECT_TRUE(copy.endsWith(SavFiles().front()));
    EXPECT_EQ(QFileInfo(path("data-SAV/" + SavFiles().front())).size(), QFileInfo(path("data/KVB.MDB")).size());
}

TEST_F(SavCopyTest, OnlyTheCopiesOfTheDatabaseAreListed)
{
    makeFile("data-SAV/KVB #01-02-2024#10-11-12.mdb", "x");
    makeFile("data-SAV/KVB2019 #01-02-2024#10-11-12.mdb", "x");
    makeFile("data-SAV/AUTRE #01-02-2024#10-11-12.mdb", "x");

    EXPECT_EQ(kvb::ListSavCopies(db.Name()), QStringList({"KVB #01-02-2024#10-11-12.mdb"}));
}

TEST_F(SavCopyTest, AskedCopiesAreDeletedOnNoAndANewOneIsMade)
{
    makeFile("data-SAV/KVB #01-02-2024#10-11-12.mdb", "x");
    makeFile("data-SAV/KVB #03-02-2024#08-00-00.mdb", "x");
    makeFile("data-SAV/KVB2019 #01-02-2024#10-11-12.mdb", "x");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo,
                         "Les dernières interventions techniques ont provoqué les copies automatiques suivantes :\r\n\r\n"
                         "- KVB.mdb du 01-02-2024 à 10:11:12\r\n- KVB.mdb du 03-02-2024 à 08:00:00\r\n\r\n"
                         "Voulez-vous conserver ces copies ?");

    EXPECT_TRUE(kvb::ReportCopiesAuto(true));

    const QStringList left = SavFiles();
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(left.contains("KVB2019 #01-02-2024#10-11-12.mdb"));
    EXPECT_EQ(kvb::ListSavCopies(db.Name()).size(), 1);
}

TEST_F(SavCopyTest, CancelMakesNoCopyAndStops)
{
    makeFile("data-SAV/KVB #01-02-2024#10-11-12.mdb", "x");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbCancel, "Voulez-vous conserver cette copie ?");

    EXPECT_FALSE(kvb::ReportCopiesAuto(true));
    EXPECT_EQ(SavFiles(), QStringList({"KVB #01-02-2024#10-11-12.mdb"}));
}

TEST_F(SavCopyTest, AFailedCopyIsReported)
{
    // A file where the copy folder should be: neither the folder nor the copy can be made.
    makeFile("data-SAV", "x");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Attention !\r\n\r\nLa copie automatique a échoué !");
        EXPECT_FALSE(kvb::ReportCopiesAuto(false));
    }
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous poursuivre ?");
    EXPECT_TRUE(kvb::ReportCopiesAuto(true));
}

TEST_F(SavCopyTest, ACopyDuringAnInterventionGoesIntoTheActivityJournal)
{
    kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
    EXPECT_TRUE(kvb::ReportCopiesAuto(false));
    kvbtest::FakeUserWindows windows;
    kvb::InstallUserWindows(&windows);
    kvb::SetTechSessionOn(true);
    const bool copied = kvb::ReportCopiesAuto(false);
    kvb::SetTechSessionOn(false);
    kvb::InstallUserWindows(nullptr);
    EXPECT_TRUE(copied);

    platform::db::Recordset rows = db.OpenRecordset("SELECT [TYPE], [DATE], LIB FROM USERHISTO", platform::db::dbOpenSnapshot);
    ASSERT_FALSE(rows.Eof());
    EXPECT_EQ(platform::CInt(rows.Value(u"TYPE")), windows.ftech.InterventionKind());
    EXPECT_EQ(platform::Format(rows.Value(u"DATE"), "dd/mm/yyyy"), "15/03/2024");
    EXPECT_TRUE(QRegularExpression("^Copie automatique avant intervention technique : KVB\\.MDB - \\d\\d/\\d\\d/\\d{4} - "
                                   "\\d\\d:\\d\\d:\\d\\d$")
                    .match(platform::CStr(rows.Value(u"LIB")))
                    .hasMatch())
        << platform::CStr(rows.Value(u"LIB")).toStdString();
    rows.MoveNext();
    EXPECT_TRUE(rows.Eof());
}

} // namespace
