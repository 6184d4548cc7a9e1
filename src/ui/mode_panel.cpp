/*
 * Shows six mode cards on two pages of three and sends the player on to the chosen one. Build
 * creates the cards in list order in 模式s, and Init binds handlers and greys cards by that index,
 * so the order of the table, the bindings and the page split belong together. The battle modes
 * store their number in the manager and go on to 选关Panel through end; the map editor has its own
 * entry and skips that panel.
 */
#include "ui/mode_panel.h"

#include <array>
#include <string_view>

#include "game/battle/global.h"
#include "records/items.h"
#include "ui/begin_panel.h"
#include "ui/effects/button_effects.h"
#include "ui/level_panel.h"
#include "ui/map_editor_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {

struct 模式卡 {
    const char* name;
    const char* title;
    const char* desc;
    Color color;
};
// By list position; the first three are page one.
constexpr std::array<模式卡, 6> k模式卡{{
    {"蜀汉战役", "蜀汉战役", "随刘备起于涿郡\r\n三分天下，兴复汉室", th::朱},
    {"自由征服", "自由征服", "任选一方势力\r\n逐鹿中原，一统天下", th::赭},
    {"曹魏战役", "曹魏战役", "随曹操挟天子以令诸侯\r\n扫平群雄", th::玉},
    {"天道试炼", "天道试炼", "逐层攻破天门\r\n层数越高，敌军越强", th::赭},
    {"地图编辑器", "地图编辑器", "摆放城池，设定势力\r\n保存自己的地图", th::玉},
    {"自制战役", "自制战役", "敬请期待", th::墨浅},
}};
// Both pages share these three columns: cards 0 and 3 both stand at -340, and only the active page
// is visible.
constexpr std::array<float, 3> k卡位{-340, 0, 340};

// An unavailable mode: its title in grey on a dark face (the press still reaches its handler).
void 变灰(widgets::Button& b) {
    if (b.label()) b.label()->set_color(th::灰字);
    b.set_tint(th::墨浅);
}

constexpr const char* k试炼说明 =
    "天道试炼\r\n\r\n"
    "每次开始试炼消耗一把试炼之匙。\r\n"
    "15分钟内击败足够多的势力和敌军即可获胜，敌人之间不会互相攻击。\r\n"
    "攻破天门城可进入下一重天，层数越高，敌军越强。\r\n"
    "试炼的规则固定，各方势力带有天道特性。\r\n\r\n"
    "试炼之匙可在最高难度下通关关卡时获得。";

}  // namespace

void 选战役Panel::Build(Widget& root) {
    auto* 底 = th::面板(root, "底", th::墨, 0);
    底->Stretch();
    auto* 题 = th::文字(root, "题", "选择模式", th::字题, th::金);
    th::放(*题, {0.5f, 0}, {0, 48}, {600, 56}, {0.5f, 0});
    题->set_h_align(widgets::HAlign::kCenter);

    主菜单 = th::按钮(root, "主菜单", "主菜单", th::墨浅);
    th::放(*主菜单, {0, 0}, {24, 24}, {150, 50}, {0, 0});

    for (size_t i = 0; i < k模式卡.size(); ++i) {
        const 模式卡& c = k模式卡[i];
        // The first page's three glow under the pointer, found by these names.
        const std::string name = i < 3 ? "Button_" + std::to_string(i) : std::string(c.name);
        auto* b = th::按钮(root, name, c.title, c.color, th::字题);
        th::放(*b, {0.5f, 0.5f}, {k卡位[i % 3], 20}, {300, 340});
        b->set_rounding(10);
        if (auto* l = b->label()) {
            l->SetAnchors({0, 0}, {1, 0});
            l->set_pivot({0.5f, 0});
            l->set_position({0, 70});
            l->set_size({0, 60});
        }
        auto* d = th::文字(*b, "desc", c.desc, th::字中, th::纸);
        d->SetAnchors({0, 0}, {1, 0});
        d->set_pivot({0.5f, 0});
        d->set_position({0, 170});
        d->set_size({-40, 90});
        d->set_h_align(widgets::HAlign::kCenter);
        b->SetActive(i < 3);
        模式s.push_back(b);
    }
    // The glow goes to the first page only; the cards of the second page get a ripple instead.
    // Both need the loop above to have filled 模式s.
    加辉光(root, {模式s[0], 模式s[1], 模式s[2]}, std::vector<Color>(3, Color{1.5f, 1.25f, 0.55f, 1}), th::纸);
    for (size_t i = 3; i < 模式s.size(); ++i) 加涟漪(*模式s[i], {1, 0.9f, 0.6f, 0.6f}, true);
    Widget* 试炼 = 模式s[3];
    auto* need = th::文字(*试炼, "说明需要", "需要试炼之匙", th::字中, th::金);
    th::放(*need, {0.5f, 0}, {0, 24}, {260, 30}, {0.5f, 0});
    need->set_h_align(widgets::HAlign::kCenter);
    说明需要 = need;
    说明 = th::按钮(*试炼, "说明", "试炼说明", th::玉, th::字小);
    th::放(*说明, {0.5f, 1}, {0, -20}, {150, 42}, {0.5f, 1});

    左 = th::按钮(root, "左", "‹", th::墨浅, th::字题);
    th::放(*左, {0.5f, 0.5f}, {-575, 20}, {64, 140});
    右 = th::按钮(root, "右", "›", th::墨浅, th::字题);
    th::放(*右, {0.5f, 0.5f}, {575, 20}, {64, 140});

    页码 = th::文字(root, "页码", "1 / 2", th::字中, th::纸暗);
    th::放(*页码, {0.5f, 0.5f}, {0, 225}, {200, 30});
    页码->set_h_align(widgets::HAlign::kCenter);

    // The trial's explanation, over everything.
    说明r = root.Add<Widget>("说明r");
    说明r->Stretch();
    th::面板(*说明r, "遮罩", th::遮罩, 0)->Stretch();
    auto* box = th::面板(*说明r, "框", th::墨浅, 8);
    th::放(*box, {0.5f, 0.5f}, {0, 0}, {620, 440});
    auto* text = th::文字(*box, "文", k试炼说明, th::字中);
    text->SetAnchors({0, 0}, {1, 1});
    text->set_pivot({0, 0});
    text->set_position({36, 30});
    // With anchors stretched over the box, a negative size is an inset: 620 by 440 leaves 548 by
    // 320 for the text, with 90 free at the bottom for the close button.
    text->set_size({-72, -120});
    hide说明 = th::按钮(*box, "hide说明", "关闭");
    th::放(*hide说明, {0.5f, 1}, {0, -24}, {180, 50}, {0.5f, 1});
}

