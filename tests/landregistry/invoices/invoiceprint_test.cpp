// The e-invoice facsimile read back from its print job: the cutting of piece texts and transfer
// labels, the office title and wage labels by the 2013 date, the totals, the sections present
// only with transfers, and the page broken past line 56.
#include "landregistry/invoices/invoiceprint.h"
#include "print/job/printjob.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The number goes into both the piece text and the deposit sequence, so a test can find one
// formality on the page by "ACTE n". The extra elements are placed just before the closing tag.
QByteArray formality(int i, const char* extra = "")
{
    return QByteArray("<formalite><libelle-piece>ACTE ") + QByteArray::number(i)
        + "</libelle-piece><ref-depot><annee>2012</annee><code>P</code><sequence>" + QByteArray::number(i)
        + "</sequence></ref-depot><montant-salaires>15.00</montant-salaires>" + extra + "</formalite>";
}

class InvoicePrintTest : public kvbtest::PrintJobTest {
protected:
    // Writes the body as an invoice, prints it into a job and plays the job back as one string per
    // drawing call. The job is closed before it is played. The file name is the same each time, so
    // a test may print several invoices in turn, each replacing the one before.
    QStringList print(const QByteArray& body)
    {
        makeFile("fac/TELEACTES_FACTURE_V4_1.xml", "<facture>" + body + "</facture>");
        kvb::OpenPrintJob("Facture");
        kvb::NewPrintPage();
        EXPECT_TRUE(kvb::ImprimeFacture(path("fac/TELEACTES_FACTURE_V4_1.xml")));
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(jobPath(), sink);
        return sink.calls;
    }

    static QStringList texts(const QStringList& calls) { return calls.filter("text "); }
};

TEST(InvoicePrintCutting, PieceTextsAndTransferLabels)
{
    // Up to 28 characters stay on one line. Beyond that a line takes 27, and the third takes all
    // that is left: 56 gives 27, then 29 are left, so 27 and 2; 90 gives 27, 27 and 36. An empty
    // text still gives one empty line.
    const struct {
        int size;
        QList<int> lines;
    } pieces[] = {{28, {28}}, {29, {27, 2}}, {55, {27, 28}}, {56, {27, 27, 2}}, {90, {27, 27, 36}}, {0, {0}}};
    for (const auto& c : pieces) {
        QList<int> sizes;
        for (const QString& line : kvb::InvoicePieceLines(QString(c.size, u'P')))
            sizes << int(line.size());
        EXPECT_EQ(sizes, c.lines) << c.size;
    }
    // A label of 31 characters is kept whole, though a longer one is cut at 30: 32 characters
    // become 30 and 2.
    EXPECT_EQ(kvb::InvoiceTransferLabelLines(QString(31, u'L')), QStringList{QString(31, u'L')});
    // Blanks at the start of the second line are dropped, so "FIN" begins at the left edge.
    EXPECT_EQ(kvb::InvoiceTransferLabelLines(QString(30, u'L') + "   FIN"), (QStringList{QString(30, u'L'), "FIN"}));
    EXPECT_EQ(kvb::InvoiceTransferLabelLines(QString(32, u'L')), (QStringList{QString(30, u'L'), "LL"}));
}

TEST_F(InvoicePrintTest, OfficeTitleAndWageLabelsFollowTheDate)
{
    const struct {
        const char* date;
        const char* title;
        const char* wages;
    } cases[] = {
        {"2012-12-31", "CONSERVATION DES HYPOTHEQUES", "Montant salaires"},
        {"2013-01-01", "SERVICES DE LA PUBLICITE FONCIERE", "Montant CSI"},
    };
    // The two dates are the last day of the old wording and the first day of the new one. The body
    // needs a formality, since the wage label belongs to its amounts. The brackets in the searched
    // text are the ones put around each printed text, so the whole text has to match.
    for (const auto& c : cases) {
        const QString text = texts(print("<date-facture>" + QByteArray(c.date) + "</date-facture>" + formality(1))).join('\n');
        EXPECT_TRUE(text.contains(QString("[") + c.title + "]")) << c.date;
        EXPECT_TRUE(text.contains(QString("[") + c.wages + "]")) << c.date;
    }
    // A null date given directly selects the old title, whereas an invoice printed without a date
    // takes the title of the current day. The replacement by today therefore happens before the
    // title is chosen.
    EXPECT_EQ(kvb::InvoiceOfficeTitle(QDate()), "CONSERVATION DES HYPOTHEQUES");
    const QString undated = texts(print(formality(1))).join('\n');
    EXPECT_TRUE(undated.contains("[SERVICES DE LA PUBLICITE FONCIERE]")) << "no date: today";
}

