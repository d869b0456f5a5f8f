#include "core/records/year/maindb.h"
#include "rents/data/chargedetail.h"
#include "rents/data/leasecodes.h"
#include "rents/data/leaseconditions.h"
#include "rents/data/leaserecord.h"
#include "rents/data/rentdates.h"

#include "tests/rents/rentleasefixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TEST(RentDateTextTest, WritesDayMonthAndYearInFull)
{
    const std::pair<QDate, const char*> cases[] = {
        {QDate(2024, 1, 5), "05/01/2024"},  {QDate(1999, 12, 31), "31/12/1999"}, {QDate(1000, 10, 10), "10/10/1000"},
        {QDate(9999, 2, 28), "28/02/9999"}, {QDate(999, 3, 4), "04/03/0999"},    {QDate(), ""},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(kvb::RentDateText(date), QString::fromLatin1(text)) << text;
}

TEST(ChargeDetailTest, ReadsWholeLinesAndSkipsShortOnes)
{
    const QString text = QStringLiteral("OM\tOrdures\t12,50\t01/01/2024\t31/12/2024\tignoré\r"
                                        "\r"
                                        "EAU\tEau\t3,00\t\r"
                                        "TF\tTaxe\t9,00\t\t\t");
    const QList<kvb::ChargeDetailLine> lines = kvb::ReadChargeDetail(text);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].code, "OM");
    EXPECT_EQ(lines[0].amount, "12,50");
    EXPECT_EQ(lines[0].to, "31/12/2024");
    EXPECT_EQ(lines[1].code, "TF");
    EXPECT_EQ(kvb::ReadChargeDetail(text, 3).size(), 3);
    EXPECT_EQ(kvb::WriteChargeDetail(lines),
              "OM\tOrdures\t12,50\t01/01/2024\t31/12/2024\t\rTF\tTaxe\t9,00\t\t\t");
}

TEST(ChargeDetailTest, RandomBytesNeverBreakTheReader)
{
    QRandomGenerator random(82);
    const QString good = QStringLiteral("OK\tBon\t1,00\t\t\t");
    for (int round = 0; round < 300; ++round) {
        QString noise;
        const int length = random.bounded(200);
        for (int i = 0; i < length; ++i) {
            const int pick = random.bounded(10);
            noise += pick == 0 ? QChar(u'\r') : pick == 1 ? QChar(u'\n') : QChar(char16_t(random.bounded(1, 0xD7FF)));
        }
        noise.remove(u'\t');
        const QString text = noise + u'\r' + good + u'\r' + noise;
        const QList<kvb::ChargeDetailLine> lines = kvb::ReadChargeDetail(text);
        ASSERT_EQ(lines.size(), 1) << round;
        EXPECT_EQ(lines[0].label, "Bon");
        kvb::ReadChargeDetail(noise + QStringLiteral("\t\t\t\t"), 3);
        kvb::SumChargeDetail(text);
    }
}

TEST(LeaseCodesTest, CaptionsAndPeriodsAYear)
{
    EXPECT_EQ(kvb::CaptionOf(kvb::TypeBailCodes(), 2), "9 ans rev. triennalle");
    EXPECT_EQ(kvb::CaptionOf(kvb::PeriodiciteCodes(), 3), "Semestrielle");
    EXPECT_EQ(kvb::CaptionOf(kvb::AvisDecaleCodes(), 1), "Périodicité décalée");
    EXPECT_EQ(kvb::CaptionOf(kvb::TypeIndiceCodes(), 3), "I.L.A.T.");
    EXPECT_EQ(kvb::CaptionOf(kvb::JustifCodes(), 1), "Fourni");
    EXPECT_EQ(kvb::CaptionOf(kvb::TermeCodes(), 5), "");
    EXPECT_EQ(kvb::AligneCivilCaption(2), "Année civile");
    EXPECT_EQ(kvb::AligneCivilCaption(0), "");
    EXPECT_EQ(kvb::TypeIndiceTooltip().count(u'\r'), 3);
    const int periods[][2] = {{0, 12}, {1, 4}, {2, 1}, {3, 2}, {-1, 2}, {7, 2}};
    for (const auto& [code, count] : periods)
        EXPECT_EQ(kvb::PeriodsPerYear(code), count) << code;
}

class LeaseConditionsTest : public kvbtest::RentLeaseTest {
protected:
    void setLot(qint32 lot, double loyer, double ch, int typeDb, double rate, const QString& detail)
    {
        db.Execute("UPDATE LOT SET LOYER=?, CH=?, TYPEDB=?, DB=?, TAXTOUT=1, TALOC=40, CHAUTREDET=? WHERE NUM=?",
                   {loyer, ch, typeDb, rate, detail, lot});
    }

    QString lotField(qint32 lot, const QString& name)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT " + name + " FROM LOT WHERE NUM=?", 0, {lot});
        const QString text = rs.Value(0).isNull() ? QStringLiteral("<null>") : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }
};

