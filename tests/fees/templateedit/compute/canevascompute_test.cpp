// A project's lines computed by the editor under the tariff of its decree: the tables of line
// prices, the dependent lines, the total, the guarantee line and the CRPCEN contribution of a file.
#include "fees/templateedit/compute/canevascompute.h"
#include "tests/fees/note/feenotefixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using kvb::CanCol;
using kvb::CanevasDocument;
using kvb::CanevasKind;

struct ProjectLineCase {
    const char* decree; // the DECRET option: "0" automatic, "1" 2016, "2" 1978, "3" 2020
    const char* account;
    const char* label;
    const char* quantity;
    const char* series;
    const char* price;
    const char* minimum;
    const char* expected;
};

// The tariff rows of the fee note's tests serve the project alike.
class CanevasComputeTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        project.kind = CanevasKind::Project;
        project.SetHeaderValue("DATE", "15/06/2022");
        project.SetHeaderValue("DECRET", "0");
    }

    int Add(const char* account, const char* label, const char* quantity, const char* series = "", const char* price = "",
            const char* minimum = "")
    {
        const int row = project.grid.InsertRow(project.grid.RowCount() + 1);
        project.grid.SetCell(row, CanCol::Compte, QString::fromUtf8(account));
        project.grid.SetCell(row, CanCol::Nature, QString::fromUtf8(label));
        project.grid.SetCell(row, CanCol::Qte, QString::fromUtf8(quantity));
        project.grid.SetCell(row, CanCol::Serie, QString::fromUtf8(series));
        project.grid.SetCell(row, CanCol::Prix, QString::fromUtf8(price));
        project.grid.SetCell(row, CanCol::Minimum, QString::fromUtf8(minimum));
        return row;
    }

    QString Price(int row) const { return project.grid.Cell(row, CanCol::Col7); }

    void Expect(const ProjectLineCase* cases, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const ProjectLineCase& c = cases[i];
            project.grid.Clear();
            project.SetHeaderValue("DECRET", QString::fromLatin1(c.decree));
            const int row = Add(c.account, c.label, c.quantity, c.series, c.price, c.minimum);
            kvb::CalculLine(project, row, false);
            EXPECT_EQ(Price(row), QString::fromUtf8(c.expected))
                << c.decree << " " << c.account << " " << c.label << " " << c.quantity << " " << c.series << " " << c.price;
        }
    }

    CanevasDocument project;
};

TEST_F(CanevasComputeTest, LinePrices)
{
    const ProjectLineCase cases[] = {
        // 1978: a proportional line with its base and series but no coefficient is not priced.
        {"2", "70620100", "Vente", "150000", "UV", "", "", ""},
        {"2", "70630000", "Rôles", "10", "UV", "2", "", "78,00"},
        // A coefficient above 10 on a proportional line with a base is the price itself.
        {"2", "70620100", "Vente", "1000", "UV", "150", "", "150,00"},
        // The minimum formula: always read under the 1978 decree, taken when the line has a quantity.
        {"2", "70640000", "Honoraires", "1", "", "10", "50", "50,00"},
        {"2", "70640000", "Honoraires", "", "", "10", "50", ""},
        // 2020: the minimum of a 500 base for a proportional, non-cappable article.
        {"0", "70620200", "Mainlevée", "100", "41", "", "", "5,00"},
        {"0", "70620200", "Mainlevée", "1000", "41", "", "", "10,00"},
        {"3", "70620200", "Mainlevée", "250000", "41", "", "", "2 500,00"},
        // An enterable article: the typed price, the quantity taken as 1; none typed, none priced.
        {"0", "70611000", "Acte divers", "3", "43", "150", "", "150,00"},
        {"0", "70611000", "Acte divers", "3", "43", "", "", ""},
        {"0", "70611000", "Acte divers", "", "43", "150", "", ""},
        // A formality typed on a proportional account keeps its quantity.
        {"0", "70620300", "Copies", "3", "44", "20", "", "60,00"},
        {"0", "70612000", "Copies", "3", "44", "", "", "80,76"},
        // A participation share's coefficient is an amount under both article tariffs, as in the
        // note the project becomes; under the 1978 decree it multiplies.
        {"1", "70680000", "Frais", "2", "", "35", "", "35,00"},
        {"3", "70680000", "Frais", "2", "", "35", "", "35,00"},
        {"2", "70680000", "Frais", "2", "", "35", "", "70,00"},
        // Brevet in any case, a negative quantity, whole units on registration duties in any year.
        {"3", "70641000", "Acte en brevet", "7", "", "100", "", "500,00"},
        {"3", "70641000", "Honoraires", "-2", "", "100", "", "-200,00"},
        {"3", "44220000", "Droits", "1000", "", "0,0125", "", "13,00"},
        {"2", "70630000", "Rôles", "10", "UV", "1,15", "", "44,85"},
    };
    Expect(cases, std::size(cases));
}

