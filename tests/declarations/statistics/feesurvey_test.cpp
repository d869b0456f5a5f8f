// The fee statistics survey: its period, the deed categories of the 2016 tariff, the exchange
// file key by key, the printed tables and control list, the survey file and an interrupted run.
#include "declarations/statistics/feesurvey.h"
#include "declarations/statistics/feesurveyfigures.h"
#include "declarations/statistics/feesurveyfiles.h"
#include "core/amounts/amounts.h"
#include "core/files/operations/filetext.h"
#include "core/settings/amountsettings.h"
#include "platform/os/paths/paths.h"
#include "print/job/printjob.h"
#include "tests/declarations/statistics/feesurveyfixture.h"
#include "tests/support/dialogscript.h"

#include <QFile>

namespace {

using kvbtest::FeeSurveyTest;

// The date only supplies the year: with one quarter the period ends on 31/03/2024, before the
// 15/04/2024 passed in. The start stays on 1 January whatever the number of quarters.
TEST(FeeSurveyPeriod, QuartersFromFirstJanuary)
{
    const struct {
        int quarters;
        QDate to;
    } cases[] = {{1, QDate(2024, 3, 31)}, {2, QDate(2024, 6, 30)}, {3, QDate(2024, 9, 30)}, {4, QDate(2024, 12, 31)}};
    for (const auto& c : cases) {
        const kvb::FeeSurveyPeriod period = kvb::FeeSurveyPeriodOf(QStringLiteral("15/04/2024"), c.quarters);
        EXPECT_EQ(period.from, QDate(2024, 1, 1));
        EXPECT_EQ(period.to, c.to) << c.quarters;
    }
}

// Rows are numbered from 1, while FeeSurveyCategories() is indexed from 0, so index 6 is row 7.
// Its condition leaves out 78 and 82, which belong to row 6. Numbers outside the listed ranges,
// such as 53, 69, 87, 104 and 0, fall to row 14.
TEST(FeeSurveyCategories, TariffNumbersGoToTheirRow)
{
    const struct {
        int tab5;
        int row;
    } cases[] = {{54, 1},  {68, 1},  {53, 14}, {69, 14}, {137, 3},  {138, 4},  {113, 5},  {117, 5}, {78, 6},
                 {82, 6},  {70, 7},  {77, 7},  {79, 7},  {86, 7},   {87, 14},  {16, 8},   {23, 8},  {1, 9},
                 {8, 11},  {42, 12}, {100, 12}, {103, 12}, {104, 14}, {0, 14}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::FeeSurveyRowOf(c.tab5), c.row) << c.tab5;
    EXPECT_EQ(kvb::FeeSurveyCategories()[6].sqlCondition(),
              " AND ((VAL(TAB5)>=70 AND VAL(TAB5)<=77) OR (VAL(TAB5)>=79 AND VAL(TAB5)<=81) OR (VAL(TAB5)>=83 AND VAL(TAB5)<=86)) ");
    // Index 1 is row 2, which has no condition of its own; the printed table skips that row.
    EXPECT_EQ(kvb::FeeSurveyCategories()[1].sqlCondition(), QString());
}

class FeeSurvey : public FeeSurveyTest {
protected:
    // The survey appended to a job of the test's own, as the month-end prints run it.
    bool survey(int quarters, int scope, const QString& exchange = QString(), const char* deeds = "10",
                const char* successions = "2")
    {
        kvb::OpenPrintJob(QStringLiteral("Lot"));
        // The survey can change the scope it is given. Here that is this helper's own copy, so a
        // test that checks the change has to call PrintEnqueteTaxation with its own variable.
        const bool done = kvb::PrintEnqueteTaxation(quarters, QString::fromLatin1(deeds), QString::fromLatin1(successions),
                                                    scope, false, {}, exchange);
        kvb::ClosePrintJob();
        return done;
    }

