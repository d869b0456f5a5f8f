// The document a posted entry line offers, by its piece.
#include "accounts/entries/ecrdocument.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class EcrDocumentTest : public kvbtest::AccountsDbTest {
protected:
    // Adds one line carrying the piece and returns its NUM, read back as the highest in the table
    // because EcrDocOf looks a line up by that number.
    qint32 line(const QString& piece)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, PIECE) VALUES (5, ?, 0, 1, 10, ?)",
                   {QDate(2024, 3, 1), piece});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM ECR");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }
};

TEST_F(EcrDocumentTest, ThePieceTellsTheDocument)
{
    const qint32 client = addAccount("4110", "000001", "CLIENT");
    // One fee note with a single line invoiced as F12. This is what makes piece F12 offer an
    // invoice while F13, equally well formed, offers nothing.
    db.Execute("INSERT INTO TAXE (NUMKVB) VALUES (?)", {client});
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB) VALUES ((SELECT MAX(NUM) FROM TAXE), 'F12', ?)",
               {QDate(2024, 3, 1)});
    // The letter and the number after it decide together. R or L needs a number other than zero:
    // R15 gives a duplicate, R and R0 give nothing. E changes kind with its number: alone it is
    // the preparation document, as M is, and E12 is the notice. C45 has a number but its letter
    // offers no document.
    const struct {
        const char* piece;
        kvb::EcrDocKind kind;
        const char* caption;
    } cases[] = {
        {"R0", kvb::EcrDocKind::None, ""},
        {"R", kvb::EcrDocKind::None, ""},
        {"R15", kvb::EcrDocKind::ChequeDuplicate, "Aperçu R15"},
        {"L3", kvb::EcrDocKind::ChequeDuplicate, "Aperçu L3"},
        {"E", kvb::EcrDocKind::TransferPreparation, "Document préparatoire CDCNet-EDI..."},
        {"M", kvb::EcrDocKind::TransferPreparation, "Document préparatoire CDCNet-EDI..."},
        {"E12", kvb::EcrDocKind::TransferNotice, "Avis d'opéré CDCNet-EDI..."},
        {"F12", kvb::EcrDocKind::FeeInvoice, "Aperçu F12..."},
        {"F13", kvb::EcrDocKind::None, ""}, // no fee line
        {"C45", kvb::EcrDocKind::None, ""},
    };
    for (const auto& c : cases) {
        const kvb::EcrDocument document = kvb::EcrDocOf(line(QString::fromUtf8(c.piece)));
        EXPECT_EQ(document.kind, c.kind) << c.piece;
        EXPECT_EQ(document.caption, QString::fromUtf8(c.caption)) << c.piece;
    }
    // A line number that does not exist gives None, like a piece without a document.
    EXPECT_EQ(kvb::EcrDocOf(999999).kind, kvb::EcrDocKind::None);
}

} // namespace
