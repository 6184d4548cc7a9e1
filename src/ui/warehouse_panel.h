#pragma once
// The warehouse: every item the profile holds, the selected item's details, its use or merge, and the
// watch-ad button with the offer this screen rolls and the daily limit and cooldown it keeps.

#include "engine/core/datetime.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/items.h"
#include "records/player_data.h"
#include "ui/base_panel.h"
#include "ui/simple_ad_manager.h"

namespace fh::ui {

class 仓库Panel : public BasePanel {
  public:
    static constexpr const char* kName = "仓库Panel";
    const char* PanelName() const override { return kName; }
    static constexpr int k每日广告 = 10;
    static constexpr double k广告间隔秒 = 180;

    // The pending ad offer; it outlives the screen and is replaced only once granted. 0: none.
    static inline int rewardItem = 0;
    static inline int rewardAmount = 10;

    SimpleAdManager* adM = nullptr;
    widgets::ScrollView* svLeft = nullptr;
    widgets::Label* nameX = nullptr;
    widgets::Label* 数量 = nullptr;
    widgets::Label* 描述 = nullptr;
    widgets::Button* 主菜单 = nullptr;
    widgets::Button* 使用 = nullptr;
    widgets::Button* 使用左 = nullptr;
    widgets::Widget* 标志物 = nullptr;
    int nowID = -1;

    // Rebuilds the list from pd0 (the saved profile when null) and selects x (the first item when x < 0).
    void Update左(int x, const Ref<PlayerData>& pd0 = nullptr);
    void Update右(int id);
    // The limits, then the pending offer or a new one on the ad button.
    void 广告奖励(const Ref<PlayerData>& pd);
    // A watched ad was granted into pd (saved): the offer is used up, the next one rolled with the
    // limits, and the list rebuilt on the new offer's item.
    void 广告已领(const Ref<PlayerData>& pd);
    // The daily limit and the cooldown, written into the ad button.
    void 检测间隔(const Ref<PlayerData>& pd);
    void 广告奖励显示(int id, int num);
    void 使用b();
    void 使用左b();
    void 主菜单b();
    // Whether the item would be merged (a seal of tier I to IV) rather than used.
    static bool 可合成(int id) { return id >= 10000 && id < Item::maxBL * 100 + 9900; }

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace fh::ui
