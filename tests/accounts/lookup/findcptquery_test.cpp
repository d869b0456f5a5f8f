#include "accounts/lookup/findcptquery.h"
#include "core/records/year/maindb.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class FindCptQueries : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        addAccount("", "512000", "BANQUE");
        addAccount("", "512100", "BANQUE 2");
        addAccount("", "530000", "CAISSE");
        addAccount("", "5300", "JOURNAL CAISSE", 2);
        addAccount("", "401100", "FOURNISSEUR GENERAL");
        addAccount("4110", "000458", "DUPONT JEAN");
        addAccount("4110", "000459", "DUPONTEL");
        addAccount("4110", "000460", "MARTIN [SCI]");
        addAccount("4110", "000461", "O'BRIEN");
        addAccount("4110", "000462", "TAUX 100%_NET?");
        addAccount("4119", "000458", "DUPONT CONSIGNATION");
        addAccount("4670", "000001", "NOTAIRE DURAND");
        addAccount("4610", "000002", "DUPONT CONFIDENTIEL");
        db.Execute("UPDATE CPT SET AFF='VENTE DUPONT 2019' WHERE LIB='MARTIN [SCI]'");
        db.Execute("UPDATE CPT SET AFF='SUCCESSION' WHERE LIB='DUPONTEL'");
        db.Execute("UPDATE CPT SET CLOSAISIE=1 WHERE LIB='DUPONT JEAN'");
    }

    // The titles found, in the query's order.
    QStringList run(const kvb::FindCptCriteria& criteria)
    {
        const kvb::FindCptQuery query = kvb::BuildFindCptQuery(criteria);
        QStringList titles;
        if (query.where.isEmpty())
            return titles;
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(query.Sql(), 0, query.parameters);
        for (; !rs.Eof(); rs.MoveNext())
            titles.append(rs.Value("LIB").text());
        rs.Close();
        return titles;
    }
};

struct FindCase {
    const char* text;
    int combo;
    kvb::FindCptMode mode;
    bool saisie;
    const char* found; // titles joined by "|"
    const char* caption;
};

TEST_F(FindCptQueries, EachKindOfTextFindsItsAccounts)
{
    using M = kvb::FindCptMode;
    const FindCase cases[] = {
        {"4110-458", 0, M::General, false, "DUPONT JEAN", "Compte(s) commençant par \"4110-458\""},
        {"4110-000458XYZ", 0, M::General, false, "DUPONT JEAN", nullptr},
        {"4110/458", 0, M::General, false, "DUPONT JEAN", nullptr},
        {"4110-DUPONT", 0, M::General, false, "DUPONT JEAN|DUPONTEL", nullptr},
        {"4110 dupont", 0, M::General, false, "DUPONT JEAN|DUPONTEL", nullptr},
        {"512", 0, M::General, false, "BANQUE|BANQUE 2", nullptr},
        {"512 BANQUE", 0, M::General, false, "BANQUE|BANQUE 2", nullptr},
        {"5121", 0, M::General, false, "BANQUE 2", nullptr},
        {"DUPONT", 0, M::General, false, "DUPONT CONFIDENTIEL|DUPONT CONSIGNATION|DUPONT JEAN|DUPONTEL", nullptr},
        {"DUPONT", 0, M::General, true, "DUPONT CONFIDENTIEL|DUPONT CONSIGNATION|DUPONTEL", nullptr},
        {"*DUPONT", 0, M::General, false, "DUPONT CONFIDENTIEL|DUPONT CONSIGNATION|DUPONT JEAN|DUPONTEL",
         "Compte(s) contenant \"DUPONT\""},
        {"**CAISSE", 0, M::General, false, "JOURNAL CAISSE|CAISSE", nullptr},
        {"FOURN", 0, M::General, false, "FOURNISSEUR GENERAL", nullptr},
        {"2019", 1, M::General, false, "MARTIN [SCI]", "Compte(s) dont l'affaire contient \"2019\""},
        {"12AB", 0, M::General, false, "", nullptr},
        {"4119-458", 0, M::Taxe, false, "", nullptr},
        {"DUPONT", 0, M::Taxe, false, "DUPONTEL|DUPONT CONFIDENTIEL", nullptr},
        {"NOTAIRE", 0, M::Notaire, false, "NOTAIRE DURAND", nullptr},
        {"4110-1", 0, M::Notaire, false, "", nullptr},
        {"", 0, M::General, false, "", nullptr},
    };
    for (const FindCase& c : cases) {
        kvb::FindCptCriteria criteria;
        criteria.text = QString::fromUtf8(c.text);
        criteria.combo = c.combo;
        criteria.mode = c.mode;
        criteria.saisie = c.saisie;
        criteria.classeNotaires = "4670";
        const QString found = run(criteria).join(u'|');
        EXPECT_EQ(found, QString::fromUtf8(c.found)) << c.text;
        if (c.caption)
            EXPECT_EQ(kvb::BuildFindCptQuery(criteria).caption, QString::fromUtf8(c.caption)) << c.text;
    }
}

