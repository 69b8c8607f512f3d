/*
 * Moves fields between JSON and bound variables in both directions through the FieldBinder
 * interface. JsonReader looks up each key in a parsed document; a missing or null key leaves the
 * bound variable as it was, and a value of the wrong JSON type is reported. Readers for nested
 * objects and list elements share one BindContext, which gathers the problem count and the object
 * references to resolve later. Each reader remembers the keys it was asked for, so unused keys can
 * be reported only after binding. JsonWriter appends text in call order and finishes it in its
 * destructor, so the output is complete only once the writer is gone.
 */
#include "engine/assets/JsonBinder.h"

#include "engine/assets/Resources.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <algorithm>

namespace engine {



void BindContext::Report(std::string_view where, std::string_view problem) {
    ++problems;
    Log::Once(LogLevel::Error, fmt::format("{}: {}: {}", source, where, problem));
}

bool ParseJson(std::string_view text, json& out, std::string& error, std::size_t maxBytes) {
    JsonParseOptions options;
    options.allowComments = true;
    options.maxBytes = maxBytes;
    return ParseJsonText(text, out, error, options);
}

// Holds references to the node and the context, so both must outlive the reader.
JsonReader::JsonReader(const json& node, BindContext& context, std::string path)
    : node_(node), context_(context), path_(std::move(path)) {}

// With path "items[2]", key "hp" gives "items[2].hp" and an empty key gives "items[2]"; at the top
// level an empty key gives "(root)".
std::string JsonReader::Where(std::string_view key) const {
    if (key.empty()) return path_.empty() ? "(root)" : path_;
    return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

void JsonReader::Report(std::string_view key, std::string_view problem) {
    // An empty key means the element's own value was refused, and rejected_ tells Array to reuse
    // its slot. A problem with a named field inside the element does not drop it.
    if (key.empty() && listElement_) {
        rejected_ = true;
        context_.Report(Where(key), fmt::format("{}; the element is dropped from the list", problem));
        return;
    }
    context_.Report(Where(key), problem);
}

// Differs from Find on null: for {"a": null}, Has("a") is true, yet Value("a") changes nothing. It
// does not mark the key as used either, so a key that is only tested still counts as unknown.
bool JsonReader::Has(std::string_view key) const {
    if (key.empty()) return !node_.is_null();
    return node_.is_object() && node_.find(key) != node_.end();
}

const json* JsonReader::Find(std::string_view key) {
    // Returned even when the node is null, so a null list element fails the caller's type check
    // and is reported, where a null keyed field is passed over.
    if (key.empty()) return &node_;
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(key);
    if (it == node_.end()) return nullptr;
    // Marked before the null test, so a known key set to null is not reported as unknown.
    used_.emplace(key);
    return it->is_null() ? nullptr : &*it;
}

void JsonReader::Value(std::string_view key, bool& v) {
    if (const json* j = Find(key)) {
        if (!j->is_boolean()) {
            Report(key, "expected true or false");
            return;
        }
        v = j->get<bool>();
        ++valuesWritten_;
    }
}

namespace {
// A whole number clamped into [lo, hi]; `clamped` tells whether it lay outside. None for anything
// that is not a whole number.
std::optional<int64_t> WholeNumber(const json& j, int64_t lo, int64_t hi, bool& clamped) {
    clamped = false;
    // Must come before the signed test, because the library's is_number_integer is also true for
    // unsigned values, and one above the int64 range would turn negative there. No check against
    // lo is needed here: u is never negative, and the callers' lower limits are below zero.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        clamped = u > static_cast<uint64_t>(hi);
        return clamped ? hi : static_cast<int64_t>(u);
    }
    if (j.is_number_integer()) {
        const int64_t i = j.get<int64_t>();
        clamped = i < lo || i > hi;
        return std::clamp(i, lo, hi);
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // A float with no fraction is taken as whole: 2.0 and 1e3 pass, 2.5 does not.
        if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
        // 2^63 is the first double past the int64 range.
        if (d >= 9223372036854775808.0 || d < -9223372036854775808.0 || d > static_cast<double>(hi) ||
            d < static_cast<double>(lo)) {
            clamped = true;
            return d > 0 ? hi : lo;
        }
        // The cast is defined only inside the int64 range. As a double, the largest int64 rounds
        // up to 2^63, so comparing with hi alone would let 2^63 itself through; the explicit
        // limits above catch it.
        return static_cast<int64_t>(d);
    }
    return std::nullopt;
}
}  // namespace

// The range is that of T: 3000000000 read into an int stores 2147483647, counts as written and is
// also reported.
template <class T> void JsonReader::ReadWhole(std::string_view key, T& v) {
    const json* j = Find(key);
    if (!j) return;
    bool clamped = false;
    const auto value =
        WholeNumber(*j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), clamped);
    if (!value) {
        Report(key, "expected an integer");
        return;
    }
    v = static_cast<T>(*value);
    ++valuesWritten_;
    // Reported straight to the context: a clamped list element is kept, clamped.
    if (clamped) context_.Report(Where(key), fmt::format("integer out of range; clamped to {}", v));
}

