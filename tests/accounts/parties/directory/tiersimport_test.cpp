// The rent-management directory merged into the year: categories by name, third parties by code,
// parties and links shifted by 30000, nothing twice, nothing half written.
#include "accounts/parties/directory/tiersimport.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using platform::db::JetTable;

// The seeded year and the imported file use the same small numbers for different things: category
// 3 is Fournisseur in the year and Syndic in the file. A merge that copied numbers without
// translating them would give wrong categories, and the tests would see it.
class TiersImport : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        // The order of these three inserts matters. They take the numbers 1 to 3, so the first
        // category a merge adds gets 4, the number the first test expects for Syndic.
        db.Execute("INSERT INTO CATTIERS (LIB) VALUES ('Agence immobilière')");
        db.Execute("INSERT INTO CATTIERS (LIB) VALUES ('Salarié')");
        db.Execute("INSERT INTO CATTIERS (LIB) VALUES ('Fournisseur')"); // 3
        // DUPONT is in the file too, under another address, so reading ADR1 back tells whether the
        // year's row was kept or replaced.
        db.Execute("INSERT INTO TIERS (REF, ADR1, NUMCAT) VALUES ('DUPONT', 'DUPONT ANCIEN', 0)");
        file.insert("CATTIERS", {{"NUM", "LIB"}, {{"1", "Fournisseur"}, {"3", "Syndic"}}});
        // Each row covers one case: a code the year already has, a category whose number must
        // change from 1 to 3, one that must change from 3 to 4, and category 9, which the file's
        // own CATTIERS does not list.
        file.insert("TIERS", {{"NUM", "REF", "ADR1", "CP", "NUMCAT", "D2", "CHAMP_INCONNU"},
                              {{"1", "DUPONT", "DUPONT NOUVEAU", "44000", "1", "0", "x"},
                               {"2", "MARTIN", "MARTIN SARL", "85000", "1", "1", "y"},
                               {"3", "SYNDIC", "SYNDIC DU PORT", "", "3", "0", ""},
                               {"4", "LIBRE", "SANS CATEGORIE", "", "9", "0", ""}}});
        file.insert("INTERV", {{"NUM", "ADR1", "CP"}, {{"12", "MME DURAND", "44100"}, {"13", "M. PETIT", ""}}});
        // Both ends of a link are shifted, so the first row, account 5 with party 12, has to
        // arrive as 30005 and 30012.
        file.insert("CPTINTERV", {{"NUM", "NUMCPT", "NUMINTERV"}, {{"1", "5", "12"}, {"2", "6", "13"}}});
    }
    // Gives the first column of the first row as text. A query without rows gives an empty string,
    // so a missing row and an empty field look the same to the caller.
    QString value(const QString& sql)
    {
        platform::db::Recordset rs = db.OpenRecordset(sql);
        const QString text = rs.Eof() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }
    // Joins the row counts in the order categories, third parties, parties, links. The state left
    // by SetUp reads "3/1/0/0".
    QString counts()
    {
        return value("SELECT (SELECT COUNT(*) FROM CATTIERS) & '/' & (SELECT COUNT(*) FROM TIERS) & '/' & "
                     "(SELECT COUNT(*) FROM INTERV) & '/' & (SELECT COUNT(*) FROM CPTINTERV)");
    }
    // Stands for the content of the import file, by table name: the column names first, then the
    // rows as text. MergeTiersImport takes it directly, so the merge can be tested without a
    // database file.
    QMap<QString, JetTable> file;
};

