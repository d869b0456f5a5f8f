// The posting books with two fellow notaries (class 4150) and their participations: to receive
// entered by hand or attached to "ACCNOT2" notes, and due on "NOT2" notes, in every state.
#pragma once

#include "tests/entry/postingdbfixture.h"

#include <QDate>

namespace kvbtest {

class ParticipationsTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::WritePref(kvb::Pref::CollectifNotaires, QStringLiteral("4150"));
        notaryA = addAccount("4150", "000001", "ME ALBERT");
        notaryB = addAccount("4150", "000002", "ME BERNARD");
    }

    qint32 note(qint32 account, const QString& ntaxe, const QDate& date, double total, int finished = 0,
                const QString& object = QString())
    {
        db.Execute("INSERT INTO TAXE (NTAXE, [DATE], NUMKVB, TOTAL, TERMINE, REF, OBJET) VALUES (?, ?, ?, ?, ?, 'ABC/DE', ?)",
                   {ntaxe, date, account, total, finished, object});
        return qint32(number("SELECT MAX(NUM) FROM TAXE"));
    }

    static platform::Variant day(const QDate& date) { return date.isValid() ? platform::Variant(date) : platform::Variant::Null(); }

    // A participation to receive: attached to note when given, else entered by hand.
    qint32 toReceive(qint32 account, const QDate& date, double total, qint32 noteNum = 0, const QDate& accepted = {},
                     const QDate& settled = {}, const QString& affaire = QStringLiteral("VENTE"))
    {
        db.Execute("INSERT INTO PARTAR (NUMCPT, [DATE], TOTAL, NUMJTX, DTACCEPT, DTREGLE2, AFFAIRE, REF) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, 'XXX/YY')",
                   {account, date, total, noteNum, day(accepted), day(settled), affaire});
        return qint32(number("SELECT MAX(NUM) FROM PARTAR"));
    }

    qint32 due(qint32 noteNum, const QDate& accepted = {}, const QDate& settled = {})
    {
        db.Execute("INSERT INTO PARTAP (NUMJTX, DTACCEPT, DTREGLE2) VALUES (?, ?, ?)", {noteNum, day(accepted), day(settled)});
        return qint32(number("SELECT MAX(NUM) FROM PARTAP"));
    }

    qint32 notaryA = 0;
    qint32 notaryB = 0;
};

} // namespace kvbtest
