#pragma once
// The battle HUD over the map: speed, dispatch settings, faction choice, the selected city, hints, the
// tutorial, the clock, the legacy ranking list, reward offers, the trial's bars and the end banners. The
// rules live in fh::HudRules (game layer), which this screen adds to its own object; the screen draws
// that state every frame and turns presses into the rules' calls.
//
// Only the controls take the pointer: the groups are no hit-test targets, so a drag over an empty part
// of the HUD reaches the map.
//
//   fh::ui::安装游戏界面();   // once: every battle set up from now on shows this screen

#include <string>
#include <vector>

#include "engine/widgets/controls.h"
#include "game/battle/hud_rules.h"
#include "ui/base_panel.h"
#include "ui/hud/hud_banners.h"
#include "ui/hud/hud_ranking.h"
#include "ui/hud/reward_box.h"

namespace fh::ui {

class 游戏Panel : public BasePanel {
  public:
    static constexpr const char* kName = "游戏Panel";
    const char* PanelName() const override { return kName; }

    // The rules this screen draws; made with the screen.
    fh::HudRules* rules() const { return rules_; }

    void ShowMe() override;
    // Copies the rules' state into the widgets (each frame, and after every press).
    void 同步();

    // ---- Widgets (the screen's template) ----
    widgets::Widget* 左上 = nullptr;
    widgets::Button* 减速 = nullptr;
    widgets::Button* 加速 = nullptr;
    widgets::Button* 暂停 = nullptr;
    widgets::Label* 倍速显示 = nullptr;
    widgets::Button* 统计 = nullptr;
    widgets::Widget* 金组 = nullptr;  // the gold display, parent of 金
    widgets::Label* 金 = nullptr;
    widgets::Button* 庆典 = nullptr;
    widgets::Widget* 庆典bk = nullptr;  // the celebration choice
    widgets::Button* 庆典1 = nullptr;
    widgets::Button* 庆典2 = nullptr;
    widgets::Button* 庆典3 = nullptr;
    widgets::Button* 时间 = nullptr;

    widgets::Widget* 右上 = nullptr;
    widgets::Widget* 右上显示 = nullptr;
    widgets::Label* 城市信息 = nullptr;
    widgets::Button* 收起城市 = nullptr;
    widgets::Button* 展开城市 = nullptr;
    widgets::Button* 城市势力信息 = nullptr;
    widgets::Button* 兵种 = nullptr;
    widgets::Button* 政策 = nullptr;
    widgets::Widget* 建筑组 = nullptr;  // the building price line's group
    widgets::Label* 建筑花费 = nullptr;
    widgets::Button* 建筑描述 = nullptr;
    widgets::Button* 一键开启 = nullptr;

    // The selected city's buildings: one entry per slot, the built ones ticked.
    struct 建筑条目 {
        widgets::Button* btnSelf = nullptr;
        widgets::Image* 对勾 = nullptr;
        widgets::Label* 描述 = nullptr;
    };
    widgets::Widget* sv建筑 = nullptr;
    std::vector<建筑条目> 建筑条目s;
    // The one-key build: the selector and one entry per building.
    widgets::Widget* 一键bk = nullptr;
    widgets::Button* 建筑max减 = nullptr;
    widgets::Button* 建筑max加 = nullptr;
    widgets::Label* 建筑max值 = nullptr;
    std::vector<widgets::Button*> 一键建筑条目s;
    // The camp choice: six troop types.
    struct 兵种营条目 {
        widgets::Button* btnSelf = nullptr;
        widgets::Image* 对勾 = nullptr;
    };
    widgets::Widget* 兵种bk = nullptr;
    std::vector<兵种营条目> 兵种营条目s;
    widgets::Button* 兵种关 = nullptr;

    widgets::Widget* 右下 = nullptr;
    widgets::Button* 路线模式 = nullptr;
    widgets::Button* 出兵比例 = nullptr;
    widgets::Button* 最低守军 = nullptr;
    widgets::Button* 出兵间隔 = nullptr;
    widgets::Button* 撤回出兵 = nullptr;
    widgets::Button* 领袖亲征 = nullptr;
    widgets::Button* 技能btn = nullptr;
    widgets::Image* 技能图标 = nullptr;
    widgets::Image* 技能遮挡 = nullptr;  // the cooldown cover
    widgets::Label* 技能cd = nullptr;
    widgets::Button* 选择国家 = nullptr;
    widgets::Button* 观察者 = nullptr;

    widgets::Button* 地图按钮 = nullptr;
    widgets::Label* 地图名 = nullptr;
    widgets::ScrollView* sv提示 = nullptr;
    widgets::Button* 教程 = nullptr;

    排行榜 排行;
    奖励框 奖励;
    终局横幅 终局;

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;

  private:
    // A control drawn from one of the rules' widgets: shown flag and label, with a label of its own
    // when the rules leave the text empty.
    struct 绑定 {
        const fh::HudRules::控件* state;
        widgets::Widget* w;
        std::string 默认;
    };
    void 绑(const fh::HudRules::控件& s, widgets::Widget* w, std::string 默认 = {});
    // The desktop keys press the map, pause and speed buttons.
    void 按键();
    void 同步提示();
    void 同步技能(const fh::HudRules& r);
    void 同步建筑(const fh::HudRules& r);
    // Wires a button to a rules call followed by a redraw.
    template <class F>
    void 按(widgets::Button* b, F f);

    fh::HudRules* rules_ = nullptr;
    std::vector<绑定> 绑定s_;
    std::vector<std::string> 已画提示_;
    std::string 教程字_;  // the tutorial line the box was sized for
    std::string 技能图_;  // the skill picture the icon was looked up for
};

// Installs the hook that shows this screen whenever a battle is set up (idempotent); 卸下游戏界面 takes
// it out again (tests).
void 安装游戏界面();
void 卸下游戏界面();

}  // namespace fh::ui