void 选战役Panel::Init() {
    // Card position and mode number differ: the first card starts mode 1 and the second mode 0.
    模式s[0]->on_click.Bind([this] { 蜀汉战役b(); });
    模式s[1]->on_click.Bind([this] { 自由征服b(); });
    模式s[2]->on_click.Bind([this] { 曹魏战役b(); });
    模式s[3]->on_click.Bind([this] { 天道试炼b(); });
    模式s[4]->on_click.Bind([this] { 地图编辑器b(); });
    模式s[5]->on_click.Bind([this] { 自制战役b(); });
    主菜单->on_click.Bind([] {
        UIManager::O().ShowPanel<BeginPanel>();
        UIManager::O().HidePanel<选战役Panel>(true);
    });
    左->on_click.Bind([this] { 切换(); });
    右->on_click.Bind([this] { 切换(); });
    hide说明->on_click.Bind([this] { 说明r->SetActive(false); });
    说明->on_click.Bind([this] { 说明r->SetActive(true); });
    说明r->SetActive(false);
    // Item 2 is the trial key. The look is settled once here, while 天道试炼b counts the keys again at
    // the press.
    const bool 无钥 = Item::GetNum(2) < 1;
    说明需要->SetActive(无钥);
    if (无钥) 变灰(*模式s[3]);
    变灰(*模式s[5]);
}

void 选战役Panel::选(int mode) {
    // The mode has to be stored before end opens the level choice, which works for the mode set in
    // the manager.
    if (全局::O) 全局::O->战役模式 = mode;
    end();
}

void 选战役Panel::自由征服b() {
    选(0);
}
void 选战役Panel::蜀汉战役b() {
    选(1);
}
void 选战役Panel::曹魏战役b() {
    选(2);
}
void 选战役Panel::天道试炼b() {
    // Without a key the press does nothing. The key is only checked here, not spent.
    if (Item::GetNum(2) >= 1) 选(3);
}

void 选战役Panel::地图编辑器b() {
    if (FadingOut()) return;
    // Without a panel from the editor this screen stays open, so the player is not left without
    // one.
    if (!地编Panel::进入()) return;
    UIManager::O().HidePanel<选战役Panel>(true);
}

void 选战役Panel::end() {
    UIManager::O().ShowPanel<选关Panel>();
    UIManager::O().HidePanel<选战役Panel>(true);
}

void 选战役Panel::切换() {
    // The first card tells which page is showing. With just two pages, both arrows can share this
    // one toggle.
    const bool first = 模式s[0]->active();
    for (size_t i = 0; i < 模式s.size(); ++i) 模式s[i]->SetActive(first ? i >= 3 : i < 3);
    页码->set_text(first ? "2 / 2" : "1 / 2");
}

}  // namespace fh::ui