TEST_F(LeaseConditionsTest, OneLotRoundTrips)
{
    kvb::LeaseConditions lease;
    lease.loyer = 500;
    lease.ch = 40;
    lease.typeDb = 2;
    lease.db = 7;
    lease.taxTout = 1;
    lease.taloc = 25;
    lease.chAutreDet = QStringLiteral("OM\tOrdures\t10,00\t\t\t\rPE\tPetit\t0,00\t\t\t");
    kvb::ConditionPut(77, {lotA1, 0}, lease, 0);
    EXPECT_EQ(lotField(lotA1, "NUMBAIL"), "77");
    EXPECT_EQ(lotField(lotA1, "LOYER"), "6000");
    EXPECT_EQ(lotField(lotA1, "CH"), "480");
    EXPECT_EQ(lotField(lotA1, "DB"), "7");
    EXPECT_EQ(lotField(lotA1, "CHAUTREDET"), "OM\tOrdures\t120,00\t\t\t");
    EXPECT_EQ(lotField(lotA1, "CHAUTRE"), "120");

    const kvb::LeaseConditions back = kvb::ConditionGet({lotA1}, 0);
    EXPECT_DOUBLE_EQ(back.loyer, 500);
    EXPECT_DOUBLE_EQ(back.ch, 40);
    EXPECT_EQ(back.typeDb, 2);
    EXPECT_DOUBLE_EQ(back.db, 7);
    EXPECT_EQ(back.taxTout, 1);
    EXPECT_DOUBLE_EQ(back.taloc, 25);
    EXPECT_EQ(back.chAutreDet, "OM\tOrdures\t10,00\t\t\t");
    EXPECT_DOUBLE_EQ(back.chAutre, 10);
    EXPECT_EQ(back.crlRate, "2,50");
}

TEST_F(LeaseConditionsTest, SeveralLotsAddUpAndOnlyLink)
{
    const qint32 second = addLot(buildingA, "00002", 0, QDate(2020, 1, 1));
    setLot(lotA1, 4000, 400, 0, 0, QStringLiteral("OM\tOrdures\t120,00\t\t\t\rMI\tMinuterie\t0,01\t\t\t"));
    setLot(second, 2000, 200, 2, 9, QStringLiteral("EAU\tEau\t40,00\t01/01/2024\t\t"));
    const kvb::LeaseConditions c = kvb::ConditionGet({lotA1, 999999, second}, 1);
    EXPECT_DOUBLE_EQ(c.loyer, 1500);
    EXPECT_DOUBLE_EQ(c.ch, 150);
    EXPECT_EQ(c.typeDb, 0);
    EXPECT_DOUBLE_EQ(c.db, 2.5); // the duty rate of the settings
    EXPECT_EQ(c.chAutreDet, "OM\tOrdures\t30,00\t\t\t\rEAU\tEau\t10,00\t01/01/2024\t\t");
    EXPECT_DOUBLE_EQ(c.chAutre, 40);

    kvb::LeaseConditions lease = c;
    lease.loyer = 9999;
    kvb::ConditionPut(55, {lotA1, second}, lease, 1);
    EXPECT_EQ(lotField(lotA1, "NUMBAIL"), "55");
    EXPECT_EQ(lotField(second, "NUMBAIL"), "55");
    EXPECT_EQ(lotField(lotA1, "LOYER"), "4000");
    EXPECT_EQ(lotField(second, "LOYER"), "2000");
}

TEST_F(LeaseConditionsTest, FirstLineMissingAndNoPeriodicity)
{
    setLot(lotA1, 3000, 0, 2, 9, QString());
    const kvb::LeaseConditions c = kvb::ConditionGet({999999, lotA1}, 9);
    EXPECT_DOUBLE_EQ(c.loyer, 1500); // two periods a year
    EXPECT_EQ(c.typeDb, 0);
    EXPECT_EQ(c.taxTout, 0);

    // A lot on a later line alone is only linked.
    kvb::LeaseConditions lease;
    lease.loyer = 10;
    kvb::ConditionPut(12, {0, lotA1}, lease, 0);
    EXPECT_EQ(lotField(lotA1, "NUMBAIL"), "12");
    EXPECT_EQ(lotField(lotA1, "LOYER"), "3000");
}


// The computations read a lease and its first lot by kept statements; the windows and prints read
// them through the program's recordsets. Both must give the same record.
class LeaseRecordTest : public kvbtest::RentLeaseTest {
protected:
    static QStringList described(const kvb::LeaseRecord& l)
    {
        const kvb::LeaseCalendar& c = l.calendar;
        return {QString::number(l.num), QString::number(l.numProp), l.noBail, QString::number(l.typeBail),
                QString::number(l.iLibLoyer), QString::number(l.typeIndice), l.indice, QString::number(l.loyer),
                QString::number(l.loyerAnt), QString::number(l.ch), QString::number(l.db), QString::number(l.taloc),
                QString::number(l.honoLoc), QString::number(l.typeDb), QString::number(l.taxTout), QString::number(l.nini),
                QString::number(l.nonIndexableDg), l.caution, l.chAutreDet, kvb::RentDateText(kvb::RentDateOf(l.dtIndex)),
                kvb::RentDateText(kvb::RentDateOf(c.dtEntree)), kvb::RentDateText(kvb::RentDateOf(c.dtFin)),
                kvb::RentDateText(kvb::RentDateOf(c.dtAppel)), c.dtFin.isNull() ? "null" : "set",
                QString::number(c.periodicite), QString::number(c.terme), QString::number(c.aligneCivil),
                QString::number(c.avisDecale)};
    }

