/*
 * Turns a content path without extension into a shared asset and caches it, so later requests for
 * that path get the same object. A request tries the cache, then a .json file under the content
 * root, then the registered loaders. JSON assets are created by their "type" name and bind their
 * fields through a JsonReader, which may call back into LoadAny for the assets they refer to. The
 * cache, root and loaders live in one static State. Entries stay cached until they are replaced,
 * cleared or found unused.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/JsonBinder.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace engine {
namespace fs = std::filesystem;

namespace {

struct State {
    std::string root;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
    std::map<std::string, Resources::FileLoader> loaders;  // by extension, with the dot
};

// Built on first use, so it is ready even for calls made while other static objects are being set
// up. An environment variable that is unset or empty gives "content".
State& S() {
    static State state = [] {
        State s;
        const char* env = std::getenv("CORVANE_CONTENT_DIR");
        s.root = env && *env ? env : "content";
        return s;
    }();
    return state;
}

std::shared_ptr<Asset> FromDocument(std::string_view path, const json& doc, const std::string& source) {
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        Log::Once(LogLevel::Error, fmt::format("{}: an asset file needs a \"type\" string", source));
        return nullptr;
    }
    const std::string type = doc["type"].get<std::string>();
    auto asset = AssetRegistry::Create(type);
    if (!asset) {
        Log::Once(LogLevel::Error, fmt::format("{}: unknown asset type '{}'", source, type));
        return nullptr;
    }
    // If A refers to B and B back to A, then loading B while A binds finds A in the cache. B
    // therefore gets the right object, but one whose fields may not all be set yet.
    asset->SetIdentity(std::string(path));
    // Cached before its fields bind, so that assets referring to each other load once.
    S().cache[std::string(path)] = asset;
    BindContext context{source, {}, true};
    JsonReader reader(doc, context, "");
    asset->BindFields(reader);
    asset->OnLoaded(doc);
    // The type was read straight from the document, not through the reader, so it has to be
    // allowed by name. Problems with single fields do not fail the load.
    if (type != "Template") reader.ReportUnusedKeys({"type"});
    return asset;
}

std::shared_ptr<Asset> FromText(std::string_view path, std::string_view text) {
    json doc;
    std::string error;
    const std::string source = std::string(path) + ".json";
    if (!ParseJson(text, doc, error)) {
        Log::Once(LogLevel::Error, fmt::format("{}: cannot be read: {}", source, error));
        return nullptr;
    }
    return FromDocument(path, doc, source);
}

std::shared_ptr<Asset> LoadJsonFile(std::string_view path, const std::string& file) {
    std::string text, error;
    if (!ReadTextFile(file, kMaxContentFileBytes, text, error)) {
        Log::Once(LogLevel::Error, fmt::format("Resources: cannot read '{}': {}", file, error));
        return nullptr;
    }
    return FromText(path, text);
}

}  // namespace

std::shared_ptr<Asset> Resources::LoadAny(std::string_view path) {
    if (auto it = S().cache.find(path); it != S().cache.end()) return it->second;
    const std::string base = S().root + "/" + std::string(path);
    // A .json file wins over a media file of the same name.
    if (fs::exists(base + ".json")) return LoadJsonFile(path, base + ".json");
    // Goes in extension order, and the first file that exists decides: if it is too large or its
    // loader fails, no other extension is tried. Failures are not cached, so a later call tries
    // again.
    for (auto& [ext, loader] : S().loaders) {
        if (!fs::exists(base + ext)) continue;
        std::error_code ec;
        // A file of exactly the limit is accepted, and if the size can't be read the loader still
        // runs.
        if (const auto size = fs::file_size(base + ext, ec); !ec && size > kMaxMediaFileBytes) {
            Log::Once(LogLevel::Error, fmt::format("Resources: cannot read '{}{}': {} bytes, more than the limit of {}",
                                                   base, ext, size, kMaxMediaFileBytes));
            return nullptr;
        }
        auto asset = loader(base + ext);
        if (!asset) return nullptr;
        asset->SetIdentity(std::string(path));
        S().cache[std::string(path)] = asset;
        return asset;
    }
    Log::Once(LogLevel::Warning, fmt::format("Resources: no asset at '{}'", path));
    return nullptr;
}

// Looks for an entry or a file only; true does not promise that the file will load.
bool Resources::Exists(std::string_view path) {
    if (S().cache.count(path)) return true;
    const std::string base = S().root + "/" + std::string(path);
    if (fs::exists(base + ".json")) return true;
    for (auto& [ext, loader] : S().loaders) {
        if (fs::exists(base + ext)) return true;
    }
    return false;
}

// A successful load replaces the entry cached at this path; holders of the earlier asset keep
// theirs.
std::shared_ptr<Asset> Resources::LoadFromText(std::string_view path, std::string_view text) {
    return FromText(path, text);
}

void Resources::Add(std::string path, std::shared_ptr<Asset> asset) {
    // Must come before the next line, which moves path away.
    if (asset) asset->SetIdentity(path);
    S().cache[std::move(path)] = std::move(asset);
}

// The extension includes the dot, since it is appended to the path as is and compared with the one
// the file system reports.
void Resources::RegisterFileLoader(std::string extension, FileLoader loader) {
    S().loaders[std::move(extension)] = std::move(loader);
}

// Assets already cached stay, and are still found first.
void Resources::SetContentRoot(std::string dir) { S().root = std::move(dir); }
const std::string& Resources::ContentRoot() { return S().root; }

std::vector<std::string> Resources::ListAll() {
    std::vector<std::string> out;
    std::error_code ec;
    // A missing root gives an empty list, and an error on the way ends the walk with what was
    // found so far.
    for (auto it = fs::recursive_directory_iterator(S().root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        if (ext != ".json" && !S().loaders.count(ext)) continue;
        std::string rel = fs::relative(it->path(), S().root).string();
        // Drops the extension to give the form LoadAny takes, so "ui/icon.png" becomes "ui/icon".
        // Files that differ only in extension give the same name twice.
        out.push_back(rel.substr(0, rel.size() - ext.size()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

size_t Resources::UnloadUnused() {
    size_t released = 0;
    // Releasing one asset can free others it held, so repeat until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = S().cache.begin(); it != S().cache.end();) {
            // A count of 1 means only the cache holds the asset. If "b" holds "a", the first pass
            // skips "a" at count 2 and releases "b", the second releases "a", and the third
            // changes nothing.
            if (it->second.use_count() == 1) {
                it = S().cache.erase(it);
                ++released;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return released;
}

size_t Resources::CachedCount() { return S().cache.size(); }

// The root and loaders stay, and assets held elsewhere live on outside the cache.
void Resources::Clear() { S().cache.clear(); }

}  // namespace engine
