// The e-invoice list over a folder of fixture invoices: the file pattern of the interop version,
// the columns, the archive search, the folder left unset, and archiving that never loses a file.
#include "landregistry/invoices/invoicelist.h"
#include "landregistry/invoices/invoicexml.h"
#include "tests/support/temptree.h"

#include <gtest/gtest.h>

namespace {

// Builds one invoice file as UTF-8 bytes. The date, reference, case title and balance vary; the
// other values stay fixed, so the expected cells can be written out by hand. Arguments go in
// unescaped, so a "<" in one of them would change the structure of the file.
QByteArray invoiceBytes(const char* date, const char* reference, const char* title, const char* balance)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<v201:facture><v201:date-facture>") + date
        + "</v201:date-facture><v201:code-sages>1304P01</v201:code-sages><v201:libelle-ch>SPF AIX 1"
          "</v201:libelle-ch><v201:libelle-facture>Facture</v201:libelle-facture><v201:reference-dossier>"
        + reference + "</v201:reference-dossier><v201:intitule-dossier>" + title
        + "</v201:intitule-dossier><v201:montant-total-liquidation>1234.5</v201:montant-total-liquidation>"
          "<v201:montant-total-provisions>0.00</v201:montant-total-provisions><v201:solde>"
        + balance + "</v201:solde></v201:facture>";
}

class InvoiceListTest : public kvbtest::TempTreeTest {};

TEST_F(InvoiceListTest, ListsTheVersionsInvoicesWithTheirColumns)
{
    makeFile("fac/TELEACTES_FACTURE_V4_001.xml", invoiceBytes("2013-01-02", "R2013", "Vente Dupont", "abc"));
    // The file name is matched without regard to case, as this lower-case name with its upper-case
    // extension must be found. The text that is no date has to leave the date cell empty while the
    // rest of the row is kept.
    makeFile("fac/teleactes_facture_v4_002.XML", invoiceBytes("pas une date", "R2014", "Vente Dur\xc3\xa9", "-7.1"));
    // A name carrying 2008 where the call asks for V4 is passed over, and so is the next file,
    // whose name has nothing of the pattern.
    makeFile("fac/TELEACTES_FACTURE_2008_003.xml", invoiceBytes("2013-01-02", "R1", "X", "1"));
    makeFile("fac/AUTRE.xml", invoiceBytes("2013-01-02", "R1", "X", "1"));
    // The name fits but the file is empty, and it gives no row: five files, two rows.
    makeFile("fac/TELEACTES_FACTURE_V4_004.xml", QByteArray());
    std::vector<kvb::InvoiceRow> rows = kvb::ListInvoices(path("fac"), "V4", false, "ignored in current mode");
    ASSERT_EQ(rows.size(), 2u);
    // The order of the listing is not part of what is tested, so the rows are sorted by reference:
    // R2013 first, R2014 second.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.reference < b.reference; });
    // The mark is a single blank in this mode. The amount 1234.5 is shown as "1 234,50", while
    // both the 0.00 of the provisions and the balance "abc" give an empty cell.
    EXPECT_EQ(QStringList({rows[0].mark, rows[0].date, rows[0].codeSages, rows[0].office, rows[0].title,
                           rows[0].reference, rows[0].caseTitle, rows[0].liquidation, rows[0].provisions,
                           rows[0].balance}),
              (QStringList{" ", "02/01/2013", "1304P01", "SPF AIX 1", "Facture", "R2013", "Vente Dupont", "1 234,50", "",
                           ""}));
    EXPECT_EQ(rows[1].date, "");
    EXPECT_EQ(rows[1].caseTitle, "Vente Duré");
    EXPECT_EQ(rows[1].balance, "-7,10");
    EXPECT_TRUE(rows[0].path.endsWith("TELEACTES_FACTURE_V4_001.xml"));
    // No folder of that name is made in this test. A missing folder and an unset one both give an
    // empty list.
    EXPECT_TRUE(kvb::ListInvoices(path("vide"), "V4", false, "").empty());
    EXPECT_TRUE(kvb::ListInvoices(QString(), "V4", false, "").empty());
}

