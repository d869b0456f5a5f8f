// The reference tables through their routines: what keeps a department, a commodity or a commune
// from being deleted, the commune record's rules and next number, the commune search, and the
// save of a departmental index.
#include "accounts/records/rowvalues.h"
#include "farm/reference/commodities.h"
#include "farm/reference/communes.h"
#include "farm/reference/departments.h"
#include "farm/reference/farmindices.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::FarmDbTest;

class FarmReferenceTest : public FarmDbTest {
protected:
    QStringList found(const QString& text)
    {
        QStringList names;
        platform::db::Recordset rs = kvb::farm::FindCommunes(db, text);
        for (; !rs.Eof(); rs.MoveNext())
            names.append(kvb::RowText(rs, "NOCOM") + " " + kvb::RowText(rs, "LIB"));
        rs.Close();
        return names;
    }
};

TEST_F(FarmReferenceTest, ADepartmentHeldByCommoditiesOrALeaseIsNotDeleted)
{
    const qint32 free = addDepartment("01", "AIN");
    const qint32 withCommodity = addDepartment("02", "AISNE");
    const qint32 inFifthLine = addDepartment("03", "ALLIER");
    const qint32 both = addDepartment("04", "ALPES");
    addCommodity(withCommodity, "BLE");
    addCommodity(both, "LAIT");
    const qint32 lease = addLease("00001");
    db.Execute("UPDATE BAILFERM SET NUMDEP5=?, NUMDEP2=? WHERE NUM=?", {inFifthLine, both, lease});

    const QString commodities = "Vous ne pouvez pas supprimer un département tant que des denrées sont définies pour ce département !";
    const QString leases = "Vous ne pouvez pas supprimer un département tant que des baux font référence à ce département !";
    EXPECT_EQ(kvb::farm::DepartmentDeleteRefusal(db, free), "");
    EXPECT_EQ(kvb::farm::DepartmentDeleteRefusal(db, withCommodity), commodities);
    EXPECT_EQ(kvb::farm::DepartmentDeleteRefusal(db, inFifthLine), leases);
    EXPECT_EQ(kvb::farm::DepartmentDeleteRefusal(db, both), commodities) << "the commodities are said first";

    kvb::farm::DeleteDepartment(db, free);
    const std::vector<kvb::farm::DepartmentLine> lines = kvb::farm::DepartmentLines(db);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "02 - AISNE");
    EXPECT_EQ(lines[0].num, withCommodity);
}

TEST_F(FarmReferenceTest, ACommodityNamedInAnyRentLineIsInALease)
{
    const qint32 dep = addDepartment("33", "GIRONDE");
    const qint32 wheat = addCommodity(dep, "BLE");
    const qint32 milk = addCommodity(dep, "LAIT");
    const qint32 lease = addLease("00001");
    db.Execute("UPDATE BAILFERM SET NUMDEN6=? WHERE NUM=?", {milk, lease});
    EXPECT_FALSE(kvb::farm::CommodityInLease(db, wheat));
    EXPECT_TRUE(kvb::farm::CommodityInLease(db, milk));
}

TEST_F(FarmReferenceTest, TheCommuneBoxesFollowTheirRules)
{
    struct Case {
        const char* field;
        const char* typed;
        qint32 numCom;
        bool passed;
        const char* text;
        const char* message;
    };
    const Case emptyTable[] = {
        {"NOCOM", "*", 0, true, "001", ""},
        {"NOCOM", "", 0, true, "001", ""},
    };
    for (const Case& c : emptyTable) {
        const kvb::farm::CommuneCheck check = kvb::farm::CheckCommuneField(db, c.field, c.typed, c.numCom);
        EXPECT_EQ(check.passed, c.passed) << c.field << " " << c.typed;
        EXPECT_EQ(check.text, c.text) << c.field << " " << c.typed;
    }

    const qint32 twelve = addCommune("012", "SAINT-JEAN");
    addCommune("998", "VILLENEUVE");
    const Case cases[] = {
        {"NOCOM", "*", 0, true, "999", ""},
        {"NOCOM", "7", 0, true, "007", ""},
        {"NOCOM", "0", 0, false, "000", "Numéro non valide !"},
        {"NOCOM", "abc", 0, false, "000", "Numéro non valide !"},
        {"NOCOM", "1000", 0, false, "1000", "Numéro non valide !"},
        {"NOCOM", "12", 0, false, "012", "Ce numéro existe déjà !"},
        {"NOCOM", "12", twelve, true, "012", ""},
        {"LIB", "  ", 0, false, "", "Le libellé de la commune est obligatoire !"},
        {"LIB", " LYON ", 0, true, "LYON", ""},
        {"DTMAJ", "", 0, true, "15/06/2026", ""},
        {"DTMAJ", "3/2", 0, true, "03/02/2026", ""},
        {"DTMAJ", "35/13", 0, false, "35/13", "La date est obligatoire !"},
        {"TXCOMMUNE", "100", 0, true, "100,00", ""},
        {"TXADD", "100,01", 0, false, "100,01", "Le taux n'est pas valable !"},
        {"TXOM", "-1", 0, false, "-1", "Le taux n'est pas valable !"},
        {"TXPSA", "", 0, true, "0,00", ""},
        {"TXDEPART", "12,3456", 0, true, "12,3456", ""},
        {"PXREMEMB", "0", 0, true, "0,00", ""},
        {"PXASSAIN", "-0,01", 0, false, "-0,01", "Le prix n'est pas valable !"},
        {"BATI", " x ", 0, true, "x", ""},
    };
    for (const Case& c : cases) {
        const kvb::farm::CommuneCheck check = kvb::farm::CheckCommuneField(db, c.field, c.typed, c.numCom);
        EXPECT_EQ(check.passed, c.passed) << c.field << " " << c.typed;
        EXPECT_EQ(check.text, c.text) << c.field << " " << c.typed;
        EXPECT_EQ(check.message, c.message) << c.field << " " << c.typed;
    }

    addCommune("999", "ZUTKERQUE");
    const kvb::farm::CommuneCheck past = kvb::farm::CheckCommuneField(db, "NOCOM", "*", 0);
    EXPECT_FALSE(past.passed) << "a next number past 999 does not fit in three digits";
    EXPECT_EQ(past.message, "Numéro non valide !");
}

