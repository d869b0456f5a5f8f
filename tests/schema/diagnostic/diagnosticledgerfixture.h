// A small year whose balances hang together: class 4110 with its collective account and two
// clients, an income account and the bank journal "01", three posted entries and one advance
// line, centralised. Tests spoil one thing and look at what the diagnostic makes of it.
#pragma once

#include "schema/rebuild/soldesrebuild.h"
#include "tests/schema/ledgerfixture.h"

namespace kvbtest {

class DiagnosticLedgerTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2024"));
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/02/2024"));
        collective = AddAccount("41100000", "", 1, "", "CLIENTS");
        client1 = AddAccount("00000001", "4110", 0, "", "DUPONT");
        client2 = AddAccount("00000002", "4110", 0, "", "MARTIN");
        income = AddAccount("70600000", "", 0, "", "HONORAIRES");
        bank = AddAccount("51210000", "", 2, "01", "BANQUE");
        e1Client = AddLine(1, QDate(2024, 3, 5), 1, client1, 100.0, "FACTURE", 0, "P1");
        e1Income = AddLine(1, QDate(2024, 3, 5), 1, income, -100.0);
        AddLine(2, QDate(2024, 3, 10), 1, client2, -40.0);
        AddLine(2, QDate(2024, 3, 10), 1, income, 40.0);
        AddLine(3, QDate(2024, 1, 15), 1, client1, 25.5);
        AddLine(3, QDate(2024, 1, 15), 1, income, -25.5);
        AddLine(4, QDate(2024, 3, 20), 1, client1, 999.0, "AVANCE", 1);
        kvb::RebuildSoldes();
        SetTotals(client1, 0, 125.5);
        SetTotals(client2, 40, 0);
        SetTotals(income, 125.5, 40);
    }

    void SetTotals(int num, double debit, double credit)
    {
        db.Execute("UPDATE CPT SET DEBIT=?, CREDIT=? WHERE NUM=?", {debit, credit, num});
    }

    int collective = 0, client1 = 0, client2 = 0, income = 0, bank = 0;
    int e1Client = 0, e1Income = 0;
};

} // namespace kvbtest
