#pragma once
// The battle HUD's rules, which exist without a window: hints, speed steps, dispatch settings, faction
// choice, reward offers, celebrations, policy label, ranking, victory, defeat and the trial's bars. The
// screen only draws the state held here (texts, shown flags, colours, sizes).
//
// One HUD lives while a battle is shown: add HudRules to an object of the scene; it registers itself as
// 全局::O->hud and as Current() on Awake and leaves both on destroy. The battle calls it only through
// battle_hud.h, whose interface it implements; the rules the battle needs without a HUD (casts,
// celebrations, the decision) are the battle's own (battle_rules.h).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "game/battle/battle_hud.h"
#include "game/skills/skill_labels.h"
#include "records/city_records.h"
#include "records/faction_record.h"
#include "records/record.h"
#include "records/skill_records.h"

namespace fh {

class 全局;
class 城;

class HudRules : public Component, public BattleHud {
  public:
    // A widget as the screen draws it.
    struct 控件 {
        std::string text;
        bool shown = true;
        Color color{1, 1, 1, 1};
    };
    // One hint line; it goes once t passes life seconds of game time.
    struct 提示条目 {
        std::string text;
        float life = 10;  // the entry template's own life
        float t = 0;
    };
    // One line of the legacy ranking list.
    struct 统计条目 {
        std::string text;
        Color 底色{1, 1, 1, 1};
        Color 字色{0, 0, 0, 1};
    };
    // One offer button: the skill's description and icon.
    struct 奖励项 {
        std::string 描述;
        技能图标 图标;
    };

    // The skill button: the player's active skill and its cooldown (entry id of st.cd), as drawn.
    struct 技能按钮态 {
        float cooldownTime = 30;  // the cooldown a full cover stands for
        int id = 0;
        int skill = 0;
        std::string 图标;  // "Skill/pic/" + the skill's name
        std::string cd;    // whole seconds left, empty when ready
        float 遮挡 = 0;    // the cover's fill, 0 to 1
    };

    static constexpr std::array<float, 7> 倍速s{0.2f, 0.5f, 1.f, 1.5f, 2.f, 3.f, 4.f};
    static constexpr float 默认提示寿命 = 10;

    // The live HUD, or null when no battle HUD is shown.
    static HudRules* Current();

    void Awake() override;
    void OnDestroy() override;
    // dt is game time: hints stand still while the game is paused.
    void Update(float dt) override;
    // The collapse or expand of the city information pressed in an earlier frame (Update runs it; the
    // screen runs it first, so it draws the step in the frame it happens).
    void 执行待办();

    // ---- Widgets ----
    控件 路线模式{"单次模式"}, 出兵比例{}, 最低守军{}, 出兵间隔{}, 撤回出兵{}, 领袖亲征{};
    控件 技能btn{"", false}, 地图按钮{}, 时间{}, 选择国家{"", false}, 观察者{"", false};
    控件 庆典{}, 庆典bk{"", false}, 政策{}, 兵种{}, 金{}, 地图名{}, 城市信息{}, 建筑花费{};
    控件 右上{"", false}, 右下{}, 左上{}, 兵种bk{"", false}, 一键bk{"", false};
    控件 奖励{"", false}, 将印刷新奖励{"刷新奖励\r\n花费100"};
    控件 胜利{"", false}, 胜利1{"", false}, 胜利图{"", false}, 失败图{"", false}, 结算{"", false};
    控件 教程{"", false}, 倍速显示{}, 暂停{"||"}, svLeft{"", false}, 左上按钮{"", false}, 进度组{"", false};
    控件 展开城市{"", false}, 右上显示{}, 一键开启{}, 建筑描述{}, sv建筑{};
    Vec2 城市信息size{480, 550};
    Vec2 时间pos{0, 120};
    Vec2 svLeftsize{600, 30};
    Vec2 进度size{0, 80};
    Vec2 进度tsize{0, 80};
    std::vector<提示条目> 提示s;
    std::vector<统计条目> 统计s;
    std::array<奖励项, 3> 奖励s{};
    技能按钮态 技能按钮;
    List<Ref<Building>> 建筑s = List<Ref<Building>>::New();

    bool 隐藏 = false;
    int 已选奖励 = 0;
    int 统计mode = 0;
    int 选择的国家 = 0;
    int 倍速级 = 2;
    // The device's sleep time-out found when the HUD was shown, put back when it is left.
    int 手机原始睡眠设置 = 0;
    // How the HUD leaves: the screen fades out and is destroyed. Without one the object is deactivated.
    std::function<void()> 离开;
    // Left through 退出 and not shown again: the battle's calls no longer reach it.
    bool 已离开 = false;

