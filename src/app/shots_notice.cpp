/*
 * Draws two still pictures of the notices and the dialog, and registers the start-up step that
 * installs them for the whole program. Each picture first calls 底 for a full-screen backdrop, then
 * adds its widgets to it. They appear without the game scene or a battle being built.
 */
#include "app/app.h"
#include "app/screens.h"
#include "engine/core/result.h"
#include "engine/core/scene.h"
#include "engine/widgets/ui_layer.h"
#include "game/skills/item_rules.h"
#include "records/items.h"
#include "ui/notices.h"
#include "ui/presentation/fixed_text_label.h"
#include "ui/presentation/small_behaviours.h"
#include "ui/theme.h"

namespace fh::app {

namespace {

namespace th = ui::theme;

// The picture's backdrop, gone with the scene.
class 展示底 : public Component {
  public:
    widgets::Widget* w = nullptr;
    void OnDestroy() override {
        if (w) w->Destroy();
        w = nullptr;
    }
};

// The panel hangs under the UI root, not under the scene object, so the holder's pointer is what
// lets scene teardown remove it. The returned reference is good only until then.
widgets::Widget& 底(const char* name) {
    auto* holder = GameObject::Create(name)->AddComponent<展示底>();
    widgets::Widget* w = th::面板(widgets::UiRoot(), name, th::墨, 0);
    w->Stretch();
    holder->w = w;
    return *w;
}

void 通知展示() {
    widgets::Widget& root = 底("通知展示");
    auto* title = th::文字(root, "题", "获得与提示", th::字题, th::金);
    th::放(*title, {0.5f, 0}, {0, 40}, {600, 56}, {0.5f, 0});
    title->set_h_align(widgets::HAlign::kCenter);
    // A narrow label: the break points let numbers and punctuation wrap cleanly.
    auto* card = th::面板(root, "卡", th::墨浅, 8);
    th::放(*card, {0, 0}, {40, 130}, {300, 240}, {0, 0});
    auto* text = th::文字(*card, "说明", "兵力12345人，攻击+10%，价格：100金，城防3000/12000。", th::字中);
    text->Stretch(14);
    auto* step = card->Add<ui::调整项>("调整项");
    th::放(*step, {0.5f, 1}, {0, -16}, {220, 48}, {0.5f, 1});
    step->Init(2, 0, 3, std::vector<std::string>{"卒", "尉", "将", "帅"});

    ui::上升变淡::Show(Item规则::GetPic(1), "3", Item::Name(1));
    // The first notice keeps its default place; this one and the next are moved through r so the
    // three don't overlap.
    ui::上升变淡::Show("刷新成功", Color{1, 0.92156863f, 0.015686275f, 1})->r->set_position({0, 120});
    ui::上升变淡::Show1(Item规则::GetPic(2), Item::Name(2) + "不足")->r->set_position({-300, 220});
    auto* 标志物 = root.Add<widgets::Widget>("标志物");
    th::放(*标志物, {1, 0.5f}, {-260, 0}, {10, 10});
    // The 6 matches the six numbers in the list, giving 18 / 16 = 1.125.
    ui::上升变淡::Shows(标志物, 18.f / (6 + 10), {1, 5, 2, 1, 200, 12});
}

void 弹窗展示() {
    widgets::Widget& root = 底("弹窗展示");
    auto* hint = th::文字(root, "底字", "弹窗之下的界面", th::字大, th::纸暗);
    th::放(*hint, {0, 0}, {40, 40}, {400, 40}, {0, 0});
    ui::弹窗* w = ui::弹窗O::取().Show();
    w->init("确认", "消耗1个试炼之匙进入天道试炼？\n进入后不能退还。", {"是", "否"});
}

}  // namespace

// Also the start-up of the notices: every label shows its break points, and the leader and item rules'
// notices reach the screen.
void RegisterNoticeShots() {
    // Startup runs the steps in the order they were added, so this must be registered before that
    // loop begins. It always returns Ok and can't stop start-up.
    AddStartupStep("界面通知", [] {
        ui::安装断行();
        ui::安装界面通知();
        return Ok();
    });
    RegisterShotScreen("上升变淡", 通知展示);
    RegisterShotScreen("弹窗", 弹窗展示);
}

}  // namespace fh::app
