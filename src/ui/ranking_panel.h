#pragma once
// The ranking of one map: its best won battles from the profile's records, the lifetime summary, and
// the maps that have records. Showing a map's list keeps its ten best in the profile. Its main-menu
// button goes on to the settlement, or back to the start screen.

#include <string>
#include <vector>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/player_data.h"
#include "ui/base_panel.h"

namespace fh::ui {

class 排行Panel : public BasePanel {
  public:
    static constexpr const char* kName = "排行Panel";
    const char* PanelName() const override { return kName; }
    static constexpr int k保留 = 10;

    widgets::ScrollView* svLeft = nullptr;
    widgets::ScrollView* svRight = nullptr;
    // The selected map's name: the key of UpdatePanel.
    widgets::Label* 关卡 = nullptr;
    widgets::Button* 主菜单 = nullptr;
    widgets::Label* 生涯t = nullptr;
    // Opened from the start screen: leaving goes back there.
    bool 主页而来 = false;

    // Shows the screen for the map just played (全局.当前战役) and fills it at once.
    static 排行Panel* 显示本图();

    // Refreshes the right list for the map named in 关卡, keeps its ten best and saves. Callable before
    // the first frame.
    void UpdatePanel();
    void 主菜单b();

    // A map's records by score, highest first, equal scores in their old order (null entries last),
    // cut to the ten best; true when the list changed.
    static bool 排序保留(List<Ref<Record>>& list);
    // One row's text: place, difficulty, time, faction, then the date and the kills.
    static std::string 行文字(int i, const Record& r, bool 试炼);
    // The device's default date and time text: "2026/12/31 3:29:20".
    static std::string 日期文字(const DateTime& d);
    // Where the main-menu button leads: the start screen (true) or the settlement.
    static bool 回主页(bool 主页而来, const PlayerData& pd);
    // The map names with records, trial, free conquest and the two campaigns in that order.
    static std::vector<std::string> 有记录地图(const PlayerData& pd);

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;
};

}  // namespace fh::ui
