// Bank journals, posted lines and RBQ rows for the reconciliation work table's tests.
#pragma once

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"

#include <QDate>

namespace kvbtest {

class RbqTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("30/06/2026"));
    }

    // A journal account with its code; answers its NUM.
    qint32 addJournal(const QString& jl, const QString& ncpt, const QString& lib)
    {
        const qint32 num = addAccount(QString(), ncpt, lib, 2);
        db.Execute("UPDATE CPT SET JL=? WHERE NUM=?", {jl, num});
        return num;
    }

    struct Line {
        int noecr;
        QDate date;
        int jl;
        QString piece;
        double mt = -100;
        int avance = 0; // -1 empty
        bool pointed = false;
        qint32 numCpt = 0; // 0: the client account
        QString label = QStringLiteral("REGLEMENT");
    };

    // An ECR line; answers its NUM.
    qint32 post(const Line& line)
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, PIECE, MT, AVANCE, DTPT1, LIBELLE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {line.noecr, line.date, line.jl, line.numCpt == 0 ? client : line.numCpt, line.piece, line.mt,
                    line.avance < 0 ? platform::Variant::Null() : platform::Variant(line.avance),
                    line.pointed ? platform::Variant(line.date) : platform::Variant::Null(), line.label});
        return value("SELECT MAX(NUM) FROM ECR").toInt();
    }

    QString value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        return rs.Eof() ? QString() : platform::CStr(rs.Value(0));
    }

    qint32 client = 0;
};

} // namespace kvbtest
