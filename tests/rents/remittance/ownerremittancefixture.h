// A rent owner with a bank account and a cheque address, ready to be remitted to, and the rows a
// remittance leaves behind, as text.
#pragma once

#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "rents/remittance/ownerremittance.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/queryrows.h"

namespace kvbtest {

class OwnerRemittanceTest : public RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        owner = addAccount("4112", "000001", "DUPONT JEAN");
        db.Execute("UPDATE CPT SET CREDIT=1000, DEBIT=0, REF='AB/CD', JFC_NOM='DUPONT JEAN', BQ_CPT='00012345678', "
                   "BQ_CDBQ='30002', BQ_CDGUI='00550', BQ_BANQUE='CREDIT LYONNAIS' WHERE NUM=?",
                   {owner});
        client = addAccount("4110", "000009", "CLIENT DIVERS");
        kvb::WritePref(kvb::Pref::DateSaisieDAvance, QStringLiteral("20/06/2026"));
        kvb::Settings().EdiVersion = QStringLiteral("9.0");
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
    }

    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        kvb::SetCurrentUserRef(QString());
        RentsDbTest::TearDown();
    }

    kvb::OwnerRemittance remittance(int mode, const QString& piece, std::vector<kvb::RemittanceLine> lines) const
    {
        kvb::OwnerRemittance r;
        r.owner = owner;
        r.ownerLabel = QStringLiteral("4112-000001 DUPONT JEAN");
        r.mode = mode;
        r.journal = mode == kvb::remittancemode::ClientTransfer ? QStringLiteral("41") : QStringLiteral("52");
        r.piece = piece;
        r.lines = std::move(lines);
        r.payee.address[0] = QStringLiteral("M. DUPONT JEAN");
        r.payee.address[4] = QStringLiteral("69001 LYON");
        r.payee.payee[0] = QStringLiteral("M. DUPONT JEAN");
        r.payee.bankCode = QStringLiteral("30002");
        r.payee.branchCode = QStringLiteral("00550");
        r.payee.accountNumber = QStringLiteral("00012345678");
        r.payee.ribKey = QStringLiteral("12");
        r.payee.bankName = QStringLiteral("CREDIT LYONNAIS");
        r.payee.beneficiary = QStringLiteral("DUPONT JEAN");
        r.payee.iban = QStringLiteral("FR7630002005500001234567812");
        r.payee.bic = QStringLiteral("CRLYFRPP");
        r.payee.country = QStringLiteral("France [FR]");
        return r;
    }

    QStringList rows(const QString& sql) { return QueryRows(db, sql); }
    QStringList ownerLines() { return rows(QStringLiteral("SELECT NOECR, AVANCE, NUMJRL, PIECE, LIBELLE, MT, CODELF, NUMLF FROM ECR ORDER BY NUM")); }
    QString ownerRow(const QString& fields)
    {
        return QueryRows(db, "SELECT " + fields + " FROM CPT WHERE NUM=?", {owner}).value(0);
    }
    qint32 maxEcrNum() { return lastNum(QStringLiteral("ECR")); }

    qint32 owner = 0;
    qint32 client = 0;
};

} // namespace kvbtest
