#include "accounts/landincome/landincomedetail.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "rents/declaration/additionaltax.h"
#include "rents/declaration/calculdeclrf.h"
#include "rents/declaration/declrfadjustments.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

struct ClassCase {
    const char* code;
    bool farm;
    bool monthZero;
    bool vatOwner;
    const char* label;
    int rubric;
    bool negated;
};

TEST(ClassifyDeclRfEntryTest, EachCodeFallsInItsRubric)
{
    const ClassCase cases[] = {
        {"L01", false, false, false, "", 7, false},    {"L12", false, false, false, "", 7, false},
        {"L00", false, false, false, "", 0, false},    {"L00", false, true, false, "", 7, false},
        {"L13", false, false, false, "", 0, false},    {"H05", false, false, false, "", 9, false},
        {"CL03", false, false, false, "", 9, false},   {"TFL", false, false, false, "", 9, false},
        {"HON", false, false, false, "TVA", 29, true}, {"HON", false, false, true, "HONO TVA", 0, false},
        {"FB", false, false, true, "FRAIS", 29, true}, {"FA", false, false, false, "", 30, true},
        {"ASSPNO", false, false, false, "", 30, true}, {"ASSPNO", true, false, false, "", 0, false},
        {"ASS", true, false, false, "", 30, true},     {"TA", false, false, false, "", 33, true},
        {"TDP", false, false, false, "", 31, true},    {"TFP", false, false, false, "", 33, true},
        {"PCC", false, false, false, "", 46, true},    {"RPCC", false, false, false, "", 48, false},
        {"OM", false, false, false, "", 0, false},     {"F03", true, false, false, "", 7, false},
        {"H11", true, false, false, "", 9, false},     {"T12", true, false, false, "", 9, false},
        {"L01", true, false, false, "", 0, false},     {"", true, false, false, "", 0, false},
        // Codes compared as texts with the month bounds: shorter and longer ones too.
        {"L", false, false, false, "", 0, false},      {"L1", false, false, false, "", 7, false},
        {"L120", false, false, false, "", 0, false},   {"C", false, false, false, "", 0, false},
        {"CL", false, false, false, "", 0, false},     {"CL12", false, false, false, "", 9, false},
        {"H011", false, false, false, "", 9, false},   {"", false, false, false, "", 0, false},
    };
    for (const ClassCase& c : cases) {
        const kvb::DeclRfClass found = kvb::ClassifyDeclRfEntry(c.code, c.farm, c.monthZero, c.vatOwner, c.label);
        EXPECT_EQ(found.rubric, c.rubric) << c.code << " farm " << c.farm;
        EXPECT_EQ(found.negated, c.negated) << c.code << " farm " << c.farm;
    }
}

TEST(CalculFormulesRFTest, TotalsUseTheTotalsOfLowerRubrics)
{
    std::array<QString, kvb::DeclRfRubrics> formulas;
    std::array<double, kvb::DeclRfRubrics> values{};
    for (int r = 0; r < kvb::DeclRfRubrics; ++r)
        formulas[std::size_t(r)] = kvb::DeclRfFormula(r);
    values[7] = 1000;
    values[9] = 50;
    values[14] = 10;
    values[16] = 1;
    values[29] = 200;
    values[32] = 20;
    values[49] = 40;
    values[28] = 300;
    values[48] = 5;
    values[35] = 15;
    values[42] = 7;
    kvb::CalculFormulesRF(formulas, values);
    EXPECT_EQ(values[16], 1060);
    EXPECT_EQ(values[34], 200 - 20 + 40 + 300 - 5);
    EXPECT_EQ(values[41], 1060 - 515 - 15);
    EXPECT_EQ(values[43], 530 + 7);
}

class CalculDeclRfTest : public kvbtest::RentsDbTest {};

TEST_F(CalculDeclRfTest, AnOwnerWithoutLotGetsNoRow)
{
    const qint32 owner = addAccount("4112", "000009", "SANS LOT");
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(count("SELECT * FROM DECLRF", {}), 0);
}

