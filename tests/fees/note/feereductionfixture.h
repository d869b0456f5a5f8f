// The fee note's year with the office's reduction rules of both tariffs, and the R10/R40 flags of
// the articles.
#pragma once

#include "tests/fees/note/feenotefixture.h"

#include <utility>
#include <vector>

namespace kvbtest {

// Adds the reduction tables to the fee note's year and leaves them empty; a test fills them
// through Rule. Deeds under the 2016 tariff use the tables without prefix, and those under the
// 2020 tariff the D2020_ ones.
class FeeReductionTest : public FeeNoteTest {
protected:
    void SetUp() override
    {
        // The base must run first: it makes the article tables altered below and the rows the
        // UPDATE marks.
        FeeNoteTest::SetUp();
        for (const char* prefix : {"", "D2020_"}) {
            const QString p = QString::fromLatin1(prefix);
            db.Execute("CREATE TABLE " + p + "REMMOD (NUM COUNTER, DATECREA DATETIME, DATEMODIF DATETIME, TRI SHORT, LIB TEXT(255), "
                       "DTDEB DATETIME, DTFIN DATETIME)");
            db.Execute("CREATE TABLE " + p + "REMMODTAUX (NUM COUNTER, DATECREA DATETIME, DATEMODIF DATETIME, NUMREMMOD LONG, "
                       "TRDEB DOUBLE, TRFIN DOUBLE, PRC DOUBLE)");
            db.Execute("CREATE TABLE " + p + "REMMODART (NUM COUNTER, DATECREA DATETIME, DATEMODIF DATETIME, NUMREMMOD LONG, "
                       "NUMTAXENOT LONG)");
            db.Execute("CREATE TABLE " + p + "REMOBLI (NUM COUNTER, NUMJTX LONG, NUMREMMOD LONG, NUMLIGNESTAXE LONG, NUMTAXENOT LONG)");
        }
        // FullArticleTables adds these same columns, so a test of this class must not call it as
        // well: a column cannot be added twice.
        for (const char* table : {"D2016_ARTICLES", "D2020_ARTICLES"}) {
            db.Execute("ALTER TABLE " + QString::fromLatin1(table) + " ADD COLUMN R10 SHORT");
            db.Execute("ALTER TABLE " + QString::fromLatin1(table) + " ADD COLUMN R40 SHORT");
            db.Execute("ALTER TABLE " + QString::fromLatin1(table) + " ADD COLUMN LIB TEXT(255)");
            db.Execute("ALTER TABLE " + QString::fromLatin1(table) + " ADD COLUMN ORDRE TEXT(50)");
            // Reaches only the articles already inserted; one added later by a test keeps R10 and
            // R40 empty.
            db.Execute("UPDATE " + QString::fromLatin1(table) + " SET R10=1, R40=0, LIB=ARTICLE, ORDRE=ARTICLE");
        }
        AllowZeroLength(db);
    }

    // A rule of the tariff (its prefix) valid from start to end ("" open-ended) on the articles,
    // with its brackets (start, rate); its NUM.
    int Rule(const char* prefix, int tri, const char* start, const char* end, std::vector<int> articles,
             std::vector<std::pair<double, double>> brackets, const char* label = "Règle")
    {
        const QString p = QString::fromLatin1(prefix);
        // An empty end binds an empty Variant in place of a date, which leaves the rule without a
        // last day.
        db.Execute("INSERT INTO " + p + "REMMOD (TRI, LIB, DTDEB, DTFIN) VALUES (?, ?, ?, ?)",
                   {tri, QString::fromUtf8(label), platform::CDate(QString::fromLatin1(start)),
                    *end == 0 ? platform::Variant() : platform::CDate(QString::fromLatin1(end))});
        // NUM is a counter, so the highest value is the row just inserted. Each prefix has its own
        // counter, and the same number can exist in both sets.
        const int num = platform::CLng(db.OpenRecordset("SELECT MAX(NUM) AS N FROM " + p + "REMMOD").Value(u"N"));
        for (int article : articles)
            db.Execute("INSERT INTO " + p + "REMMODART (NUMREMMOD, NUMTAXENOT) VALUES (?, ?)", {num, article});
        // TRFIN is not written: a bracket runs to the start of the next one. Rows keep the order
        // given by the caller.
        for (const auto& [from, rate] : brackets)
            db.Execute("INSERT INTO " + p + "REMMODTAUX (NUMREMMOD, TRDEB, PRC) VALUES (?, ?, ?)", {num, from, rate});
        return num;
    }

    // Changes one tariff's table only, the 2016 one unless another is named.
    void SetR40(int article, const char* table = "D2016_ARTICLES")
    {
        db.Execute("UPDATE " + QString::fromLatin1(table) + " SET R40=1 WHERE NUMTAXENOT=?", {article});
    }
};

} // namespace kvbtest
