/*
 * Checks the life of an account label: a typed star expanded into text, the table of codes behind
 * it, the heads stripped from a label, the analytic code asked for when absent, and the printed
 * list. The fixture stores three codes in the database for the tests to look up. The picker, the
 * prefix hook and the settings live outside that database, so TearDown clears them separately. The
 * print test starts and stops its own engine.
 */
#include "accounts/card/fieldchecks.h"
#include "accounts/labels/expandlibauto.h"
#include "accounts/labels/labelcodes.h"
#include "accounts/labels/labelheads.h"
#include "accounts/labels/libautoprint.h"
#include "accounts/labels/libautotable.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/libautoprefixhook.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/core/questionscript.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

class LabelsTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        // Number 0 adds a new row. Saving again with the number returned changes that row instead.
        kvb::SaveLibAuto(0, "HY", "Hypothèques");
        kvb::SaveLibAuto(0, "VT", "VENTE");
        kvb::SaveLibAuto(0, "DE", "DEPOT");
        kvb::InitCodesLib();
    }

    // Clears the hooks first: the picker installed by a test holds references to that test's local
    // variables and must not be called once they are gone.
    void TearDown() override
    {
        kvb::InstallLibAutoPicker({});
        kvb::InstallHasPrefixeLibAuto({});
        kvb::ResetGlobalSettings();
        AccountsDbTest::TearDown();
    }
};

// The word before the star, cut at a blank or a line break, is looked up as a code and replaced by
// its label and one blank. Capital A and DE are kept and followed by a name and " - " instead. An
// unknown word leaves the text and its star as typed.
TEST_F(LabelsTest, TheLastWordBeforeTheStarGivesWayToItsLabel)
{
    struct Case {
        const char* typed;
        const char* nameAfterA;
        const char* nameAfterDe;
        const char* expanded;
    };
    // DE is also a stored code, so the case of the letters decides: "REGLT DE*" takes the name,
    // "de*" becomes DEPOT. With no name at all, "A*" still gets its dash, which leaves two blanks
    // in "A  - ". The apostrophe in "O'B*" must go through the lookup without upsetting it.
    const Case cases[] = {
        {"HY*", "", "", "Hypothèques "},
        {"hy*", "", "", "Hypothèques "},          // codes are compared without regard to case
        {"FRAIS VT*", "", "", "FRAIS VENTE "},
        {"LIGNE 1\nVT*", "", "", "LIGNE 1\nVENTE "}, // a line break ends the word too
        {"HY*  ", "", "", "Hypothèques "},        // blanks after the star are not part of the label
        {"VIREMENT A*", "DUPONT", "", "VIREMENT A DUPONT - "},
        {"A*", "", "", "A  - "},
        {"REGLT DE*", "DURAND", "MARTIN", "REGLT DE MARTIN - "},
        {"REGLT DE*", " DURAND ", "", "REGLT DE DURAND - "}, // no name after "DE": the one after "A"
        {"de*", "DURAND", "MARTIN", "DEPOT "},   // in small letters, a code like any other
        {"FRAIS ZZ*", "", "", "FRAIS ZZ*"},      // unknown code: as typed
        {"O'B*", "", "", "O'B*"},
        {"FRAIS", "", "", "FRAIS"},              // no star, nothing to expand
    };
    for (const Case& c : cases) {
        kvb::LabelText box(QString::fromUtf8(c.typed));
        kvb::ExpandLibAuto(box, QString::fromUtf8(c.nameAfterA), QString::fromUtf8(c.nameAfterDe));
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.expanded)) << c.typed;
        // The caret is checked only where the text changed; it must then stand at the end so that
        // typing can go on.
        if (QString::fromUtf8(c.typed) != QString::fromUtf8(c.expanded))
            EXPECT_EQ(box.Caret(), box.Text().size()) << c.typed;
    }
}

TEST_F(LabelsTest, AStarAfterABlankPicksALabelInTheWindow)
{
    struct Case {
        const char* typed;
        const char* picked;
        const char* expanded;
    };
    // The pick is trimmed and followed by one blank: " FRAIS " gives "FRAIS ".
    const Case cases[] = {
        {"PAIEMENT *", "FRAIS", "PAIEMENT FRAIS "},
        {"PAIEMENT *", "", "PAIEMENT "}, // closed without a pick: the star removed, nothing added
        {"*", " FRAIS ", "FRAIS "},
        {"*", "", ""},
    };
    for (const Case& c : cases) {
        // Counts the openings of the window: exactly one is expected, even when nothing is picked.
        int shown = 0;
        kvb::InstallLibAutoPicker([&] {
            ++shown;
            return QString::fromUtf8(c.picked);
        });
        kvb::LabelText box(QString::fromUtf8(c.typed));
        // The name is passed although no "A" stands before the star; it must not appear in the
        // result.
        kvb::ExpandLibAuto(box, "DUPONT");
        EXPECT_EQ(shown, 1) << c.typed;
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.expanded)) << c.typed << " / " << c.picked;
        EXPECT_EQ(box.Caret(), box.Text().size());
        EXPECT_TRUE(box.Focused()) << "the focus goes back to the box after the pick";
    }
}

