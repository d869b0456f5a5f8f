#include "accounts/records/classtable.h"
#include "closing/dayexport/dayexportfiles.h"
#include "closing/dayexport/gestionini8.h"
#include "core/workstation/posts/workstation.h"
#include "platform/os/files/textfile.h"
#include "schema/upgrade/chart/ncpt8.h"
#include "tests/closing/daily/closingfixture.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

using kvb::Pref;

constexpr Pref adjustSides = Pref(436);

QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(KVBTEST_DAYEXPORT_GOLDEN "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// An office in the rent-management edition exporting to G:\Export\: the day before closed at
// entry 1 with client DUPONT 50,00 in credit; the day takes him to 70,00 in debit through an
// invoice settled by the bank, sells to DURAND, posts a zero line and a line whose journal has
// no account.
class DayExportTest : public kvbtest::ClosingTest {
protected:
    void SetUp() override
    {
        ClosingTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("drives/G/Export"))));
        kvb::Workstation().RentProgFolder = QStringLiteral("G:\\Export\\");
        kvb::Workstation().RentProgClientSub = 0;
        kvb::LoadClassesAux(db);
        post(1, QDate(2026, 3, 15), "12", {{client, 50, "acompte"}});
        kvb::WritePref(Pref::NoEcrDerniereEcrCloturee, QStringLiteral("1"));
        post(2, QDate(2026, 3, 16), "12", {{client, -120, "Reglement\r\nfacture"}});
        piece(2, "F12");
        post(3, QDate(2026, 3, 16), "70", {{fees, -30.5, "honoraires"}, {client2, 30.5, "vente\tcomptoir"}});
        db.Execute("UPDATE ECR SET PIECE='B0045' WHERE NOECR=3 AND NUMCPT=?", {fees});
        db.Execute("UPDATE ECR SET PIECE='12A' WHERE NOECR=3 AND NUMCPT=?", {client2});
        post(4, QDate(2026, 3, 16), "12", {{coOwner1, 0, "neant"}});
        post(5, QDate(2026, 3, 16), "33", {{fees, 10, "sans journal"}});
        db.Execute("UPDATE CPT SET JFC_NOM=?, DTDEPORTE=? WHERE NUM=?",
                   {QStringLiteral("DUPONT\tJEAN\r\n"), QDateTime(QDate(2026, 3, 16), QTime(10, 5)), client});
    }

    void TearDown() override
    {
        kvb::LastDayExport() = {};
        kvb::Workstation().RentProgFolder.clear();
        kvb::Workstation().RentProgClientSub = 0;
        ClosingTest::TearDown();
    }

    void piece(int noecr, const char* text) { db.Execute("UPDATE ECR SET PIECE=? WHERE NOECR=?", {QString::fromLatin1(text), noecr}); }

    QString exported(const QString& name) const { return path(QStringLiteral("drives/G/Export/") + name); }
    QByteArray bytes(const QString& name) const { return fileBytes(QStringLiteral("drives/G/Export/") + name); }

    // The golden text with the fixture's account numbers in place of their names.
    QByteArray expected(const QString& name) const
    {
        QByteArray text = golden(name);
        const std::pair<const char*, qint32> nums[] = {{"{client}", client},     {"{client2}", client2},
                                                       {"{bank}", bank},         {"{sales}", sales},
                                                       {"{fees}", fees},         {"{collective}", clientsCollective}};
        for (const auto& [marker, num] : nums)
            text.replace(marker, QByteArray::number(num));
        return text;
    }
};

TEST_F(DayExportTest, CollectiveModeWritesSideCodesAndTheCentralisationLine)
{
    kvb::WritePref(Pref::ReportsTalvoWeb, QStringLiteral("0"));
    kvb::WritePref(adjustSides, QStringLiteral("1"));
    makeFile(QStringLiteral("drives/G/Export/REPORT260315-000001-000001.TMP"), "old");
    makeFile(QStringLiteral("drives/G/Export/REPORTCPT260315-000001-000001.TMP"), "old");
    makeFile(QStringLiteral("drives/G/Export/REPORT.TXT"), "kept");
    makeFile(QStringLiteral("drives/G/Export/AUTRE.TMP"), "kept");
    QString sideChanges = QStringLiteral("stale");
    const QString control = kvb::WriteReportFiles(2, 5, sideChanges);

    EXPECT_EQ(bytes(QStringLiteral("REPORT260316-000002-000005.TMP")), expected(QStringLiteral("collective-report.txt")));
    EXPECT_EQ(bytes(QStringLiteral("REPORTCTL260316-000002-000005.TMP")), expected(QStringLiteral("control.txt")));
    EXPECT_EQ(control, exported(QStringLiteral("REPORTCTL260316-000002-000005.TMP")));
    EXPECT_EQ(sideChanges, QStringLiteral("/%1/").arg(client));
    EXPECT_FALSE(QFile::exists(exported(QStringLiteral("REPORTCPT260316-000002-000005.TMP"))));
    // Only the program's own earlier files go.
    EXPECT_FALSE(QFile::exists(exported(QStringLiteral("REPORT260315-000001-000001.TMP"))));
    EXPECT_FALSE(QFile::exists(exported(QStringLiteral("REPORTCPT260315-000001-000001.TMP"))));
    EXPECT_TRUE(QFile::exists(exported(QStringLiteral("REPORT.TXT"))));
    EXPECT_TRUE(QFile::exists(exported(QStringLiteral("AUTRE.TMP"))));
    EXPECT_EQ(kvb::DayExportFilesToConfirm(),
              (QStringList{exported(QStringLiteral("REPORT260316-000002-000005.TMP")), control}));
}