TEST_F(InvoiceListTest, ArchiveSearch)
{
    kvb::InvoiceRow dated;
    dated.date = "02/01/2013";
    dated.reference = "R2013-45";
    dated.caseTitle = "Vente Dupont";
    // The copy differs by its date alone, so a different answer for the two rows can come from
    // nothing but the date.
    kvb::InvoiceRow undated = dated;
    undated.date.clear();
    const struct {
        const char* search;
        bool dated, undated;
    } cases[] = {
        {"", true, true},          {"  ", true, true},        {"02/01/2013", true, true}, {"03/01/2013", false, true},
        {"R2013", true, true},     {"r2013", false, false},   {"dupont", true, true},     {"Durand", false, false},
        {" R2013 ", true, true},
    };
    // A search that is a date refuses a row bearing another date but lets an undated row through,
    // as "03/01/2013" shows. Other text is looked for in the reference with its case ("r2013"
    // fails) and in the case title without it ("dupont" is found). Blanks around the search do not
    // count.
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::InvoicePassesSearch(dated, c.search), c.dated) << c.search;
        EXPECT_EQ(kvb::InvoicePassesSearch(undated, c.search), c.undated) << c.search;
    }
}

TEST_F(InvoiceListTest, AmountCells)
{
    // The format decides the leading zero: 0.5 gives "0,50" with "##0.00" but ",50" with "###.00".
    // Zero, empty text, a decimal comma, letters and a number too large for a double (1e400) all
    // give an empty cell.
    const struct {
        const char* text;
        const char* format;
        const char* shown;
    } cases[] = {
        {"1234567.5", "### ### ##0.00", "1 234 567,50"}, {"0.5", "### ### ##0.00", "0,50"},
        {"0.5", "### ### ###.00", ",50"},               {"0.00", "### ### ##0.00", ""},
        {"", "### ### ##0.00", ""},                      {"12,50", "### ### ##0.00", ""},
        {"abc", "### ### ##0.00", ""},                   {"1e400", "### ### ##0.00", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::InvoiceAmountCell(c.text, c.format).trimmed(), c.shown) << c.text;
}

TEST_F(InvoiceListTest, ArchivingCopiesWholeBeforeRemoving)
{
    const QByteArray bytes = invoiceBytes("2013-01-02", "R1", "X", "1");
    makeFile("fac/TELEACTES_FACTURE_V4_001.xml", bytes);
    // An older file of the same name already lies in the archive, so the call has to replace it
    // and not stop at it.
    makeFile("arch/TELEACTES_FACTURE_V4_001.xml", "ancienne copie");
    const QString archive = path("arch");
    // An empty string means success; a failure returns the message for the user.
    EXPECT_EQ(kvb::ArchiveInvoice(path("fac/TELEACTES_FACTURE_V4_001.xml"), archive), QString());
    EXPECT_FALSE(QFile::exists(path("fac/TELEACTES_FACTURE_V4_001.xml")));
    QFile archived(path("arch/TELEACTES_FACTURE_V4_001.xml"));
    ASSERT_TRUE(archived.open(QIODevice::ReadOnly));
    EXPECT_EQ(archived.readAll(), bytes) << "the archived copy is replaced";

    // Gone meanwhile, or an archive folder that cannot be written: named, and left in place.
    EXPECT_EQ(kvb::ArchiveInvoice(path("fac/TELEACTES_FACTURE_V4_009.xml"), archive),
              "La facture TELEACTES_FACTURE_V4_009.xml n'a pu être archivée : elle est laissée en place.");
    makeFile("fac/TELEACTES_FACTURE_V4_002.xml", bytes);
    // The archive folder given here is the invoice file itself, so no file can be created beneath
    // it. The source must survive the failed copy.
    EXPECT_NE(kvb::ArchiveInvoice(path("fac/TELEACTES_FACTURE_V4_002.xml"), path("fac/TELEACTES_FACTURE_V4_002.xml")),
              QString());
    EXPECT_TRUE(QFile::exists(path("fac/TELEACTES_FACTURE_V4_002.xml")));
}

TEST_F(InvoiceListTest, ABigOrRandomFileIsReadWithoutCrash)
{
    QByteArray big(20 * 1024 * 1024, 'x');
    // The first 20 bytes become an opening tag, 1.00 and a lone "<". With no closing tag in the
    // whole file, the balance must read as empty.
    big.replace(0, 20, "<v201:solde>1.00<");
    makeFile("fac/TELEACTES_FACTURE_V4_big.xml", big);
    QByteArray random(4096, '\0');
    // The factor is odd, so every run of 256 steps goes through all byte values, zero included,
    // and each execution gets the same bytes.
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919) % 256);
    makeFile("fac/TELEACTES_FACTURE_V4_rnd.xml", random);
    // Nothing in these files can be read as a field, yet each gives a row: a name that fits and
    // some content are enough. This call also takes the archive mode, with a search that lets
    // everything through.
    const std::vector<kvb::InvoiceRow> rows = kvb::ListInvoices(path("fac"), "V4", true, "");
    EXPECT_EQ(rows.size(), 2u);
    for (const kvb::InvoiceRow& row : rows)
        EXPECT_EQ(row.balance, "");
}

} // namespace
