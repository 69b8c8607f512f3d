/*
 * Supplies components and assets whose visible state lets runtime tests check hook order and field
 * binding. Recorder writes its lifecycle hooks to the journal, while Fielded and TuningAsset
 * expose their fields under string keys through BindFields. RegisterTestTypes registers the types
 * and also clears the journal, so calling it in the middle of a test discards what was recorded.
 */
#pragma once
// Small components that record what happens to them, shared by the runtime tests.
#include "engine/assets/Asset.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine::testing {

// Every hook appends "<name>:<hook>" to one shared journal.
std::vector<std::string>& Journal();

// Entries use the tag's value at the moment a hook runs: with the default, creation is logged as
// "r:created", and changing the tag later leaves older entries as they were.
class Recorder : public Component {
    ENGINE_TYPE_NAME(Recorder)
public:
    std::string tag = "r";
    int updates = 0;
    int physicsSteps = 0;
    void BindFields(FieldBinder& b) override { Bind(b, "tag", tag); }

protected:
    void OnCreated() override { Journal().push_back(tag + ":created"); }
    void OnActivated() override { Journal().push_back(tag + ":activated"); }
    void OnStarted() override { Journal().push_back(tag + ":started"); }
    // Counted instead of journalled, so the number of frames a test runs doesn't change the
    // journal it compares.
    void OnUpdate() override { ++updates; }
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnDeactivated() override { Journal().push_back(tag + ":deactivated"); }
    void OnDestroyed() override { Journal().push_back(tag + ":destroyed"); }
};

// Fields of every kind, for binding tests.
class Fielded : public Component {
    ENGINE_TYPE_NAME(Fielded)
public:
    // The scalar defaults are not zero, so a field that binding left alone can be told from one it
    // set to zero.
    int count = 1;
    float speed = 2.f;
    std::string title = "none";
    std::vector<int> steps;
    glm::vec4 color{1.f};
    Ref<GameObject> target;
    Ref<Recorder> recorder;
    void BindFields(FieldBinder& b) override {
        Bind(b, "count", count);
        Bind(b, "speed", speed);
        Bind(b, "title", title);
        Bind(b, "steps", steps);
        Bind(b, "color", color);
        Bind(b, "target", target);
        Bind(b, "recorder", recorder);
    }
};

class TuningAsset : public Asset {
    ENGINE_TYPE_NAME(TuningAsset)
public:
    int kills = 10;
    std::shared_ptr<Template> popup;
    void BindFields(FieldBinder& b) override;
};

class OtherAsset : public Asset {
    ENGINE_TYPE_NAME(OtherAsset)
};

void RegisterTestTypes();

}  // namespace engine::testing