    static QStringList described(const kvb::FirstLot& l)
    {
        return {QString::number(l.num), QString::number(l.numProp), l.dtAcheve, QString::number(l.hono),
                QString::number(l.gardeCh), QString::number(l.gardeDb), l.honoTout, l.honoLoyer, l.honoDb,
                l.honoCh, l.honoTa, l.honoTfl, l.honoOm};
    }

    kvb::LeaseRecord throughRecordset(qint32 lease)
    {
        platform::db::Recordset bail = kvb::BailRs();
        EXPECT_TRUE(kvb::SeekByNum(bail, lease));
        return kvb::LeaseRecordOf(bail);
    }

    qint32 describedLease()
    {
        kvbtest::LeaseFixtureRow l;
        l.periodicite = 1;
        l.terme = 0;
        l.aligneCivil = 1;
        l.avisDecale = 2;
        l.entree = "15/02/2023";
        l.loyer = 612.35;
        l.loyerAnt = 600;
        l.ch = 40;
        l.typeDb = 1;
        l.db = 5.5;
        l.taloc = 100;
        l.taxTout = 1;
        l.caution = "1.200.00";
        l.chAutreDet = "OM\tOrdures\t12,00\t\t\t";
        l.indice = "124,5P";
        l.dtIndex = "01/04/2024";
        l.honoLoc = 50;
        const qint32 lease = addLease(l, {lotA1});
        db.Execute("UPDATE BAIL SET TYPEBAIL=2, TYPEINDICE=3, DTAPPEL=? WHERE NUM=?", {QDate(2024, 5, 1), lease});
        db.Execute("UPDATE LOT SET HONO=1, GARDECH=1, HONOLOYER=7.5, HONOOM=0 WHERE NUM=?", {lotA1});
        return lease;
    }
};

TEST_F(LeaseRecordTest, ReadLeaseAndFirstLotAsTheRecordsetsDo)
{
    const qint32 lease = describedLease();
    const std::optional<kvb::LeaseRecord> read = kvb::ReadLease(lease);
    ASSERT_TRUE(read);
    EXPECT_EQ(described(*read), described(throughRecordset(lease)));
    EXPECT_EQ(read->calendar.periodicite, 1);
    EXPECT_EQ(read->caution, "1.200.00");
    EXPECT_TRUE(read->ProvisionalIndex());

    const std::optional<kvb::FirstLot> lot = kvb::ReadFirstLot(lease);
    ASSERT_TRUE(lot);
    EXPECT_EQ(described(*lot), QStringList({QString::number(lotA1), QString::number(owner), "01/05/1990", "1", "1", "0",
                                            "", "7,5", "", "", "", "", "0"}));

    EXPECT_FALSE(kvb::ReadLease(lease + 1000));
    EXPECT_FALSE(kvb::ReadFirstLot(addLease({}, {})));
    // The link of lowest NUM decides, even when it names no lot.
    const qint32 broken = addLease({}, {lotA1 + 1000, lotA1});
    EXPECT_FALSE(kvb::ReadFirstLot(broken));
    const qint32 unnamed = addLease({}, {});
    db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, NULL)", {unnamed});
    db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {unnamed, lotA1});
    EXPECT_FALSE(kvb::ReadFirstLot(unnamed));
}

TEST_F(LeaseRecordTest, AnOlderStructureReadsTheFieldsItLacksAsNull)
{
    const qint32 lease = describedLease();
    QStringList expected = described(*kvb::ReadLease(lease));
    db.Execute("ALTER TABLE BAIL DROP COLUMN TAXTOUT");
    db.Execute("ALTER TABLE BAIL DROP COLUMN ALIGNECIVIL");
    db.Execute("ALTER TABLE LOT DROP COLUMN HONOLOYER");
    expected[14] = "0";
    expected[26] = "0";
    const std::optional<kvb::LeaseRecord> read = kvb::ReadLease(lease);
    ASSERT_TRUE(read);
    EXPECT_EQ(described(*read), expected);
    EXPECT_EQ(described(*kvb::ReadFirstLot(lease)), QStringList({QString::number(lotA1), QString::number(owner),
                                                                 "01/05/1990", "1", "1", "0", "", "", "", "", "", "",
                                                                 "0"}));
    EXPECT_FALSE(kvb::ReadLease(lease + 1000));
}

} // namespace
