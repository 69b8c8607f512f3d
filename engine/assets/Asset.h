#pragma once
// Asset: designer data loaded by resource path (one JSON file under content/, or a media file).
// The asset's name is its file name; assets are shared and read-only while the game runs.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldBinder;

class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    void SetIdentity(std::string path);

    virtual std::string_view GetTypeName() const = 0;
    // Binds the designer fields (JSON assets). Call the base class's first.
    virtual void BindFields(FieldBinder&) {}
    // Runs after the fields are bound, with the whole document (templates keep it).
    virtual void OnLoaded(const nlohmann::json&) {}

private:
    std::string name_;
    std::string path_;
};

// Factories of the JSON asset types, by type name.
class AssetRegistry {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;
    template <class T> static void Register() {
        Register(T::TypeName, [] { return std::make_shared<T>(); });
    }
    static void Register(std::string_view typeName, Factory factory);
    static std::shared_ptr<Asset> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
};

}  // namespace engine

// Declares the registered type name of an asset or component class inside its body.
#define ENGINE_TYPE_NAME(Type)                          \
public:                                                 \
    static constexpr std::string_view TypeName = #Type; \
    std::string_view GetTypeName() const override { return TypeName; }