    QString exchangePath() { return path(QStringLiteral("ETATSTAT_032024.TXT")); }
};

// The first four accepted sales lines give 1000 - 300 + 800 + 50 = 1550 in emoluments and 200000 +
// 0 + 150000 + 10000 = 360000 in capital. Their count is 1 - 1 + 1 + 1 = 2, because a negative
// line takes one off.
TEST_F(FeeSurvey, ExchangeFileKeys)
{
    feeLine({.serie = "20", .amount = 1000, .base = "200 000", .type = "M", .nego = "O", .neuf = "A"});
    feeLine({.serie = "21", .amount = -300, .base = "0", .type = "M", .nego = "O", .neuf = "A"}); // credit note
    feeLine({.serie = "20", .amount = 800, .base = "150 000", .type = "", .nego = nullptr, .neuf = nullptr});
    // TYPE is NULL here, not empty. Table C still counts the 50, but no row of the E tables does,
    // which is why the E2 totals are expected to be 0.
    feeLine({.serie = "20", .amount = 50, .base = "10 000", .type = nullptr, .nego = "A", .neuf = "N"});
    feeLine({.serie = "30", .amount = 400, .base = "90 000", .account = "70620300"});
    // Article 40 carries tariff number 8, which is row 11, so its 600 is expected under the
    // succession key. With sales and loans the subtotal is 1550 + 400 + 600 = 2550, from 2 + 1 + 1
    // = 4 lines.
    feeLine({.serie = "40", .amount = 600, .base = "120 000", .account = "70620200"});
    // Tariff number 200 matches no range, so the line goes to the other proportional fees. The
    // grand total becomes 2550 - 100 = 2450, and its count 4 - 1 = 3.
    feeLine({.serie = "50", .amount = -100, .base = "5 000", .account = "70620900"}); // no category
    // No article 99 is stored by the fixture, so this 70 appears in none of the totals: 2450 is
    // reached without it.
    feeLine({.serie = "99", .amount = 70, .base = "1 000", .account = "70620900"});   // no article
    feeLine({.serie = "20", .amount = 999, .base = "1", .date = QDate(2024, 4, 2)});  // after the period
    // A line with a zero amount is not counted either; with it the sales count would be 3 instead
    // of 2.
    feeLine({.serie = "20", .amount = 0, .base = "1"});
    // These entries feed the income tables, not the fee lines: 706405 is expected as 150 and
    // 706470 as -25 in table D, so a negative balance keeps its sign.
    posted("706100", 2000);
    posted("706405", 150);
    posted("706406", 40);
    posted("706470", -25);

    const QString file = exchangePath();
    EXPECT_TRUE(survey(1, 0, file));

    const struct {
        const char* section;
        const char* name;
        const char* value;
    } keys[] = {
        {"ENTETE", "CODECRPCEN", "012345"},
        {"ENTETE", "NUMEROSIREN", "123456789"},
        {"ENTETE", "CODECSN", "000077"},
        {"ENTETE", "DATEDEBUT", "01/01/2024"},
        {"ENTETE", "DATEFIN", "31/03/2024"},
        {"TABLEAUC", "VENTESCAPITAUX", "360000"},
        {"TABLEAUC", "VENTESEMOLUMENTS", "1550"},
        {"TABLEAUC", "VENTESTAXES", "2"},
        {"TABLEAUC", "NEGOCIATIONIMMOBCAPITAUX", "0"},
        {"TABLEAUC", "NEGOCIATIONIMMOBTAXES", "0"},
        {"TABLEAUC", "PRETSTARIF68EMOLUMENTS", "400"},
        {"TABLEAUC", "DECLSUCCESSIONEMOLUMENTS", "600"},
        {"TABLEAUC", "OUVTESTAMENTSDONATIONEPOUXEMOLUMENTS", "0"},
        {"TABLEAUC", "TOTALVENTILESEMOLUMENTS", "2550"},
        {"TABLEAUC", "TOTALVENTILESTAXES", "4"},
        {"TABLEAUC", "AUTRESPROPORTIONNELSCAPITAUX", "5000"},
        {"TABLEAUC", "AUTRESPROPORTIONNELSEMOLUMENTS", "-100"},
        {"TABLEAUC", "AUTRESPROPORTIONNELSTAXES", "-1"},
        {"TABLEAUC", "TOTALPROPORTIONNELEMOLUMENTS", "2450"},
        {"TABLEAUC", "TOTALPROPORTIONNELTAXES", "3"},
        {"TABLEAUD", "NEGOCSECTEURLIBERALISE", "150"},
        {"TABLEAUD", "AUTRESCONSEILSJURIDETFISCAUX", "-25"},
        {"TABLEAUD", "VENTESFONDSCOMMERCE", "0"},
        // E1: the two lines of "ancien"; the credit note takes one off.
        {"TABLEAUE1ANCIEN", "MAISONSINDIVIDUELLESNEGOCIENOTARIATEMOLUMENTS", "700"},
        {"TABLEAUE1ANCIEN", "MAISONSINDIVIDUELLESNEGOCIENOTARIATTAXES", "0"},
        {"TABLEAUE1ANCIEN", "TOTALVENTESTOTALLIGNECAPITAUX", "200000"},
        // No NEUF value: in E3 only; an empty TYPE: "Non ventilé" and the total; no NEGO: only the line's total.
        {"TABLEAUE3CUMULE", "NONVENTILETOTALLIGNEEMOLUMENTS", "800"},
        {"TABLEAUE3CUMULE", "NONVENTILESANSINTERMEDIAIREEMOLUMENTS", "0"},
        {"TABLEAUE3CUMULE", "TOTALVENTESTOTALLIGNEEMOLUMENTS", "1500"},
        {"TABLEAUE1ANCIEN", "NONVENTILETOTALLIGNEEMOLUMENTS", "0"},
        // No TYPE value: in no row, not even the total.
        {"TABLEAUE2NEUF", "TOTALVENTESTOTALLIGNEEMOLUMENTS", "0"},
        {"TABLEAUE2NEUF", "TOTALVENTESNEGOCEPROFAUTRENOTARIATEMOLUMENTS", "0"},
    };
    // The helper returns "?" for an absent key, so an expected "0" proves that the zero was really
    // written.
    for (const auto& k : keys)
        EXPECT_EQ(key(file, k.section, k.name), QString::fromLatin1(k.value)) << k.section << " " << k.name;
    // Rows without a key write nothing.
    EXPECT_EQ(key(file, "TABLEAUD", "HONORAIRESTRANSACTION"), "?");

    // A second run replaces each key in place.
    const QString first = kvb::ReadFileText(file);
    EXPECT_EQ(first.count(QStringLiteral("VENTESCAPITAUX=")), 1);
    // The same file is used again with the same data. The line count and the single [TABLEAUC]
    // heading would both grow if the second run appended instead of replacing.
    EXPECT_TRUE(survey(1, 0, file));
    const QString second = kvb::ReadFileText(file);
    EXPECT_EQ(second.count(u'\n'), first.count(u'\n'));
    EXPECT_EQ(second.count(QStringLiteral("[TABLEAUC]")), 1);
    // Sections in write order, 6 + 45 + 6 + 3 × 84 keys.
    EXPECT_LT(first.indexOf(QStringLiteral("[ENTETE]")), first.indexOf(QStringLiteral("[TABLEAUC]")));
    EXPECT_LT(first.indexOf(QStringLiteral("[TABLEAUD]")), first.indexOf(QStringLiteral("[TABLEAUE1ANCIEN]")));
    // Each key line holds one equals sign, so counting the signs counts the keys: 6 + 45 + 6 + 252
    // = 309.
    EXPECT_EQ(first.count(u'='), 6 + 45 + 6 + 3 * 84);
}

TEST_F(FeeSurvey, TablesPrintEmptyCellsForZeroAndSkipRowsTwoAndTen)
{
    feeLine({.serie = "20", .amount = 1000, .base = "200 000"});
    posted("706100", 2000);
    // The typed deed count is "0" and the succession count is empty, so the averages have no
    // divisor and their cells must stay blank.
    EXPECT_TRUE(survey(4, 0, QString(), "0", ""));
    const QStringList texts = bare(playedTexts());
    EXPECT_TRUE(texts.contains(QStringLiteral("Période du : 01.01.2024 au 31.12.2024")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ventes tarif n° 54 à n° 68 (ex n° 92)   ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Les ventes immobilières")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Tableau E3 : TOTAL NEUF ET ANCIEN")));
    // No deed typed: its average stays empty; table B's 7061 row shows its share of T706.
    const int average = int(texts.indexOf(QStringLiteral("   E & H moyen par acte")));
    // indexOf gives -1 for an absent label, and average + 1 would then read the first text of the
    // job. The assertion stops the test before the cells are read relative to the label.
    ASSERT_GE(average, 0);
    EXPECT_EQ(texts[average + 1].trimmed(), QString());
    const int deeds = int(texts.indexOf(QStringLiteral("   Actes répertoire (ss décl. ssion)")));
    ASSERT_GE(deeds, 0);
    EXPECT_EQ(texts[deeds + 1].trimmed(), QString());
    // A category without line: capital, emoluments, count and the three shares all empty.
    const int loans = int(texts.indexOf(QStringLiteral("Prêts n° 137 (ex n° 68)   ")));
    ASSERT_GE(loans, 0);
    // Cells are played back right after their row label, so the offsets 1 to 6 are capital,
    // emoluments, count and the three shares.
    for (int cell = 1; cell <= 6; ++cell)
        EXPECT_EQ(texts[loans + cell].trimmed(), QString()) << cell;
    // The sales row: its capital and emoluments, its count and its shares.
    const int sales = int(texts.indexOf(QStringLiteral("Ventes tarif n° 54 à n° 68 (ex n° 92)   ")));
    ASSERT_GE(sales, 0);
    EXPECT_EQ(texts[sales + 3].trimmed(), QStringLiteral("1"));
    // 1000 / 200000 is 0.5 %, printed without decimals and rounded up to 1.
    EXPECT_EQ(texts[sales + 4].trimmed(), QStringLiteral("1")) << "E/C: 1000 of 200000 is 0.5 %";
    // Sales are the only category with fees here, so their share is 1000 of 1000, or 100 %.
    EXPECT_EQ(texts[sales + 5].trimmed(), QStringLiteral("100"));
    EXPECT_TRUE(texts.contains(QStringLiteral("   Emoluments fixes actes & formalités (nets des écrêtements de formalités)")));
    // The 13 labelled rows of table C (not rows 2 and 10), and no control list.
    int categories = 0;
    // Table C prints its labels followed by three blanks. The test for an empty label comes first,
    // since such a category would otherwise be looked up as three blanks alone.
    for (const auto& category : kvb::FeeSurveyCategories())
        categories += !category.label.isEmpty() && texts.contains(category.label + QStringLiteral("   ")) ? 1 : 0;
    EXPECT_EQ(categories, 13);
    EXPECT_FALSE(texts.contains(QStringLiteral("TOTAUX")));
}

