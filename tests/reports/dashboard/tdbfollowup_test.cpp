#include "reports/dashboard/tdbfollowup.h"
#include "reports/dashboard/tdbfollowupprint.h"

#include "core/records/prefs/prefs.h"
#include "print/charts/serieschart.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "platform/uiservices/msgbox.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/dialogscript.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(TdbFollowUpLines, TheOldDashboardTakesItsOwnCodesForBCDKAndTheResult)
{
    const struct {
        int index;
        const char* code;
        const char* oldCode;
    } cases[] = {{0, "N129", "N022"}, {1, "N139", "N023"}, {2, "N149", "N024"}, {3, "N189", "N189"}, {4, "N219", "N219"},
                 {5, "N199", "N071"}, {6, "N259", "N259"}, {7, "N301", "N145"}, {8, "N172", "N172"}, {9, "N169", "N169"}};
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::TdbFollowUpLineOf(c.index, false).code, c.code) << c.index;
        EXPECT_EQ(kvb::TdbFollowUpLineOf(c.index, true).code, c.oldCode) << c.index;
    }
    EXPECT_EQ(kvb::TdbFollowUpLineOf(5, true).title, "Analyse étude : Excédent de couverture - ligne K");
    EXPECT_EQ(kvb::TdbFollowUpLineOf(5, false).title, "Analyse étude : Trésorerie moins dettes à court terme - ligne K");
}

TEST(TdbFollowUpMonths, OnlyTheMonthsInsideThePeriodAreAnalysedFromAndToItsBounds)
{
    const QDate from(2024, 3, 15), to(2024, 5, 10);
    const struct {
        int month;
        bool analysed;
        QDate start, end;
    } cases[] = {{2, false, {}, {}},
                 {3, true, QDate(2024, 3, 15), QDate(2024, 3, 31)},
                 {4, true, QDate(2024, 4, 1), QDate(2024, 4, 30)},
                 {5, true, QDate(2024, 5, 1), QDate(2024, 5, 10)},
                 {6, false, {}, {}}};
    for (const auto& c : cases) {
        QDate start, end;
        EXPECT_EQ(kvb::TdbFollowUpMonth(2024, c.month, from, to, start, end), c.analysed) << c.month;
        if (c.analysed) {
            EXPECT_EQ(start, c.start) << c.month;
            EXPECT_EQ(end, c.end) << c.month;
        }
    }
    QDate start, end;
    for (int m = 1; m <= 12; ++m)
        EXPECT_FALSE(kvb::TdbFollowUpMonth(2024, m, to, from, start, end)) << "a period the wrong way round, month " << m;
}

TEST(TdbFollowUpItems, DailyBarsFillTheDaysBetweenWithZerosAndTheListKeepsTheValues)
{
    const QList<kvb::TdbFollowUpValue> values = {{QDate(2024, 3, 3), 12.5, false}, {QDate(2024, 3, 7), -4, true}};
    const QList<kvb::TdbChartItem> bars = kvb::TdbDailyItems(values, true);
    QStringList labels;
    for (const auto& item : bars)
        labels << item.label;
    EXPECT_EQ(labels, QStringList({"01", "02", "03", "04", "05", "06", "07 j. simpl."}));
    const QList<kvb::TdbChartItem> listed = kvb::TdbChartValueItems(kvb::TdbChartData(bars));
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].label, "03");
    EXPECT_EQ(listed[1].label, "07 j. simpl.");
    EXPECT_EQ(kvb::TdbDailyItems(values, false).last().label, "07") << "the simplified day is said on line C only";
}

TEST(TdbFollowUpItems, TheChartDataTextAndItsValueList)
{
    const QString data = kvb::TdbChartData({{"01", "5,00"}, {"02", "0,00"}, {"", "9,00"}});
    EXPECT_EQ(data, QString("=01=5,00") + QChar(1) + "02=0,00" + QChar(1) + "=9,00" + QChar(1) + "\t");
    const struct {
        QString text;
        int items;
    } cases[] = {{data, 1}, {QString(), 0}, {QStringLiteral("=A=3"), 1}, {QStringLiteral("A"), 0}, {QStringLiteral("=\t"), 0},
                 {QString("===") + QChar(1) + QChar(1), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::TdbChartValueItems(c.text).size(), c.items) << c.text.toStdString();
}

TEST(TdbFollowUpItems, MonthlyBarsNameTheDayOfTheLastValueOrTheMonthAlone)
{
    double values[12] = {};
    QString days[12];
    values[3] = 8;
    days[3] = "25";
    const QList<kvb::TdbChartItem> items = kvb::TdbMonthlyItems(2024, values, days);
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items[0].label, "janv.");
    EXPECT_EQ(items[3].label, "25 avr.");
}

