#pragma once
// The player's diplomacy with one faction, as the faction screen offers it: the world shares of a
// faction, its attitude toward an alliance with the player, the gift's price and the gift itself. The
// screen shows these; the alliance and the break are the manager's own (全局::Add同盟, 全局::断盟).

#include <cstdint>

namespace fh {

class 全局;
struct 国x;

// Whole percent of the world total T that x is. Troops: x / (T / 1000) / 10 from T = 1000 on;
// recruits and population round T up first: x / ((T + 1000) / 1000) / 10; below 1000 all three take
// x × 100 / (T + 1). A total that leaves nothing to divide by gives 0.
int 兵力占比(int64_t x, int64_t T);
int 征兵占比(int64_t x, int64_t T);

// Faction n's attitude toward an alliance with the player (stored × 100): −10000 while fewer than
// three factions are ranked, the player ranks first, or n or the player is no faction; else n's
// relation to the player, less 3000 per ally of the player, less 1000, and a term up to ±3000 for the
// strength of the weaker side against the stronger. An alliance needs at least 1.
int 结盟态度(const 全局& o, int n);

// The gift's price for a faction g: grows with the battle's length, the difficulty and g's population.
int 礼物花费(const 全局& o, const 国x& g);

// The player gives faction n `花费` gold, and n's relation to the player grows by 500 scaled by the
// player's effect 84, up to 10000. False (nothing changed) when the player's gold misses the price, n
// is the player, 0 or no faction, or the price is negative.
bool 送礼(全局& o, int n, int 花费);

}  // namespace fh