// With two quarters, the last one runs from April to June. Lines dated from January to March are
// not listed one by one but go into the carried-forward line of their category.
TEST_F(FeeSurvey, ControlListOfTheLastQuarterCarriesTheQuartersBefore)
{
    feeLine({.serie = "20", .amount = 1000, .base = "200 000", .date = QDate(2024, 2, 10)});
    feeLine({.serie = "20", .amount = -300, .base = "0", .date = QDate(2024, 5, 10)});
    // The loans category has no line between April and June, yet it must still print its heading,
    // carried-forward line and totals. That makes three categories, hence the two counts of 3
    // below.
    feeLine({.serie = "30", .amount = 400, .base = "90 000", .date = QDate(2024, 1, 5)}); // nothing in the last quarter
    feeLine({.serie = "50", .amount = 70, .base = "1 000", .date = QDate(2024, 6, 1)});
    EXPECT_TRUE(survey(2, kvb::feesurveyscope::LastQuarter));
    const QStringList texts = bare(playedTexts());
    EXPECT_EQ(texts.count(QStringLiteral("CUMUL TRIMESTRE(S) PRECEDENT(S)")), 3);
    EXPECT_EQ(texts.count(QStringLiteral("TOTAUX")), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("Prêts n° 137 (ex n° 68)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Autres proportionnels")));
    // The credit note of 10 May counts as -1, the same rule as in the exchange file.
    EXPECT_TRUE(texts.contains(QStringLiteral("-1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("10.05.2024")));
    EXPECT_FALSE(texts.contains(QStringLiteral("10.02.2024")));
    EXPECT_FALSE(texts.contains(QStringLiteral("05.01.2024")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Statistique des émoluments")));
}

// A single quarter has no quarters before it, so the survey turns the last-quarter scope into the
// whole period and writes that back to the caller's variable. The call is made directly because
// the survey() helper would lose that change.
TEST_F(FeeSurvey, FirstQuarterWithTheLastQuarterListsItWhole)
{
    feeLine({.serie = "20", .amount = 1000, .base = "200 000", .date = QDate(2024, 2, 10)});
    int quarters = 1;
    int scope = kvb::feesurveyscope::LastQuarter;
    kvb::OpenPrintJob(QStringLiteral("Lot"));
    EXPECT_TRUE(kvb::PrintEnqueteTaxation(quarters, "1", "1", scope, false));
    kvb::ClosePrintJob();
    EXPECT_EQ(scope, kvb::feesurveyscope::WholePeriod);
    const QStringList texts = bare(playedTexts());
    EXPECT_TRUE(texts.contains(QStringLiteral("10.02.2024")));
    // With the whole period listed, nothing is carried forward, so the February line appears by
    // its date instead.
    EXPECT_FALSE(texts.contains(QStringLiteral("CUMUL TRIMESTRE(S) PRECEDENT(S)")));
}

// Four lines share invoice F1, but only the two on the default account come back from
// ReadFeeSurveyLines. The amounts on 70611000 and 70612000 are fixed fees, found again as 120 and
// 30 in fields 11 and 12 of the invoice's first line.
TEST_F(FeeSurvey, SurveyFileLines)
{
    const QString file = path(QStringLiteral("survey.xls"));
    const kvb::FeeSurveyPeriod period = kvb::FeeSurveyPeriodOf(QStringLiteral("15/04/2024"), 2);
    feeLine({.serie = "20", .amount = 1000, .base = "200 000", .invoice = "F1", .price = "2/3"});
    feeLine({.serie = "21", .amount = 500, .base = "100 000", .invoice = "F1"});
    feeLine({.serie = "20", .amount = 120, .account = "70611000", .invoice = "F1"});
    feeLine({.serie = "20", .amount = 30, .account = "70612000", .invoice = "F1"});
    const std::vector<kvb::FeeSurveyLine> lines = kvb::ReadFeeSurveyLines(period, db);
    ASSERT_EQ(lines.size(), 2u);
    {
        // Finishing the file shows a message box. The script must be in place before then and is
        // kept in this block with the file object.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "a été placé sur le bureau");
        kvb::FeeSurveyFile survey(file, db, period);
        // The order of the two calls matters: the first line added for an invoice carries its
        // fixed fees, and the second, on the same invoice, gets zeros.
        survey.add(lines[0], kvb::FeeSurveyCategories()[0]);
        survey.add(lines[1], kvb::FeeSurveyCategories()[0]);
        survey.close();
    }
    const QStringList written = kvb::ReadFileText(file).split(QStringLiteral("\r\n"));
    // Each line ends with CR LF, so two lines split into three parts, the last of them empty.
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[2], QString());
    const QStringList first = written[0].split(u'\t');
    const QStringList second = written[1].split(u'\t');
    ASSERT_EQ(first.size(), 15);
    ASSERT_EQ(second.size(), 15);
    // The office code comes from preference 17 as stored, "77"; the exchange file pads the same
    // value to "000077".
    EXPECT_EQ(first[0], "77");
    EXPECT_EQ(first[1], "0001");
    EXPECT_EQ(first[2], "10/02/2024");
    EXPECT_EQ(first[6], "20");
    // The price "2/3" is split at its slash into two fields, 2 and 3.
    EXPECT_EQ(first[7], "2");
    EXPECT_EQ(first[8], "3");
    EXPECT_EQ(first[11], kvb::FormatNum(120, kvb::AmountFormat()));
    EXPECT_EQ(first[12], kvb::FormatNum(30, kvb::AmountFormat()));
    EXPECT_EQ(first[13], "4110-000042");
    // The invoice's fixed fees only on its first line.
    EXPECT_EQ(second[11], kvb::FormatNum(0, kvb::AmountFormat()));
    EXPECT_EQ(second[12], kvb::FormatNum(0, kvb::AmountFormat()));

    // A line without tariff number has its two ratio fields empty.
    kvb::FeeSurveyLine bare = lines[0];
    bare.serie.clear();
    // chopped(2) takes off the closing CR LF, which would otherwise stay in the last field. The
    // copied line still has its price "2/3", so fields 7 and 8 are empty only because its tariff
    // number was cleared.
    const QStringList fields = kvb::FeeSurveyFileLine("77", bare, 0, 0).chopped(2).split(u'\t');
    ASSERT_EQ(fields.size(), 15);
    EXPECT_EQ(fields[7], QString());
    EXPECT_EQ(fields[8], QString());
}

// Answering no must return false and leave the content "old" untouched. Answering yes returns true
// and leaves an empty file at the same path, ready for the lines.
TEST_F(FeeSurvey, AnExistingSurveyFileIsKeptOrReplaced)
{
    const QString file = path(QStringLiteral("existing.xls"));
    kvb::WriteFileText(QStringLiteral("old"), file);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "existe déjà. Voulez-vous le supprimer ?");
        EXPECT_FALSE(kvb::PrepareFeeSurveyFile(file));
    }
    EXPECT_EQ(kvb::ReadFileText(file), "old");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "existe déjà");
        EXPECT_TRUE(kvb::PrepareFeeSurveyFile(file));
    }
    EXPECT_TRUE(kvb::ExistsFile(file));
    EXPECT_EQ(kvb::ReadFileText(file), QString());
}

