#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/statements/keyedfunction.h"
#include "platform/db/statements/nativestatement.h"

#include <array>
#include <map>

namespace {

class KeyedFunctionTest : public dbtest::DbTest {};

// Two numbers held for some entry numbers.
class HeldAmounts : public db::KeyedNumbersSource {
public:
    bool Find(qint64 key) override
    {
        current_ = rows_.find(key);
        return current_ != rows_.end();
    }
    double Number(int column) const override { return current_->second[column]; }

    std::map<qint64, std::array<double, 2>> rows_{{2, {5.5, -1}}, {4, {7.25, -2}}};
    std::map<qint64, std::array<double, 2>>::const_iterator current_;
};

// One statement writes the held rows from memory and leaves the others; the function is gone
// once its object is.
TEST_F(KeyedFunctionTest, OneStatementWritesTheHeldRowsOnly)
{
    Database db = CreateEntries();
    for (int i = 1; i <= 5; ++i)
        AddEntry(db, i, QStringLiteral("411"), i * 10);
    HeldAmounts held;
    {
        const db::KeyedNumbersFunction function(db, "HELD", held);
        db::NativeStatement write(db, "UPDATE ECR SET MT = HELD(NUM, 0) + HELD(NUM, 1) WHERE HELD(NUM)");
        EXPECT_EQ(write.Run(), 2);
    }
    Recordset rows = db.OpenRecordset("SELECT MT FROM ECR ORDER BY NUM", db::dbOpenSnapshot);
    for (const double expected : {10.0, 4.5, 30.0, 5.25, 50.0}) {
        EXPECT_EQ(rows.Value("MT").number(), expected);
        rows.MoveNext();
    }
    EXPECT_ANY_THROW(db::NativeStatement(db, "SELECT HELD(1)"));
}

} // namespace
