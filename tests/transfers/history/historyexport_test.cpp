#include "transfers/history/exportnotice.h"
#include "transfers/history/historyexport.h"

#include "core/records/prefs/prefs.h"
#include "platform/os/paths/paths.h"
#include "tests/transfers/transfersdbfixture.h"

#include <QDirIterator>
#include <QRandomGenerator>

namespace {

// The exported file's name by the request's format and the transfer's state, its folder and the
// error answer's code.
TEST(HistoryExportNames, ByFormatAndState)
{
    const QString request = QStringLiteral("TELEACTES_VIR_20260312_ABC123_DDV.XML");
    const struct {
        const char* name;
        int state;
        bool deletedFilter;
        const char* answer;
        const char* file;
        bool error;
        const char* code;
        const char* complement;
    } cases[] = {
        {"executed", 1, false, "", "TELEACTES_VIR_20260312_ABC123_AOP.XML", false, "", ""},
        {"refused", 2, false, "", "TELEACTES_VIR_20260312_ABC123_AON.XML", false, "", ""},
        {"held", 3, false, "", "TELEACTES_VIR_20260312_ABC123_AOB.XML", false, "", ""},
        {"waiting", 4, false, "", "TELEACTES_VIR_20260312_ABC123_AOT.XML", false, "", ""},
        {"in error", 99, false, "SOLDE INSUFFISANT", "TELEACTES_VIR_20260312_ABC123_ERR.XML", true, "301", "SOLDE INSUFFISANT"},
        {"deleted by a user", -1, true, "MARTIN", "TELEACTES_VIR_20260312_ABC123_ERR.XML", true, "201", "Suppression opérée par MARTIN."},
        {"deleted by the program", -1, true, "par le logiciel", "TELEACTES_VIR_20260312_ABC123_ERR.XML", true, "202", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kvb::HistoryExportFile file = kvb::HistoryExportOf(request, c.state, c.deletedFilter, QString::fromUtf8(c.answer));
        EXPECT_EQ(file.fileName, QString::fromUtf8(c.file));
        EXPECT_EQ(file.errorAnswer, c.error);
        EXPECT_EQ(file.errorFolder, c.error);
        EXPECT_EQ(file.code, QString::fromUtf8(c.code));
        EXPECT_EQ(file.complement, QString::fromUtf8(c.complement));
    }
}

TEST(HistoryExportNames, RequestDescriptions)
{
    const struct {
        const char* name;
        const char* type;
        const char* date;
        const char* id;
    } cases[] = {
        {"TELEACTES_VIR_20260312_abc123_DDV.XML", "TELEACTES_VIR", "12/03/2026", "ABC123"},
        {"TELEACTES_VIR_V2_20260312_xyz.xml", "TELEACTES_VIR", "12/03/2026", "XYZ"},
        {"ETUDE_VIR_20261399_ID", "ETUDE_VIR", "2026/13/99", "ID"},
        {"SEUL", "SEUL_", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kvb::RequestDescription d = kvb::DescribeRequest(QString::fromUtf8(c.name));
        EXPECT_EQ(d.type, QString::fromUtf8(c.type));
        EXPECT_EQ(d.date, QString::fromUtf8(c.date));
        EXPECT_EQ(d.id, QString::fromUtf8(c.id));
    }
}

// Request names with folders, separators and "..": the file written is always a plain name.
TEST(HistoryExportNames, NamesNeverLeaveTheirFolder)
{
    QStringList names = {"..\\..\\Windows\\X_DDV.XML", "../../etc/passwd_DDV.XML", "C:\\DATA\\..\\A_B_DDV.XML", "....//...._DDV.XML",
                         "a/b\\c/.._DDV.XML", "_DDV.XML", "..", ""};
    QRandomGenerator random(12);
    const QString alphabet = QStringLiteral("./\\_AZaz09 :*?");
    for (int i = 0; i < 300; ++i) {
        QString name;
        for (int k = int(random.bounded(30)); k > 0; --k)
            name += alphabet[int(random.bounded(alphabet.size()))];
        names << name + (i % 2 ? QStringLiteral("_DDV.XML") : QString());
    }
    for (const QString& name : names) {
        for (const int state : {1, 2, 99}) {
            const QString file = kvb::HistoryExportOf(name, state, false, QString()).fileName;
            EXPECT_FALSE(file.contains(u'/') || file.contains(u'\\') || file.contains(QLatin1String(".."))) << qPrintable(name);
        }
        EXPECT_FALSE(kvb::RequestBaseName(name).contains(QLatin1String("..")));
    }
}

// The export from the history: the notice written in the notices folder, the error answer in the
// error folder, after the confirmation and, for a file already there, the question to replace it.
class HistoryExportTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::WritePref(kvb::Pref::VersionInteropActes, "2008");
        platform::SetDriveFolder("X", path("share"));
        kvb::WritePref(kvb::Pref(319), "X:\\AOP");
        kvb::WritePref(kvb::Pref(320), "X:\\ERR");
        QDir().mkpath(path("share/AOP"));
        QDir().mkpath(path("share/ERR"));
    }

    void TearDown() override
    {
        platform::SetDriveFolder("X", QString());
        TransfersDbTest::TearDown();
    }

    qint32 processed(int etat, const QString& nomao)
    {
        db.Execute("INSERT INTO VRTVALID (NOEDI, ETAT, INDICE, PIECE, NOMAO, AO, AOTXT) VALUES (7, ?, 1, 'E0000007', ?, '<AVOPERE/>', 'REFUS')",
                   {etat, nomao});
        return qint32(number("SELECT MAX(NUM) FROM VRTVALID"));
    }

    QStringList filesUnder(const QString& folder)
    {
        QStringList files;
        for (QDirIterator it(path(folder), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << QDir(path(folder)).relativeFilePath(it.next());
        files.sort();
        return files;
    }
};

TEST_F(HistoryExportTest, TheNoticeGoesToItsFolder)
{
    const qint32 num = processed(2, "..\\..\\TELEACTES_VIR_20260312_ABC123_DDV.XML");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment exporter l'avis d'opéré de la demande de virement :\n\n"
                                              "- Type de demande : TELEACTES_VIR\n- Date : 12/03/2026\n- Id du message : ABC123");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'export a été réalisé avec succès !");
    EXPECT_TRUE(kvb::ExportHistoryNotice("VRTVALID", num, "Exporter l'avis d'opéré", false));
    EXPECT_EQ(filesUnder("share"), QStringList{"AOP/TELEACTES_VIR_20260312_ABC123_AON.XML"});
    EXPECT_EQ(bytes(path("share/AOP/TELEACTES_VIR_20260312_ABC123_AON.XML")), QByteArray("<AVOPERE/>"));

    // Again: the file is there; "Non" keeps it.
    db.Execute("UPDATE VRTVALID SET AO='<AUTRE/>'");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment exporter");
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Un fichier de même nom existe déjà. Voulez-vous le remplacer ?");
    EXPECT_FALSE(kvb::ExportHistoryNotice("VRTVALID", num, "Exporter l'avis d'opéré", false));
    EXPECT_EQ(bytes(path("share/AOP/TELEACTES_VIR_20260312_ABC123_AON.XML")), QByteArray("<AVOPERE/>"));
}

TEST_F(HistoryExportTest, AnErrorAnswerGoesToTheErrorFolderWithItsCode)
{
    const qint32 num = processed(99, "TELEACTES_VIR_20260312_ABC123_DDV.XML");
    makeFile(QDir(path(QString())).relativeFilePath(exchange) + "/REPORT.XML", "<ERREUR>301</ERREUR>");
    scriptAnswer("VRTDEMERR2XML", "FAKEFILES", {{"1", "REPORT.XML|VRTDEMERR.XML"}});
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment exporter l'avis d'erreur de la demande de virement");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'export a été réalisé avec succès !");
    EXPECT_TRUE(kvb::ExportHistoryNotice("VRTVALID", num, "Exporter l'avis d'erreur", false));
    EXPECT_EQ(bytes(path("share/ERR/TELEACTES_VIR_20260312_ABC123_ERR.XML")), QByteArray("<ERREUR>301</ERREUR>"));
    const QStringList logs = QDir(exchange).entryList({"FAKEEDI-*-VRTDEMERR2XML.TXT"});
    ASSERT_EQ(logs.size(), 1);
    const QString sent = QString::fromLatin1(bytes(inExchange(logs[0])));
    EXPECT_TRUE(sent.contains("CODE=301")) << qPrintable(sent);
    EXPECT_EQ(rows("VRTDEMREFUS", "MOTIF='301 - REFUS' AND (NOMFIC IS NULL OR NOMFIC='')"), 1);
}

} // namespace