TEST_F(FeeSurvey, AnInterruptedRunKeepsTheKeysWrittenSoFar)
{
    feeLine({.serie = "20", .amount = 1000, .base = "200 000"});
    posted("706405", 150);
    kvbtest::StoppingProgress progress;
    // The stop is counted in progress texts: StopRequested turns true once 12 have been set. A
    // change in how many texts the survey sends moves the point where it stops, and the keys
    // expected below with it.
    progress.stopAfter = 12; // the label, table B, then a few rows of table C
    kvb::InstallProgressWindow(&progress);
    const QString file = exchangePath();
    EXPECT_FALSE(survey(1, kvb::feesurveyscope::WholePeriod, file));
    // The window is a local object, so the installed pointer is cleared before the test leaves it
    // behind.
    kvb::InstallProgressWindow(nullptr);
    EXPECT_EQ(key(file, "ENTETE", "CODECSN"), "000077");
    EXPECT_EQ(key(file, "TABLEAUC", "VENTESEMOLUMENTS"), "1000");
    // The sales row was written before the stop and keeps its 1000. The totals come later in the
    // table, so their keys are absent and read as "?".
    EXPECT_EQ(key(file, "TABLEAUC", "TOTALPROPORTIONNELEMOLUMENTS"), "?");
    EXPECT_EQ(key(file, "TABLEAUD", "NEGOCSECTEURLIBERALISE"), "?");
    EXPECT_EQ(key(file, "TABLEAUE3CUMULE", "TOTALVENTESTOTALLIGNEEMOLUMENTS"), "?");
    const QStringList texts = bare(playedTexts());
    // Printing does not end where the exchange file does: the heading of table D and the one for
    // property sales are still printed although table D wrote no key, while table E1 is not begun.
    EXPECT_TRUE(texts.contains(QStringLiteral("Tableau D")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Les ventes immobilières")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Tableau E1 : ANCIEN")));
    EXPECT_FALSE(texts.contains(QStringLiteral("TOTAUX")));
    EXPECT_TRUE(progress.texts.last().startsWith(QStringLiteral("Préparation des données...")));
}

// The survey() helper passes no database, and the caption then stays unset. Passing db as the last
// argument is what makes the survey set "Interrompre". stopAfter keeps its default here, so both
// runs finish and return true.
TEST_F(FeeSurvey, TheButtonReadsInterrompreOnlyForAnotherYearsDatabase)
{
    kvbtest::StoppingProgress progress;
    kvb::InstallProgressWindow(&progress);
    EXPECT_TRUE(survey(1, kvb::feesurveyscope::NoList));
    EXPECT_EQ(progress.stopCaption, QString());
    int quarters = 1;
    int scope = kvb::feesurveyscope::NoList;
    kvb::OpenPrintJob(QStringLiteral("Lot"));
    EXPECT_TRUE(kvb::PrintEnqueteTaxation(quarters, QStringLiteral("10"), QStringLiteral("2"), scope, false, db));
    kvb::ClosePrintJob();
    kvb::InstallProgressWindow(nullptr);
    EXPECT_EQ(progress.stopCaption, QStringLiteral("Interrompre"));
}

} // namespace
