/*
 * Replays recorded field steps into a fresh object by answering its binding calls in the recorded
 * order. Each call goes through Next, which hands out a step only if kind and key match. Nested
 * readers share one FieldReplay, so a mismatch at any depth marks the whole copy astray.
 */
#include "engine/assets/FieldImage.h"

#include "engine/assets/Resources.h"

namespace engine {

FieldImageReader::~FieldImageReader() {
    if (at_ != image_.steps.size()) replay_.astray = true;
}

const FieldStep* FieldImageReader::Next(std::string_view key, FieldStep::Kind kind) const {
    if (at_ < image_.steps.size()) {
        const FieldStep& s = image_.steps[at_];
        if (s.kind == kind && s.key == key) {
            // The position moves only on a match; after a mismatch the same step is still waiting.
            ++at_;
            return &s;
        }
    }
    replay_.astray = true;
    return nullptr;
}

bool FieldImageReader::Has(std::string_view key) const {
    const FieldStep* s = Next(key, FieldStep::Kind::Has);
    return s && s->taken;
}

void FieldImageReader::Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) {
    const FieldStep* s = Next(key, FieldStep::Kind::Struct);
    // A step not taken leaves the field's current value and is no mismatch.
    if (!s || !s->taken) return;
    FieldImageReader nested(s->nested.front(), replay_);
    bind(nested);
}

void FieldImageReader::Array(std::string_view key, size_t, const std::function<void(size_t)>& resize,
                             const std::function<void(FieldBinder&, size_t)>& element) {
    const FieldStep* s = Next(key, FieldStep::Kind::Array);
    if (!s) return;
    for (const FieldStep::ArrayCall& call : s->calls) {
        // A negative element marks a resize to n; otherwise n is the target index and element
        // picks the nested image. Three elements with one dropped replay as resize 3, elements 0
        // and 1, resize 2.
        if (call.element < 0) {
            resize(call.n);
            continue;
        }
        FieldImageReader e(s->nested[static_cast<size_t>(call.element)], replay_);
        element(e, call.n);
    }
}

// The asset is looked up again by its path, so a copy gets what the cache holds now; the type was
// checked, and any problem reported, when the image was recorded.
void FieldImageReader::AssetPath(std::string_view key, std::shared_ptr<Asset>& asset,
                                 const std::function<bool(const Asset&)>& accepts, std::string_view) {
    const FieldStep* s = Next(key, FieldStep::Kind::Asset);
    if (!s || !s->taken) return;
    const std::string& path = std::get<std::string>(s->value);
    // An empty path was recorded as "no asset", so it sets the field to null.
    std::shared_ptr<Asset> loaded = path.empty() ? nullptr : Resources::LoadAny(path);
    if (loaded && !accepts(*loaded)) loaded.reset();
    asset = std::move(loaded);
}

void FieldImageReader::ObjectPath(std::string_view key, const std::function<bool(GameObject*)>& assign,
                                  std::string_view) {
    const FieldStep* s = Next(key, FieldStep::Kind::Object);
    if (!s || s->refId < 0) return;
    // Only stored here. The callback from BindRef captures the field by reference, so the
    // component must still exist when it runs.
    replay_.pendingRefs[static_cast<size_t>(s->refId)] = assign;
}

}  // namespace engine
