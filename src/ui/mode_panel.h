#pragma once
// Mode choice: the two campaigns and free conquest on the first page, the trial (open while a trial key
// is held), the map editor and custom campaigns on the second; a mode goes on to level choice.

#include <vector>

#include "engine/widgets/controls.h"
#include "ui/base_panel.h"

namespace fh::ui {

class 选战役Panel : public BasePanel {
  public:
    static constexpr const char* kName = "选战役Panel";
    const char* PanelName() const override { return kName; }

    widgets::Button* 主菜单 = nullptr;
    widgets::Button* 左 = nullptr;
    widgets::Button* 右 = nullptr;
    // Two pages of three: 蜀汉战役, 自由征服, 曹魏战役; 天道试炼, 地图编辑器, 自制战役.
    std::vector<widgets::Button*> 模式s;
    widgets::Widget* 说明需要 = nullptr;
    widgets::Button* 说明 = nullptr;
    widgets::Widget* 说明r = nullptr;
    widgets::Button* hide说明 = nullptr;
    // "1 / 2" or "2 / 2".
    widgets::Label* 页码 = nullptr;

    void 自由征服b();
    void 蜀汉战役b();
    void 曹魏战役b();
    // Only while the profile holds a trial key; the key is paid when the battle starts.
    void 天道试炼b();
    // Opens the map editor over the mode's first map.
    void 地图编辑器b();
    void 自制战役b() {}
    void end();
    void 切换();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;

  private:
    void 选(int mode);
};

}  // namespace fh::ui
