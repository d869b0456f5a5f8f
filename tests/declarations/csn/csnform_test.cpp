#include "declarations/csn/csnform.h"

#include "tests/declarations/csn/csnfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::CsnForm;
using kvb::CsnPage;

class CsnRules : public kvbtest::CsnOfficeTest {};

const QString csnGuideF = QStringLiteral("\r\n(Guide ADSN - Septième mise à jour - Mai 1997 - page 482f)");

TEST_F(CsnRules, FieldRulesAndTheirMessages)
{
    struct Case {
        int field;
        QString typed;
        bool valid;
        QString message;
        QString rewritten;
    };
    const QString mandatory = QStringLiteral("Cette zone est obligatoire.") + csnGuideF;
    const QString digits = QStringLiteral("Cette zone doit contenir un chiffre ou rien");
    const std::vector<Case> cases{
        {3, QStringLiteral("  "), false, mandatory, {}},
        {4, QString(), true, {}, QString()}, // the second address line may stay empty
        {13, QString(), false, mandatory, {}},
        {15, QString(), false, mandatory, {}},
        {15, QStringLiteral("007"), false, digits, {}},
        {15, QStringLiteral("7"), true, {}, QStringLiteral("7")},
        {15, QStringLiteral("7.5"), true, {}, QStringLiteral("7.5")},
        {15, QStringLiteral("7,5"), false, digits, {}},
        {15, QStringLiteral("1 000"), false, digits, {}},
        {27, QString(), true, {}, QString()},
        {27, QStringLiteral("2a"), false, digits, {}},
        {28, QString(), false, mandatory, {}},
        {43, QStringLiteral("3"), true, {}, QStringLiteral("3")},
        {14, QStringLiteral("31/12"), true, {}, QStringLiteral("31/12/2024")},
        {14, QStringLiteral("45/12/2024"), false, QStringLiteral("Date invalide"), {}},
        {302, QStringLiteral("1234,5"), true, {}, QStringLiteral("1 234,50")},
        {302, QString(), true, {}, QString()},
        {365, QStringLiteral("100000000"), false, QStringLiteral("Le montant est trop grand"), {}},
        {601, QStringLiteral("0,01"), true, {}, QString()},
        {601, QStringLiteral("-2500"), true, {}, QStringLiteral("-2 500,00")},
    };
    for (const Case& c : cases) {
        CsnForm form = validVolet1();
        form.texts[c.field] = c.typed;
        QString message;
        EXPECT_EQ(kvb::ValidateCsnField(form, c.field, message), c.valid) << c.field << " " << c.typed.toStdString();
        EXPECT_EQ(message, c.message) << c.field << " " << c.typed.toStdString();
        if (c.valid)
            EXPECT_EQ(form.text(c.field), c.rewritten) << c.field;
    }
}

TEST_F(CsnRules, OfficeCountIsRequiredOnlyForAnSdn)
{
    CsnForm form = validVolet1();
    QString message;
    EXPECT_FALSE(form.enabled(24));
    form.options[kvb::csnScpIr] = false;
    form.options[kvb::csnSdn] = true;
    kvb::ApplyCsnEnabling(form);
    ASSERT_TRUE(form.enabled(24));
    EXPECT_FALSE(kvb::ValidateCsnField(form, 24, message));
    EXPECT_EQ(message, QStringLiteral("Cette zone est oblogatoire en cas de S.D.N.") + csnGuideF);
    form.texts[24] = QStringLiteral("2");
    EXPECT_TRUE(kvb::ValidateCsnField(form, 24, message));
    // Another type empties and disables it.
    form.options[kvb::csnSdn] = false;
    form.options[kvb::csnScpIs] = true;
    kvb::ApplyCsnEnabling(form);
    EXPECT_FALSE(form.enabled(24));
    EXPECT_EQ(form.text(24), QString());
}

