#include "shell/repair/startuprepair.h"

#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "tests/schema/schemadbfixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class StartupRepair : public kvbtest::SchemaDbTest {
protected:
    // The repair utilities run before any year is opened.
    void closeYear()
    {
        db.Execute("INSERT INTO CPT (NCPT, LIB) VALUES ('51200000', 'BANQUE')");
        kvb::ForgetMainDb();
        db.Close();
    }

    int accounts()
    {
        platform::db::Database opened = platform::db::Database::Open(path("data/KVB.MDB"));
        platform::db::Recordset rs = opened.OpenRecordset("SELECT COUNT(*) AS N FROM CPT WHERE NCPT='51200000'");
        const int count = int(platform::CDbl(rs.Value(u"N")));
        rs.Close();
        opened.Close();
        return count;
    }
};

TEST_F(StartupRepair, EachToolReportsItsOwnEndAndKeepsTheRows)
{
    closeYear();
    const struct {
        kvb::StartupRepairTool tool;
        const char* message;
    } cases[] = {{kvb::StartupRepairTool::Compact, "Le compactage est terminé !"},
                 {kvb::StartupRepairTool::Repair, "La réparation est terminé !"},
                 {kvb::StartupRepairTool::Both, "Le compactage et la réparation sont terminés !"}};
    for (const auto& c : cases) {
        const kvb::StartupRepairOutcome outcome = kvb::RunStartupRepairTool(path("data/KVB.MDB"), c.tool);
        EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message));
        EXPECT_FALSE(QFile::exists(path("data/db1.mdb")));
        EXPECT_EQ(accounts(), 1);
    }
}

TEST_F(StartupRepair, ARefusedCompactionLeavesTheFileAsItWas)
{
    closeYear();
    makeFile("data/BAD.MDB", "ceci n'est pas une base");
    kvb::StartupRepairOutcome outcome = kvb::RunStartupRepairTool(path("data/BAD.MDB"), kvb::StartupRepairTool::Both);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_EQ(fileBytes("data/BAD.MDB"), "ceci n'est pas une base");
    EXPECT_FALSE(QFile::exists(path("data/db1.mdb")));

    // A file another has open is not compacted.
    platform::db::Database held = platform::db::Database::Open(path("data/KVB.MDB"));
    outcome = kvb::RunStartupRepairTool(path("data/KVB.MDB"), kvb::StartupRepairTool::Compact);
    EXPECT_FALSE(outcome.ok);
    held.Close();
    EXPECT_EQ(accounts(), 1);
}

TEST(StartupRepairTexts, RebuildOutcomeFromTheBlockingError)
{
    EXPECT_EQ(kvb::StartupRebuildOutcome(""), "La reconstruction est terminée !");
    EXPECT_EQ(kvb::StartupRebuildOutcome("Impossible de reconstruire la base"),
              "La reconstruction a échoué, ceci bloquant la comptabilité !");
    EXPECT_EQ(kvb::StartupRebuildOutcome("Table ECR : 3 lignes perdues"),
              "La reconstruction est terminée, mais a produit des erreurs bloquant la comptabilité !");
}

TEST(StartupRepairTexts, CaptionCopyAndTool)
{
    EXPECT_EQ(kvb::StartupRepairCaption("Kvb"), "Utilitaires de démarrage de KVB.EXE");
    EXPECT_TRUE(kvb::StartupRepairConsultationBuild("Kvbc"));
    EXPECT_FALSE(kvb::StartupRepairConsultationBuild("Kvb"));
    EXPECT_EQ(kvb::PreUpdateCopyPath("C:\\KVB\\", "KVB.MDB"), "C:\\KVB-SAV\\Copie de KVB\\KVB.MDB");
    EXPECT_EQ(kvb::PreUpdateCopyQuestion("C:\\KVB\\KVB.MDB", "C:\\KVB-SAV\\Copie de KVB\\KVB.MDB",
                                         QDateTime(QDate(2026, 3, 2), QTime(9, 5, 7))),
              "Voulez-vous vraiment remplacer 'C:\\KVB\\KVB.MDB' par 'C:\\KVB-SAV\\Copie de KVB\\KVB.MDB' datant du "
              "02/03/2026 09:05:07 ?");
    EXPECT_EQ(kvb::ComponentFolderToolPath("C:\\KVB"), "C:\\KVB\\Anx\\DLL config.exe");
    EXPECT_EQ(kvb::ComponentFolderToolArgument("C:\\PROG\\", "Kvb", "C:\\PROG\\KVB.INI"), "C:\\PROG\\KVB.EXE|C:\\PROG\\KVB.INI");
    EXPECT_EQ(kvb::StartupRepairPreferredFile({"ARCH.MDB", "kvb.mdb"}), 1);
    EXPECT_EQ(kvb::StartupRepairPreferredFile({"ARCH.MDB"}), 0);
    EXPECT_EQ(kvb::StartupRepairPreferredFile({}), -1);
}

} // namespace
