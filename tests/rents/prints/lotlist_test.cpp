// The list of lots: its selections (all, vacant but not re-let, let, with a tenant share of CRL
// owing the tax), the VAT filter, the building text and 59 lots a page.
#include "core/records/prefs/prefs.h"
#include "rents/prints/lotlist.h"
#include "tests/rents/buildinglistfixture.h"

#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

TEST(LotListText, BuildingWithAndWithoutPlace)
{
    EXPECT_EQ(kvb::LotListBuildingText(" RUE DES LILAS ", " 12 ", "A 2", "LYON"), "RUE DES LILAS 12 - A 2 - LYON");
    EXPECT_EQ(kvb::LotListBuildingText("RUE DES LILAS", "12", "", "LYON"), "RUE DES LILAS 12 LYON");
    EXPECT_EQ(kvb::LotListBuildingText("", "", "", ""), "");
}

class LotListTest : public kvbtest::BuildingListTest {
protected:
    QStringList print(kvb::LotListSelection selection, bool taxedOnly = false)
    {
        output.titles.clear();
        output.pdfs = 0;
        kvb::PrintListeLots(selection, taxedOnly);
        return output.pdfs == 1 ? jobTexts() : QStringList();
    }

    static QStringList lots(const QStringList& texts)
    {
        QStringList numbers;
        for (const QString& text : texts)
            if (text.size() == 5 && text.startsWith("000"))
                numbers.append(text);
        return numbers;
    }
};

TEST_F(LotListTest, Selections)
{
    // 00001 let (00010 to 2027), 00002 vacant since 2024, 00003 let, 00004 never let but re-let by a third party.
    db.Execute("UPDATE LOT SET RELOUE='Agence' WHERE NOLOT='00004'");
    EXPECT_EQ(lots(print(kvb::LotListSelection::All)), (QStringList{"00001", "00002", "00003", "00004"}));
    EXPECT_EQ(output.titles, QStringList{"Liste des lots"});
    EXPECT_EQ(lots(print(kvb::LotListSelection::Vacant)), QStringList{"00002"});
    EXPECT_EQ(lots(print(kvb::LotListSelection::Let)), (QStringList{"00001", "00003"}));
    db.Execute("UPDATE LOT SET TYPEDB=1 WHERE NOLOT='00003'");
    const QStringList taxed = print(kvb::LotListSelection::All, true);
    EXPECT_EQ(lots(taxed), QStringList{"00003"});
    EXPECT_TRUE(taxed.contains("Tous - Soumis à TVA"));
}

TEST_F(LotListTest, TenantShareOfCrlOnlyWhereTheTaxIsOwed)
{
    kvb::WritePref(kvb::Pref(75), QStringLiteral("2,5"));
    db.Execute("UPDATE LOT SET TALOC=10, DTACHEVE=? WHERE NOLOT='00001'", {QDate(1990, 1, 1)});
    db.Execute("UPDATE LOT SET TALOC=10, TYPEDB=1, DTACHEVE=? WHERE NOLOT='00002'", {QDate(1990, 1, 1)});
    const QStringList texts = print(kvb::LotListSelection::TenantCrl);
    EXPECT_EQ(lots(texts), QStringList{"00001"}) << "the VAT lot owes no CRL";
    EXPECT_TRUE(texts.contains("PART LOC."));
    EXPECT_TRUE(texts.contains("10,00 %"));
    EXPECT_TRUE(texts.contains("Ayant une part locataire de CRL"));
}

TEST_F(LotListTest, LinesAndPages)
{
    for (int i = 0; i < 60; ++i)
        addLot(lyon, QStringLiteral("1%1").arg(i, 4, 10, QChar('0')), 0, platform::Variant::Null());
    const QStringList texts = print(kvb::LotListSelection::All);
    const qsizetype second = texts.indexOf("page 2");
    ASSERT_GT(second, 0);
    EXPECT_EQ(texts.mid(0, second).count("4112-000001 DUPONT JEAN"), 59);
    EXPECT_EQ(texts.count("4112-000001 DUPONT JEAN"), 64);
    EXPECT_TRUE(texts.contains("RUE DES LILAS 12 - A - LYON"));
    EXPECT_TRUE(texts.contains("00013 - MARTIN PAUL"));
    EXPECT_TRUE(texts.contains("VACANT"));
}

TEST_F(LotListTest, NoLotQualifyingSendsNothing)
{
    db.Execute("UPDATE LOT SET RELOUE='Agence'");
    db.Execute("DELETE FROM BAIL_LOT WHERE NUMLOT<>?", {lotEnded});
    EXPECT_TRUE(print(kvb::LotListSelection::Vacant).isEmpty());
    EXPECT_EQ(output.pdfs, 0);
}

} // namespace
