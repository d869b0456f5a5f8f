#include "core/bank/details/ibanduplicate.h"
#include "tests/core/bankdetailsfixture.h"

namespace {

class FindIbanDuplicateTest : public kvbtest::BankDetailsTest {
protected:
    QString find(const QString& table, int num, const QString& rib, const QString& iban = QString())
    {
        const QStringList p = rib.split(u'-');
        return kvb::FindIbanDuplicate(table, num, p.value(0), p.value(1), p.value(2), p.value(3), iban);
    }
};

const QString ibanDupRib = QStringLiteral("30006-00001-12345678901-89");

TEST_F(FindIbanDuplicateTest, MessagesNameTheRecordHoldingTheSameRib)
{
    const int account = AddAccount("51200000", "", "BANQUE DE L'ETUDE", ibanDupRib);
    const int client = AddAccount("DUPONT", "4110", "DUPONT JEAN", "30004-00820-00012345678-18");
    const int party = AddParty("Maître Martin", "20041-01005-0500013M026-06");
    const int linked = AddParty("SCI Les Tilleuls", "10107-00175-00020105301-71");
    db.Execute("INSERT INTO CPTINTERV (NUMINTERV, NUMCPT) VALUES (?, ?)", {linked, 9999});
    db.Execute("INSERT INTO CPTINTERV (NUMINTERV, NUMCPT) VALUES (?, ?)", {linked, client});
    AddThirdParty("Notaires & Co", "30002-00550-0000157845Z-02");

    const struct {
        const char* table;
        const char* rib;
        const char* message;
    } cases[] = {
        {"TIERS", "30006-00001-12345678901-89",
         "L'IBAN de ce tiers existe déjà dans la fiche du compte 51200000 BANQUE DE L'ETUDE !"},
        {"INTERV", "30004-00820-00012345678-18",
         "L'IBAN de cet intervenant existe déjà dans la fiche du compte 4110-DUPONT DUPONT JEAN !"},
        {"CPT", "20041-01005-0500013M026-06", "L'IBAN de ce compte existe déjà dans la fiche de l'intervenant 'Maître Martin'"},
        {"CPT", "10107-00175-00020105301-71",
         "L'IBAN de ce compte existe déjà dans la fiche de l'intervenant 'SCI Les Tilleuls' attaché au compte "
         "4110-DUPONT DUPONT JEAN"},
        {"CPT", "30002-00550-0000157845Z-02", "L'IBAN de ce compte existe déjà dans la fiche tiers 'Notaires & Co' !"},
        {"CPT", "30006-00001-12345678901-88", ""}, // another key
        {"CPT", "30006-00001-1234567890-89", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(QString::fromUtf8(c.table), 0, QString::fromUtf8(c.rib)), QString::fromUtf8(c.message)) << c.rib;
    // A record does not clash with itself, but does with another row of its own table.
    EXPECT_EQ(find("CPT", account, ibanDupRib), QString());
    EXPECT_EQ(find("INTERV", party, "20041-01005-0500013M026-06"), QString());
    EXPECT_NE(find("INTERV", linked, "20041-01005-0500013M026-06"), QString());
}

TEST_F(FindIbanDuplicateTest, ADeletedPartyHoldsNothing)
{
    AddParty("Ancien clerc", ibanDupRib, 1);
    EXPECT_EQ(find("CPT", 0, ibanDupRib), QString());
    AddParty("Nouveau clerc", ibanDupRib, 0);
    EXPECT_NE(find("CPT", 0, ibanDupRib), QString());
}

TEST_F(FindIbanDuplicateTest, TheIbanOfAServiceOfTheReferenceDatabase)
{
    reference.Execute("INSERT INTO SAGES (CODE, IBAN_ELEC) VALUES ('7504P01', 'FR7630006000011234567890189')");
    const QString message = QStringLiteral("L'IBAN de cet intervenant existe déjà dans le fichier des SPF  !");
    EXPECT_EQ(find("INTERV", 0, "---", "FR76 3000 6000 0112 3456 7890 189"), message);
    EXPECT_EQ(find("INTERV", 0, "---", "FR76 3000 6000 0112 3456 7890 188"), QString());
    kvb::SetReferenceDb({});
    EXPECT_EQ(find("INTERV", 0, "---", "FR76 3000 6000 0112 3456 7890 189"), QString());
}

TEST_F(FindIbanDuplicateTest, NothingIsSearchedWithoutKeyAndIbanOrOutsideTheEdiService)
{
    AddAccount("51200000", "", "BANQUE", "30006-00001-12345678901-");
    EXPECT_EQ(find("TIERS", 0, "30006-00001-12345678901-"), QString());
    AddAccount("51200001", "", "BANQUE", ibanDupRib);
    kvb::Settings().EdiSubscriber = false;
    EXPECT_EQ(find("TIERS", 0, ibanDupRib), QString());
}

TEST_F(FindIbanDuplicateTest, QuotesInTheValuesAreOnlyValues)
{
    AddAccount("51200000", "", "BANQUE", ibanDupRib);
    EXPECT_EQ(find("TIERS", 0, "30006-00001-1' OR ''='-89"), QString());
}

} // namespace
