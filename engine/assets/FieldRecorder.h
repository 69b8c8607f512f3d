#pragma once
// FieldRecorder: binds a component from designer data through a JsonReader, as any load does
// (same values, same messages), and writes down what each binding call took into a FieldImage
// for FieldImageReader to replay. Internal to template building: include only from .cpp files.
#include "engine/assets/FieldImage.h"

namespace engine {

class JsonReader;

class FieldRecorder final : public FieldBinder {
public:
    // `nextRefId` numbers the object references requested through this recorder.
    FieldRecorder(JsonReader& reader, FieldImage& out, int& nextRefId)
        : reader_(reader), out_(out), nextRefId_(nextRefId) {}

    bool IsReading() const override { return true; }
    bool Has(std::string_view key) const override;
    void Value(std::string_view key, bool& v) override { Record(key, v); }
    void Value(std::string_view key, int& v) override { Record(key, v); }
    void Value(std::string_view key, int64_t& v) override { Record(key, v); }
    void Value(std::string_view key, float& v) override { Record(key, v); }
    void Value(std::string_view key, double& v) override { Record(key, v); }
    void Value(std::string_view key, std::string& v) override { Record(key, v); }
    void Value(std::string_view key, glm::vec2& v) override { Record(key, v); }
    void Value(std::string_view key, glm::vec3& v) override { Record(key, v); }
    void Value(std::string_view key, glm::vec4& v) override { Record(key, v); }
    void Value(std::string_view key, glm::ivec2& v) override { Record(key, v); }
    void Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) override;
    void Array(std::string_view key, size_t size, const std::function<void(size_t)>& resize,
               const std::function<void(FieldBinder&, size_t)>& element) override;
    void AssetPath(std::string_view key, std::shared_ptr<Asset>& asset,
                   const std::function<bool(const Asset&)>& accepts, std::string_view expected) override;
    void ObjectPath(std::string_view key, const std::function<bool(GameObject*)>& assign,
                    std::string_view expected) override;
    void Report(std::string_view key, std::string_view problem) override;

private:
    FieldStep& Add(FieldStep::Kind kind, std::string_view key) const;
    template <class T> void Record(std::string_view key, T& v);

    JsonReader& reader_;
    FieldImage& out_;
    int& nextRefId_;
};

}  // namespace engine
