/*
 * Holds one shared device pointer, null until setLoader fills it; it is not owned here.
 */
#include "engine/audio/AudioDevice.h"

namespace eng {

namespace {
AudioDevice* clipLoader = nullptr;
}  // namespace

AudioDevice* AudioDevice::loader() { return clipLoader; }
void AudioDevice::setLoader(AudioDevice* device) { clipLoader = device; }

}  // namespace eng
