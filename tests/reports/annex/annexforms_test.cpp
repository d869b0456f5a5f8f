/*
 * Checks how the multi-page annex forms are cut into pages and what CalcAnnexe prints on them. The
 * first two tests look at the page plans alone, without a database. The fixture then writes small
 * layout and formula files into the data folder, runs CalcAnnexe into a print job, and replays the
 * closed job to compare page marks and texts. The layout files must be written before the form is
 * printed.
 */
#include "core/settings/officearea.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexforms.h"
#include "reports/annex/annexprint.h"
#include "tests/print/pagelayoutwriter.h"
#include "tests/print/printjobfixture.h"
#include "tests/reports/annex/annexfixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace {

// Rows are numbered from 1 in their repertory field, so a row lost, repeated or out of order shows
// up as a wrong number.
QList<kvb::PervalRow> pervalRows(int count)
{
    QList<kvb::PervalRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QString::number(i), QString(), QString()});
    return rows;
}

TEST(PervalPages, EightRowsFirstFourteenInTheMiddleAtMostTwoLast)
{
    const struct {
        int rows;
        // Eight rows go on the first page, and a last page always follows, even empty. With 10
        // rows the 2 left fit on it; with 11 the 3 left are too many, so they take a middle page
        // and the last one stays empty. 40 rows split as 8+14+14+4, then an empty last page. No
        // rows give no pages.
        QList<qsizetype> pages;
    } cases[] = {
        {0, {}}, {1, {1, 0}}, {8, {8, 0}}, {9, {8, 1}}, {10, {8, 2}}, {11, {8, 3, 0}}, {24, {8, 14, 2}}, {40, {8, 14, 14, 4, 0}},
    };
    for (const auto& c : cases) {
        const QList<QList<kvb::PervalRow>> pages = kvb::PervalPagesOf(pervalRows(c.rows));
        QList<qsizetype> sizes;
        // The counter runs on across the pages of a case, which checks the order over page breaks
        // too.
        int next = 1;
        for (const auto& page : pages) {
            sizes.append(page.size());
            for (const kvb::PervalRow& row : page)
                EXPECT_EQ(row.repertory, QString::number(next++)) << c.rows << " rows: in order, none twice";
        }
        EXPECT_EQ(sizes, c.pages) << c.rows << " rows";
    }
}

TEST(CrpcenPages, TheFormOfTheOfficesArea)
{
    // The flag chooses the form: four pages without it, three with it. A page with an empty layout
    // name is a picture with no fields to fill in.
    const QList<kvb::AnnexPage> general = kvb::CrpcenPages(false);
    ASSERT_EQ(general.size(), 4);
    EXPECT_EQ(general[0].picture, "CRPCEN1.GIF");
    EXPECT_EQ(general[2].layout, "CRPCEN3.for");
    EXPECT_TRUE(general[3].layout.isEmpty()) << "the last picture alone";
    const QList<kvb::AnnexPage> alsace = kvb::CrpcenPages(true);
    ASSERT_EQ(alsace.size(), 3);
    EXPECT_EQ(alsace[0].layout, "CRPCEN-AM1.for");
    EXPECT_TRUE(alsace[1].layout.isEmpty());
    EXPECT_EQ(alsace[2].picture, "CRPCEN-AM3.GIF");
}

// The forms printed by CalcAnnexe into a job, their layout files each holding a few field codes.
class AnnexForms : public kvbtest::AnnexOfficeTest {
protected:
    void SetUp() override
    {
        // The office data and its folders come first, since the print engine gets its work folder
        // from them. TearDown goes the other way round.
        AnnexOfficeTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    }
    void TearDown() override
    {
        // Invoice number and form flag sit in shared layout values and would otherwise carry over
        // into the next test.
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        kvbtest::StopPrintEngine();
        AnnexOfficeTest::TearDown();
    }

    // Writes one text item per code, the next one 6 lower than the last, so the texts keep the
    // order of the codes. A failed write is fatal for this helper alone; the calling test goes on.
    void writeLayout(const QString& name, const QStringList& codes)
    {
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        kvb::PageLayoutFile layout;
        layout.LayoutVersion = 2;
        float y = 10;
        for (const QString& code : codes) {
            layout.Texts.append(kvbtest::LayoutText(15, y, 60, 5, code));
            y += 6;
        }
        ASSERT_TRUE(kvbtest::WritePageLayout(path(QStringLiteral("data/Anx/") + name), kvbtest::EncodePageLayout(layout)));
    }

    // What CalcAnnexe printed, one text per entry, pages as "page n".
    QStringList print(const QString& code, qint16 mode, bool expected = true)
    {
        // The job is opened and closed even when a refusal is expected, so the replay then reads a
        // job without texts.
        kvb::OpenPrintJob(QStringLiteral("Formulaire"));
        EXPECT_EQ(kvb::CalcAnnexe(code, "15/04/2024", QString(), mode, db), expected) << code.toStdString();
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList shown;
        // Page marks are kept whole. From a text call the part between the first "[" and the last
        // "]" is taken and trimmed, and empty texts are dropped, so an unfilled field leaves no
        // entry.
        for (const QString& call : sink.calls) {
            if (call.startsWith(QLatin1String("page ")))
                shown.append(call);
            else if (call.startsWith(QLatin1String("text ")) && !call.contains(QLatin1String(" [] ")))
                shown.append(call.mid(call.indexOf(u'[') + 1, call.lastIndexOf(u']') - call.indexOf(u'[') - 1).trimmed());
        }
        return shown;
    }
};