TEST_F(LabelsTest, TheTableKeepsItsRowsByCode)
{
    const qint32 num = kvb::SaveLibAuto(0, "AB", QString(300, u'x'));
    // The code was saved in capitals and is found in small letters. The 300 characters come back
    // as 120.
    EXPECT_EQ(kvb::FindLibAuto("ab")->size(), 120) << "cut to the field's size";
    // Saving under the same number renames the row, so AB disappears and no row is added.
    kvb::SaveLibAuto(num, "AC", "AUTRE");
    EXPECT_FALSE(kvb::LibAutoCodeExists("AB"));
    const std::vector<kvb::LibAutoRow> rows = kvb::LibAutoRows();
    // Three rows come from SetUp and one from this test. AC is first because the rows are sorted
    // by code, not by number.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.front().code, "AC");
    EXPECT_EQ(rows.front().num, num);
    kvb::DeleteLibAuto(num);
    EXPECT_EQ(kvb::LibAutoRows().size(), 3u);
}

TEST_F(LabelsTest, TheOtherCurrencyHeadIsTheLetterAnAmountAndASlash)
{
    struct Case {
        const char* letter;
        double rate;
        const char* label;
        const char* head;
        const char* stripped;
    };
    // The amount needs its two decimals: "E0,00/" is a head while "E0/" is ordinary text. The
    // letter must be the one in the settings, the slash must follow the amount, and a space
    // between thousands is allowed.
    const Case cases[] = {
        {"E", 6.55957, "E12,50/LOYER", "E12,50/", "LOYER"},
        {"E", 6.55957, "E1 234,56/LOYER", "E1 234,56/", "LOYER"},
        {"E", 6.55957, "E0,00/LOYER", "E0,00/", "LOYER"},
        {"E", 6.55957, "E0/LOYER", "", "E0/LOYER"},
        {"E", 6.55957, "F12,50/LOYER", "", "F12,50/LOYER"},
        {"E", 6.55957, "E12,50 LOYER", "", "E12,50 LOYER"},
        {"F", 6.55957, "F12,50/LOYER", "F12,50/", "LOYER"},
        {"E", 0, "E12,50/LOYER", "", "E12,50/LOYER"}, // no rate, no head
    };
    for (const Case& c : cases) {
        kvb::Settings().OtherCurrencyLetter = QString::fromUtf8(c.letter);
        kvb::Settings().CounterValueRate = c.rate;
        QString label = QString::fromUtf8(c.label);
        // The head is read before the strip, because by the last check the string passed in has
        // itself lost it.
        EXPECT_EQ(kvb::GetPrefixeMtLib(label), QString::fromUtf8(c.head)) << c.label;
        EXPECT_EQ(kvb::StripPrefixesLib(label), QString::fromUtf8(c.stripped)) << c.label;
        EXPECT_EQ(label, QString::fromUtf8(c.stripped)) << "left normalised";
    }
}

TEST_F(LabelsTest, TheNormalisedLabelTellsItsAnalyticCode)
{
    struct Case {
        const char* label;
        const char* normalised;
        bool hasCode;
    };
    // Reversal and date heads go only when " - " follows them, so a bare "ANNUL. ECR. 123" stays
    // whole. A no-break space counts as a blank. The "E12,50/" row sets no letter or rate and so
    // relies on the settings in force when the fixture starts.
    const Case cases[] = {
        {"--ANNUL. ECR. 123 - HY/FRAIS", "HY/FRAIS", true},
        {"ANNUL.\u00A0ECR. 123 - DH/MARTIN - HONORAIRES", "DH/MARTIN - HONORAIRES", true},
        {"D\u00C8S\u00A0LE 01/03 - IP/PLUS-VALUE", "IP/PLUS-VALUE", true},
        {"E12,50/TM/MUTATION", "TM/MUTATION", true},
        {"HONORAIRES", "HONORAIRES", false},
        {"hy/FRAIS", "hy/FRAIS", false}, // the codes are capitals
        {"ANNUL. ECR. 123", "ANNUL. ECR. 123", false},
    };
    for (const Case& c : cases) {
        QString label = QString::fromUtf8(c.label);
        EXPECT_EQ(kvb::HasPrefixeLibAuto(label), c.hasCode) << c.label;
        EXPECT_EQ(label, QString::fromUtf8(c.normalised)) << c.label;
    }
}

