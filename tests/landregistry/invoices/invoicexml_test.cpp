// The land-registry invoice read as text: elements with and without their namespace prefix,
// repeated blocks walked in file order, addresses from attributes, and damaged or hostile files
// that must read as empty values without a crash.
#include "landregistry/invoices/invoicedetail.h"
#include "landregistry/invoices/invoicexml.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TEST(InvoiceXml, ReadsOneElementThroughItsPrefixes)
{
    // The v201: prefix is taken out of the text before the search, so it does not matter what
    // follows the closing tag: the doubled prefix ends the text and still gives 3. With the x:
    // prefix a value is found just when "<" comes directly after the closing tag. The search goes
    // by the end of a name, so a longer name ending with the wanted one answers too.
    const struct {
        const char* text;
        const char* name;
        const char* value;
    } cases[] = {
        {"<a><solde>12.50</solde></a>", "solde", "12.50"},
        {"<a><v201:solde>12.50</v201:solde></a>", "solde", "12.50"},
        {"<a><x:solde>12.50</x:solde><b/></a>", "solde", "12.50"},             // another prefix, "<" follows
        {"<a><x:solde>12.50</x:solde>\r\n<b/></a>", "solde", ""},              // a line break follows
        {"<a><x:solde>12.50</x:solde> </a>", "solde", ""},                     // a blank follows
        {"<x:solde>12.50</x:solde>", "solde", ""},                             // the end follows
        {"<solde></solde>", "solde", ""},                                      // empty content
        {"<solde>1.00</solde><solde>2.00</solde>", "solde", "1.00"},           // the first one
        {"<solde>12.50", "solde", ""},                                         // closing tag missing
        {"</solde>12.50<solde>", "solde", ""},                                 // closing before opening
        {"<a><montant-solde>7</montant-solde><b/>", "solde", "7"},             // a name ending with it
        {"<v201:v201:solde>3</v201:v201:solde>", "solde", "3"},                // replaced until none left
        {"", "solde", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RecupereInfoXml(c.name, QString::fromUtf8(c.text)), QString::fromUtf8(c.value)) << c.text;
}

TEST(InvoiceXml, WalksRepeatedBlocksInFileOrder)
{
    // The first block has a line break after its opening tag, which must not appear in the result.
    // The third has a prefix, which the walk does not strip, so X is passed over.
    const QString text = "<f><formalite>\r\nA</formalite><formalite>B</formalite>"
                         "<v201:formalite>X</v201:formalite><formalite>C</formalite></f>";
    // The position counts from 1 and is moved past each block by the call itself; it must be
    // handed back unchanged. It becomes 0 when no block is left.
    qsizetype position = 1;
    QStringList blocks;
    // The loop stops on an empty result, so a block with no content would end it as well.
    for (QString block = kvb::RecupereFormalite(text, position); !block.isEmpty();
         block = kvb::RecupereFormalite(text, position))
        blocks += block;
    EXPECT_EQ(blocks, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(position, 0);

    // An opening tag without its closing tag ends the walk.
    position = 1;
    EXPECT_EQ(kvb::RecupereProrogation("<prorogation>A", position), QString());
    EXPECT_EQ(position, 0);
    // Transfers keep a line break after their tag.
    position = 1;
    // The tag name is a parameter here, as there is more than one kind of transfer. The content
    // comes back as it stands, unlike that of a formality, whose first line break is dropped.
    EXPECT_EQ(kvb::RecupereVirement("virement-associe", "<virement-associe>\r\nV</virement-associe>", position),
              "\r\nV");
    // A position above 0 tells the caller that the walk can go on.
    EXPECT_GT(position, 0);
}

TEST(InvoiceXml, ReadsAddressAttributes)
{
    // Two elements share attribute names such as commune and fax, so reading the wrong element
    // would show at once in the values.
    const QString text = "<x><adresse-ch code-postal=\"75001\" commune=\"PARIS\" fax=\"\"/>"
                         "<adresse-usager residence-batiment=\"LES PINS\" numero-libelle=\"3 RUE HAUTE\" "
                         "lieu-dit=\"LD\" code-postal=\"13100\" commune=\"AIX\" telephone=\"0442\" fax=\"0443\" "
                         "mel=\"a@b.fr\"/></x>";
    const kvb::InvoiceAddress office = kvb::RecupereAdresse("adresse-ch", text);
    EXPECT_EQ(office.postcode, "75001");
    EXPECT_EQ(office.commune, "PARIS");
    EXPECT_EQ(office.fax, "");
    // Joining the five fields checks in one go that each of them is empty, since the element has
    // none of these attributes.
    EXPECT_EQ(office.residence + office.street + office.locality + office.telephone + office.mail, "");
    const kvb::InvoiceAddress user = kvb::RecupereAdresse("adresse-usager", text);
    EXPECT_EQ(QStringList({user.residence, user.street, user.locality, user.postcode, user.commune, user.telephone,
                           user.fax, user.mail}),
              (QStringList{"LES PINS", "3 RUE HAUTE", "LD", "13100", "AIX", "0442", "0443", "a@b.fr"}));
    const kvb::InvoiceAddress none = kvb::RecupereAdresse("adresse-usager", "<adresse-ch commune=\"X\"/>");
    EXPECT_EQ(none.commune, "");
    // Prefixes are not removed by this reader, so a prefixed element counts as absent. The two
    // cases below end without a closing quote and have a value without quotes; both read as empty.
    EXPECT_EQ(kvb::RecupereAdresse("adresse-ch", "<v201:adresse-ch commune=\"X\"/>").commune, "");
    EXPECT_EQ(kvb::RecupereAdresse("adresse-ch", "<adresse-ch commune=\"X").commune, "");
    EXPECT_EQ(kvb::RecupereAdresse("adresse-ch", "<adresse-ch commune=X/>").commune, "");
}

TEST(InvoiceXml, DetailRowsFollowTheInvoiceDate)
{
    // The formality keeps its year, code and sequence inside ref-depot, while the prorogation has
    // them directly under itself. The amounts are a zero, a real number and a text, one for each
    // way a line can be treated.
    const QString text = "<formalite><libelle-piece>VENTE</libelle-piece><date-redaction-acte>2012-03-05"
                         "</date-redaction-acte><ref-depot><annee>2012</annee><code>P</code><sequence>12</sequence>"
                         "</ref-depot><ref-enliassement><annee>2012</annee><lettre-enliassement>D"
                         "</lettre-enliassement><numero-enliassement>9</numero-enliassement></ref-enliassement>"
                         "<date-liquidation>06/03/2012</date-liquidation><montant-plus-value>0.00</montant-plus-value>"
                         "<montant-salaires>15.00</montant-salaires><montant-frais-formalite>abc"
                         "</montant-frais-formalite></formalite>"
                         "<prorogation><libelle-piece>PROROGATION</libelle-piece><annee>2011</annee><code>Q</code>"
                         "<sequence>4</sequence><majoration-salaires>2.5</majoration-salaires></prorogation>";
    const std::vector<kvb::InvoiceDetailRow> before = kvb::ReadInvoiceDetail(text, QDate(2012, 12, 31));
    ASSERT_EQ(before.size(), 2u);
    // An amount of 0.00 drops its line altogether, but one that is no number keeps its label:
    // three amounts give two labels.
    EXPECT_EQ(before[0].labels, (QStringList{"Montant salaires", "Montant frais formalite"}));
    EXPECT_EQ(before[0].reference, "2012 P 12");
    EXPECT_EQ(before[0].bundle, "2012 D 9");
    EXPECT_EQ(before[1].labels, QStringList{"Majoration salaires"});
    EXPECT_EQ(before[1].reference, "2011 Q 4");
    EXPECT_EQ(before[1].filing, "");
    // Every label and every amount ends with a line break, so the two cells stay level line by
    // line. The unreadable second amount is an empty line, not a missing one.
    const QStringList cells = kvb::InvoiceDetailCells(before[0]);
    EXPECT_EQ(cells, (QStringList{"VENTE\r\n du 05/03/2012", "2012 P 12", "06/03/2012",
                                  "Montant salaires\r\nMontant frais formalite\r\n", "15,00\r\n\r\n"}))
        << "an amount that is not a number shows empty";
    // The first day of 2013 already takes the new wording, and so does a missing date.
    for (const QDate& date : {QDate(2013, 1, 1), QDate()})
        EXPECT_EQ(kvb::ReadInvoiceDetail(text, date)[1].labels, QStringList{"Majoration CSI"});
}

TEST(InvoiceXml, DamagedTextsReadAsEmptyValues)
{
    const QString valid = "<facture><solde>10.00</solde><formalite><montant-TFCTC>1.00</montant-TFCTC></formalite>"
                          "<adresse-ch commune=\"AIX\"/></facture>";
    // The loop gives every beginning of the valid text, from the empty string up to the text less
    // its last character, so a cut falls inside each tag, value and attribute.
    QStringList texts;
    for (qsizetype cut = 0; cut < valid.size(); ++cut)
        texts += valid.left(cut); // every truncation
    texts += "<formalite><formalite><formalite>";
    texts += "</formalite></formalite><formalite>";
    texts += "<solde><solde></solde";
    texts += "<v201:formalite>A</v201:formalite>";
    // The global generator is seeded anew at each start, so these inputs differ from run to run
    // and running the test again does not bring back the same bytes.
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < 200; ++i) {
        QByteArray bytes(int(random->bounded(1, 400)), '\0');
        for (char& byte : bytes)
            byte = char(random->bounded(256));
        // Every second text gets real tags among its random bytes, to bring the readers past their
        // first search. No inserted tag contains a letter replaced after it, so the tags stay
        // whole.
        if (i % 2)
            bytes.replace('a', "<formalite>").replace('b', "</formalite>").replace('c', "<solde>");
        // Latin-1 turns each byte into exactly one character, so no byte is lost or merged as
        // invalid.
        texts += QString::fromLatin1(bytes);
    }
    // The first two results are dropped: it is enough that the calls return. The bound on the rows
    // catches a walk that hands out the same block again and again.
    for (const QString& text : texts) {
        kvb::RecupereInfoXml("solde", text);
        kvb::RecupereAdresse("adresse-ch", text);
        const std::vector<kvb::InvoiceDetailRow> rows = kvb::ReadInvoiceDetail(text, QDate());
        EXPECT_LE(rows.size(), size_t(text.size()));
    }
}

TEST(InvoiceXml, ATwentyMegabyteFileIsWalkedOnce)
{
    QString text;
    // The room is taken once, a little above the final size, so that appending does not copy the
    // growing text.
    text.reserve(21 * 1024 * 1024);
    const QString block = "<formalite><libelle-piece>VENTE</libelle-piece><montant-TFCTC>1.00</montant-TFCTC></formalite>";
    // Whole blocks are added, so the size is an exact multiple of the block. With 94 characters
    // each, 223102 blocks are the first to reach 20 * 1024 * 1024.
    while (text.size() < 20 * 1024 * 1024)
        text += block;
    qsizetype position = 1;
    qsizetype count = 0;
    // Each call goes on from where the last one stopped. Searching from the start every time would
    // make the time grow with the square of the number of blocks.
    while (!kvb::RecupereFormalite(text, position).isEmpty())
        ++count;
    EXPECT_EQ(count, text.size() / block.size());
    EXPECT_EQ(kvb::RecupereInfoXml("solde", text), "");
}

} // namespace
