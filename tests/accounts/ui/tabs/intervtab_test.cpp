#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/search/dfindinterv.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/parties/finterv.h"
#include "accounts/ui/tabs/intervtab.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

// The parties tab of the client window, with "Saisie des écritures..." enabled in the main menu
// (the fixture's).
class PartiesTab : public kvbtest::AccountWindowsTest {
protected:
    void addMoreAccounts() override
    {
        delta = addAccount("4110", "1004", "DELTA");
        heir = addAccount("4110", "1005", "EPSILON");
    }
    kvb::IntervTab& tab() { return *window(1).Frame7; }
    QStringList shown()
    {
        QStringList names;
        for (int row = 0; row < tab().SSDBGrid5->rowCount(); ++row)
            names.append(tab().SSDBGrid5->item(row, 0)->text());
        return names;
    }
    int parties(const QString& name)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM INTERV WHERE ADR1=?", 0, {name});
        int rows = 0;
        for (; !rs.Eof(); rs.MoveNext())
            ++rows;
        rs.Close();
        return rows;
    }
    qint32 party(const QString& name, int benef = 0)
    {
        db.Execute("INSERT INTO INTERV (ADR1, IFU_BENEF, DELETED) VALUES (?, ?, 0)", {name, benef});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM INTERV");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }
    qint32 partyNamed(const QString& name)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM INTERV WHERE ADR1=?", 0, {name});
        const qint32 num = qint32(rs.Value("NUM").number());
        rs.Close();
        return num;
    }

    qint32 delta = 0, heir = 0;
};

TEST_F(PartiesTab, APartyIsCreatedLinkedAndDissociated)
{
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    EXPECT_EQ(tab().title(), "Intervenants");
    EXPECT_TRUE(tab().Command5[0].isEnabled());
    EXPECT_FALSE(tab().Command5[3].isEnabled()) << "no row chosen yet";

    kvbtest::WhenShownModal<kvb::FInterv>([](kvb::FInterv& party) {
        EXPECT_EQ(party.Caption(), "Création d'un intervenant");
        party.Box("ADR1")->setText("L'HERMITE");
        party.Box("LOC")->setText("NANTES");
        party.Combo1->setCurrentIndex(1);
        party.Command1->click();
    });
    tab().Command5_Click(0);
    EXPECT_EQ(shown(), QStringList{"L'HERMITE - CAV"});

    // Linked from another client account through the party search.
    ASSERT_EQ(kvb::OpenFicheCpt(delta, 0, 0, false, false), 1);
    EXPECT_TRUE(shown().isEmpty());
    kvbtest::WhenShownModal<kvb::DFindInterv>([](kvb::DFindInterv& search) {
        EXPECT_EQ(search.ResultCount(), 0) << "opened with nothing to search";
        search.Text1->setText("herm");
        search.Command1->click();
        ASSERT_EQ(search.ResultCount(), 1);
        search.ChooseRow(0);
    });
    tab().Command5_Click(1);
    EXPECT_EQ(shown(), QStringList{"L'HERMITE - CAV"});
    EXPECT_EQ(parties("L'HERMITE"), 1);

    // Its beneficiary, on a third account: the party is only dissociated from this one.
    const qint32 heritier = party("HERITIER", 1);
    db.Execute("INSERT INTO INTERVBENEF (NUMINTERV, NUMBENEF) VALUES (?, ?)", {partyNamed("L'HERMITE"), heritier});
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {heir, heritier});
    tab().SSDBGrid5->setCurrentCell(0, 0);
    tab().SSDBGrid5_Click();
    ASSERT_TRUE(tab().Command5[3].isEnabled());
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment dissocier l'intervenant 'L'HERMITE' ?");
        tab().Command5_Click(3);
    }
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(parties("L'HERMITE"), 1) << "the party keeps its record and its other account";
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    EXPECT_EQ(shown(), QStringList{"L'HERMITE - CAV"});
}

TEST_F(PartiesTab, TheChronologicalOrderIsKeptByTheAccount)
{
    for (const char* name : {"ZOE", "ANNE"})
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {first, party(name)});
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    EXPECT_EQ(shown(), QStringList({"ANNE", "ZOE"}));
    tab().Option1[1].click();
    EXPECT_EQ(shown(), QStringList({"ZOE", "ANNE"}));
    platform::db::Recordset rs = db.OpenRecordset("SELECT INTERVTRI FROM CPT WHERE NUM=?", 0, {first});
    EXPECT_EQ(rs.Value("INTERVTRI").number(), 1);
    rs.Close();
}

} // namespace