TEST_F(LabelsTest, ElevenCodesFillTheFirstSlots)
{
    // Slots count from 1, and one past the last used gives an empty text rather than an error. An
    // entry holds the code with its slash, then "=" and the wording.
    EXPECT_EQ(kvb::LabelCodeSlot(1), "HY/=Hypothèques");
    EXPECT_EQ(kvb::LabelCodeSlot(7), "D2/=Tiers D.A.S.2");
    EXPECT_EQ(kvb::LabelCodeSlot(11), "IP/=Impôt sur plus-value");
    EXPECT_EQ(kvb::LabelCodeSlot(12), "");
    EXPECT_EQ(kvb::LabelCodeEntries().size(), 11);
}

TEST_F(LabelsTest, ALabelWithoutCodeAsksForOne)
{
    struct Case {
        const char* label;
        int retVal;         // -1: no question
        const char* chosen;
        bool accepted;
        const char* after;
    };
    // The part of the chosen entry before "=" goes in front of the label, so "TM/=TVA sur
    // Mutation" turns FRAIS into TM/FRAIS. Answer 0 refuses and leaves the label alone even though
    // an entry was selected.
    const Case cases[] = {
        {"HY/FRAIS", -1, "", true, "HY/FRAIS"},
        {"OM/COUPONS", -1, "", true, "OM/COUPONS"},
        {"FRAIS", 1, "TM/=TVA sur Mutation", true, "TM/FRAIS"},
        {"XX/FRAIS", 1, "HY/=Hypothèques", true, "HY/FRAIS"}, // a wrong code is replaced
        {"HY/FRAIS *", 1, "DS/=Droits de succession", true, "DS/FRAIS *"}, // " *" always asks
        {"FRAIS", 0, "TM/=TVA sur Mutation", false, "FRAIS"},
    };
    for (const Case& c : cases) {
        // A new script for each case, so that no answer is carried over to the next one.
        kvbtest::QuestionScript questions;
        if (c.retVal >= 0)
            questions.Answer(25, qint16(c.retVal), {{"List1(2)", QString::fromUtf8(c.chosen)}});
        QString label = QString::fromUtf8(c.label);
        EXPECT_EQ(kvb::VerifPrefixeLib(label), c.accepted) << c.label;
        EXPECT_EQ(label, QString::fromUtf8(c.after)) << c.label;
    }
}

TEST_F(LabelsTest, AMatterEndingWithAStarIsExpandedAndKeepsTheFocus)
{
    const kvb::CptCheckServices none;
    kvb::CptCard card;
    card.classe = "4110";
    // An old message is left in place to show that the check empties it.
    QString message = "ancien";
    card["AFF"] = "SUCCESSION VT* ";
    // The expanded text is written back to the card, and the field is refused once so that the
    // user stays on it. The second check, on a text without a star, accepts it.
    EXPECT_FALSE(kvb::ValidCptField(card, "AFF", message, none));
    EXPECT_EQ(card.value("AFF"), "SUCCESSION VENTE ");
    EXPECT_TRUE(message.isEmpty()) << "refused without a message";
    card["AFF"] = "SUCCESSION VENTE";
    EXPECT_TRUE(kvb::ValidCptField(card, "AFF", message, none));
}

TEST_F(LabelsTest, FiftySixLabelsFillAPrintedPage)
{
    kvbtest::StartPrintEngine(path("work"));
    // Gives the report a fixed last entry number, so the test needs no entries in the database.
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(12); });
    std::vector<kvb::LibAutoRow> rows;
    // One row more than a page holds: C01 to C56 fill the first page and C57 goes alone to the
    // second.
    for (int i = 1; i <= 57; ++i)
        rows.push_back({i, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("LIBELLE %1").arg(i)});
    kvb::PrintLibAutoList(rows);
    const QString job = kvb::PrintJobEngine().JobPath;
    EXPECT_EQ(kvb::ReadPrintJobFileHeader(job).PageCount, 2);
    kvbtest::RecordingSink second;
    // Plays page 2 only, so finding C57 there and not C56 proves where the page breaks.
    kvb::PlayPrintJob(job, second, 2, 2);
    EXPECT_TRUE(second.calls.contains("text 10,124,80,138 [C57] 0")) << second.calls.join('\n').toStdString();
    EXPECT_FALSE(second.calls.join('\n').contains("[C56]"));
    // TearDown knows nothing of this hook or of the engine, so both are undone here. The checks
    // above don't stop the test when they fail, so these lines are still reached.
    kvb::InstallReportLastEntryNo(nullptr);
    kvbtest::StopPrintEngine();
}

} // namespace
