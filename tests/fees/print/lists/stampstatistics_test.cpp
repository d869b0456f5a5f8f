// The stamp statistics of a month, read back from the job they drew into.
#include "fees/print/lists/stampstatistics.h"
#include "tests/fees/print/feedocumentfixture.h"

namespace {

class StampStatistics : public kvbtest::FeeDocumentTest {
protected:
    void SetUp() override
    {
        FeeDocumentTest::SetUp();
        kvb::WritePref(kvb::Pref(37), "44270");
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TIM', '3', #01/01/2006#)");
    }

    qint32 stampedNote(const char* ntaxe, const QDate& deed, double minute, double authentic)
    {
        const qint32 note = addNote(client, ntaxe);
        db.Execute("UPDATE TAXE SET [DATE]=?, TIMMIN=?, TIMAUT=? WHERE NUM=?", {deed, minute, authentic, note});
        return note;
    }

    void stampLine(qint32 note, const char* number, const QDate& date, const char* base, double amount)
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, QTBASE, MT) VALUES (?, ?, ?, '44270000', ?, ?)",
                   {note, QString::fromLatin1(number), date, QString::fromLatin1(base), amount});
    }

    // The texts drawn by the month's statistics into an open job.
    QStringList printMonth(int month)
    {
        kvb::OpenPrintJob(QStringLiteral("Statistiques"));
        EXPECT_TRUE(kvb::PrintStatTimbres(month, false));
        kvb::ClosePrintJob();
        return bare(playedTexts());
    }
};

TEST_F(StampStatistics, InvoicesOfTheMonthsNotesComeFirstAndMismatchesAreStarred)
{
    const qint32 march = stampedNote("T10", QDate(2024, 3, 4), 2, 3);
    const qint32 february = stampedNote("T11", QDate(2024, 2, 10), 1, 0);
    const qint32 odd = stampedNote("T12", QDate(2024, 3, 8), 1, 1);
    stampLine(february, "F00030", QDate(2024, 3, 5), "1", 3);
    stampLine(march, "F00031", QDate(2024, 3, 6), "2+3", 15);
    stampLine(odd, "F00032", QDate(2024, 3, 7), "1+1", 7);
    stampLine(march, "F00033", QDate(2024, 4, 2), "1", 3); // April: not printed
    const QStringList words = printMonth(3);
    EXPECT_TRUE(words.contains(QStringLiteral("Mois : mars"))) << words.join(u'\n').toStdString();
    const qsizetype first = words.indexOf(QStringLiteral("F00031"));
    const qsizetype subtotal = words.indexOf(QStringLiteral("S/TOTAUX"));
    const qsizetype second = words.indexOf(QStringLiteral("F00030"));
    EXPECT_LT(first, subtotal);
    EXPECT_LT(subtotal, second);
    EXPECT_FALSE(words.contains(QStringLiteral("F00033")));
    // F00031: 2 and 3 stamps at 3, matching 15: no star. F00032: 7 is not 2 × 3: starred.
    EXPECT_EQ(words.mid(first, 10).indexOf(QStringLiteral("*")), -1);
    const qsizetype odds = words.indexOf(QStringLiteral("F00032"));
    EXPECT_TRUE(words.mid(odds, 11).contains(QStringLiteral("*"))) << words.mid(odds, 11).join(u'|').toStdString();
    const qsizetype totals = words.lastIndexOf(QStringLiteral("TOTAUX"));
    ASSERT_GE(totals, 0);
    EXPECT_EQ(words.mid(totals + 1, 3), QStringList({QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("25,00")}));
}

TEST_F(StampStatistics, AMonthWithoutStampsPrintsNoPage)
{
    stampLine(stampedNote("T10", QDate(2024, 3, 4), 1, 0), "F00031", QDate(2024, 3, 6), "1", 3);
    EXPECT_EQ(printMonth(5), QStringList());
}

} // namespace
