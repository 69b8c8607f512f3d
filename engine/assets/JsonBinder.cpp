#include "engine/assets/JsonBinder.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {



void BindContext::Report(std::string_view where, std::string_view problem) const {
    Log::Once(LogLevel::Error, fmt::format("{}: {}: {}", source, where, problem));
}

bool ParseJson(std::string_view text, json& out, std::string& error) {
    try {
        out = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
        return true;
    } catch (const json::exception& e) {
        error = e.what();
        return false;
    }
}

JsonReader::JsonReader(const json& node, BindContext& context, std::string path)
    : node_(node), context_(context), path_(std::move(path)) {}

std::string JsonReader::Where(std::string_view key) const {
    if (key.empty()) return path_.empty() ? "(root)" : path_;
    return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

void JsonReader::Report(std::string_view key, std::string_view problem) { context_.Report(Where(key), problem); }

bool JsonReader::Has(std::string_view key) const {
    if (key.empty()) return !node_.is_null();
    return node_.is_object() && node_.find(key) != node_.end();
}

const json* JsonReader::Find(std::string_view key) {
    if (key.empty()) return &node_;
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(key);
    if (it == node_.end()) return nullptr;
    used_.emplace(key);
    return it->is_null() ? nullptr : &*it;
}

void JsonReader::Value(std::string_view key, bool& v) {
    if (const json* j = Find(key)) {
        if (j->is_boolean()) v = j->get<bool>();
        else Report(key, "expected true or false");
    }
}

void JsonReader::Value(std::string_view key, int& v) {
    int64_t wide = v;
    if (!Find(key)) return;
    Value(key, wide);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Report(key, "integer out of range");
        return;
    }
    v = static_cast<int>(wide);
}

void JsonReader::Value(std::string_view key, int64_t& v) {
    const json* j = Find(key);
    if (!j) return;
    if (j->is_number_integer() && !(j->is_number_unsigned() && j->get<uint64_t>() > INT64_MAX)) {
        v = j->get<int64_t>();
    } else if (j->is_number_float() && std::trunc(j->get<double>()) == j->get<double>() &&
               std::abs(j->get<double>()) < 9.2e18) {
        v = static_cast<int64_t>(j->get<double>());
    } else {
        Report(key, "expected an integer");
    }
}

void JsonReader::Value(std::string_view key, float& v) {
    double d = v;
    if (!Find(key)) return;
    Value(key, d);
    v = static_cast<float>(d);
}

void JsonReader::Value(std::string_view key, double& v) {
    if (const json* j = Find(key)) {
        if (j->is_number()) v = j->get<double>();
        else Report(key, "expected a number");
    }
}

void JsonReader::Value(std::string_view key, std::string& v) {
    if (const json* j = Find(key)) {
        if (j->is_string()) v = j->get<std::string>();
        else Report(key, "expected a string");
    }
}

template <class T> bool JsonReader::ReadVector(std::string_view key, T& v, int n) {
    const json* j = Find(key);
    if (!j) return false;
    static const char* names[] = {"x", "y", "z", "w"};
    T out = v;
    for (int i = 0; i < n; ++i) {
        const json* e = nullptr;
        if (j->is_array() && j->size() == static_cast<size_t>(n)) e = &(*j)[static_cast<size_t>(i)];
        if (j->is_object() && j->contains(names[i])) e = &(*j)[names[i]];
        if (!e || !e->is_number()) {
            Report(key, fmt::format("expected {} numbers", n));
            return false;
        }
        out[i] = static_cast<typename T::value_type>(e->get<double>());
    }
    v = out;
    return true;
}

void JsonReader::Value(std::string_view key, glm::vec2& v) { ReadVector(key, v, 2); }
void JsonReader::Value(std::string_view key, glm::vec3& v) { ReadVector(key, v, 3); }
void JsonReader::Value(std::string_view key, glm::ivec2& v) { ReadVector(key, v, 2); }

