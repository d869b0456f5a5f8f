/*
 * Checks the printed list of an entry search: where rows fall, when pages break, and how held
 * entries, long labels and totals appear. The fixture prints rows into a job file, plays that file
 * into a recording sink and searches the recorded calls by column and text. Two pages are also
 * compared with reference images. The print engine must be started before a print and stopped
 * before the database goes away.
 */
#include "accounts/entrysearch/entrysearchprint.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/imagecompare.h"
#include "tests/print/printjobfixture.h"
#include "tests/print/reportpageimage.h"

#include <gtest/gtest.h>

namespace {

class EntrySearchPrint : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // A fixed last entry number keeps the report header independent of the lines in the
        // database.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(42); });
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so neither the hook nor the engine outlives the
        // database they were set up with.
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // Prints the rows; the calls of the job as played.
    QStringList print(const std::vector<kvb::EntrySearchPrintRow>& rows, const QStringList& criteria)
    {
        kvb::EntrySearchPrintPages pages;
        pages.subtitle = QStringLiteral("%1 ÉCRITURE(S) TROUVÉE(S)").arg(rows.size());
        pages.criteria = criteria;
        pages.count = qint64(rows.size());
        std::size_t next = 0;
        // The printer pulls rows one at a time until the callback returns false; next lives
        // outside the lambda so that it advances between calls.
        EXPECT_TRUE(kvb::PrintEntrySearch(pages, [&](kvb::EntrySearchPrintRow& row) {
            if (next >= rows.size())
                return false;
            row = rows[next++];
            return true;
        }));
        kvbtest::RecordingSink sink;
        // The checks read the job as played back from its file, so they cover the writing and the
        // reading of the job together.
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    // "page n, top" of the first text call holding text at column x.
    static QString where(const QStringList& calls, int x, const QString& text)
    {
        // Text calls do not carry their page, so the last page call seen is remembered. The
        // brackets around the text force a match on the whole string: "0,00" does not match
        // "290,00".
        QString page;
        for (const QString& call : calls) {
            if (call.startsWith(QStringLiteral("page ")))
                page = call;
            if (call.startsWith(QStringLiteral("text %1,").arg(x)) && call.contains(u'[' + text + u']'))
                return page + u' ' + call.section(u',', 1, 1);
        }
        return QStringLiteral("absent");
    }

    static kvb::EntrySearchPrintRow row(qint32 noecr, double amount, const QString& libelle = QStringLiteral("VERSEMENT"))
    {
        kvb::EntrySearchPrintRow line;
        line.noecr = noecr;
        line.date = QDate(2024, 3, 5);
        line.account = QStringLiteral("4110-000458 DUPONT");
        line.piece = QStringLiteral("R0000001");
        line.libelle = libelle;
        line.amount = amount;
        return line;
    }
};

TEST_F(EntrySearchPrint, RowsFillLinesFourToSixtyThenANewPageBegins)
{
    // Lines are 14 apart from 152, so 57 rows end at 152 + 56 * 14 = 936 and fill the page. The
    // 58th opens page 2 and the totals follow one line below it, at 166.
    std::vector<kvb::EntrySearchPrintRow> rows;
    for (int i = 1; i <= 58; ++i)
        rows.push_back(row(i, i % 2 == 0 ? 10 : -10));
    const QStringList calls = print(rows, {QStringLiteral("Journal : Journal général")});
    EXPECT_EQ(where(calls, 10, "CRITERES DE RECHERCHE :"), "page 1 82");
    EXPECT_EQ(where(calls, 10, "Journal : Journal général"), "page 1 96");
    EXPECT_EQ(where(calls, 562, "DEBIT"), "page 1 124");
    EXPECT_EQ(where(calls, 10, "000001"), "page 1 152");
    EXPECT_EQ(where(calls, 10, "000057"), "page 1 936");
    EXPECT_EQ(where(calls, 10, "000058"), "page 2 152");
    EXPECT_EQ(where(calls, 412, "TOTAUX"), "page 2 166");
    // 29 odd rows of -10 make the debit total at column 562, and 29 even rows of 10 the credit
    // total at 650.
    EXPECT_EQ(where(calls, 562, "290,00"), "page 2 166");
    EXPECT_EQ(where(calls, 650, "290,00"), "page 2 166");
}

TEST_F(EntrySearchPrint, LongLabelsHeldLinesAndOneSidedTotals)
{
    const QString longLabel = QStringLiteral("REGLEMENT DU SOLDE DU PRIX DE VENTE DE LA MAISON SISE RUE DES LILAS "
                                             "AVEC LES FRAIS ET LES DEBOURS DE LA FORMALITE");
    std::vector<kvb::EntrySearchPrintRow> rows{row(1, -100, longLabel), row(800001, -50)};
    // A number in the 800000 band makes this a held entry: "SAS" is printed in place of the
    // number, with the user beside it and the transfer on the line below.
    rows[1].user = QStringLiteral("CO");
    rows[1].transfer = QStringLiteral("FR7630001007941234567890185 - DUPONT");
    const QStringList calls = print(rows, {QStringLiteral("Journal : Journal général")});
    EXPECT_EQ(where(calls, 10, "000001"), "page 1 152");
    // The label took two lines or more: the next row starts below it.
    const int second = where(calls, 10, "SAS").section(u' ', 2).toInt();
    EXPECT_GE(second, 152 + 28);
    EXPECT_EQ(where(calls, 108, "CO").section(u' ', 2).toInt(), second);
    EXPECT_EQ(where(calls, 136, "FR7630001007941234567890185 - DUPONT").section(u' ', 2).toInt(), second + 14);
    EXPECT_TRUE(calls.contains(QStringLiteral("color c0c0c0")));
    // Debits only: a credit total of zero.
    EXPECT_NE(where(calls, 562, "150,00"), "absent");
    EXPECT_NE(where(calls, 650, "0,00"), "absent");
}

TEST_F(EntrySearchPrint, AnEmptyResultPrintsTheHeadingsWithoutTotals)
{
    // Criteria take one line each from 96, so the second falls at 110.
    const QStringList calls = print({}, {QStringLiteral("Journal : Journal général"), QStringLiteral("Pièce : R0000001")});
    EXPECT_EQ(where(calls, 10, "Pièce : R0000001"), "page 1 110");
    EXPECT_NE(where(calls, 562, "DEBIT"), "absent");
    EXPECT_EQ(where(calls, 412, "TOTAUX"), "absent");
    // The page must be opened exactly once, even with no row to print.
    EXPECT_EQ(calls.count(QStringLiteral("page 1")), 1);
}

TEST_F(EntrySearchPrint, TwoPagesAsTheReferenceImagesShowThem)
{
    // The images depend on the date and office name stored here, so both are set to fixed values
    // before printing.
    kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
    kvb::WritePref(kvb::Pref::IntituleEtude, "ETUDE DE MAITRE DUPONT");
    std::vector<kvb::EntrySearchPrintRow> rows;
    // 56 plain rows would fit on the first page. The long label and the transfer line added below
    // take extra lines, which pushes the end of the list to page 2.
    for (int i = 1; i <= 56; ++i)
        rows.push_back(row(i, i % 3 == 0 ? 125.5 * i : -40.0 * i));
    rows[4].libelle = QStringLiteral("REGLEMENT DU SOLDE DU PRIX DE VENTE DE LA MAISON SISE RUE DES LILAS "
                                     "AVEC LES FRAIS ET LES DEBOURS DE LA FORMALITE");
    rows[9].noecr = 800010;
    rows[9].user = QStringLiteral("CO");
    rows[9].transfer = QStringLiteral("FR7630001007941234567890185 - DUPONT");
    print(rows, {QStringLiteral("Journal : Journal général"), QStringLiteral("Libellé : *VENTE*")});

    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvbtest::ReportPageImage(1), QStringLiteral("entrysearch-page1.png")));
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvbtest::ReportPageImage(2), QStringLiteral("entrysearch-page2.png")));
}

TEST(EntrySearchPrintAmount, OtherCurrencyLinesAreConverted)
{
    // The rate is a global setting, so the settings are reset before the test and again after it
    // to keep the rate from reaching other tests.
    kvb::ResetGlobalSettings();
    kvb::Settings().CounterValueRate = 0.1524490172374104;
    // -100 * 0.15244... is -15.2449..., rounded to -15.24 with its sign kept. With 0 as second
    // argument the amount passes through unchanged.
    EXPECT_DOUBLE_EQ(kvb::EntrySearchPrintAmount(-100, 1), -15.24);
    EXPECT_DOUBLE_EQ(kvb::EntrySearchPrintAmount(-100, 0), -100);
    kvb::ResetGlobalSettings();
}

} // namespace
