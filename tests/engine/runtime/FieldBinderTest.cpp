/*
 * Binds plain structs to JSON and checks both directions, along with the handling of bad input.
 * Each struct lists its fields once in a Bind method, which ToJson uses to write and FromJson to
 * read. A wrong value costs only itself and leaves a log line, while text that cannot be parsed,
 * or breaks a limit, is refused as a whole and leaves the record as it was.
 */
#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

enum class Kind { A = 0, B = 1, C = 2 };

struct Line {
    Kind kind = Kind::A;
    int amount = 0;
    // The engine:: prefix is needed because this member, also called Bind, hides the free
    // functions of that name. The order of the calls is the order of the keys in the written text.
    void Bind(FieldBinder& b) {
        engine::Bind(b, "kind", kind);
        engine::Bind(b, "amount", amount);
    }
};

struct Record {
    bool on = true;
    int count = 3;
    float ratio = 0.1f;
    std::string name = "x";
    std::vector<Line> lines;
    std::vector<std::shared_ptr<Line>> heap;
    std::vector<std::string> tags;
    void Bind(FieldBinder& b) {
        engine::Bind(b, "on", on);
        engine::Bind(b, "count", count);
        engine::Bind(b, "ratio", ratio);
        engine::Bind(b, "name", name);
        engine::Bind(b, "lines", lines);
        engine::Bind(b, "heap", heap);
        engine::Bind(b, "tags", tags);
    }
};

TEST(FieldBinder, WritesCompactTextInBindingOrderAndReadsItBack) {
    Record r;
    r.lines = {{Kind::B, 5}};
    r.heap = {std::make_shared<Line>(Line{Kind::C, 7})};
    r.tags = {"a", "é"};
    const std::string text = ToJson(r);
    EXPECT_EQ(text,
              R"({"on":true,"count":3,"ratio":0.1,"name":"x","lines":[{"kind":1,"amount":5}],)"
              R"("heap":[{"kind":2,"amount":7}],"tags":["a","é"]})");
    Record back;
    // Set away from the default of 3, so that the 3 in the text must really have been read.
    back.count = 0;
    ASSERT_TRUE(FromJson(text, back));
    EXPECT_EQ(ToJson(back), text);
}

TEST(FieldBinder, ReadingKeepsDefaultsForAbsentOrMistypedValues) {
    LogCapture log;
    Record r;
    // A whole number is accepted for a float field, while null counts as a mistyped value and
    // leaves the default in place.
    ASSERT_TRUE(FromJson(R"({"count":"many","ratio":2,"unknown":1,"lines":{"no":"array"},"name":null})", r));
    EXPECT_EQ(r.count, 3);
    EXPECT_FLOAT_EQ(r.ratio, 2.f);
    EXPECT_EQ(r.name, "x");
    EXPECT_TRUE(r.lines.empty());
    EXPECT_TRUE(log.Contains("count: expected an integer"));
    EXPECT_TRUE(log.Contains("lines: expected an array"));
    EXPECT_FALSE(log.Contains("unknown")) << "unknown keys are only reported on request";
}

TEST(FieldBinder, UnknownKeyReportNamesOnlyTheKeysNoBindingRead) {
    LogCapture log;
    Record r;
    JsonReadOptions options;
    options.source = "Record.json";
    options.reportUnknownKeys = true;
    // The two unknown keys are "extra" and "typo". The missing amount in heap[0] is not reported,
    // since absence is no error.
    ASSERT_TRUE(FromJson(R"({"lines":[{"kind":1,"amount":2,"extra":0}],"heap":[{"kind":2}],"typo":1})", r, options));
    EXPECT_EQ(r.lines.at(0).amount, 2);
    EXPECT_EQ(log.CountContaining("unknown field"), 2u);
    EXPECT_TRUE(log.Contains("Record.json: lines[0].extra: unknown field"));
    EXPECT_TRUE(log.Contains("Record.json: typo: unknown field"));
}

TEST(FieldBinder, TextThatIsNotAnObjectIsRefusedWithoutThrowing) {
    LogCapture log;
    Record r;
    // The cut-off object holds a readable count of 5, yet the record keeps 3: nothing is bound
    // until the whole text has parsed.
    for (const char* text : {"", "{", "[1,2]", "42", "{\"count\": 5", "\xff\xfe"}) {
        EXPECT_FALSE(FromJson(text, r)) << text;
    }
    EXPECT_EQ(r.count, 3);
}

