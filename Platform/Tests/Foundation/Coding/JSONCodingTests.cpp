#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

namespace {

using Foundation::Data;
using Foundation::JSONDecoder;
using Foundation::JSONEncoder;

struct Factor {
    std::string id;
    std::optional<Foundation::Date> lastUsed;
    bool operator==(const Factor&) const = default;
    CODABLE(Factor, id, lastUsed)
};

struct Account {
    std::string name;
    std::int32_t age;
    std::vector<Factor> factors;
    std::optional<std::string> nickname;
    bool operator==(const Account&) const = default;
    CODABLE(Account, name, age, factors, nickname)
};

TEST(JSONCoding, smoke) {
    Account account{"a/b",
                    3,
                    {{"f1", std::nullopt}, {"f2", Foundation::Date::fromTimeIntervalSinceReferenceDate(10)}},
                    std::nullopt};
    auto data = JSONEncoder().encode(account);
    EXPECT_EQ(data.toString(), R"({"name":"a\/b","age":3,"factors":[{"id":"f1"},{"id":"f2","lastUsed":10}]})");
    EXPECT_EQ(JSONDecoder().decode<Account>(data), account);
}

}  // namespace
