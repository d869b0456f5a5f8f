#include "transfers/requests/requestrecording.h"

#include "accounts/labels/labelcodes.h"
#include "accounts/records/rowvalues.h"
#include "tests/support/faultinjection.h"
#include "tests/transfers/requests/requestsfixture.h"

namespace {

using kvb::Pref;

class RequestRecordingTest : public kvbtest::TransferRequestTest {
protected:
    void SetUp() override
    {
        TransferRequestTest::SetUp();
        kvb::InitCodesLib();
        db.Execute("UPDATE CPT SET REF='XY' WHERE NUM=?", {client});
    }

    // A request of one beneficiary that is no land-registry office, as the window shows it.
    kvb::RequestToRecord oneBeneficiary(const QString& name = QStringLiteral("ACTE_7_DDV.XML"))
    {
        kvb::RequestToRecord request;
        request.requestFolder = requests;
        request.requestName = name;
        request.reference = QStringLiteral("AB/CD");
        request.debitedAccount = client;
        request.journalCode = QStringLiteral("10");
        request.cause = QStringLiteral("FRAIS VENTE DUPONT");
        request.beneficiary = QStringLiteral("MARTIN");
        request.amount = 1000;
        request.caseName = QStringLiteral("VENTE DUPONT");
        request.labelCodeItem = QStringLiteral("HY - Hypothèques");
        request.ediVersion = QStringLiteral("9.2");
        kvb::RequestBeneficiary row;
        row.name = QStringLiteral("MARTIN");
        row.iban = QStringLiteral("FR76 3000 2005 5000 0015 7841 Z25");
        row.bic = QStringLiteral("CRLY FRPP");
        row.country = QStringLiteral("FR");
        row.bban = QStringLiteral("30002005500000157841Z25");
        row.shown = row.iban + QStringLiteral(" - ") + row.bic;
        row.bankName = QStringLiteral("LCL");
        row.amount = QStringLiteral("1 000,00");
        request.beneficiaries = {row};
        request.ribBox = row.shown;
        return request;
    }

    bool record(const kvb::RequestToRecord& request)
    {
        QString failure;
        const bool recorded = kvb::RecordTransferRequest(request, failure);
        EXPECT_EQ(failure.isEmpty(), recorded) << failure.toStdString();
        return recorded;
    }

    QString text(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        const platform::Variant read = value(sql, parameters);
        return read.isNull() || read.isEmpty() ? QString() : platform::CStr(read);
    }

    // Fields of the VIREMENTS rows, row by row in INDICE order, "|"-joined.
    QStringList transfers(const QString& fields)
    {
        QStringList rows;
        platform::db::Recordset rs = db.OpenRecordset("SELECT " + fields + " FROM VIREMENTS ORDER BY INDICE");
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (const QString& field : fields.split(QStringLiteral(", ")))
                values << (rs.Value(field).isNull() ? QString() : platform::CStr(rs.Value(field)));
            rows << values.join(QLatin1Char('|'));
        }
        rs.Close();
        return rows;
    }
};

TEST_F(RequestRecordingTest, OneBeneficiaryHeldLineAndRowThenTheFileGoes)
{
    const QString file = addRequest(QStringLiteral("ACTE_7_DDV.XML"));
    ASSERT_TRUE(record(oneBeneficiary()));
    EXPECT_EQ(transfers("NOECR, AVANCE, PIECE, NUMJL, MT, TOT, MULTI, INDICE, ITOT, BENEF, IBAN, BIC, PAYSBENEF, CDBQ, "
                        "CDGUI, COMPTE, CLE, FORMAT, REFNOT, RESPONSABLE, CDANA, NOMAO, LIBAFF, PREPARATEUR, LIB"),
              QStringList{QStringLiteral("800001|2|E|10|1000|1000|0|1|1|MARTIN|FR76 3000 2005 5000 0015 7841 Z25|CRLY FRPP|"
                                         "FR|30002|00550|0000157841Z|25|1|AB|CD|HY|ACTE_7_DDV.XML|VENTE DUPONT|ABC|"
                                         "FRAIS VENTE DUPONT")});
    EXPECT_EQ(text("SELECT NOECR & '|' & AVANCE & '|' & PIECE & '|' & NUMCPT & '|' & NUMJRL & '|' & MT & '|' & LIBELLE "
                   "FROM ECR"),
              QStringLiteral("800001|2|E|%1|10|-1000|FRAIS VENTE DUPONT").arg(client));
    EXPECT_EQ(text("SELECT DATE FROM ECR"), text("SELECT CDate('16/03/2026')"));
    EXPECT_TRUE(text("SELECT DTEFFET FROM VIREMENTS").isEmpty());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_GT(number("SELECT NOEDI FROM VIREMENTS"), 0);

    ASSERT_TRUE(record(oneBeneficiary(QStringLiteral("ACTE_8_DDV.XML"))));
    EXPECT_EQ(number("SELECT MAX(NOECR) FROM ECR WHERE AVANCE=2"), 800002) << "the highest held number plus 1";
    EXPECT_EQ(number("SELECT COUNT(*) FROM (SELECT DISTINCT NOEDI FROM VIREMENTS)"), 2);
}