TEST_F(CanevasComputeTest, TheExitLineTakesTheProjectRateAndEndsThePass)
{
    Variable("CRP", "0.04", "01/01/2000");
    project.SetHeaderValue("DECRET", "3");
    const int fee = Add("70641000", "Honoraires", "1", "", "100");
    const int vat = Add("44571000", "TVA", "TOT706", "TVA+CRP");
    const int below = Add("70810000", "Débours", "TOT706");
    project.grid.SetCell(below, CanCol::Col7, "9,00");
    kvb::CalculLine(project, fee, true);
    EXPECT_EQ(Price(vat), "20,04");
    EXPECT_EQ(Price(below), "9,00") << "the pass ends at the exit line";
    project.SetHeaderValue("TXTVA", "1");
    EXPECT_EQ(kvb::GetVarTVAType(project), "TVAR");
    kvb::CalculExit(project);
    EXPECT_EQ(Price(vat), "10,00") << "TVAR for TVA once, 0 for CRP";
    EXPECT_EQ(kvb::TotalGrid(project), "119,00");
    project.SetHeaderValue("TXTVA", "2");
    EXPECT_EQ(kvb::GetVarTVAType(project), "TVAI");
    project.SetHeaderValue("TXTVA", "5");
    EXPECT_EQ(kvb::GetVarTVAType(project), "");
}

TEST_F(CanevasComputeTest, SumsAboveTheExitLineAndTheirResidue)
{
    project.SetHeaderValue("DECRET", "3");
    const int a = Add("70620100", "Vente", "");
    project.grid.SetCell(a, CanCol::Col7, "0,004");
    const int sum = Add("70690000", "Report", "TOT7062");
    project.grid.SetCell(sum, CanCol::Col7, "5,00");
    const int doubled = Add("70690100", "Double", "TOT7061", "", "2");
    const int b = Add("70611000", "Acte", "1", "43", "40");
    kvb::CalculLine(project, b, true);
    EXPECT_EQ(Price(sum), "") << "a residue below a cent is blank";
    EXPECT_EQ(Price(doubled), "80,00");
    EXPECT_EQ(kvb::GetBaseSPB(project), "");
    project.grid.SetCell(a, CanCol::Qte, "120 000");
    EXPECT_EQ(kvb::GetBaseSPB(project), "120 000");
}

TEST_F(CanevasComputeTest, TheGuaranteeLineTakesTheLoanSeries)
{
    project.SetHeaderValue("DECRET", "2");
    Add("70620100", "Pret immobilier", "100000", "UV", "1");
    const int guarantee = Add("70620200", "Caution", "1000");
    EXPECT_EQ(kvb::AutoCaution(project, guarantee), "UV");
    EXPECT_EQ(project.grid.Cell(guarantee, CanCol::Prix), "1 * 1/4");
    EXPECT_EQ(Price(guarantee), "975,00");

    project.grid.Clear();
    const int own = Add("70620200", "Caution", "1000", "UV", "2");
    kvb::AutoCaution(project, own);
    kvb::AutoCaution(project, own);
    EXPECT_EQ(project.grid.Cell(own, CanCol::Prix), "2 * 1/4 * 1/4");
    // A capping mark, or a later tariff, leaves the line alone.
    project.grid.SetCell(own, CanCol::AddedAt, "1");
    EXPECT_EQ(kvb::AutoCaution(project, own), "");
    project.grid.SetCell(own, CanCol::AddedAt, "");
    project.SetHeaderValue("DECRET", "3");
    EXPECT_EQ(kvb::AutoCaution(project, own), "");
    EXPECT_EQ(project.grid.Cell(own, CanCol::Prix), "2 * 1/4 * 1/4");
}

TEST_F(CanevasComputeTest, CrpcenOfAProjectFileAtItsDate)
{
    PutPref(db, kvb::Pref::RacinesSoumisesCrpcen, QStringLiteral("7062-706205"));
    Variable("CRP", "0.04", "01/01/2000");
    Variable("CRP", "0.05", "01/01/2022");
    QTemporaryDir dir;
    const auto write = [&](const char* date) {
        QFile f(dir.filePath("P.pro"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("REF=1\r\n") + date + "\r\n***\r\nDEC=,\r\nSEP= \r\n'P.pro\r\n'\r\nEXIT=GOTO445\r\n"
                "70620100.Vente;1;;;;1 000,00\r\n70620500.Dépôt;1;;;;200,00\r\n70620510.Dépôt;1;;;;300,00\r\n"
                "70640000.Honoraires;1;;;;50,00\r\nnot a line;;;;;900\r\n");
        return dir.filePath("P.pro");
    };
    double base = -1;
    EXPECT_DOUBLE_EQ(kvb::CalculCRPCEN(write("DATE=15/06/2021"), base), 40);
    EXPECT_DOUBLE_EQ(base, 1000);
    EXPECT_DOUBLE_EQ(kvb::CalculCRPCEN(write("DATE=plus tard"), base), 50) << "the accounting date's rate";
    EXPECT_DOUBLE_EQ(kvb::CalculCRPCEN(dir.filePath("ABSENT.pro"), base), 0);
    EXPECT_DOUBLE_EQ(base, 0);
}

} // namespace

namespace {

// A 7062 line in whole units while the accounting year is 2001 or earlier; the accounting date is
// rewritten, not given a second PREF row the first would hide.
TEST_F(CanevasComputeTest, ProportionalEmolumentsInWholeUnitsBefore2002)
{
    project.SetHeaderValue("DECRET", "2");
    const int row = Add("70620100", "Vente", "10", "UV", "0,33");
    kvb::CalculLine(project, row, false);
    EXPECT_EQ(Price(row), u"12,87"_qs);
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2001"));
    kvb::CalculLine(project, row, false);
    EXPECT_EQ(Price(row), u"13,00"_qs);
}

} // namespace
