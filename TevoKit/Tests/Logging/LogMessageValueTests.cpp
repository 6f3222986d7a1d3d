/*
 * Checks how a message text is cut into segments, each with a full text and a shown text, and how
 * internal and external join them. Interpolated values enter through a modifier that decides
 * whether the shown text is the value or <private>. The tests compare segments directly, since two
 * values with the same joined text can still be unequal. Static assertions cover what must not
 * compile, and the last tests cover textDescription, which writes numbers, characters and C
 * strings as text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Base/Error.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"

namespace {

using Value = TevoKit::Logger::Message::Value;
using Segment = Value::Segment;
using Modifier = Value::Modifier;

// Carries no data, because the type case below writes only its name, which BASE_TYPE_NAME sets to
// "Token".
struct Token {};

}  // namespace

BASE_TYPE_NAME(Token, "Token");

namespace {

// A value needs its modifier, and a text that is not a literal is no message text.
static_assert(!std::is_constructible_v<Value, const char (&)[3], std::string>);
static_assert(!std::is_constructible_v<Value, const char (&)[3], int>);
static_assert(!std::is_convertible_v<std::string, Value>);

TEST(LogMessageValue, keepsTheLiteralPiecesAroundEachInterpolationAsSegments) {
    std::optional<int> absent;
    // The path is relative to the base given with it. The expected text further down is the
    // resolved address ending in a/b/c?q=1 and not the relative part alone.
    auto url = Foundation::URL::create("b/c?q=1", Foundation::URL::create("http://h.example/a/"));
    std::optional<Foundation::URL> noURL;
    struct Case {
        Value value;
        std::vector<Segment> segments;
    };
    // Literal pieces and values alternate, and empty pieces are kept, so n placeholders give 2n +
    // 1 segments: "{}{}" gives empty, 1, empty, 2, empty. In each pair the full text comes first
    // and the shown text second. An absent private value is hidden too, so its shown text does not
    // reveal that it was nil.
    const Case cases[] = {
        {"AB", {{"AB", "AB"}}},
        {Value("A{}", Value::public_("B")), {{"A", "A"}, {"B", "B"}, {"", ""}}},
        {Value("{}", Value::private_(std::string("secret"))), {{"", ""}, {"secret", "<private>"}, {"", ""}}},
        {Value("{}{}", Value::public_(1), Value::private_(2)),
         {{"", ""}, {"1", "1"}, {"", ""}, {"2", "<private>"}, {"", ""}}},
        {Value("a {}", Value::private_(absent)), {{"a ", "a "}, {"nil", "<private>"}, {"", ""}}},
        {Value("a {}", Value::public_(absent)), {{"a ", "a "}, {"nil", "nil"}, {"", ""}}},
        {Value("{} at {}", Value::public_(true), Value::public_(60.0)),
         {{"", ""}, {"true", "true"}, {" at ", " at "}, {"60.0", "60.0"}, {"", ""}}},
        {Value("for '{}'", Value::type<Token>(Modifier::public_())),
         {{"for '", "for '"}, {"Token", "Token"}, {"'", "'"}}},
        {Value("{}", Value::verbatim(Base::StandardError("disk full"), Modifier::private_())),
         {{"", ""}, {"disk full", "<private>"}, {"", ""}}},
        {Value("{} and {}", Value::interpolation(std::optional<std::string>("x"), Modifier::public_()),
               Value::interpolation(7, Modifier::private_())),
         {{"", ""}, {"x", "x"}, {" and ", " and "}, {"7", "<private>"}, {"", ""}}},
        {Value("to {}", Value::public_(*url)),
         {{"to ", "to "}, {"http://h.example/a/b/c?q=1", "http://h.example/a/b/c?q=1"}, {"", ""}}},
        {Value("to {}", Value::private_(url)), {{"to ", "to "}, {"http://h.example/a/b/c?q=1", "<private>"}, {"", ""}}},
        {Value("to {}", Value::public_(noURL)), {{"to ", "to "}, {"nil", "nil"}, {"", ""}}},
        {'x', {{"x", "x"}}},
        {U'\u00e9', {{"\u00e9", "\u00e9"}}},
        {U'\U0001F600', {{"\U0001F600", "\U0001F600"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.segments, c.segments) << c.value.internal();
}

TEST(LogMessageValue, anInterpolatedValueKeptPastItsStatementHoldsACopy) {
    auto name = [] { return std::string(40, 'n'); };  // past the short-text buffer, so it lives on the heap
    // name() returns a temporary that is gone at the end of each of these statements. The four
    // objects must therefore own their text, or building value below would read freed memory.
    auto kept = Value::private_(name());
    auto shown = Value::public_(name());
    auto printed = Value::verbatim(Base::StandardError(name()), Modifier::public_());
    auto formed = Value::interpolation(std::optional<std::string>(name()), Modifier::private_());

    Value value("{}{}{}{}", kept, shown, printed, formed);

    EXPECT_EQ(value.internal(), name() + name() + name() + name());
    EXPECT_EQ(value.external(), "<private>" + name() + name() + "<private>");
}

// A number is no character literal.
static_assert(!std::is_convertible_v<int, Value>);
// std::uint8_t is commonly an alias of unsigned char, a character type to the language, so the
// check for int does not cover it.
static_assert(!std::is_convertible_v<std::uint8_t, Value>);

TEST(LogMessageValue, joinsSegmentsIntoTheFullAndTheShownText) {
    Value value("user {} has {} tokens", Value::private_("ann"), Value::public_(3));
    // internal contains the private text in full, so it must not go where only the shown text
    // belongs.
    EXPECT_EQ(value.internal(), "user ann has 3 tokens");
    EXPECT_EQ(value.external(), "user <private> has 3 tokens");
}

TEST(LogMessageValue, isEqualOnlyWhenCutIntoTheSameSegments) {
    // The literal is a single segment, while the other value has three: A, B and an empty tail.
    // Both join to AB and still differ.
    Value whole = "AB";
    Value cut("A{}", Value::public_("B"));
    EXPECT_EQ(whole.internal(), cut.internal());
    EXPECT_EQ(whole.external(), cut.external());
    EXPECT_NE(whole, cut);
    EXPECT_EQ(cut, Value("A{}", Value::public_("B")));
    EXPECT_NE(cut, Value("A{}", Value::private_("B")));
}

TEST(LogMessageValue, takesAnotherValueWithItsOwnShownText) {
    Value inner("id {}", Value::private_(42));
    Value outer("[{}]", inner);
    // The three segments of inner are taken over one by one between "[" and "]", which makes five.
    // This keeps 42 private while "id " stays readable.
    EXPECT_EQ(outer.segments.size(), 5u);
    EXPECT_EQ(outer.internal(), "[id 42]");
    EXPECT_EQ(outer.external(), "[id <private>]");
}

TEST(LogMessageValue, isBuiltByTheInterpolationOperations) {
    Value::StringInterpolation interpolation(10, 1);
    // The empty literals matter: "{}" gives an empty piece on both sides of its value, and
    // equality compares the segments one by one.
    interpolation.appendLiteral("");
    interpolation.appendInterpolation(std::optional<int>(5), Modifier::private_());
    interpolation.appendLiteral("");
    EXPECT_EQ(Value(std::move(interpolation)), Value("{}", Value::private_(5)));
}

TEST(LogMessageValue, joinedPutsTheSeparatorBetweenFlattenedValues) {
    std::vector<Value> values{Value("a{}", Value::private_(1)), "b", Value("{}", Value::public_("c"))};
    Value joined = TevoKit::joined(values, ", ");
    EXPECT_EQ(joined.segments.size(), 9u);
    // The first value, three segments on its own, is flattened into one whose full and shown texts
    // differ. The separator follows at index 2, so the segment between them adds nothing to the
    // joined text.
    EXPECT_EQ(joined.segments[0], (Segment{"a1", "a<private>"}));
    EXPECT_EQ(joined.segments[2], (Segment{", ", ", "}));
    EXPECT_EQ(joined.internal(), "a1, b, c");
    EXPECT_EQ(joined.external(), "a<private>, b, c");
    // A single value gets no separator and no empty segments, and an empty list gives a value
    // without segments.
    EXPECT_EQ(TevoKit::joined({values[1]}, ", ").segments, (std::vector<Segment>{{"b", "b"}}));
    EXPECT_TRUE(TevoKit::joined({}, ", ").segments.empty());
}

TEST(TextDescription, writesNumbersAsTheShortestTextThatReadsBack) {
    // A whole number keeps its ".0". Small numbers change to an exponent of at least two digits
    // between 0.0001, which stays plain, and 1e-5, which becomes 1e-05.
    const std::pair<double, std::string> cases[] = {
        {60.0, "60.0"},  {2.5, "2.5"},    {0.1, "0.1"},       {-3.0, "-3.0"},
        {1e-5, "1e-05"}, {1e16, "1e+16"}, {0.0001, "0.0001"}, {123456.789, "123456.789"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(TevoKit::textDescription(number), text);
    // Widened to double, 0.1f would need more digits to read back, about 0.10000000149, so a float
    // has to be written at its own precision.
    EXPECT_EQ(TevoKit::textDescription(0.1f), "0.1");
    EXPECT_EQ(TevoKit::textDescription(std::int64_t{-7}), "-7");
    EXPECT_EQ(TevoKit::textDescription('x'), "x");
}

TEST(TextDescription, aCTextThatIsNotThereReadsAsNil) {
    const char* absent = nullptr;
    // Building a std::string from a null pointer is undefined behaviour, so null has to be caught
    // before any such conversion.
    EXPECT_EQ(TevoKit::textDescription(absent), "nil");
    EXPECT_EQ(TevoKit::textDescription(static_cast<const char*>("text")), "text");
    EXPECT_EQ(Value("v={}", Value::public_(absent)).segments,
              (std::vector<Segment>{{"v=", "v="}, {"nil", "nil"}, {"", ""}}));
}

// A buffer filled at run time must go through a modifier; taking it as a literal does not compile.
static_assert(std::is_constructible_v<Value, const char (&)[4]>);
// The two array types differ only in const, so that is what separates an accepted literal from a
// buffer that can be written to.
static_assert(!std::is_constructible_v<Value, char (&)[4]>);

}  // namespace
