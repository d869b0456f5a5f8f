// A new fee note started from its template or from a project.
#include "fees/template/feetemplateload.h"

#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "tests/fees/note/feenotefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using kvb::FeeCol;

class FeeTemplateLoadTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        platform::ProgramFolders::setData(dir.path());
    }
    void TearDown() override
    {
        platform::ProgramFolders::setData(QString());
        FeeNoteTest::TearDown();
    }

    // Writes the file (a path of the system) with CR LF line ends; its native path.
    QString Write(const QString& path, const QList<QByteArray>& lines)
    {
        const QString native = platform::MapPath(path);
        QDir().mkpath(QFileInfo(native).absolutePath());
        QFile f(native);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray& line : lines)
            f.write(line + "\r\n");
        return native;
    }

    QStringList Column(FeeCol col) const
    {
        QStringList cells;
        for (int r = 1; r <= note.RowCount(); ++r)
            cells.append(note.Cell(r, col));
        return cells;
    }

    QTemporaryDir dir;
};

TEST_F(FeeTemplateLoadTest, TemplateOfThe2016TariffEvaluatesQuantitiesAndRefusesPrefixes)
{
    Tariff(1, "15/03/2022");
    ASSERT_EQ(note.header.millesime, 1);
    note.header.templateName = "Vente";
    PutPref(db, kvb::Pref(422), "4711/47//7064");
    Write(kvb::FeeTemplateFolder(1) + "VENTE.CAN",
          {"DEC=,", "SEP= ", "'VENTE.can", "'", "EXIT=GOTO44 ",
           "70640000.Frais;2*3;;;26,92; 3", "70640001.Demi;5/2;;;1;", "70640002.Zero;0;;;1;",
           "70640003.Cumul;TOT706;;;1;", "70620190.Ecretement;1;;;;", "47110000.Ancien;1;;;;"});
    const kvb::FeeTemplateLoad load = kvb::InitCanevas(note, QString());
    ASSERT_TRUE(load.error.isEmpty()) << load.error.toStdString();
    EXPECT_EQ(Column(FeeCol::Compte), QStringList({"70640000", "70640001", "70640002", "70640003"}));
    EXPECT_EQ(Column(FeeCol::Qte), QStringList({"6", "2,50", "", "TOT706"}));
    EXPECT_EQ(Column(FeeCol::Num), QStringList({"01", "02", "03", "04"}));
    EXPECT_EQ(note.Cell(1, FeeCol::Min), " 3"); // a template's minimum is kept as written
    EXPECT_EQ(note.Cell(1, FeeCol::Total), "161,52");
    EXPECT_EQ(note.header.exitCanevas, "GOTO44");
    EXPECT_TRUE(note.header.modif);
    EXPECT_TRUE(note.header.lignesChargees);
    // 4711 and 47 both begin the refused account; 7064 comes after the empty item.
    EXPECT_TRUE(load.refusedMessage.endsWith("\r\n\r\n47110000 Ancien\r\n47110000 Ancien"));
    EXPECT_TRUE(load.refusedMessage.startsWith("La (les) ligne(s) suivante(s) n'a pas (n'ont pas) été reprise(s)"));
}

TEST_F(FeeTemplateLoadTest, The1978DecreeRefusesNoPrefix)
{
    Tariff(2, "15/03/2015");
    note.header.templateName = "TAXE";
    PutPref(db, kvb::Pref(422), "4711");
    Write(kvb::FeeTemplateFolder(0) + "taxe.can", {"DEC=,", "SEP= ", "47110000.Ancien;1;;;;"});
    const kvb::FeeTemplateLoad load = kvb::InitCanevas(note, QString());
    EXPECT_TRUE(load.refusedMessage.isEmpty());
    EXPECT_EQ(note.RowCount(), 1);
}