// An owner whose lots are gone keeps the rows of its former return as they stand.
TEST_F(CalculDeclRfTest, AnOwnerLeftWithoutLotKeepsItsFormerRows)
{
    const qint32 seller = addAccount("4112", "000010", "LOTS VENDUS");
    db.Execute("INSERT INTO DECLRF (NUMPROP, NUMIMM, RUB, TOTAJUST, LISTEAJUST) VALUES (?, 77, 'RFL07', '12,40', ?)",
               {seller, QStringLiteral("10/03/2026\tX\t12,40\t\t")});
    kvb::CalculDeclRF(seller, false);
    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE NUMPROP=?", {seller}), 1);
    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE NUMPROP=? AND TOTAJUST='12,40'", {seller}), 1);
}

// A co-owner's return takes the lots of the joint ownership it has a share in.
TEST_F(CalculDeclRfTest, ACoOwnerTakesTheLotsOfItsJointOwnership)
{
    buildTwoBuildings();
    const qint32 coOwner = addAccount("4112", "000002", "DURAND PAUL");
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/3')", {owner, coOwner});
    kvb::CalculDeclRF(coOwner, false);
    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE NUMPROP=?", {coOwner}), 102);
    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE NUMPROP=? AND NUMIMM=? AND RUB='RFL07' AND VAL='0,00'", {coOwner, buildingB}), 1)
        << "its own entries only";
}

TEST_F(CalculDeclRfTest, TwoBuildingsGetTheirRubrics)
{
    buildTwoBuildings();
    // A typed adjustment of lot 1 and one of last year on rubric 7 of building A.
    addDeclRf(buildingA, "RFL07", "10/03/20261\tPEINTURE\t100,00\t\t\r10/03/2025\tVIEUX\t50,00\t\t");
    // An adjustment kept under an old rubric moves to the one that took it over.
    addDeclRf(buildingB, "RFL17", "12/04/2026\tANCIEN\t30,00\t\t");
    kvb::CalculDeclRF(owner, false);

    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE NUMPROP=?", {owner}), 102);
    EXPECT_EQ(field(buildingB, "RFL17", "LISTEAJUST"), "");
    EXPECT_EQ(count("SELECT * FROM REPORTTMP", {}), 0);
    // Building A: rents 2 500 (lot 1: 2 000, lot 2: 500), fees 200, land tax 300, rubric 30: 100;
    // 20 per lot; share 30 on both lots.
    EXPECT_EQ(field(buildingA, "RFL07", "VAL"), "2 500,00");
    EXPECT_EQ(field(buildingA, "RFL16", "VAL"), "2 500,00");
    EXPECT_EQ(field(buildingA, "RFL16", "CALCUL"), "TOT=7+9+11+14");
    EXPECT_EQ(field(buildingA, "RFL29", "VAL"), "200,00");
    EXPECT_EQ(field(buildingA, "RFL30", "VAL"), "100,00");
    EXPECT_EQ(field(buildingA, "RFL33", "VAL"), "300,00");
    EXPECT_EQ(field(buildingA, "RFL49", "VAL"), "40,00");
    EXPECT_EQ(field(buildingA, "RFL28", "VAL"), "750,00");
    EXPECT_EQ(field(buildingA, "RFL34", "VAL"), "1 350,00");
    EXPECT_EQ(field(buildingA, "RFL34", "CALCUL"), "TOT=29-32+49+30+31+47+25+33+28+46-48");
    // Only lot 1 owes the additional tax (completed in 1990, its rents above the threshold).
    EXPECT_EQ(field(buildingA, "RFL45", "VAL"), "2 000,00");
    EXPECT_EQ(field(buildingA, "RFL07", "TOTAJUST"), "100,00");
    // Rubric 28 takes 30 % of every item of rubric 7; its total counts only the year's.
    EXPECT_EQ(field(buildingA, "RFL28", "LISTEAJUST"),
              QString(kvb::ComputedDetailMark) + "10/03/20261\tPEINTURE : 30,00% DE 100,00\t30,00\t\r"
                                                 "10/03/2025\tVIEUX : 30,00% DE 50,00\t15,00\t");
    EXPECT_EQ(field(buildingA, "RFL28", "TOTAJUST"), "30,00");
    EXPECT_EQ(field(buildingA, "RFL07", "LISTENUM").count('/'), 3);

    // Building B: shares 25 and 40 differ, rubric 28 keeps no list; the opening entry of 1 January
    // is left out, another entry of that day is taken; L00 falls in rubric 0.
    EXPECT_EQ(field(buildingB, "RFL07", "VAL"), "1 200,00");
    EXPECT_EQ(field(buildingB, "RFL09", "VAL"), "60,00");
    EXPECT_EQ(field(buildingB, "RFL00", "VAL"), "100,00");
    EXPECT_EQ(field(buildingB, "RFL28", "VAL"), "375,00");
    EXPECT_EQ(field(buildingB, "RFL28", "LISTEAJUST"), "");
    EXPECT_EQ(field(buildingB, "RFL07", "LISTEAJUST"), "12/04/2026\tANCIEN\t30,00\t\t");
    EXPECT_EQ(field(buildingB, "RFL07", "TOTAJUST"), "30,00");
}