TEST(TdbFollowUpSubtitles, TheModeTheOptionAndTheNoValuePageFromTheFirstOfJanuary)
{
    EXPECT_EQ(kvb::TdbFollowUpSubtitle(false, QDate(2024, 3, 15), QDate(2024, 3, 31), 0),
              "Analyse quotidienne du 15.03.2024 au 31.03.2024 : Toutes les valeurs");
    EXPECT_EQ(kvb::TdbFollowUpSubtitle(true, QDate(2024, 1, 1), QDate(2024, 5, 10), 2),
              "Analyse mensuelle du 01.01.2024 au 10.05.2024 : Valeurs négatives");
    EXPECT_EQ(kvb::TdbNoValueSubtitle("Analyse quotidienne du 01.05.2024 au 10.05.2024 : Valeurs positives", 2024),
              "Analyse quotidienne du 01.01.2024 au 10.05.2024 : Valeurs positives");
}

class TdbFollowUpPrint : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/05/2024");
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        previousDrawer = kvb::InstallSeriesChartDrawer([this](kvb::ChartKind, const QString& values, QSize size, int) {
            charts << values;
            return size;
        });
    }
    void TearDown() override
    {
        kvb::InstallSeriesChartDrawer(std::move(previousDrawer)); // the print windows' of the whole run
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    void keep(const QDate& day, const QString& code, double value)
    {
        db.Execute("INSERT INTO VALENR ([DATE], VAR, VAL) VALUES (?, ?, ?)", {day, code, value});
    }

    // The texts of a job of the test's own, with the page they are on.
    QStringList print(kvb::TdbFollowUpRequest request)
    {
        kvb::OpenPrintJob(QStringLiteral("Suivi"));
        kvb::PrintTdbFollowUp(request);
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        static const QRegularExpression text(QStringLiteral("^text (-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+) \\[(.*)\\] -?\\d+$"));
        QStringList found;
        int page = 0;
        for (const QString& call : sink.calls) {
            page += call.startsWith(QStringLiteral("page ")) ? 1 : 0;
            const QRegularExpressionMatch m = text.match(call);
            if (m.hasMatch())
                found << QStringLiteral("%1:%2").arg(page).arg(m.captured(5));
        }
        return found;
    }

    QStringList charts;
    kvb::SeriesChartDrawer previousDrawer;
};

TEST_F(TdbFollowUpPrint, ADailyChartPerMonthWithValuesAndTheOtherMonthsOnANoValuePage)
{
    keep(QDate(2024, 4, 3), "N139", 100);
    keep(QDate(2024, 4, 7), "N139", 250);
    keep(QDate(2024, 4, 7), "N129", 999);
    kvb::TdbFollowUpRequest request;
    request.lines[1] = true;
    request.fromDate = "15/03/2024";
    request.toDate = "10/05/2024";
    request.title = "Inspection comptable";
    const QStringList texts = print(request);
    ASSERT_EQ(charts.size(), 1) << "April only";
    EXPECT_TRUE(charts[0].startsWith(QString("=01=")));
    EXPECT_TRUE(texts.contains("1:Analyse quotidienne du 01.04.2024 au 30.04.2024 : Toutes les valeurs")) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains("1:03 :"));
    EXPECT_TRUE(texts.contains("1:07 :"));
    EXPECT_FALSE(texts.contains("1:01 :")) << "no zero in the list";
    EXPECT_TRUE(texts.contains("2:Analyse quotidienne du 15.03.2024 au 31.03.2024 : Toutes les valeurs NÉANT"));
    EXPECT_TRUE(texts.contains("2:Analyse quotidienne du 01.05.2024 au 10.05.2024 : Toutes les valeurs NÉANT"));
    EXPECT_TRUE(texts.contains("2:Analyse quotidienne du 01.01.2024 au 10.05.2024 : Toutes les valeurs"));
}

TEST_F(TdbFollowUpPrint, MonthEndValuesOfAFilterAreAskedForAndTheMonthKeepsItsLastSuchValue)
{
    keep(QDate(2024, 2, 10), "N199", 40);
    keep(QDate(2024, 2, 28), "N199", -5);
    kvb::TdbFollowUpRequest request;
    request.lines[5] = true;
    request.monthEndOnly = true;
    request.option = 1;
    request.fromDate = "01/01/2024";
    request.toDate = "15/05/2024";
    request.title = "Inspection comptable";
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, QStringLiteral("Dernières valeurs positives de chaque mois"));
        EXPECT_TRUE(print(request).isEmpty());
    }
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Dernières valeurs positives"));
    const QStringList texts = print(request);
    ASSERT_EQ(charts.size(), 1);
    EXPECT_TRUE(charts[0].contains(QString("10 févr.=40,00"))) << charts[0].toStdString();
    EXPECT_TRUE(texts.contains("1:Analyse mensuelle du 01.01.2024 au 15.05.2024 : Valeurs positives"));

    charts.clear();
    request.lines = {};
    request.lines[8] = true;
    request.option = 0;
    EXPECT_TRUE(print(request).contains("1:Analyse mensuelle du 01.01.2024 au 15.05.2024 : Toutes les valeurs NÉANT"));
    EXPECT_TRUE(charts.isEmpty());
}

} // namespace