void JsonReader::Value(std::string_view key, int& v) { ReadWhole(key, v); }
void JsonReader::Value(std::string_view key, int64_t& v) { ReadWhole(key, v); }

void JsonReader::Value(std::string_view key, float& v) {
    // Starts from the current value, so if the double overload refuses the data, v gets back
    // exactly what it held. That overload also does the counting, so the value is counted once.
    double d = v;
    if (!Find(key)) return;
    Value(key, d);
    v = static_cast<float>(d);
}

void JsonReader::Value(std::string_view key, double& v) {
    if (const json* j = Find(key)) {
        if (!j->is_number()) {
            Report(key, "expected a number");
            return;
        }
        v = j->get<double>();
        ++valuesWritten_;
    }
}

void JsonReader::Value(std::string_view key, std::string& v) {
    if (const json* j = Find(key)) {
        if (!j->is_string()) {
            Report(key, "expected a string");
            return;
        }
        v = j->get<std::string>();
        ++valuesWritten_;
    }
}

// Takes an array of exactly n numbers or an object with the first n of x, y, z and w. The result
// tells the caller whether v was written.
template <class T> bool JsonReader::ReadVector(std::string_view key, T& v, int n) {
    const json* j = Find(key);
    if (!j) return false;
    static const char* names[] = {"x", "y", "z", "w"};
    // Filled as a copy and stored only when every component is good: [1, "a"] leaves a vec2
    // untouched, not half changed.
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
    ++valuesWritten_;
    return true;
}

void JsonReader::Value(std::string_view key, glm::vec2& v) { ReadVector(key, v, 2); }
void JsonReader::Value(std::string_view key, glm::vec3& v) { ReadVector(key, v, 3); }
void JsonReader::Value(std::string_view key, glm::ivec2& v) { ReadVector(key, v, 2); }

