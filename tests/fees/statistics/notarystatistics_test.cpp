// The statistics per notary or per clerk: the persons taken from the parameters or the notes'
// references, what each entry's condition on the reference counts, the new and modified notes, the
// negotiation extract, a failing read, and the print read back from its job.
#include "fees/print/lists/notarystatisticsprint.h"
#include "fees/statistics/notarystatistics.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "tests/fees/print/feedocumentfixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/support/whenshownmodal.h"

namespace {

// Builds notes with a reference, a template and a deed date, adds invoiced lines to them, and
// reads the figures of each entry just as the print does. The tests differ mainly in the
// references and in the two preferences that name the persons.
class NotaryStatistics : public kvbtest::FeeDocumentTest {
protected:
    qint32 note(const char* ref, const char* canevas = "VENTE", const QDate& deed = QDate(2024, 3, 15))
    {
        // Every note gets the same "0001"; the helpers tell notes apart by the returned number
        // alone. The reference and the deed date are set afterwards, since they decide who the
        // note counts for and whether it is new or modified.
        const qint32 num = addNote(client, "0001", canevas);
        db.Execute("UPDATE TAXE SET REF=?, [DATE]=? WHERE NUM=?", {QString::fromUtf8(ref), deed, num});
        return num;
    }

    void feeLine(qint32 note, const char* account, double amount, const QDate& date = QDate(2024, 3, 20))
    {
        // The counter runs over the whole test, so two lines never share a number, even on
        // different notes.
        invoiceLine(note, ++lines_, "F00001", date, amount, account);
    }

    // Both preferences are written each time, so an empty argument clears what an earlier case
    // left. When both are empty, the persons are taken from the notes' references.
    void prefs(const char* notaries, const char* clerks)
    {
        kvb::WritePref(kvb::Pref::RefNotaire, QString::fromUtf8(notaries));
        kvb::WritePref(kvb::Pref::RefClerc, QString::fromUtf8(clerks));
    }

    // Every entry's figures, in list order, as the print reads them.
    std::vector<kvb::StatNotaireFigures> all(const kvb::StatNotaireEntries& entries, bool negotiation = false)
    {
        std::vector<kvb::StatNotaireFigures> figures;
        std::vector<bool> counted;
        // The order matters: at entry i, "counted" holds one flag for each earlier entry, telling
        // whether its total was other than zero, and the condition of entry i is built with these
        // flags. For JD/PA on the four notes the totals 100, 0 and 20 give true, false, true
        // before "TOUS" is read, which then totals 120.
        for (qsizetype i = 0; i < entries.codes.size(); ++i) {
            figures.push_back(kvb::ReadStatNotaireFigures(kvb::StatNotaireEntryCondition(entries, i, counted), period,
                                                          negotiation));
            counted.push_back(figures.back().total() != 0);
        }
        return figures;
    }

    // The figures of the first notary of the parameters.
    kvb::StatNotaireFigures firstNotary(const char* notaries)
    {
        prefs(notaries, "");
        // The front entry is the first code of the list, so "notaries" must name at least one
        // person; otherwise the persons are derived from the references.
        return all(kvb::ReadStatNotaireEntries(true)).front();
    }

    // Four notes of one template: JD/CL 100 (7062), CL/JD 50 (7061), CL 30 (7064), none 20 (7068).
    void fourNotes()
    {
        feeLine(note("JD/CL"), "70620000", 100);
        feeLine(note("CL/JD"), "70610000", 50);
        feeLine(note("CL"), "70640000", 30);
        feeLine(note(""), "70680000", 20);
    }

