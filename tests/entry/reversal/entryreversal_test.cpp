// The refusals of the reversal of an entry and the labels of its reversed lines.
#include "core/records/prefs/prefs.h"
#include "entry/reversal/entryreversal.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

class EntryReversalTest : public kvbtest::PostingDbTest {
protected:
    void post(int noecr, qint32 numCpt, int jl, double mt, const QString& piece, const QString& label)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, PIECE, LIBELLE) "
                   "VALUES (?, ?, 0, ?, ?, ?, ?, ?)",
                   {noecr, QDate(2026, 3, 2), numCpt, jl, mt, piece, label});
    }
};

TEST_F(EntryReversalTest, TheFirstRuleThatAppliesRefuses)
{
    const qint32 consignation = addAccount("4119", "000007", "DUPONT CONSIGNATION");
    const qint32 waiting = addAccount("", "41430000", "ATTENTE");
    kvb::WritePref(kvb::Pref::JlCdcNouveauDo, QStringLiteral("14"));
    post(1, fees, 12, 10, "", "REOUVERTURE");
    post(2, client, 70, 10, "F12", "FACTURE");
    post(3, coOwner1, 12, 10, "", "LOYER");
    post(4, consignation, 14, 10, "", "CONSIGNATION");
    post(5, waiting, 41, 10, "", "VIREMENT");
    post(5, client, 41, -10, "", "VIREMENT");
    post(6, waiting, 12, 10, "", "ATTENTE");
    post(7, client, 14, 10, "", "DO");
    post(8, client, 70, 10, "R3", "REPORT ANCIEN");

    const struct {
        int noEcr;
        bool allowAll;
        const char* starts; // "" when accepted
    } cases[] = {
        {0, false, "Cette écriture n'existe pas !"},
        {99, false, "Cette écriture n'existe pas !"},
        {1, true, "L'écriture de réouverture d'exercice"},
        {2, false, "Une écriture de taxe doit être contre-passée par le module de taxe !"},
        {2, true, ""},
        {8, false, "Une écriture de taxe"},
        {3, false, "Les écritures de gérance doivent être contrepassées dans le module approprié !"},
        // A 4119 line in the journal of parameter 360: the 4119 rule comes first.
        {4, false, "Les écritures affectant des 4119 ne doivent pas être contrepassées, utilisez le module "
                   "\"Consi&gnation...\" !"},
        {7, false, "Les écritures affectant le journal 14 ne pas doivent être contrepassées"},
        {5, false, "Un virement entre le compte 41430000 et un compte client ne peut pas être contrepassé.\n\n"},
        {6, false, "Une écriture du compte 41430000 ne peut pas être contrepassée.\n\n"},
    };
    for (const auto& c : cases) {
        const kvb::ReversalEntry entry = kvb::ReadReversal(c.noEcr, c.allowAll);
        const QString expected = QString::fromUtf8(c.starts);
        if (expected.isEmpty())
            EXPECT_EQ(entry.refusal, QString()) << c.noEcr;
        else
            EXPECT_TRUE(entry.refusal.startsWith(expected)) << c.noEcr << ": " << entry.refusal.toStdString();
    }
}

TEST_F(EntryReversalTest, TheLinesAreOppositeWithTheirReversalLabel)
{
    post(10, client, 70, 150, "", "HONORAIRES DUPONT*");
    post(10, fees, 70, -150, "", "HONORAIRES DUPONT");
    const kvb::ReversalEntry entry = kvb::ReadReversal(10, false);
    ASSERT_EQ(entry.refusal, QString());
    ASSERT_EQ(entry.lines.size(), 2u);
    EXPECT_EQ(entry.lines[0].account, QString("4110-000123"));
    EXPECT_EQ(entry.lines[0].amount, QString("-150,00"));
    EXPECT_EQ(entry.lines[1].amount, QString("150,00"));
    EXPECT_EQ(entry.lines[0].jl, QString("70"));
    EXPECT_EQ(entry.lines[0].label, QString::fromUtf8("ANNUL.\u00A0ECR.10 DU 02/03 - HONORAIRES DUPONT"));
}

} // namespace
