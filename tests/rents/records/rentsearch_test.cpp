// The lease, building and lot searches: each form of the lease search on a small year of leases
// (owners DUPONT and MARTIN, tenants D'ARC, DUPRE and DUPUIS), the texts with a quote or a
// bracket, the farm leases' amount due, and the criteria of the building and lot searches.
#include "rents/records/rentsearch.h"
#include "tests/rents/rentsdbfixture.h"

#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class RentSearchTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        dupont = addAccount("4112", "000347", "DUPONT JEAN");
        db.Execute("UPDATE CPT SET AFF='347' WHERE NUM=?", {dupont});
        martin = addAccount("4112", "000021", "MARTIN LUC");
        darc = addAccount("4111", "000012", "D'ARC JEANNE");
        dupre = addAccount("4111", "000020", "DUPRE PAUL");
        dupuis = addAccount("4111", "000030", "DUPUIS MARC");
        addLease("00012", dupont, darc, 600, QDate(2030, 1, 1));
        addLease("00120", martin, dupre, 450, QDate(2020, 1, 1));
        addLease("00345", dupont, dupuis, 0, QDate(2031, 1, 1));
    }

    void addLease(const QString& no, qint32 prop, qint32 loc, double due, const QDate& end)
    {
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMPROP, NUMLOC, TOTECH, DTFIN) VALUES (?, ?, ?, ?, ?)", {no, prop, loc, due, end});
    }

    QList<kvb::FoundLease> search(const QString& text, kvb::LeaseGestion gestion = kvb::LeaseGestion::Rents)
    {
        return kvb::RunLeaseSearch(db, kvb::LeaseSearchQuery(text, gestion), QDate(2026, 6, 15));
    }

    QStringList numbers(const QString& text)
    {
        QStringList found;
        for (const kvb::FoundLease& lease : search(text))
            found.append(lease.noBail);
        return found;
    }

    qint32 dupont = 0, martin = 0, darc = 0, dupre = 0, dupuis = 0;
};

struct LeaseSearchCase {
    const char* text;
    QStringList leases;
    const char* why;
};

TEST_F(RentSearchTest, EachFormOfTheTextFindsItsLeases)
{
    const LeaseSearchCase cases[] = {
        {"DUP", {"00012", "00345", "00120", "00345"}, "a name: one row per account and lease, a lease twice through owner and tenant"},
        {"dup", {"00012", "00345", "00120", "00345"}, "the case of a name does not matter"},
        {"*ARC", {"00012", "00345"}, "a leading star looks inside names: D'ARC and DUPUIS MARC"},
        {"D'ARC", {"00012"}, "a quote belongs to the name"},
        {"D'", {"00012"}, "a quote ends the text"},
        {"4111-", {"00012", "00120", "00345"}, "a class alone is a name search in that class, not an amount"},
        {"4111-12", {"00012"}, "a class and a number name one account"},
        {"4112 21", {"00120"}, "a blank may stand between the class and the number"},
        {"4112/MAR", {"00120"}, "a class and the start of a name"},
        {"12", {"00012", "00120"}, "another number looks inside lease numbers, by owner"},
        {"+500", {"00012"}, "at least that much due"},
        {"500-", {"00120"}, "at most that much due, none due left out"},
        {"-500", {"00120"}, "the sign may come first"},
        {"+1000", {}, "nothing due that high"},
        {"[", {}, "a bracket is only a character"},
        {"'", {}, "a quote alone"},
        {"", {}, "nothing to search"},
    };
    for (const LeaseSearchCase& c : cases)
        EXPECT_EQ(numbers(c.text), c.leases) << c.text << " : " << c.why;
}

TEST_F(RentSearchTest, CaptionsTellTheForm)
{
    EXPECT_EQ(kvb::LeaseSearchQuery("+500", kvb::LeaseGestion::Rents).caption, "Avis d'échéance à partir de \"+500\"");
    EXPECT_EQ(kvb::LeaseSearchQuery("500-", kvb::LeaseGestion::Rents).caption, "Avis d'échéance à partir de \"500-\"");
    EXPECT_EQ(kvb::LeaseSearchQuery("dup", kvb::LeaseGestion::Rents).caption, "Baux commençant par \"dup\"");
    EXPECT_TRUE(kvb::LeaseSearchQuery("  ", kvb::LeaseGestion::Rents).sql.isEmpty());
}

TEST_F(RentSearchTest, RowsShowOwnerTenantAmountAndEndedLeases)
{
    const QList<kvb::FoundLease> rows = search("12");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].owner, "00347 DUPONT JEAN") << "the owner's file number on five digits";
    EXPECT_EQ(rows[0].tenant, "D'ARC JEANNE");
    EXPECT_DOUBLE_EQ(rows[0].due, 600);
    EXPECT_FALSE(rows[0].ended);
    EXPECT_EQ(rows[1].owner, "MARTIN LUC") << "no file number: the name alone";
    EXPECT_TRUE(rows[1].ended) << "ended in 2020";
}

