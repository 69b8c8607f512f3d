#include "engine/audio/AudioTypes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

int g_updateHook = -1;

std::shared_ptr<Asset> LoadClip(const std::string& file) {
    auto clip = AudioClip::Load(file);
    // A clip that does not decode has logged why; it loads as none.
    return clip->IsEmpty() ? nullptr : clip;
}

}  // namespace

void RegisterAudioTypes() {
    ComponentRegistry::Register<AudioSource>();
    ComponentRegistry::Register<AudioListener>();
    Resources::RegisterFileLoader(".wav", LoadClip);
    Resources::RegisterFileLoader(".ogg", LoadClip);
    // Replaced on each call so that exactly one update hook runs, even after the hooks were cleared.
    FrameLoop::RemoveHook(g_updateHook);
    g_updateHook = FrameLoop::AddHook(FramePhase::EndOfFrame, [] { AudioDevice::Update(Time::UnscaledDeltaTime()); });
    FrameLoop::AddResetHook(&g_updateHook, [] { AudioDevice::Reset(); });
}

}  // namespace engine
