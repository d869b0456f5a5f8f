#include "core/edi/transfers/edirequestnumber.h"
#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "entry/deposit/transfers/deposittransfer.h"
#include "platform/vb/variant/error.h"
#include "tests/entry/deposit/depositfixture.h"

#include <gtest/gtest.h>

namespace {

using DepositTransfer = kvbtest::DepositDbTest;
using namespace kvb::depositmode;

// One order as the tests read it: its held line and its VIREMENTS row.
struct OrderSeen {
    int noEcr = 0;
    int numCpt = 0;
    int numJrl = 0;
    double lineMt = 0;
    QString label;
    double mt = 0;
    QString typeKvb;
    QString idAff;
    int num4119 = 0;
    int noEdi = 0;
};

class DepositOrders : public DepositTransfer {
protected:
    void SetUp() override
    {
        DepositTransfer::SetUp();
        num4119 = case4119;
    }

    std::vector<OrderSeen> orders()
    {
        std::vector<OrderSeen> seen;
        platform::db::Recordset rs = db.OpenRecordset(
            "SELECT ECR.NOECR, ECR.NUMCPT, NUMJRL, ECR.MT AS LINEMT, LIBELLE, VIREMENTS.MT AS ORDERMT, TYPEKVB, IDAFF, "
            "NUM4119, NOEDI FROM ECR INNER JOIN VIREMENTS ON ECR.NOECR=VIREMENTS.NOECR "
            "WHERE ECR.AVANCE=2 AND ECR.PIECE='E' AND VIREMENTS.AVANCE=2 ORDER BY ECR.NOECR");
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto number = [&rs](const char* field) {
                const platform::Variant v = rs.Value(field);
                return v.isNull() || v.isEmpty() ? 0.0 : v.number();
            };
            const auto words = [&rs](const char* field) {
                const platform::Variant v = rs.Value(field);
                return v.isNull() || v.isEmpty() ? QString() : platform::CStr(v);
            };
            seen.push_back({int(number("NOECR")), int(number("NUMCPT")), int(number("NUMJRL")), number("LINEMT"),
                            words("LIBELLE"), number("ORDERMT"), words("TYPEKVB"), words("IDAFF"), int(number("NUM4119")),
                            int(number("NOEDI"))});
        }
        rs.Close();
        return seen;
    }

    // The journal-41 lines: account, amount, label, in NUM order.
    std::vector<std::tuple<int, double, QString>> clientLines()
    {
        std::vector<std::tuple<int, double, QString>> lines;
        platform::db::Recordset rs =
            db.OpenRecordset("SELECT NOECR, NUMCPT, MT, LIBELLE, CENTRALISE FROM ECR WHERE NUMJRL=41 ORDER BY NUM");
        for (; !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.Value("NOECR").number(), 1);
            EXPECT_FALSE(rs.Value("CENTRALISE").number() != 0) << "left for the caller's centralisation";
            lines.emplace_back(int(rs.Value("NUMCPT").number()), rs.Value("MT").number(), platform::CStr(rs.Value("LIBELLE")));
        }
        rs.Close();
        return lines;
    }

    void run(int mode, double amount, const QString& motif = QString())
    {
        kvb::MakeVirementDcnDo("10", "14", client, "4110-000123", "DUPONT", num4119, "4119-000777", lib4119, mode, amount,
                               motif);
    }

    qint32 num4119 = 0;
    QString lib4119 = QStringLiteral("DUPONT");
};

