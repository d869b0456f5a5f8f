#include "accounts/ui/prints/classprints.h"
#include "accounts/ui/tabs/cptentriestab.h"
#include "accounts/ui/tabs/cpthangingtabs.h"
#include "accounts/ui/tabs/intervtab.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/tabs/landincometab.h"
#include "core/bank/details/bankcountry.h"
#include "core/settings/globalsettings.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"

#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Every kind of class: clients, CDC clients, the confidential class, the four rent and farm classes.
class ClassWindows : public kvbtest::AccountWindowsTest {
protected:
    void addMoreAccounts() override
    {
        addAccount("", "41190000", "CONSIGNATIONS", 1);
        addAccount("", "41110000", "LOCATAIRES", 1);
        addAccount("", "41130000", "FERMIERS", 1);
        addAccount("", "41140000", "BAILLEURS", 1);
    }

    kvb::FCpt& windowOf(const QString& classe)
    {
        for (kvb::FCpt* w : kvb::aFCpt()) {
            if (w->Classe == classe)
                return *w;
        }
        throw std::runtime_error("no window of that class");
    }
};

// Whether a control of the window would show: "tab<n>", "Text1:<tag>", or a control's name.
bool shownIn(kvb::FCpt& w, const QString& control)
{
    if (control.startsWith(QLatin1String("tab")))
        return w.SSTab1->isTabVisible(control.mid(3).toInt());
    if (control.startsWith(QLatin1String("Text1:")))
        return !w.Text1Box(control.mid(6))->isHidden();
    auto* widget = w.findChild<QWidget*>(control);
    if (widget == nullptr)
        throw std::runtime_error("no control of that name");
    return !widget->isHidden();
}

struct ShownCase {
    const char* classe;
    const char* control;
    bool shown;
};

const ShownCase shownCases[] = {
    {"", "PictType", true},           {"", "PictOppo", false},          {"", "Check1_3", false},
    {"", "Text1:AFF", false},         {"", "tab3", false},              {"", "tab7", true},
    {"4110", "PictType", false},      {"4110", "PictOppo", true},       {"4110", "Combo4", true},
    {"4110", "ComboRel", true},       {"4110", "Combo3_0", false},      {"4110", "Text1:MOTIF4119", false},
    {"4110", "tab5", false},          {"4110", "tab6", true},           {"4119", "Text1:MOTIF4119", true},
    {"4610", "Combo4", false},        {"4610", "ComboRel", true},       {"4610", "Combo3_0", true},
    {"4111", "Frame6", true},         {"4111", "Frame2", false},        {"4111", "Text1:LOC_PASSGRL", true},
    {"4111", "Combo3_4", true},       {"4111", "tab5", true},           {"4111", "tab6", false},
    {"4111", "ComboRel", false},      {"4112", "Frame2", true},         {"4112", "Frame3", true},
    {"4112", "Frame4", true},         {"4112", "Frame6", false},        {"4112", "Text1:PROP_HONOTOUT", true},
    {"4112", "tab9", true},           {"4113", "Frame6", true},         {"4113", "Combo3_3", false},
    {"4113", "Text1:LOC_MANDATSEPA_ID", false}, {"4113", "Text1:LOC_PASSGRL", false},
    {"4114", "Text1:PROP_HONOTFL", false}, {"4114", "Text1:PROP_HONOTOUT", false}, {"4114", "tab6", true},
};

class ClassWindowControls : public ClassWindows, public testing::WithParamInterface<ShownCase> {};

TEST_P(ClassWindowControls, ShownAsTheClassAsks)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(shownIn(windowOf(QString::fromLatin1(c.classe)), QString::fromLatin1(c.control)), c.shown)
        << c.classe << " " << c.control;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfClass, ClassWindowControls, testing::ValuesIn(shownCases));

