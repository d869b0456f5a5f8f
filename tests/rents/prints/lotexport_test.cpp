// The lot export read back byte for byte: Windows-1252, CR LF, seventeen fields on every line, the
// lease chosen, "VACANT", names without titles, amounts with "."; the question and the file on
// the test desktop; a separator inside a value.
#include "rents/prints/lotexport.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/rents/testdesktop.h"
#include "tests/support/dialogscript.h"

#include "platform/os/encodings/windows1252.h"

#include "tests/support/qstringprint.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class LotExportTest : public kvbtest::BuildingListTest {
protected:
    void SetUp() override
    {
        BuildingListTest::SetUp();
        db.Execute("UPDATE CPT SET JFC_NOM='MR ET MME DUPONT' WHERE NUM=?", {owner});
        db.Execute("UPDATE CPT SET JFC_NOM='' WHERE NUM=?", {tenant});
        db.Execute("INSERT INTO CB_TYPEIMMEUBLE (LIB) VALUES (' Appartement ')");
        db.Execute("INSERT INTO TIERS (ADR1) VALUES (' SIP LYON ')");
        db.Execute("UPDATE IMMEUBLE SET IMPOT2NUM=? WHERE NUM=?", {lastNum("TIERS"), lyon});
        db.Execute("UPDATE LOT SET TYPE=?, LOYER=1234.5, DTDPE=' 01/02/2020 ', RELOUE='Agence\tdu\r\nParc' WHERE NUM=?",
                   {lastNum("CB_TYPEIMMEUBLE"), lotTwice});
        db.Execute("UPDATE BAIL SET LOYER=650, PERIODICITE=1");
        db.Execute("UPDATE LOT SET LOYER=99.9 WHERE NOLOT='00004'");
    }

    QList<QStringList> lines() { return kvb::LotExportLines(db, QDate(2026, 6, 15)); }
};

TEST_F(LotExportTest, FieldsOfEachLot)
{
    db.Execute("UPDATE BAIL SET LOYER=1234.5 WHERE NOBAIL='00013'");
    const QList<QStringList> all = lines();
    EXPECT_EQ(all[2][8], "1234.50") << "no thousands blank, a point";
    ASSERT_EQ(all.size(), 4);
    for (const QStringList& line : all)
        EXPECT_EQ(line.size(), 17);
    // Lot 00001: two leases, the later entry (00011, no tenant, from 01/03/2026) is the one exported.
    EXPECT_EQ(all[0], (QStringList{"00001", "000001-DUPONT", "Appartement", " - A -", "SIP LYON", "INV1", "12 RUE DES LILAS",
                                   "69001 LYON", "650.00", "Trimestrielle", "00011", "-", "01/03/2026", "", "", "01/02/2020",
                                   "Agence\tdu\r\nParc"}));
    // Lot 00002: its only lease ended before the working date.
    EXPECT_EQ(all[1].mid(8), (QStringList{"650.00", "Trimestrielle", "00012", "000002-MARTIN PAUL", "01/01/2020", "30/06/2024",
                                          "VACANT", "", ""}));
    // Lot 00004: no lease at all, its own rent.
    EXPECT_EQ(all[3].mid(3), (QStringList{"", "", "", "12 RUE NEUVE", "69002 LYON", "99.90", "Annuelle", "", "", "", "", "VACANT",
                                          "", ""}));
}

TEST_F(LotExportTest, LeaseChoiceAndItsEnd)
{
    db.Execute("DELETE FROM BAIL_LOT");
    db.Execute("DELETE FROM BAIL");
    const struct {
        QDate entry, end;
        const char* no;
    } leases[] = {{QDate(2023, 9, 1), QDate(2026, 12, 31), "A"},
                  {QDate(2019, 3, 1), QDate(), "B"},
                  {QDate(2023, 9, 1), QDate(), "C"},
                  {QDate(1900, 1, 1), QDate(), "D"}};
    for (const auto& l : leases)
        lease(lotTwice, QString::fromLatin1(l.no), tenant, l.entry, l.end);
    lease(lotEnded, "E", tenant, QDate(1899, 12, 31), QDate());
    const QList<QStringList> all = lines();
    EXPECT_EQ(all[0][10], "A") << "the latest entry, the first of equal dates";
    EXPECT_EQ(all[0][13], "31/12/2026");
    EXPECT_EQ(all[0][14], "") << "ends after the working date";
    EXPECT_EQ(all[1][10], "") << "no entry after 01/01/1900";
    EXPECT_EQ(all[1][14], "VACANT");
    EXPECT_EQ(all[1][9], "Annuelle");
}

TEST_F(LotExportTest, FileOnTheDesktopReadBackByteForByte)
{
    kvbtest::TestDesktop desktop(path("Bureau"));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Excel");
        kvb::ExportLotsXls();
    }
    EXPECT_TRUE(desktop.read("EXPORT-LOT.XLS").isEmpty()) << "nothing written on No";
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment générer un fichier Excel sur le bureau ?");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier EXPORT-LOT.XLS a été placé sur le bureau.");
        kvb::ExportLotsXls();
    }
    const QByteArray bytes = desktop.read("EXPORT-LOT.XLS");
    const QList<QByteArray> rows = bytes.split('\n');
    ASSERT_EQ(rows.size(), 6) << "headings, four lots, nothing after the last CR LF";
    EXPECT_TRUE(rows.last().isEmpty());
    EXPECT_EQ(rows[0], platform::EncodeWindows1252(u"Réf Lot\tPropriétaire\tNature du bien\tType\tCdi\tN° INVAR\tRue\tVille\t"
                                                   u"Dernier Loyer\tPériodicité\tRéf Bail\tLocataire\tDébut de bail\t"
                                                   u"Date de sortie\tVacant\tDate DPE\tReloué par tiers\r"));
    EXPECT_EQ(rows[0].at(1), char(0xE9)) << "é in Windows-1252";
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].endsWith('\r'));
        EXPECT_EQ(rows[i].count('\t'), 16) << i;
        EXPECT_EQ(rows[i].count('\r'), 1) << i;
    }
    EXPECT_TRUE(rows[1].endsWith("\t01/02/2020\tAgence du  Parc\r")) << "separators inside a value become blanks";
}

TEST_F(LotExportTest, AFileThatCannotBeWrittenIsSaidAndTheOldOneStays)
{
    kvbtest::TestDesktop desktop(path("Bureau"));
    // A folder in the file's place: the new file cannot take it.
    ASSERT_TRUE(QDir().mkpath(path("Bureau/EXPORT-LOT.XLS")));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Excel");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Impossible de créer le fichier d'export !");
    kvb::ExportLotsXls();
    EXPECT_TRUE(QFileInfo(path("Bureau/EXPORT-LOT.XLS")).isDir());
}

} // namespace