TEST_F(CsnRules, IndividualOfficeShowsOneNotaryAndNoShares)
{
    CsnForm form = validVolet1();
    form.texts[72] = QStringLiteral("DURAND PAUL");
    form.texts[77] = QStringLiteral("10");
    form.texts[26] = QStringLiteral("1");
    kvb::ApplyCsnEnabling(form);
    EXPECT_TRUE(form.enabled(77));
    form.options[kvb::csnScpIr] = false;
    form.options[kvb::csnIndividuel] = true;
    kvb::ApplyCsnEnabling(form);
    EXPECT_EQ(form.text(25), QStringLiteral("1"));
    EXPECT_FALSE(form.enabled(25));
    EXPECT_FALSE(form.enabled(26));
    EXPECT_EQ(form.text(26), QString());
    EXPECT_FALSE(form.enabled(77));
    EXPECT_EQ(form.text(77), QString());
    EXPECT_TRUE(form.enabled(73)); // the functions follow the name only
}

TEST_F(CsnRules, NamesEnableTheirRowsAndVolet3FollowsTheRowAbove)
{
    CsnForm form = validVolet1(); // SCP à l'I.R.: a personal office
    form.texts[92] = QStringLiteral("MARTIN JEAN"); // row 3, rows 1 and 2 empty
    form.texts[72] = QStringLiteral("DURAND PAUL"); // row 1
    form.options[73] = true;
    form.texts[130] = QString();
    form.texts[131] = QStringLiteral("NANTES");
    kvb::ApplyCsnEnabling(form);
    // Cadre D and D' of row 1 enabled, of row 2 not.
    EXPECT_TRUE(form.enabled(73));
    EXPECT_TRUE(form.enabled(141));
    EXPECT_FALSE(form.enabled(83));
    EXPECT_FALSE(form.enabled(151));
    // Cadre E without a name: emptied and disabled.
    EXPECT_FALSE(form.enabled(131));
    EXPECT_EQ(form.text(131), QString());
    // Volet 3: names copied; personal office: the share of profit, not the distributable profit.
    EXPECT_EQ(form.text(301), QStringLiteral("DURAND PAUL"));
    EXPECT_EQ(form.text(321), QStringLiteral("MARTIN JEAN"));
    EXPECT_TRUE(form.enabled(301 + kvb::csnProfitShare));
    EXPECT_FALSE(form.enabled(301 + kvb::csnBeneficeDistribuable));
    EXPECT_TRUE(form.enabled(301 + kvb::csnRemunerations));
    // Row 3 comes after an empty row: every amount disabled like the row above.
    for (int column = kvb::csnTaxePro; column <= kvb::csnRemunerations; ++column)
        EXPECT_FALSE(form.enabled(321 + column)) << column;
    // A company office swaps the two profit columns.
    form.options[kvb::csnScpIr] = false;
    form.options[kvb::csnSelarl] = true;
    form.texts[301 + kvb::csnProfitShare] = QStringLiteral("10,00");
    kvb::ApplyCsnEnabling(form);
    EXPECT_FALSE(form.enabled(301 + kvb::csnProfitShare));
    EXPECT_EQ(form.text(301 + kvb::csnProfitShare), QString());
    EXPECT_TRUE(form.enabled(301 + kvb::csnBeneficeDistribuable));
    // An emptied name unsets its functions.
    form.texts[72].clear();
    kvb::ApplyCsnEnabling(form);
    EXPECT_FALSE(form.option(73));
    EXPECT_FALSE(form.enabled(73));
}

TEST_F(CsnRules, SoleNotaryRowIsPrefilledFromTheAccounts)
{
    account("64600000", 5000, 200);   // 4 800 of contributions
    account("70610000", 0, 90000);
    account("62600000", 12000.5, 0);  // result 73 199,50, the contributions included
    const kvb::CsnBalances balances = kvb::ReadCsnBalances(db);
    EXPECT_DOUBLE_EQ(balances.social646, 4800);
    EXPECT_DOUBLE_EQ(balances.result, 73199.5);
    CsnForm form = validVolet1();
    form.options[kvb::csnScpIr] = false;
    form.options[kvb::csnIndividuel] = true;
    form.texts[72] = QStringLiteral("DURAND PAUL");
    kvb::ApplyCsnEnabling(form);
    kvb::PrefillCsnSoleNotary(form, balances);
    EXPECT_EQ(form.text(301 + kvb::csnCotisations), QStringLiteral("4 800,00"));
    EXPECT_EQ(form.text(301 + kvb::csnProfitShare), QStringLiteral("73 199,50"));
    // A typed figure stays.
    form.texts[301 + kvb::csnCotisations] = QStringLiteral("4 000,00");
    kvb::PrefillCsnSoleNotary(form, balances);
    EXPECT_EQ(form.text(301 + kvb::csnCotisations), QStringLiteral("4 000,00"));
    // Two associates: nothing is pre-filled.
    CsnForm two = validVolet1();
    two.texts[72] = QStringLiteral("DURAND PAUL");
    kvb::ApplyCsnEnabling(two);
    kvb::PrefillCsnSoleNotary(two, balances);
    EXPECT_EQ(two.text(301 + kvb::csnCotisations), QString());
}

