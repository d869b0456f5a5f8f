// The DAS2 listing: codes found in the labels, blocks for codes without a directory record or not
// marked for the DAS2, the column each amount goes to, cancellations, groups by category, and the
// print reaching its PDF.
#include "declarations/das2/das2listing.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/das2/das2fixture.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

class Das2ListingTest : public kvbtest::Das2Test {
protected:
    void SetUp() override
    {
        Das2Test::SetUp();
        db.Execute("INSERT INTO CATTIERS (LIB) VALUES ('Avocat')");
        db.Execute("INSERT INTO CATTIERS (LIB) VALUES ('Notaire')");
        const qint32 avocat = qint32(number("SELECT NUM FROM CATTIERS WHERE LIB='Avocat'"));
        party({"ABC", "CABINET ABC", {{"NUMCAT", avocat}, {"SIRET", "44455566600011"}, {"CP", "75001"}, {"LOC", "PARIS"}}});
        party({"OLD", "ANCIEN", {{"D2", 0}, {"IVENTIL", 1}}});
        labelled(5, "D2/ABC FRAIS", -100);
        labelled(6, "DC/ABC DH/ABC X", -50);
        labelled(7, "ANNUL D2/ABC Y", 30);
        labelled(8, "D2/OLD A", -70);
        labelled(9, "DH/XYZ NOTE", -40);
        labelled(10, "D2/PREV Z", -5, QDate(2025, 6, 1));
    }

    static QStringList headings(const kvb::Das2ListingGroup& group)
    {
        QStringList list;
        for (const kvb::Das2ListingBlock& block : group.blocks)
            list << block.heading;
        return list;
    }
};

TEST_F(Das2ListingTest, CodesFromEveryYearInLabelOrder)
{
    EXPECT_EQ(kvb::Das2LabelCodes(), (QStringList{"ABC", "OLD", "PREV", "XYZ"}));
}

TEST_F(Das2ListingTest, TheProgressIsTheShareOfTheCodesHandled)
{
    QList<double> shares;
    kvb::ReadDas2Listing(1, [&shares](double share) {
        shares.append(share);
        return false;
    });
    // Four codes in each of the three groups (none, Avocat, Notaire).
    ASSERT_EQ(shares.size(), 12);
    EXPECT_DOUBLE_EQ(shares.first(), 0.0);
    EXPECT_DOUBLE_EQ(shares.at(6), 0.5);
    EXPECT_DOUBLE_EQ(shares.last(), 11.0 / 12.0);
}

TEST_F(Das2ListingTest, ByCode)
{
    const QList<kvb::Das2ListingGroup> listing = kvb::ReadDas2Listing(0);
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing.at(0).subtitle, "PAR CODE TIERS");
    EXPECT_EQ(headings(listing.at(0)), (QStringList{"ABC", "OLD (Pas coché DAS2)", "XYZ (Absent de l'annuaire)"}));
    const kvb::Das2ListingBlock& abc = listing.at(0).blocks.at(0);
    EXPECT_EQ(abc.identity, (QStringList{"CABINET ABC", "", "", "75001 PARIS",
                                         "N° SIRET : 44455566600011 - Personne morale - Avocat - Ventilation : Commission"}));
    struct Expected {
        qint32 noEcr;
        double amount;
        bool commission;
    };
    const std::vector<Expected> lines{{5, 100, true}, {6, 50, true}, {7, -30, true}};
    ASSERT_EQ(abc.lines.size(), qsizetype(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(abc.lines.at(i).noEcr, lines[i].noEcr);
        EXPECT_DOUBLE_EQ(abc.lines.at(i).amount, lines[i].amount);
        EXPECT_EQ(abc.lines.at(i).commission, lines[i].commission);
    }
    EXPECT_DOUBLE_EQ(abc.commissions, 120);
    EXPECT_DOUBLE_EQ(abc.fees, 0);
    EXPECT_DOUBLE_EQ(listing.at(0).blocks.at(1).fees, 70) << "a fees breakdown";
    EXPECT_TRUE(listing.at(0).blocks.at(2).identity.isEmpty());
    EXPECT_DOUBLE_EQ(listing.at(0).blocks.at(2).fees, 40);
}

TEST_F(Das2ListingTest, LabelsNamingACode)
{
    db.Execute("DELETE FROM ECR");
    struct Case {
        const char* label;
        bool listed; // among ABC's lines
    };
    const std::vector<Case> cases{
        {"D2/ABC AU DEBUT", true},          {"D2/ --- ABC SEPARE", true},    {"FACT/D2/ABC APRES BARRE", true},
        {"FACT D2/ --- ABC SEPARE", true},  {"ANNUL ECR D2/ABC X", true},    {"ANNUL D2/ --- ABC X", true},
        {"dh/abc minuscules", true},        {"FACT D2/ABC SANS BARRE", false}, {"D2/ABC", false},
        {"D2/ABCD AUTRE", false},           {"ANNUL D2/ABCD X", false},
    };
    qint32 noEcr = 20;
    for (const Case& c : cases)
        labelled(noEcr++, c.label, -10);
    const QList<kvb::Das2ListingGroup> listing = kvb::ReadDas2Listing(0);
    QStringList found;
    for (const kvb::Das2ListingGroup& group : listing)
        for (const kvb::Das2ListingBlock& block : group.blocks)
            if (block.heading == "ABC")
                for (const kvb::Das2ListingLine& line : block.lines)
                    found << line.label;
    QStringList expected;
    for (const Case& c : cases)
        if (c.listed)
            expected << c.label;
    EXPECT_EQ(found, expected);
}

TEST_F(Das2ListingTest, ByCategory)
{
    const QList<kvb::Das2ListingGroup> listing = kvb::ReadDas2Listing(1);
    ASSERT_EQ(listing.size(), 2);
    EXPECT_EQ(listing.at(0).subtitle, "CATEGORIE INDETERMINEE");
    EXPECT_EQ(headings(listing.at(0)), (QStringList{"OLD (Pas coché DAS2)", "XYZ (Absent de l'annuaire)"}));
    EXPECT_EQ(listing.at(1).subtitle, "CATEGORIE 'Avocat'");
    EXPECT_EQ(headings(listing.at(1)), QStringList{"ABC"});
    EXPECT_FALSE(listing.at(1).blocks.at(0).identity.last().contains("Avocat")) << "the category is the page's";
}

TEST_F(Das2ListingTest, PrintReachesThePdf)
{
    kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    kvbtest::PdfOutput output;
    kvb::InstallOutputWindows(&output);
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    kvb::PrintListingDAS2(0);
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    kvb::InstallOutputWindows(nullptr);
    kvb::InstallReportLastEntryNo(nullptr);
    kvbtest::StopPrintEngine();
    EXPECT_EQ(output.titles, QStringList{"Listing DAS2"});
    EXPECT_EQ(output.pdfs, 1);
    const QString all = sink.calls.join(u'\n');
    for (const char* text : {"Tiers : ", "XYZ (Absent de l'annuaire)", "TOTAUX", "120,00", "COMMISSIONS", "000005"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;
}

} // namespace
