// The printed land-income aid: the template's lines, the folios, the detail's groups and signs,
// and the print of an owner through the menus' question and the owner's print choice.
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "rents/declaration/declrfformlines.h"
#include "rents/declaration/declrfpages.h"
#include "print/job/printjob.h"
#include "rents/declaration/declrfbuildings.h"
#include "rents/declaration/declrfprint.h"
#include "rents/declaration/calculdeclrf.h"
#include "tests/core/questionscript.h"
#include "tests/print/printjobfixture.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/rents/printgolden.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Eight columns fill a sheet, and a sheet costs two folios once it holds more than two buildings.
// With 11 columns the full sheet gives 2 and the three left give 2 more, so 4; with 17, two full
// sheets give 4 and the single one left adds 1, so 5.
TEST(DeclRfFolioCountTest, SheetsOfEightMakeOneOrTwoFolios)
{
    // columns -> folios: a sheet of one or two buildings has one folio, of three to eight two.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {8, 2}, {9, 3}, {10, 3}, {11, 4}, {16, 4}, {17, 5}};
    for (const auto& [columns, folios] : cases)
        EXPECT_EQ(kvb::DeclRfFolioCount(columns), folios) << columns;
}

TEST(DeclRfFormLinesTest, EachLineKindIsRecognised)
{
    // One template line and what it should parse to. The code is the form number in force at that
    // line, which a line without a number of its own takes from the lines above.
    struct Case {
        const char* text;
        kvb::DeclRfFormKind kind;
        int rubric;
        const char* label;
        const char* code;
    };
    using K = kvb::DeclRfFormKind;
    // The order of the rows matters because the number carries down: the bare "Total" is still
    // under 211, and the same rubric 16 moves to 215 on the next row. An unclosed tag or rubric 99
    // leaves a plain label, while a valid tag without text is a gap. Accents are UTF-8 bytes here,
    // and the literal is split before "duction" because a hex escape would otherwise swallow the
    // d.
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
    // The leading TXT line yields no form line, so form[i] lines up with cases[i] although the
    // input is one line longer.
    QStringList lines{QStringLiteral("TXT")};
    for (const Case& c : cases)
        lines.append(QString::fromUtf8(c.text));
    const std::vector<kvb::DeclRfFormLine> form = kvb::DeclRfFormLines(lines, 2026);
    // A fatal check, since the loop below uses one index for both the parsed lines and the table.
    ASSERT_EQ(form.size(), std::size(cases)) << "TXT prints nothing";
    for (std::size_t i = 0; i < form.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(form[i].kind, cases[i].kind);
        EXPECT_EQ(form[i].rubric, cases[i].rubric);
        // Label and code are compared for the two kinds that carry text; the empty strings on the
        // other rows of the table are not checked.
        if (form[i].kind == K::Rubric || form[i].kind == K::Label) {
            EXPECT_EQ(form[i].label, QString::fromUtf8(cases[i].label));
            EXPECT_EQ(form[i].code, QString::fromUtf8(cases[i].code));
        }
    }
    // Titles are indexed by rubric, not by form number. Entry 0 is the fixed title for operations
    // outside the return, 7 takes its number from the 211 line, and 9 stays empty because no line
    // of this form names it.
    const QStringList titles = kvb::DeclRfSectionTitles(form);
    EXPECT_EQ(titles[0], "Opérations sans incidence dans la déclaration");
    EXPECT_EQ(titles[7], "Opérations se rapportant à la rubrique 211");
    EXPECT_EQ(titles[16], "Opérations se rapportant à la rubrique 215") << "the last line naming a rubric wins";
    EXPECT_EQ(titles[9], "");
}