    // The period ends on 15 April 2024, in the middle of a month. The default deed of 15 March and
    // the default line of 20 March both fall inside it.
    kvb::StatNotairePeriod period{QDate(2024, 1, 1), QDate(2024, 4, 15)};
    int lines_ = 0;
};

TEST_F(NotaryStatistics, DerivedPersons)
{
    // A reference with a slash gives itself and the part after the slash, but not the part before
    // it: "PA / jd" gives PA/JD and JD, without PA. Letters become capitals, spaces and outer
    // slashes go, repeated persons are listed once, and references made of digits or a lone slash
    // give nobody.
    const struct {
        QStringList references;
        QStringList persons;
    } cases[] = {
        {{"JD/CL", "CL", "12/45"}, {"JD/CL", "CL"}},
        {{"/ab/", "zz"}, {"AB", "ZZ"}},
        {{"PA / jd"}, {"PA/JD", "JD"}},
        {{"", "7", "/"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::DeriveStatNotairePersons(c.references), c.persons) << c.references.join(u',').toStdString();
}

TEST_F(NotaryStatistics, PersonsFromParameters)
{
    // The entry for notes without reference and "TOUS" close each list. Blank items between
    // slashes are dropped, but an item that has text keeps its spaces, as " DU" shows.
    const struct {
        const char* notaries;
        const char* clerks;
        bool byNotary;
        QStringList codes;
    } cases[] = {
        {"JD/PA", "", true, {"JD", "PA", "", "TOUS"}},
        {"JD/PA", "CL", false, {"CL", "", "TOUS"}},
        {" /JD// ", "", true, {"JD", "", "TOUS"}},
        {"", "CL/ DU", false, {"CL", " DU", "", "TOUS"}},
    };
    for (const auto& c : cases) {
        prefs(c.notaries, c.clerks);
        const kvb::StatNotaireEntries entries = kvb::ReadStatNotaireEntries(c.byNotary);
        EXPECT_TRUE(entries.fromParameters);
        EXPECT_EQ(entries.codes, c.codes) << c.notaries << " | " << c.clerks;
    }
}

TEST_F(NotaryStatistics, WithoutParametersThePersonsComeFromTheReferences)
{
    fourNotes();
    const kvb::StatNotaireEntries entries = kvb::ReadStatNotaireEntries(false);
    EXPECT_FALSE(entries.fromParameters);
    // Here the whole references with a slash come first and the single codes after them. JD is
    // listed although no note has just that reference, because it follows the slash in CL/JD.
    EXPECT_EQ(entries.codes, (QStringList{"CL/JD", "JD/CL", "CL", "JD", "", "TOUS"}));
}

TEST_F(NotaryStatistics, WhatEachEntryCounts)
{
    fourNotes();
    const struct {
        const char* notaries;
        const char* clerks;
        bool byNotary;
        QList<double> totals; // per entry, in list order
    } cases[] = {
        // JD/CL counts for JD and "TOUS"; CL/JD for no entry.
        {"JD/PA", "", true, {100, 0, 20, 120}},
        // The clerk after the notary's "/".
        {"JD", "CL", false, {100, 20, 120}},
        // Without notaries, only a reference equal to the code.
        {"", "CL", false, {30, 20, 50}},
        // Derived: CL/JD, JD/CL, CL, JD, then the notes without reference, whose clause takes every
        // reference into "TOUS".
        {"", "", false, {50, 100, 180, 150, 20, 200}},
    };
    for (const auto& c : cases) {
        prefs(c.notaries, c.clerks);
        const kvb::StatNotaireEntries entries = kvb::ReadStatNotaireEntries(c.byNotary);
        // Derived entries overlap, so their totals must not be added together: CL takes 100 + 50 +
        // 30 = 180 and JD takes 100 + 50 = 150, while "TOUS" counts each note once and reaches
        // 200.
        QList<double> totals;
        for (const kvb::StatNotaireFigures& figures : all(entries))
            totals << figures.total();
        EXPECT_EQ(totals, c.totals) << c.notaries << " | " << c.clerks;
    }
}

TEST_F(NotaryStatistics, WhichLinesCountTheirNoteAndTheirSums)
{
    feeLine(note("JD/X"), "100000", 5);                       // counts its note, summed nowhere
    feeLine(note("JD/X"), "70620000", 0);                     // a line of nothing counts nothing
    feeLine(note("JD/X"), "706", 9);                          // under the accounts of the statistics
    feeLine(note("JD/X"), "70620000", 8, QDate(2024, 5, 1)); // after the period
    // Three lines on one note count that note once. With the note of the first line, this makes
    // the two new notes expected, and the first column holds 30 + 12 = 42.
    const qint32 both = note("JD/X");
    feeLine(both, "70620000", 30);
    feeLine(both, "70620000", 12);
    feeLine(both, "70640000", 3);
    const kvb::StatNotaireFigures figures = firstNotary("JD");
    const kvb::StatNotaireRow sale = figures.templates.value("VENTE");
    EXPECT_EQ(sale.fresh, 2);
    EXPECT_EQ(sale.modified, 0);
    // The places in the array follow the account: 7062 first, 7061 second, 7064 third.
    EXPECT_EQ(sale.sums, (std::array<double, 6>{42, 0, 3, 0, 0, 0}));
    EXPECT_EQ(figures.templates.size(), 1);
}

TEST_F(NotaryStatistics, CodesAreBoundNotPasted)
{
    // The apostrophe would end a quoted SQL string if the code were pasted into the condition; the
    // read would then fail and give empty figures.
    feeLine(note("O'B/X"), "70620000", 100);
    prefs("O'B", "");
    const std::vector<kvb::StatNotaireFigures> figures = all(kvb::ReadStatNotaireEntries(true));
    EXPECT_EQ(figures.front().total(), 100);
    EXPECT_EQ(figures.front().templates.value("VENTE").fresh, 1);
}

TEST_F(NotaryStatistics, OlderDeedsCountAsModified)
{
    // The deed is dated before the period but the note has a line within it, so the note counts as
    // modified, not as new. Its line of 20 December 2023 is left out, and the second sum is
    // therefore 50 and not 57.
    const qint32 older = note("JD/X", "VENTE", QDate(2023, 12, 15));
    feeLine(older, "70620000", 100);
    feeLine(older, "70610000", 7, QDate(2023, 12, 20)); // before the period
    feeLine(note("JD/X"), "70610000", 50);
    feeLine(note("JD/X", "DONATION"), "70690000", 10);
    feeLine(note("JD/X", "DONATION"), "70851000", -4);
    const kvb::StatNotaireFigures figures = firstNotary("JD");
    const kvb::StatNotaireRow sale = figures.templates.value("VENTE");
    EXPECT_EQ(sale.fresh, 1);
    EXPECT_EQ(sale.modified, 1);
    EXPECT_EQ(sale.sums, (std::array<double, 6>{100, 50, 0, 0, 0, 0}));
    const kvb::StatNotaireRow gift = figures.templates.value("DONATION");
    EXPECT_EQ(gift.fresh, 2);
    // Accounts 7069 and 7085 fill the last two places, and a negative amount keeps its sign.
    EXPECT_EQ(gift.sums, (std::array<double, 6>{0, 0, 0, 0, 10, -4}));
}

TEST_F(NotaryStatistics, NegotiationLeavesTheProportionalColumn)
{
    const qint32 num = note("JD/X");
    feeLine(num, "70620000", 100);
    // Account 70620500 also begins with 7062. Without the extract it is part of the first column,
    // 100 + 40 = 140; with it, the 40 moves to its own figure and is not counted twice.
    feeLine(num, "70620500", 40);
    prefs("JD", "");
    const kvb::StatNotaireEntries entries = kvb::ReadStatNotaireEntries(true);
    const kvb::StatNotaireFigures plain = all(entries, false).front();
    EXPECT_EQ(plain.templates.value("VENTE").sums[0], 140);
    EXPECT_EQ(plain.negotiation, 0);
    const kvb::StatNotaireFigures extracted = all(entries, true).front();
    EXPECT_EQ(extracted.templates.value("VENTE").sums[0], 100);
    EXPECT_EQ(extracted.negotiation, 40);
}

TEST_F(NotaryStatistics, AFailingReadCountsNothing)
{
    // This note would count under a valid condition, so the empty figures come from the failed
    // read and not from an empty table.
    feeLine(note("JD/X"), "70620000", 100);
    const kvb::StatNotaireFigures figures =
        kvb::ReadStatNotaireFigures({QStringLiteral("NOSUCHFIELD=?"), {1}}, period, false);
    EXPECT_TRUE(figures.templates.isEmpty());
    EXPECT_EQ(figures.total(), 0);
}

// Prints through the real dialog to a PDF file and compares the texts with their positions on the
// page.
class NotaryStatisticsPrint : public NotaryStatistics {
protected:
    QStringList print(bool charts, bool negotiation)
    {
        // The printer must stay in scope until the print has ended, and the handler must be
        // registered before the print starts, because the dialog is modal and holds the call until
        // it is answered.
        const kvbtest::ScopedPdfPrinter printer(path(QStringLiteral("paper.pdf")));
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& dialog) { dialog.Command1_Click(0); });
        kvb::PrintStatNotaire(QStringLiteral("01/01/2024"), QStringLiteral("15/04/2024"), charts, negotiation, true);
        return playedTexts();
    }

    static QString at(int line, qint32 left, qint32 right, int lines = 1)
    {
        return QStringLiteral("%1,%2,%3,%4 [").arg(left).arg(14 * line + 10).arg(right).arg(14 * (line + lines) + 10);
    }
};

TEST_F(NotaryStatisticsPrint, SectionsOfThePersonsThenEverybody)
{
    const qint32 num = note("JD/CL");
    feeLine(num, "70620000", 100);
    feeLine(num, "70610000", 50);
    feeLine(note("", "DONATION"), "70640000", 30);
    prefs("JD", "");
    const QStringList texts = print(false, false);
    ASSERT_TRUE(texts.contains(at(6, 10, 110, 2) + QStringLiteral(" 'JD']"))) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts.contains(at(6, 113, 188, 2) + QStringLiteral("Nbre\rNouv. - Mod.]")));
    EXPECT_TRUE(texts.contains(at(9, 10, 110) + QStringLiteral(" VENTE]")));
    EXPECT_TRUE(texts.contains(at(9, 113, 150) + QStringLiteral(" 1 ]")));
    EXPECT_TRUE(texts.contains(at(9, 191, 266) + QStringLiteral("100,00 ]")));
    EXPECT_TRUE(texts.contains(at(9, 659, 734) + QStringLiteral("150,00 ]")));
    EXPECT_TRUE(texts.contains(at(11, 10, 110) + QStringLiteral("TOTAL 'JD']")));
    // Three empty lines, then the notes without reference.
    EXPECT_TRUE(texts.contains(at(15, 10, 110, 2) + QStringLiteral(" '']")));
    EXPECT_TRUE(texts.contains(at(18, 10, 110) + QStringLiteral(" DONATION]")));
    EXPECT_TRUE(texts.contains(at(30, 10, 110) + QStringLiteral("TOTAL 'TOUS']")));
    EXPECT_TRUE(texts.contains(at(30, 659, 734) + QStringLiteral("180,00 ]")));
}

