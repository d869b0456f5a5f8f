#include "transfers/requests/journallist.h"

#include "tests/transfers/requests/requestsfixture.h"

namespace {

using kvb::Pref;

class JournalListTest : public kvbtest::TransferRequestTest {
protected:
    QString converted(const char* transaction)
    {
        makeFile(QStringLiteral("data/DEMANDE.TXT"), QByteArray("[DESTINATAIRE1]\r\nTYPE_TRANSACTION=") + transaction + "\r\n");
        return path(QStringLiteral("data/DEMANDE.TXT"));
    }
};

TEST_F(JournalListTest, CdcLibreThenTheOfficeJournalChosenByTheRequest)
{
    const kvb::RequestJournalList none = kvb::ChargeJournaux(QString());
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.items, (QStringList{QStringLiteral("51310000 - CDC LIBRE"), QStringLiteral("54200000 - CDC OFFICE")}));
    EXPECT_EQ(none.itemData, (QList<qint32>{cdcLibre, office}));
    EXPECT_EQ(none.journalCodes, (QStringList{QStringLiteral("10"), QStringLiteral("14")}));
    EXPECT_EQ(none.creditedBox, QStringLiteral("54200000 - CDC OFFICE"));
    EXPECT_EQ(none.selected, -1);
    EXPECT_FALSE(none.enabled);

    const kvb::RequestJournalList deed = kvb::ChargeJournaux(converted("VENTE"));
    EXPECT_TRUE(deed.enabled);
    EXPECT_EQ(deed.selected, 1) << "the last journal beginning 542";
    EXPECT_FALSE(deed.labelCodeNone);
}

TEST_F(JournalListTest, AnOfficeJournalElsewhereGivesWayToTheOfficeCdcAccount)
{
    db.Execute("UPDATE CPT SET BQ_CDBQ='30004' WHERE NUM=?", {office});
    const qint32 cdc512 = addJournal("15", "51200000", "CDC COMPTE OFFICE");
    db.Execute("UPDATE CPT SET BQ_CDBQ='40031', TYPE=0 WHERE NUM=?", {cdc512});
    const kvb::RequestJournalList salaries = kvb::ChargeJournaux(converted("Salaires"));
    EXPECT_EQ(salaries.items.value(1), QStringLiteral("51200000 - CDC COMPTE OFFICE"));
    EXPECT_EQ(salaries.journalCodes.value(1), QStringLiteral("15"));
    EXPECT_EQ(salaries.selected, 1) << "the last journal beginning 512";
    EXPECT_TRUE(salaries.labelCodeNone);
}

TEST_F(JournalListTest, MissingJournalsAndTheAbsenceOfTheAccountant)
{
    kvb::WritePref(Pref::EdiAutoriserValidationSimplifiee, QStringLiteral("1"));
    const kvb::RequestJournalList absent = kvb::ChargeJournaux(QString());
    EXPECT_EQ(absent.caption, QStringLiteral("Demandes de virement Télé@ctes (Absence du comptable)"));
    EXPECT_EQ(absent.items, QStringList{QStringLiteral("51310000 - CDC LIBRE")});

    kvb::WritePref(Pref::JlCompteOffice, QStringLiteral("0"));
    const kvb::RequestJournalList noOffice = kvb::ChargeJournaux(QString());
    EXPECT_EQ(noOffice.result, -1);
    EXPECT_EQ(noOffice.message, QStringLiteral("Veuillez compléter le numéro du journal 'CDC Office' dans les 'Paramètres généraux' !"));
    kvb::WritePref(Pref::JlCdcDcn, QStringLiteral("77"));
    const kvb::RequestJournalList noLibre = kvb::ChargeJournaux(QString());
    EXPECT_EQ(noLibre.result, -1);
    EXPECT_EQ(noLibre.message, QStringLiteral("Veuillez compléter le numéro du journal 'CDC Libre' dans les 'Paramètres généraux' !"));
}

TEST_F(JournalListTest, TheListFollowsTheBoxThatLostTheFocus)
{
    const qint32 cdc512 = addJournal("15", "51200000", "CDC PAIE");
    db.Execute("UPDATE CPT SET BQ_CDBQ='40031' WHERE NUM=?", {cdc512});
    const QString libre = QStringLiteral("51310000 - CDC LIBRE"), officeItem = QStringLiteral("54200000 - CDC OFFICE");
    const kvb::RequestJournalList both = kvb::ChargeJournaux(converted("VENTE"));
    kvb::RequestJournalList libreOnly = both;
    libreOnly.items = {libre};
    libreOnly.itemData = {cdcLibre};
    libreOnly.journalCodes = {QStringLiteral("10")};
    libreOnly.selected = 0;
    struct Case {
        const char* what;
        kvb::RequestJournalList shown;
        int index;
        const char* accountBox;
        QStringList items;
        QStringList codes;
        int selected;
    };
    const Case cases[] = {
        {"a salary account is paid from the CDC bank accounts", both, 13, "42100000 SALAIRES", {"51200000 - CDC PAIE"}, {"15"}, 0},
        {"a client account keeps the CDC Libre journal alone", both, 13, "4110-000123 DUPONT", {libre}, {"10"}, 0},
        {"another account is offered the office journal", libreOnly, 13, "46700000 DIVERS", {libre, officeItem}, {"10", "14"}, 0},
        {"another box offers it too", libreOnly, 0, "4110-000123 DUPONT", {libre, officeItem}, {"10", "14"}, 0},
        {"an empty list is filled for the request", {}, 0, "", {libre, officeItem}, {"10", "14"}, 1},
    };
    for (const Case& c : cases) {
        const kvb::RequestJournalList list = kvb::FollowUpJournalList(c.shown, c.index, QString::fromLatin1(c.accountBox), converted("VENTE"));
        EXPECT_EQ(list.items, c.items) << c.what;
        EXPECT_EQ(list.journalCodes, c.codes) << c.what;
        EXPECT_EQ(list.itemData.size(), c.items.size()) << c.what;
        EXPECT_EQ(list.selected, c.selected) << c.what;
    }
}

TEST_F(JournalListTest, TheOpeningCheckOfTheCdcLibreJournal)
{
    EXPECT_EQ(kvb::CdcLibreJournalRefusal(QStringLiteral(" n'est pas valide !")), QString());
    db.Execute("UPDATE CPT SET BQ_CLE='' WHERE NUM=?", {cdcLibre});
    EXPECT_EQ(kvb::CdcLibreJournalRefusal(QStringLiteral(" n 'est pas valide !")), QStringLiteral("Le RIB du journal 10 n 'est pas valide !"));
    kvb::WritePref(Pref::JlCdcDcn, QStringLiteral("0"));
    EXPECT_EQ(kvb::CdcLibreJournalRefusal(QStringLiteral(" n'est pas valide !")), kvb::CdcLibreMissingMessage());
}

} // namespace
