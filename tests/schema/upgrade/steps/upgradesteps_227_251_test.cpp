// Steps 227 to 251: lots with a third insurance, the CDCNet-EDI version, the numbered zip
// archives, the tariff variables of 20 February 2011 and the IBAN mark of bank details.
#include "tests/schema/upgrade/steps/latechainfixture.h"

#include "platform/os/paths/programfolders.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradestepkit.h"

namespace {

using kvbtest::LateChainTest;

class Steps227To251Test : public LateChainTest {
protected:
    qint32 FirstVersion() const override { return 245; }

    void TearDown() override
    {
        kvb::InstallTextFilePrinter({});
        LateChainTest::TearDown();
    }

    QString WorkFile(const QString& name) const { return QDir(platform::ProgramFolders::work()).filePath(name); }

    QStringList FileNames(const QString& relative) const
    {
        QStringList names = QDir(path(relative)).entryList(QDir::Files);
        names.sort();
        return names;
    }
};

TEST_F(Steps227To251Test, Step234WithoutAThirdInsuranceWritesTheEmptyListAndShowsNothing)
{
    kvb::MainDb().Execute("INSERT INTO LOT (NOLOT, ASSU3) VALUES ('L1', '0')");
    int printed = 0;
    kvb::InstallTextFilePrinter([&](const QString&) { ++printed; });
    RunLateStep(234);
    EXPECT_EQ(platform::ReadTextFile(WorkFile(u"ASSU3.TXT"_qs)), u"\r\n\r\n"_qs);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(kvbtest::EarlyChainRows(kvb::MainDb(), u"SELECT LOYERASSU3, DBASSU3, CHASSU3 FROM LOT"_qs), QStringList{u"1|1|1"_qs});
}

TEST_F(Steps227To251Test, Step234ListsThePrintsAndAsksForTheFaxWithTheSetNumber)
{
    kvb::MainDb().Execute("INSERT INTO LOT (NOLOT, ASSU3) VALUES ('L2', '2,5')");
    QStringList printed;
    kvb::InstallTextFilePrinter([&](const QString& file) { printed.append(platform::ReadTextFile(file)); });
    kvb::Settings().MakerFaxNumber = u"01 02 03 04 05"_qs;
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"vient d'imprimer la liste des lots utilisant l'assurance 3."_qs);
    RunLateStep(234);
    EXPECT_EQ(printed, QStringList{u"\r\n\r\nLe lot N° L2 utilise l'assurance 3 d'un pourcentage de 2,5\r\n"_qs});
    EXPECT_TRUE(dialogs.Asked().value(0).prompt.contains(u"\r\n01 02 03 04 05\r\n"_qs));
}

TEST_F(Steps227To251Test, Step237WritesTheInteropVersionsAsYears)
{
    const std::pair<const char*, const char*> cases[] = {{"8.2", "2005"}, {"8.3", "2007"}, {"8.5", "2008"}, {"2007", "2007"}};
    for (const auto& [before, after] : cases) {
        kvb::WritePref(kvb::Pref(316), QString::fromLatin1(before));
        kvb::WritePref(kvb::Pref(333), QString::fromLatin1(before));
        RunLateStep(237);
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(316)), QString::fromLatin1(after)) << before;
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(333)), QString::fromLatin1(after)) << before;
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(334)), u"8.3"_qs);
    }
}

TEST_F(Steps227To251Test, Step240NumbersEveryZipArchiveWithoutACap)
{
    QDir().mkpath(path(u"data/Cloj"_qs));
    QDir().mkpath(path(u"data/Rbq"_qs));
    for (const char* name : {"CLOJ.ZIP", "CLOJ0003.ZIP", "Cloj0001.zip", "VIEUX.zip"})
        platform::WriteTextFile(path(u"data/Cloj/"_qs + QString::fromLatin1(name)), QString::fromLatin1(name));
    for (int i = 0; i < 1005; ++i)
        platform::WriteTextFile(path(QStringLiteral("data/Rbq/R%1.ZIP").arg(i, 4, 10, QLatin1Char('0'))), u"z"_qs);
    RunLateStep(240);
    EXPECT_EQ(FileNames(u"data/Cloj"_qs),
              (QStringList{u"CLOJ0003.ZIP"_qs, u"Cloj0001.zip"_qs, u"Cloj0002.zip"_qs, u"Cloj0004.zip"_qs}));
    EXPECT_EQ(platform::ReadTextFile(path(u"data/Cloj/Cloj0002.zip"_qs)), u"CLOJ.ZIP"_qs);
    const QStringList rbq = FileNames(u"data/Rbq"_qs);
    EXPECT_EQ(rbq.size(), 1005);
    EXPECT_EQ(rbq.last(), u"Rbq1005.zip"_qs);
}

TEST_F(Steps227To251Test, Step250WritesTheVariablesOf2011WithTheirAuditRows)
{
    platform::db::Database db = kvb::MainDb();
    db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('UV', '3,50', #02/20/2011#)");
    RunLateStep(250);
    EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT NOMVAR, VALVAR, TYPE FROM VARTAXE WHERE VALDATE=#02/20/2011# ORDER BY NOMVAR"_qs),
              (QStringList{u"S1|S;0.04;6500;0.0165;17000;0.011;60000;0.00825|0"_qs, u"TII/32|90 UV|1"_qs, u"UV|3,90|0"_qs}));
    EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT VAR, OLDVAL, NEWVAL FROM MODIFPARAM WHERE VAR='UV'"_qs),
              QStringList{u"UV|3,50;20/02/2011|3,90;20/02/2011"_qs});
    EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT OLDVAL FROM MODIFPARAM WHERE VAR='S1'"_qs), QStringList{u"Nouvelle variable"_qs});
}

TEST_F(Steps227To251Test, Steps250And251WriteNothingOverseasButRecordTheirVersions)
{
    kvb::WritePref(kvb::Pref(12), u"98000"_qs);
    RunLateStep(250);
    EXPECT_EQ(kvb::ReadDbVersion(), 250);
    RunLateStep(251);
    EXPECT_EQ(kvb::ReadDbVersion(), 251);
    EXPECT_EQ(kvbtest::EarlyChainRows(kvb::MainDb(), u"SELECT COUNT(*) FROM VARTAXE WHERE VALDATE=#02/20/2011#"_qs), QStringList{u"0"_qs});
}

TEST_F(Steps227To251Test, Step246MarksTheIbanFormatOnlyForVersion85)
{
    platform::db::Database db = kvb::MainDb();
    db.Execute("INSERT INTO CPT (NCPT, CLASSE) VALUES ('51200000', '')");
    kvb::WritePref(kvb::Pref(334), u"8.3"_qs);
    RunLateStep(246);
    EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT BQ_FORMAT FROM CPT"_qs), QStringList{QString()});
    kvb::WritePref(kvb::Pref(334), u"8.5"_qs);
    RunLateStep(246);
    EXPECT_EQ(kvbtest::EarlyChainRows(db, u"SELECT BQ_FORMAT FROM CPT"_qs), QStringList{u"1"_qs});
}

TEST_F(Steps227To251Test, Step243GivesTheNamedOfficeItsLongerDelayOnly)
{
    RunLateStep(243);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(336)), u"03"_qs);
    kvb::SetOfficeRepairNames(243, {u"ETUDE MODELE"_qs});
    kvb::WritePref(kvb::Pref(1), u"SCP ETUDE MODELE"_qs);
    RunLateStep(243);
    kvb::SetOfficeRepairNames(243, {});
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(336)), u"18"_qs);
}

} // namespace
