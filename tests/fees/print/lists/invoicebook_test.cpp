// The invoice book's list: its order, its date limits and the rows it never shows.
#include "core/settings/officearea.h"
#include "fees/print/lists/invoicebook.h"
#include "tests/fees/print/feedocumentfixture.h"

namespace {

class InvoiceBook : public kvbtest::FeeDocumentTest {
protected:
    void SetUp() override
    {
        FeeDocumentTest::SetUp();
        note = addNote(client, "T001");
        defineLine(note, 1, "70610000", "Emolument");
        invoiceLine(note, 1, "F00012", QDate(2024, 3, 20), 200);
        invoiceLine(note, 1, "F00012", QDate(2024, 3, 20), 50);
        invoiceLine(note, 1, "F00012", QDate(2024, 4, 2), 10);
        invoiceLine(note, 1, "A00003", QDate(2024, 4, 2), -20);
        invoiceLine(note, 1, "F00000", QDate(2024, 4, 5), 5);
        invoiceLine(note, 1, "F00011", QDate(2001, 6, 1), 7);
        other = addNote(client, "");
        invoiceLine(other, 1, "F00013", QDate(2024, 3, 25), 30);
    }

    static QStringList listed(const QList<kvb::InvoiceBookRow>& rows)
    {
        QStringList found;
        for (const kvb::InvoiceBookRow& row : rows)
            found << row.number + u' ' + row.date.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + QString::number(row.note);
        return found;
    }

    qint32 note = 0;
    qint32 other = 0;
};

TEST_F(InvoiceBook, ListsEachNumberDateAndNoteNewestFirstWithinItsLimits)
{
    const QString n = QString::number(note);
    const QString o = QString::number(other);
    struct Case {
        std::optional<QDate> from;
        std::optional<QDate> to;
        QStringList expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt,
         {"F00012 02/04/2024 " + n, "A00003 02/04/2024 " + n, "F00013 25/03/2024 " + o, "F00012 20/03/2024 " + n,
          "F00011 01/06/2001 " + n}},
        {QDate(2024, 3, 25), std::nullopt, {"F00012 02/04/2024 " + n, "A00003 02/04/2024 " + n, "F00013 25/03/2024 " + o}},
        {QDate(2024, 3, 1), QDate(2024, 3, 31), {"F00013 25/03/2024 " + o, "F00012 20/03/2024 " + n}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(kvb::LoadInvoiceBook({c.from, c.to})), c.expected);
    EXPECT_EQ(kvb::InvoiceBookCaption(5), QStringLiteral(" 5 facture(s) et/ou note(s) de crédit"));
    EXPECT_EQ(kvb::InvoiceBookCaption(0), QString());
}

TEST_F(InvoiceBook, OnceInEurosTheFrancPeriodIsNeverListed)
{
    kvb::SetEuroSwitchDate(QStringLiteral("01/01/2002"));
    const QStringList rows = listed(kvb::LoadInvoiceBook({std::nullopt, std::nullopt}));
    kvb::SetEuroSwitchDate(QString());
    EXPECT_EQ(rows.size(), 4);
    EXPECT_FALSE(rows.join(u',').contains(QStringLiteral("F00011")));
}

TEST_F(InvoiceBook, TheNoteColumnsNameTheClientAndTheNote)
{
    const kvb::InvoiceBookNote first = kvb::InvoiceBookNoteOf(note);
    EXPECT_EQ(first.account, QStringLiteral("4110-000042 DUPONT JEAN"));
    EXPECT_EQ(first.feeNote, QStringLiteral("T001 VENTE DUPONT"));
    EXPECT_EQ(kvb::InvoiceBookNoteOf(other).feeNote, QStringLiteral("VENTE DUPONT"));
    const kvb::InvoiceBookNote gone = kvb::InvoiceBookNoteOf(999);
    EXPECT_TRUE(gone.account.isEmpty());
    EXPECT_TRUE(gone.feeNote.isEmpty());
}

} // namespace
