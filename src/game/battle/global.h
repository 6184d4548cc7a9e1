#pragma once
// The game manager: one component that lives for the whole run and holds the live state of a battle.
// Every other part of the game reaches it through 全局::O.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"
#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_hud.h"
#include "game/battle/faction_row.h"
#include "game/battle/troop_type.h"
#include "records/battle_records.h"
#include "records/map_record.h"
#include "records/player_data.h"

namespace fh {

class 城;
class 兵;
class SpriteRenderer;

// An audio source as the battle uses it; the app puts the engine's sources behind it. The default is
// silent and counts a clip as playing for 60 s of real time, as the engine does with a missing clip.
class 音源 {
  public:
    virtual ~音源() = default;
    virtual void Play(const std::string& clip);
    virtual void PlayOneShot(const std::string& clip) { (void)clip; }
    virtual void Stop();
    // Holds the clip where it is: not playing until UnPause goes on from there.
    virtual void Pause();
    virtual void UnPause();
    virtual bool isPlaying() const;
    bool isPaused() const { return 余_ >= 0; }
    virtual void SetVolume(float v) { volume_ = v; }
    float volume() const { return volume_; }
    const std::string& clip() const { return clip_; }

  private:
    std::string clip_;
    float volume_ = 1;
    double until_ = -1;
    double 余_ = -1;  // seconds left of a paused clip, -1 when not paused
};

class 全局 : public Component {
  public:
    static inline 全局* O = nullptr;

    FogHooks* fog() const { return Hooks().迷雾; }
    bool foging = false;
    bool showF = false;
    GameObject* canvas0 = nullptr;
    城* 所选城 = nullptr;
    城* 新 = nullptr;
    std::string 兵原型 = "兵";  // template path of the default troop
    std::string 城原型 = "城";
    GameObject* 特效 = nullptr;
    bool 路线模式 = false;
    float 出兵比例 = 1;
    float 最低守军 = 0;
    float 出兵间隔 = 10;
    bool 领袖亲征 = false;
    bool 领袖路线亲征 = false;
    GameObject* 城表 = nullptr;
    GameObject* 兵表 = nullptr;
    GameObject* 漂浮容器 = nullptr;
    GameObject* 初始屏障 = nullptr;
    Ref<Person> 预备p;
    std::vector<兵种> listBZ;
    std::vector<国> listG;
    int 战役模式 = 0;  // 0 free conquest, 1 and 2 campaigns, 3 "天道试炼"
    Ref<战役> 当前战役;
    std::vector<int2> 势力强弱;  // (faction id, recruitment), by descending recruitment, equal ones by id
    bool success = false;
    bool fail = false;
    // Off until a battle is set up, so the clock never runs without a battle.
    bool gaming = false;
    bool select = false;
    bool mapping = false;
    bool 观察者 = false;
    std::string mapName = "随机地图";
    int 难度 = 0;
    std::vector<城*> listC;  // id = index
    std::vector<兵*> listB;
    List<Ref<国x>> listGx = List<Ref<国x>>::New();  // id = index
    std::vector<SpriteRenderer*> listSP;
    int player = 1;
    float t = 0;  // end timer: 0 undecided, 1 at the decision, then counting up
    Ref<ST> st = New<ST>();
    Ref<ModeX> mode = New<ModeX>();
    Ref<SetData> set = New<SetData>();
    Ref<进程> jc = New<进程>();
    Ref<数据串> sj = New<数据串>();
    Ref<生涯S> sy;
    int 教程id = 0;
    int64_t 总兵力 = 0;
    int64_t 总征兵 = 0;
    int64_t 总人口 = 0;
    int64_t 总城数 = 0;
    std::vector<std::string> materials{"warning-line"};
    音源* music = nullptr;
    音源* music1 = nullptr;
    List<Ref<技能>> lj = List<Ref<技能>>::New();  // the pending reward offer
    ComponentRef<兵> last兵;
    BattleHud* hud = nullptr;  // the HUD; null outside a battle and in the map editor
    // Set by the input component: forget the passed cities and put the map camera at size 6.
    std::function<void()> 输入重置;

    全局() : music(&silentMusic_), music1(&silentMusic1_) {}

    // Life cycle (global.cpp).
    void Start() override;
    void Update(float dt) override;
    void 游戏状态初始化(bool save, bool td);
    void 地图清理();
    void 清空分数(int n);
    void 各时间清零();
    void 清空特效与文字();
    void 清除();
    void 结算();
    void 切歌();
    void 切歌(int n);
    // Copies a packaged file into a folder; an unreadable source is logged and nothing is written.
    static Result<void> CopyFile(const std::string& sourcePath, const std::string& destinationPath,
                                 const std::string& nameX);
    Result<void> TestCopy关卡(const std::string& nameX);
    // The first frame's start-up: the profile steps when the app's start-up has not run them, then the
    // settings, volumes and tables.
    Result<void> 首帧();
    // The profile steps of the first frame (file gateway, profile check, load, migration, settings at
    // normal speed, the building-skill pool). The app's start-up runs them before any scene exists, so a
    // failure stops start-up with its message.
    static Result<void> 档案启动();