TEST_F(DepositOrders, AConsignationOfTheWholeBalanceWritesTheOrderAndTheMove)
{
    run(Consignation, 0);
    const std::vector<OrderSeen> seen = orders();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].noEcr, 800001);
    EXPECT_EQ(seen[0].numCpt, newDo) << "the destination journal's row";
    EXPECT_EQ(seen[0].numJrl, 10) << "the origin journal";
    EXPECT_DOUBLE_EQ(seen[0].lineMt, -1500);
    EXPECT_DOUBLE_EQ(seen[0].mt, 1500);
    EXPECT_EQ(seen[0].label, "TRANSFERT DCN/DO 4110-000123 DUPONT");
    EXPECT_EQ(seen[0].typeKvb, "0") << "a consignation leaves the kind to its default";
    EXPECT_EQ(seen[0].idAff, "F0000000000001");
    EXPECT_EQ(seen[0].num4119, case4119);
    EXPECT_EQ(seen[0].noEdi, 1);
    // The payee is the new DO, its bank fields cut from its IBAN once its blanks are gone.
    EXPECT_EQ(text("SELECT CDBQ & '|' & CDGUI & '|' & COMPTE & '|' & CLE & '|' & IBAN & '|' & BIC & '|' & PAYSBENEF "
                   "& '|' & BENEF & '|' & BQ_CP & '|' & BQ_LOC FROM VIREMENTS"),
              "40031|00001|00001234567|89|FR76 4003 1000 0100 0012 3456 789|CDCGFRPPXXX|FR|CDC CONSIGNATIONS|75007|PARIS");
    EXPECT_EQ(text("SELECT RESPONSABLE & '|' & REFNOT & '|' & PREPARATEUR & '|' & ETAT & '|' & INDICE & '|' & MULTI & '|' & "
                   "LIBAFF & '|' & FORMAT & '|' & PIECE FROM VIREMENTS"),
              "XYZ|AB|ABC|0|1|0|DUPONT|1|E");
    const auto lines = clientLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_tuple(int(client), -1500.0, QString("A 4119-000777 DUPONT - TRANSFERT DCN/DO")));
    EXPECT_EQ(lines[1], std::make_tuple(int(case4119), 1500.0, QString("DE 4110-000123 DUPONT - TRANSFERT DCN/DO")));
    EXPECT_DOUBLE_EQ(balance(client), 0);
    EXPECT_DOUBLE_EQ(balance(case4119), 2300);
    EXPECT_DOUBLE_EQ(balance(newDo), 0) << "the held line changes no total";
}

TEST_F(DepositOrders, ADeconsignationGoesBackFromTheDepositAccount)
{
    run(Deconsignation, -300, "DECISION");
    const std::vector<OrderSeen> seen = orders();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].numCpt, dcn);
    EXPECT_EQ(seen[0].numJrl, 14);
    EXPECT_DOUBLE_EQ(seen[0].lineMt, -300) << "the held line is always a debit";
    EXPECT_DOUBLE_EQ(seen[0].mt, 300);
    EXPECT_EQ(seen[0].label, "TRANSFERT DO/DCN 4110-000123 DUPONT");
    EXPECT_EQ(seen[0].typeKvb, "4");
    EXPECT_EQ(seen[0].idAff, "F0000000000001");
    const auto lines = clientLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_tuple(int(client), 300.0, QString("DE 4119-000777 DUPONT - TRANSFERT DO/DCN - DECISION")));
    EXPECT_EQ(lines[1], std::make_tuple(int(case4119), -300.0, QString("A 4110-000123 DUPONT - TRANSFERT DO/DCN - DECISION")));
    EXPECT_DOUBLE_EQ(balance(client), 1800);
    EXPECT_DOUBLE_EQ(balance(case4119), 500);
}

TEST_F(DepositOrders, ADeconsignationOfZeroTakesTheWhole4119Balance)
{
    run(Deconsignation, 0);
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_DOUBLE_EQ(orders()[0].mt, 800);
    EXPECT_DOUBLE_EQ(balance(case4119), 0);
}

