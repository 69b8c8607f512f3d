/*
 * Holds the JSON helpers to the output of nlohmann::json and to their own limits on depth and file
 * size. The parser and the file reader return false with an error text when they refuse input; the
 * string writer also returns false for invalid UTF-8 but still appends its text.
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::string_literals;

// The writer's own escaping must give exactly the library's text, invalid UTF-8 included.
TEST(JsonText, StringsAreWrittenExactlyAsTheLibraryWritesThem) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The s suffix keeps the full length of a literal, so the text with a nul inside does not end
    // there.
    for (const Case& c : {Case{""s, true}, Case{"plain"s, true}, Case{"quote \" backslash \\ slash /"s, true},
                          Case{"\b\f\n\r\t"s, true}, Case{"\x01\x1f\x7f"s, true}, Case{"nul\0inside"s, true},
                          Case{"Château ✓ 日本語 🚀"s, true}, Case{"\xc0\x80"s, false} /* overlong */,
                          Case{"\xed\xa0\x80"s, false} /* surrogate */, Case{"\xf4\x90\x80\x80"s, false} /* past U+10FFFF */,
                          Case{"\xe2\x82"s, false} /* cut short */, Case{"\x80 lone"s, false}, Case{"\xff\xfe"s, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        // Starts non-empty to show that the writer appends and keeps what is already there.
        std::string out = "x";
        EXPECT_EQ(AppendJsonString(out, c.text), c.valid);
        EXPECT_EQ(out, "x" + nlohmann::json(c.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

TEST(JsonText, DepthIsLimitedForArraysAndObjectsAlike) {
    // Objects and arrays take turns, and closers go in front so that they come out in reverse:
    // nested(2) is {"k":[1]}.
    const auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += i % 2 ? "[" : "{\"k\":";
            close.insert(0, i % 2 ? "]" : "}");
        }
        return open + "1" + close;
    };
    nlohmann::json doc;
    std::string error;
    EXPECT_TRUE(ParseJsonText(nested(kMaxJsonDepth), doc, error)) << error;
    EXPECT_FALSE(ParseJsonText(nested(kMaxJsonDepth + 1), doc, error));
    EXPECT_EQ(error, "nested deeper than 256 levels");
    // The document held the result of the successful parse, so null shows that a failed one clears
    // it.
    EXPECT_TRUE(doc.is_null());
    EXPECT_FALSE(ParseJsonText("{\"a\": 1 // note\n}", doc, error));
    JsonParseOptions comments;
    comments.allowComments = true;
    EXPECT_TRUE(ParseJsonText("{\"a\": 1 // note\n}", doc, error, comments));
    EXPECT_EQ(doc["a"], 1);
    EXPECT_FALSE(ParseJsonText("{\"a\": ", doc, error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

TEST(JsonText, FilesOverTheLimitAreNotRead) {
    // The process id keeps test runs at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("corvane-jsontext-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so all 100 bytes are written
    // before the first read.
    std::ofstream(file, std::ios::binary) << std::string(100, 'x');
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(file, 100, text, error));
    EXPECT_EQ(text.size(), 100u);
    EXPECT_FALSE(ReadTextFile(file, 99, text, error));
    EXPECT_EQ(error, "100 bytes, more than the limit of 99");
    EXPECT_TRUE(text.empty());
    std::filesystem::remove(file);
    EXPECT_FALSE(ReadTextFile(file, 100, text, error));
}

}  // namespace
}  // namespace engine