TEST_F(ClassWindows, CaptionsListsAndLimitsOfTheClass)
{
    kvb::FCpt& generalWindow = windowOf({});
    EXPECT_EQ(generalWindow.Check1[1].text(), "Supprimer en fin d'exercice si soldé");
    EXPECT_EQ(generalWindow.Frame("Frame1")->title(), "Compte général");
    EXPECT_EQ(generalWindow.Combo1->count(), 3);
    kvb::FCpt& clients = windowOf("4110");
    EXPECT_EQ(clients.Check1[1].text(), "Garder en fin d'exercice si soldé");
    EXPECT_EQ(clients.Frame("Frame1")->title(), "Compte client");
    EXPECT_EQ(clients.Text1Box("JFC_PAYS")->maxLength(), 20);
    EXPECT_EQ(windowOf("4119").Text1Box("JFC_PAYS")->maxLength(), 14);
    EXPECT_EQ(windowOf("4610").Combo3[0].itemText(2), "DCN");
    kvb::FCpt& farmOwners = windowOf("4114");
    EXPECT_EQ(farmOwners.CaptionOf(farmOwners.Text1Box("PROP_HONOLOYER"))->text(), "Sur fermage");
    EXPECT_EQ(farmOwners.CaptionOf(farmOwners.Text1Box("PROP_HONOCH"))->text(), "Sur TVA");
    EXPECT_EQ(farmOwners.Check1[0].text(), "Réouvrir par historique");
    EXPECT_EQ(farmOwners.RevFonciers->BuildingLabel->text(), "Bail");
    EXPECT_EQ(windowOf("4112").RevFonciers->BuildingLabel->text(), "Immeuble");
    EXPECT_EQ(windowOf("4111").Combo3[4].count(), 5);
    EXPECT_EQ(windowOf("4112").Combo3[2].itemText(1), "spécifiques à ce prop.");
    // The list: ten columns, the last three hidden, the numbers of the class in title order.
    EXPECT_EQ(clients.SSDBGrid1->columnCount(), 10);
    EXPECT_TRUE(clients.SSDBGrid1->isColumnHidden(9));
    EXPECT_EQ(clients.SSDBGrid1->item(0, 1)->text(), "ALPHA");
    EXPECT_EQ(clients.SSDBGrid1->item(0, 9)->text(), QString::number(first));
}

TEST_F(ClassWindows, LoadingFillsTheListsChecksAndGrids)
{
    db.Execute("INSERT INTO CATCPT (LIB) VALUES ('VIP')");
    db.Execute("INSERT INTO CATCPT (LIB) VALUES ('ASSOCIATION')");
    db.Execute("INSERT INTO TITRE (CODETITRE, NOMTITRE) VALUES (1, 'Madame')");
    db.Execute("INSERT INTO TITRE (CODETITRE, NOMTITRE) VALUES (2, 'Monsieur')");
    platform::db::Recordset vip = db.OpenRecordset("SELECT NUM FROM CATCPT WHERE LIB='VIP'");
    const qint32 vipNum = qint32(vip.Value("NUM").number());
    vip.Close();
    db.Execute("UPDATE CPT SET NUMCAT=?, CLOSUP=1, TITRE='Monsieur', CONFIDENTIEL=0 WHERE NUM=?", {vipNum, first});
    db.Execute("INSERT INTO OPPO (NUMCPT, MOTIF, MT, DATE, TIERS) VALUES (?, 'SAISIE', 1500, ?, 'TRESOR')",
               {first, QDate(2024, 2, 1)});
    const qint32 other = addAccount("4112", "9", "ALPHA");
    db.Execute("UPDATE CPT SET DEBIT=100, CREDIT=250 WHERE NUM=?", {other});
    windowOf("4110").command("INIT"); // the titles are read as the window is laid out
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    kvb::FCpt& clients = windowOf("4110");
    EXPECT_EQ(clients.Combo4->itemText(0), "Ordinaire");
    EXPECT_EQ(clients.Combo4->currentText(), "VIP");
    EXPECT_TRUE(clients.Check1[1].isChecked());
    EXPECT_FALSE(clients.Check1[3].isChecked());
    EXPECT_EQ(clients.Combo5->currentText(), "Monsieur");
    ASSERT_EQ(clients.MSFlexGrid1->rowCount(), 1);
    EXPECT_EQ(clients.MSFlexGrid1->item(0, 1)->text(), "SAISIE");
    EXPECT_EQ(clients.MSFlexGrid1->item(0, 3)->text(), "01/02/2024");
    EXPECT_EQ(clients.MSFlexGrid1->item(0, 5)->text(), "");
    ASSERT_EQ(clients.SSDBGrid3->rowCount(), 2);
    EXPECT_EQ(clients.SSDBGrid3->item(1, 7)->text(), "4112");
    EXPECT_EQ(clients.SSTab1->tabText(3), "Comptes liés");
    EXPECT_FALSE(clients.LSoldeL->text().isEmpty());
    EXPECT_TRUE(clients.Modif.isEmpty());
    // Choosing a title puts it in the hidden box the record keeps.
    clients.Combo5->setCurrentText("Madame");
    EXPECT_EQ(clients.Text1Box("TITRE")->text(), "Madame");
}

