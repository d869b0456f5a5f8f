// Bank statements for the statement tests: CFONB 120 records built field by field, statement
// files written into the test's tree, and CDCNet-EDI lines of a CDC account in RELEVE_EDI.
#pragma once

#include "accounts/records/rowvalues.h"
#include "tests/reconciliation/reconciliationfixture.h"

#include <QFile>

namespace kvbtest {

// One 120-character record of account 40031 00001 <account>.
struct CfonbLine {
    QString code = QStringLiteral("04");
    QString account = QStringLiteral("00012345678");
    QString date = QStringLiteral("100326");
    QString amount = QStringLiteral("0000000010000{"); // 14 characters
    QString label;
    QString piece;
    QString reference;
    QString valueDate = QStringLiteral("110326");
    QString codop = QStringLiteral("05");

    QString text() const
    {
        QString record(120, u' ');
        const auto put = [&record](int from, const QString& value, int size) { record.replace(from - 1, size, value.leftJustified(size, u' ', true)); };
        put(1, code, 2);
        put(3, QStringLiteral("40031"), 5);
        put(12, QStringLiteral("00001"), 5);
        put(17, QStringLiteral("EUR"), 3);
        put(20, QStringLiteral("2"), 1);
        put(22, account, 11);
        put(33, codop, 2);
        put(35, date, 6);
        put(43, code == QLatin1String("04") ? valueDate : QString(), 6);
        put(49, label, 30);
        put(82, piece, 7);
        put(91, amount, 14);
        put(105, reference, 16);
        return record;
    }
};

// The amount field of a signed amount in cents.
inline QString CfonbAmount(qint64 cents)
{
    static const char positive[] = "{ABCDEFGHI";
    static const char negative[] = "}JKLMNOPQR";
    const qint64 value = cents < 0 ? -cents : cents;
    return QStringLiteral("%1").arg(value / 10, 13, 10, QLatin1Char('0')) + QLatin1Char((cents < 0 ? negative : positive)[value % 10]);
}

class StatementTest : public ReconciliationTest {
protected:
    // The records as a file of the tree's data folder, lines ended with CR LF; answers its path.
    QString writeStatement(const QString& name, const QStringList& records, const QByteArray& end = "\r\n")
    {
        QByteArray bytes;
        for (const QString& record : records)
            bytes += record.toLatin1() + end;
        return writeBytes(name, bytes);
    }

    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString file = path(QStringLiteral("data/") + name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    // An EDI line of the CDC account 40031 00001 00012345678.
    struct EdiLine {
        QDate date;
        int numcdc = 1;
        double amount = 0;
        double balance = 0;
        QString piece;
        QString label = QStringLiteral("VIREMENT");
        int pointe = 0;
        QString account = QStringLiteral("400310000100012345678");
    };

    void addEdiLine(const EdiLine& line)
    {
        db.Execute("INSERT INTO RELEVE_EDI (COMPTE, [DATE], DATEVAL, NUMCDC, MONTANT, SOLDE, PIECE, LIBELLE, POINTE, CODOP, NOMCTP, IDMANDAT) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '05', 'CONTREPARTIE', 'MANDAT1')",
                   {line.account, line.date, line.date, line.numcdc, line.amount, line.balance, line.piece, line.label, line.pointe});
    }

    // The RELEVE rows as "ENREG PIECE MONTANT", in NUM order.
    QStringList releveRows()
    {
        QStringList rows;
        platform::db::Recordset rs = db.OpenRecordset("SELECT ENREG, PIECE, MONTANT FROM RELEVE ORDER BY NUM");
        for (; !rs.Eof(); rs.MoveNext())
            rows << kvb::RowText(rs, "ENREG") + u' ' + kvb::RowText(rs, "PIECE") + u' ' + QString::number(kvb::RowNumber(rs, "MONTANT"), 'f', 2);
        rs.Close();
        return rows;
    }
};

} // namespace kvbtest
