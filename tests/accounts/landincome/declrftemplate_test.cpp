/*
 * Checks how the text template of the land income declaration becomes numbered rows. Most cases
 * pass the lines straight to the row builder. The last test writes a small file in a temporary
 * folder and reads it through both file functions, so that decoding is covered too.
 */
#include "accounts/landincome/declrftemplate.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using DeclRfTemplateTest = kvbtest::TempTreeTest;

// Puts a row on one line as number|label|key, so a whole layout compares as a single text.
QString rowsText(const std::vector<kvb::DeclRfTemplateRow>& rows)
{
    QStringList text;
    for (const auto& row : rows)
        text << row.number + '|' + row.label + '|' + row.key;
    return text.join('\n');
}

TEST_F(DeclRfTemplateTest, RowsRunFromRubric210To263AfterTxt)
{
    // Rows start at the first 210 after TXT and stop at 263. Dot leaders and repeated blanks go,
    // and labels between MODE=GRAS and MODE=NORMAL become capitals. A subtitle has neither number
    // nor key. Only three digits are taken as a number, so 1234567890 splits into 123 and 4567890.
    const QStringList lines{
        "210 AVANT LE TEXTE [RFL01]",
        "TXT",
        "  DECLARATION [ANNEE] (REVENUS [ANNEE-1])",
        "209 Hors formulaire [RFL00]",
        "210   Loyers   bruts ........... [RFL01]",
        "MODE=GRAS",
        "215 Frais de gestion ..... [RFL07]",
        "MODE=NORMAL",
        "Sous-titre sans numéro",
        "228 Déduction forfaitaire [D1] % [RFL28]",
        "1234567890 Numéro trop long",
        "263 Dernière rubrique [RFL45]",
        "264 Après la fin [RFL46]",
    };
    EXPECT_EQ(rowsText(kvb::DeclRfRows(lines, 2026, 30)),
              "210|Loyers bruts|RFL01\n"
              "215|FRAIS DE GESTION|RFL07\n"
              "|Sous-titre sans numéro|\n"
              "228|Déduction forfaitaire 30 %|RFL28\n"
              "123|4567890 Numéro trop long|\n"
              "263|Dernière rubrique|RFL45");
}

TEST_F(DeclRfTemplateTest, PlaceholdersAndShares)
{
    // The share text is four characters wide, but the label's blanks are then reduced: "Part" + "
    // 30" + "%" becomes "Part 30%". A share of 0 leaves a blank and -1 shows x.
    const struct {
        const char* line;
        double share;
        const char* label;
    } cases[] = {
        {"210 Année [ANNEE]et [ANNEE-1]fin", 30, "Année 2026 et 2025 fin"},
        {"210 Part[D1]%", 30, "Part 30%"},
        {"210 Part[D1]%", 0, "Part %"},
        {"210 Part[D1]%", -1, "Part x%"},
        {"210 Part[D1]%", 100, "Part 100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto rows = kvb::DeclRfRows({"TXT", c.line}, 2026, c.share);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].label, QString::fromUtf8(c.label));
    }
    EXPECT_EQ(kvb::DeclRfShareText(30), "  30");
    EXPECT_EQ(kvb::DeclRfShareText(0), "    ");
    EXPECT_EQ(kvb::DeclRfShareText(-1), "   x");
}

TEST_F(DeclRfTemplateTest, TheFileIsReadInCodePage850)
{
    QFile file(path("declrf.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "TXT", then "210 Intérêts (É) à payer [RFL01]" and "211 Dépenses prêt [RFL02]" in code page 850.
    file.write("TXT\r\n210 Int\x82r\x88ts (\x90) \x85 payer [RFL01]\r\n211 D\x8Apenses pr\x88t [RFL02]\r\n");
    // Closed before reading, so that the buffered bytes are in the file when it is opened again by
    // path.
    file.close();
    EXPECT_EQ(rowsText(kvb::ReadDeclRfTemplate(path("declrf.txt"), 2026, 0)),
              QString::fromUtf8("210|Intérêts (E) à payer|RFL01\n211|Dèpenses prêt|RFL02"));
    EXPECT_EQ(kvb::ReadDeclRfTemplateLines(path("declrf.txt")).value(1), QString::fromUtf8("210 Intérêts (E) à payer [RFL01]"))
        << "the printed aid reads the same lines";
    // A file that isn't there gives no rows instead of an error.
    EXPECT_TRUE(kvb::ReadDeclRfTemplate(path("absent.txt"), 2026, 0).empty());
}

} // namespace
