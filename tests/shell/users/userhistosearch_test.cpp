#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "shell/users/userhistoprint.h"
#include "shell/users/userhistosearch.h"
#include "tests/print/printjobfixture.h"
#include "tests/shell/users/usermanagerfixture.h"

#include <QRegularExpression>

namespace userhistosearchtest {

class UserHistoSearchTest : public kvbtest::UserManagerTest {
protected:
    void SetUp() override
    {
        UserManagerTest::SetUp();
        // A user save of three lines, an intervention, a backup and a deletion.
        add(QStringLiteral("10/03/2024 09:00:00"), 2, 1, QStringLiteral("AB"), QStringLiteral("Nom : \"A\" devient \"B\""));
        add(QStringLiteral("10/03/2024 09:00:00"), 2, 2, QStringLiteral("AB"), QStringLiteral("Profil : \"Clerc\""));
        add(QStringLiteral("10/03/2024 09:00:00"), 2, 3, QStringLiteral("AB"), QStringLiteral("Seuil"));
        add(QStringLiteral("12/03/2024 10:30:00"), 11, 1, QString(), QStringLiteral("Appel"));
        add(QStringLiteral("14/03/2024 00:00:00"), 14, 1, QString(), QStringLiteral("Sauvegarde vers : X"));
        add(QStringLiteral("05/03/2024 08:00:00"), 3, 1, QStringLiteral("O'C"), QStringLiteral("Utilisateur supprimé"));
    }

    void add(const QString& date, int kind, int indice, const QString& dest, const QString& lib)
    {
        db.Execute(QStringLiteral("INSERT INTO USERHISTO ([USER], USERDEST, [DATE], [TYPE], INDICE, LIB) VALUES ('JD', ?, ?, ?, ?, ?)"),
                   {dest, platform::CDate(platform::Variant(date)), kind, indice, lib});
    }

