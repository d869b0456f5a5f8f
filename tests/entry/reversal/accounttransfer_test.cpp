// The transfer of a client account onto a new one.
#include "entry/reversal/accounttransfer.h"
#include "platform/db/recordset/field.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "tests/entry/imports/importfixture.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

class AccountTransferTest : public kvbtest::PostingDbTest {
protected:
    // Writes a line and carries it to the account's totals, which the transfer would otherwise
    // find out of step with the lines. The date is always 02/03/2026, the one the expected labels
    // quote.
    void post(int noecr, double mt, const QString& label)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE, DEV) VALUES (?, ?, 0, ?, 12, ?, ?, 0)",
                   {noecr, QDate(2026, 3, 2), client, mt, label});
        // Totals are kept unsigned: -30 adds 30 to DEBIT, 100 adds 100 to CREDIT.
        db.Execute(mt < 0 ? "UPDATE CPT SET DEBIT=DEBIT+? WHERE NUM=?" : "UPDATE CPT SET CREDIT=CREDIT+? WHERE NUM=?",
                   {std::abs(mt), client});
    }

    void TearDown() override
    {
        // The installed opener captures the fixture, so it is removed before the fixture goes.
        kvb::InstallTransferArchive({});
        kvbtest::PostingDbTest::TearDown();
    }

    struct ArchivedLine {
        int noecr;
        QDate date;
        int jl;
        double mt;
        const char* label;
    };

    // The client's lines in the account archive, which the transfer then opens.
    void archive(std::initializer_list<ArchivedLine> archived)
    {
        // A separate database with just the ECR columns these tests need, created anew by each
        // test that calls this.
        platform::db::Database archive = platform::db::Database::Create(path(QStringLiteral("data/ARCH_KVB.MDB")));
        archive.Execute("CREATE TABLE ECR (NUM COUNTER, NOECR LONG, DATE DATETIME, AVANCE LONG, NUMCPT LONG, NUMJRL LONG, "
                        "MT DOUBLE, LIBELLE TEXT(120), DEV LONG, CENTRALISE BIT)");
        for (const ArchivedLine& line : archived)
            archive.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE, DEV, CENTRALISE) "
                            "VALUES (?, ?, 0, ?, ?, ?, ?, 0, -1)",
                            {line.noecr, line.date, client, line.jl, line.mt, QString(line.label)});
        // Closed before the transfer opens its own connection through the function installed
        // below.
        archive.Close();
        kvb::InstallTransferArchive([this] { return platform::db::Database::Open(path(QStringLiteral("data/ARCH_KVB.MDB"))); });
    }

    // The label of the line of account that the condition finds.
    QString labelOf(const QString& condition, qint32 account)
    {
        return value("SELECT LIBELLE FROM ECR WHERE " + condition + " AND NUMCPT=?", {account}).text();
    }

    // The query is wrapped whole, so its own WHERE and parameters pass through unchanged.
    int count(const QString& sql, const QList<platform::Variant>& parameters)
    {
        return int(number("SELECT COUNT(*) FROM (" + sql + ")", parameters));
    }

    // Every row of the tables the transfer writes, as text.
    QString books()
    {
        QString all;
        for (const char* table : {"CPT", "ECR", "CPTINTERV", "OPPO", "TAXE", "TACHES", "SLDCENTRA", "CPTNUM"}) {
            platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
            for (; !rs.Eof(); rs.MoveNext()) {
                // NULL is spelt out to keep it apart from an empty text, and the separators keep a
                // value that moves to another column from going unnoticed.
                for (int i = 0; i < rs.Fields().Count(); ++i)
                    all += (rs.Value(i).isNull() ? QStringLiteral("NULL") : platform::Format(rs.Value(i))) + u'|';
                all += u'\n';
            }
            rs.Close();
        }
        return all;
    }
};

