#include "accounts/oppositions/oppotexts.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class OppositionTexts : public kvbtest::AccountsDbTest {
protected:
    void oppose(qint32 account, const char* date, const char* motif, double mt, const char* settled = nullptr)
    {
        db.Execute("INSERT INTO OPPO (NUMCPT, DATE, MOTIF, MT, DATEREGLE) VALUES (?, ?, ?, ?, ?)",
                   {account, QDate::fromString(date, "dd/MM/yyyy"), motif, mt,
                    settled ? platform::Variant(QDate::fromString(settled, "dd/MM/yyyy")) : platform::Variant::Null()});
    }
};

TEST_F(OppositionTexts, StandingOppositionsAndTheNote)
{
    const qint32 two = addAccount("4110", "000001", "DEUX");
    oppose(two, "02/01/2024", "SAISIE", 1000);
    oppose(two, "03/01/2024", "AVIS", 500);
    oppose(two, "04/01/2024", "REGLEE", 700, "05/01/2024");
    const qint32 noted = addAccount("4110", "000002", "NOTE");
    db.Execute("UPDATE CPT SET OPP=? WHERE NUM=?", {QString("voir\r\ndossier"), noted});
    const qint32 one = addAccount("4110", "000003", "UNE");
    oppose(one, "02/01/2024", "SAISIE", 250);
    const qint32 blank = addAccount("4110", "000004", "RIEN");
    db.Execute("UPDATE CPT SET OPP=? WHERE NUM=?", {QString("\r\n"), blank});

    const struct {
        qint32 account;
        const char* text;
        const char* motifs;
        const char* liste;
    } cases[] = {
        {two, "1 500,00 (2)", "1 500,00 SAISIE",
         "02/01/2024 - SAISIE : 1 000,00\r03/01/2024 - AVIS : 500,00\r\rSoit un montant total de 1 500,00."},
        {noted, "", "voir\r\ndossier", "voir\r\ndossier"},
        {one, "250,00 (1)", "250,00 SAISIE", "02/01/2024 - SAISIE : 250,00"},
        {blank, "", "", ""},
        {999999, "", "", ""},
    };
    for (const auto& c : cases) {
        QString note;
        EXPECT_EQ(kvb::GetOppoText(c.account, note), c.text) << c.account;
        EXPECT_EQ(kvb::GetOppoMotifs(c.account), c.motifs) << c.account;
        EXPECT_EQ(kvb::GetOppoListe(c.account), c.liste) << c.account;
    }
}

} // namespace
