#pragma once
// The test map built in code: eight cities of three factions and neutral ones, every road under 15
// long, and a battle set up on it without a window. Every battle test can start from here.
//
//   fixture::试验战场 b;              // set up, campaign rules, difficulty 0
//   b.o().listC[0]->出兵(...);  b.帧(60);

#include <filesystem>
#include <memory>
#include <string>

#include "game/battle/headless_battle.h"
#include "records/map_record.h"
#include "support/temp_dirs.h"

namespace fh::fixture {

// City ids of the test map, in listCd order.
enum 试验城 : int { 洛阳, 许昌, 长安, 汉中, 建业, 宛城, 襄阳, 寿春, k城数 };

inline constexpr int k试验地图号 = 0;

// A fresh copy of the map: 洛阳 and 许昌 of faction 1 (the player), 长安 and 汉中 of 2, 建业 of 3,
// 宛城, 襄阳 and 寿春 unowned; a faction list of four entries (0 to 3) with named roster leaders.
Ref<战役> 试验地图();

// Writes the map as package map number map->id, the way the editor saves shipped maps.
void 写入试验地图(const std::filesystem::path& packageDir, const Ref<战役>& map = 试验地图());

struct 选项 {
    uint64_t seed = 1;
    int 战役模式 = 1;  // campaign rules: the map's player leads, no faction choice
    int 难度 = 0;
    // Fresh temporary data folders for the battle (the manager's start-up writes a profile there);
    // off when the test has set its own folders.
    bool 临时目录 = true;
};

// Temporary data folders made before a battle's scene (a base listed first), so the manager's first
// frame already writes its profile there; none when `on` is false.
struct 试验目录 {
    explicit 试验目录(bool on);
    std::unique_ptr<test::临时数据目录> dirs;
};

// A battle on a map, set up as the screens do (seeded first); fails the test when the set-up fails.
class 试验战场 : private 试验目录, public 无窗战场 {
  public:
    explicit 试验战场(Ref<战役> map = 试验地图(), 选项 opt = {});
    explicit 试验战场(选项 opt) : 试验战场(试验地图(), opt) {}
    ~试验战场();
    // n frames of 1/60 s.
    void 帧(int n = 1);
    Ref<战役> map;
};

}  // namespace fh::fixture
