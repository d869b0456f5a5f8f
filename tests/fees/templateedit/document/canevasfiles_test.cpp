// What the template file dialog accepts and lists, the tariff it starts on, and the deletion of
// templates with its audit.
#include "fees/template/feetemplateload.h"
#include "fees/templateedit/document/canevasfiles.h"
#include "platform/os/paths/paths.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Runs the template file functions against a real folder and the tariff schema of the base
// fixture. SetUp lays down three files whose names differ in case and extension, so each test
// starts from two templates and one file that is not a template. The tests then go from checking a
// typed name to listing, choosing a tariff and deleting, and read the result back from the folder,
// the preferences and the MODIFPARAM table.
class CanevasFilesTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        QDir().mkpath(platform::MapPath(kvb::FeeTemplateFolder(0)));
        for (const char* name : {"VENTE.can", "pret.CAN", "NOTE.txt"}) {
            QFile file(platform::MapPath(kvb::FeeTemplateFolder(0) + name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("DEC=,\r\n");
        }
    }
};

TEST_F(CanevasFilesTest, NamesTypedMustStayInTheirFolder)
{
    for (const char* refused : {"..\\VENTE", "a/b", "a\\b", "..", "x:y", "x*", "x?", "a\"b", "<a>", "a|b", "", "  ", "fin."})
        EXPECT_EQ(kvb::CanevasNameRefusal(QString::fromUtf8(refused)), "Ce nom n'est pas valide") << refused;
    for (const char* accepted : {"VENTE2", "Vente d'un bien", "PRET-2024", "Été"})
        EXPECT_TRUE(kvb::CanevasNameRefusal(QString::fromUtf8(accepted)).isEmpty()) << accepted;
    // Three is the number of files SetUp wrote, so none of the names checked above, refused or
    // accepted, became a file.
    EXPECT_EQ(QDir(platform::MapPath(kvb::FeeTemplateFolder(0))).entryList(QDir::Files).size(), 3) << "the check writes nothing";
}

TEST_F(CanevasFilesTest, ListingAndStartingTariff)
{
    // "pret.CAN" comes back as PRET: the pattern ignores case, names are upper-cased and lose
    // their extension, and the list is sorted.
    EXPECT_EQ(kvb::ListCanevasNames(kvb::FeeTemplateFolder(0), "*.can"), QStringList({"PRET", "VENTE"}));
    EXPECT_EQ(kvb::DefaultCanevasDecree(), 3) << "15/03/2024 is under the 2020 tariff";
    // The first call also stored the tariff it worked out from the date, so a later call finds a
    // choice already made.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DecretParDefautCanevas), "3");
    kvb::WritePref(kvb::Pref::DecretParDefautCanevas, "2");
    EXPECT_EQ(kvb::DefaultCanevasDecree(), 2) << "the tariff last chosen";
    // Decree options and folder numbers do not run in step: option 3 goes to folder 2, option 2 to
    // folder 0, and only option 1 keeps its number.
    EXPECT_EQ(kvb::CanevasFolderOfDecree(3), kvb::FeeTemplateFolder(2));
    EXPECT_EQ(kvb::CanevasFolderOfDecree(1), kvb::FeeTemplateFolder(1));
    EXPECT_EQ(kvb::CanevasFolderOfDecree(2), kvb::FeeTemplateFolder(0));
}

TEST_F(CanevasFilesTest, DeletionAuditsOnlyTheFilesDeleted)
{
    // Blanks and lower case in the preference must not prevent the match; the name returned is
    // spelled as in the list.
    kvb::WritePref(static_cast<kvb::Pref>(328), " pret ");
    EXPECT_EQ(kvb::ReferenceCanevasAmong({"VENTE", "PRET"}), "PRET");
    EXPECT_TRUE(kvb::ReferenceCanevasAmong({"VENTE"}).isEmpty());

    // The result holds the names that could not be deleted, in the order given. VENTE goes first,
    // and the path leading out of the folder is handed back like the missing file.
    EXPECT_EQ(kvb::DeleteCanevas({"VENTE", "ABSENT", "..\\VENTE"}, kvb::FeeTemplateFolder(0)), QStringList({"ABSENT", "..\\VENTE"}));
    EXPECT_EQ(kvb::ListCanevasNames(kvb::FeeTemplateFolder(0), "*.can"), QStringList({"PRET"}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM MODIFPARAM WHERE TYPEMODIF=17 AND VAR='VENTE' AND "
                    "OLDVAL='Canevas supprimé (décret du 8 mars 1978)' AND NEWVAL=OLDVAL"),
              1);
    // Counted without a condition: three names were asked for and one row exists, so a failed
    // deletion leaves no audit.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM MODIFPARAM"), 1);
}

} // namespace
