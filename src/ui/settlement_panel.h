#pragma once
// The settlement after the ranking: when it is shown it gives the player a new leader, turns the
// profile's experience into items, grants a due first-clear reward, turns a pending trial reward into
// seals and sets the watch-ad offer, and saves. The player looks at the result, may level up or
// decompose the new leader, and leaves for level choice (the start screen in the trial without a key).

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/scene.h"
#include "engine/widgets/controls.h"
#include "records/person.h"
#include "records/player_data.h"
#include "ui/base_panel.h"
#include "ui/notices.h"
#include "ui/person_p.h"
#include "ui/simple_ad_manager.h"

namespace fh::ui {

// The level-up and decompose buttons of a new leader's box: the essence's picture, "-" cost and "/" held
// (or "达到上限"), "+" yield and "/" held.
void 新将按钮(const Person& p, widgets::Button* 升级, widgets::Image* 升级p, widgets::Button* 分解,
              widgets::Image* 分解p);

class 结算Panel : public BasePanel {
  public:
    static constexpr const char* kName = "结算Panel";
    const char* PanelName() const override { return kName; }
    static constexpr int k结算消耗 = 60;
    static constexpr int k经验上限 = 72000;
    static constexpr int k教程 = 101;
    // The first-clear reward: a key, one 昊天金诏, five 五彩精魂.
    static inline const std::vector<int> k首通奖励{2, 1, 8, 1, 200, 5};

    SimpleAdManager* adM = nullptr;
    widgets::ScrollView* sv人 = nullptr;
    widgets::ScrollView* sv奖 = nullptr;
    PersonP pp;
    widgets::Button* btnR = nullptr;
    widgets::Widget* 展示 = nullptr;
    widgets::ScrollView* sv首通 = nullptr;
    widgets::Button* 首通奖励bk = nullptr;
    Ref<Person> person0;
    widgets::Button* 升级 = nullptr;
    widgets::Image* 升级p = nullptr;
    widgets::Button* 分解 = nullptr;
    widgets::Image* 分解p = nullptr;
    // This settlement's rewards as (item id, count) pairs.
    std::vector<int> lw;

    void ShowMe() override;
    void 展示将();
    // Charges the experience, rolls the ad offer, the first clear and the item rewards, and saves.
    Result<void> 随机奖励();
    void 首通福利(const Ref<PlayerData>& pd0);
    void Add奖(int id, int num);
    void 广告奖励(const Ref<PlayerData>& pd);
    // The decompose button: asks first, for the leader shown when it was pressed; one question at a time.
    void 分解b();
    void 返回b();
    // The open decompose question, or null.
    弹窗* 分解弹窗() const { return 弹窗_.get(); }

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;

  private:
    Result<void> 发放();
    ComponentRef<弹窗> 弹窗_;
};

}  // namespace fh::ui