void JsonReader::Value(std::string_view key, glm::vec4& v) {
    const json* j = Find(key);
    if (!j) return;
    if (j->is_string()) {
        const std::string s = j->get<std::string>();
        unsigned value = 0;
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         std::from_chars(s.data() + 1, s.data() + s.size(), value, 16).ptr == s.data() + s.size();
        if (!hex) {
            Report(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        if (s.size() == 7) value = (value << 8) | 0xFF;
        v = glm::vec4((value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF) / 255.f;
        return;
    }
    if (j->is_array() && j->size() == 3) {
        glm::vec3 rgb(v);
        if (ReadVector(key, rgb, 3)) v = glm::vec4(rgb, 1.f);
        return;
    }
    ReadVector(key, v, 4);
}

void JsonReader::Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) {
    if (key.empty()) {
        // A record that is this node itself (an array element): its fields are this node's keys.
        if (!node_.is_object()) {
            Report(key, "expected an object");
            return;
        }
        bind(*this);
        return;
    }
    const json* j = Find(key);
    if (!j) return;
    if (!j->is_object()) {
        Report(key, "expected an object");
        return;
    }
    JsonReader nested(*j, context_, Where(key));
    bind(nested);
    if (context_.reportUnknownKeys) nested.ReportUnusedKeys({});
}

void JsonReader::Array(std::string_view key, size_t, const std::function<void(size_t)>& resize,
                       const std::function<void(FieldBinder&, size_t)>& element) {
    const json* j = Find(key);
    if (!j) return;
    if (!j->is_array()) {
        Report(key, "expected an array");
        return;
    }
    resize(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
        JsonReader e((*j)[i], context_, fmt::format("{}[{}]", Where(key), i));
        element(e, i);
        if (context_.reportUnknownKeys && (*j)[i].is_object()) e.ReportUnusedKeys({});
    }
}

void JsonReader::AssetPath(std::string_view key, std::shared_ptr<Asset>& asset,
                           const std::function<bool(const Asset&)>& accepts, std::string_view expected) {
    const json* j = Find(key);
    if (!j) return;
    if (!j->is_string()) {
        Report(key, "expected an asset path");
        return;
    }
    const std::string path = j->get<std::string>();
    if (path.empty()) {
        asset.reset();
        return;
    }
    auto loaded = Resources::LoadAny(path);
    if (!loaded) {
        Report(key, fmt::format("no asset at '{}'", path));
    } else if (!accepts(*loaded)) {
        Report(key, fmt::format("'{}' is a {}, expected {}", path, loaded->GetTypeName(), expected));
        loaded.reset();
    }
    asset = std::move(loaded);
}

void JsonReader::ObjectPath(std::string_view key, const std::function<bool(GameObject*)>& assign,
                            std::string_view expected) {
    const json* j = Find(key);
    if (!j) return;
    const std::string text = j->is_string() ? j->get<std::string>() : std::string();
    if (text.empty() || text[0] != '@') {
        Report(key, "expected an object path starting with '@'");
        return;
    }
    context_.refs.push_back({text.substr(1), assign, Where(key), std::string(expected)});
}

void JsonReader::ReportUnusedKeys(std::initializer_list<std::string_view> allowed) {
    if (!node_.is_object()) return;
    for (auto it = node_.begin(); it != node_.end(); ++it) {
        const std::string& k = it.key();
        if (used_.count(k)) continue;
        bool ok = false;
        for (auto a : allowed) ok = ok || a == k;
        if (!ok) Log::Once(LogLevel::Warning, fmt::format("{}: {}: unknown field", context_.source, Where(k)));
    }
}

// ---- writer ----

namespace {
// Floats are written with their shortest exact text ("0.1", not 0.10000000149011612).
double ShortFloat(float f) {
    if (!std::isfinite(f)) return 0.0;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}
}  // namespace

nlohmann::ordered_json& JsonWriter::Slot(std::string_view key) {
    if (key.empty()) return node_;
    return node_[std::string(key)];
}

void JsonWriter::Value(std::string_view key, float& v) { Slot(key) = ShortFloat(v); }
void JsonWriter::Value(std::string_view key, glm::vec2& v) {
    Slot(key) = nlohmann::ordered_json::array({ShortFloat(v.x), ShortFloat(v.y)});
}
void JsonWriter::Value(std::string_view key, glm::vec3& v) {
    Slot(key) = nlohmann::ordered_json::array({ShortFloat(v.x), ShortFloat(v.y), ShortFloat(v.z)});
}
void JsonWriter::Value(std::string_view key, glm::vec4& v) {
    Slot(key) = nlohmann::ordered_json::array({ShortFloat(v.x), ShortFloat(v.y), ShortFloat(v.z), ShortFloat(v.w)});
}
void JsonWriter::Value(std::string_view key, glm::ivec2& v) { Slot(key) = nlohmann::ordered_json::array({v.x, v.y}); }

void JsonWriter::Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) {
    auto& slot = Slot(key);
    slot = nlohmann::ordered_json::object();
    JsonWriter nested(slot);
    bind(nested);
}

void JsonWriter::Array(std::string_view key, size_t size, const std::function<void(size_t)>&,
                       const std::function<void(FieldBinder&, size_t)>& element) {
    auto& slot = Slot(key);
    slot = nlohmann::ordered_json::array();
    for (size_t i = 0; i < size; ++i) {
        slot.push_back(nullptr);
        JsonWriter e(slot.back());
        element(e, i);
    }
}

void JsonWriter::AssetPath(std::string_view key, std::shared_ptr<Asset>& asset, const std::function<bool(const Asset&)>&,
                           std::string_view) {
    Slot(key) = asset ? asset->Path() : std::string();
}

void JsonWriter::ObjectPath(std::string_view key, const std::function<bool(GameObject*)>&, std::string_view) {
    Slot(key) = nullptr;  // live object references are not written
}

// ---- text helpers ----

bool ReadJsonText(std::string_view text, const std::function<void(FieldBinder&)>& bind,
                  const JsonReadOptions& options) {
    json doc;
    std::string error;
    if (!ParseJson(text, doc, error)) {
        Log::Error("{}: not valid JSON: {}", options.source, error);
        return false;
    }
    if (!doc.is_object()) {
        Log::Error("{}: expected a JSON object", options.source);
        return false;
    }
    BindContext context{options.source, {}, options.reportUnknownKeys};
    JsonReader reader(doc, context, "");
    bind(reader);
    if (options.reportUnknownKeys) reader.ReportUnusedKeys({});
    return true;
}

std::string WriteJsonText(const std::function<void(FieldBinder&)>& bind) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    JsonWriter writer(doc);
    bind(writer);
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
