#pragma once
// The random picks of the trial map's set-up, apart so that their rules can be checked on any map.

namespace fh {

class 全局;
class 城;

// The door city of "混沌世界": one city drawn uniformly.
int 试炼门城(const 全局& o);
// The player's start city: drawn until its squared distance to the door city reaches a threshold that
// starts at 370 and falls by 30 after every failed draw. Never the door city itself when the map holds
// another city.
int 试炼起点(const 全局& o, int doorId);

// What a trial trait sets up for computer faction k placed in city c (door: the door city), by trait id:
// automatic active skills, visibility, courage and zeal, walls.
void 试炼特质设置(全局& o, int k, 城& c, 城& door, int traitId);

}  // namespace fh
