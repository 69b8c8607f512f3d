/*
 * Turns the designer's fields into one tween and forwards play control to it. EnsureTween builds
 * the tween at the first call, from OnStarted or a control method, and made_ stops a second build.
 * Fields such as duration and ease are handed over at that moment, so changing them later does not
 * reach the tween; from is read whenever ApplyFrom runs.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PropertyRegistry.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenAnimation::BindFields(FieldBinder& b) {
    Component::BindFields(b);
    Bind(b, "kind", kind);
    Bind(b, "from", from);
    Bind(b, "to", to);
    Bind(b, "useFrom", useFrom);
    Bind(b, "relative", relative);
    Bind(b, "duration", duration);
    Bind(b, "delay", delay);
    Bind(b, "ease", ease);
    Bind(b, "loops", loops);
    Bind(b, "loopType", loopType);
    Bind(b, "autoplay", autoplay);
    Bind(b, "unscaled", unscaled);
    Bind(b, "target", target);
}

void TweenAnimation::OnStarted() {
    if (!autoplay || made_) return;
    // The tween is made first but reads its start value only when it starts, so the from value
    // written here is what it captures; during a delay the object already shows it.
    if (EnsureTween()) ApplyFrom(target ? target.Get() : GetGameObject());
}

// The target may be another object that outlives this component, so the tween has to be killed
// here.
void TweenAnimation::OnDestroyed() { tween_.Kill(); }

void TweenAnimation::ApplyFrom(GameObject* object) {
    if (!useFrom || !object) return;
    if (kind == "Move") object->GetTransform()->SetPosition(from);
    else if (kind == "LocalMove") object->GetTransform()->SetLocalPosition(from);
    else if (kind == "Scale") object->GetTransform()->SetLocalScale(from);
    else if (kind == "Rotate") object->GetTransform()->SetEulerAngles(from);
    else if (kind == "LocalRotate") object->GetTransform()->SetLocalEulerAngles(from);
    else if (kind == "Fade") {
        if (auto p = PropertyRegistry::BindAny(object, "alpha")) p.Set(glm::vec4(from.x));
    }
}

TweenHandle TweenAnimation::MakeTween(GameObject* object) {
    Transform* t = object->GetTransform();
    if (kind == "Move") return Tweens::Move(t, to, duration);
    if (kind == "LocalMove") return Tweens::LocalMove(t, to, duration);
    if (kind == "Scale") return Tweens::Scale(t, to, duration);
    if (kind == "Rotate") return Tweens::Rotate(t, to, duration);
    if (kind == "LocalRotate") return Tweens::LocalRotate(t, to, duration);
    if (kind == "Fade") {
        const PropertyBinding p = PropertyRegistry::BindAny(object, "alpha");
        if (!p) {
            Log::Error("TweenAnimation '{}': no component with an alpha on '{}'", Name(), object->Name());
            return {};
        }
        // The lambdas copy the binding, whose accessor pointer stays good because the registry
        // does not move its entries. A float property takes only x, so the other three parts are
        // ignored.
        return Tweens::Fade(
            p.component, [p] { return p.Get().x; }, [p](float a) { p.Set(glm::vec4(a)); }, to.x, duration);
    }
    Log::Error("TweenAnimation on '{}': unknown kind '{}'", object->Name(), kind);
    return {};
}

bool TweenAnimation::EnsureTween() {
    if (made_) return tween_.IsActive();
    // Set before the work, so a missing target or an unknown kind is not tried again on later
    // calls.
    made_ = true;
    GameObject* object = target ? target.Get() : GetGameObject();
    if (!object) return false;
    tween_ = MakeTween(object);
    tween_.SetEase(EaseFromName(ease))
        .SetDelay(delay)
        .SetLoops(loops, loopType == "Yoyo" ? LoopType::Yoyo : LoopType::Restart)
        .SetRelative(relative)
        .SetUpdate(unscaled)
        .SetAutoKill(false);
    // An unknown loop type has already been treated as Restart above; this only reports it.
    if (loopType != "Restart" && loopType != "Yoyo") Log::Warning("TweenAnimation: unknown loop type '{}'", loopType);
    return tween_.IsActive();
}

void TweenAnimation::Play() {
    if (!made_) {
        if (EnsureTween()) ApplyFrom(target ? target.Get() : GetGameObject());
        return;
    }
    tween_.Play();
}

void TweenAnimation::Restart() {
    const bool fresh = !made_;
    if (!EnsureTween()) return;
    ApplyFrom(target ? target.Get() : GetGameObject());
    // A tween made just now is already at its beginning; only an older one has to be sent back.
    if (!fresh) tween_.Restart();
}

void TweenAnimation::Complete() {
    if (EnsureTween()) tween_.Complete();
}

void TweenAnimation::Rewind() {
    if (EnsureTween()) tween_.Rewind();
}

void TweenAnimation::Kill() {
    // Set even when no tween exists, so neither autoplay nor a later call builds one after Kill.
    made_ = true;
    tween_.Kill();
}

void RegisterTweenTypes() {
    ComponentRegistry::Register<TweenAnimation>();
    Tweens::Install();
}

}  // namespace engine