TEST_F(TiersImport, CategoriesByNameThirdPartiesByCodePartiesShifted)
{
    const kvb::TiersImportReport report = kvb::MergeTiersImport(file);
    EXPECT_EQ(report.categories, 1) << "Fournisseur is the year's own";
    // The file has four third parties, and DUPONT is already known by its code, so three are
    // added.
    EXPECT_EQ(report.thirdParties, 3);
    EXPECT_EQ(report.parties, 2);
    EXPECT_EQ(report.links, 2);
    EXPECT_TRUE(report.skipped.isEmpty());
    struct Case {
        const char* sql;
        const char* expected;
    };
    // The NUMCAT cases check the translation of category numbers. In "185000" the query has joined
    // D2, which is 1, and CP, which is 85000, so one comparison covers both fields.
    const Case cases[] = {
        {"SELECT NUM FROM CATTIERS WHERE LIB='Syndic'", "4"},
        {"SELECT NUMCAT FROM TIERS WHERE REF='MARTIN'", "3"}, // file category 1 is the year's Fournisseur
        {"SELECT NUMCAT FROM TIERS WHERE REF='SYNDIC'", "4"}, // file category 3 became 4, not the year's 3
        {"SELECT NUMCAT FROM TIERS WHERE REF='LIBRE'", "9"},  // a category the file does not list stays
        {"SELECT D2 & CP FROM TIERS WHERE REF='MARTIN'", "185000"},
        {"SELECT ADR1 FROM TIERS WHERE REF='DUPONT'", "DUPONT ANCIEN"},
        {"SELECT ADR1 & CP FROM INTERV WHERE NUM=30012", "MME DURAND44100"},
        {"SELECT COUNT(*) FROM CPTINTERV WHERE NUMCPT=30005 AND NUMINTERV=30012", "1"},
        {"SELECT COUNT(*) FROM CPTINTERV WHERE NUMCPT=30006 AND NUMINTERV=30013", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

// On the second run the names, the codes and the shifted numbers are all there already. Both the
// tables and the report must show that nothing was added.
TEST_F(TiersImport, ASecondImportAddsNothing)
{
    kvb::MergeTiersImport(file);
    const QString once = counts();
    const kvb::TiersImportReport again = kvb::MergeTiersImport(file);
    EXPECT_EQ(counts(), once);
    EXPECT_EQ(again.categories + again.thirdParties + again.parties + again.links, 0);
}

TEST_F(TiersImport, AShiftedNumberHeldByAnotherPartyIsNotOverwritten)
{
    // 30013 is the number M. PETIT would get, 13 + 30000. The name under it differs, so the merge
    // must treat the number as taken.
    db.Execute("INSERT INTO INTERV (NUM, ADR1) VALUES (30013, 'M. AUTRE')");
    // No file row maps to 30014, since the file's parties are 12 and 13. This row must therefore
    // not show up among the skipped ones.
    db.Execute("INSERT INTO INTERV (NUM) VALUES (30014)"); // a party without name, not the file's
    const kvb::TiersImportReport report = kvb::MergeTiersImport(file);
    EXPECT_EQ(report.parties, 1);
    EXPECT_EQ(report.links, 1) << "the left-out party's link is left out too";
    // A fatal assertion, because first() on the next line needs at least one entry.
    ASSERT_EQ(report.skipped.size(), 1);
    EXPECT_TRUE(report.skipped.first().contains("M. PETIT")) << report.skipped.first().toStdString();
    EXPECT_EQ(value("SELECT ADR1 FROM INTERV WHERE NUM=30013"), "M. AUTRE");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CPTINTERV WHERE NUMINTERV=30013"), "0");
}

TEST_F(TiersImport, AFailureHalfwayWritesNothing)
{
    // The links come last: their table gone, the write fails after every other row was added.
    db.Execute("DROP TABLE CPTINTERV");
    // counts() cannot be used here: it also reads CPTINTERV, which has just been dropped.
    const QString others = value("SELECT (SELECT COUNT(*) FROM CATTIERS) & '/' & (SELECT COUNT(*) FROM TIERS) & '/' & "
                                 "(SELECT COUNT(*) FROM INTERV)");
    // The exception has to reach the caller, and the categories, third parties and parties added
    // before it must be gone again, as the same query shows afterwards.
    EXPECT_ANY_THROW(kvb::MergeTiersImport(file));
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM CATTIERS) & '/' & (SELECT COUNT(*) FROM TIERS) & '/' & "
                    "(SELECT COUNT(*) FROM INTERV)"),
              others);
}

TEST_F(TiersImport, TheOpeningMergesTheFileOnceAndKeepsAnUnreadableOne)
{
    const QString data = path(QStringLiteral("data"));
    kvb::ImportTiersMdb(data);
    EXPECT_EQ(counts(), "3/1/0/0") << "without the file nothing changes";

    // The fixed seed makes the noise the same in each run, so a failure can be repeated.
    QRandomGenerator random(63);
    QByteArray noise(6000, '\0');
    for (char& byte : noise)
        byte = char(random.bounded(256));
    // Fifteen bytes are replaced by fifteen, so the header stays 0x20 bytes long. It carries the
    // Jet mark at offset 4 but no database behind it, which gets past a check that looks at the
    // mark alone.
    QByteArray signature(0x20, '\0');
    signature.replace(4, 15, "Standard Jet DB");
    for (const QByteArray& bytes : {QByteArray("pas une base Jet"), noise, signature, signature + noise}) {
        // The four contents are written under the same name in turn: plain text, noise, a bare
        // header, and a header followed by noise. All of them must end in the same message.
        makeFile(QStringLiteral("data/TIERS-PFX.MDB"), bytes);
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier TIERS-PFX.MDB n'est pas une base de données lisible.");
            kvb::ImportTiersMdb(data);
        }
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("data/TIERS-PFX.MDB")))) << "kept for another try";
        EXPECT_EQ(counts(), "3/1/0/0") << "nothing merged";
    }
}

} // namespace