TEST_F(AccountTransferTest, EveryLineIsReversedAndPostedAgainOnTheNewAccount)
{
    // Entry 10 has two lines and entry 12 one. The highest number is 12, so the transfer numbers
    // from 13: entry 10 becomes 13 and entry 12 becomes 14.
    post(10, 100, "VERSEMENT");
    post(10, -30, "FRAIS");
    post(12, 50, "R* REPORT");
    db.Execute("INSERT INTO CPTINTERV (NUMCPT) VALUES (?)", {client});
    const qint32 moved = kvb::ContrepasseCompte(client, "DUPONT BIS");
    ASSERT_GT(moved, 0);
    EXPECT_EQ(value("SELECT LIB FROM CPT WHERE NUM=?", {moved}).text(), QString("DUPONT BIS"));
    EXPECT_EQ(count("SELECT * FROM CPTINTERV WHERE NUMCPT=?", {moved}), 1);
    EXPECT_DOUBLE_EQ(balance(client), 0);
    // 100 - 30 + 50 = 120, the whole balance of the old account.
    EXPECT_DOUBLE_EQ(balance(moved), 120);
    // The old account is closed to further entry once its lines are reversed.
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {client}), 1);

    // Six lines under two new numbers, then the two marks under two more.
    EXPECT_EQ(count("SELECT * FROM ECR WHERE NOECR IN (13, 14) AND NUMJRL<>95", {}), 6);
    // The two lines of entry 10 give two reversals and two new postings; entry 12 gives the other
    // two of the six.
    EXPECT_EQ(count("SELECT * FROM ECR WHERE NOECR=13", {}), 4);
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=15 AND NUMJRL=95 AND NUMCPT=?", {client}).text(),
              QString("COMPTE CONTREPASSÉ AU PROFIT DE 4110-%1 DUPONT BIS")
                  .arg(value("SELECT NCPT FROM CPT WHERE NUM=?", {moved}).text()));
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=16 AND NUMJRL=95 AND NUMCPT=?", {moved}).text(),
              QString("CONTRE-PASSATION DU COMPTE 4110-000123 DUPONT"));
    // The reversal quotes the old entry number and date. The space after "ANNUL." is a
    // non-breaking one, and an ordinary space would not match.
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=13 AND NUMCPT=? AND MT=-100", {client}).text(),
              QString::fromUtf8("ANNUL.\u00A0ECR. 10 DU 02/03/2026 - VERSEMENT"));
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=13 AND NUMCPT=? AND MT=100", {moved}).text(),
              QString::fromUtf8("DÈS\u00A0LE 02/03/2026 - VERSEMENT"));
    // A label that starts with "R*" keeps that start, so the date goes to the end instead of the
    // front.
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=14 AND NUMCPT=?", {moved}).text(),
              QString::fromUtf8("R* REPORT - DÈS\u00A0LE 02/03/2026"));
}

TEST_F(AccountTransferTest, ACarriedForwardBalanceIsPostedAgainAsTheArchivedLinesBehindIt)
{
    // 200 - 50 = 150, exactly the balance line posted below, which is what lets these lines stand
    // in for it. The line in journal 95 with no amount is not taken over.
    archive({{40, QDate(2025, 5, 10), 12, 200, "PROVISION"},
             {41, QDate(2025, 6, 1), 12, -50, "R* ANCIEN REPORT"},
             {42, QDate(2025, 6, 2), 95, 0, "MARQUE"}});
    post(1, 150, "R* REPORT");
    post(10, -20, "FRAIS");
    const qint32 moved = kvb::ContrepasseCompte(client, "DUPONT BIS");
    ASSERT_GT(moved, 0);
    EXPECT_DOUBLE_EQ(balance(client), 0);
    EXPECT_DOUBLE_EQ(balance(moved), 130);
    // The balance line is reversed; the new account takes the two archived lines in its place.
    EXPECT_EQ(count("SELECT * FROM ECR WHERE NOECR=11", {}), 3);
    // The archived line was in journal 12 but is posted again with journal 0, under its archived
    // date.
    EXPECT_EQ(labelOf("NOECR=11 AND MT=200 AND NUMJRL=0", moved), QString::fromUtf8("DÈS\u00A0LE 10/05/2025 - PROVISION"));
    EXPECT_EQ(labelOf("NOECR=11 AND MT=-50", moved), QString::fromUtf8("R* ANCIEN REPORT - DÈS\u00A0LE 01/06/2025"));
    EXPECT_EQ(labelOf("NOECR=12 AND MT=-20", moved), QString::fromUtf8("DÈS\u00A0LE 02/03/2026 - FRAIS"));
}

