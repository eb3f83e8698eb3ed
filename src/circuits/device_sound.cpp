/*
 * Looks up the scene's Sound on each call and plays the effect through it.
 */
#include "circuits/device_sound.h"

#include "engine/core/scene.h"
#include "presentation/sound.h"

namespace nal {

void play_effect(Scene& scene, const std::string& effect) {
    if (Sound* sound = Sound::find(scene)) sound->PlayEffect(effect, false);
}

}  // namespace nal
