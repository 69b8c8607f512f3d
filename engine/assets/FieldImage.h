#pragma once
// FieldImage: what one binding of a component's fields took from designer data, step by step in
// binding order, so that later copies bind the same values without the JSON: no lookups by name,
// no type checks and no messages (those were logged when the image was recorded).
//
// FieldImageReader replays an image into a fresh component through the component's own
// BindFields. Each step is matched by its kind and key; when a binding asks for something the
// image does not hold at that point, the replay is marked as gone astray and the caller builds
// the copy from the JSON instead.
#include "engine/assets/FieldBinder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct FieldImage;

struct FieldStep {
    enum class Kind : std::uint8_t { Has, Value, Struct, Array, Asset, Object };
    using Value = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, glm::vec2, glm::vec3,
                               glm::vec4, glm::ivec2>;
    // One call an array binding made: resize(n), or element(slot) with the image at `element`.
    struct ArrayCall {
        size_t n = 0;
        int element = -1;
    };

    Kind kind = Kind::Value;
    // Has: the answer. Value and Asset: the data gave the field a value. Struct: its fields bound.
    bool taken = false;
    std::string key;
    Value value;        // Value: the value read; Asset: the asset's path ("" for none)
    int refId = -1;     // Object: the reference request, resolved when the tree is complete
    std::vector<FieldImage> nested;  // Struct: its fields; Array: one image per element call
    std::vector<ArrayCall> calls;    // Array
};

struct FieldImage {
    std::vector<FieldStep> steps;
};

// The state one copy's replay shares across its components: the references waiting for their
// objects, and whether any binding went another way than recorded.
struct FieldReplay {
    explicit FieldReplay(size_t refCount) : pendingRefs(refCount) {}
    std::vector<std::function<bool(GameObject*)>> pendingRefs;  // by request id
    bool astray = false;
};

class FieldImageReader final : public FieldBinder {
public:
    FieldImageReader(const FieldImage& image, FieldReplay& replay) : image_(image), replay_(replay) {}
    // A binding that stopped before the end of its image went astray too.
    ~FieldImageReader() override;

    bool IsReading() const override { return true; }
    bool Has(std::string_view key) const override;
    void Value(std::string_view key, bool& v) override { Take(key, v); }
    void Value(std::string_view key, int& v) override { Take(key, v); }
    void Value(std::string_view key, int64_t& v) override { Take(key, v); }
    void Value(std::string_view key, float& v) override { Take(key, v); }
    void Value(std::string_view key, double& v) override { Take(key, v); }
    void Value(std::string_view key, std::string& v) override { Take(key, v); }
    void Value(std::string_view key, glm::vec2& v) override { Take(key, v); }
    void Value(std::string_view key, glm::vec3& v) override { Take(key, v); }
    void Value(std::string_view key, glm::vec4& v) override { Take(key, v); }
    void Value(std::string_view key, glm::ivec2& v) override { Take(key, v); }
    void Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) override;
    void Array(std::string_view key, size_t size, const std::function<void(size_t)>& resize,
               const std::function<void(FieldBinder&, size_t)>& element) override;
    void AssetPath(std::string_view key, std::shared_ptr<Asset>& asset,
                   const std::function<bool(const Asset&)>& accepts, std::string_view expected) override;
    void ObjectPath(std::string_view key, const std::function<bool(GameObject*)>& assign,
                    std::string_view expected) override;
    void Report(std::string_view, std::string_view) override {}

private:
    const FieldStep* Next(std::string_view key, FieldStep::Kind kind) const;
    template <class T> void Take(std::string_view key, T& v) {
        const FieldStep* s = Next(key, FieldStep::Kind::Value);
        if (!s || !s->taken) return;
        if (const T* value = std::get_if<T>(&s->value)) {
            v = *value;
        } else {
            replay_.astray = true;
        }
    }

    const FieldImage& image_;
    FieldReplay& replay_;
    mutable size_t at_ = 0;
};

}  // namespace engine
