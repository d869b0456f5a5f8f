#include "shell/opener/programrecordsets.h"

#include "core/records/year/maindb.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "tests/schema/schemadbfixture.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace {

class ProgramRecordsetsTest : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        db.Execute(QStringLiteral("DELETE FROM CPTNUM"));
        db.Execute(QStringLiteral("DELETE FROM CPT WHERE CLASSE<>''"));
        for (const char* account : {"001005", "001012", "002003"})
            db.Execute(QStringLiteral("INSERT INTO CPT (NCPT, CLASSE, TYPE) VALUES ('%1', '4110', 0)")
                           .arg(QLatin1String(account)));
        // A general account of the same prefix does not count.
        db.Execute(QStringLiteral("INSERT INTO CPT (NCPT, CLASSE, TYPE) VALUES ('001999', '', 0)"));
    }

    void makeModel(const QStringList& alphas)
    {
        const QString file = platform::MapPath(QStringLiteral("C:\\VEVAZUZ\\KVB\\ZIVUVU.MDB"));
        QDir().mkpath(QFileInfo(file).path());
        QFile::copy(path(QStringLiteral("data/KVB.MDB")), file);
        platform::db::Database model = platform::db::Database::Open(file);
        model.Execute(QStringLiteral("DELETE FROM CPTNUM"));
        for (const QString& alpha : alphas)
            model.Execute(QStringLiteral("INSERT INTO CPTNUM (ALPHA, NUMINDEX, LASTNUM) VALUES ('%1', 0, 0)").arg(alpha));
        model.Close();
    }

    QStringList cptNumRows()
    {
        QStringList rows;
        platform::db::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM CPTNUM ORDER BY NUMINDEX"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            rows << platform::CStr(rs.Value("ALPHA")) + QLatin1Char('/') + platform::CStr(rs.Value("NUMINDEX"))
                    + QLatin1Char('/') + platform::CStr(rs.Value("LASTNUM"));
        rs.Close();
        return rows;
    }
};

TEST_F(ProgramRecordsetsTest, EmptyAccountNumberTableIsRebuiltFromTheModel)
{
    makeModel({QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("T")});

    kvb::InitCptNumFromModel();

    EXPECT_EQ(cptNumRows(), (QStringList{QStringLiteral("A/1/12"), QStringLiteral("M/2/3"), QStringLiteral("T/3/0")}));
}

TEST_F(ProgramRecordsetsTest, FilledTableOrMissingModelIsLeftAsItIs)
{
    kvb::InitCptNumFromModel();
    EXPECT_TRUE(cptNumRows().isEmpty());

    db.Execute(QStringLiteral("INSERT INTO CPTNUM (ALPHA, NUMINDEX, LASTNUM) VALUES ('B', 1, 7)"));
    makeModel({QStringLiteral("A")});
    kvb::InitCptNumFromModel();
    EXPECT_EQ(cptNumRows(), QStringList{QStringLiteral("B/1/7")});
}

TEST_F(ProgramRecordsetsTest, OpeningInstallsTheRecordsetsOnTheOpenDatabase)
{
    kvb::ForgetMainDb();
    kvb::SetMainDb(db);

    kvb::OpenProgramRecordsets();

    EXPECT_FALSE(kvb::PrefRs().isNothing());
    EXPECT_FALSE(kvb::CptRs().isNothing());
    EXPECT_FALSE(kvb::EcrRs().isNothing());
    EXPECT_FALSE(kvb::LotRs().isNothing());
    EXPECT_FALSE(kvb::BailRs().isNothing());
}

} // namespace

namespace {

TEST_F(ProgramRecordsetsTest, EveryProgramWideRecordsetIsOpenWithItsOrder)
{
    kvb::OpenProgramRecordsets();
    const struct {
        const char* table;
        const char* index;
    } tables[] = {
        {"TAXE", "NUM"},  {"TIERS", "NUM"},      {"IMMEUBLE", "NUM"}, {"QUITTANCES", "NUM"},
        {"BAILFERM", "NUM"}, {"CB_TYPEIMMEUBLE", ""}, {"FUSION", ""},     {"MODELE", ""},
        {"RBQ_DT", "RBQDT"},
    };
    for (const auto& expected : tables) {
        const platform::db::Recordset rs = kvb::ProgramRecordset(QLatin1String(expected.table));
        ASSERT_FALSE(rs.isNothing()) << expected.table;
        EXPECT_EQ(rs.Index(), QLatin1String(expected.index)) << expected.table;
    }
    const platform::db::Recordset cptNum = kvb::ProgramRecordset(QStringLiteral("CPTNUM"));
    ASSERT_FALSE(cptNum.isNothing());
    EXPECT_EQ(cptNum.Type(), platform::db::dbOpenDynaset);
    EXPECT_TRUE(kvb::ProgramRecordset(QStringLiteral("PAS_UNE_TABLE")).isNothing());
}

} // namespace

namespace {

TEST_F(ProgramRecordsetsTest, ReopeningBringsBackOnlyTheSharedRecordsets)
{
    kvb::OpenProgramRecordsets();
    const auto handles = [] {
        std::map<QString, platform::db::Recordset> open{
            {QStringLiteral("PREF"), kvb::PrefRs()}, {QStringLiteral("CPT"), kvb::CptRs()},
            {QStringLiteral("ECR"), kvb::EcrRs()},   {QStringLiteral("LOT"), kvb::LotRs()},
            {QStringLiteral("BAIL"), kvb::BailRs()}};
        for (const char* table : {"CPTNUM", "IMMEUBLE", "TAXE", "TIERS", "QUITTANCES", "BAILFERM", "CB_TYPEIMMEUBLE",
                                  "FUSION", "MODELE", "RBQ_DT"})
            open[QLatin1String(table)] = kvb::ProgramRecordset(QLatin1String(table));
        return open;
    };
    const std::map<QString, platform::db::Recordset> before = handles();

    kvb::ReopenRecordsets();

    const std::map<QString, platform::db::Recordset> after = handles();
    const QStringList reopened{"PREF", "CPTNUM", "CPT", "ECR", "IMMEUBLE", "LOT"};
    for (const auto& [table, rs] : before) {
        ASSERT_FALSE(after.at(table).isNothing()) << table.toStdString();
        EXPECT_EQ(!(after.at(table) == rs), reopened.contains(table)) << table.toStdString();
    }
}

} // namespace
