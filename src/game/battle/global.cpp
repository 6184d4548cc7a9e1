/*
 * Takes the game from its first frame through each battle to the recorded result, and clears the
 * field between battles. The first frame loads settings and tables; after that Update runs the
 * clock while gaming is set, and once the end timer t is running it stops the clock and leads to
 * 结束处理, which saves the outcome, shows it and removes the troops. 游戏状态初始化 resets the flags these
 * steps share, so it has to run before the next battle can be ended. The silent audio source here
 * keeps no running counter: it compares a stored end time with real time.
 */
#include "game/battle/global.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/art_paths.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/platform_events.h"
#include "game/battle/troop.h"
#include "game/skills/skill_pool.h"
#include "records/binary_data_mgr.h"
#include "records/profile.h"

namespace fh {

void 音源::Play(const std::string& clip) {
    clip_ = clip;
    until_ = Time::UnscaledTimeExact() + 60.0;
    余_ = -1;
}

void 音源::Stop() {
    until_ = -1;
    余_ = -1;
}

// A clip paused 20 s in leaves 40 in 余_, and UnPause sets a new end 40 s from its own moment. A
// second Pause keeps the first remainder, since isPlaying is already false.
void 音源::Pause() {
    if (!isPlaying()) return;
    余_ = until_ - Time::UnscaledTimeExact();
    until_ = -1;
}

void 音源::UnPause() {
    if (余_ < 0) return;
    until_ = Time::UnscaledTimeExact() + 余_;
    余_ = -1;
}

bool 音源::isPlaying() const {
    return until_ >= 0 && Time::UnscaledTimeExact() < until_;
}

namespace {
void 显隐(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
// Destroys the children of an object, last first.
void 清空子物体(GameObject* g) {
    if (!g) return;
    // Counting down keeps the remaining indexes valid if Destroy shortens the list at once.
    for (size_t i = g->childCount(); i-- > 0;) Destroy(g->child(i));
}
}  // namespace

Result<void> 全局::档案启动() {
    BinaryDataMgr::Instance().InitData();
    auto s = ProfileStartup();
    if (!s) return s.error();
    StartupSettings() = s->set;  // normal speed already: every run begins at speed step 2
    // The platform may not have started yet; it keeps the id for its start.
    if (平台事件* p = Get平台事件(); p && s->profile) p->SetEventUserId(s->profile->id.str());
    技能池::建筑技能池();
    return Ok();
}

Result<void> 全局::首帧() {
    if (firstFrameDone_) return Ok();
    firstFrameDone_ = true;
    O = this;
    显隐(初始屏障, true);
    gameObject().SetPosition({0, 0, -10});
    if (!StartupSettings())
        if (auto r = 档案启动(); !r) return r;
    set = StartupSettings();
    music->SetVolume(set->音乐);
    music1->SetVolume(set->音效);
    关卡国家兵种初始化();
    显隐(城表, false);
    return Ok();
}

void 全局::Start() {
    O = this;
    if (auto r = 首帧(); !r) Log::Error("启动失败：" + r.message());
}

void 全局::Update(float dt) {
    if (gaming) 游戏();
    if (t > 0) {
        t += dt;
        gaming = false;
        // t starts at 1, so 结束处理 runs about two seconds of dt after the decision.
        if (t > 3) 结束处理();
    }
}

void 全局::结束处理() {
    t = 0;
    // A battle is ended once: a second decision of the same battle writes no second record.
    if (结束已处理_) return;
    结束已处理_ = true;
    统计();
    if (sj) 数据串Add(*sj);
    auto pd = LoadPlayerData();
    if (!pd || !*pd) {
        Log::Error("战果未能记入档案：" + (pd ? std::string("档案不存在") : pd.message()));
    } else {
        // Only a win the player fought adds a Record; a loss or an observed battle still saves the
        // profile and goes through Exp处理.
        if (success && !观察者) {
            const 国x* g = Gx(player);
            const int mapId = 当前战役 ? 当前战役->id : 0;
            auto rec = New<Record>(mapId, 难度, st->回合时长, player, g ? g->kill : 0, g ? g->dead : 0, mode);
            auto& records = (*pd)->records;
            if (!records) records = New<SerizlizerDictionary<int, List<Ref<Record>>>>();
            List<Ref<Record>>* list = records->TryGet(mapId);
            if (!list || !*list) {
                records->Set(mapId, List<Ref<Record>>::New());
                list = records->TryGet(mapId);
            }
            (*list)->push_back(rec);
        }
        if (auto r = SavePlayerData(*pd); !r) Log::Error("档案保存失败：" + r.message());
        Exp处理(*this, *pd);
    }
    // Reached also when the profile could not be loaded, so the result is shown and the troops are
    // removed either way.
    迷雾end();
    hudcall::显示结算(success, fail);
    清除();
    Hooks().毒圈->隐藏圈();
}

void 全局::游戏状态初始化(bool save, bool td) {
    关卡国家兵种初始化();
    // Must come before 地图清理: 清除 walks listC to empty the cities' troop lines, while 地图清理 destroys
    // those cities and clears the list.
    清除();
    if (!td) 各时间清零();
    // An earlier battle's snapshot would credit negative slices; a load brings its own.
    if (!save && !td) sy = nullptr;
    if (输入重置) 输入重置();
    所选城 = nullptr;
    success = false;
    fail = false;
    t = 0;
    结束已处理_ = false;
    已灭国_.clear();
    if (!mapping) {
        // A new free conquest waits with the clock off until a faction is chosen; a loaded game or
        // another mode runs at once.
        if (战役模式 == 0 && !save) {
            观察者 = false;
            gaming = false;
            select = true;
        } else {
            gaming = true;
            切歌();
            select = false;
            观察者 = false;
        }
        hudcall::显示();
    }
    地图清理();
    清空特效与文字();
}

void 全局::地图清理() {
    hudcall::清理();
    显隐(城表, true);
    清空子物体(城表);
    listC.clear();
    // The cities are going: no pointer to them stays behind.
    所选城 = nullptr;
    新 = nullptr;
    清空分数(0);
}

// With n = 0 a faction marked by 兵力 -1 keeps its mark, while one with 500 goes to 0. Any other n
// puts the mark on each faction in the list.
void 全局::清空分数(int n) {
    if (!listGx) return;
    for (const auto& g : *listGx) {
        if (!g) continue;
        if (n != 0 || g->兵力 == -1) {
            g->兵力 = g->征兵 = -1;
            g->人口 = g->增长 = -1;
            g->税收 = -1;
            g->城数 = 0;
        } else {
            g->兵力 = g->人口 = g->增长 = 0;
            g->征兵 = g->城数 = g->税收 = 0;
        }
        g->官府数 = 0;
    }
}

void 全局::各时间清零() {
    st = New<ST>();
    jc = New<进程>();
    if (lj)
        lj->clear();
    else
        lj = List<Ref<技能>>::New();
}

void 全局::清空特效与文字() {
    清空子物体(特效);
    清空子物体(漂浮容器);
}

void 全局::清除() {
    for (城* c : listC)
        if (c) c->清空全兵线();
    for (兵* b : listB)
        if (b && !b->destroyed()) Destroy(&b->gameObject());
    listB.clear();
    // Troops already dying are out of listB but still hold their cities: they go with the battle too.
    清空子物体(兵表);
}

void 全局::结算() {
    关卡国家兵种初始化();
    hudcall::退出();
    gameObject().SetPosition({0, 0, -10});
    显隐(城表, false);
    gaming = false;
    music->Stop();
}

void 全局::切歌() {
    const float v = Random::Value();
    切歌(v < 0.25f ? 1 : v < 0.5f ? 2 : v < 0.75f ? 3 : 4);
}

void 全局::切歌(int n) {
    // n = 2 plays index 1; a number outside 1 to 3 falls back to index 3, which is how 切歌()
    // reaches the last track with 4.
    music->Play(std::string(资源::k曲目[n >= 1 && n <= 3 ? static_cast<size_t>(n - 1) : 3]));
}

Result<void> 全局::CopyFile(const std::string& sourcePath, const std::string& destinationPath,
                            const std::string& nameX) {
    // Read in full before the folder is made, so an unreadable source leaves no new folder behind.
    auto bytes = ReadFile(fs::path(sourcePath));
    if (!bytes) {
        Log::Error("读取文件失败：" + bytes.message());
        return bytes.error();
    }
    const fs::path dir(destinationPath);
    if (auto r = EnsureDir(dir); !r) return r;
    return WriteFileAtomic(dir / nameX, *bytes);
}

Result<void> 全局::TestCopy关卡(const std::string& nameX) {
    return CopyFile(BinaryDataMgr::DATA_BINARY_PATH() + nameX + BinaryDataMgr::kExtension,
                    PrivateDataDir().string() + "/Binary/", nameX + BinaryDataMgr::kExtension);
}

}  // namespace fh