TEST_F(CsnRules, Volet1PageRules)
{
    const QString salaried = QStringLiteral(
        "S'il y a 1 notaire(s) salarié(s) non associé(s), la rémunération de celui-ci (ceux-ci) doit figurer dans la classe 64113, "
        "or celui est soldé ou n'existe pas.\r\nCréez ce compte et portez lui son solde par une opération diverse.\r\n"
        "(Guide ADSN - Septième mise à jour - Mai 1997 - page 482h)");
    const QString total = QStringLiteral("L'effectif total ne peut dépasser l'effectif temps plein + temps partiel.") + csnGuideF;
    struct Case {
        const char* what;
        std::function<void(CsnForm&)> change;
        std::vector<std::pair<int, QString>> faults;
    };
    const std::vector<Case> cases{
        {"valid", [](CsnForm&) {}, {}},
        {"salaried notary without 64113", [](CsnForm& f) { f.texts[27] = QStringLiteral("1"); }, {{27, salaried}}},
        {"salaried notary and a field fault",
         [](CsnForm& f) {
             f.texts[27] = QStringLiteral("1");
             f.texts[15] = QStringLiteral("007");
         },
         {{27, salaried}, {15, QStringLiteral("Cette zone doit contenir un chiffre ou rien")}}},
        {"first failing field only",
         [](CsnForm& f) {
             f.texts[3].clear();
             f.texts[28].clear();
         },
         {{3, QStringLiteral("Cette zone est obligatoire.") + csnGuideF}}},
        {"more fixed-term than staff", [](CsnForm& f) { f.texts[29] = QStringLiteral("6"); },
         {{29, QStringLiteral("Le nombre de CDD ne peut dépasser l'effectif total")}}},
        {"staff above the full and reduced hours", [](CsnForm& f) { f.texts[30] = QStringLiteral("1"); }, {{28, total}}},
        {"staff rules wait for the fields",
         [](CsnForm& f) {
             f.texts[29] = QStringLiteral("6");
             f.texts[16].clear();
         },
         {{16, QStringLiteral("Cette zone est obligatoire.") + csnGuideF}}},
    };
    const kvb::CsnBalances none;
    for (const Case& c : cases) {
        CsnForm form = validVolet1();
        c.change(form);
        const std::vector<kvb::CsnFault> faults = kvb::ValidateCsnPage(form, CsnPage::Volet1, none);
        std::vector<std::pair<int, QString>> got;
        for (const kvb::CsnFault& fault : faults)
            got.emplace_back(fault.field, fault.message);
        EXPECT_EQ(got, c.faults) << c.what;
    }
    // With the 64113 account holding the salary, the notary passes.
    kvb::CsnBalances paid;
    paid.salaried64113 = 30000;
    CsnForm form = validVolet1();
    form.texts[27] = QStringLiteral("1");
    EXPECT_TRUE(kvb::ValidateCsnPage(form, CsnPage::Volet1, paid).empty());
}

