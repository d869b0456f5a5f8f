// The printed land-income aid: the template's lines, the folios, the detail's groups and signs,
// and the print of an owner through the menus' question and the owner's print choice.
#include "core/settings/knownfolders.h"
#include "platform/os/paths.h"
#include "print/job/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "rents/declaration/declrfformlines.h"
#include "rents/declaration/declrfpages.h"
#include "rents/declaration/declrfprint.h"
#include "tests/core/questionscript.h"
#include "tests/print/printjobfixture.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TEST(DeclRfFolioCountTest, SheetsOfEightMakeOneOrTwoFolios)
{
    // columns -> folios: a sheet of one or two buildings has one folio, of three to eight two.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {8, 2}, {9, 3}, {10, 3}, {11, 4}, {16, 4}, {17, 5}};
    for (const auto& [columns, folios] : cases)
        EXPECT_EQ(kvb::DeclRfFolioCount(columns), folios) << columns;
}

TEST(DeclRfFormLinesTest, EachLineKindIsRecognised)
{
    struct Case {
        const char* text;
        kvb::DeclRfFormKind kind;
        int rubric;
        const char* label;
        const char* code;
    };
    using K = kvb::DeclRfFormKind;
    const Case cases[] = {
        {"211 Loyers [ANNEE] [RFL07]", K::Rubric, 7, "211 Loyers 2026", "211"},
        {"   Sous-titre sans montant   ", K::Label, 0, "Sous-titre sans montant", "211"},
        {"Total [RFL16]", K::Rubric, 16, "Total", "211"},
        {"215 Total des recettes [RFL16]", K::Rubric, 16, "215 Total des recettes", "215"},
        {"[RFL28]", K::Gap, 0, "", ""},
        {"", K::Gap, 0, "", ""},
        {"Sans num\xC3\xA9ro [RF", K::Label, 0, "Sans num\xC3\xA9ro", "215"},
        {"Hors du cadre [RFL99]", K::Label, 0, "Hors du cadre", "215"},
        {"mode=gras", K::Bold, 0, "", ""},
        {"MODE=NORMAL", K::Normal, 0, "", ""},
        {"[BAS]", K::Footer, 0, "", ""},
        {"228 D\xC3\xA9" "duction de [D1] % [RFL28]", K::Rubric, 28, "228 D\xC3\xA9" "duction de 6%, 14%, 15%, 25%,40%, 50%, ou 60 %", "228"},
    };
    QStringList lines{QStringLiteral("TXT")};
    for (const Case& c : cases)
        lines.append(QString::fromUtf8(c.text));
    const std::vector<kvb::DeclRfFormLine> form = kvb::DeclRfFormLines(lines, 2026);
    ASSERT_EQ(form.size(), std::size(cases)) << "TXT prints nothing";
    for (std::size_t i = 0; i < form.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(form[i].kind, cases[i].kind);
        EXPECT_EQ(form[i].rubric, cases[i].rubric);
        if (form[i].kind == K::Rubric || form[i].kind == K::Label) {
            EXPECT_EQ(form[i].label, QString::fromUtf8(cases[i].label));
            EXPECT_EQ(form[i].code, QString::fromUtf8(cases[i].code));
        }
    }
    const QStringList titles = kvb::DeclRfSectionTitles(form);
    EXPECT_EQ(titles[0], "Opérations sans incidence dans la déclaration");
    EXPECT_EQ(titles[7], "Opérations se rapportant à la rubrique 211");
    EXPECT_EQ(titles[16], "Opérations se rapportant à la rubrique 215") << "the last line naming a rubric wins";
    EXPECT_EQ(titles[9], "");
}

TEST(DeclRfDetailTest, CodesGroupAndAdjustmentsTakeTheReturnsSign)
{
    const std::tuple<const char*, double, const char*> groups[] = {
        {"L01", 10, "Lxx"},  {"L02", 10, "Lxx"},       {"L00", 10, "Lxx"},       {"H01", 5, "Hxx"},  {"CL01", 5, "CLxx"},
        {"FB", 300, "FB reçus"}, {"FB", -200, "FB payés"}, {"HON", -20, "HON"}, {"TFL", 3, "TFL"}, {"X", 1, "X"},
    };
    for (const auto& [code, amount, group] : groups)
        EXPECT_EQ(kvb::DeclRfCodeGroup(code, amount), QString::fromUtf8(group)) << code;
    const std::pair<const char*, bool> signs[] = {
        {"Opérations se rapportant à la rubrique 223", true},  {"Opérations se rapportant à la rubrique 221", true},
        {"Opérations se rapportant à la rubrique 229", true},  {"Opérations se rapportant à la rubrique 228", false},
        {"Opérations se rapportant à la rubrique 230", false}, {"Opérations sans incidence dans la déclaration", false},
    };
    for (const auto& [title, negated] : signs)
        EXPECT_EQ(kvb::DeclRfNegatesAdjustments(QString::fromUtf8(title)), negated) << title;
    const std::pair<int, int> expenses[] = {{29, 221}, {49, 222}, {30, 223}, {31, 224}, {47, 225},
                                            {25, 226}, {33, 227}, {28, 228}, {9, 0},    {7, 0}};
    for (const auto& [rubric, line] : expenses)
        EXPECT_EQ(kvb::DeclRfExpenseLine(rubric), line) << rubric;
}

class DeclRfPrintTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        buildTwoBuildings();
    }

    void TearDown() override
    {
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        RentsDbTest::TearDown();
    }

    void writeTemplate(const QByteArray& bytes)
    {
        const QString file = platform::MapPath(kvb::GetDataFolder() + "Gestion\\declrf.txt");
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    static QByteArray sampleTemplate()
    {
        return "TXT\r\n"
               "MODE=GRAS\r\n"
               "211 Loyers bruts [RFL07]\r\n"
               "MODE=NORMAL\r\n"
               "212 Autres recettes [RFL09]\r\n"
               "215 Total des recettes [RFL16]\r\n"
               "\r\n"
               "221 Frais de gestion [RFL29]\r\n"
               "223 Assurances [RFL30]\r\n"
               "224 Travaux [RFL31]\r\n"
               "227 Taxes fonci\x8Ares [RFL33]\r\n"
               "228 D\x82" "duction [RFL28]\r\n"
               "240 Total des frais [RFL34]\r\n"
               "263 Revenu net [RFL43]\r\n"
               "[BAS]\r\n";
    }

    QStringList jobTexts()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList texts;
        for (const QString& call : sink.calls) {
            if (call.startsWith(QLatin1String("page ")))
                texts.append(call);
            const qsizetype open = call.indexOf(u'[');
            if (call.startsWith(QLatin1String("text ")) && open >= 0)
                texts.append(call.mid(open + 1, call.lastIndexOf(u']') - open - 1));
        }
        return texts;
    }

    kvbtest::RentPrintOutput output;
};

TEST_F(DeclRfPrintTest, TwoBuildingsPrintOneFolioAndTheirDetail)
{
    writeTemplate(sampleTemplate());
    // Works of building B paid back: rubric 31 negative, an anomaly of line 224.
    addEntry(20, lotB1, "TD", 50);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "ligne 224 négative");
    kvb::PrintAideDeclRF(owner, true, false);
    EXPECT_EQ(output.pdfs, 1);
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("FOLIO 1/1"));
    EXPECT_TRUE(texts.contains("AIDE A LA DECLARATION DES REVENUS FONCIERS 2026"));
    EXPECT_TRUE(texts.contains("Total des lignes"));
    EXPECT_TRUE(texts.contains("Immeuble 1"));
    EXPECT_TRUE(texts.contains("Immeuble 2"));
    EXPECT_FALSE(texts.contains("Immeuble 3"));
    EXPECT_TRUE(texts.contains("Nb de locaux : 2"));
    EXPECT_TRUE(texts.contains("211"));
    // Rents of A 2 500; the receipts of line 215 (A 2 500, B 1 260) totalled with the first total letter.
    EXPECT_TRUE(texts.contains("2 500,00"));
    EXPECT_TRUE(texts.contains("3 760,00"));
    EXPECT_TRUE(texts.contains("E"));
    EXPECT_TRUE(texts.contains("F"));
    // The detail: the rent codes in one group, the deduction lines of building A.
    EXPECT_TRUE(texts.contains("Détail des opérations"));
    EXPECT_TRUE(texts.contains("Opérations se rapportant à la rubrique 211"));
    EXPECT_TRUE(texts.contains("Opérations sans incidence dans la déclaration"));
    EXPECT_TRUE(texts.contains("Lot n°1 : 30,00 % de 2 000,00"));
    EXPECT_FALSE(texts.contains("s/total 'Lxx'")) << "one group prints its total only";
    EXPECT_TRUE(texts.contains("Total"));
    EXPECT_GE(texts.indexOf("Détail des opérations"), texts.indexOf("FOLIO 1/1"));
}

TEST_F(DeclRfPrintTest, TheTemplateMayBeDamagedWithoutStoppingTheDetail)
{
    QRandomGenerator random(94);
    QByteArray noise(4000, '\0');
    for (char& byte : noise)
        byte = char(random.bounded(256));
    const QByteArray sample = sampleTemplate();
    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated", sample.left(40)},
        {"random bytes", noise},
        {"a tag without number", "TXT\r\n211 Loyers [RF\r\n212 [RF\r\n"},
        {"an over-long line", "211 " + QByteArray(200000, 'x') + " [RFL07]\r\n"},
        {"no TXT line", "211 Loyers bruts [RFL07]\r\n"},
        {"empty", QByteArray()},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeTemplate(bytes);
        kvb::PrintAideDeclRF(owner, true, false);
        const QStringList texts = jobTexts();
        EXPECT_TRUE(texts.contains("Détail des opérations"));
        EXPECT_TRUE(texts.contains("Opérations sans incidence dans la déclaration"));
    }
}

TEST_F(DeclRfPrintTest, TheMenusQuestionAsksForTheDetail)
{
    writeTemplate(sampleTemplate());
    {
        kvbtest::QuestionScript questions;
        questions.Answer(4, 1, {}, {{"Option1(1)", true}});
        kvb::AskAideDeclRF(false);
    }
    EXPECT_EQ(output.titles, QStringList{"Aide à la déclaration de revenus fonciers"});
    EXPECT_TRUE(jobTexts().contains("Détail des opérations"));
    {
        kvbtest::QuestionScript questions;
        questions.Answer(4, 1, {}, {{"Option1(0)", true}});
        kvb::AskAideDeclRF(false);
    }
    const QStringList plain = jobTexts();
    EXPECT_TRUE(plain.contains("FOLIO 1/1"));
    EXPECT_FALSE(plain.contains("Détail des opérations"));
    {
        kvbtest::QuestionScript questions;
        questions.Answer(4, 0, {}, {});
        kvb::AskAideDeclRF(false);
    }
    EXPECT_EQ(output.titles.size(), 2) << "cancelled: no print dialog";
}

TEST_F(DeclRfPrintTest, AFarmOwnerWithoutManagedLeaseIsTold)
{
    const qint32 farmer = addAccount("4114", "000007", "FERMIER SANS BAIL");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "n'a pas de bail");
    kvb::PrintAideDeclRF(farmer, true, true);
    EXPECT_TRUE(output.titles.isEmpty());
}

} // namespace
