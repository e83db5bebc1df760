#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "StoreTestSupport.h"

namespace lz {
namespace {

class TableStoreAdd : public test::OpenStoreTest {};

// A missing value is not taken as zero, so callers must write a first value before they add.
TEST_F(TableStoreAdd, AValueThatDoesNotExistCannotBeAddedTo) {
    std::string error;
    EXPECT_FALSE(store_.AddInt(kTable, "id", "count", 1, error));
    EXPECT_EQ(error, "读取失败");
    // Cleared so that the next check sees the message of AddDouble and not the one left by AddInt.
    error.clear();
    EXPECT_FALSE(store_.AddDouble(kTable, "id", "sum", 1.5, error));
    EXPECT_EQ(error, "读取失败");
}

TEST_F(TableStoreAdd, IntegerSumIsStoredAsAnInteger) {
    std::string error;
    ASSERT_TRUE(store_.WriteInt(kTable, "id", "count", -5, error));
    ASSERT_TRUE(store_.AddInt(kTable, "id", "count", 3, error)) << error;
    std::int32_t count = 0;
    ASSERT_TRUE(store_.ReadInt(kTable, "id", "count", count, error)) << error;
    EXPECT_EQ(count, -2);
}

TEST_F(TableStoreAdd, IntegerSumWrapsAround) {
    std::string error;
    // The largest value plus one, 2147483647 + 1, becomes -2147483648, and the call still reports
    // success.
    ASSERT_TRUE(store_.WriteInt(kTable, "id", "count", std::numeric_limits<std::int32_t>::max(), error));
    ASSERT_TRUE(store_.AddInt(kTable, "id", "count", 1, error)) << error;
    std::int32_t count = 0;
    ASSERT_TRUE(store_.ReadInt(kTable, "id", "count", count, error)) << error;
    EXPECT_EQ(count, std::numeric_limits<std::int32_t>::min());
}

TEST_F(TableStoreAdd, DoubleAddsToAStoredIntegerAndBecomesADouble) {
    std::string error;
    ASSERT_TRUE(store_.WriteShort(kTable, "id", "balance", -3, error));
    ASSERT_TRUE(store_.AddDouble(kTable, "id", "balance", 0.25, error, TableStore::NumberType::Short))
        << error;
    ASSERT_TRUE(store_.AddDouble(kTable, "id", "balance", 1.0, error)) << error;
    double balance = 0;
    ASSERT_TRUE(store_.ReadDouble(kTable, "id", "balance", balance, error)) << error;
    EXPECT_EQ(balance, -1.75);
}

TEST_F(TableStoreAdd, IntegerAddsToAStoredDoubleWithinRange) {
    std::string error;
    // The fraction is dropped, not rounded: 41.9 plus 1 gives 42, where rounding would give 43.
    ASSERT_TRUE(store_.WriteDouble(kTable, "id", "n", 41.9, error));
    ASSERT_TRUE(store_.AddInt(kTable, "id", "n", 1, error, TableStore::NumberType::Double)) << error;
    std::int32_t n = 0;
    ASSERT_TRUE(store_.ReadInt(kTable, "id", "n", n, error)) << error;
    EXPECT_EQ(n, 42);

    // 1e12 does not fit in 32 bits, so the addition is refused; only a sum of two integers wraps
    // around.
    ASSERT_TRUE(store_.WriteDouble(kTable, "id", "big", 1e12, error));
    EXPECT_FALSE(store_.AddInt(kTable, "id", "big", 1, error, TableStore::NumberType::Double));
    EXPECT_EQ(error, "读取失败");
}

struct StoredTypeCase {
    const char* name;
    // Takes the store as an argument so that each row can use a different write method on the
    // fixture's store.
    std::function<bool(TableStore&, std::string&)> write;
    TableStore::NumberType type;
    double sum;  // after adding 0.5
};

// Four bytes may be an int or a float, eight a long or a double: the addition reads the
// value as the type it was written with.
TEST_F(TableStoreAdd, DoubleAddsToTheTypeTheValueWasWrittenWith) {
    using Type = TableStore::NumberType;
    const std::vector<StoredTypeCase> cases = {
        {"byte", [](TableStore& s, std::string& e) { return s.WriteByte(kTable, "id", "v", 200, e); },
         Type::Byte, 200.5},
        {"short", [](TableStore& s, std::string& e) { return s.WriteShort(kTable, "id", "v", -7, e); },
         Type::Short, -6.5},
        {"int", [](TableStore& s, std::string& e) { return s.WriteInt(kTable, "id", "v", 1078530011, e); },
         Type::Int, 1078530011.5},
        {"float", [](TableStore& s, std::string& e) { return s.WriteFloat(kTable, "id", "v", 2.25f, e); },
         Type::Float, 2.75},
        {"long", [](TableStore& s, std::string& e) { return s.WriteLong(kTable, "id", "v", 5000000000, e); },
         Type::Long, 5000000000.5},
        {"double", [](TableStore& s, std::string& e) { return s.WriteDouble(kTable, "id", "v", 1.25, e); },
         Type::Double, 1.75},
    };
    for (const StoredTypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        ASSERT_TRUE(c.write(store_, error)) << error;
        ASSERT_TRUE(store_.AddDouble(kTable, "id", "v", 0.5, error, c.type)) << error;
        double sum = 0;
        ASSERT_TRUE(store_.ReadDouble(kTable, "id", "v", sum, error)) << error;
        EXPECT_EQ(sum, c.sum);
    }
}

TEST_F(TableStoreAdd, NumberShorterThanItsTypeCannotBeAddedTo) {
    std::string error;
    // A short takes two bytes and a float needs four, so the read fails instead of making up the
    // rest.
    ASSERT_TRUE(store_.WriteShort(kTable, "id", "v", 3, error));
    EXPECT_FALSE(store_.AddDouble(kTable, "id", "v", 1, error, TableStore::NumberType::Float));
    EXPECT_EQ(error, "读取失败");
}

TEST_F(TableStoreAdd, TextIsNoNumber) {
    std::string error;
    ASSERT_TRUE(store_.WriteText(kTable, "id", "n", "abc", error));
    EXPECT_FALSE(store_.AddInt(kTable, "id", "n", 1, error));
    EXPECT_EQ(error, "读取失败");
}

// Reading, adding and writing must act as one step: if both threads read the same old value, one
// of the two additions would be lost.
TEST_F(TableStoreAdd, TwoThreadsAddingAtOnceLoseNothing) {
    std::string error;
    ASSERT_TRUE(store_.WriteInt(kTable, "用户", "次数", 0, error));
    constexpr int kAdditionsPerThread = 1000;
    auto addMany = [this](std::int32_t delta, int* failures) {
        // Each thread works on its own clone, so the additions must be kept apart between store
        // objects, not just within one.
        TableStore own = store_.Clone();
        std::string threadError;
        for (int i = 0; i < kAdditionsPerThread; ++i) {
            if (!own.AddInt(kTable, "用户", "次数", delta, threadError)) ++*failures;
        }
    };
    // One counter per thread avoids a data race; they are read only after both joins.
    int failuresA = 0;
    int failuresB = 0;
    std::thread a(addMany, 1, &failuresA);
    std::thread b(addMany, 2, &failuresB);
    a.join();
    b.join();

    EXPECT_EQ(failuresA + failuresB, 0);
    std::int32_t total = 0;
    ASSERT_TRUE(store_.ReadInt(kTable, "用户", "次数", total, error)) << error;
    // The threads add 1 and 2 a thousand times each, 1000 + 2000 = 3000, so any lost addition
    // leaves the total short.
    EXPECT_EQ(total, 3 * kAdditionsPerThread);
}

}  // namespace
}  // namespace lz
