#include "Analytics/AnalyticsInitializer.h"

#include "Analytics/FB_Analytics.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Ostrel::Analytics::Helpers {

engine::GameObject* AnalyticsInitializer::Init() {
    // Built detached and then made persistent, so it is never a root of a content scene, even for
    // a moment; its hooks run once it joins the persistent scene.
    engine::GameObject* object = engine::GameObject::CreateDetached("[Analytics]");
    object->AddComponent<FB_Analytics>();
    engine::DontDestroyOnLoad(object);
    return object;
}

}  // namespace Ostrel::Analytics::Helpers