TEST(DeclRfDetailTest, CodesGroupAndAdjustmentsTakeTheReturnsSign)
{
    // A code of letters and two digits groups under its letters plus "xx", so L00, L01 and L02
    // fall together while CL01 stays apart from them. FB is split by the sign of the amount; HON
    // keeps its own name even when negative, as do the other codes without digits.
    const std::tuple<const char*, double, const char*> groups[] = {
        {"L01", 10, "Lxx"},  {"L02", 10, "Lxx"},       {"L00", 10, "Lxx"},       {"H01", 5, "Hxx"},  {"CL01", 5, "CLxx"},
        {"FB", 300, "FB reçus"}, {"FB", -200, "FB payés"}, {"HON", -20, "HON"}, {"TFL", 3, "TFL"}, {"X", 1, "X"},
    };
    for (const auto& [code, amount, group] : groups)
        EXPECT_EQ(kvb::DeclRfCodeGroup(code, amount), QString::fromUtf8(group)) << code;
    // The choice is made from the section title's text, so the titles built from the template also
    // decide the sign. A rewording there that changes the form number would change how adjustments
    // print.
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

// Gives each test the two-building owner, a running print engine and recording output windows. A
// test writes its template, runs the print, then reads the recorded job back through jobTexts().
class DeclRfPrintTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the steps below call its path() and build the
        // buildings in its database.
        RentsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // The print code keeps a pointer to a member of this fixture, so TearDown must withdraw it
        // before the fixture object is destroyed.
        kvb::InstallOutputWindows(&output);
        // A constant last entry number, whatever report and database are asked for, keeps that
        // value independent of the entries a test adds.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        buildTwoBuildings();
    }

    void TearDown() override
    {
        // Both hooks are cleared before the engine stops and the base fixture closes, so that
        // nothing installed here outlives the test that owns it.
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        RentsDbTest::TearDown();
    }

    // Opening for writing truncates the file, so a test may call this again to replace its
    // template. The file is closed when the function returns, before the print reads it. A failed
    // open ends this helper but not the calling test.
    void writeTemplate(const QByteArray& bytes)
    {
        const QString file = platform::MapPath(kvb::GetDataFolder() + "Gestion\\declrf.txt");
        // Opening a file does not create its folders, so the parent path is made first. MapPath
        // turns the backslash path into one the platform can open.
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // The accents are single bytes of the DOS code page, not UTF-8, unlike the strings given
    // straight to the parser in the form-lines test. Tests that expect a section title or a total
    // letter depend on the numbers and tags used here.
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

    // Flattens the recorded job into one ordered list: page markers stay whole and text calls are
    // cut down to their content. Since contains() on the list compares whole strings, a check for
    // "E" or "Total" needs a text that is exactly that, not one that merely includes it.
    QStringList jobTexts()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList texts;
        for (const QString& call : sink.calls) {
            if (call.startsWith(QLatin1String("page ")))
                texts.append(call);
            // The content runs from the first opening bracket to the last closing one, so brackets
            // inside the printed text survive. With them at positions 10 and 13, two characters
            // are taken from position 11; an empty text gives an empty string.
            const qsizetype open = call.indexOf(u'[');
            if (call.startsWith(QLatin1String("text ")) && open >= 0)
                texts.append(call.mid(open + 1, call.lastIndexOf(u']') - open - 1));
        }
        return texts;
    }

    // Records the titles of the print dialogs and the number of PDFs, which lets a test prove that
    // nothing was printed.
    kvbtest::RentPrintOutput output;
};

TEST_F(DeclRfPrintTest, TwoBuildingsPrintOneFolioAndTheirDetail)
{
    writeTemplate(sampleTemplate());
    // Works of building B paid back: rubric 31 negative, an anomaly of line 224.
    addEntry(20, lotB1, "TD", 50);
    // The answer must be scripted before the print starts, because the message appears inside the
    // call.
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "ligne 224 négative");
    // The second argument asks for the detail pages and the third chooses the farm leases; the
    // other tests vary these two.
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
    // The form number is printed as a text of its own, apart from the label that follows it in the
    // template.
    EXPECT_TRUE(texts.contains("211"));
    // Rents of A 2 500; the receipts of line 215 (A 2 500, B 1 260) totalled with the first total letter.
    EXPECT_TRUE(texts.contains("2 500,00"));
    // 2 500 for A plus 1 260 for B, the total over the buildings of the sheet.
    EXPECT_TRUE(texts.contains("3 760,00"));
    EXPECT_TRUE(texts.contains("E"));
    EXPECT_TRUE(texts.contains("F"));
    // The detail: the rent codes in one group, the deduction lines of building A.
    EXPECT_TRUE(texts.contains("Détail des opérations"));
    EXPECT_TRUE(texts.contains("Opérations se rapportant à la rubrique 211"));
    EXPECT_TRUE(texts.contains("Opérations sans incidence dans la déclaration"));
    EXPECT_TRUE(texts.contains("Lot n°1 : 30,00 % de 2 000,00"));
    // The counterpart is the test with H01 and CL01 entries, where two groups under one rubric do
    // bring out the subtotals.
    EXPECT_FALSE(texts.contains("s/total 'Lxx'")) << "one group prints its total only";
    EXPECT_TRUE(texts.contains("Total"));
    // indexOf gives the first position, so this shows that the detail follows the folio. Both
    // texts were found above, so neither side is -1.
    EXPECT_GE(texts.indexOf("Détail des opérations"), texts.indexOf("FOLIO 1/1"));
}

