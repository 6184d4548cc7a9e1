/*
 * Counts how many holders each SDL subsystem mask has, so that SDL starts it for the first and
 * quits it with the last, and routes the device layer's sleep and clipboard calls to SDL.
 */
#include "engine/sdl/sdl_init.h"

#include <SDL.h>

#include <map>
#include <string>

#include "engine/core/device.h"

namespace fh::sdl {

namespace {
std::map<uint32_t, int>& Counts() {
    static std::map<uint32_t, int> counts;
    return counts;
}
}  // namespace

bool Acquire(uint32_t flags) {
    // Counted per exact mask: what was acquired as A|B must be released as A|B, not as A and then
    // B.
    int& n = Counts()[flags];
    // A failed start leaves the count at 0, so the next call tries again.
    if (n == 0 && SDL_InitSubSystem(flags) != 0) return false;
    ++n;
    return true;
}

void Release(uint32_t flags) {
    int& n = Counts()[flags];
    if (n <= 0) return;
    if (--n == 0) SDL_QuitSubSystem(flags);
}

void InstallDeviceHooks() {
    // Keep-awake during a match turns the screen saver off; any other value gives it back.
    Device::InstallSleepHook([](int v) {
        if (v == Device::kNeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    });
    Device::InstallClipboardHooks({[](const std::string& s) { SDL_SetClipboardText(s.c_str()); },
                                   []() {
                                       char* t = SDL_GetClipboardText();
                                       std::string s = t ? t : "";
                                       // SDL hands over ownership of the text, so it is copied
                                       // first and then freed.
                                       SDL_free(t);
                                       return s;
                                   }});
}

}  // namespace fh::sdl