TEST_F(FarmReferenceTest, TheSearchTakesANumberOrANamePrefixAsTyped)
{
    addCommune("012", "SAINT-JEAN");
    addCommune("120", "SAINTES");
    addCommune("003", "L'ISLE*D'ABEAU");
    addCommune("004", "L'ISLE-JOURDAIN");
    addCommune("005", "MONT-SAINT-MICHEL");
    EXPECT_EQ(found("12"), (QStringList{"012 SAINT-JEAN"}));
    EXPECT_EQ(found("12 rue"), (QStringList{"012 SAINT-JEAN"})) << "leading digits make the number";
    EXPECT_EQ(found("SAINT"), (QStringList{"012 SAINT-JEAN", "120 SAINTES"}));
    EXPECT_EQ(found("saint"), (QStringList{"012 SAINT-JEAN", "120 SAINTES"}));
    EXPECT_EQ(found("L'ISLE"), (QStringList{"003 L'ISLE*D'ABEAU", "004 L'ISLE-JOURDAIN"}));
    EXPECT_EQ(found("L'ISLE*"), (QStringList{"003 L'ISLE*D'ABEAU"})) << "a star typed is a star";
    EXPECT_EQ(found("?"), QStringList());
    EXPECT_EQ(found("[").size(), 0);
}

TEST_F(FarmReferenceTest, ACommuneInALandTaxRowIsInUseAndShowsItsKind)
{
    const qint32 built = addCommune("012", "SAINT-JEAN", 0);
    const qint32 open = addCommune("013", "SAINTES", 1);
    addLandTax(addLease("00001"), built, 100);
    EXPECT_TRUE(kvb::farm::CommuneInLandTax(db, built));
    EXPECT_FALSE(kvb::farm::CommuneInLandTax(db, open));
    EXPECT_EQ(kvb::farm::CommuneTextOf(db, built), "SAINT-JEAN - 012 (B)");
    EXPECT_EQ(kvb::farm::CommuneTextOf(db, open), "SAINTES - 013 (N)");
    EXPECT_EQ(kvb::farm::CommuneTextOf(db, 9999), "");
}

TEST_F(FarmReferenceTest, SavingAnIndexKeepsWhatAZeroLeavesOut)
{
    const qint32 dep = addDepartment("33", "GIRONDE");
    const qint32 num = kvb::farm::SaveFarmIndex(db, dep, {0, "01/10/2025", 0, 0});
    EXPECT_EQ(number("SELECT COUNT(*) FROM INDICEDEP WHERE NUMDEP=? AND INDICE IS NULL AND PRC IS NULL", {dep}), 1)
        << "a new row with nothing typed stays empty";
    kvb::farm::SaveFarmIndex(db, dep, {num, "01/10/2025", 122.5, 1.52});
    EXPECT_EQ(kvb::farm::SaveFarmIndex(db, dep, {num, "02/10/2025", 0, 0}), num);
    kvb::farm::SaveFarmIndex(db, dep, {0, "01/10/2024", 120.1, 0.5});
    const std::vector<kvb::farm::FarmIndex> indices = kvb::farm::DepartmentIndices(db, dep);
    ASSERT_EQ(indices.size(), 2u);
    EXPECT_EQ(indices[0].date, "02/10/2025") << "newest first";
    EXPECT_DOUBLE_EQ(indices[0].indice, 122.5);
    EXPECT_DOUBLE_EQ(indices[0].prc, 1.52);
    EXPECT_EQ(indices[1].date, "01/10/2024");
}

} // namespace