// A failure at a write of the second building finds the owner's rows as they were: the first
// building's rows are not left rewritten.
TEST_F(CalculDeclRfTest, AComputationCutShortLeavesTheRowsAsTheyWere)
{
    buildTwoBuildings();
    addDeclRf(buildingA, "RFL07", "10/03/2026\tPEINTURE\t100,00\t\t");
    addDeclRf(buildingB, "RFL17", "12/04/2026\tANCIEN\t30,00\t\t");
    addDeclRf(buildingB, "RFL50", ""); // an old rubric without adjustments, deleted
    kvbtest::ExpectWholeAtEachFault(db,
                                    {QStringLiteral("BEFORE INSERT ON DECLRF WHEN NEW.NUMIMM=%1").arg(buildingB),
                                     QStringLiteral("BEFORE DELETE ON DECLRF WHEN OLD.NUMIMM=%1").arg(buildingB),
                                     QStringLiteral("BEFORE UPDATE OF TOTAJUST ON DECLRF WHEN NEW.NUMIMM=%1").arg(buildingB)},
                                    {QStringLiteral("DECLRF"), QStringLiteral("REPORTTMP")},
                                    [this] { kvb::CalculDeclRF(owner, false); });
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(field(buildingA, "RFL07", "VAL"), "2 500,00") << "nothing is left in the way of the next run";
}

// A rows dump of the owner's DECLRF, for comparing two computations.
QStringList declrfRows(platform::db::Database db, qint32 owner)
{
    QStringList rows;
    platform::db::Recordset rs = db.OpenRecordset(
        "SELECT NUMIMM, RUB, VAL, TOTAJUST, LISTEAJUST, LISTENUM, CALCUL FROM DECLRF WHERE NUMPROP=? ORDER BY NUMIMM, RUB", 0,
        {owner});
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList fields;
        for (const char16_t* name : {u"NUMIMM", u"RUB", u"VAL", u"TOTAJUST", u"LISTEAJUST", u"LISTENUM", u"CALCUL"})
            fields.append(rs.Value(name).isNull() ? QString() : platform::CStr(rs.Value(name)));
        rows.append(fields.join('|'));
    }
    rs.Close();
    return rows;
}