// Accepts a colour string, three numbers, or whatever ReadVector takes for four components.
void JsonReader::Value(std::string_view key, glm::vec4& v) {
    const json* j = Find(key);
    if (!j) return;
    if (j->is_string()) {
        const std::string s = j->get<std::string>();
        unsigned value = 0;
        // The length check limits the digits to 6 or 8, which fit in 32 bits, and the end-pointer
        // check refuses text with a non-hex character anywhere after the '#'.
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         std::from_chars(s.data() + 1, s.data() + s.size(), value, 16).ptr == s.data() + s.size();
        if (!hex) {
            Report(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        // Moves RGB up a byte and adds full alpha, so both lengths unpack alike: "#FF8000" becomes
        // 0xFF8000FF, which is about (1, 0.502, 0, 1).
        if (s.size() == 7) value = (value << 8) | 0xFF;
        v = glm::vec4((value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF) / 255.f;
        ++valuesWritten_;
        return;
    }
    // Three numbers set alpha to 1, whatever alpha v held before. An object with only x, y and z
    // does not come this way and is reported for lacking w.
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
        // Binds on this same reader, so the keys asked for land in its own used_ set; Array checks
        // that set once the element is done.
        bind(*this);
        return;
    }
    const json* j = Find(key);
    if (!j) return;
    if (!j->is_object()) {
        Report(key, "expected an object");
        return;
    }
    // Has its own count of written values, so fields bound inside do not raise the parent's
    // ValuesWritten.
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
    // An element of the wrong type is dropped, not kept as a default one; it is refused before
    // anything is written to its slot, so the next element binds into the same untouched slot.
    resize(j->size());
    // The next slot to fill, which falls behind i once an element is dropped. For [1, "x", 3]
    // bound as ints: resize(3), 1 goes to slot 0, "x" is refused at slot 1, 3 goes to slot 1, then
    // resize(2).
    size_t kept = 0;
    for (size_t i = 0; i < j->size(); ++i) {
        // The path uses i, not kept, so messages give the element's position in the source text.
        JsonReader e((*j)[i], context_, fmt::format("{}[{}]", Where(key), i));
        e.listElement_ = true;
        element(e, kept);
        if (e.rejected_) continue;
        ++kept;
        if (context_.reportUnknownKeys && (*j)[i].is_object()) e.ReportUnusedKeys({});
    }
    if (kept != j->size()) resize(kept);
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
    // Counted before the load, since from here on asset is always replaced: by the loaded asset,
    // or by null when the path is empty, nothing loads or accepts refuses it.
    ++valuesWritten_;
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
    // Anything but a string becomes empty text, so it gets the same message as a string without
    // the '@'.
    const std::string text = j->is_string() ? j->get<std::string>() : std::string();
    if (text.empty() || text[0] != '@') {
        Report(key, "expected an object path starting with '@'");
        return;
    }
    // Nothing is assigned yet. The request keeps a copy of assign, so whatever that callback
    // refers to must still exist when the request is resolved. The count of written values does
    // not change.
    context_.refs.push_back({text.substr(1), assign, Where(key), std::string(expected)});
}

// Call after binding, or keys not yet asked for are reported too. It covers this node's own keys
// only, and its warnings do not add to the context's problem count.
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
    // JSON has no text for NaN or infinity, so those are written as 0.
    if (!std::isfinite(f)) return 0.0;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    // strtod needs a terminated string and to_chars does not add the terminator, hence the line
    // above.
    return std::strtod(buf, nullptr);
}

// Numbers and strings as the JSON library writes them (invalid UTF-8 becomes U+FFFD).
void AppendNumber(std::string& out, double d) { out += json(d).dump(); }
void AppendString(std::string& out, std::string_view s) { AppendJsonString(out, s); }
}  // namespace

JsonWriter::JsonWriter(std::string& out, Shape shape) : out_(out), shape_(shape) {
    // An Object writer opens at once, so binding nothing still yields {}. An Element writer waits
    // for its first key to show whether it is a plain value or an object.
    if (shape_ == Shape::Object) {
        out_ += '{';
        objectOpen_ = true;
    }
}

JsonWriter::~JsonWriter() {
    if (objectOpen_) {
        out_ += '}';
    } else if (!wroteAny_) {
        out_ += "null";
    }
}

// Must run before each value. On an element, Key("") adds no text, while Key("hp") and then
// Key("mp") give {"hp": and ,"mp": around the first value. An element should bind either one value
// of its own or keyed fields, not both.
void JsonWriter::Key(std::string_view key) {
    if (key.empty() && !objectOpen_) {  // an element's own value
        wroteAny_ = true;
        return;
    }
    if (!objectOpen_) {  // an element that binds keyed fields on itself is an object
        out_ += '{';
        objectOpen_ = true;
    }
    if (wroteAny_) out_ += ',';
    wroteAny_ = true;
    AppendString(out_, key);
    out_ += ':';
}

