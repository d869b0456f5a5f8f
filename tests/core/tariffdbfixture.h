// An accounting year with the fee tariff's tables: the dated variables (VARTAXE with its values)
// and the article and tariff tables of the 2016 and 2020 decrees, empty, with the helpers that
// fill them.
#pragma once

#include "tests/core/maindbfixture.h"

namespace kvbtest {

// One article of a tariff and its value; an empty value writes no tariff row.
struct TariffArticleRow {
    const char* prefix = "D2016";
    int number = 0;
    const char* reference = "";
    const char* value = "";
    int kind = 1; // PROPFIXEFORM
    int cappable = 0;
    int enterable = 0;
    int minimum = 0;
    const char* tab5 = "";
    const char* rate = "";  // MODTAUX
    const char* fixed = ""; // MODFIXE
};

class TariffDbTest : public MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("ALTER TABLE VARTAXE ADD COLUMN VALVAR TEXT(255)");
        for (const char* prefix : {"D2016", "D2020"}) {
            const QString p = QString::fromLatin1(prefix);
            db.Execute("CREATE TABLE " + p + "_ARTICLES (NUM COUNTER, NUMTAXENOT LONG, PROPFIXEFORM SHORT, ARTICLE TEXT(25), "
                       "TAB5 TEXT(15), ECRETABLE SHORT, SAISISSABLE SHORT, MINIMUM SHORT)");
            db.Execute("CREATE TABLE " + p + "_TARIF (NUM COUNTER, ARTICLE TEXT(25), VALVAR TEXT(255), MODTAUX TEXT(255), "
                       "MODFIXE TEXT(255))");
        }
        AllowZeroLength(db);
    }

    // A value of the variable from date on; an empty date writes the undated row.
    void Variable(const char* name, const char* value, const char* date)
    {
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, ?)",
                   {QString::fromLatin1(name), QString::fromLatin1(value),
                    *date == 0 ? platform::Variant() : platform::CDate(QString::fromLatin1(date))});
    }

    void Article(const TariffArticleRow& row)
    {
        const QString p = QString::fromLatin1(row.prefix);
        const QString reference = QString::fromLatin1(row.reference);
        db.Execute("INSERT INTO " + p + "_ARTICLES (NUMTAXENOT, PROPFIXEFORM, ARTICLE, TAB5, ECRETABLE, SAISISSABLE, MINIMUM) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {row.number, row.kind, reference, QString::fromLatin1(row.tab5), row.cappable, row.enterable, row.minimum});
        if (*row.value != 0)
            db.Execute("INSERT INTO " + p + "_TARIF (ARTICLE, VALVAR, MODTAUX, MODFIXE) VALUES (?, ?, ?, ?)",
                       {reference, QString::fromLatin1(row.value), QString::fromLatin1(row.rate), QString::fromLatin1(row.fixed)});
    }
};

} // namespace kvbtest
