#include "shell/startup/firstrun.h"

#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"
#include "shell/opener/programrecordsets.h"
#include "shell/startup/programservices.h"
#include "shell/ui/years/yearlist.h"
#include "tests/core/programtreefixture.h"
#include "tests/shell/openerfixture.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class FirstRunTest : public kvbtest::ProgramTreeTest {
protected:
    // The demonstration is saved and posted under the workstation's locks, as the program does.
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        kvb::InstallProgramServices();
    }

    QStringList menuCaptions()
    {
        kvbtest::RecordingYearWindow window;
        kvb::LoadExerciceList(window.Years(), window.YearMenu(), window.mainWindow);
        QStringList captions;
        for (int index : window.YearMenu().Indices())
            captions << window.YearMenu().Caption(index);
        return captions;
    }

    const QDate today{2026, 3, 15};
};

TEST_F(FirstRunTest, EmptyDataFolderGetsTheOfficeYearAndTheDemonstration)
{
    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data/Office")), today));
    platform::ProgramFolders::setData(path(QStringLiteral("data/Office")));

    EXPECT_EQ(menuCaptions(), (QStringList{QStringLiteral("Comptabilité 'ETUDE' du 01/01/2026 au 15/03/2026"),
                                           QStringLiteral("-"), QStringLiteral("Comptabilité 'ESSAI' au 15/03/2026")}));
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("USER"), QString()), QStringLiteral("1"));
}

TEST_F(FirstRunTest, TheDataFolderHoldsOneAnnexFolder)
{
    const struct {
        const char* name;
        const char* before; // a file made first, relative to data/, "" none
        const char* kept;
    } cases[] = {
        {"a new office", "", "Anx"},
        {"an office of ANX", "ANX/QZTParam.txt", "ANX"},
        {"twins of an earlier start", "ANX/IFU/IFU.TXT", "Anx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path(QStringLiteral("data"))).removeRecursively();
        if (*c.before != 0)
            makeFile(QStringLiteral("data/") + QString::fromLatin1(c.before), "kept");
        if (std::string(c.name) == "twins of an earlier start")
            makeFile(QStringLiteral("data/Anx/6677.ANX"), "kept");
        ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data")), today));
        QStringList annexes;
        for (const QString& entry : QDir(path(QStringLiteral("data"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (entry.compare(QStringLiteral("anx"), Qt::CaseInsensitive) == 0)
                annexes << entry;
        EXPECT_EQ(annexes, QStringList(QString::fromLatin1(c.kept)));
        // The shipped layouts and templates went into it.
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("data/") + QString::fromLatin1(c.kept) + QStringLiteral("/DAS2/TD-DAS2.txt"))));
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("data/") + QString::fromLatin1(c.kept) + QStringLiteral("/TDB_2011.ANX"))));
        if (*c.before != 0)
            EXPECT_TRUE(QFileInfo::exists(platform::MapPath(QString::fromLatin1(c.before), path(QStringLiteral("data")))));
    }
}

TEST_F(FirstRunTest, WhatExistsIsLeftAsItIs)
{
    kvb::WriteProgramParam(QStringLiteral("USER"), QStringLiteral("3"));
    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data")), today));
    const QDateTime made = QFileInfo(path(QStringLiteral("data/KVB.MDB"))).lastModified();
    // The office's own dashboard formulas, and a layout it removed.
    ASSERT_TRUE(QFileInfo::exists(path(QStringLiteral("data/Anx/TDB_2011.ANX"))));
    makeFile(QStringLiteral("data/Anx/TDB_2011.ANX"), "N139=NUM512 'the office's own\r\n");
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("data/Anx/TDB1_2011.for"))));

    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data")), QDate(2027, 1, 5)));
    QFile formulas(path(QStringLiteral("data/Anx/TDB_2011.ANX")));
    ASSERT_TRUE(formulas.open(QIODevice::ReadOnly));
    EXPECT_EQ(formulas.readAll(), "N139=NUM512 'the office's own\r\n");
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("data/Anx/TDB1_2011.for")))) << "a missing layout comes back";

    EXPECT_EQ(QFileInfo(path(QStringLiteral("data/KVB.MDB"))).lastModified(), made);
    EXPECT_EQ(menuCaptions().first(), QStringLiteral("Comptabilité 'ETUDE' du 01/01/2026 au 15/03/2026"));
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("USER"), QString()), QStringLiteral("3"));
}

