#include "game/battle/fixture_map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/global.h"
#include "records/map_load.h"

namespace fh::fixture {

namespace {
struct 城表项 {
    const char* name;
    float x, y;
    int owner, 兵力, 人口, 类型;
};
constexpr 城表项 k城[k城数] = {
    {"洛阳", 0, 0, 1, 5000, 200000, 1},   {"许昌", 6, 2, 1, 2000, 80000, 0},
    {"长安", -7, 1, 2, 4000, 150000, 1},  {"汉中", -12, -5, 2, 1500, 60000, 0},
    {"建业", 12, -4, 3, 3000, 120000, 1}, {"宛城", 3, -6, 0, 800, 50000, 0},
    {"襄阳", -3, -10, 0, 1200, 70000, 0}, {"寿春", 10, 6, 0, 600, 40000, 0},
};
constexpr const char* k领袖[4] = {"", "刘备", "曹操", "孙权"};
}  // namespace

Ref<战役> 试验地图() {
    auto m = New<战役>();
    m->name = "试验地图";
    m->author = "";
    m->创建时间 = DateTime{};
    m->id = k试验地图号;
    m->player = 1;
    m->起始时间 = 190;
    for (const 城表项& e : k城) {
        auto c = New<城Data>();
        c->nameX = e.name;
        c->位置x = e.x;
        c->位置y = e.y;
        c->所属 = e.owner;
        c->兵力 = e.兵力;
        c->基础max = 8000;
        c->实际max = 8000;
        c->人口 = e.人口;
        c->类型 = e.类型;
        c->最大城防 = c->城防 = e.类型 == 1 ? 1000 : 0;
        c->征兵速率 = 10;
        c->税金 = 100;
        m->listCd->push_back(c);
    }
    for (int id = 0; id < 4; ++id) {
        auto p = New<Person>();
        p->NameX = k领袖[id];
        p->mode = 1;
        for (int i = 0; i < 6; ++i) (*p->属性)[static_cast<size_t>(i)] = 20 + 5 * id;
        auto g = New<国x>(id, 0, 0, id == 0 ? Ref<Person>() : p);
        g->金 = 1000;
        m->listGx->push_back(g);
    }
    return m;
}

临时数据目录::临时数据目录(const std::string& tag) {
    Log::SetStderr(false);
    root = std::filesystem::temp_directory_path() / ("fh-" + tag + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    privateDir = root / "private";
    packageDir = root / "package";
    std::filesystem::create_directories(privateDir);
    std::filesystem::create_directories(packageDir);
    SetPrivateDataDir(privateDir);
    SetPackageDataDir(packageDir);
    Prefs::Reload();
}

临时数据目录::~临时数据目录() {
    ResetDataDirs();
    Log::SetStderr(true);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

void 写入试验地图(const std::filesystem::path& packageDir, const Ref<战役>& map) {
    auto r = Save战役(map, packageDir);
    ASSERT_TRUE(r) << r.message();
}

试验目录::试验目录(bool on) {
    Log::SetStderr(false);
    static int n = 0;
    if (on) dirs = std::make_unique<临时数据目录>("battle-" + std::to_string(++n));
}

试验战场::试验战场(Ref<战役> m, 选项 opt) : 试验目录(opt.临时目录), map(std::move(m)) {
    Log::SetStderr(false);
    Time::Reset();
    Random::Seed(opt.seed);
    auto r = 开局(map, opt.战役模式, opt.难度);
    EXPECT_TRUE(r) << r.message();
}

试验战场::~试验战场() {
    ResetHooks();
    Time::Reset();
    Log::SetStderr(true);
}

void 试验战场::帧(int n) {
    for (int i = 0; i < n; ++i) 无窗战场::帧();
}

}  // namespace fh::fixture
