#pragma once
// The start screen: the intro, continue and new game, the menu buttons, settings with the two volumes,
// the update notes, the welfare gifts and the gift codes. Every other screen's main-menu button comes back
// here.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/widgets/controls.h"
#include "ui/base_panel.h"

namespace fh::ui {

// A gift code and the (item id, count) pairs it grants.
struct 礼包 {
    std::string id;
    std::vector<int> items;

    static const std::vector<礼包>& 礼();
    // Redeems a typed code: true when it granted. The text is only compared with the codes; the notices
    // rise over `rect` (the input).
    static bool 礼包处理(const std::string& text, widgets::Widget* rect);
};

class BeginPanel : public BasePanel {
  public:
    static constexpr const char* kName = "BeginPanel";
    const char* PanelName() const override { return kName; }

    // Welfare stages in granting order: stage key and its (item id, count) pairs.
    static const std::vector<std::pair<int, std::vector<int>>>& 福利s();
    // Update notes, newest first: version and note.
    static const std::vector<std::pair<std::string, std::string>>& 公告s();
    // The desktop keys, listed in the settings window.
    static constexpr const char* k按键说明 =
        "键盘: Esc 打开菜单或返回, 空格 暂停或继续, + 加速, - 减速, F11 全屏";
    // The game's name over the buttons.
    static constexpr const char* kTitle = "烽火";
    // The community group number the clipboard button copies: a setting (preference "群号"), since the
    // game ships with no community of its own; the button is hidden while it is empty.
    static constexpr const char* k群号键 = "群号";
    static std::string 群号();
    // The title picture of a draw r in 0..3 (the last picture takes two of the four).
    static const char* 标题图(int r);
    // The resting places of the intro (offsets from the screen's centre, y down) and how far below
    // them the buttons and the title start.
    static constexpr fh::Vec2 k按钮组位 = {0, 165}, k标题位 = {0, -135};
    static constexpr float k按钮组起 = 765, k标题起 = 470;

    widgets::Button* btnNew = nullptr;
    widgets::Button* btnLoad = nullptr;
    widgets::Button* btnRecord = nullptr;
    widgets::Button* btnQuit = nullptr;
    widgets::Button* btn库 = nullptr;
    widgets::Button* btn将 = nullptr;
    widgets::Widget* 标题 = nullptr;
    widgets::Widget* 按钮组 = nullptr;
    widgets::Button* btn群号 = nullptr;
    widgets::Button* btn公告 = nullptr;
    // Withdraws the agreement to the rewarded videos' privacy terms.
    widgets::Button* 隐私撤回 = nullptr;
    static constexpr const char* k撤回 = "撤回隐私同意";
    static constexpr const char* k未同意 = "未同意";
    static constexpr const char* k已撤回 = "已撤回同意，本次运行不再播放视频";
    widgets::Button* 设置 = nullptr;
    widgets::Button* 设置hide = nullptr;
    widgets::Widget* 设置窗口 = nullptr;
    widgets::Widget* 福利窗口 = nullptr;
    widgets::Widget* 公告窗口 = nullptr;
    widgets::Button* 福利hide = nullptr;
    widgets::Button* 公告hide = nullptr;
    widgets::ScrollView* sv奖 = nullptr;
    widgets::ScrollView* sv公告 = nullptr;
    widgets::Slider* 音乐 = nullptr;
    widgets::Slider* 音效 = nullptr;
    widgets::TextInput* 礼包码输入 = nullptr;
    widgets::Image* g = nullptr;
    // Shown in place of a title picture that has no art.
    widgets::Label* 标语 = nullptr;
    float t0 = 2;
    float t = 0;

    // Continues the saved battle through the checked load: a save that does not load changes nothing.
    // The system menu's load button calls it too.
    static Result<void> 游戏加载();
    // Leaves the screen: the title and the start curtain go, the screen fades out.
    void Quit();
    void 更新公告();
    void 更新公告R();
    void 更新福利();
    void 新游戏();
    // Jumps to the end of the intro (shots).
    void 跳过开场();
    // Whether the continue button offers a save.
    bool 可继续() const { return 可继续_; }

    // The privacy row as the stored flag says.
    void 隐私行();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void ShowMe() override;
    void Tick(float dt) override;

  private:
    void 读取存档();
    void 无存档();
    void 开场位置(float f);
    bool 可继续_ = false;
};

}  // namespace fh::ui
