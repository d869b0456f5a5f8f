/*
 * Checks the steps that build the conjuncture file: listing the months on offer, fetching the last
 * recorded value of a month, validating each field, and merging the figures into a template. The
 * figures travel as pairs of tag and formatted text, and the tags decide both the validation rule
 * and the place in the template. The merge is compared with a stored golden file. When the
 * template is missing or damaged, the merge must fail with a message and leave no output behind.
 */
#include "declarations/csn/conjuncture.h"

#include "core/files/operations/filetext.h"
#include "tests/declarations/csn/csnfixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

class Conjuncture : public kvbtest::CsnOfficeTest {
protected:
    // Dates are given day first and converted before they are stored, so "10/03/2024" is 10 March.
    void record(const char* variable, const char* date, double value)
    {
        db.Execute("INSERT INTO VALENR (DATE, VAR, VAL) VALUES (?, ?, ?)",
                   {platform::CDate(QString::fromLatin1(date)), QString::fromLatin1(variable), value});
    }

    // The texts are already formatted as validation leaves them. The golden file contains these
    // exact values, so changing one here means changing it there.
    static QList<QPair<QString, QString>> figures()
    {
        return {{"CRPCEN", "44012"},         {"CSN", "440123"},           {"REP_N", "120"},           {"NB_SAL_N", "6"},
                {"N291", "250 000,00"},      {"N292", "90 000,00"},       {"N296", "180 000,00"},     {"N301", "-1 500,00"},
                {"N109", "12 000,00"},       {"N169", "40 000,00"},       {"REP_N-1", "98"},          {"NB_SAL_N-1", "5"},
                {"N291-1", "230 000,00"},    {"N292-1", "85 000,00"},     {"N296-1", "170 000,00"},   {"N301-1", "60 000,00"},
                {"N109-1", "11 000,00"},     {"N169-1", "35 000,00"}};
    }

