#include "accounts/lookup/classchoice.h"
#include "accounts/lookup/cptnumbers.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class CptNumbers : public kvbtest::AccountsDbTest {
protected:
    QStringList generalNumbers()
    {
        QStringList numbers;
        platform::db::Recordset rs = db.OpenRecordset("SELECT NCPT FROM CPT WHERE CLASSE IS NULL OR CLASSE='' ORDER BY NUM");
        for (; !rs.Eof(); rs.MoveNext())
            numbers.append(rs.Value("NCPT").text());
        rs.Close();
        return numbers;
    }
};

TEST_F(CptNumbers, TheLastAccountIsTheHighestKey)
{
    EXPECT_EQ(kvb::GetLastCptNum(), 0);
    addAccount("", "512000", "BANQUE");
    const qint32 last = addAccount("", "530000", "CAISSE");
    EXPECT_EQ(kvb::GetLastCptNum(), last);
}

TEST_F(CptNumbers, TheRootsOfTheRentClassesMoveToNinetyNine)
{
    addAccount("", "411100", "LOCATAIRES");
    addAccount("", "411200", "PROPRIETAIRES");
    addAccount("", "411300", "COLLECTIF", 1);
    addAccount("4111", "411400", "AUXILIAIRE");
    addAccount("", "411400", "FERMIERS");
    addAccount("", "411499", "DEJA LA");

    const struct {
        const char* roots;
        const char* numbers;
    } steps[] = {
        {"", "411100|411200|411300|411400|411499"},
        {"4111/4112", "411199|411299|411300|411400|411499"},
        {"4111/4112", "411199|411299|411300|411400|411499"}, // a second run changes nothing
        {"4113/4114", "411199|411299|411300|411400|411499"}, // type 1 kept; 411499 exists: kept
    };
    for (const auto& step : steps) {
        kvb::RenameCptRacineClasse(step.roots);
        EXPECT_EQ(generalNumbers().join(u'|'), step.numbers) << step.roots;
    }
}

TEST(ClassChoice, TheFilterKeepsTheClassesItNames)
{
    const QStringList menu = {"Compte général...", "-", "4110 - Clients...", "4119 - Consignations...",
                              "4610 - Confidentiels...", "4111 - Locataires...", "5120 - Autres..."};
    const struct {
        const char* filter;
        const char* items;
    } cases[] = {
        {"ALL", "Compte général...|4110 - Clients...|4119 - Consignations...|4610 - Confidentiels...|4111 - "
                "Locataires...|5120 - Autres..."},
        {"/NO41/", "Compte général...|5120 - Autres..."},
        {"/CCL41/", "4110 - Clients...|4119 - Consignations...|4111 - Locataires..."},
        {"/Comp/", "4110 - Clients...|4119 - Consignations...|4610 - Confidentiels...|4111 - Locataires...|5120 - "
                   "Autres..."},
        {"/4119/Comp/", "4110 - Clients...|4610 - Confidentiels...|4111 - Locataires...|5120 - Autres..."},
        {"/Comp/4110/4119/4610/4111/5120/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ChClasseItems(menu, QString::fromUtf8(c.filter)).join(u'|'), QString::fromUtf8(c.items)) << c.filter;
    EXPECT_EQ(kvb::ChClasseCode("Compte général..."), "Comp");
}

} // namespace
