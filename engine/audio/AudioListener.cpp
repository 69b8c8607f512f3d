/*
 * Copies the transform's position, forward and up to the device's shared listener; an object
 * without a transform leaves the listener as it was.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Transform.h"

namespace engine {

void AudioListener::OnActivated() { Follow(); }
void AudioListener::OnLateUpdate() { Follow(); }

void AudioListener::Follow() {
    const Transform* t = GetTransform();
    if (!t) return;
    AudioDevice::SetListenerPosition(t->Position());
    AudioDevice::SetListenerOrientation(t->Forward(), t->Up());
}

}  // namespace engine