TEST_F(FirstRunTest, TheOfficesYearOpensWithItsChartAndTheDemonstrationWithItsOffice)
{
    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data")), today));

    const QString office = path(QStringLiteral("data/KVB.MDB"));
    EXPECT_EQ(kvbtest::QueryFileRows(office, "SELECT PREF FROM PREF WHERE NUM IN (1, 2, 58, 62) ORDER BY NUM"),
              (QStringList{"ETUDE", "15/03/2026", "01/01/2026", "1"}));
    EXPECT_EQ(kvbtest::QueryFileRows(office, "SELECT COUNT(*) FROM CPT WHERE TYPE=2"), QStringList{"10"});
    // Only its entry 1, the carry-forward of a year with nothing to carry.
    EXPECT_EQ(kvbtest::QueryFileRows(office, "SELECT NOECR, MT FROM ECR"), QStringList{"1|0"});
    // The payroll's exchange folder the year names exists: the entry window looks into it.
    EXPECT_EQ(kvbtest::QueryFileRows(office, "SELECT PREF FROM PREF WHERE NUM=173"), QStringList{"C:\\COMPTA"});
    EXPECT_TRUE(QFileInfo(platform::MapPath(QStringLiteral("C:\\COMPTA"))).isDir());
    // The opener's model, from which an empty CPTNUM is rebuilt, is a new year too.
    EXPECT_EQ(kvbtest::QueryFileRows(platform::MapPath(kvb::CptNumModelPath), "SELECT COUNT(*) FROM CPTNUM"), QStringList{"26"});

    const QString demo = path(QStringLiteral("data/ZIVUVU.MDB"));
    EXPECT_EQ(kvbtest::QueryFileRows(demo, "SELECT PREF FROM PREF WHERE NUM IN (1, 2, 16, 48) ORDER BY NUM"),
              (QStringList{"ETUDE DE DEMONSTRATION", "15/03/2026", "21999", "1"}))
        << "its dashboard obligatory, as in an office";
    // The client accounts stay covered: none is in debit.
    EXPECT_EQ(kvbtest::QueryFileRows(demo, "SELECT COUNT(*) FROM CPT WHERE LEFT(CLASSE,2)='41' AND DEBIT-CREDIT>0.001"),
              QStringList{"0"});
    EXPECT_EQ(kvbtest::QueryFileRows(demo, "SELECT COUNT(*) FROM CPT WHERE CLASSE IN ('4110', '4111')"), QStringList{"36"});
    EXPECT_GE(kvbtest::QueryFileRows(demo, "SELECT COUNT(*) FROM ECR WHERE NOECR>0").value(0).toInt(), 1200);
}

// The letter and fee templates and the receipt and letter-cheque layouts go where the letters, the
// fee notes and the cheque prints look for them, the rent and farm letters' standard copies into
// "Modèles ORI"; a template the office changed stays its own.
TEST_F(FirstRunTest, TheOfficeReceivesItsLetterAndFeeTemplates)
{
    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data")), today));
    for (const char* file : {"Gestion/Entête vierge.rtf", "Gestion/Modèles loyers/Appel seul - Lettre.rtf",
                             "Gestion/Modèles loyers/Quittance - Lettre.rtf", "Gestion/Modèles loyers/Relance1 - Lettre.rtf",
                             "Gestion/Modèles loyers/Modèles locataires/Lettre vierge.rtf",
                             "Gestion/Modèles ORI/Modèles loyers/Appel seul - Lettre.rtf", "Gestion/Modèles fermages/Facture.rtf",
                             "Gestion/Modèles fermages/Relance1 - lettre.rtf", "Gestion/Modèles ORI/Modèles fermages/Facture.rtf",
                             "Courriers RTF/Lettres-types/01 - Lettre vierge client.rtf",
                             "Courriers/Lettres-types/01 - Lettre vierge client.rtf", "Canevas/TARIF2020/VENTE.CAN",
                             "Canevas/TARIF2016/REMCLI.CAN", "Canevas/TAXE.CAN", "LCR/RC.TXT", "LCR/L03.TXT"})
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/") + QString::fromUtf8(file))).isFile()) << file;
    // The rate the fee posting needs.
    EXPECT_EQ(kvbtest::QueryFileRows(path(QStringLiteral("data/KVB.MDB")), "SELECT VALVAR FROM VARTAXE WHERE NOMVAR='CRP'"),
              QStringList{".04"});

    const QString call = path(QStringLiteral("data/Gestion/Modèles loyers/Appel seul - Lettre.rtf"));
    QFile changed(call);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write("{\\rtf1 MINE}");
    changed.close();
    ASSERT_TRUE(kvb::PrepareFirstRun(path(QStringLiteral("data")), today));
    ASSERT_TRUE(changed.open(QIODevice::ReadOnly));
    EXPECT_EQ(changed.readAll(), QByteArray("{\\rtf1 MINE}"));
}

} // namespace
