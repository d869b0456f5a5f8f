// A beneficiary's snapshot made readable: heading, one line per field in a fixed order, the
// fields outside the known list kept raw, the dropped ones left out.
#include "declarations/ifu/history/intervsnapshot.h"

#include <gtest/gtest.h>

namespace {

QString snapshot(const QStringList& items)
{
    return items.join('\t');
}

TEST(IntervTxt2String, SnapshotsInWords)
{
    struct Case {
        const char* name;
        QString snapshot;
        QString expected;
    };
    const QString head = "FICHE HISTORISEE : 10/02/2024 - Ecr. 000042\r\n";
    const Case cases[] = {
        {"a natural person",
         snapshot({"ADR1=MARTIN", "IFU_BENEF=1", "IFU_STATUT=0", "IFU_GENRE=1", "IFU_NOM=MARTIN", "IFU_PREN=PAUL"}),
         head + "Bénéficiaire : MARTIN PAUL\r\nPersonne physique - Monsieur\r\nNom : MARTIN\r\nPrénoms : PAUL"},
        {"a legal entity, its rate and an unknown field",
         snapshot({"IFU_STATUT=1", "IFU_RAISON=SCI LILAS", "IFU_TAUXNONRESIDENT=12,8", "IFU_NAISS_INSEE=75056",
                   "IFU_BDIST_CP=75001", "IFU_GENRE=-1", "IFU_RESIDENT=2"}),
         head + "Bénéficiaire : SCI LILAS\r\nPersonne morale\r\nRésident : non\r\nRaison sociale : SCI LILAS\r\n"
                "Taux de prélèvement (non-résident) : 12,8 %\r\n_NAISS_INSEE : 75056"},
        {"a rate already with its sign", snapshot({"IFU_STATUT=1", "IFU_TAUXNONRESIDENT=15%"}),
         head + "Bénéficiaire : \r\nPersonne morale\r\nTaux de prélèvement (non-résident) : 15%"},
        {"an empty snapshot", QString(), head + "Bénéficiaire : \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kvb::IntervTxt2String(c.snapshot, QDate(2024, 2, 10), 42), c.expected);
    }
}

TEST(IntervSnapshotValue, TheLastOccurrenceUpToTheNextTab)
{
    const QString text = snapshot({"IFU_NOM=ANCIEN", "IFU_NOMUSAGE=USAGE", "IFU_NOM=MARTIN", "IFU_PREN=PAUL"});
    EXPECT_EQ(kvb::IntervSnapshotValue(text, "IFU_NOM"), "MARTIN");
    EXPECT_EQ(kvb::IntervSnapshotValue(text, "IFU_PREN"), "PAUL");
    EXPECT_EQ(kvb::IntervSnapshotValue(text, "IFU_RAISON"), "");
}

} // namespace
