#pragma once
// The system menu over a paused battle, opened by the HUD's map button: continue, save to the one slot,
// load it, restart the map, quit to the start screen; the clock's display mode, seven switches of the
// look and the dispatch, the two volumes, and the version that turns into the device id when pressed.
// Its rules (what may be saved or restarted, the postponed offer, leaving) are fh::系统菜单's; every way
// out writes the settings into the profile.

#include <memory>
#include <vector>

#include "engine/widgets/controls.h"
#include "records/option_rows.h"
#include "ui/base_panel.h"

namespace fh::ui {

class GamingPanel : public BasePanel {
  public:
    static constexpr const char* kName = "GamingPanel";
    const char* PanelName() const override { return kName; }
    static constexpr Color k灰{0.5f, 0.5f, 0.5f, 1};
    static constexpr int k行数 = 7;

    std::vector<std::shared_ptr<UIBool>> boolXs;
    widgets::Button* btnReStart = nullptr;
    widgets::Button* btnContinue = nullptr;
    widgets::Button* btnSave = nullptr;
    widgets::Button* btnLoad = nullptr;
    widgets::Button* btnQuit = nullptr;
    widgets::Button* 机器码 = nullptr;
    widgets::Slider* 音乐 = nullptr;
    widgets::Slider* 音效 = nullptr;
    widgets::Button* btnTime = nullptr;
    widgets::Button* btnBubing = nullptr;
    widgets::Button* btn恢复路线 = nullptr;
    widgets::Button* btn试炼撤退 = nullptr;
    widgets::Button* btnoldUI = nullptr;
    widgets::Button* btn多兵线 = nullptr;
    widgets::Button* btn旧统计 = nullptr;
    widgets::Button* btn战损比 = nullptr;

    void ShowMe() override;
    void 更新时间();
    // Settings into the profile, then the menu fades out.
    void 退出();
    // The seven switch rows, in the table's order.
    void InitializeConfigs();

    void 存档b();
    void 加载b();
    void 重开b();
    void 继续b();
    void 主菜单b();
    void 时间b();
    void 机器码b();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;

  private:
    // The load button grey and without an action.
    void 无存档();
    std::unique_ptr<OptionButton> adapters_[k行数];
};

}  // namespace fh::ui
