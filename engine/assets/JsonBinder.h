#pragma once
// JSON implementations of FieldBinder (internal: include only from .cpp files, it pulls in the
// whole JSON library). JsonReader reads designer data and records; JsonWriter writes records.
#include "engine/assets/FieldBinder.h"
#include "engine/core/DataLimits.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <set>

namespace engine {
using json = nlohmann::json;

// A pending object reference, resolved once its tree is complete.
struct ObjectRefRequest {
    std::string path;  // without the leading '@'
    std::function<bool(GameObject*)> assign;
    std::string where;  // field path for messages
    std::string expected;
    int id = -1;  // set by a template's first build, which records the request for later instances
};

struct BindContext {
    std::string source;  // file named in messages
    std::vector<ObjectRefRequest> refs;
    bool reportUnknownKeys = true;
    int problems = 0;  // values reported, and so dropped or changed, so far
    void Report(std::string_view where, std::string_view problem);
};

class JsonReader final : public FieldBinder {
public:
    JsonReader(const nlohmann::json& node, BindContext& context, std::string path);

    bool IsReading() const override { return true; }
    bool Has(std::string_view key) const override;
    void Value(std::string_view key, bool& v) override;
    void Value(std::string_view key, int& v) override;
    void Value(std::string_view key, int64_t& v) override;
    void Value(std::string_view key, float& v) override;
    void Value(std::string_view key, double& v) override;
    void Value(std::string_view key, std::string& v) override;
    void Value(std::string_view key, glm::vec2& v) override;
    void Value(std::string_view key, glm::vec3& v) override;
    void Value(std::string_view key, glm::vec4& v) override;
    void Value(std::string_view key, glm::ivec2& v) override;
    void Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) override;
    void Array(std::string_view key, size_t size, const std::function<void(size_t)>& resize,
               const std::function<void(FieldBinder&, size_t)>& element) override;
    void AssetPath(std::string_view key, std::shared_ptr<Asset>& asset,
                   const std::function<bool(const Asset&)>& accepts, std::string_view expected) override;
    void ObjectPath(std::string_view key, const std::function<bool(GameObject*)>& assign,
                    std::string_view expected) override;
    void Report(std::string_view key, std::string_view problem) override;

    // Reports the keys of an object node that no binding asked for, except `allowed`.
    void ReportUnusedKeys(std::initializer_list<std::string_view> allowed);
    // How many values this reader has written into bound fields (a recorder tells by it whether a
    // field took a value from the data, even one equal to what it held).
    int ValuesWritten() const { return valuesWritten_; }
    BindContext& Context() const { return context_; }

private:
    const nlohmann::json* Find(std::string_view key);
    template <class T> bool ReadVector(std::string_view key, T& v, int n);
    template <class T> void ReadWhole(std::string_view key, T& v);
    std::string Where(std::string_view key) const;

    const nlohmann::json& node_;
    BindContext& context_;
    std::string path_;
    std::set<std::string, std::less<>> used_;
    bool listElement_ = false;  // this node is an element of a list
    bool rejected_ = false;     // the node itself had the wrong type: a list element is dropped
    int valuesWritten_ = 0;
};

// Writes compact JSON text straight into a string, in binding order. A binder made for a list
// element writes one value, or an object when the element binds keyed fields on it directly.
class JsonWriter final : public FieldBinder {
public:
    enum class Shape { Object, Element };
    JsonWriter(std::string& out, Shape shape);
    ~JsonWriter() override;  // closes the object, or writes null for an element that wrote nothing

    bool IsReading() const override { return false; }
    bool Has(std::string_view) const override { return false; }
    void Value(std::string_view key, bool& v) override;
    void Value(std::string_view key, int& v) override;
    void Value(std::string_view key, int64_t& v) override;
    void Value(std::string_view key, float& v) override;
    void Value(std::string_view key, double& v) override;
    void Value(std::string_view key, std::string& v) override;
    void Value(std::string_view key, glm::vec2& v) override;
    void Value(std::string_view key, glm::vec3& v) override;
    void Value(std::string_view key, glm::vec4& v) override;
    void Value(std::string_view key, glm::ivec2& v) override;
    void Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) override;
    void Array(std::string_view key, size_t size, const std::function<void(size_t)>& resize,
               const std::function<void(FieldBinder&, size_t)>& element) override;
    void AssetPath(std::string_view key, std::shared_ptr<Asset>& asset,
                   const std::function<bool(const Asset&)>& accepts, std::string_view expected) override;
    void ObjectPath(std::string_view key, const std::function<bool(GameObject*)>& assign,
                    std::string_view expected) override;
    void Report(std::string_view, std::string_view) override {}

private:
    void Key(std::string_view key);  // the separator and key before a value ("" for an element's value)
    template <class V> void Floats(std::string_view key, const V& v, int n);

    std::string& out_;
    Shape shape_;
    bool objectOpen_ = false;
    bool wroteAny_ = false;
};

// Parses JSON text without throwing, within the depth and size limits (engine/core/JsonText.h);
// comments are allowed in designer files.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error,
               std::size_t maxBytes = kMaxContentFileBytes);

}  // namespace engine
