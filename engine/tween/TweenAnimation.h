#pragma once
// TweenAnimation: a tween described by designer fields on an object of a template. Its tween is
// made when the component starts (or at the first call below) and plays at once with `autoplay`;
// it stays alive after completing (no auto-kill) so code can Complete, Restart and Play it again.
// The tween moves the `target` object (this object when none) and dies with the component.
//
// kind: "Move", "LocalMove", "Scale", "Rotate", "LocalRotate" (vec3 `from`/`to`) or "Fade" (x of
// `from`/`to`: the "alpha" property registered for a component of the target, see
// PropertyRegistry). With `useFrom` the value is set to `from` when the tween (re)starts; with
// `relative`, `to` is an offset from the start value. `ease` is an ease name; `loops` -1 is endless;
// `loopType` "Restart" or "Yoyo"; `unscaled` plays on real time.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {

class TweenAnimation : public Component {
    ENGINE_TYPE_NAME(TweenAnimation)
public:
    void BindFields(FieldBinder& b) override;

    void Play();
    void Restart();
    void Complete();
    void Rewind();
    void Kill();
    TweenHandle Tween() const { return tween_; }

    std::string kind = "Move";
    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    bool useFrom = false;
    bool relative = false;
    float duration = 1.f;
    float delay = 0.f;
    std::string ease = "OutQuad";
    int loops = 1;
    std::string loopType = "Restart";
    bool autoplay = true;
    bool unscaled = false;
    Ref<GameObject> target;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    bool EnsureTween();
    TweenHandle MakeTween(GameObject* object);
    void ApplyFrom(GameObject* object);

    TweenHandle tween_;
    bool made_ = false;
};

// Registers TweenAnimation with the component registry.
void RegisterTweenTypes();

}  // namespace engine