TEST_F(NotaryStatisticsPrint, LongSectionsCarryTheirTotals)
{
    // The template names are padded to two digits, so that sorting by name gives C00 to C69 in
    // numeric order and the row opening the second page can be foretold.
    for (int i = 0; i < 70; ++i)
        feeLine(note("JD/X", qPrintable(QStringLiteral("C%1").arg(i, 2, 10, QChar(u'0')))), "70610000", 1);
    prefs("JD", "");
    const QStringList texts = print(false, false);
    const qsizetype second = texts.indexOf(QRegularExpression("^page 2"));
    ASSERT_GT(second, 0);
    // Rows from line 9 to 65, the subtotal after an empty line.
    EXPECT_TRUE(texts.mid(0, second).contains(at(67, 10, 110) + QStringLiteral("S/TOTAL 'JD']")));
    EXPECT_TRUE(texts.mid(0, second).contains(at(67, 659, 734) + QStringLiteral("57,00 ]")));
    EXPECT_TRUE(texts.mid(second).contains(at(9, 10, 110) + QStringLiteral("REPORT 'JD']")));
    EXPECT_TRUE(texts.mid(second).contains(at(11, 10, 110) + QStringLiteral(" C57]")));
    EXPECT_TRUE(texts.mid(second).contains(at(25, 10, 110) + QStringLiteral("TOTAL 'JD']")));
}

