#pragma once
// Rising notices and popups, the two small pieces every screen outside the map shows.
//
//   上升变淡::Show(Item规则::GetPic(1), "3", Item::Name(1));      // item gained, centre of the screen
//   上升变淡::Show("刷新成功", Color{1, 0.92156863f, 0.015686275f, 1});   // plain text
//   上升变淡::Show1(pic, Item::Name(2) + "不足");                    // item lacking, 300 to the left
//   上升变淡::Shows(nullptr, 18.f / (n + 10), items);                // (id, count) pairs, stacked
//
//   弹窗* w = 弹窗O::O->Show();        // or 弹窗O::取().Show()
//   w->init("标题", "说明", {"是", "否"});
//   w->actions.push_back([] { ... });   // position 0 ("是"); "否" only closes
//
// A notice without a parent goes under the main canvas layer (通知层); with one, it is centred on it.
// Notices rise and fade on the game's scaled time, so they stand still while the game is paused.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "game/skills/person_notice.h"
#include "ui/presentation/element_behaviour.h"

namespace fh::ui {

// The main canvas' layer for notices and popups: a full-screen group under the widget root, drawn
// over the screens (raised each time something is placed on it). It takes no pointer itself.
widgets::Widget& 通知层();

// Template paths of the three notice looks and of the popup.
inline constexpr const char* k获得物品提示 = "UI/工具/获得物品提示";
inline constexpr const char* k简单文字上浮 = "UI/工具/简单文字上浮";
inline constexpr const char* k物品不足提示 = "UI/工具/物品不足提示";
inline constexpr const char* k弹窗 = "UI/工具/弹窗";

// A rising notice: its element (r, the fading group g) moves up by v per second and loses f of its
// opacity per second of game time; at opacity 0 its object is destroyed with the element.
class 上升变淡 : public 界面行为 {
  public:
    float v = 100;
    float f = 0.3f;
    widgets::Widget* r = nullptr;
    widgets::Widget* g = nullptr;
    widgets::Image* p = nullptr;
    widgets::Label* m = nullptr;
    widgets::Label* t = nullptr;

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    // Item gained: p = pic, t = str1 (the amount), m = str2 (the name); at (0, 0) of the parent.
    static 上升变淡* Show(const std::string& pic, const std::string& str1, const std::string& str2,
                          widgets::Widget* parent = nullptr);
    // Plain text in a colour; at (0, 0).
    static 上升变淡* Show(const std::string& str, Color color, widgets::Widget* parent = nullptr);
    // Item lacking: p = pic, t = str1 (the name and "不足"); at (−300, 0).
    static 上升变淡* Show1(const std::string& pic, const std::string& str1,
                           widgets::Widget* parent = nullptr);
    // One item-gained notice per (item id, count) pair of `items`, scaled by f and stacked 80 × f apart
    // around the parent's centre, the first on top; a trailing unpaired element is ignored.
    static std::vector<上升变淡*> Shows(widgets::Widget* parent, float f, const std::vector<int>& items);

    // Makes a notice from one of the three templates under `parent` (null: 通知层) at `position`.
    static 上升变淡* 生成(const char* templatePath, widgets::Widget* parent, Vec2 position);

  protected:
    void 元素已删() override;
};

class 弹窗;

// The popup factory: one in the scene. `O` is set as soon as it exists (and cleared when it goes), so a
// popup asked for before its first frame never reaches a null factory.
class 弹窗O : public Component {
  public:
    static inline 弹窗O* O = nullptr;
    // The factory, made under "Canvas0" when the scene has none.
    static 弹窗O& 取();

    // Where new popups go (null: 通知层).
    widgets::Widget* obt = nullptr;
    // The popup template (a scene template carrying a 弹窗).
    std::string MePrefab = k弹窗;
    // One popup button under the given parent: a button with a text label among its children.
    std::function<widgets::Button*(widgets::Widget& parent)> buttonPrefab;

    void Awake() override;
    void Start() override { O = this; }
    void OnDestroy() override;

    弹窗* Show();
};

// A popup: title, description, a row of buttons; each button runs the action of its position (when
// there is one) and then closes the popup. Nothing else closes it.
class 弹窗 : public 界面行为 {
  public:
    using MyAction = std::function<void()>;

    widgets::Widget* root = nullptr;  // the backdrop over the whole screen (takes the pointer)
    widgets::Image* r = nullptr;      // the popup's own rectangle
    widgets::Label* 标题 = nullptr;
    widgets::Label* des = nullptr;
    widgets::Widget* 按钮组 = nullptr;
    std::vector<MyAction> actions;

    // Fills the popup: an empty title or description hides its label; a description of more than four
    // lines makes the box 50 × lines + 800 wide and 1000 high; one button per text.
    void init(std::string_view title, std::string_view desc, const std::vector<std::string>& buttonTexts);
    // The buttons made by init, in order.
    std::vector<widgets::Button*> 按钮() const;
    // Closes the popup (what every button does after its action).
    void 关闭();

    void Update(float dt) override;
    void OnDestroy() override;

  protected:
    void 元素已删() override;

  private:
    std::vector<widgets::Button*> buttons_;
    bool closed_ = false;
};

// The screens' side of the leader and item rules' notices.
class 屏幕通知 : public 界面通知 {
  public:
    // The warehouse's marker when its screen is up; null or unset: the main canvas.
    std::function<widgets::Widget*()> 仓库标志;

    void 上升变淡Show(const std::string& pic, const std::string& str1, const std::string& str2,
                      bool 仓库标志物) override;
    void 上升变淡Show文字(const std::string& str, Color color) override;
    void 上升变淡Show1(const std::string& pic, const std::string& str1) override;
    void 抽奖ShowX(int x) override;
    void 仓库Update左(int x) override;
};

// The one 屏幕通知, installed as the rules' notices (Set界面通知); also registers the templates.
屏幕通知& 安装界面通知();
// Registers the notice and popup templates (once).
void 注册通知模板();

}  // namespace fh::ui
