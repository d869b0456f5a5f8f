#include "accounts/lookup/findcptrow.h"
#include "core/records/year/maindb.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class FindCptRows : public kvbtest::AccountsDbTest {
protected:
    kvb::FindCptRowCells cells(qint32 num, const kvb::FindCptViewer& viewer)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset("SELECT * FROM CPT WHERE NUM=?", 0, {num});
        kvb::FindCptRowCells found = kvb::FillFindCptRow(rs, viewer);
        rs.Close();
        return found;
    }
};

TEST_F(FindCptRows, WhoSeesTheBalance)
{
    const qint32 client = addAccount("4110", "000458", "CLIENT");
    const qint32 secret = addAccount("4110", "000459", "SECRET", 0, 1);
    const qint32 confidential = addAccount("4610", "000001", "CONF");
    const qint32 bank = addAccount("", "512000", "BANQUE");
    const qint32 cash = addAccount("", "540000", "CAISSE");
    db.Execute("UPDATE CPT SET DEBIT=100, CREDIT=40");
    const struct {
        qint32 account;
        int profil;
        bool right;
        bool blank;
    } cases[] = {
        {client, 2, false, false}, {secret, 2, true, true},        {secret, 3, false, false},
        {confidential, 3, false, true}, {confidential, 3, true, false}, {confidential, 1, false, false},
        {bank, 5, false, true},    {cash, 5, false, false},         {cash, 3, false, true},
        {bank, 4, false, false},
    };
    for (const auto& c : cases) {
        kvb::FindCptViewer viewer;
        viewer.profil = c.profil;
        viewer.consultationComptesGeneraux = c.right;
        const kvb::FindCptRowCells row = cells(c.account, viewer);
        EXPECT_EQ(row.soldeBlank, c.blank) << c.account << " profile " << c.profil;
        EXPECT_DOUBLE_EQ(row.solde, -60);
        EXPECT_EQ(row.soldeStyle, kvb::FindCptStyle::Negatif);
    }
}

TEST_F(FindCptRows, ConsignationColoursAndAffairText)
{
    const qint32 old = addAccount("4119", "000001", "ANCIEN");
    const qint32 moved = addAccount("4119", "000002", "NOUVEAU");
    const qint32 closed = addAccount("4110", "000003", "CLOS");
    db.Execute("UPDATE CPT SET JFC_PAYS='F1234567890123', MIGRATION_DATE=NULL WHERE NUM=?", {moved});
    db.Execute("UPDATE CPT SET CLOSAISIE=1, AFF='VENTE', JFC_CODPOST='75001', JFC_VILLE='PARIS' WHERE NUM=?", {closed});
    db.Execute("UPDATE CPT SET MOTIF4119='SEQUESTRE', JFC_VILLE='LYON' WHERE NUM=?", {old});
    kvb::FindCptViewer viewer;
    viewer.periodeNouveauDo = 1;
    EXPECT_EQ(cells(old, viewer).rowStyle, kvb::FindCptStyle::Bleu);
    EXPECT_EQ(cells(moved, viewer).rowStyle, kvb::FindCptStyle::Consi);
    EXPECT_EQ(cells(closed, viewer).rowStyle, kvb::FindCptStyle::Clo);
    EXPECT_FALSE(cells(addAccount("4110", "000004", "X"), viewer).rowStyled);
    EXPECT_EQ(cells(closed, viewer).affaire, "VENTE / 75001 PARIS");
    EXPECT_EQ(cells(old, viewer).affaire, "SEQUESTRE /  LYON") << "no postcode: the blank still comes";
    EXPECT_EQ(cells(old, viewer).numero, "4119-000001");
    viewer.periodeNouveauDo = 0;
    EXPECT_EQ(cells(old, viewer).rowStyle, kvb::FindCptStyle::Consi);
}

} // namespace
