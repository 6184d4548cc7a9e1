#pragma once
// One battle as a line of the battle log: who attacked whom, where, with how many men and losses, and how
// it ended.

#include <string>

#include "engine/core/vec.h"

namespace fh {

class 城;

struct 战报 {
    int 进攻 = 0;
    int 防守 = 0;
    int 进攻人数 = 0;
    int 防守人数 = 0;
    int 进攻伤亡 = 0;
    int 防守伤亡 = 0;
    int 结局 = 0;  // 1 the attacker won, -1 the defender won, 0 both sides were destroyed
    int 时间 = 0;  // game seconds from the map's start year
    std::string 城市;
    std::string 位置;  // direction from 城市, empty at the city itself

    // With a city the battle was at it; else the nearest active city within 100 names the place (none:
    // 城市 and 位置 stay empty and the sentence names no place).
    战报(int 进攻, int 防守, int 进攻人数, int 防守人数, int 进攻伤亡, int 防守伤亡, int 结局, const 城* 城市,
         Vec3 v);
    static std::string GetDir(Vec3 v0, Vec3 v);
    std::string GetDes() const;
};

}  // namespace fh