// A whole number beyond the field's range is clamped into it (with a log line), not dropped.
TEST(FieldBinder, OutOfRangeWholeNumbersAreClampedIntoRange) {
    struct Case {
        const char* text;
        int expected;
    };
    // The values sit on different number paths: one past INT_MAX, beyond 32 bits both ways, the
    // largest unsigned 64-bit value, which would turn into -1 in a signed cast, and whole numbers
    // in exponent form that no integer type here could hold.
    for (const Case& c : {Case{R"({"count":2147483648})", INT_MAX}, Case{R"({"count":99999999999})", INT_MAX},
                          Case{R"({"count":-99999999999})", INT_MIN}, Case{R"({"count":18446744073709551615})", INT_MAX},
                          Case{R"({"count":1e300})", INT_MAX}, Case{R"({"count":-1e20})", INT_MIN}}) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        // Several cases expect the same message, so each one starts with its own capture and a
        // fresh ResetOnce.
        Log::ResetOnce();
        Record r;
        ASSERT_TRUE(FromJson(c.text, r));
        EXPECT_EQ(r.count, c.expected);
        EXPECT_TRUE(log.Contains("count: integer out of range; clamped to"));
    }
    Record r;
    ASSERT_TRUE(FromJson(R"({"count":2.5,"lines":[{"amount":99999999999}]})", r));
    EXPECT_EQ(r.count, 3) << "a fraction is not a whole number";
    ASSERT_EQ(r.lines.size(), 1u) << "a clamped element is kept";
    EXPECT_EQ(r.lines[0].amount, INT_MAX);
}

// An element of the wrong type is dropped from its list (logged), the others keep their order; an
// element record with one wrong field keeps its place and that field's default.
TEST(FieldBinder, ListElementsOfTheWrongTypeAreDropped) {
    LogCapture log;
    Record r;
    JsonReadOptions options;
    options.source = "Record.json";
    ASSERT_TRUE(FromJson(R"({"lines":[5,{"kind":1,"amount":2},null,"x",{"kind":2,"amount":"y"},[]],)"
                         R"("heap":[null,{"kind":2,"amount":4},7],"tags":["a",1,null,"b"]})",
                         r, options));
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].kind, Kind::B);
    EXPECT_EQ(r.lines[0].amount, 2);
    EXPECT_EQ(r.lines[1].kind, Kind::C);
    EXPECT_EQ(r.lines[1].amount, 0);
    ASSERT_EQ(r.heap.size(), 1u);
    EXPECT_EQ(r.heap[0]->amount, 4);
    EXPECT_EQ(r.tags, (std::vector<std::string>{"a", "b"}));
    // Four elements go from lines (5, null, "x", []), two from heap and two from tags. Log paths
    // count positions in the text, not in the result: lines[4] below is the record that ends up as
    // r.lines[1].
    EXPECT_EQ(log.CountContaining("the element is dropped from the list"), 8u);
    EXPECT_TRUE(log.Contains("Record.json: lines[0]: expected an object; the element is dropped from the list"));
    EXPECT_TRUE(log.Contains("Record.json: lines[4].amount: expected an integer"));
    EXPECT_EQ(ToJson(r), R"({"on":true,"count":3,"ratio":0.1,"name":"x","lines":[{"kind":1,"amount":2},)"
                         R"({"kind":2,"amount":0}],"heap":[{"kind":2,"amount":4}],"tags":["a","b"]})");
}

// Text nested deeper than the limit, or longer than it, is refused with one error naming the source.
TEST(FieldBinder, TooDeepOrTooLongTextIsRefusedWithOneError) {
    const std::string deep = R"({"lines":[{"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}";
    // The outer object is itself one level, so the arrays add one less than the limit.
    const std::string atLimit = R"({"x":)" + std::string(kMaxJsonDepth - 1, '[') + std::string(kMaxJsonDepth - 1, ']') + "}";
    JsonReadOptions options;
    options.source = "Deep.json";
    {
        LogCapture log;
        Record r;
        EXPECT_FALSE(FromJson(deep, r, options));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("Deep.json: cannot be read: nested deeper than 256 levels"));
    }
    Record r;
    EXPECT_TRUE(FromJson(atLimit, r)) << "256 levels are still read";
    options.maxBytes = 64;
    LogCapture log;
    // The text has 9 bytes before the name, 100 in it and 2 after, which makes the 111 in the
    // message.
    EXPECT_FALSE(FromJson(R"({"name":")" + std::string(100, 'n') + R"("})", r, options));
    EXPECT_TRUE(log.Contains("Deep.json: cannot be read: 111 bytes, more than the limit of 64"));
    EXPECT_EQ(r.name, "x");
}

}  // namespace
}  // namespace engine