    static QStringList libs(const QList<kvb::UserHistoRow>& rows)
    {
        QStringList found;
        for (const kvb::UserHistoRow& row : rows)
            found << row.lib;
        return found;
    }
};

TEST_F(UserHistoSearchTest, Searches)
{
    struct Case {
        const char* name;
        kvb::UserHistoCriteria criteria;
        QStringList libs;
    };
    using kvb::userhistomode::Journal;
    using kvb::userhistomode::Utilisateurs;
    const QString nom = QStringLiteral("Nom : \"A\" devient \"B\"");
    const QString profil = QStringLiteral("Profil : \"Clerc\"");
    const QString seuil = QStringLiteral("Seuil");
    const QString appel = QStringLiteral("Appel");
    const QString sauvegarde = QStringLiteral("Sauvegarde vers : X");
    const QString supprime = QStringLiteral("Utilisateur supprimé");
    const Case cases[] = {
        {"journal", {Journal, 0, {}, {}, {}}, {sauvegarde, appel, nom, profil, seuil, supprime}},
        {"users", {Utilisateurs, 0, {}, {}, {}}, {nom, profil, seuil, supprime}},
        {"users never show kinds 10 and above", {Utilisateurs, 11, {}, {}, {}}, {}},
        {"kind", {Journal, 11, {}, {}, {}}, {appel}},
        {"user concerned", {Utilisateurs, 0, QStringLiteral("b"), {}, {}}, {nom, profil, seuil}},
        {"quote in user is a value", {Utilisateurs, 0, QStringLiteral("O'"), {}, {}}, {supprime}},
        {"reverse dates swapped", {Journal, 0, {}, QStringLiteral("12/03/2024"), QStringLiteral("10/03/2024")},
         {appel, nom, profil, seuil}},
        {"end date takes midnight of next day", {Journal, 0, {}, QStringLiteral("12/03/2024"), QStringLiteral("13/03/2024")},
         {sauvegarde, appel}},
        {"no date is no filter", {Journal, 0, {}, QStringLiteral("xx"), QString()}, {sauvegarde, appel, nom, profil, seuil, supprime}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(libs(kvb::ReadUserHisto(kvb::BuildUserHistoQuery(c.criteria))), c.libs) << c.name;
}

TEST_F(UserHistoSearchTest, ContinuationLinesShowDittoMarks)
{
    const QList<kvb::UserHistoRow> rows = kvb::ReadUserHisto(kvb::BuildUserHistoQuery({kvb::userhistomode::Utilisateurs, 2, {}, {}, {}}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(kvb::UserHistoGridCells(rows[0]),
              (QStringList{QStringLiteral("10/03/2024 - 09:00:00"), QStringLiteral("JD"), QStringLiteral("Modification utilisateur"),
                           QStringLiteral("AB - Nom : \"A\" devient \"B\"")}));
    EXPECT_EQ(kvb::UserHistoGridCells(rows[1]),
              (QStringList{QStringLiteral("\""), QStringLiteral("\""), QStringLiteral("\""), QStringLiteral("AB - Profil : \"Clerc\"")}));
    EXPECT_EQ(kvb::UserHistoResultCaption(3), QStringLiteral("3 opération(s) trouvée(s)"));
    EXPECT_EQ(kvb::UserHistoResultCaption(0), QStringLiteral("Aucune opération trouvée"));
}

TEST_F(UserHistoSearchTest, DatesLineOfThePrint)
{
    EXPECT_EQ(kvb::UserHistoDatesLine(QStringLiteral("01/03/2024"), QStringLiteral("02/03/2024")),
              QStringLiteral("Date - A partir du : 01/03/2024 Jusqu'au : 02/03/2024"));
    EXPECT_EQ(kvb::UserHistoDatesLine(QStringLiteral("01/03/2024"), QString()), QStringLiteral("Date - A partir du : 01/03/2024"));
    EXPECT_EQ(kvb::UserHistoDatesLine(QString(), QStringLiteral("02/03/2024")), QStringLiteral("Date - Jusqu'au : 02/03/2024"));
    EXPECT_EQ(kvb::UserHistoDatesLine(QString(), QString()), QStringLiteral("Date : sans limite"));
}

} // namespace userhistosearchtest

namespace userhistosearchtest {

class UserHistoPrintTest : public UserHistoSearchTest {
protected:
    void SetUp() override
    {
        UserHistoSearchTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(42); });
    }
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        UserHistoSearchTest::TearDown();
    }

    QStringList played() const
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    const kvb::UserHistoPrintHead head{QStringLiteral("JOURNAL DE BORD"), QStringLiteral("70 OPÉRATION(S) TROUVÉE(S)"),
                                       QStringLiteral("Tous"), QString(), QString(), QString()};
};

TEST_F(UserHistoPrintTest, APageBreakInsideAnOperationLeavesItsContinuationBare)
{
    QList<kvb::UserHistoRow> rows;
    for (int i = 1; i <= 70; ++i)
        rows.append({platform::CDate(platform::Variant(QStringLiteral("10/03/2024 09:00:00"))), QStringLiteral("JD"),
                     QStringLiteral("AB"), 2, i, QStringLiteral("ligne %1").arg(i)});
    kvb::PrintUserHisto(head, rows);
    const QStringList calls = played();
    EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^page "))).size(), 2);
    EXPECT_EQ(calls.filter(QStringLiteral("[10.03.2024 - 09:00:00]")).size(), 1);
    EXPECT_EQ(calls.filter(QStringLiteral("[Modification utilisateur]")).size(), 1);
    EXPECT_EQ(calls.filter(QStringLiteral("[AB - ligne 70\r\n]")).size(), 1);
    EXPECT_EQ(calls.filter(QStringLiteral("[CRITERES DE RECHERCHE :]")).size(), 2);
    EXPECT_TRUE(calls.contains(QStringLiteral("text 10,82,310,96 [CRITERES DE RECHERCHE :] 0")));
    EXPECT_TRUE(calls.contains(QStringLiteral("text 10,110,735,124 [Date : sans limite] 0")));
}

TEST_F(UserHistoPrintTest, AnEmptyResultPrintsNeant)
{
    kvb::PrintUserHisto(head, {});
    const QStringList calls = played();
    EXPECT_EQ(calls.filter(QStringLiteral("[NÉANT]")).size(), 1);
    EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^page "))).size(), 1);
}

} // namespace userhistosearchtest