TEST_F(CsnRules, Volet3TotalsAgainstTheAccounts)
{
    const QString g = QStringLiteral("\r\n(Guide ADSN - Septième mise à jour - Mai 1997 - page 482g)");
    const QString h = QStringLiteral("\r\n(Guide ADSN - Septième mise à jour - Mai 1997 - page 482h)");
    kvb::CsnBalances balances;
    balances.social646 = 4800;
    balances.result = 60000;
    const auto form = [](int type, const QString& contributions, const QString& profit, const QString& pay) {
        CsnForm made = validVolet1();
        made.options[kvb::csnScpIr] = false;
        made.options[type] = true;
        made.texts[72] = QStringLiteral("DURAND PAUL");
        made.texts[82] = QStringLiteral("MARTIN JEAN");
        kvb::ApplyCsnEnabling(made);
        const int profitColumn = kvb::IsCsnPersonalOffice(made) ? kvb::csnProfitShare : kvb::csnBeneficeDistribuable;
        made.texts[301 + kvb::csnCotisations] = contributions;
        made.texts[311 + kvb::csnCotisations] = QStringLiteral("800,00");
        made.texts[301 + profitColumn] = profit;
        made.texts[311 + profitColumn] = QStringLiteral("30 000,00");
        made.texts[301 + kvb::csnRemunerations] = pay;
        return made;
    };
    struct Case {
        const char* what;
        CsnForm typed;
        kvb::CsnBalances balances;
        int field;
        QString message;
    };
    kvb::CsnBalances paid = balances;
    paid.remuneration644 = 1000;
    kvb::CsnBalances managers = balances;
    managers.selManagers64114 = 2000;
    const std::vector<Case> cases{
        {"valid", form(kvb::csnScpIr, "4 000,00", "30 000,00", ""), balances, 0, {}},
        {"contributions", form(kvb::csnScpIr, "3 000,00", "30 000,00", ""), balances, 303,
         QStringLiteral("Le total des cotisations sociales doit être égal au(x) compte(s) 646.\r\nLe total des sommes saisies est de 3 800,00 "
                        "alors que le(s) compte(s) 646 présente un solde de 4 800,00.")
             + g},
        {"share of profit", form(kvb::csnSdn, "4 000,00", "20 000,00", ""), balances, 305,
         QStringLiteral("Le total de la colonne 'Quote part bénéfice/perte' doit être égal résultat.\r\nLe total des sommes saisies est de "
                        "50 000,00 alors que le résultat est de 60 000,00.")
             + g},
        {"distributable profit", form(kvb::csnSelarl, "4 000,00", "20 000,00", ""), balances, 307,
         QStringLiteral("Le total de la colonne 'Bénéfice distribuable' doit être égal résultat.\r\nLe total des sommes saisies est de "
                        "50 000,00 alors que le résultat est de 60 000,00.")
             + g},
        {"notaries' pay", form(kvb::csnScpIs, "4 000,00", "30 000,00", "900"), paid, 308,
         QStringLiteral("Le total des rémunérations des notaires doit être égal au(x) compte(s) 644.\r\nLe total des sommes saisies est de "
                        "900,00 alors que le(s) compte(s) 644 présente un solde de 1 000,00.")
             + h},
        {"SEL managers' pay", form(kvb::csnSelca, "4 000,00", "30 000,00", "900"), managers, 308,
         QStringLiteral("Le total des rémunérations des notaires doit être égal à la classe 64114.\r\nLe total des sommes saisies est de "
                        "900,00 alors que la classe 64114 présente un solde de 2 000,00.")
             + h},
        {"64114 ignored outside a SEL", form(kvb::csnScpIs, "4 000,00", "30 000,00", "900"), managers, 0, {}},
    };
    for (const Case& c : cases) {
        CsnForm typed = c.typed;
        const std::vector<kvb::CsnFault> faults = kvb::ValidateCsnPage(typed, CsnPage::Volet3, c.balances);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(faults.empty()) << c.what << " " << (faults.empty() ? "" : faults.front().message.toStdString());
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_EQ(faults.front().field, c.field) << c.what;
        EXPECT_EQ(faults.front().message, c.message) << c.what;
    }
}

TEST_F(CsnRules, BalancesReadGeneralAccountsOnly)
{
    account("64600000", 1000, 0);
    account("64400000", 700, 100);
    account("64113000", 300, 0);
    account("64114000", 250, 50);
    account("70610000", 0, 5000);
    const qint32 sub = addAccount(QStringLiteral("6460"), QStringLiteral("000001"), QStringLiteral("AUXILIAIRE"));
    db.Execute("UPDATE CPT SET DEBIT=9999 WHERE NUM=?", {sub});
    const kvb::CsnBalances balances = kvb::ReadCsnBalances(db);
    EXPECT_DOUBLE_EQ(balances.social646, 1000);
    EXPECT_DOUBLE_EQ(balances.remuneration644, 600); // 641… is not 644…
    EXPECT_DOUBLE_EQ(balances.salaried64113, 300);
    EXPECT_DOUBLE_EQ(balances.selManagers64114, 200);
    EXPECT_DOUBLE_EQ(balances.result, 5000 - 1000 - 600 - 300 - 200); // the auxiliary account left out
}

} // namespace