TEST_F(RentSearchTest, FarmLeasesAreSearchedByTheirTenantsBalanceDue)
{
    const qint32 farmer = addAccount("4113", "000001", "FERMIER LOUIS");
    db.Execute("UPDATE CPT SET DEBIT=800, CREDIT=100 WHERE NUM=?", {farmer});
    const qint32 owner = addAccount("4114", "000001", "BAILLEUR RURAL");
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMPROP, NUMLOC) VALUES ('00007', ?, ?)", {owner, farmer});
    const QList<kvb::FoundLease> due = search("+500", kvb::LeaseGestion::Farm);
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due[0].noBail, "00007");
    EXPECT_DOUBLE_EQ(due[0].due, 700);
    EXPECT_TRUE(search("700-", kvb::LeaseGestion::Farm).size() == 1);
    EXPECT_TRUE(search("699-", kvb::LeaseGestion::Farm).isEmpty());
    EXPECT_EQ(search("4113-FER", kvb::LeaseGestion::Farm).size(), 1) << "a farm tenant's class and name";
    EXPECT_EQ(search("BAIL", kvb::LeaseGestion::Farm).size(), 1) << "a farm owner's name";
}

struct CriterionCase {
    int criterion;
    const char* text;
    QStringList found;
};

TEST_F(RentSearchTest, BuildingCriteriaMatchAnywhereInTheirField)
{
    db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, CP, LOC) VALUES ('00347', 'AVENUE FOCH', '3', '75016', 'PARIS')");
    db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, CP, LOC) VALUES ('03470', 'RUE D''ARC', '12', '69001', 'LYON')");
    db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, CP, LOC) VALUES ('13479', '', '7B', '69002', 'LYON')");
    db.Execute("INSERT INTO IMMEUBLE (NOIMM, NO, CP, LOC) VALUES ('20000', '1', '13000', 'MARSEILLE')");
    const CriterionCase cases[] = {
        {0, "347", {"00347", "03470", "13479"}},
        {1, "", {"13479", "00347", "03470"}}, // every street written, the empty one too; a Null one left out
        {1, "D'ARC", {"03470"}},
        {2, "1", {"20000", "03470"}},
        {3, "6900", {"03470", "13479"}},
        {4, "aris", {"00347"}},
        {4, "[", {}},
    };
    for (const CriterionCase& c : cases) {
        const kvb::RentSearchQuery query = kvb::BuildingSearchQuery(c.criterion, c.text);
        QStringList found;
        platform::db::Recordset rs = db.OpenRecordset(query.sql, 0, query.parameters);
        for (; !rs.Eof(); rs.MoveNext())
            found.append(rs.Value("NOIMM").text());
        rs.Close();
        EXPECT_EQ(found, c.found) << c.criterion << " " << c.text;
    }
    EXPECT_EQ(kvb::BuildingSearchQuery(1, "FOCH").caption, "Immeuble(s) dont la voie contient \"FOCH\"");
}

TEST_F(RentSearchTest, LotsMayBeLimitedToOneOwner)
{
    const qint32 lilas = addBuilding("00001", "RUE DES LILAS");
    const qint32 foch = addBuilding("00002", "AVENUE FOCH");
    owner = dupont;
    addLot(lilas, "00347", 0, platform::Variant::Null());
    addLot(foch, "03470", 0, platform::Variant::Null());
    owner = martin;
    addLot(foch, "13479", 0, platform::Variant::Null());
    db.Execute("UPDATE LOT SET ENTREE='A', NIVEAU=' 2 ', PORTE='' WHERE NOLOT='00347'");
    struct LotCase {
        int criterion;
        const char* text;
        qint32 numProp;
        QStringList found;
    } cases[] = {
        {0, "347", 0, {"00347", "03470", "13479"}},
        {0, "347", dupont, {"00347", "03470"}},
        {1, "FOCH", martin, {"13479"}},
        {1, "FOCH", -1, {}}, // an owner search that found nobody restricts to no owner
        {0, "", dupont, {"00347", "03470"}},
    };
    for (const LotCase& c : cases) {
        QStringList found;
        for (const kvb::FoundLot& lot : kvb::RunLotSearch(db, kvb::LotSearchQuery(c.criterion, c.text, c.numProp)))
            found.append(lot.noLot);
        EXPECT_EQ(found, c.found) << c.criterion << " " << c.text << " " << c.numProp;
    }
    const QList<kvb::FoundLot> first = kvb::RunLotSearch(db, kvb::LotSearchQuery(0, "00347", 0));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].position, "A 2") << "the lot's place, its empty fields left out";
    EXPECT_EQ(first[0].adr, "RUE DES LILAS");
    EXPECT_EQ(first[0].building, lilas);
}

} // namespace
