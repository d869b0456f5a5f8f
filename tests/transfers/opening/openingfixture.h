// Pending transfers as the request intake leaves them for the opening of the validation window:
// each VIREMENTS row with its held entry line (the debited account's line, amount opposite).
#pragma once

#include "tests/transfers/transfersdbfixture.h"

#include <optional>

namespace kvbtest {

class OpeningDbTest : public TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::WritePref(kvb::Pref(418), QStringLiteral("1"));
        platform::SetDriveFolder("X", path("interop"));
        kvb::WritePref(kvb::Pref(320), "X:\\ERR");
        QDir().mkpath(path("interop/ERR"));
        makeFile(QDir(path(QString())).relativeFilePath(exchange) + "/REPORT.XML", "<ERREUR>202</ERREUR>");
        platform::WritePrivateProfileString("FAKEFILES", "1", "REPORT.XML|VRTDEMERR.XML", inExchange("FAKE-VRTDEMERR2XML.INI"));
    }

    void TearDown() override
    {
        platform::SetDriveFolder("X", QString());
        TransfersDbTest::TearDown();
    }

    // The row, created on `created` and totalled as the intake leaves it, and its held line of
    // entryMt (by default the balancing -mt).
    qint32 held(const TransferRow& t, const QDate& created = QDate(2026, 3, 16), std::optional<double> entryMt = {})
    {
        const qint32 num = addTransfer(t);
        db.Execute("UPDATE VIREMENTS SET LIB='VIREMENT DUPONT', ITOT=1, DTCREA=? WHERE NUM=?", {created, num});
        addLine(t.noEcr, t.avance, t.numCpt == 0 ? client : t.numCpt, entryMt.value_or(-t.mt), t.numJl);
        return num;
    }

    void addLine(qint32 noEcr, int avance, qint32 numCpt, double mt, qint32 journal = 12, const QDate& date = QDate(2026, 3, 16))
    {
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE, CENTRALISE, CODELF) "
                   "VALUES (?, ?, ?, ?, 'E', 'VIREMENT DUPONT', ?, ?, 0, '')",
                   {noEcr, journal, numCpt, date, mt, avance});
    }

    QString field(const QString& expression, qint32 num)
    {
        return value("SELECT " + expression + " & '' FROM VIREMENTS WHERE NUM=?", {num}).text();
    }
};

} // namespace kvbtest