    static QByteArray readAll(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

TEST_F(Conjuncture, MonthsUpToTheAccountingDate)
{
    // The list starts in January and includes the month of the date itself, even when that month
    // is not over: 15 March gives three entries.
    EXPECT_EQ(kvb::ConjunctureMonths(QDate(2024, 3, 15)), QStringList({"Janvier 2024", "Février 2024", "Mars 2024"}));
    EXPECT_EQ(kvb::ConjunctureMonths(QDate(2024, 12, 31)).size(), 12);
    EXPECT_EQ(kvb::ConjunctureMonths(QDate(2024, 12, 31)).at(7), "Août 2024");
    // An invalid date gives an empty list, not a failure.
    EXPECT_TRUE(kvb::ConjunctureMonths(QDate()).isEmpty());
}

TEST_F(Conjuncture, TheLastValueOfTheMonth)
{
    // The query passes the first of a month but covers all of it: for March, the 28th (250) wins
    // over the 10th (100), and 1 April (999) is outside. The February value is on the 29th, which
    // exists in 2024.
    record("N291", "10/03/2024", 100);
    record("N291", "28/03/2024", 250);
    record("N291", "01/04/2024", 999);
    record("N291", "29/02/2024", 7);
    record("N292", "31/03/2024", 55);
    EXPECT_DOUBLE_EQ(kvb::GetValEnr("N291", QDate(2024, 3, 1), db), 250);
    EXPECT_DOUBLE_EQ(kvb::GetValEnr("N291", QDate(2024, 2, 1), db), 7);
    EXPECT_DOUBLE_EQ(kvb::GetValEnr("N292", QDate(2024, 3, 1), db), 55) << "the last day of the month counts";
    EXPECT_DOUBLE_EQ(kvb::GetValEnr("N296", QDate(2024, 3, 1), db), 0) << "nothing recorded";
}

// The tag decides the rule. Amounts are required, may be negative and get two decimals, so "0" and
// "" are refused. Counts are rounded, "12,7" giving 13, and an empty one becomes "0" and passes.
// The month label is left as typed.
TEST_F(Conjuncture, FieldRules)
{
    struct Case {
        const char* tag;
        const char* typed;
        bool valid;
        const char* shown;
    };
    const std::vector<Case> cases{
        {"CRPCEN", "0", false, ""},          {"CSN", "440123", true, "440123"},    {"N301", "-1500", true, "-1 500,00"},
        {"N301", "0", false, ""},            {"N291-1", "1234,5", true, "1 234,50"}, {"N169-1", "", false, ""},
        {"REP_N", "12,7", true, "13"},       {"NB_SAL_N-1", "", true, "0"},         {"LIB_MOIS_AN", "Mars 2024", true, "Mars 2024"},
    };
    for (const Case& c : cases) {
        // The text is rewritten in place on success, so each case needs its own copy; the expected
        // text is compared only for accepted fields.
        QString text = QString::fromUtf8(c.typed);
        QString message;
        EXPECT_EQ(kvb::ValidateConjunctureField(QString::fromLatin1(c.tag), text, message), c.valid) << c.tag << " " << c.typed;
        if (c.valid)
            EXPECT_EQ(text, QString::fromUtf8(c.shown)) << c.tag;
        else
            EXPECT_EQ(message, "Ce champ est obligatoire !") << c.tag;
    }
}

TEST_F(Conjuncture, OurTemplateMergedEqualsTheGoldenFile)
{
    ASSERT_TRUE(kvb::InstallConjunctureTemplate(path(QStringLiteral("data"))));
    ASSERT_TRUE(kvb::ExistsFile(kvb::ConjunctureTemplatePath()));
    const QString output = kvb::ConjunctureOutputPath("44012");
    // An existing output must be replaced entirely: any remainder of the old text would break the
    // comparison below.
    kvb::WriteFileText(QStringLiteral("an older file"), output);
    QString message;
    ASSERT_TRUE(kvb::MakeConjunctureFile(figures(), QStringLiteral("Février 2024"), output, message)) << message.toStdString();
    // The files are compared byte by byte, so encoding and line ends count as well as the figures.
    EXPECT_EQ(readAll(output), readAll(QStringLiteral(KVB_CSN_TEST_DATA "/conjuncture.golden.xml.xls")));
}

TEST_F(Conjuncture, AMissingOrDamagedTemplateWritesNothing)
{
    // The folder is created but no template is put in it, so the failure comes from the missing
    // file and not from a missing folder.
    QDir().mkpath(path(QStringLiteral("data/ANX")));
    const QString output = kvb::ConjunctureOutputPath("44012");
    QString message;
    EXPECT_FALSE(kvb::MakeConjunctureFile(figures(), "Mars 2024", output, message));
    EXPECT_TRUE(message.contains("est introuvable ou illisible")) << message.toStdString();
    EXPECT_FALSE(kvb::ExistsFile(output));

    QRandomGenerator random(77);
    // The first sample has a valid tag but is cut short, so finding a tag is not enough for a
    // template to be accepted.
    std::vector<QByteArray> damaged{QByteArray("<Workbook><Row>*N291*</Row>"), QByteArray(3, '\0')};
    for (int n = 0; n < 10; ++n) {
        QByteArray bytes(int(random.bounded(1, 5000)), '\0');
        for (char& c : bytes)
            c = char(random.bounded(256));
        damaged.push_back(bytes);
    }
    for (const QByteArray& bytes : damaged) {
        QFile file(kvb::ConjunctureTemplatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk; otherwise the merge could read an empty or partial
        // template.
        file.close();
        // The message is cleared for each sample, so a text left by the previous failure cannot
        // satisfy the check below.
        message.clear();
        EXPECT_FALSE(kvb::MakeConjunctureFile(figures(), "Mars 2024", output, message));
        EXPECT_FALSE(message.isEmpty());
        // The output path is the same for all samples, so its absence must hold after each
        // failure, not just the last.
        EXPECT_FALSE(kvb::ExistsFile(output));
    }
}

} // namespace