TEST_F(DeclRfPrintTest, TheTemplateMayBeDamagedWithoutStoppingTheDetail)
{
    // A fixed seed gives the same noise on each run, so a failure can be reproduced.
    QRandomGenerator random(94);
    QByteArray noise(4000, '\0');
    for (char& byte : noise)
        byte = char(random.bounded(256));
    const QByteArray sample = sampleTemplate();
    // The 40 bytes kept from the sample end exactly at the closing bracket of the 211 line: 5 for
    // TXT, 11 for the bold mode and 24 for the line itself. That leaves one usable rubric, no
    // final line break and no footer tag.
    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated", sample.left(40)},
        {"random bytes", noise},
        {"a tag without number", "TXT\r\n211 Loyers [RF\r\n212 [RF\r\n"},
        {"an over-long line", "211 " + QByteArray(200000, 'x') + " [RFL07]\r\n"},
        {"no TXT line", "211 Loyers bruts [RFL07]\r\n"},
        {"empty", QByteArray()},
    };
    // Each round overwrites the template and prints afresh, and jobTexts() then reads the job just
    // made.
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeTemplate(bytes);
        kvb::PrintAideDeclRF(owner, true, false);
        const QStringList texts = jobTexts();
        // The two titles checked are those that do not come from the template. The rubric titles
        // are built from its lines, so they cannot be expected when those lines are damaged.
        EXPECT_TRUE(texts.contains("Détail des opérations"));
        EXPECT_TRUE(texts.contains("Opérations sans incidence dans la déclaration"));
    }
}

TEST_F(DeclRfPrintTest, TheMenusQuestionAsksForTheDetail)
{
    writeTemplate(sampleTemplate());
    {
        // The script lives in its own block so that it is gone before the next question is
        // scripted.
        kvbtest::QuestionScript questions;
        // The second value is the button, 1 to accept and 0 to cancel as in the last block.
        // Option1(1) asks for the detail and Option1(0) for the folios alone.
        questions.Answer(4, 1, {}, {{"Option1(1)", true}});
        kvb::AskAideDeclRF(false);
    }
    // An exact comparison of the list, so it also proves that a single print dialog was opened.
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
    // The two accepted questions account for both titles; the cancelled one must add none.
    EXPECT_EQ(output.titles.size(), 2) << "cancelled: no print dialog";
}

TEST_F(DeclRfPrintTest, AFarmOwnerWithoutManagedLeaseIsTold)
{
    // The account exists but has no row in BAILFERM, which is what separates this owner from the
    // farm owner whose detail is printed further down.
    const qint32 farmer = addAccount("4114", "000007", "FERMIER SANS BAIL");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "n'a pas de bail");
    kvb::PrintAideDeclRF(farmer, true, true);
    // The refusal comes before the print dialog, so no title is recorded.
    EXPECT_TRUE(output.titles.isEmpty());
}

// The texts of each page of the job, in order.
std::vector<QStringList> pagesOf(const QStringList& texts)
{
    std::vector<QStringList> pages;
    for (const QString& text : texts) {
        // A page marker opens a new list and is not stored in it. Texts ahead of the first marker
        // are dropped, and a page without text still counts: "page 1", "A", "page 2" gives one
        // list holding "A" and one empty list.
        if (text.startsWith(QLatin1String("page ")))
            pages.emplace_back();
        else if (!pages.empty())
            pages.back().append(text);
    }
    return pages;
}