TEST_F(AccountTransferTest, ABalanceThatDiffersFromTheArchiveIsPostedAgainAsItIs)
{
    // The archive explains 100 of the 150 carried forward, so its lines cannot replace the balance
    // line.
    archive({{40, QDate(2025, 5, 10), 12, 100, "PROVISION"}});
    post(1, 150, "R* REPORT");
    const qint32 moved = kvb::ContrepasseCompte(client, "DUPONT BIS");
    EXPECT_EQ(labelOf("NOECR=2", moved), QString::fromUtf8("R* REPORT - DÈS\u00A0LE 02/03/2026"));
    EXPECT_DOUBLE_EQ(balance(moved), 150);
}

TEST_F(AccountTransferTest, AnAccountWithoutLinesOnlyGetsItsNewAccount)
{
    const qint32 moved = kvb::ContrepasseCompte(client2, "DURAND BIS");
    ASSERT_GT(moved, 0);
    // With nothing to reverse, the old account stays open to entry, and the count below shows that
    // the two marks are not written either.
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {client2}), 0);
    EXPECT_EQ(count("SELECT * FROM ECR", {}), 0);
}

TEST_F(AccountTransferTest, AFailureAtAnyWriteLeavesTheBooksAsTheyWere)
{
    post(10, 100, "VERSEMENT");
    post(11, -30, "FRAIS");
    db.Execute("INSERT INTO CPTINTERV (NUMCPT) VALUES (?)", {client});
    // Each link table gets a row for the client, because an update that touches no row would not
    // set off its fault.
    db.Execute("INSERT INTO OPPO (NUMCPT) VALUES (?)", {client});
    db.Execute("INSERT INTO TAXE (NUMKVB) VALUES (?)", {client});
    db.Execute("INSERT INTO TACHES (NUMLIEN) VALUES (?)", {client});
    const QString before = books();
    // Each write of the transfer in turn, its centralisation included.
    for (const char* fault : {"BEFORE INSERT ON CPT", "BEFORE UPDATE ON CPTINTERV", "BEFORE UPDATE ON OPPO",
                              "BEFORE UPDATE ON TAXE", "BEFORE UPDATE ON TACHES",
                              "BEFORE INSERT ON ECR WHEN NEW.MT<0", "BEFORE INSERT ON ECR WHEN NEW.MT>0",
                              "BEFORE UPDATE OF DEBIT ON CPT", "BEFORE INSERT ON ECR WHEN NEW.NUMJRL=95",
                              "BEFORE UPDATE OF CLOSAISIE ON CPT WHEN NEW.CLOSAISIE=1",
                              "BEFORE UPDATE OF CENTRALISE ON ECR", "BEFORE INSERT ON SLDCENTRA"}) {
        SCOPED_TRACE(fault);
        kvbtest::InjectFault(db, fault);
        EXPECT_THROW(kvb::ContrepasseCompte(client, "DUPONT BIS"), platform::Error);
        // The fault is removed before the next one is set, so each round fails at a single place.
        kvbtest::DropFault(db);
        // Compared with the snapshot taken before the first fault, so a leftover from any round
        // would show in the later ones too.
        EXPECT_EQ(books(), before);
    }
    EXPECT_GT(kvb::ContrepasseCompte(client, "DUPONT BIS"), 0) << "nothing is left in the way of the next try";
    EXPECT_DOUBLE_EQ(balance(client), 0);
}

} // namespace