TEST_F(CalculDeclRfTest, APrintRunWritesTheRowsOfAStoreRunAndKeepsItsColumns)
{
    buildTwoBuildings();
    addDeclRf(buildingA, "RFL07", "10/03/20261\tPEINTURE\t100,00\t\t\r10/03/2025\tVIEUX\t50,00\t\t");
    // Another workstation's scratch lines are none of the run's business.
    db.Execute("INSERT INTO REPORTTMP (NUMJTX, NCPT, MT) VALUES (?, 'DED', 999)", {buildingA});
    const kvb::DeclRfOwnerRun store = kvb::CalculDeclRF(owner, false, -1);
    const QStringList stored = declrfRows(db, owner);
    const kvb::DeclRfOwnerRun print = kvb::CalculDeclRF(owner, false, 0);
    EXPECT_EQ(declrfRows(db, owner), stored);
    EXPECT_EQ(count("SELECT * FROM REPORTTMP", {}), 1);
    EXPECT_TRUE(store.columns.empty());
    ASSERT_EQ(print.columns.size(), 2u);
    EXPECT_TRUE(print.Printable());
    EXPECT_EQ(print.columns[0].building, buildingA);
    EXPECT_EQ(print.columns[0].lots, 2);
    EXPECT_EQ(print.columns[0].values[7], 2600) << "the year's adjustment joins the entries";
    EXPECT_EQ(print.columns[0].values[28], 780);
    EXPECT_EQ(print.columns[0].lists[7].count('/'), 3);
    EXPECT_EQ(print.totals[7], 2600 + 1200);
    // The lines: a deduction line per lot, every item of an adjusted rubric, the outdated one included.
    struct LineCase {
        const char* code;
        const char* lib;
        const char* libn;
        double amount;
    };
    const LineCase lines[] = {
        {"DED", "", "Lot n°1 : 30,00 % de 2 000,00", 600},
        {"DED", "", "Lot n°2 : 30,00 % de 500,00", 150},
        {"RFL07", "10/03/20261", "PEINTURE", 100},
        {"RFL07", "10/03/2025", "VIEUX", 50},
        {"RFL28", "10/03/20261", "PEINTURE : 30,00% DE 100,00", 30},
        {"RFL28", "10/03/2025", "VIEUX : 30,00% DE 50,00", 15},
    };
    std::vector<kvb::DeclRfReportLine> ofA;
    for (const kvb::DeclRfReportLine& line : print.lines) {
        if (line.building == buildingA)
            ofA.push_back(line);
    }
    ASSERT_EQ(ofA.size(), std::size(lines));
    for (std::size_t i = 0; i < ofA.size(); ++i) {
        EXPECT_EQ(ofA[i].code, lines[i].code) << i;
        EXPECT_EQ(ofA[i].lib, QString::fromUtf8(lines[i].lib)) << i;
        EXPECT_EQ(ofA[i].libn, QString::fromUtf8(lines[i].libn)) << i;
        EXPECT_EQ(ofA[i].amount, lines[i].amount) << i;
    }
}

TEST_F(CalculDeclRfTest, AnOwnerWhoseResultTotalsZeroIsNotPrinted)
{
    buildTwoBuildings();
    // Costs typed on rubric 42 bring the owner's result to exactly 0.
    const kvb::DeclRfOwnerRun first = kvb::CalculDeclRF(owner, false, 0);
    ASSERT_TRUE(first.Printable());
    db.Execute("UPDATE DECLRF SET LISTEAJUST=? WHERE NUMPROP=? AND NUMIMM=? AND RUB='RFL42'",
               {QStringLiteral("10/03/2026\tSOLDE\t%1,00\t\t").arg(-first.totals[43]), owner, buildingA});
    const kvb::DeclRfOwnerRun run = kvb::CalculDeclRF(owner, false, 0);
    EXPECT_EQ(run.totals[43], 0);
    EXPECT_FALSE(run.Printable());
    EXPECT_FALSE(run.columns.empty()) << "the columns are kept, only the pages are skipped";
}

TEST_F(CalculDeclRfTest, MonthZeroCountsAsRentWhenAsked)
{
    buildTwoBuildings();
    kvb::WritePref(kvb::Pref(164), "1");
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(field(buildingB, "RFL07", "VAL"), "1 300,00");
    EXPECT_EQ(field(buildingB, "RFL00", "VAL"), "0,00");
}