TEST_F(AnnexForms, ThePervalInvoiceSpreadsItsRowsOverItsPages)
{
    // i % 9 + 1 keeps the day to one digit after the "0": row 1 gets 02/03/2024 and row 9 gets
    // 01/03/2024. Padded numbers such as R09 and R10 also sort correctly as text.
    for (int i = 1; i <= 10; ++i) {
        db.Execute("INSERT INTO PERVAL (NFACT, NOREP, [DATE], [DESC], ETAT) VALUES (?, ?, ?, ?, 1)",
                   {QStringLiteral("F0012"), QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0')),
                    platform::CDate(QStringLiteral("0%1/03/2024").arg(i % 9 + 1)), QStringLiteral("VENTE %1").arg(i)});
    }
    // A row of another invoice, which must not turn up in the print of F0012.
    db.Execute("INSERT INTO PERVAL (NFACT, NOREP, [DESC], ETAT) VALUES ('F0099', 'X', 'AUTRE', 1)");
    writeLayout("PERVALP1.for", {"[PERV_FOLIO", "[PERV_NOFACT", "[PERV_R1", "[PERV_D1", "[PERV_R8"});
    writeLayout("PERVALP2.for", {"[PERV_FOLIO", "[PERV_R1"});
    // Ten rows split as 8 and 2, so the last page's layout follows the first directly and the
    // middle one is not used. Row codes count within the page: PERV_R1 is R09 on the second page,
    // and PERV_R3 has no row and prints nothing.
    writeLayout("PERVALP3.for", {"[PERV_FOLIO", "[PERV_R1", "[PERV_R2", "[PERV_R3"});
    kvb::LayoutValues().Perval.InvoiceNo = QStringLiteral("F0012");
    EXPECT_EQ(print("PERVALF", 0),
              QStringList({"page 1", "Folio 1", "F0012", "R01", "02/03/2024", "R08", "page 2", "Folio 2", "R09", "R10"}));

    kvb::LayoutValues().Perval.InvoiceNo = QStringLiteral("F0404");
    EXPECT_TRUE(print("PERVALF", 0).isEmpty()) << "an invoice without rows prints nothing";
}

TEST_F(AnnexForms, TheCsnFormIsRefusedWhenItsBalanceSheetDoesNotBalance)
{
    const QStringList pages = {"CSNP1.for", "CSNP2.for", "CSNP3.for", "CSNP3'.for", "CSNP4.for", "CSNP5.for", "CSNP6.for", "CSNP7.for"};
    for (const QString& page : pages)
        writeLayout(page, {"[LADR0", "[900"});
    kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE TEST"));

    // The 2 200 in the message is the 1 500 debit balance of the first bank plus 700 of fees. The
    // second bank is in credit, and SD leaves it out.
    writeFormulas("CSN", "N900=NUM512SD\r\nN220=NUM7061\r\n");
    {
        kvbtest::DialogScript dialogs;
        // The script lives in this block alone, so it covers the refused run and not the later
        // ones.
        dialogs.AnswerMsgBox(platform::ui::vbOK,
                             "La différence entre l'actif et le passif du bilan est de -2 200,00.\r\nLancez la 'Vérification du plan "
                             "comptable' par le menu 'Utilitaires' pour déterminer le(s) compte(s) mal numéroté(s).");
        EXPECT_TRUE(print("CSN", 0, false).isEmpty());
    }

    // N220 is now the opposite of N900, the two offset each other and the check passes without a
    // message.
    writeFormulas("CSN", "N900=NUM512SD\r\nN220=0-N900\r\n");
    EXPECT_TRUE(print("CSN", -1).isEmpty()) << "computed and checked only";
    const QStringList printed = print("CSN", 0);
    // The office name is expected once per page of the form, so its count equals the number of
    // layouts.
    EXPECT_EQ(printed.count(QStringLiteral("ETUDE TEST")), pages.size());
    EXPECT_TRUE(printed.contains(QStringLiteral("page 8")));
}

TEST_F(AnnexForms, TheCrpcenAndConsignationFormsReadTheDeclarationsCells)
{
    // The same line code gets a different text in the two tables, so the printed text tells which
    // table was read.
    db.Execute("INSERT INTO FICCSN (LCODE, TEXTE, TYPE) VALUES ('L12', 'DU FORMULAIRE CSN', 0)");
    db.Execute("INSERT INTO DECLCRP (LCODE, TEXTE, TYPE) VALUES ('L12', 'DE LA DECLARATION', 0)");
    writeLayout("CONSI.for", {"[L12"});
    writeLayout("CSNP1.for", {"[L12"});
    EXPECT_EQ(print("CONSI", 0), QStringList({"page 1", "DE LA DECLARATION"}));
    EXPECT_FALSE(kvb::LayoutValues().CrpcenOrConsignationForm) << "back to the CSN form's cells after the page";

    for (const char* page : {"CRPCEN1.for", "CRPCEN2.for", "CRPCEN3.for"})
        writeLayout(QString::fromLatin1(page), {"[L12"});
    const QStringList crpcen = print("CRPCEN", 0);
    // Three layouts hold the code, hence three texts; the fourth page adds a picture and no text.
    EXPECT_EQ(crpcen.count(QStringLiteral("DE LA DECLARATION")), 3);
    EXPECT_TRUE(crpcen.contains(QStringLiteral("page 4"))) << "the last picture on a page of its own";
}

} // namespace
