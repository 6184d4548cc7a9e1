#pragma once
// The item catalogue's names and the inventory operations on the profile's item counts. Each operation
// works on the profile the caller passes, or loads the profile itself and saves it when done.
// Use actions, pictures and descriptions belong to the game layer.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "records/player_data.h"

namespace fh {

class Item {
  public:
    // The highest seal tier.
    static constexpr int maxBL = 5;

    // Whether the id is in the catalogue (has a name).
    static bool InCatalogue(int id);
    // The item's name, or "物品" + id outside the catalogue.
    static std::string Name(int id);

    // Count held, 0 when absent. Loads the profile when none is given. A profile without an item
    // dictionary gets an empty one and is saved, also when it was given. A profile that cannot be read
    // counts 0 and is left as it is.
    static int GetNum(int id, const Ref<PlayerData>& pd0 = nullptr);
    // Adds the (id, amount) pairs of x; ids outside the catalogue and amounts of 0 or less are skipped, a
    // last unpaired entry is ignored, counts stop at the largest int. Saves only a profile it loaded.
    static Result<void> Add(const Ref<PlayerData>& pd0, const std::vector<int>& x);
    // Removes n when at least n are held (a negative n removes and adds nothing). Saves only a profile it
    // loaded, and only on success.
    static bool Remove(int id, int n, const Ref<PlayerData>& pd0 = nullptr);

    // Seal beasts by kind 0..6.
    static const char* Beast(int kind);
};

}  // namespace fh
