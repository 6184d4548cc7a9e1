#include "engine/sdl/sdl_init.h"

#include <SDL.h>

#include <map>

namespace fh::sdl {

namespace {
std::map<uint32_t, int>& Counts() {
    static std::map<uint32_t, int> counts;
    return counts;
}
}  // namespace

bool Acquire(uint32_t flags) {
    int& n = Counts()[flags];
    if (n == 0 && SDL_InitSubSystem(flags) != 0) return false;
    ++n;
    return true;
}

void Release(uint32_t flags) {
    int& n = Counts()[flags];
    if (n <= 0) return;
    if (--n == 0) SDL_QuitSubSystem(flags);
}

}  // namespace fh::sdl
