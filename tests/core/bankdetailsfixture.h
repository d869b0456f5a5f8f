// An accounting-year database with the tables that carry bank details (accounts, parties, third
// parties, their links, the EDI transfers and the history of replaced details), and a reference
// database with its directory of land-registry and tax services.
#pragma once

#include "core/places/sidedatabases.h"
#include "tests/core/maindbfixture.h"

namespace kvbtest {

class BankDetailsTest : public MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        const QString bankFields = QStringLiteral("BQ_CDBQ TEXT(5), BQ_CDGUI TEXT(5), BQ_CPT TEXT(11), BQ_CLE TEXT(2), "
                                                  "BQ_BANQUE TEXT(40), BQ_AGENCE TEXT(40), BQ_IBAN TEXT(50), "
                                                  "BQ_BIC TEXT(11), BQ_FORMAT SHORT, BQ_PAYSBENEF TEXT(50)");
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), CLASSE TEXT(4), LIB TEXT(40), JL TEXT(2), " + bankFields + ")");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        db.Execute("CREATE TABLE INTERV (NUM COUNTER, ADR1 TEXT(40), DELETED LONG, " + bankFields + ")");
        db.Execute("CREATE TABLE TIERS (NUM COUNTER, REF TEXT(20), " + bankFields + ")");
        db.Execute("CREATE TABLE CPTINTERV (NUM COUNTER, NUMINTERV LONG, NUMCPT LONG)");
        const QString transferFields = QStringLiteral("FORMAT SHORT, CDBQ TEXT(5), CDGUI TEXT(5), COMPTE TEXT(11), "
                                                      "CLE TEXT(2), IBAN TEXT(50), BIC TEXT(11), BENEF TEXT(40), "
                                                      "BANQUE TEXT(40), AGENCE TEXT(40), ETAT LONG, INDICE LONG, NOECR LONG");
        db.Execute("CREATE TABLE VIREMENTS (NUM COUNTER, " + transferFields + ")");
        db.Execute("CREATE TABLE VRTVALID (NUM COUNTER, " + transferFields + ")");
        db.Execute("CREATE TABLE RIBHISTO (NUM COUNTER, [TABLE] TEXT(10), NUMCLE LONG)");
        AllowZeroLength(db);
        kvb::InstallMainDb(db);

        reference = platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB")));
        reference.Execute("CREATE TABLE SAGES (CODE TEXT(10), CDBQ TEXT(5), CDGUI TEXT(5), COMPTE2 TEXT(11), "
                          "CLE2 TEXT(2), IBAN_ELEC TEXT(34))");
        kvb::SetReferenceDb(reference);
        kvb::Settings().EdiSubscriber = true;
    }

    void TearDown() override
    {
        kvb::SetReferenceDb({});
        reference.Close();
        MainDbTest::TearDown();
    }

    // A row of CPT, INTERV or TIERS: its name fields, then the RIB and IBAN; answers its NUM.
    int AddAccount(const QString& ncpt, const QString& accountClass, const QString& label, const QString& rib,
                   const QString& iban = QString(), const QString& journal = QString())
    {
        return addRow(QStringLiteral("INSERT INTO CPT (NCPT, CLASSE, LIB, JL, ") + ribFields(),
                      {ncpt, accountClass, label, journal}, rib, iban, QStringLiteral("CPT"));
    }
    int AddParty(const QString& name, const QString& rib, int deleted = 0)
    {
        return addRow(QStringLiteral("INSERT INTO INTERV (ADR1, DELETED, ") + ribFields(), {name, deleted}, rib, QString(),
                      QStringLiteral("INTERV"));
    }
    int AddThirdParty(const QString& ref, const QString& rib)
    {
        return addRow(QStringLiteral("INSERT INTO TIERS (REF, ") + ribFields(), {ref}, rib, QString(), QStringLiteral("TIERS"));
    }

    // The services table as the network's list fills it, in place of the small one above.
    void FullServicesTable()
    {
        reference.Execute("DROP TABLE SAGES");
        reference.Execute("CREATE TABLE SAGES (CODE TEXT(10), NOMCH TEXT(50), CDBQ TEXT(5), CDGUI TEXT(5), COMPTE1 TEXT(11), "
                          "CLE1 TEXT(2), COMPTE2 TEXT(11), CLE2 TEXT(2), IBAN_PAPIER TEXT(34), IBAN_ELEC TEXT(34), BIC TEXT(11))");
        AllowZeroLength(reference);
    }

    platform::db::Database reference;

private:
    static QString ribFields() { return QStringLiteral("BQ_CDBQ, BQ_CDGUI, BQ_CPT, BQ_CLE, BQ_IBAN, BQ_FORMAT) VALUES ("); }

    // rib: "bank-branch-account-key".
    int addRow(const QString& insert, QList<platform::Variant> values, const QString& rib, const QString& iban,
               const QString& table)
    {
        const QStringList parts = rib.split(u'-');
        for (int part = 0; part < 4; ++part)
            values << parts.value(part);
        values << iban << 0;
        QStringList marks;
        for (qsizetype v = 0; v < values.size(); ++v)
            marks << QStringLiteral("?");
        db.Execute(insert + marks.join(u',') + u')', values);
        platform::db::Recordset last =
            db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS N FROM ") + table, platform::db::dbOpenSnapshot);
        return platform::CLng(last.Value(u"N"));
    }
};

} // namespace kvbtest
