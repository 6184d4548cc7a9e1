#pragma once
// The statistics table over a paused battle: one row per ranked faction known to the player, twelve
// columns; a header click ranks again and sorts by its column, descending first. Its main-menu button
// gives the HUD its speed back.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/controls.h"
#include "records/faction_record.h"
#include "ui/base_panel.h"

namespace fh::ui {

class 统计Panel : public BasePanel {
  public:
    static constexpr const char* kName = "统计Panel";
    const char* PanelName() const override { return kName; }

    // A column's sort key; empty for the columns that keep the ranking order.
    using 排序键 = std::function<int64_t(const 国x&)>;

    // The rows in their current order.
    std::vector<Ref<国x>> 国s;
    widgets::ScrollView* sv = nullptr;
    widgets::Widget* sv上 = nullptr;  // the header row
    widgets::Button* 主菜单 = nullptr;
    std::map<std::string, 排序键, std::less<>> d;
    std::map<std::string, bool, std::less<>> sd;  // true: the column's next sort is descending

    // One row per faction of 国s, in order.
    void UpdatePanel();
    // A click on header s: ranks again, sorts by its column (stable), flips its direction.
    void 列标b(std::string_view s);
    void 主菜单b();

    // The ranked factions the player knows of, strongest recruitment first.
    static std::vector<Ref<国x>> 已知排名();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;
};

}  // namespace fh::ui