TEST_F(RequestRecordingTest, AdvanceEntryModeNumbersFrom900001OnTheAdvanceDate)
{
    kvb::RequestToRecord request = oneBeneficiary();
    request.advanceMode = true;
    ASSERT_TRUE(record(request));
    EXPECT_EQ(text("SELECT NOECR & '|' & AVANCE FROM ECR"), QStringLiteral("900001|9"));
    EXPECT_EQ(text("SELECT DATE FROM ECR"), text("SELECT CDate('17/03/2026')"));
    EXPECT_EQ(text("SELECT AVANCE FROM VIREMENTS"), QStringLiteral("9"));
    request.requestName = QStringLiteral("ACTE_9_DDV.XML");
    ASSERT_TRUE(record(request));
    EXPECT_EQ(number("SELECT MAX(NOECR) FROM ECR"), 900002);
}

TEST_F(RequestRecordingTest, ThreeBeneficiariesShareTheEntryAndTheEdiNumber)
{
    kvb::RequestToRecord request = oneBeneficiary();
    const kvb::RequestBeneficiary model = request.beneficiaries.front();
    request.beneficiaries.clear();
    const char* amounts[] = {"100,00", "250,00", "650,00"};
    for (int i = 0; i < 3; ++i) {
        kvb::RequestBeneficiary row = model;
        row.name = QStringLiteral("BENEF %1").arg(i + 1);
        row.amount = QString::fromLatin1(amounts[i]);
        row.shown = QStringLiteral("30002 00550 0000157841Z 2%1").arg(i);
        request.beneficiaries.push_back(row);
    }
    request.ediVersion = QStringLiteral("9.1");
    ASSERT_TRUE(record(request));
    EXPECT_EQ(transfers("NOECR, PIECE, MT, TOT, MULTI, INDICE, BENEF, CLE, FORMAT"),
              (QStringList{QStringLiteral("800001|M|100|1000|1|1|BENEF 1|20|0"),
                           QStringLiteral("800001|M|250|1000|1|2|BENEF 2|21|0"),
                           QStringLiteral("800001|M|650|1000|1|3|BENEF 3|22|0")}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM (SELECT DISTINCT NOEDI FROM VIREMENTS)"), 1);
    EXPECT_EQ(number("SELECT SUM(MT) FROM ECR WHERE NOECR=800001 AND PIECE='M'"), -1000);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=800001"), 3);
}

TEST_F(RequestRecordingTest, LandRegistryOfficeDetailsAndFormatByVersion)
{
    for (const auto& [version, format] : {std::pair{"9.0", "1"}, {"8.3", "0"}}) {
        db.Execute("DELETE FROM VIREMENTS");
        kvb::RequestToRecord request = oneBeneficiary();
        request.ediVersion = QString::fromLatin1(version);
        request.beneficiary = QStringLiteral("PARIS 1ER BUREAU 7504P01");
        request.ribBox = QStringLiteral("30001 00064 00000012345 67");
        request.ibanBicBox = QStringLiteral("FR76 3000 1000 6400 0001 2345 667\r\nBDFEFRPPCCT (FR)");
        ASSERT_TRUE(record(request));
        EXPECT_EQ(transfers("BENEF, IBAN, BIC, PAYSBENEF, FORMAT, CDBQ, CDGUI, COMPTE, CLE"),
                  QStringList{QStringLiteral("PARIS 1ER BUREAU 7504P01|FR76 3000 1000 6400 0001 2345 667|BDFEFRPPCCT|FR|%1|"
                                             "30001|00064|00000012345|67")
                                  .arg(QLatin1String(format))})
            << version;
    }
}

TEST_F(RequestRecordingTest, ReferenceLabelCodeAndDateOfEffect)
{
    const struct {
        const char* reference;
        const char* item;
        const char* effect;
        const char* expected;
    } cases[] = {
        {"AB/CD", "HY - Hypothèques", "", "AB|CD|HY|"},
        {"", "<néant>", "", "|XY||"},
        {" AB / CD", "IP - Impôt sur plus-value", "20/03/2026", "AB| CD|IP|20/03/2026"},
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM VIREMENTS");
        kvb::RequestToRecord request = oneBeneficiary();
        request.reference = QString::fromUtf8(c.reference);
        request.labelCodeItem = QString::fromUtf8(c.item);
        request.effectDate = QString::fromLatin1(c.effect);
        ASSERT_TRUE(record(request));
        const QDate effect = kvb::ValueDate(value("SELECT DTEFFET FROM VIREMENTS"));
        EXPECT_EQ(transfers("REFNOT, RESPONSABLE, CDANA").value(0) + QLatin1Char('|') + effect.toString(QStringLiteral("dd/MM/yyyy")),
                  QString::fromUtf8(c.expected))
            << c.reference;
    }
}

TEST_F(RequestRecordingTest, AFailureWhileRecordingKeepsEverythingAsItWas)
{
    const QString file = addRequest(QStringLiteral("ACTE_7_DDV.XML"));
    for (const char* when : {"BEFORE INSERT ON ECR", "BEFORE INSERT ON VIREMENTS"}) {
        kvbtest::InjectFault(db, QString::fromLatin1(when));
        QString failure;
        EXPECT_FALSE(kvb::RecordTransferRequest(oneBeneficiary(), failure)) << when;
        EXPECT_TRUE(failure.startsWith(QStringLiteral("La demande de virement n'a pas été enregistrée"))) << when;
        EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0) << when;
        EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS"), 0) << when;
        EXPECT_TRUE(QFile::exists(file)) << when;
        EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting)) << when;
    }
    kvbtest::DropFault(db);
    ASSERT_TRUE(record(oneBeneficiary()));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(RequestRecordingTest, TheComponentIsAskedToDeleteTheRequest)
{
    addRequest(QStringLiteral("ACTE_7_DDV.XML"));
    ASSERT_TRUE(record(oneBeneficiary()));
    QFile logged(inExchange(QStringLiteral("FAKEEDI-1-MYKILL.TXT")));
    ASSERT_TRUE(logged.open(QIODevice::ReadOnly)) << "the component was run";
    QFile golden(QStringLiteral(KVBTEST_TRANSFERS_GOLDEN "/MYKILL.TXT"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(logged.readAll(), golden.readAll());
}

TEST_F(RequestRecordingTest, OlderWindowRowsTakeTheBoxesAndTheAccountReference)
{
    const QString file = addRequest(QStringLiteral("HYP_7.XML"));
    kvb::RequestToRecord request = oneBeneficiary(QStringLiteral("HYP_7.XML"));
    request.olderWindow = true;
    request.beneficiaries.clear();
    request.beneficiary = QStringLiteral("PARIS 1ER BUREAU 7504P01");
    request.ribBox = QStringLiteral("30001 00064 00000012345 67");
    ASSERT_TRUE(record(request));
    EXPECT_EQ(transfers("PIECE, BENEF, CDBQ, CDGUI, COMPTE, CLE, IBAN, FORMAT, MULTI, INDICE, ITOT, TOT, RESPONSABLE, REFNOT, LIBAFF"),
              QStringList{QStringLiteral("E|PARIS 1ER BUREAU 7504P01|30001|00064|00000012345|67|||0|1|1|1000|XY||")});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(inExchange(QStringLiteral("FAKEEDI-1-MYKILL.TXT")))) << "a plain deletion";
}

} // namespace
