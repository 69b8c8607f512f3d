#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

enum class Kind { A = 0, B = 1, C = 2 };

struct Line {
    Kind kind = Kind::A;
    int amount = 0;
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
    back.count = 0;
    ASSERT_TRUE(FromJson(text, back));
    EXPECT_EQ(ToJson(back), text);
}

TEST(FieldBinder, ReadingKeepsDefaultsForAbsentOrMistypedValues) {
    LogCapture log;
    Record r;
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
    ASSERT_TRUE(FromJson(R"({"lines":[{"kind":1,"amount":2,"extra":0}],"heap":[{"kind":2}],"typo":1})", r, options));
    EXPECT_EQ(r.lines.at(0).amount, 2);
    EXPECT_EQ(log.CountContaining("unknown field"), 2u);
    EXPECT_TRUE(log.Contains("Record.json: lines[0].extra: unknown field"));
    EXPECT_TRUE(log.Contains("Record.json: typo: unknown field"));
}

TEST(FieldBinder, TextThatIsNotAnObjectIsRefusedWithoutThrowing) {
    LogCapture log;
    Record r;
    for (const char* text : {"", "{", "[1,2]", "42", "{\"count\": 5", "\xff\xfe"}) {
        EXPECT_FALSE(FromJson(text, r)) << text;
    }
    EXPECT_EQ(r.count, 3);
    EXPECT_TRUE(FromJson(R"({"count": 2147483648})", r));
    EXPECT_EQ(r.count, 3) << "out of 32-bit range keeps the old value";
}

}  // namespace
}  // namespace engine