TEST_F(DepositOrders, AClosingReturnsTheWholeBalanceThenAsksTheClosing)
{
    const struct Case {
        double caseCredit;
        size_t orders;
    } cases[] = {{800, 2}, {0, 1}};
    for (const Case& c : cases) {
        db.Execute("DELETE FROM VIREMENTS");
        db.Execute("DELETE FROM ECR");
        db.Execute("UPDATE CPT SET CREDIT=?, DEBIT=0 WHERE NUM=?", {c.caseCredit, case4119});
        run(DeconsignationClose, 50);
        const std::vector<OrderSeen> seen = orders();
        ASSERT_EQ(seen.size(), c.orders) << c.caseCredit;
        if (c.orders == 2) {
            EXPECT_DOUBLE_EQ(seen[0].mt, 800) << "the typed amount is ignored";
            EXPECT_EQ(seen[0].typeKvb, "4");
        }
        const OrderSeen& closing = seen.back();
        EXPECT_EQ(closing.numCpt, dcn);
        EXPECT_EQ(closing.numJrl, 14);
        EXPECT_DOUBLE_EQ(closing.lineMt, 0);
        EXPECT_DOUBLE_EQ(closing.mt, 0);
        EXPECT_EQ(closing.typeKvb, "3");
        EXPECT_EQ(closing.label, "DEMANDE DE CLOTURE D'AFFAIRE F0000000000001 - DUPONT");
        EXPECT_EQ(closing.num4119, client) << "a closing request names the client account";
        EXPECT_EQ(text("SELECT CLOTNUM4119 FROM VIREMENTS WHERE TYPEKVB=3"), QString::number(case4119));
        EXPECT_DOUBLE_EQ(balance(case4119), 0);
    }
}

TEST_F(DepositOrders, InterestOfTheOldDepositAccountGoesInTwoLegs)
{
    kvb::MakeVirementDcnDo("10", "14", 0, QString(), QString(), num4119, "4119-000777", lib4119, OldDoInterest, 12.34,
                           QString());
    const std::vector<OrderSeen> seen = orders();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].numJrl, 11);
    EXPECT_EQ(seen[0].numCpt, dcn);
    EXPECT_EQ(seen[0].typeKvb, "1");
    EXPECT_EQ(seen[0].idAff, "A2000000000009");
    EXPECT_EQ(seen[0].label, "TRANSFERT ANC. DO/DCN DUPONT - INTERETS ANCIEN DO");
    EXPECT_EQ(seen[1].numJrl, 10);
    EXPECT_EQ(seen[1].numCpt, newDo);
    EXPECT_EQ(seen[1].typeKvb, "2");
    EXPECT_EQ(seen[1].idAff, "F0000000000001");
    EXPECT_EQ(seen[1].label, "TRANSFERT DCN/DO DUPONT - INTERETS ANCIEN DO");
    for (const OrderSeen& order : seen) {
        EXPECT_DOUBLE_EQ(order.mt, 12.34);
        EXPECT_EQ(order.num4119, case4119);
    }
    EXPECT_EQ(seen[0].noEcr + 1, seen[1].noEcr);
    EXPECT_EQ(seen[0].noEdi + 1, seen[1].noEdi);
    EXPECT_TRUE(clientLines().empty()) << "the interest is already on the 4119 account";
    EXPECT_DOUBLE_EQ(balance(case4119), 800);

    db.Execute("DELETE FROM VIREMENTS");
    kvb::MakeVirementDcnDo("10", "14", 0, QString(), QString(), num4119, "", lib4119, OldDoInterest, 0, QString());
    EXPECT_EQ(count("SELECT NUM FROM VIREMENTS", {}), 0) << "no interest, no leg";
}

