// Reduction notes ("REMCLI", "REMCOL") with their reduction lines, beside the notes they reduce,
// and the tariff rates of the contributions on remitted emoluments.
#pragma once

#include "tests/fees/lists/feelistfixture.h"

namespace kvbtest {

class RemittedTest : public FeeListTest {
protected:
    void rates(const char* chamber = "0.01", const char* regional = "0")
    {
        for (const auto& [name, value] : {std::pair{"CRP", "0.04"}, std::pair{"CCH", chamber}, std::pair{"CCR", regional}})
            db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, #01/01/2000#)",
                       {QString::fromLatin1(name), QString::fromLatin1(value)});
    }

    // A reduction note remitting amount, its line dated lineDate.
    qint32 reduction(const char* ntaxe, const QDate& date, double amount, const QDate& lineDate, const char* canevas = "REMCLI",
                     int typerem = 1)
    {
        const qint32 num = note({.ntaxe = ntaxe, .date = date, .canevas = canevas, .objet = "REMISE", .total = -amount});
        db.Execute("UPDATE TAXE SET TYPEREM=?, PROFESSION='Notaire', MOTIF='Confrère' WHERE NUM=?", {typerem, num});
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, MT) VALUES (?, 'A00001', ?, '70960000', ?)",
                   {num, lineDate, -amount});
        return num;
    }
};

} // namespace kvbtest