// A farm entry names its lease: the detail shows no lot, though a lot has the lease's number.
TEST_F(DeclRfPrintTest, AFarmLeasesDetailNamesNoLot)
{
    writeTemplate(sampleTemplate());
    const qint32 farmer = addAccount("4114", "000007", "BAILLEUR RURAL");
    // The lease is given the number of an existing lot on purpose, so a lookup that took the
    // entry's NUMLF for a lot would find one and print its number.
    db.Execute("INSERT INTO BAILFERM (NUM, NOBAIL, NUMPROP, NINI) VALUES (?, 'F001', ?, 1)", {lotA1, farmer});
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) VALUES (70, ?, 0, ?, 900, ?, 'F01', 'FERMAGE', 0)",
               {QDate(2026, 3, 1), farmer, lotA1});
    kvb::PrintAideDeclRF(farmer, true, true);
    const QStringList texts = jobTexts();
    // Fatal, because the loop below would pass without testing anything if the entry had no row.
    // Entry number 70 prints padded to six digits.
    ASSERT_TRUE(texts.contains("000070")) << "the entry's row of the detail";
    // The job is replayed in full here because jobTexts() drops the positions, and the lot column
    // is recognised by its position 196.
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    for (const QString& call : sink.calls) {
        if (call.startsWith(QLatin1String("text 196,")))
            EXPECT_TRUE(call.contains(QLatin1String("[]"))) << call.toStdString();
    }
}

// A rubric line without number under total line 215 is a total line where the labels show (a
// sheet's only folio), a plain line on a second folio, which shows the lines' numbers alone.
TEST_F(DeclRfPrintTest, AnUnnumberedLineTotalsOnlyWhereItsLabelShows)
{
    // The 215 line has no tag, so it prints as a label but sets the current number. The next line
    // has a rubric and no number, and therefore inherits 215.
    writeTemplate("TXT\r\n215 Total des recettes\r\nRecettes [RFL07]\r\n");
    kvb::PrintAideDeclRF(owner, false, false);
    std::vector<QStringList> pages = pagesOf(jobTexts());
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(pages[0].contains("FOLIO 1/1"));
    EXPECT_TRUE(pages[0].contains("E"));
    // A third building takes the sheet from one folio to two, which is what moves the total column
    // to a folio without labels.
    const qint32 buildingC = addBuilding("003", "RUE NEUVE");
    addEntry(60, addLot(buildingC, "5", 0, platform::Variant::Null()), "L01", 300);
    kvb::PrintAideDeclRF(owner, false, false);
    pages = pagesOf(jobTexts());
    // At least two rather than exactly two, since other pages may follow the folios.
    ASSERT_GE(pages.size(), 2u);
    EXPECT_TRUE(pages[1].contains("FOLIO 2/2"));
    EXPECT_FALSE(pages[1].contains("E"));
}

TEST_F(DeclRfPrintTest, ElevenBuildingsMakeFourFoliosAndTotalsOnLastFoliosOnly)
{
    const qint32 many = addAccount("4112", "000011", "ONZE IMMEUBLES");
    for (int n = 1; n <= 11; ++n) {
        // The number is padded to two digits behind a 1, giving 101 to 111.
        db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, LOC) VALUES (?, 'RUE', '1', 'LYON')", {QStringLiteral("1%1").arg(n, 2, 10, QChar('0'))});
        // Read at once, before another building is added, because the lot below must refer to this
        // one. The entry does the same with the last lot.
        const qint32 building = lastNum("IMMEUBLE");
        db.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, DEDFISC, TYPEDB) VALUES (?, ?, ?, 0, 0)", {QString::number(n), many, building});
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) VALUES (?, ?, 0, ?, ?, ?, 'L01', 'LOYER', 0)",
                   {100 + n, QDate(2026, 3, 1), many, 100.0 * n, lastNum("LOT")});
    }
    writeTemplate(sampleTemplate());
    kvb::PrintAideDeclRF(many, false, false);
    std::vector<QStringList> folios;
    for (const QStringList& page : pagesOf(jobTexts())) {
        // Keeps the pages that carry one folio mark out of four, so any other page of the job does
        // not shift the indexes used below.
        if (page.filter(QRegularExpression("^FOLIO \\d/4$")).size() == 1)
            folios.push_back(page);
    }
    ASSERT_EQ(folios.size(), 4u);
    // A sheet shows its first three buildings on one folio and the next five on the other, with
    // the totals on the second. Folio 4 is recognised by captions ending in a colon, which cover
    // all eight places of the sheet, 9 to 16, although the buildings stop at 11.
    const struct {
        const char* folio;
        bool totals;
        const char* first;
        const char* last;
    } cases[] = {{"FOLIO 1/4", false, "Immeuble 1", "Immeuble 3"},
                 {"FOLIO 2/4", true, "Immeuble 4", "Immeuble 8"},
                 {"FOLIO 3/4", false, "Immeuble 9", "Immeuble 11"},
                 {"FOLIO 4/4", true, "Immeuble 9 :", "Immeuble 16 :"}};
    for (std::size_t i = 0; i < folios.size(); ++i) {
        SCOPED_TRACE(cases[i].folio);
        EXPECT_TRUE(folios[i].contains(cases[i].folio));
        EXPECT_EQ(folios[i].contains("E"), cases[i].totals);
        EXPECT_EQ(folios[i].contains("Total des lignes"), cases[i].totals);
        EXPECT_TRUE(folios[i].contains(cases[i].first));
        EXPECT_TRUE(folios[i].contains(cases[i].last));
    }
    // Line 215 of the first sheet: 100 + 200 + ... + 800.
    EXPECT_TRUE(folios[1].contains("3 600,00"));
    // 900 + 1 000 + 1 100: each sheet totals its own buildings. A running total would give 6 600.
    EXPECT_TRUE(folios[3].contains("3 000,00"));
}

