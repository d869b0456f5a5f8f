// The lists of farm leases: which leases each list holds and in what order, the VAT filter, and
// the print from the lease window's list view (its question, one page of 59 leases at most, the
// first party once a group).
#include "core/files/progresswindow.h"
#include "farm/prints/farmleaselist.h"
#include "farm/prints/farmleasesheet.h"
#include "print/job/printjob.h"
#include "print/job/printjobplayer.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/core/questionscript.h"
#include "tests/farm/ui/fbailfermfixture.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/support/qstringprint.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using kvb::farm::FarmLeaseListRows;

class FarmLeaseListTest : public kvbtest::FBailFermTest {
protected:
    void SetUp() override
    {
        FBailFermTest::SetUp();
        other = addAccount("4113", "000043", "ALLARD MARC");
        lease("00001", tenant, 1, 2, QDate(2020, 10, 1));
        lease("00002", other, 0, 1, QDate(2019, 1, 1));
        lease("00003", tenant, 1, 1, QDate(2021, 3, 1));
    }
    void lease(const QString& nobail, qint32 numloc, int nini, int taxe, const QDate& start)
    {
        const qint32 num = addLease(nobail);
        db.Execute("UPDATE BAILFERM SET NUMLOC=?, NUMPROP=?, NINI=?, TAXE=?, DTDEB=? WHERE NUM=?", {numloc, owner, nini, taxe, start, num});
    }
    static QStringList rows(int list, bool vatOnly)
    {
        QStringList texts;
        for (const kvb::farm::FarmLeaseListRow& row : FarmLeaseListRows(list, vatOnly))
            texts << QStringList{row.noBail, row.firstParty, row.secondParty, row.start.toString("dd.MM.yyyy"),
                                 row.collected ? "oui" : "non"}
                         .join(u'|');
        return texts;
    }
    qint32 other = 0;
};

TEST_F(FarmLeaseListTest, EachListItsLeasesInTheFirstPartysOrder)
{
    const QString martin = "4113-000042 MARTIN PAUL";
    const QString allard = "4113-000043 ALLARD MARC";
    const QString dupont = "4114-000007 DUPONT JEAN";
    const struct {
        int list;
        bool vatOnly;
        QStringList expected;
    } cases[] = {
        {1, false, {"00002|" + allard + "|" + dupont + "|01.01.2019|non", "00001|" + martin + "|" + dupont + "|01.10.2020|oui",
                    "00003|" + martin + "|" + dupont + "|01.03.2021|oui"}},
        {2, false, {"00001|" + dupont + "|" + martin + "|01.10.2020|oui", "00002|" + dupont + "|" + allard + "|01.01.2019|non",
                    "00003|" + dupont + "|" + martin + "|01.03.2021|oui"}},
        {3, false, {"00001|" + dupont + "|" + martin + "|01.10.2020|oui", "00003|" + dupont + "|" + martin + "|01.03.2021|oui"}},
        {4, false, {"00002|" + dupont + "|" + allard + "|01.01.2019|non"}},
        {2, true, {"00002|" + dupont + "|" + allard + "|01.01.2019|non", "00003|" + dupont + "|" + martin + "|01.03.2021|oui"}},
        {5, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(c.list, c.vatOnly), c.expected) << c.list << " " << c.vatOnly;
    EXPECT_EQ(kvb::farm::FarmLeaseListTitles(3, true).subtitle, "Par propriétaire - Avec encaissement - Soumis à TVA");
}

TEST_F(FarmLeaseListTest, TheListViewPrintsTheChosenList)
{
    for (int i = 4; i <= 70; ++i)
        lease(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), tenant, 1, 2, QDate(2022, 1, 1));
    kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    kvbtest::RentPrintOutput output;
    kvb::InstallOutputWindows(&output);
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    kvb::farm::FBailFerm& window = open();
    {
        kvbtest::QuestionScript questions;
        questions.Answer(21, 1, {}, {{"Option1(28)", true}});
        window.SSCommand1_Click(8);
        EXPECT_EQ(questions.LastShown().texts.value("Option1(28)"), "Liste des baux par locataire");
        EXPECT_EQ(questions.LastShown().texts.value("Check7"), "Baux soumis à TVA seulement");
    }
    EXPECT_EQ(output.titles, QStringList{"Liste des baux"});
    EXPECT_EQ(output.pdfs, 1);
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    EXPECT_EQ(sink.calls.filter(QRegularExpression("^page ")).size(), 2) << "70 leases, 59 a page";
    EXPECT_EQ(sink.calls.filter("[4113-000042 MARTIN PAUL]").size(), 2) << "once a group on each page";
    EXPECT_TRUE(sink.calls.contains("text 640,124,730,138 [Sans encaiss./rel.] 0")) << "the first lease, not collected";
    {
        kvbtest::QuestionScript questions;
        questions.Answer(21, 1, {}, {{"Option1(15)", true}, {"Check7", true}});
        window.SSCommand1_Click(8);
    }
    EXPECT_EQ(output.titles, (QStringList{"Liste des baux", "Liste des fiches de bail"}));
    kvb::InstallReportLastEntryNo(nullptr);
    kvb::InstallOutputWindows(nullptr);
    kvbtest::StopPrintEngine();
}

// The progress window of the print, its "Annuler" pressed after the first lease.
class StoppedProgress : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { captions << caption; }
    void ShowCancellable(const QString& caption) override { captions << caption; }
    void SetText(const QString& text) override { texts << text; }
    void Unload() override {}
    bool StopRequested() const override { return !texts.isEmpty(); }
    QStringList captions;
    QStringList texts;
};

TEST_F(FarmLeaseListTest, AStoppedPrintIsNotOutput)
{
    kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    kvbtest::RentPrintOutput output;
    kvb::InstallOutputWindows(&output);
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    StoppedProgress progress;
    kvb::InstallProgressWindow(&progress);
    kvb::farm::PrintFarmLeaseList(2, false);
    kvb::farm::PrintFarmLeaseSheets(0);
    kvb::InstallProgressWindow(nullptr);
    EXPECT_EQ(progress.captions, (QStringList{"Liste des baux", "Liste des fiches de bail"}));
    EXPECT_EQ(progress.texts.value(0), "Préparation des données...,00 %");
    EXPECT_EQ(output.titles, (QStringList{"Liste des baux", "Liste des fiches de bail"})) << "both asked";
    EXPECT_EQ(output.pdfs, 0) << "neither output";
    kvb::InstallReportLastEntryNo(nullptr);
    kvb::InstallOutputWindows(nullptr);
    kvbtest::StopPrintEngine();
}

} // namespace