void JsonWriter::Value(std::string_view key, bool& v) {
    Key(key);
    out_ += v ? "true" : "false";
}
void JsonWriter::Value(std::string_view key, int& v) {
    Key(key);
    out_ += std::to_string(v);
}
void JsonWriter::Value(std::string_view key, int64_t& v) {
    Key(key);
    out_ += std::to_string(v);
}
void JsonWriter::Value(std::string_view key, float& v) {
    Key(key);
    AppendNumber(out_, ShortFloat(v));
}
void JsonWriter::Value(std::string_view key, double& v) {
    Key(key);
    // Written at full double precision, without the float shortening.
    AppendNumber(out_, v);
}
void JsonWriter::Value(std::string_view key, std::string& v) {
    Key(key);
    AppendString(out_, v);
}

template <class V> void JsonWriter::Floats(std::string_view key, const V& v, int n) {
    Key(key);
    out_ += '[';
    for (int i = 0; i < n; ++i) {
        if (i) out_ += ',';
        AppendNumber(out_, ShortFloat(v[i]));
    }
    out_ += ']';
}
void JsonWriter::Value(std::string_view key, glm::vec2& v) { Floats(key, v, 2); }
void JsonWriter::Value(std::string_view key, glm::vec3& v) { Floats(key, v, 3); }
// Written as four numbers even if it was read from a colour string; the reader accepts both forms.
void JsonWriter::Value(std::string_view key, glm::vec4& v) { Floats(key, v, 4); }
void JsonWriter::Value(std::string_view key, glm::ivec2& v) {
    Key(key);
    out_ += '[' + std::to_string(v.x) + ',' + std::to_string(v.y) + ']';
}

void JsonWriter::Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) {
    Key(key);
    // Its destructor adds the closing brace when this method returns, before the parent writes
    // anything more.
    JsonWriter nested(out_, Shape::Object);
    bind(nested);
}

void JsonWriter::Array(std::string_view key, size_t size, const std::function<void(size_t)>&,
                       const std::function<void(FieldBinder&, size_t)>& element) {
    Key(key);
    out_ += '[';
    for (size_t i = 0; i < size; ++i) {
        if (i) out_ += ',';
        // Lives for one pass of the loop, so the element is closed before the next comma is
        // written.
        JsonWriter e(out_, Shape::Element);
        element(e, i);
    }
    out_ += ']';
}

void JsonWriter::AssetPath(std::string_view key, std::shared_ptr<Asset>& asset, const std::function<bool(const Asset&)>&,
                           std::string_view) {
    Key(key);
    // No asset is written as an empty path, which the reader takes as clearing the reference.
    AppendString(out_, asset ? asset->Path() : std::string());
}

void JsonWriter::ObjectPath(std::string_view key, const std::function<bool(GameObject*)>&, std::string_view) {
    Key(key);
    out_ += "null";  // live object references are not written
}

// ---- text helpers ----

bool ReadJsonText(std::string_view text, const std::function<void(FieldBinder&)>& bind,
                  const JsonReadOptions& options) {
    json doc;
    std::string error;
    if (!ParseJson(text, doc, error, options.maxBytes)) {
        Log::Error("{}: cannot be read: {}", options.source, error);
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
    // Set only when the text was a readable object; the earlier returns leave the caller's
    // variable alone. A true result can still come with problems counted here.
    if (options.problemCount) *options.problemCount = context.problems;
    return true;
}

std::string WriteJsonText(const std::function<void(FieldBinder&)>& bind) {
    std::string text;
    {
        // The inner scope ends the writer before text is returned; otherwise the closing brace
        // would be missing.
        JsonWriter writer(text, JsonWriter::Shape::Object);
        bind(writer);
    }
    return text;
}

}  // namespace engine