TEST_F(DepositOrders, TheSignOfTheAmountGivesTheDirection)
{
    const struct Case {
        int mode;
        double amount;
        int originJournal;
        bool toDo;
        const char* kind;
        const char* clientLabel;
    } cases[] = {
        {Consignation, 100, 10, true, "0", "A 4119-000777 DUPONT - TRANSFERT DCN/DO"},
        {Consignation, -100, 14, false, "0", "DE 4119-000777 DUPONT - TRANSFERT DCN/DO"},
        {Deconsignation, 100, 10, true, "4", "A 4119-000777 DUPONT - TRANSFERT DO/DCN"},
        {Deconsignation, -100, 14, false, "4", "DE 4119-000777 DUPONT - TRANSFERT DO/DCN"},
    };
    for (const Case& c : cases) {
        db.Execute("DELETE FROM VIREMENTS");
        db.Execute("DELETE FROM ECR");
        run(c.mode, c.amount);
        const std::vector<OrderSeen> seen = orders();
        ASSERT_EQ(seen.size(), 1u) << c.mode << c.amount;
        EXPECT_EQ(seen[0].numJrl, c.originJournal) << c.mode << c.amount;
        EXPECT_EQ(seen[0].numCpt, c.toDo ? newDo : dcn) << c.mode << c.amount;
        EXPECT_EQ(seen[0].label, QString(c.toDo ? "TRANSFERT DCN/DO " : "TRANSFERT DO/DCN ") + "4110-000123 DUPONT");
        EXPECT_DOUBLE_EQ(seen[0].lineMt, -100) << "always a debit";
        EXPECT_EQ(seen[0].typeKvb, c.kind) << c.mode << c.amount;
        const auto lines = clientLines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(std::get<2>(lines[0]), c.clientLabel) << c.mode << c.amount;
        EXPECT_DOUBLE_EQ(std::get<1>(lines[0]), -c.amount);
    }
}

TEST_F(DepositOrders, AConsignationQuotesOnlyAnOpenCaseOfTheNewDepositAccount)
{
    const struct Case {
        const char* reference;
        bool closed;
        const char* quoted;
    } cases[] = {
        {"F0000000000001", false, "F0000000000001"},
        {"a1000000000001", false, "a1000000000001"}, // read in capitals
        {"A2000000000009", false, ""},               // old DO
        {"F0000000000001", true, ""},                // case closed
        {"F00001", false, ""},                       // not a CDC reference
    };
    for (const Case& c : cases) {
        db.Execute("DELETE FROM VIREMENTS");
        db.Execute("UPDATE CPT SET JFC_PAYS=?, CONSICLOTURE=? WHERE NUM=?",
                   {QString(c.reference), c.closed ? platform::Variant(QDate(2026, 1, 5)) : platform::Variant::Null(), case4119});
        run(Consignation, 10);
        EXPECT_EQ(text("SELECT IDAFF FROM VIREMENTS"), c.quoted) << c.reference << c.closed;
    }
}

TEST_F(DepositOrders, AConsignationWithoutA4119AccountMakesIt)
{
    num4119 = 0;
    lib4119.clear();
    run(Consignation, 250);
    ASSERT_NE(num4119, 0);
    EXPECT_NE(num4119, case4119);
    EXPECT_EQ(lib4119, "DUPONT");
    EXPECT_EQ(text("SELECT CLASSE & '|' & NCPT & '|' & LIB & '|' & REF & '|' & AFF & '|' & NV_DO & '|' & DATECREA FROM CPT "
                   "WHERE NUM=?",
                   {num4119}),
              "4119|001001|DUPONT|R1|AFF-12|1|16/03/2026");
    EXPECT_EQ(text("SELECT LASTNUM FROM CPTNUM WHERE NUMINDEX=1"), "1");
    EXPECT_EQ(text("SELECT IDAFF FROM VIREMENTS"), "") << "a new account has no reference yet";
    EXPECT_EQ(text("SELECT NUM4119 FROM VIREMENTS"), QString::number(num4119));
    EXPECT_DOUBLE_EQ(balance(num4119), 250);
}