    // ---- Showing and leaving ----
    // The labels and groups when the HUD appears.
    void ShowMe();
    void PassiveShow();
    void 清理() override;
    void 退出() override;
    // The clock label: the game time, two spaces, the difficulty ("N重" in the trial).
    std::string 时间文字() const;
    // Hides or shows the rest of the HUD (the 时间 button).
    void 时间b();
    // The buttons that leave the battle for the system menu or the faction screen: false (and nothing
    // done) once the battle has ended; otherwise the battle stops running and the HUD is left, and the
    // caller shows the other screen.
    bool 地图按钮b();
    bool 城市势力信息b();
    // Pauses for the statistics table; the caller shows it over the HUD.
    void 统计按钮b();
    // Collapse and expand of the city information, carried out one frame later.
    void 收起城市b();
    void 展开城市b();
    // The tutorial button: shown only on map 101, labelled with the current line.
    void 判断教程() override;
    void 教程b();

    // ---- Hints ----
    // t = 3 keeps the entry's own life; any other t lives t seconds of game time.
    void 提示(const std::string& str, int t) override;

    // ---- Speed ----
    void 倍速复位();
    void 减速();
    void 加速();
    void 暂停b();

    // ---- Dispatch settings ----
    void 路线模式b();
    void 出兵比例b();
    void 最低守军b();
    void 出兵间隔b();
    void 撤回出兵b();
    void 领袖亲征b();
    void 右下按钮调节() override;
    void 技能按钮显示();
    // Shows skill s on the skill button (s < 0 keeps the one shown).
    void 技能按钮显示(int s);
    // One frame of the skill button: the cooldown runs down by dt of game time.
    void 技能按钮帧(float dt);
    void mode调节() override;

    // ---- Faction choice ----
    // A tap on a city while choosing: remembers its owner.
    void 地图选国(int 所属) override;
    void 选择国家b();
    void 观察者b();

    // ---- Rewards ----
    void 生成奖励() override;
    // Takes offer n (0 to 2) of 全局.lj; nothing for an n outside the offer.
    void 叠加奖励(int n);
    void 选奖励(int i);
    void 确定奖励();
    void 刷新奖励();
    void 将印刷新奖励b();

    // ---- Active skill ----
    // The player's cast button on the selected city (玩家施放).
    void 技能b();

    // ---- Celebrations and policy ----
    // 开始庆典, then the celebration's label.
    void 庆典后处理(int x, bool free, float dt);
    void 更新庆典() override;
    void 庆典b();
    void 政策b();
    void 对应政策() override;

    // ---- Buildings and camps ----
    static constexpr int 建筑max上限 = 10;  // the one-key selector's top value
    // The one-key selector (tz建筑max): cities with fewer than this many buildings take the next one.
    int 建筑max = 1;
    // The city the camp entries were made for: null (and no entries) when none was selected.
    城* 兵种营城 = nullptr;
    static std::string 建筑名(int id);
    // The building's description; the granary's depends on the population model.
    static std::string 建筑说明(int id);
    // An entry of the building list pressed: buys it on the player's own selected city.
    void 建筑条目b(int i);
    void 建筑描述b();
    void 初始一键建筑();
    void 一键开启b();
    // The selector's value, kept in 1..10.
    void 建筑max调(int d);
    void 一键建筑b(int id);
    void 兵种b();
    void 兵种营b(int n);
    // The camp box closes one frame later.
    void 兵种关b();

    // ---- Ranking, victory, defeat, trial ----
    void 势力强弱统计() override;
    void 统计b(int mode);
    void 胜利处理(const std::string& 势力) override;
    void 失败处理() override;
    void 胜利处理天道();
    void 失败处理天道(bool 超时);
    void 进度更改() override;

    // ---- City information ----
    bool 城市信息显示(const std::string& 兵种label, const std::string* 信息) override;
    void 显示建筑(城& c) override;
    void 清空城市信息() override;

    // ---- The rest of the battle's calls ----
    bool 在场() const override;
    bool 奖励显示() const override { return 奖励.shown; }
    void 重新显示() override;
    void 显示结算(bool success, bool fail) override;
    void 庆典开始(int x) override;
    void 时间label(const std::string& s) override { 时间.text = s; }
    void 金label(const std::string& s) override { 金.text = s; }
    void 将印刷新label(const std::string& s) override { 将印刷新奖励.text = s; }
    void 庆典label(const std::string& s) override { 庆典.text = s; }
    void 地图名label(const std::string& s) override { 地图名.text = s; }
    void 建筑花费label(const std::string& s) override { 建筑花费.text = s; }
    void 兵种label(const std::string& s) override { 兵种.text = s; }
    bool 城市信息展开() const override { return 右上.shown; }
    void 隐藏选城框() override { 兵种bk.shown = 一键bk.shown = false; }

  private:
    enum class 待办 { 无, 收起, 展开, 兵种关 };
    待办 待办_ = 待办::无;
    int64_t 待办帧_ = 0;
    void 结束横幅(const std::string& text, Color c, Color c1, bool won);
    void 派兵标签();
    void 亲征标签();
    // One speed step down (−1) or up (+1), stored in the settings.
    void 换速(int d);
    bool 醒着_ = false;  // the device is kept awake by this HUD
};

}  // namespace fh
