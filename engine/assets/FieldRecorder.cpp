/*
 * Forwards each binding call to a JsonReader and notes the outcome as a step in a FieldImage, in
 * call order. The reader does the lookups, checks and messages; the recorder learns what happened
 * by comparing the reader's written-value count, or its list of queued object references, before
 * and after the call. Nested fields get a recorder and an image of their own, stored inside the
 * parent step. Problems passed to Report go on to the reader and leave no step.
 */
#include "engine/assets/FieldRecorder.h"

#include "engine/assets/JsonBinder.h"

namespace engine {

// Const so that Has can record too: out_ is a reference, and the image it names stays writable.
FieldStep& FieldRecorder::Add(FieldStep::Kind kind, std::string_view key) const {
    FieldStep& s = out_.steps.emplace_back();
    s.kind = kind;
    s.key = std::string(key);
    return s;
}

template <class T> void FieldRecorder::Record(std::string_view key, T& v) {
    const int before = reader_.ValuesWritten();
    reader_.Value(key, v);
    FieldStep& s = Add(FieldStep::Kind::Value, key);
    s.taken = reader_.ValuesWritten() != before;
    // Copied after the reader has run, so an out-of-range integer is recorded as its clamped
    // value.
    if (s.taken) s.value = v;
}

bool FieldRecorder::Has(std::string_view key) const {
    const bool has = reader_.Has(key);
    Add(FieldStep::Kind::Has, key).taken = has;
    return has;
}

// The reader hands nested fields to the callback through a reader of their own (or itself, for a
// record that is a list element); each is recorded into an image of the step.
void FieldRecorder::Struct(std::string_view key, const std::function<void(FieldBinder&)>& bind) {
    const size_t at = out_.steps.size();
    // Added before the reader runs, so an absent key still leaves its step in binding order.
    Add(FieldStep::Kind::Struct, key);
    reader_.Struct(key, [&](FieldBinder& fields) {
        FieldImage image;
        // The cast holds because JsonReader hands its callbacks only JsonReaders. The id counter
        // is shared by reference, so ids stay unique across nesting levels.
        FieldRecorder nested(static_cast<JsonReader&>(fields), image, nextRefId_);
        bind(nested);
        out_.steps[at].taken = true;
        out_.steps[at].nested.push_back(std::move(image));
    });
}

void FieldRecorder::Array(std::string_view key, size_t size, const std::function<void(size_t)>& resize,
                          const std::function<void(FieldBinder&, size_t)>& element) {
    const size_t at = out_.steps.size();
    Add(FieldStep::Kind::Array, key);
    reader_.Array(
        key, size,
        [&](size_t n) {
            // A slot of -1 marks a resize. For three elements with the second rejected, calls
            // becomes {3,-1}, {0,0}, {1,1}, {1,2}, {2,-1}: the rejected element keeps its image,
            // and the next one reuses slot 1.
            out_.steps[at].calls.push_back({n, -1});
            resize(n);
        },
        [&](FieldBinder& e, size_t slot) {
            FieldImage image;
            FieldRecorder recorder(static_cast<JsonReader&>(e), image, nextRefId_);
            element(recorder, slot);
            FieldStep& s = out_.steps[at];
            s.calls.push_back({slot, static_cast<int>(s.nested.size())});
            s.nested.push_back(std::move(image));
        });
}

void FieldRecorder::AssetPath(std::string_view key, std::shared_ptr<Asset>& asset,
                              const std::function<bool(const Asset&)>& accepts, std::string_view expected) {
    const int before = reader_.ValuesWritten();
    reader_.AssetPath(key, asset, accepts, expected);
    FieldStep& s = Add(FieldStep::Kind::Asset, key);
    s.taken = reader_.ValuesWritten() != before;
    // An empty path or a failed load still counts as written, and is recorded as an empty string.
    if (s.taken) s.value = asset ? asset->Path() : std::string();
}

void FieldRecorder::ObjectPath(std::string_view key, const std::function<bool(GameObject*)>& assign,
                               std::string_view expected) {
    std::vector<ObjectRefRequest>& refs = reader_.Context().refs;
    const size_t before = refs.size();
    reader_.ObjectPath(key, assign, expected);
    FieldStep& s = Add(FieldStep::Kind::Object, key);
    if (refs.size() == before) return;
    // The same id goes on the step and on the request just queued, which ties the two together. A
    // call that queued nothing uses up no id.
    s.refId = nextRefId_++;
    refs.back().id = s.refId;
}

void FieldRecorder::Report(std::string_view key, std::string_view problem) { reader_.Report(key, problem); }

}  // namespace engine