TEST_F(DepositOrders, A4119CopyTakesTheCaseOnlyForItsOwnClass)
{
    const struct Case {
        const char* classe;
        int flag;
        const char* period;
        const char* expected;
    } cases[] = {
        {"4119", 1, "1", "4119|DUPONT|R1|AFF-12|1"},
        {"4119", 0, "1", "4119|DUPONT|R1|AFF-12|"},
        {"4119", 1, "0", "4119|DUPONT|R1|AFF-12|"},
        {"4110", 1, "1", "4110|DUPONT|R1||"},
    };
    db.Execute("UPDATE CPT SET LIB='  DUPONT  ' WHERE NUM=?", {client});
    for (const Case& c : cases) {
        kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QString::fromLatin1(c.period));
        const qint32 made = kvb::CreateCpt4119(client, c.classe, c.flag);
        EXPECT_EQ(text("SELECT CLASSE & '|' & LIB & '|' & REF & '|' & AFF & '|' & NV_DO FROM CPT WHERE NUM=?", {made}),
                  c.expected)
            << c.classe << c.flag << c.period;
    }
    EXPECT_EQ(kvb::CreateCpt4119(99999, "4119", 1), 0);
}

TEST_F(DepositOrders, CallsInARowNumberTheirOrdersOneAfterTheOther)
{
    kvb::WriteIniKey("EDI_KVB.MDB", "NOEDI", "120", kvb::ProgramIniPath());
    run(Consignation, 10);
    run(Consignation, 20);
    const std::vector<OrderSeen> seen = orders();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].noEcr, 800001);
    EXPECT_EQ(seen[1].noEcr, 800002);
    EXPECT_EQ(seen[0].noEdi, 121) << "the ini's mark is higher than the tables";
    EXPECT_EQ(seen[1].noEdi, 122);
    EXPECT_EQ(kvb::ReadIniKey("EDI_KVB.MDB", "NOEDI", "", kvb::ProgramIniPath()), "122");
    EXPECT_EQ(entryNumbers("SELECT DISTINCT NOECR FROM ECR WHERE NUMJRL=41 ORDER BY NOECR", {}), (QList<int>{1, 2}));
    EXPECT_EQ(kvb::GetLastNoEdi(false), 122);
}

TEST_F(DepositOrders, TheLastEdiNumberReadsBothTablesAndTheIniMark)
{
    EXPECT_EQ(kvb::GetLastNoEdi(true), 0);
    db.Execute("INSERT INTO VRTVALID (NUM, NOEDI, PIECE) VALUES (1, 95, 'E')");
    db.Execute("INSERT INTO VIREMENTS (NOEDI, PIECE) VALUES (90, 'M1')");
    db.Execute("INSERT INTO VIREMENTS (NOEDI, PIECE) VALUES (400, 'V1')"); // not an EDI piece
    kvb::WriteIniKey("EDI_KVB.MDB", "NOEDI", "120", kvb::ProgramIniPath());
    EXPECT_EQ(kvb::GetLastNoEdi(true), 120);
    EXPECT_EQ(kvb::GetLastNoEdi(false), 95);
    kvb::SaveLastNoEdi(95);
    EXPECT_EQ(kvb::ReadIniKey("EDI_KVB.MDB", "NOEDI", "", kvb::ProgramIniPath()), "120") << "never lowered";
}

TEST_F(DepositOrders, AMissingJournalWritesNothing)
{
    num4119 = 0;
    lib4119.clear();
    try {
        kvb::MakeVirementDcnDo("10", "33", client, "4110-000123", "DUPONT", num4119, "", lib4119, Consignation, 100, "");
        ADD_FAILURE() << "a missing journal must raise";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.description(), "Le journal 33 n'existe pas.");
    }
    EXPECT_EQ(num4119, 0) << "the account made for the order went with it";
    EXPECT_EQ(lib4119, "");
    EXPECT_EQ(count("SELECT NUM FROM CPT WHERE CLASSE='4119'", {}), 1);
    EXPECT_EQ(count("SELECT NUM FROM VIREMENTS", {}), 0);
    EXPECT_EQ(count("SELECT NUM FROM ECR", {}), 0);
    EXPECT_DOUBLE_EQ(balance(client), 1500);
}

} // namespace
