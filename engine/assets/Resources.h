#pragma once
// Resources: assets loaded by path under the content folder, with a cache.
//
// "Parameters/GeneralParameters" reads content/Parameters/GeneralParameters.json, whose "type" names
// the asset type. Other files (sounds, images) are read by loaders registered per extension.
// Load<T> returns none, without an error, when the asset there is of another type. A missing file,
// bad JSON, a file beyond the size limits of engine/core/DataLimits.h or an unknown type is logged
// once and gives none.
#include "engine/assets/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path));
    }
    static std::shared_ptr<Asset> LoadAny(std::string_view path);
    static bool Exists(std::string_view path);

    // Parses a JSON asset from text as if it were the file at `path`, and caches it there.
    static std::shared_ptr<Asset> LoadFromText(std::string_view path, std::string_view text);
    // Puts an asset made in code into the cache at `path` (tests, generated assets).
    static void Add(std::string path, std::shared_ptr<Asset> asset);

    using FileLoader = std::function<std::shared_ptr<Asset>(const std::string& file)>;
    static void RegisterFileLoader(std::string extension, FileLoader loader);

    static void SetContentRoot(std::string dir);
    static const std::string& ContentRoot();
    // Every resource path under the content folder that a loader knows (JSON and registered media).
    static std::vector<std::string> ListAll();

    // Drops cached assets that nothing else holds.
    static size_t UnloadUnused();
    static size_t CachedCount();
    static void Clear();
};

}  // namespace engine