TEST_F(DeclRfPrintTest, WorksNameTheirSupplierOrGiveWayToTypedItems)
{
    writeTemplate(sampleTemplate());
    // The category is inserted before the supplier, which refers to it through lastNum.
    db.Execute("INSERT INTO CATTIERS (LIB) VALUES ('PLOMBIER')");
    db.Execute("INSERT INTO TIERS (REF, ADR1, ADR2, ADR3, CP, LOC, NUMCAT) VALUES ('DUPONTSA', '1 RUE DE L''EAU', '', '', '69001', 'LYON', ?)",
               {lastNum("CATTIERS")});
    // The label writes the supplier as "DUPONT SA" while its reference is "DUPONTSA", so finding
    // the address below also proves that the space does not prevent the match. The two empty
    // address lines must leave no separators behind.
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) "
               "VALUES (30, ?, 0, ?, -500, ?, 'TD', 'D2/DUPONT SA FUITE', 0)",
               {QDate(2026, 4, 2), owner, lotB1});
    kvb::PrintAideDeclRF(owner, false, false);
    QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("RUBRIQUE 400 : Paiement des travaux"));
    EXPECT_TRUE(texts.contains("n°2 PLOMBIER - "));
    EXPECT_TRUE(texts.contains("1 RUE DE L'EAU - 69001 LYON"));
    EXPECT_TRUE(texts.contains("02/04/2026"));

    // The office typed the works itself: an item cancelling the entries, then the invoices (the
    // items total non-zero, or they would not be read).
    kvb::CalculDeclRF(owner, false);
    // Items are separated by carriage returns and their fields by tabs: date, label, amount, name,
    // address lines, postal code and town. The total is -500 + 300 + 250 = 50, so it is not zero
    // and the list is read.
    db.Execute("UPDATE DECLRF SET LISTEAJUST=? WHERE NUMPROP=? AND NUMIMM=? AND RUB='RFL31'",
               {QStringLiteral("02/04/2026\tANNULE\t-500,00\t\t\t\t\t\r"
                               "03/04/2026\tFUITE\t300,00\tMARTIN SARL\t2 RUE Y\t\t69002\tLYON\r"
                               "04/04/2026\tPEINTURE\t250,00\tDURAND\t\t\t69003\tLYON"),
                owner, buildingB});
    kvb::PrintAideDeclRF(owner, false, false);
    texts = jobTexts();
    // The typed items replace the entries' works instead of adding to them, so the supplier found
    // from the entry disappears.
    EXPECT_FALSE(texts.contains("1 RUE DE L'EAU - 69001 LYON"));
    EXPECT_TRUE(texts.contains("MARTIN SARL - 2 RUE Y - 69002 - LYON"));
    // Empty address fields are skipped without a doubled separator.
    EXPECT_TRUE(texts.contains("DURAND - 69003 - LYON"));
    EXPECT_TRUE(texts.contains("03/04/2026"));
    // The item that cancels the entries counts in the total but is not listed as an invoice.
    EXPECT_FALSE(texts.contains("-500,00"));
}