TEST_F(FeeTemplateLoadTest, ProjectHeaderStampsAndStoredMarks)
{
    const struct {
        const char* date;
        const char* timMin;
        const char* timAut;
        const char* quantity;
    } cases[] = {{"31/12/2005", "12", "3", "15"}, {"15/03/2006", "", "", "0"}};
    for (const auto& c : cases) {
        const QString path = Write(dir.filePath("Projets/P.pro"),
                                   {"REF=DUP", QByteArray("DATE=") + c.date, "DECRET=2", "HYPO=12", "TVA=1",
                                    "NOTES=un\tdeux", "CHECK_NOT2=1", "CANEVAS=REMCLI", "INCONNU=x", "***", "DEC=,", "SEP=.",
                                    "44230000.Timbres;12+3;;;;;;;;", "70640000.Frais;1.234,5;;;1;99;2;N;O;T",
                                    "44230001.Autres;12+3;;;;"});
        const kvb::FeeTemplateLoad load = kvb::InitCanevas(note, path);
        ASSERT_TRUE(load.error.isEmpty());
        EXPECT_EQ(load.project.ref.value_or("-"), "DUP");
        EXPECT_EQ(load.project.decree.value_or(-1), 2);
        EXPECT_EQ(load.project.hypo.value_or("-"), "0012");
        EXPECT_EQ(load.project.vatMonth.value_or(-1), 1);
        EXPECT_EQ(load.project.notes.value_or("-"), "un\r\ndeux");
        EXPECT_EQ(load.project.not2.value_or(-1), 1);
        EXPECT_EQ(note.header.millesime, 0);
        EXPECT_EQ(note.header.templateName, "REMCLI");
        EXPECT_TRUE(load.stampsRead);
        EXPECT_EQ(load.timMin, c.timMin);
        EXPECT_EQ(load.timAut, c.timAut);
        const int frais = int(Column(FeeCol::Compte).indexOf("70640000")) + 1;
        ASSERT_GT(frais, 0);
        EXPECT_EQ(note.Cell(frais, FeeCol::Qte), "1 234,50");
        EXPECT_EQ(note.Cell(frais, FeeCol::Min), "2");
        EXPECT_EQ(note.Cell(frais, FeeCol::Type), "T");
        for (int r = 1; r <= note.RowCount(); ++r) {
            if (note.Cell(r, FeeCol::Compte) == "44230000")
                EXPECT_EQ(note.Cell(r, FeeCol::Qte), c.quantity) << c.date;
            if (note.Cell(r, FeeCol::Compte) == "44230001")
                EXPECT_EQ(note.Cell(r, FeeCol::Qte), "15"); // not the first line: evaluated
        }
    }
}

TEST_F(FeeTemplateLoadTest, ARemittanceTemplateDropsFeeRemittancesWhenForbidden)
{
    Tariff(2, "15/03/2015");
    note.header.templateName = "REMCLI";
    Write(kvb::FeeTemplateFolder(0) + "REMCLI.can", {"70964000.Remise;1;;;;", "70640000.Frais;1;;;;"});
    for (const char* forbidden : {"0", "1"}) {
        kvb::WritePref(kvb::Pref::TaxeInterdireRemiseHonoraires, forbidden);
        kvb::InitCanevas(note, QString());
        EXPECT_EQ(Column(FeeCol::Compte).contains("70964000"), *forbidden == '0') << forbidden;
        EXPECT_TRUE(Column(FeeCol::Compte).contains("70640000"));
    }
}

TEST_F(FeeTemplateLoadTest, UnreadableFilesLeaveTheGridEmpty)
{
    Tariff(2, "15/03/2015");
    for (const char* name : {"ABSENT", "..\\..\\etc\\passwd"}) {
        note.header.templateName = QString::fromLatin1(name);
        note.header.lignesChargees = false;
        const kvb::FeeTemplateLoad load = kvb::InitCanevas(note, QString());
        EXPECT_FALSE(load.error.isEmpty()) << name;
        EXPECT_EQ(note.RowCount(), 0);
        EXPECT_FALSE(note.header.lignesChargees);
    }
}

} // namespace
