// The participations recap's counts by state.
#include "fees/print/lists/participationsrecap.h"
#include "tests/fees/print/feedocumentfixture.h"

namespace {

class ParticipationsRecap : public kvbtest::FeeDocumentTest {
protected:
    void receivable(double total, const QVariant& accepted, const QVariant& paid)
    {
        db.Execute("INSERT INTO PARTAR (TOTAL, DTACCEPT, DTREGLE2) VALUES (?, ?, ?)", {total, date(accepted), date(paid)});
    }

    void due(qint32 note, const QVariant& accepted, const QVariant& paid)
    {
        db.Execute("INSERT INTO PARTAP (NUMJTX, DTACCEPT, DTREGLE2) VALUES (?, ?, ?)", {note, date(accepted), date(paid)});
    }

    static platform::Variant date(const QVariant& value)
    {
        return value.isValid() ? platform::Variant(value.toDate()) : platform::Variant::Null();
    }

    const QVariant none;
    const QVariant day = QDate(2024, 2, 1);
};

TEST_F(ParticipationsRecap, ZeroAmountsCountOnlyWhenPaidOrAcceptedDue)
{
    const kvb::ParticipationsBlock empty = kvb::ReadParticipationsBlock(false);
    EXPECT_EQ(empty.counts, (std::array<int, 3> {0, 0, 0}));

    receivable(0, day, none);   // accepted, nothing to receive: nowhere
    receivable(0, none, day);   // paid: counted
    receivable(100, none, none);
    receivable(50, day, none);
    receivable(30, day, day);
    const kvb::ParticipationsBlock toReceive = kvb::ReadParticipationsBlock(false);
    EXPECT_EQ(toReceive.counts, (std::array<int, 3> {1, 1, 2}));
    EXPECT_EQ(toReceive.amounts, (std::array<double, 3> {100, 50, 30}));

    const qint32 zero = addNote(client, "P1");
    const qint32 eighty = addNote(client, "P2");
    db.Execute("UPDATE TAXE SET TOTAL=0 WHERE NUM=?", {zero});
    db.Execute("UPDATE TAXE SET TOTAL=80 WHERE NUM=?", {eighty});
    due(zero, day, none);   // accepted due of 0: counted
    due(zero, none, none);  // not accepted of 0: nowhere
    due(eighty, none, none);
    due(999, none, day);    // its note is gone: 0, paid
    const kvb::ParticipationsBlock owed = kvb::ReadParticipationsBlock(true);
    EXPECT_EQ(owed.counts, (std::array<int, 3> {1, 1, 1}));
    EXPECT_EQ(owed.amounts, (std::array<double, 3> {-80, 0, 0}));
}

} // namespace
