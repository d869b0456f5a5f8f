// An accounting year with the tariff variables and a few articles of the 2016 and 2020 tariffs,
// and a fee note whose lines a test writes row by row.
#pragma once

#include "core/records/prefs/prefs.h"
#include "fees/note/feenote.h"
#include "tests/core/tariffdbfixture.h"

namespace kvbtest {

class FeeNoteTest : public TariffDbTest {
protected:
    void SetUp() override
    {
        TariffDbTest::SetUp();
        PutPref(db, kvb::Pref::DateComptable, QStringLiteral("31/12/2022"));
        Variable("TVA", "0.196", "01/01/2000");
        Variable("TVA", "0.2", "01/01/2014");
        Variable("TVAR", "0.1", "01/01/2014");
        Variable("TVAI", "0", "01/01/2000");
        Variable("NEGO", "S;.05;45735;.025", "01/01/1990");
        Variable("SPB", "S;1;1;0;7622;1;7622;0;18294;1;18294;0", "01/01/1990");
        Variable("UV", "3.9", "01/01/2000");
        // The emolument of a sale: a proportional scale in percent, cappable, at each decree's own rates.
        Article({.number = 40, .reference = "A. 444-91", .value = "S;3,945;6500;1,627;17000;1,085;60000;0,814;", .cappable = 1});
        Article({.prefix = "D2020", .number = 40, .reference = "A. 444-91",
                 .value = "S;3,870;6500;1,596;17000;1,064;60000;0,799;", .cappable = 1});
        // A proportional emolument with the minimum of a 500 base.
        Both({.number = 41, .reference = "A. 444-100", .value = "S;1;0", .minimum = 1});
        // A fixed emolument and one typed by hand.
        Both({.number = 42, .reference = "A. 444-53", .value = "230,77", .kind = 2});
        Both({.number = 43, .reference = "A. 444-170", .kind = 2, .enterable = 1});
        // A formality at a unit price.
        Both({.number = 44, .reference = "A. 444-127", .value = "26,92", .kind = 3});
        note.header.lignesChargees = true;
    }

    // The article tables' remaining columns, which the article search and panel read.
    void FullArticleTables()
    {
        for (const char* prefix : {"D2016", "D2020"}) {
            const QString p = QString::fromLatin1(prefix);
            for (const char* column : {"ORDRE TEXT(5)", "LIB TEXT(255)", "LIBRECH TEXT(255)", "R10 SHORT", "R40 SHORT"})
                db.Execute("ALTER TABLE " + p + "_ARTICLES ADD COLUMN " + QString::fromLatin1(column));
            db.Execute("ALTER TABLE " + p + "_TARIF ADD COLUMN RENVOI TEXT(255)");
        }
        AllowZeroLength(db);
    }

    // The article alike in the 2016 and 2020 tables.
    void Both(kvbtest::TariffArticleRow row)
    {
        Article(row);
        row.prefix = "D2020";
        Article(row);
    }

    // Appends a line: account, label, quantity, series, price, and optionally the minimum formula.
    int Line(const char* account, const char* label, const char* quantity, const char* series = "", const char* price = "",
             const char* minimum = "")
    {
        const int row = note.InsertRow(note.RowCount() + 1);
        note.SetCell(row, kvb::FeeCol::Compte, QString::fromUtf8(account));
        note.SetCell(row, kvb::FeeCol::Nature, QString::fromUtf8(label));
        note.SetCell(row, kvb::FeeCol::Qte, QString::fromUtf8(quantity));
        note.SetCell(row, kvb::FeeCol::Serie, QString::fromUtf8(series));
        note.SetCell(row, kvb::FeeCol::Prix, QString::fromUtf8(price));
        note.SetCell(row, kvb::FeeCol::Min, QString::fromUtf8(minimum));
        return row;
    }

    void Tariff(int decreeOption, const char* deedDate)
    {
        note.header.decreeOption = decreeOption;
        note.header.deedDate = QString::fromLatin1(deedDate);
        note.SetMillesimeTarif();
    }

    QString Total(int row) const { return note.Cell(row, kvb::FeeCol::Total); }

    kvb::FeeNote note;
};

} // namespace kvbtest