TEST_F(FindCptQueries, TypedSpecialCharactersFindThemselves)
{
    const struct {
        const char* text;
        int combo;
        const char* found;
    } cases[] = {
        {"MARTIN [SCI", 0, "MARTIN [SCI]"}, {"O'BRIEN", 0, "O'BRIEN"},       {"TAUX 100%", 0, "TAUX 100%_NET?"},
        {"TAUX 100%_", 0, "TAUX 100%_NET?"}, {"TAUX 1_0", 0, ""},             {"TAUX 100%_NET?", 0, "TAUX 100%_NET?"},
        {"TAUX ?00", 0, ""},                 {"TAUX #00", 0, ""},             {"[SCI]", 1, ""},
        {"DUPONT 2", 1, "MARTIN [SCI]"},     {"4110-O'B", 0, "O'BRIEN"},      {"4110-MARTIN [", 0, "MARTIN [SCI]"},
        {"%", 0, ""},
    };
    for (const auto& c : cases) {
        kvb::FindCptCriteria criteria;
        criteria.text = QString::fromUtf8(c.text);
        criteria.combo = c.combo;
        EXPECT_EQ(run(criteria).join(u'|'), QString::fromUtf8(c.found)) << c.text;
    }
}

TEST_F(FindCptQueries, AClassAndATeleactesSearchKeepToTheirClass)
{
    kvb::FindCptCriteria criteria;
    criteria.text = "DUPONT";
    criteria.lClasse = "4119";
    EXPECT_EQ(run(criteria).join(u'|'), "DUPONT CONSIGNATION");
    criteria.lClasse.clear();
    criteria.teleactes = true;
    EXPECT_EQ(run(criteria).join(u'|'), "DUPONT JEAN|DUPONTEL");
    criteria.text = "4119-458";
    EXPECT_EQ(run(criteria).join(u'|'), "DUPONT JEAN") << "a typed class becomes 4110";
}

TEST_F(FindCptQueries, TheAffairFilterOfACallerNarrowsATitleInAClass)
{
    kvb::FindCptCriteria criteria;
    criteria.text = "4110-DUPONT";
    criteria.text2 = "SUCCESSION";
    EXPECT_EQ(run(criteria).join(u'|'), "DUPONTEL");
    criteria.text2 = "[null]";
    EXPECT_EQ(run(criteria).join(u'|'), "DUPONT JEAN");
}

TEST(FindCptNumbers, AnAuxiliaryAccountShowsItsClassAndSixDigits)
{
    EXPECT_EQ(kvb::DisplayedCptNumber("4110", "458"), "4110-000458");
    EXPECT_EQ(kvb::DisplayedCptNumber("", "51200000"), "51200000");
    EXPECT_EQ(kvb::TitleLikePattern("*DU[P"), "*DU[[]P");
}

} // namespace