    // Clock (clock.cpp).
    void 游戏();
    void 每秒处理();
    void 每_5秒处理();
    void 每月处理();
    void 每年处理();
    void 统计();
    float 下个奖励时间() const;
    void 金change(int64_t x, int id, bool 显示);
    std::string Get时间() const;
    static std::string Get时间(int t);
    城* 随机玩家城() const;
    void 城市换模(bool 强制);

    // Tables (tables.cpp).
    void 关卡国家兵种初始化();

    // Elimination, victory and defeat (victory.cpp).
    bool 灭国检测(int id);
    int 判断敌城数() const;
    int 判断统一() const;
    int 判断失败() const;
    static void 遍历城市(const std::function<void(int)>& action);
    static void 遍历玩家城市(const std::function<void(int)>& action);
    static void 遍历玩家城市(const std::function<void(int)>& action, int id);
    static void 遍历部队(const std::function<void(int)>& action);
    城* 最近城(Vec3 point, int 所属) const;
    static int 有主动(int 所属);
    static Ref<技能> 有主动j(int 所属);
    void 技能结算税率(int 所属);

    // Floating texts over the map (floating_text.cpp).
    static void 漂浮文字(const std::string& s, Color color, Vec3 point, float y, float life);
    static void 漂浮文字(const std::string& s, Vec3 point, float y, float life);
    static void 漂浮系数(const std::string& s, Vec3 point, bool 暴击, float y, float life);
    static void 漂浮地形伤(const std::string& s, Vec3 point, Color color, float y, float life);

    // Friendship and diplomacy (faction.cpp).
    bool is同盟(int a, int b) const;
    int is同盟n(int a, int b) const;
    void Add同盟(int a, int b, bool add);
    void 断盟(int a, int b, bool add);
    void 断盟All(int a);
    void 盟友技能404(int 所属);
    void 同盟标记();
    void 同盟标记(城* c);
    // The monthly diplomacy of one ranked faction: nemesis, betrayal, truce countdown.
    void 外交月处理(国x& F);

    // Map set-up (setup.cpp).
    // Loads map number id (copied from the package first) into 当前战役 and prepares the leader; a
    // missing or damaged map is an error and leaves 当前战役 empty.
    Result<void> Load战役(int id);
    Ref<Person> 处理领袖(const Ref<Person>& p0) const;
    Ref<Person> 预备P() const;
    // The built-in leader of a map that leaves the player's faction without one.
    static Ref<Person> 内置领袖();
    // td: a change of trial stage (keeps the map name, the player and the running battle's settings).
    void 地图初始化(bool td = false);
    void 势力确定初始化(bool td);
    void 技能结算开局总(int 所属);
    void 开局最终处理();
    // The faction choice and the observer choice of free conquest, as the HUD's buttons run them.
    void 选择国家(int id);
    void 观察者开局();
    void 迷雾处理();
    void 迷雾end();
    void 天道展示全图();
    // The trial's next stage once its door city falls to faction 41; laid out in the next frame, after
    // the capture that opened the door has finished (setup.cpp).
    void 试炼重载();
    void 试炼换图();

    // The player's commands (commands.cpp).
    void 划线操作(Vec3 press, Vec3 release);
    void 定时路线处理(城* c0, 城* c, bool 强制);
    void 画线壳(城* c0, 城* c, bool 清空);
    void 更换选城(城* c);

    // Faction state by id; null for an id outside listGx.
    国x* Gx(int id) const {
        return listGx && id >= 0 && id < listGx.Count() ? (*listGx)[static_cast<size_t>(id)].get() : nullptr;
    }
    // Faction row by id; null for an id outside listG.
    const 国* G(int id) const {
        return id >= 0 && id < static_cast<int>(listG.size()) ? &listG[static_cast<size_t>(id)] : nullptr;
    }

    // The battle is decided (won or lost); nothing decides it again.
    bool 已分胜负() const { return success || fail; }
    // Rebuilds the ranking 势力强弱: factions 1 to the last with a soldier, by descending recruitment,
    // equal recruitment by faction id. The HUD's 势力强弱统计 runs it.
    void 排名重建();

  private:
    void 结束处理();
    bool firstFrameDone_ = false;
    bool 结束已处理_ = false;  // the end step of this battle has run
    bool 试炼换图中_ = false;  // a change of trial stage waits for the next frame
    音源 silentMusic_, silentMusic1_;
    // Factions already announced as eliminated in this battle, by id: a second call announces nothing.
    std::vector<bool> 已灭国_;
};

// One monthly point of the statistics series: the player faction's figures now.
void 数据串Add(数据串& sj);

// Credits the battle's experience and lifetime totals to `pd` and saves it (experience.cpp).
void Exp处理(全局& g, const Ref<PlayerData>& pd);

}  // namespace fh