TEST_F(DeclRfPrintTest, ABuildingOfSeveralTenantsGoesToTheAnnex)
{
    writeTemplate(sampleTemplate());
    const qint32 martin = addAccount("4111", "000020", "MARTIN");
    const qint32 durand = addAccount("4111", "000021", "DURAND");
    // Both name columns hold the same text, so the expected names do not depend on which one is
    // read.
    db.Execute("UPDATE CPT SET JFC_NOM=LIB WHERE NUM IN (?, ?)", {martin, durand});
    // An invalid end date is stored as null, meaning that the lease is still running. The lease
    // must be inserted before its lot link, which takes the lease's number from lastNum.
    const auto lease = [this](qint32 lot, const char* no, qint32 tenant, QDate entry, QDate end) {
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMPROP, NUMLOC, DTENTREE, DTFIN) VALUES (?, ?, ?, ?, ?)",
                   {QString::fromLatin1(no), owner, tenant, entry, end.isValid() ? platform::Variant(end) : platform::Variant::Null()});
        db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {lastNum("BAIL"), lot});
    };
    lease(lotA1, "00001", martin, QDate(2025, 1, 1), QDate());
    lease(lotA2, "00002", durand, QDate(2026, 2, 1), QDate(2026, 9, 30));
    lease(lotB1, "00003", durand, QDate(2020, 1, 1), QDate(2025, 12, 31)); // ended the year before
    lease(lotB2, "00004", martin, QDate(2024, 1, 1), QDate());
    // Building A has two tenants during 2026, so the form refers to the annex. In B the lease of
    // the first lot ended on 31 December 2025, leaving one name that fits on the form.
    EXPECT_EQ(kvb::GetLocatairesImmRF(buildingA, owner, 2026), "(voir annexe)");
    EXPECT_EQ(kvb::GetLocatairesImmRF(buildingB, owner, 2026), "MARTIN");
    kvb::PrintAideDeclRF(owner, false, false);
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("ANNEXE A LA RUBRIQUE 200 : Noms des locataires"));
    EXPECT_TRUE(texts.contains("Immeuble n°1"));
    EXPECT_FALSE(texts.contains("Immeuble n°2"));
    // A running lease prints no leaving date, while the ended one below prints both.
    EXPECT_TRUE(texts.contains("Lot 1 : MARTIN - Entré le : 01.01.2025"));
    EXPECT_TRUE(texts.contains("Lot 2 : DURAND - Entré le : 01.02.2026 - Sorti le : 30.09.2026"));
}

TEST_F(DeclRfPrintTest, SixtyOneAnomaliesTakeTwoSummaryPages)
{
    QString anomalies;
    for (int n = 1; n <= 61; ++n)
        anomalies += QStringLiteral("Anomalie %1\r\n").arg(n);
    // The summary is drawn into the job already open, so the test opens it and closes it again
    // before reading it back.
    kvb::OpenPrintJob(QStringLiteral("Anomalies"));
    kvb::PrintDeclRfAnomalies(anomalies);
    kvb::ClosePrintJob();
    const std::vector<QStringList> pages = pagesOf(jobTexts());
    ASSERT_EQ(pages.size(), 2u);
    for (const QStringList& page : pages)
        EXPECT_TRUE(page.contains("Récapitulatif des anomalies"));
    // A page takes 60 anomalies, so the 61st is the smallest case that needs a second page, and
    // the title must be repeated there.
    EXPECT_TRUE(pages[0].contains("Anomalie 60"));
    EXPECT_FALSE(pages[0].contains("Anomalie 61"));
    EXPECT_TRUE(pages[1].contains("Anomalie 61"));
}

