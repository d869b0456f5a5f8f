// The posting office in the ZUQ edition: the VAT accounts of March, the management-fee, fee-VAT,
// CRPCEN, profit, loss and rounding accounts, the cheques-in-portfolio account and the tariff's
// VAT and CRPCEN rates; rows are read back as "debit>credit mt label".
#pragma once

#include "core/settings/programini.h"
#include "entry/simplified/zuqprefs.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "tests/entry/postingdbfixture.h"

namespace kvbtest {

// Derived fixtures must call this SetUp first, since the account numbers below stay 0 until it has
// run.
class ZuqPostingTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        // The edition is a program parameter that outlives the fixture object, so TearDown sets it
        // back to "0".
        kvb::WriteProgramParam("EDITION_ZUQ", "1");
        // The preference holds only the stem of the account: 4456 here, while the March account
        // opened below is 445603. The collected VAT pairs 4457 with 445703 in the same way.
        kvb::WritePref(kvb::Pref::CompteTvaDeductible, "4456");
        kvb::WritePref(kvb::Pref::CompteTvaCollectee, "4457");
        // This set-up opens no account 445620 itself, unlike those of the other preferences.
        kvb::WritePref(kvb::Pref::CompteTvaSurImmo, "445620");
        kvb::WritePref(kvb::zuqpref::CompteCrpcenClasse4, "43100000");
        kvb::WritePref(kvb::zuqpref::CompteCrpcenClasse6, "64500000");
        kvb::WritePref(kvb::zuqpref::PertesExceptionnelles, "67800000");
        kvb::WritePref(kvb::Pref::ProfitsExceptionnels, "77800000");
        kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, "511200");
        deductible = addAccount("", "445603", "TVA DEDUCTIBLE MARS");
        collected = addAccount("", "445703", "TVA COLLECTEE MARS");
        management = addAccount("", "706430", "HONORAIRES DE GESTION");
        feeVat = addAccount("", "445700", "TVA SUR HONORAIRES");
        crpcenPayable = addAccount("", "43100000", "CRPCEN");
        crpcenExpense = addAccount("", "64500000", "COTISATIONS CRPCEN");
        losses = addAccount("", "67800000", "PERTES EXCEPTIONNELLES");
        profits = addAccount("", "77800000", "PROFITS EXCEPTIONNELS");
        portfolio = addAccount("", "511200", "CHEQUES EN PORTEFEUILLE");
        rounding = addAccount("", "668800", "ARRONDIS");
        supplies = addAccount("", "60640000", "FOURNITURES");
        // Rates are stored as fractions, 0.2 for 20 % and 0.04 for 4 %, each with the date of its
        // value.
        for (const auto& [name, value] : {std::pair{"TVA", "0.2"}, std::pair{"CRP", "0.04"}})
            db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, ?)",
                       {QString::fromLatin1(name), QString::fromLatin1(value), platform::CDate(QStringLiteral("01/01/2014"))});
    }

    void TearDown() override
    {
        kvb::WriteProgramParam("EDITION_ZUQ", "0");
        PostingDbTest::TearDown();
    }

    // Every ordinary row of the entries numbered first and after: "noecr:debit>credit mt label".
    QStringList rows(int first = 1)
    {
        QStringList read;
        // The default first of 1 leaves out the rows with NOECR 0, which hold centralised totals
        // and not operations. Ordering by NUM gives a stable list to compare; NUMJRL is read as
        // the debit account.
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT NOECR, NUMJRL, NUMCPT, MT, LIBELLE, PIECE FROM ECR WHERE NOECR>=? ORDER BY NUM", 0, {first});
        while (!rs.Eof()) {
            read << QStringLiteral("%1:%2>%3 %4 %5")
                        .arg(platform::Format(rs.Value(0)), platform::Format(rs.Value(1)), platform::Format(rs.Value(2)),
                             platform::Format(rs.Value(3)), platform::Format(rs.Value(4)));
            rs.MoveNext();
        }
        rs.Close();
        return read;
    }

    // Builds the expected text for rows() and must keep the same pattern: row(1, 5, 7, "100",
    // "LOYER") gives "1:5>7 100 LOYER". The amount is passed as text, in the form Format gives it.
    static QString row(int noEcr, qint32 debit, qint32 credit, const QString& mt, const QString& label)
    {
        // The amount and label go in with a single arg call, so a percent sign followed by a digit
        // in the amount is not taken for a place to fill.
        return QStringLiteral("%1:%2>%3 %4 %5").arg(noEcr).arg(debit).arg(credit).arg(mt, label);
    }

    qint32 deductible = 0, collected = 0, management = 0, feeVat = 0, crpcenPayable = 0, crpcenExpense = 0, losses = 0,
           profits = 0, portfolio = 0, rounding = 0, supplies = 0;
};

} // namespace kvbtest
