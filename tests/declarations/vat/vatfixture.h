// A year with the VAT accounts and rates of the office set, for the VAT return aid and the forms
// that take its results: the print engine started, the jobs read back as texts.
#pragma once

#include "core/users/currentuser.h"
#include "tests/fees/print/feedocumentfixture.h"

namespace kvbtest {

class VatYearTest : public FeeDocumentTest {
protected:
    void SetUp() override
    {
        FeeDocumentTest::SetUp();
        kvb::WritePref(kvb::Pref(34), "44566");
        kvb::WritePref(kvb::Pref(36), "44562");
        kvb::WritePref(kvb::Pref(35), "44571");
        kvb::WritePref(kvb::Pref(56), "7069; 7088");
        for (const auto& [name, value] : {std::pair{"TVA", "0,2"}, {"TVAR", "0,055"}, {"TVAI", "0"}})
            db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, #01/01/2014#)",
                       {QString::fromLatin1(name), QString::fromLatin1(value)});
        kvb::CurrentUser().NUM = 7;
        deductible = addAccount(QString(), QStringLiteral("44566000"), QStringLiteral("TVA DEDUCTIBLE"));
        fixedAssets = addAccount(QString(), QStringLiteral("44562000"), QStringLiteral("TVA SUR IMMOBILISATIONS"));
        collected = addAccount(QString(), QStringLiteral("44571000"), QStringLiteral("TVA COLLECTEE"));
        fees = addAccount(QString(), QStringLiteral("70610000"), QStringLiteral("EMOLUMENTS"));
        exempt = addAccount(QString(), QStringLiteral("70690000"), QStringLiteral("DEBOURS"));
    }

    void TearDown() override
    {
        kvb::CurrentUser().NUM = 0;
        FeeDocumentTest::TearDown();
    }

    void post(int noecr, const QDate& date, qint32 account, double mt, const QString& label, const QString& reference = {})
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, MT, LIBELLE, PIECE, DEV) VALUES (?, ?, 0, ?, ?, ?, ?, 0)",
                   {noecr, date, account, mt, label, reference});
    }

    // A month of purchases at two rates, a line on fixed assets, one without a rate, and a fee
    // collected at the normal rate.
    void postMarch()
    {
        post(1, QDate(2024, 3, 5), deductible, -200, QStringLiteral("TVA 20,00*1 000,00"));
        post(2, QDate(2024, 3, 6), deductible, -11, QStringLiteral("TVA5,50*200,00"));
        post(3, QDate(2024, 3, 7), fixedAssets, -100, QStringLiteral("TVA20*500,00"));
        post(4, QDate(2024, 3, 8), deductible, -7, QStringLiteral("FRAIS DIVERS"));
        post(5, QDate(2024, 3, 9), fees, 1000, QStringLiteral("HONORAIRES"));
        post(5, QDate(2024, 3, 9), collected, 200, QStringLiteral("TVA20,00*1 000,00"));
        post(6, QDate(2024, 3, 9), exempt, 300, QStringLiteral("DEBOURS"));
        post(7, QDate(2024, 2, 9), collected, 50, QStringLiteral("TVA20,00*250,00"));
        post(8, QDate(2024, 4, 2), deductible, -40, QStringLiteral("TVA20,00*200,00")); // April
    }

    qint32 deductible = 0;
    qint32 fixedAssets = 0;
    qint32 collected = 0;
    qint32 fees = 0;
    qint32 exempt = 0;
};

} // namespace kvbtest
