#include "closing/euro/accountconversion.h"
#include "closing/euro/feedataconversion.h"
#include "closing/euro/feefileconversion.h"
#include "closing/euro/rentdataconversion.h"
#include "rents/data/leasecodes.h"
#include "tests/entry/postingdbfixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TEST(EuroSwitchOverDay, FirstOfTheNextMonthExceptAFirstOfJanuary)
{
    const QList<std::pair<QString, QString>> cases = {
        {"15/03/2001", "01/04/2001"}, {"31/01/2001", "01/02/2001"}, {"01/01/2002", "01/01/2002"},
        {"31/12/2001", "01/01/2002"}, {"01/03/2001", "01/04/2001"},
    };
    for (const auto& [day, expected] : cases)
        EXPECT_EQ(kvb::EuroSwitchOverDay(day), expected) << day.toStdString();
}

TEST(PeriodsPerYear, ByPeriodicity)
{
    const QList<std::pair<int, int>> cases = {{0, 12}, {1, 4}, {2, 1}, {3, 2}};
    for (const auto& [periodicity, periods] : cases)
        EXPECT_EQ(kvb::PeriodsPerYear(periodicity), periods) << periodicity;
}

// The fee rules read tariff variables: they run against an open database.
class FeeRulesTest : public kvbtest::PostingDbTest {};

TEST_F(FeeRulesTest, TemplateAndProjectLines)
{
    struct Case {
        QString line;
        bool templateFile;
        QString expected;
    };
    const QList<Case> cases = {
        // f6: value units of 21.5, then of 17.5, else euros.
        {"70610000.A;;B;;;43", true, "70610000.A;;B;;;2 UV"},
        {"70610000.A;;B;;;35", true, "70610000.A;;B;;;2 UV"},
        {"70610000.A;;B;;;100", true, "70610000.A;;B;;;15,24"},
        // Projects keep their f6.
        {"70610000.A;;B;;;100", false, "70610000.A;;B;;;100"},
        // f2: whole euros on a 7062 account or a SPB scale, euros when f5 is empty, kept on 4423.
        {"70620000.X;1000;;;;", true, "70620000.X;152;;;;"},
        {"70610000.X;100000;;SPB;;", true, "70610000.X;15 245;;SPB;;"},
        {"70100000.X;1000;;;;", true, "70100000.X;152,45;;;;"},
        {"44230000.X;1000;;;;", true, "44230000.X;1000;;;;"},
        // f5: an amount of at least 10, and the second term of a sum.
        {"70100000.X;;;;1000+500;", true, "70100000.X;;;;152,45+76,22;"},
        {"70100000.X;;;;1000;", true, "70100000.X;;;;152,45;"},
        // Below 10 a 442 account's f2 is converted instead.
        {"44210000.X;1000;;;5;", true, "44210000.X;152,45;;;5;"},
        {"70100000.X;TOT706;;;1000;", true, "70100000.X;TOT706;;;1000;"},
        // Lines that are not body lines, and short lines, stay as written.
        {"EXIT 12", true, "EXIT 12"},
        {"'70100000.X;1000;;;;", true, "'70100000.X;1000;;;;"},
        {"TITRE SANS POINT", true, "TITRE SANS POINT"},
        {"70100000.X;1000;;", true, "70100000.X;1000;;"},
        // Fields after the sixth are kept after it; five fields give six.
        {"70100000.X;1000;;;;;G;H", true, "70100000.X;152,45;;;;;G;H"},
        {"70100000.X;1000;;;", true, "70100000.X;152,45;;;;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::ConvertFeeFileLine(c.line, c.templateFile, "01/11/2001"), c.expected) << c.line.toStdString();
}

TEST_F(FeeRulesTest, MinimumsAndTariffVariables)
{
    const QList<std::pair<QString, QString>> minimums = {{"43", "2 UV"}, {"35", "5,34"}, {"", ""}};
    for (const auto& [minimum, expected] : minimums)
        EXPECT_EQ(kvb::ConvertFeeMinimum(minimum, "01/11/2001"), expected) << minimum.toStdString();
    db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR) VALUES ('MAVAR', '100')");
    EXPECT_EQ(kvb::ConvertFeeMinimum("MAVAR", "01/11/2001"), "MAVAR");

    const QList<std::pair<QString, QString>> values = {
        {"43", "6.56"}, {"35", "6.56"}, {"100", "15.24"}, {"0.5", "0.5"}, {"1", "0.15"},
        {"S;0.05;3050;0.033;6100", "S;0.05;464,97;0.033;929,94"},
        {"S;0.05;1;0.033;", "S;0.05;1;0.033;"},
    };
    for (const auto& [value, expected] : values)
        EXPECT_EQ(kvb::ConvertTariffValue(value), expected) << value.toStdString();
}

// Short lines, missing separators, stray bytes and long lines: every line comes back, no field of
// a line is lost or taken from another.
TEST_F(FeeRulesTest, FilesOfAnyShapeLoseNoField)
{
    QRandomGenerator random(74);
    const QString alphabet = QStringLiteral("0123456789.;+ ,ETXIOSPBUV'\t\r\xe9\x01");
    for (int round = 0; round < 300; ++round) {
        QStringList lines;
        const int count = 1 + int(random.bounded(8));
        for (int i = 0; i < count; ++i) {
            QString line;
            const int length = int(random.bounded(round % 10 == 0 ? 3000 : 40));
            for (int k = 0; k < length; ++k)
                line += alphabet.at(int(random.bounded(alphabet.size())));
            lines.append(line.remove(u'\n'));
        }
        const QString text = lines.join(u'\n');
        for (const bool templateFile : {true, false}) {
            const QStringList out = kvb::ConvertFeeFileText(text, templateFile, "01/11/2001").split(u'\n');
            ASSERT_EQ(out.size(), lines.size());
            for (int i = 0; i < lines.size(); ++i) {
                const QString& in = lines.at(i);
                const qsizetype dot = in.indexOf(u'.');
                // The account and f1, f3, f4 and every field after the sixth are copied as they were.
                EXPECT_EQ(out.at(i).section(u'.', 0, 0), dot < 0 ? out.at(i) : in.left(dot));
                if (dot < 0 || in.mid(dot + 1).count(u';') < 4 || in.startsWith(u'\'') || in.startsWith(u"EXIT")) {
                    EXPECT_TRUE(dot < 0 || out.at(i) == in || in.mid(dot + 1).count(u';') >= 4);
                    continue;
                }
                const QStringList before = in.mid(dot + 1).split(u';');
                const QStringList after = out.at(i).mid(out.at(i).indexOf(u'.') + 1).split(u';');
                ASSERT_EQ(after.size(), std::max<qsizetype>(before.size(), 6)) << in.toStdString();
                for (const int k : {0, 2, 3})
                    EXPECT_EQ(after.at(k), before.at(k));
                for (qsizetype k = 6; k < before.size(); ++k)
                    EXPECT_EQ(after.at(k), before.at(k));
            }
        }
    }
}

} // namespace