TEST_F(CalculDeclRfTest, HouseholdWasteMovesToLandTaxOnlyWhenCovered)
{
    buildTwoBuildings();
    addEntry(30, lotB2, "OM", 100);
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(field(buildingB, "RFL00", "VAL"), "200,00");
    EXPECT_EQ(field(buildingB, "RFL33", "VAL"), "0,00");

    EXPECT_EQ(field(buildingB, "RFL00", "LISTENUM").count('/'), 2);

    // The entries move to rubric 33 (rubric 0 counts nowhere in the return).
    addEntry(31, lotB2, "TF", -150);
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(field(buildingB, "RFL33", "VAL"), "50,00");
    EXPECT_EQ(field(buildingB, "RFL33", "LISTENUM").count('/'), 2);
    EXPECT_EQ(field(buildingB, "RFL00", "LISTENUM").count('/'), 1);
}

// Lines of one code are each read as their own: a fee by its label, a remittance in any case and
// a line without code left out, a code with blanks around it as without.
TEST_F(CalculDeclRfTest, EachLineOfACodeIsReadOnItsOwn)
{
    buildTwoBuildings();
    db.Execute("UPDATE CPT SET JFC_TVA='FR12345678901' WHERE NUM=?", {owner});
    const auto line = [this](int noEcr, const platform::Variant& code, double mt, const QString& label) {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) VALUES (?, ?, 0, ?, ?, ?, ?, ?, 0)",
                   {noEcr, QDate(2026, 2, 15), owner, mt, lotB2, code, label});
    };
    line(40, QStringLiteral("HON"), -50, QStringLiteral("HONORAIRES TVA"));
    line(41, QStringLiteral("HON"), -70, QStringLiteral("HONORAIRES"));
    line(42, QStringLiteral("rev"), -1000, QStringLiteral("REVERSEMENT"));
    line(43, QStringLiteral(" L05 "), 25, QStringLiteral("LOYER"));
    line(44, platform::Variant::Null(), 500, QStringLiteral("SANS CODE"));
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(field(buildingB, "RFL00", "VAL"), "50,00") << "the fee charged with VAT counts nowhere";
    EXPECT_EQ(field(buildingB, "RFL29", "VAL"), "70,00");
    EXPECT_EQ(field(buildingB, "RFL07", "VAL"), "1 225,00");
    EXPECT_EQ(field(buildingB, "RFL07", "LISTENUM").count('/'), 3);
    EXPECT_EQ(field(buildingA, "RFL29", "VAL"), "200,00") << "a fee whose label names no VAT";
}

// A rubric's marks follow the entries' order, not their dates.
TEST_F(CalculDeclRfTest, MarksFollowTheEntriesNotTheirDates)
{
    buildTwoBuildings();
    addEntry(20, lotB2, "L04", 10, QDate(2026, 3, 1));
    addEntry(21, lotB2, "L05", 10, QDate(2026, 2, 1));
    kvb::CalculDeclRF(owner, false);
    QString marks;
    platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM ECR WHERE NUMLF=? AND CODELF<>'L00' ORDER BY NUM", 0, {lotB2});
    for (; !rs.Eof(); rs.MoveNext())
        marks += platform::CStr(rs.Value(0)) + '/';
    rs.Close();
    EXPECT_EQ(marks.count('/'), 3);
    const QString listed = field(buildingB, "RFL07", "LISTENUM");
    EXPECT_EQ(listed.right(marks.size()), marks);
}

