#pragma once
// The difficulty tables of campaign maps (战役) and free conquest (自由), rows 0..10, and the texts that
// name and describe a difficulty grade.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

struct 难度等级 {
    int 玩家加成 = 0;  // attribute points of the player's leader at start
    int ai加成 = 0;    // attribute points of computer leaders at start
    float ai年度 = 0;  // attribute points computer leaders gain per year

    constexpr 难度等级() = default;
    constexpr 难度等级(int 玩家加成_, int ai加成_, float ai年度_)
        : 玩家加成(玩家加成_), ai加成(ai加成_), ai年度(ai年度_) {}

    static constexpr int kLevels = 11;
    static const std::array<难度等级, kLevels> 战役;
    static const std::array<难度等级, kLevels> 自由;

    // The row of difficulty lv (clamped to 0..10) of the free-conquest or the campaign table.
    static const 难度等级& Row(int lv, bool 自由征服);
    // The row a battle on map number mapId uses: free conquest below 100.
    static const 难度等级& ForMap(int mapId, int lv) { return Row(lv, mapId < 100); }

    // The description the level screen shows.
    static std::string Des(int lv, bool 自由征服);
    // The grade's name ("士伍" ... "天神", "炼狱" past them), a trial tier ("三重天") with td, and "难度"
    // after it with nd.
    static std::string 难度名(int n, bool nd, bool td);
    // The fixed texts above, for the glyph registry.
    static std::vector<std::string_view> Texts();
};

}  // namespace fh