TEST_F(ClassWindows, RentCombosAndRatesOfAnOwner)
{
    const qint32 member = addAccount("4112", "10", "DUPONT");
    db.Execute("UPDATE CPT SET PROP_PER=2, PROP_HONO=1, PROP_HONOTOUT=5, PROP_HONOLOYER=8, INDIV=1 WHERE NUM=?", {owner});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/2')", {owner, member});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, 99999, '1/2')", {owner});
    ASSERT_GE(kvb::OpenFicheCpt(owner, 0, 0, false, false), 0);
    kvb::FCpt& owners = windowOf("4112");
    EXPECT_EQ(owners.Combo3[1].currentText(), "Trimestrielle");
    EXPECT_EQ(owners.Combo3[2].currentIndex(), 1);
    EXPECT_TRUE(owners.Text1Box("PROP_HONOTOUT")->isEnabled());
    EXPECT_EQ(owners.Text1Box("PROP_HONOLOYER")->text(), "") << "an all-collections rate empties the others";
    ASSERT_EQ(owners.MSFlexGrid2->rowCount(), 1) << "a co-owner whose account is gone is left out";
    EXPECT_EQ(owners.MSFlexGrid2->item(0, 1)->text(), "4112-10 DUPONT");
    EXPECT_EQ(owners.MSFlexGrid2->item(0, 2)->text(), "1/2");
}

TEST_F(ClassWindows, TheCountryListOfTheEdiComponent)
{
    makeFile(QStringLiteral("WexEdiCdc.ini"), "[PAYS]\r\nCOUNT=2\r\nITEM1=Belgique [BE]\r\nITEM2=ITALIE [IT]\r\n");
    kvb::SetEdiCountriesIni(path(QStringLiteral("WexEdiCdc.ini")));
    kvb::FCpt& clients = windowOf("4110");
    clients.command("INIT");
    kvb::SetEdiCountriesIni(QString());
    ASSERT_EQ(clients.ListPays->count(), 2);
    EXPECT_EQ(clients.ListPays->item(0)->text(), "BELGIQUE [BE]");
}

TEST_F(ClassWindows, ContactCaptionsOfABankAccount)
{
    struct Restore {
        kvb::GlobalSettings saved = kvb::Settings();
        ~Restore() { kvb::Settings() = saved; }
    } restore;
    kvb::Settings().BookCurrency = "EUR";
    kvb::Settings().OtherCurrency = "FRF";
    grantConfidential();
    ASSERT_EQ(kvb::OpenFicheCpt(general, 0, 0, false, false), 0);
    kvb::FCpt& generalWindow = windowOf({});
    EXPECT_EQ(generalWindow.Label2[4].text(), "N° de compte");
    EXPECT_EQ(generalWindow.CaptionOf(generalWindow.Text1Box("JFC_TELEPH1"))->text(), "N° ticket-lot EUR");
    EXPECT_EQ(generalWindow.CaptionOf(generalWindow.Text1Box("JFC_TELEPH2"))->text(), "N° ticket-lot FRF");
    EXPECT_TRUE(generalWindow.Text1Box("JFC_FAX1")->isHidden());
    const qint32 cash = addAccount("", "53100000", "CAISSE 2");
    generalWindow.command("INIT");
    ASSERT_EQ(kvb::OpenFicheCpt(cash, 0, 0, false, false), 0);
    EXPECT_EQ(generalWindow.CaptionOf(generalWindow.Text1Box("JFC_TELEPH1"))->text(), "Téléphone");
    EXPECT_FALSE(generalWindow.Text1Box("JFC_FAX1")->isHidden());
}

