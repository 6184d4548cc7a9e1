#pragma once
// The player profile: ids, experience pool, settings, career totals, roster, inventory, won battles and
// counters. The profile lives only in its file: every use loads it, changes it and saves it at once.

#include <cstdint>
#include <string>

#include "engine/core/result.h"
#include "records/person.h"
#include "records/record.h"
#include "records/rules_record.h"
#include "records/serializer_dictionary.h"

namespace fh {

struct SetData {
    static constexpr const char* kClass = "SetData";
    float 音乐 = 0.07f;
    float 音效 = 0.1f;
    bool 快速抽将 = false;
    bool 多兵线 = false;
    bool 试炼撤退 = true;
    bool oldUI = false;
    bool 旧统计 = false;
    bool 不战损比 = false;
    bool 不恢复路线 = false;
    int 倍速级 = 2;  // index into the speed steps; 2 is normal speed
    bool 隐藏城市 = false;
    bool 建筑描述 = false;
    Ref<ModeX> mode = New<ModeX>();
    int 难度 = 0;
    DateTime pid;
    int 天道 = 0;
    List<int> 关卡 = List<int>::New({0, 0, 0, 0, 0, 0});  // last map per game mode

    template <class F>
    void Fields(F&& f) {
        f("音乐", 音乐);
        f("音效", 音效);
        f("快速抽将", 快速抽将);
        f("多兵线", 多兵线);
        f("试炼撤退", 试炼撤退);
        f("oldUI", oldUI);
        f("旧统计", 旧统计);
        f("不战损比", 不战损比);
        f("不恢复路线", 不恢复路线);
        f("倍速级", 倍速级);
        f("隐藏城市", 隐藏城市);
        f("建筑描述", 建筑描述);
        f("mode", mode);
        f("难度", 难度);
        f("pid", pid);
        f("天道", 天道);
        f("关卡", 关卡);
    }
};

// Lifetime totals and the profile's data version.
struct 生涯Data {
    static constexpr const char* kClass = "生涯Data";
    int adNum = 0;
    int adX = 0;
    int 更新版本 = 0;  // data version; 1307 after migration
    int 福利进度 = 0;
    Str 版本号 = 空串();
    int 天道 = -2;  // -2 never, -1 a trial key won, 0.. highest trial tier cleared
    int 游戏t = 0;
    int 实际t = 0;
    int exp = 0;
    int person = 0;
    int 操作 = 0;
    int 建筑 = 0;
    int64_t killX = 0;
    int64_t sk_killX = 0;
    int64_t deadX = 0;
    int64_t tr_deadX = 0;
    int 攻破 = 0;
    int 沦陷 = 0;
    int 灭国 = 0;

    template <class F>
    void Fields(F&& f) {
        f("adNum", adNum);
        f("adX", adX);
        f("更新版本", 更新版本);
        f("福利进度", 福利进度);
        f("版本号", 版本号);
        f("天道", 天道);
        f("游戏t", 游戏t);
        f("实际t", 实际t);
        f("exp", exp);
        f("person", person);
        f("操作", 操作);
        f("建筑", 建筑);
        f("killX", killX);
        f("sk_killX", sk_killX);
        f("deadX", deadX);
        f("tr_deadX", tr_deadX);
        f("攻破", 攻破);
        f("沦陷", 沦陷);
        f("灭国", 灭国);
    }
};

// One won battle, kept under its map number.
struct Record {
    static constexpr const char* kClass = "Record";
    int 关卡 = 0;
    int 难度 = 0;
    float 回合时长 = 0;
    int player = 0;
    int kill = 0;  // older profiles' kills; new records leave it 0
    int64_t killX = 0;
    int dead = 0;
    int64_t deadX = 0;
    int Score = 0;
    Ref<ModeX> mode;
    DateTime date;

    Record() = default;
    // A record of a battle just won: `mode` is the battle's own rules object (shared, not copied), `date`
    // the local time now.
    Record(int 关卡_, int 难度_, float 回合时长_, int player_, int64_t kill_, int64_t dead_,
           Ref<ModeX> mode_);

    // Higher difficulty dominates, faster wins score higher, every 1000 kills add one point.
    static int 计算Score(int 难度, float 回合时长, int64_t kill);

    template <class F>
    void Fields(F&& f) {
        f("关卡", 关卡);
        f("难度", 难度);
        f("回合时长", 回合时长);
        f("player", player);
        f("kill", kill);
        f("killX", killX);
        f("dead", dead);
        f("deadX", deadX);
        f("Score", Score);
        f("mode", mode);
        f("date", date);
    }
};

struct PlayerData {
    static constexpr const char* kClass = "PlayerData";
    Str id = 空串();   // the device's identifier when the profile was made
    Str id2 = 空串();  // the installation id when the profile was made or migrated
    Str nameX = "Player";
    int exp = 0;
    int 试炼 = 0;
    int 将印 = 0;
    int todayAd = 0;
    DateTime lastAd;
    DateTime lastAd2;
    DateTime 最近登陆;
    Ref<SetData> set = New<SetData>();
    Ref<生涯Data> 生涯 = New<生涯Data>();
    List<Ref<Person>> persons = List<Ref<Person>>::New();
    Dict<int, int> items = New<SerizlizerDictionary<int, int>>();
    Dict<int, List<Ref<Record>>> records = New<SerizlizerDictionary<int, List<Ref<Record>>>>();
    Dict<int, int> firstRecords = New<SerizlizerDictionary<int, int>>();
    Arr<int> 保底 = Arr<int>::New({3, 9});
    List<Str> 礼包 = List<Str>::New();

    // The profile's file name under the private data folder's "Data/".
    static constexpr const char* kFile = "PlayerData";
    // The data version this build writes.
    static constexpr int kDataVersion = 1307;

    // The start-up check (profile.cpp): makes sure a readable profile of this device or installation
    // exists. A missing profile is made; a foreign one, or one that cannot be read, is set aside (its
    // bytes kept under a new name) and replaced. An error means nothing could be kept safe and nothing
    // was changed.
    static Result<void> CheckAndLoadPlayerData();
    // Writes a new profile of this device and installation as "PlayerData".
    static Result<Ref<PlayerData>> CreateNewPlayerData();
    // The installation id: preference "InstallationID", else the file ".did", else a new GUID kept in
    // both.
    static std::string GetInstallationID();
    // Keeps the current profile file under a name made from oldData.id, then writes a new profile.
    static Result<void> BackupAndCreateNewData(const Ref<PlayerData>& oldData);
    // Brings this loaded profile up to data version 1307 and saves it: true when it migrated, false when
    // it was at 1307 already (nothing saved); an error when the migrated profile could not be saved.
    Result<bool> 更新130();

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("id2", id2);
        f("nameX", nameX);
        f("exp", exp);
        f("试炼", 试炼);
        f("将印", 将印);
        f("todayAd", todayAd);
        f("lastAd", lastAd);
        f("lastAd2", lastAd2);
        f("最近登陆", 最近登陆);
        f("set", set);
        f("生涯", 生涯);
        f("persons", persons);
        f("items", items);
        f("records", records);
        f("firstRecords", firstRecords);
        f("保底", 保底);
        f("礼包", 礼包);
    }
};

}  // namespace fh