// A run again over an unchanged year leaves the rows as they stand; a changed entry still gets its
// rows rewritten.
TEST_F(CalculDeclRfTest, ARunAgainKeepsTheRowsAndFollowsAChange)
{
    buildTwoBuildings();
    addEntry(30, lotB2, "OM", 100);
    const auto rows = [this] {
        QStringList all;
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT NUMIMM, RUB, VAL, LISTENUM, CALCUL, TOTAJUST, LISTEAJUST FROM DECLRF WHERE NUMPROP=? ORDER BY NUMIMM, RUB", 0,
            {owner});
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < 7; ++i)
                row << (rs.Value(i).isNull() ? QStringLiteral("<null>") : platform::CStr(rs.Value(i)));
            all << row.join(u'|');
        }
        return all;
    };
    kvb::CalculDeclRF(owner, false);
    const QStringList first = rows();
    // Not a row is written again, the generated rubric-28 row and the old rubrics' rows included:
    // any write to DECLRF now fails the run.
    for (const char* write : {"INSERT", "UPDATE", "DELETE"}) {
        kvbtest::ExecuteOnFile(db, QStringLiteral("CREATE TRIGGER kvbnowrite%1 BEFORE %1 ON DECLRF BEGIN SELECT RAISE(ABORT, 'écriture'); END;")
                                       .arg(QLatin1String(write)));
    }
    EXPECT_NO_THROW(kvb::CalculDeclRF(owner, false));
    for (const char* write : {"INSERT", "UPDATE", "DELETE"})
        kvbtest::ExecuteOnFile(db, QStringLiteral("DROP TRIGGER kvbnowrite%1").arg(QLatin1String(write)));
    EXPECT_EQ(rows(), first);
    EXPECT_EQ(field(buildingB, "RFL07", "VAL"), "1 200,00");
    const qsizetype marks = field(buildingB, "RFL07", "LISTENUM").count('/');

    addEntry(32, lotB1, "L03", 100);
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(field(buildingB, "RFL07", "VAL"), "1 300,00");
    EXPECT_EQ(field(buildingB, "RFL07", "LISTENUM").count('/'), marks + 1);
    EXPECT_NE(rows(), first);
}

// Rows of old rubrics without adjustments leave one row per rubric, as written by the run: a
// second bare row, or one with dates of its own, goes.
TEST_F(CalculDeclRfTest, OldRubricsWithoutAdjustmentsLeaveOneRowEach)
{
    buildTwoBuildings();
    // Two bare rows of one rubric in building A, a dated one in building B.
    for (const char* key : {"RFL50", "RFL50"})
        db.Execute("INSERT INTO DECLRF (NUMPROP, NUMIMM, RUB) VALUES (?, ?, ?)", {owner, buildingA, QString::fromLatin1(key)});
    db.Execute("INSERT INTO DECLRF (NUMPROP, NUMIMM, RUB, DATECREA) VALUES (?, ?, 'RFL12', ?)", {owner, buildingB, QDate(2025, 3, 1)});
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE NUMPROP=?", {owner}), 102);
    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE NUMIMM=? AND RUB='RFL50'", {buildingA}), 1);
    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE DATECREA IS NOT NULL", {}), 0);
    EXPECT_EQ(field(buildingA, "RFL50", "VAL"), "0,00");
    EXPECT_EQ(field(buildingB, "RFL12", "TOTAJUST"), "0,00");
}

// An old rubric's adjustments typed where its successor already has some join them; those of the
// old rents' rubrics are copied to the base of the additional tax as well.
TEST_F(CalculDeclRfTest, AnOldRubricJoinsItsSuccessorAndTheTaxBase)
{
    buildTwoBuildings();
    addDeclRf(buildingA, "RFL07", "10/03/2026\tPEINTURE\t100,00\t\t");
    addDeclRf(buildingA, "RFL45", "11/03/2026\tBASE\t5,00\t\t\r");
    addDeclRf(buildingA, "RFL17", "12/04/2026\tANCIEN\t30,00\t\t");
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(field(buildingA, "RFL07", "LISTEAJUST"), "10/03/2026\tPEINTURE\t100,00\t\t\r12/04/2026\tANCIEN\t30,00\t\t");
    EXPECT_EQ(field(buildingA, "RFL07", "TOTAJUST"), "130,00");
    EXPECT_EQ(field(buildingA, "RFL45", "LISTEAJUST"), "11/03/2026\tBASE\t5,00\t\t\r12/04/2026\tANCIEN\t30,00\t\t");
    EXPECT_EQ(field(buildingA, "RFL45", "TOTAJUST"), "35,00");
    EXPECT_EQ(field(buildingA, "RFL17", "LISTEAJUST"), "");
    EXPECT_EQ(count("SELECT * FROM DECLRF WHERE NUMIMM=? AND RUB IN ('RFL07', 'RFL17', 'RFL45')", {buildingA}), 3);
}

