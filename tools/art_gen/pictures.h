#pragma once
// The pictures of the game painted from their list entries.

#include <cstdint>
#include <vector>

#include "game/battle/art_paths.h"

namespace fh::art {

struct 尺寸 {
    int w, h;
};
// The pixel size of a kind of picture.
尺寸 SizeOf(资源::图类 k);

// PNG bytes of one picture.
std::vector<uint8_t> 画(const 资源::图& g);

}  // namespace fh::art
