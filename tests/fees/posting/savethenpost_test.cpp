#include "fees/note/feenote.h"
#include "fees/saving/feenotesave.h"
#include "core/workstation/posts/lockfile.h"
#include "tests/fees/posting/feereportfixture.h"

#include <gtest/gtest.h>

namespace {

class SaveThenPost : public kvbtest::FeeReportTest {};

// Posting at each save: the note saved and invoiced is in journal 70 as soon as the save returns.
TEST_F(SaveThenPost, AnOfficePostingAtEachSavePostsTheInvoiceAtOnce)
{
    kvb::WritePref(kvb::Pref::TaxeFrequenceReportTaxes, QStringLiteral("1"));
    kvb::WritePref(kvb::Pref(6), QStringLiteral("12"));
    kvb::WritePref(kvb::Pref::EditionDesFactures, QStringLiteral("1"));
    kvb::FeeNote note;
    const int row = note.InsertRow(1);
    note.SetCell(row, kvb::FeeCol::Compte, QStringLiteral("70620190"));
    note.SetCell(row, kvb::FeeCol::Nature, QStringLiteral("Emolument"));
    note.SetCell(row, kvb::FeeCol::Id, QStringLiteral("1"));
    note.SetCell(row, kvb::FeeCol::Total, QStringLiteral("100,00"));
    kvb::FeeNoteSaveRequest request;
    request.clientAccount = client;
    request.noteNumber = QStringLiteral("0001");
    request.object = QStringLiteral("VENTE");

    const kvb::FeeNoteSaveResult result = kvb::SaveCalculs(note, request);

    ASSERT_TRUE(result.saved);
    EXPECT_EQ(result.invoice, "F00013");
    EXPECT_TRUE(result.posted);
    EXPECT_EQ(journal70(), QStringList({"4110-000123|F00013|0001 () VENTE|0", "4110-000123|F00013|70620190 - Emolument|-100",
                                        "70620190||REPORT N° 13 DU 16/03/2026|100",
                                        "43700000||REPORT DU 16/03/2026 - CRPCEN S/COMPTES 706|4",
                                        "64530000||REPORT DU 16/03/2026 - CRPCEN S/COMPTES 706|-4"}));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DernierNumLignesTaxeReporte),
              kvbtest::QueryRows(db, "SELECT MAX(NUM) FROM LIGNES_TAXE WHERE NUMFAC<>''").first());
    EXPECT_FALSE(kvb::HoldsLockRec(16));
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

} // namespace