TEST_F(InvoicePrintTest, TotalsAndSectionsWithoutTransfers)
{
    const QStringList calls = texts(print("<date-facture>2014-02-03</date-facture><montant-total-liquidation>0.00"
                                          "</montant-total-liquidation><solde>1234.5</solde>"
                                          "<mention-cnil>Loi\xc2\xa0informatique</mention-cnil>"
                                          + formality(1)));
    const QString text = calls.join('\n');
    EXPECT_TRUE(text.contains("[Le 03 février 2014]")) << text.toStdString();
    // The totals of the facsimile differ here from the cells of the invoice list, where an amount
    // of 0.00 is shown empty.
    EXPECT_TRUE(text.contains("[0,00] 2")) << "a total of 0.00 still prints";
    EXPECT_TRUE(text.contains("[1 234,50] 2"));
    // The invoice holds no provisions total, and the label is printed all the same.
    EXPECT_TRUE(text.contains("[Total provisions ] 1"));
    EXPECT_FALSE(text.contains(QString::fromUtf8("Opérations portées sur votre compte")));
    // The notice at line 60, its "Â" removed.
    EXPECT_TRUE(text.contains(QString::fromUtf8("text 40,1060,740,1077 [Loi\u00a0informatique] 1")))
        << text.toStdString();
}

TEST_F(InvoicePrintTest, TransfersAreListedWithTheirLabelsCut)
{
    // The body holds one associated transfer and no formality. Its label of 32 characters is one
    // past the limit, so it must come out on two lines.
    const QString text = texts(print("<virement-associe><numero>V1</numero><reference-externe>R1</reference-externe>"
                                      "<libelle>" + QByteArray(32, 'L') + "</libelle><date>2014-01-02</date>"
                                      "<montant-virement>12.5</montant-virement></virement-associe>"))
                             .join('\n');
    EXPECT_TRUE(text.contains(QString::fromUtf8("[Opérations portées sur votre compte] 1")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("[Virement(s) associé(s) sur ce dossier :]")));
    // The heading for provision transfers depends on transfers of that kind, not on there being a
    // transfer at all.
    EXPECT_FALSE(text.contains("Virement(s) en provision"));
    EXPECT_TRUE(text.contains("[" + QString(30, u'L') + "]"));
    EXPECT_TRUE(text.contains("[LL]"));
    EXPECT_TRUE(text.contains("[02/01/2014]"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("[Virement annoncé : 12,50]")));
}

TEST_F(InvoicePrintTest, ARowPastLine56GoesToTheNextPage)
{
    // Each formality takes one row. Starting at row 25, 32 of them reach row 56, and the other 8
    // go to the second page.
    QByteArray body;
    for (int i = 1; i <= 40; ++i)
        body += formality(i);
    const QStringList calls = print(body);
    const int pageBreak = int(calls.indexOf(QRegularExpression("^text .*\\[suite page suivante...\\] 2$")));
    ASSERT_GE(pageBreak, 0);
    // Rows are 17 units high and start at 40, so row 60 is at 40 + 17 * 60 = 1060 and ends at
    // 1077. The mention of a following page sits there, below the last row.
    EXPECT_TRUE(calls[pageBreak].startsWith("text 40,1060,740,1077")) << calls[pageBreak].toStdString();
    // Rows 25 to 56 on the first page (32 formalities), the 33rd at line 8 of the second.
    const QString thirtyThird = calls.filter("[ACTE 33]").value(0);
    EXPECT_TRUE(thirtyThird.startsWith("text 45,176,")) << thirtyThird.toStdString();
    // Row 56 is at 40 + 17 * 56 = 992, the last row allowed; row 8 in the check above is at 40 +
    // 17 * 8 = 176.
    EXPECT_TRUE(calls.filter("[ACTE 32]").value(0).startsWith("text 45,992,"));
    EXPECT_EQ(calls.filter(QRegularExpression("^page ")).size(), 2);
}

} // namespace
