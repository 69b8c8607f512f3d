#pragma once
// JsonText: the one way the game reads JSON text and JSON files (designer files, the stored
// preferences file, the saved record inside it), within limits. A damaged or crafted file is refused
// with one error instead of exhausting the stack (deep nesting) or the memory (huge size): the depth
// is measured while parsing, before the nested values are built, and a file's size before it is read.
// Include only from .cpp files: it pulls in the whole JSON library.
#include "engine/core/DataLimits.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct JsonParseOptions {
    bool allowComments = false;
    std::size_t maxBytes = kMaxContentFileBytes;
    int maxDepth = kMaxJsonDepth;
};

// Parses `text` into `out`. False, with `error` saying why, for text that is not valid JSON, is
// nested deeper than maxDepth or is longer than maxBytes; `out` is then null. Never throws.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error, const JsonParseOptions& options = {});

// Appends `text` as a JSON string, exactly as the JSON library writes it; bytes that are not valid
// UTF-8 become U+FFFD. Returns false when it had to replace any.
bool AppendJsonString(std::string& out, std::string_view text);

// Reads a whole file of at most maxBytes. False, with `error` saying why, when it cannot be opened or
// read, or is larger (nothing of it is read then).
bool ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out, std::string& error);

}  // namespace engine