TEST_F(CalculDeclRfTest, ARubricIsStoredRoundedDown)
{
    buildTwoBuildings();
    addEntry(40, lotB1, "XX", -12.40);
    addEntry(41, lotB2, "L00", -100); // the L00 of the fixture cancelled
    kvb::CalculDeclRF(owner, false);
    EXPECT_EQ(field(buildingB, "RFL00", "VAL"), "-13,00");
}

TEST_F(CalculDeclRfTest, TheRentsOfTheTaxedLotsGiveTheirItems)
{
    buildTwoBuildings();
    addDeclRf(buildingA, "RFL07", "10/03/20261\tPEINTURE\t100,00\t\t\r10/03/20262\tAUTRE LOT\t40,00\t\t");
    addDeclRf(buildingA, "RFL14", "11/03/20261\tASSURANCE\t20\t\t");
    EXPECT_EQ(kvb::GetTotLoyersImmRF(buildingA, owner), "10/03/20261\tPEINTURE\t100,00\r11/03/20261\tASSURANCE\t20,00");
    // Lot 1 owes the tax (completed in 1990): its two items count; lot 2 owes none.
    kvb::DeclRfTaItems items(owner, buildingA);
    EXPECT_EQ(items.LotAdjustments("1", "01/05/1990"), 120);
    EXPECT_EQ(items.LotAdjustments("2", ""), 0);
    kvb::WritePref(kvb::Pref(101), "5000");
    EXPECT_EQ(kvb::GetTotLoyersImmRF(buildingA, owner), "");
}

TEST_F(CalculDeclRfTest, ATaxedLotCountsTheAdjustmentsOfItsOwnBuilding)
{
    // Lots 1 (building A, rents 2 000) and 3 (building B, rents 800 and 60 of charges) are taxed;
    // an adjustment naming a lot lifts it over the threshold only from its own building's rubrics.
    struct Case {
        const char* what;
        bool onA;
        const char* key;
        const char* list;
        const char* taxedA;
        const char* taxedB;
    };
    const Case cases[] = {
        {"an old rubric moved first", true, "RFL17", "10/03/20261\tPEINTURE\t100,00\t\t", "2 000,00", "0,00"},
        {"lot 1 named in building B", false, "RFL07", "10/03/20261\tAUTRE\t100,00\t\t", "0,00", "0,00"},
        {"lot 3 named in building A", true, "RFL07", "10/03/20263\tAUTRE\t1300,00\t\t", "0,00", "0,00"},
        {"lot 3 named in building B", false, "RFL14", "10/03/20263\tTRAVAUX\t1300,00\t\t", "0,00", "860,00"},
    };
    buildTwoBuildings();
    db.Execute("UPDATE LOT SET DTACHEVE=? WHERE NUM=?", {QDate(1990, 5, 1), lotB1});
    kvb::WritePref(kvb::Pref(101), "2050");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.Execute("DELETE * FROM DECLRF");
        addDeclRf(c.onA ? buildingA : buildingB, c.key, c.list);
        kvb::CalculDeclRF(owner, false);
        EXPECT_EQ(field(buildingA, "RFL45", "VAL"), c.taxedA);
        EXPECT_EQ(field(buildingB, "RFL45", "VAL"), c.taxedB);
    }
}

TEST_F(CalculDeclRfTest, TheAdditionalTaxRateNeedsFifteenYears)
{
    EXPECT_EQ(kvb::GetTauxTA(0, "01/01/2011", 1), "2,50");
    EXPECT_EQ(kvb::GetTauxTA(2, "01/01/2011", 1), "2,50");
    EXPECT_EQ(kvb::GetTauxTA(0, "02/01/2011", 1), "0");
    EXPECT_EQ(kvb::GetTauxTA(1, "01/01/1990", 1), "0");
    EXPECT_EQ(kvb::GetTauxTA(0, "", 1), "0");
}

} // namespace
