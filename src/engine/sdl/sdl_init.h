// Reference-counted SDL subsystems, so a window, the audio and tests can start and stop them in any order.
#pragma once

#include <cstdint>

namespace fh::sdl {

// SDL_InitSubSystem on the first request of each flag; false (SDL_GetError tells why) on failure.
bool Acquire(uint32_t flags);
void Release(uint32_t flags);

// Points the device's screen sleep time-out and clipboard at SDL (needs the video subsystem).
void InstallDeviceHooks();

}  // namespace fh::sdl