TEST_F(NotaryStatisticsPrint, ChartsAndTheNegotiationTable)
{
    const qint32 num = note("JD/X");
    feeLine(num, "70620000", 100);
    feeLine(num, "70610000", 50);
    feeLine(num, "70620500", 40);
    prefs("JD", "");
    const QStringList texts = print(true, true);
    EXPECT_TRUE(texts.contains(QStringLiteral("10,220,650,234 [VENTILATION GRAPHIQUE]"))) << texts.join(u'\n').toStdString();
    // There are three entries but two charts, since no note here lacks a reference.
    EXPECT_EQ(texts.filter(QStringLiteral("[VENTILATION GRAPHIQUE]")).size(), 2);
    // The negotiation table opens the page before "TOUS".
    const qsizetype table = texts.indexOf(at(7, 118, 193, 2) + QStringLiteral("Emol. Négo\r(706205x)]"));
    ASSERT_GT(table, 0);
    // The texts are in page order, so a later index than the "page 2" mark places the table after
    // the first page.
    EXPECT_GT(table, texts.indexOf(QRegularExpression("^page 2")));
    EXPECT_TRUE(texts.contains(at(10, 15, 115) + QStringLiteral("JD]")));
    EXPECT_TRUE(texts.contains(at(10, 118, 193) + QStringLiteral("40,00 ]")));
    EXPECT_TRUE(texts.contains(at(12, 15, 115) + QStringLiteral("TOTAL]")));
}

} // namespace
