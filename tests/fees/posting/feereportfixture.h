// A year with invoiced fee notes to post: the office of the posting tests (journal 70, clients
// DUPONT and DURAND, the owners of class 4112), fee accounts, the CRPCEN accounts and rate, and
// helpers that write fee notes and their lines as the fee-note save leaves them.
#pragma once

#include "core/records/prefs/prefs.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/queryrows.h"

namespace kvbtest {

class FeeReportTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        vat = addAccount("", "44571000", "TVA COLLECTEE");
        proportional = addAccount("", "70620190", "EMOLUMENTS PROPORTIONNELS");
        registry = addAccount("", "44220001", "HYPOTHEQUES 1");
        crpcen4 = addAccount("", "43700000", "CRPCEN");
        crpcen6 = addAccount("", "64530000", "COTISATIONS CRPCEN");
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('CRP', '0.04', #01/01/2020#)");
        kvb::WritePref(kvb::Pref(22), QStringLiteral("0"));
        kvb::WritePref(kvb::Pref(28), QStringLiteral("12"));
        kvb::WritePref(kvb::Pref(29), QStringLiteral("43700000"));
        kvb::WritePref(kvb::Pref(30), QStringLiteral("64530000"));
        kvb::WritePref(kvb::Pref::RacinesSoumisesCrpcen, QStringLiteral("706"));
        kvb::WritePref(kvb::Pref(424), QString());
        kvb::WritePref(kvb::Pref::DernierNumLignesTaxeReporte, QStringLiteral("0"));
    }

    // A fee note of the client: its TAXE.NUM.
    qint32 feeNote(qint32 clientNum, const QString& noteNumber, const QString& object, int settled = 0, qint32 numLf = 0)
    {
        db.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, [DATE], OBJET, TERMINE, NUMLF) VALUES (?, ?, #02/10/2026#, ?, ?, ?)",
                   {clientNum, noteNumber, object, settled, numLf});
        return qint32(number("SELECT MAX(NUM) FROM TAXE"));
    }

    // An invoiced line of the note: its LIGNES_TAXE.NUM.
    qint32 feeLine(qint32 note, const QString& invoice, const QString& account, const QString& label, double amount,
                   const QString& tariff = QString(), int pasReport = 0)
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, MT, STAT, PASREPORT) "
                   "VALUES (?, ?, #03/16/2026#, ?, ?, ?, ?, ?)",
                   {note, invoice, account, label, amount, tariff, pasReport});
        return qint32(number("SELECT MAX(NUM) FROM LIGNES_TAXE"));
    }

    // Journal 70 as posted: account code, voucher, label and amount of each line, in entry order.
    QStringList journal70()
    {
        return QueryRows(db, "SELECT IIf(CLASSE='' OR CLASSE IS NULL, NCPT, CLASSE & '-' & NCPT), ECR.PIECE, ECR.LIBELLE, "
                             "ECR.MT FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND ECR.NUMJRL=70 AND ECR.NOECR<>0 "
                             "ORDER BY ECR.NOECR");
    }

    // Each account's balance is the sum of its lines posted in journal 70.
    void expectTotalsAgree(const QList<qint32>& accounts)
    {
        for (const qint32 account : accounts)
            EXPECT_NEAR(balance(account),
                        number("SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND NUMJRL=70 AND NOECR<>0", {account}), 0.001)
                << account;
    }

    qint32 vat = 0, proportional = 0, registry = 0, crpcen4 = 0, crpcen6 = 0;
};

} // namespace kvbtest