TEST_F(DeclRfPrintTest, TheDetailGroupsCodesAndSignsAdjustments)
{
    writeTemplate(sampleTemplate());
    addEntry(40, lotA1, "H01", 50);
    addEntry(41, lotA2, "CL01", 70);
    addEntry(42, lotA1, "FB", 300);
    addEntry(43, lotA2, "FB", -200);
    kvb::CalculDeclRF(owner, false);
    db.Execute("UPDATE DECLRF SET LISTEAJUST=? WHERE NUMPROP=? AND NUMIMM=? AND RUB='RFL30'",
               {QStringLiteral("05/05/2026\tASSURANCE\t100,00\t\t"), owner, buildingA});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "le montant des FB reçus est supérieur au montant des FB payés");
    kvb::PrintAideDeclRF(owner, true, false);
    const QStringList texts = jobTexts();
    const qsizetype section9 = texts.indexOf("Opérations se rapportant à la rubrique 212");
    // A missing title would give -1, so the position is asserted before the list is cut there. The
    // cut runs to the end of the job, so the checks show that a text comes after this title.
    ASSERT_GE(section9, 0);
    const QStringList after9 = texts.mid(section9);
    EXPECT_TRUE(after9.contains("s/total 'Hxx'"));
    EXPECT_TRUE(after9.contains("s/total 'CLxx'"));
    EXPECT_TRUE(after9.contains("120,00")) << "the rubric's total";
    const qsizetype section30 = texts.indexOf("Opérations se rapportant à la rubrique 223");
    ASSERT_GE(section30, 0);
    EXPECT_TRUE(texts.mid(section30).contains("-100,00")) << "a cost typed on line 223 prints negated";
    const qsizetype section29 = texts.indexOf("Opérations se rapportant à la rubrique 221");
    ASSERT_GE(section29, 0);
    EXPECT_TRUE(texts.mid(section29).contains("s/total 'FB reçus'"));
    EXPECT_TRUE(texts.mid(section29).contains("s/total 'FB payés'"));
}

// Another owner's run between a computation and its print (another workstation, or the next
// owner) leaves the first run's deduction and adjustment lines whole.
TEST_F(DeclRfPrintTest, AnotherRunBetweenComputationAndPrintChangesNothing)
{
    writeTemplate(sampleTemplate());
    const qint32 other = addAccount("4112", "000008", "AUTRE PROPRIETAIRE");
    db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, LOC) VALUES ('009', 'RUE AUTRE', '1', 'LYON')");
    db.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, DEDFISC, TYPEDB) VALUES ('9', ?, ?, 10, 0)", {other, lastNum("IMMEUBLE")});
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, CODELF, LIBELLE, DEV) VALUES (50, ?, 0, ?, 700, ?, 'L01', 'LOYER', 0)",
               {QDate(2026, 5, 1), other, lastNum("LOT")});
    // Both owners are computed before either is printed. Each result must therefore carry its own
    // deduction and adjustment lines instead of relying on what the latest computation left
    // behind.
    const kvb::DeclRfOwnerRun first = kvb::CalculDeclRF(owner, false, 0);
    const kvb::DeclRfOwnerRun second = kvb::CalculDeclRF(other, false, 0);
    ASSERT_TRUE(first.Printable());
    ASSERT_TRUE(second.Printable());
    // One print run is shared by the two owners, whose pages go into the same open job.
    kvb::DeclRfPrintRun run = kvb::PrepareDeclRfPrintRun(2026, false, true);
    kvb::OpenPrintJob(QStringLiteral("Aide"));
    kvb::PrintFormulaireDeclRF(first, run);
    kvb::PrintFormulaireDeclRF(second, run);
    kvb::ClosePrintJob();
    const QStringList texts = jobTexts();
    const qsizetype ownDeduction = texts.indexOf("Lot n°1 : 30,00 % de 2 000,00");
    const qsizetype otherDeduction = texts.indexOf("Lot n°9 : 10,00 % de 700,00");
    ASSERT_GE(ownDeduction, 0);
    ASSERT_GE(otherDeduction, 0);
    EXPECT_LT(ownDeduction, otherDeduction) << "the two runs' pages in turn";
    // Exactly one occurrence: the second owner's deduction must not turn up among the first
    // owner's pages as well.
    EXPECT_EQ(texts.count("Lot n°9 : 10,00 % de 700,00"), 1);
}

// The whole record of a fixture owner's detailed aid: two buildings, one folio, the detail pages.
TEST_F(DeclRfPrintTest, TheRecordOfTwoBuildingsMatchesItsGolden)
{
    writeTemplate(sampleTemplate());
    addEntry(40, lotA1, "H01", 50);
    addEntry(41, lotB2, "TD", -80);
    kvb::PrintAideDeclRF(owner, true, false);
    // The whole recorded job is compared, so a change to the layout, the sample template or the
    // fixture's entries shows up here even when the text checks above still pass. The macro must
    // expand to a string literal, as it is joined to the file name at compile time.
    kvbtest::ExpectPrintGolden(QStringLiteral(KVBTEST_LANDINCOME_GOLDEN "/twobuildings.txt"));
}

} // namespace