TEST_F(DayExportTest, DetailedModeWritesBothNumsAndTheAccounts)
{
    kvb::WritePref(Pref::ReportsTalvoWeb, QStringLiteral("1"));
    kvb::WritePref(adjustSides, QStringLiteral("1"));
    QString sideChanges;
    kvb::WriteReportFiles(2, 5, sideChanges);

    EXPECT_EQ(bytes(QStringLiteral("REPORT260316-000002-000005.TMP")), expected(QStringLiteral("detailed-report.txt")));
    EXPECT_EQ(bytes(QStringLiteral("REPORTCTL260316-000002-000005.TMP")), expected(QStringLiteral("control.txt")));
    EXPECT_EQ(bytes(QStringLiteral("REPORTCPT260316-000002-000005.TMP")), expected(QStringLiteral("accounts.txt")));
    EXPECT_TRUE(sideChanges.isEmpty());
    EXPECT_EQ(kvb::DayExportFilesToConfirm().size(), 3);
}

TEST_F(DayExportTest, AnEmptyRangeWritesEmptyFilesAndNothingToConfirm)
{
    kvb::Workstation().RentProgClientSub = 1;
    QString sideChanges;
    kvb::WriteReportFiles(6, 6, sideChanges);
    EXPECT_EQ(bytes(QStringLiteral("FICHIERS_HF/GESTION/REPORT260316-000006-000006.TMP")), QByteArray());
    EXPECT_TRUE(QFile::exists(exported(QStringLiteral("FICHIERS_HF/GESTION/REPORTCTL260316-000006-000006.TMP"))));
    EXPECT_TRUE(kvb::DayExportFilesToConfirm().isEmpty());
}

TEST_F(DayExportTest, SideCodesFollowTheClassAndTheBalance)
{
    const struct {
        qint32 entry;
        const char* code;
        const char* side;
    } cases[] = {
        {0, "4110-000123", "4110CRE"}, // no line: a zero balance counts as credit
        {1, "4110-000123", "4110CRE"},
        {2, "4110-000123", "4110DEB"},
        {5, "4112-000051", "4112CRE"},
        {5, "4119-999999", "4110CRE"}, // unknown account
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(kvb::GetSoldeSide(QString::fromLatin1(c.code), c.entry), QLatin1String(c.side));
    }
}

TEST(GestionIniLines, SixCharacterKeysOfTheAccountSectionOnly)
{
    const QStringList lines = {QStringLiteral("  [GESTION_TALVO] "), QStringLiteral("411000=1"),
                               QStringLiteral("[GESTION_CPT]"),      QStringLiteral(" 411000=CLIENTS=X "),
                               QStringLiteral("41100000=deja"),      QStringLiteral("4110=court"),
                               QStringLiteral(""),                   QStringLiteral("[AUTRE]"),
                               QStringLiteral("512000=banque")};
    const QStringList converted = kvb::ConvertGestionIniLines(lines);
    EXPECT_EQ(converted, (QStringList{QStringLiteral("[GESTION_TALVO]"), QStringLiteral("411000=1"),
                                      QStringLiteral("[GESTION_CPT]"), kvb::ConvertNcpt8("411000") + "=CLIENTS=X",
                                      QStringLiteral("41100000=deja"), QStringLiteral("4110=court"), QString(),
                                      QStringLiteral("[AUTRE]"), QStringLiteral("512000=banque")}));
    EXPECT_EQ(kvb::ConvertGestionIniLines(converted), converted);
}

// Random bytes, huge lines and missing sections: no crash, the file rewritten or left as it was,
// and a second run changes nothing.
TEST_F(DayExportTest, GestionIniSurvivesAnyContent)
{
    QRandomGenerator random(71);
    QList<QByteArray> contents = {QByteArray(), QByteArray("[GESTION_CPT]"), QByteArray("411000=A\r\n512000=B"),
                                  QByteArray(300000, 'x'), "[GESTION_CPT]\r\n411000=" + QByteArray(500000, '=') + "\r\n",
                                  QByteArray("[GESTION_CPT]\n\r411000=\0\xff\x81\r\r\n[", 30)};
    for (int i = 0; i < 30; ++i) {
        QByteArray noise(int(random.bounded(4000)), Qt::Uninitialized);
        for (char& c : noise)
            c = char(random.bounded(256));
        contents << (i % 2 ? "[GESTION_CPT]\r\n" + noise : noise);
    }
    const QString file = QStringLiteral("drives/G/Export/GESTION.INI");
    for (const QByteArray& content : contents) {
        makeFile(file, content);
        const QStringList before = platform::ReadTextLines(path(file));
        kvb::ConvertGestionIniCpt8();
        const QByteArray once = fileBytes(file);
        EXPECT_TRUE(once == content || platform::ReadTextLines(path(file)) == kvb::ConvertGestionIniLines(before));
        EXPECT_FALSE(QFile::exists(path(file + "X")));
        kvb::ConvertGestionIniCpt8();
        EXPECT_EQ(fileBytes(file), once);
    }
    QFile::remove(path(file));
    kvb::ConvertGestionIniCpt8();
    EXPECT_FALSE(QFile::exists(path(file)));
}

TEST_F(DayExportTest, GestionIniKeysRewrittenBeforeTheExport)
{
    kvb::Workstation().RentProgClientSub = 1;
    makeFile(QStringLiteral("drives/G/Export/CLIENT/GESTION.INI"), "[GESTION_CPT]\r\n 411000=CLIENTS\r\n");
    QString sideChanges;
    kvb::WriteReportFiles(2, 5, sideChanges);
    EXPECT_EQ(fileBytes(QStringLiteral("drives/G/Export/CLIENT/GESTION.INI")),
              "[GESTION_CPT]\r\n" + kvb::ConvertNcpt8("411000").toLatin1() + "=CLIENTS\r\n");
}

} // namespace