TEST_F(ClassWindows, ClosedByTheUserTheWindowIsOnlyHidden)
{
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    kvb::FCpt& clients = windowOf("4110");
    EXPECT_TRUE(clients.gFocus);
    clients.bSendNew = true;
    clients.bSendNewTaxe = true;
    clients.sProjet = "PROJET";
    clients.Taches->ComboTri->setCurrentIndex(1);
    clients.Taches->ComboSel->setCurrentIndex(1);
    EXPECT_FALSE(clients.Unload(platform::ui::UnloadMode::ControlMenu));
    EXPECT_TRUE(clients.IsLoaded());
    EXPECT_FALSE(clients.isVisible());
    EXPECT_FALSE(clients.gFocus);
    EXPECT_FALSE(clients.bSendNew);
    EXPECT_FALSE(clients.bSendNewTaxe);
    EXPECT_TRUE(clients.sProjet.isEmpty());
    EXPECT_EQ(clients.Taches->ComboTri->currentIndex(), 0) << "the task lists start again at their first choice";
    EXPECT_EQ(clients.Taches->ComboSel->currentIndex(), 0);
    // Reopened, it keeps its class and its list.
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    EXPECT_EQ(clients.Classe, "4110");
    EXPECT_TRUE(clients.isVisible());
    EXPECT_EQ(clients.Text1Box("LIB")->text(), "ALPHA");
}

TEST_F(ClassWindows, ANewCardKeepsToItsFirstTabAndItsPrintUntilAnAccountIsShown)
{
    kvb::ClassPrints().PrintFicheCpt = [](qint32) {};
    struct Uninstall {
        ~Uninstall() { kvb::ClassPrints().PrintFicheCpt = nullptr; }
    } uninstall;
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    kvb::FCpt& clients = windowOf("4110");
    ASSERT_TRUE(clients.Toolbar[5].isEnabled());
    clients.command("NEW");
    EXPECT_FALSE(clients.SSTab1->isTabEnabled(2));
    EXPECT_FALSE(clients.Toolbar[5].isEnabled()) << "nothing to print of a card not saved";
    // Another window shows an account in the window meanwhile: its tabs come back.
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 3, false, false), 1);
    EXPECT_TRUE(clients.New.isEmpty());
    EXPECT_TRUE(clients.SSTab1->isTabEnabled(2));
    EXPECT_EQ(clients.SSTab1->currentIndex(), 3);
    EXPECT_TRUE(clients.Toolbar[5].isEnabled());
}

TEST_F(ClassWindows, TheComplementAndFeeTabsReadTheirRowsAgainWhenSelected)
{
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    kvb::FCpt& clients = windowOf("4110");
    ASSERT_EQ(clients.Taxes->SSDBGrid4->rowCount(), 0);
    db.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, REF, DATE, OBJET, TOTAL, TERMINE) VALUES (?, 7, 'R1', #03/01/2024#, "
               "'VENTE', 10, 0)",
               {first});
    db.Execute("INSERT INTO INTERV (ADR1, DELETED) VALUES ('NOTAIRE VOISIN', 0)");
    platform::db::Recordset party = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM INTERV");
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {first, party.Value("LAST")});
    party.Close();
    clients.SSTab1->setCurrentIndex(4);
    EXPECT_EQ(clients.Taxes->SSDBGrid4->rowCount(), 1) << "a fee note made elsewhere shows";
    clients.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(clients.Frame7->SSDBGrid5->rowCount(), 1) << "a party linked elsewhere shows";
}

TEST_F(ClassWindows, TheHistoryGridFillsItsTab)
{
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 0, false, false), 1);
    kvb::FCpt& clients = windowOf("4110");
    clients.resize(clients.width(), 900);
    clients.SSTab1->setCurrentIndex(2);
    QApplication::processEvents();
    QWidget* page = clients.SSTab1->currentWidget();
    const QTableView* grid = clients.Historique->SSDBGrid2;
    const int bottom = grid->mapTo(page, QPoint(0, grid->height())).y();
    EXPECT_GT(bottom, page->height() * 9 / 10) << bottom << " of " << page->height();
}

} // namespace
