#include "ui/hud/game_panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene.h"
#include "engine/widgets/entry_templates.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "game/battle/troop_type.h"
#include "ui/entries/hud_entries.h"
#include "ui/esc_key.h"
#include "ui/gaming_panel.h"
#include "records/text_tables.h"
#include "ui/faction_panel.h"
#include "ui/hud/hud_look.h"
#include "ui/stats_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Button;
using widgets::Widget;

namespace {
using hud::k不可用;
using hud::k可用;
using hud::标签色;
constexpr Color k半墨 = hud::墨底(0.82f);
constexpr float k提示高 = 230;

// A plain group: it holds controls and never takes the pointer itself.
Widget* 组(Widget& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot) {
    Widget* g = parent.Add<Widget>(name);
    th::放(*g, anchor, pos, size, pivot);
    return g;
}

Button* 钮(Widget& parent, const char* name, std::string_view text, Vec2 pos, Vec2 size, Color c = th::墨浅,
           float font = th::字小) {
    Button* b = th::按钮(parent, name, text, c, font);
    th::放(*b, {0, 0}, pos, size, {0, 0});
    return b;
}

// The mark of a built building or the chosen camp: a jade dot on the entry.
widgets::Image* 对勾(Widget& entry, Vec2 pos) {
    auto* m = entry.Add<widgets::Image>("对勾");
    th::放(*m, {0, 0}, pos, {18, 18}, {0, 0});
    m->set_tint(th::玉);
    m->set_rounding(9);
    m->set_raycast_target(false);
    return m;
}

// The clock's place for the rules' anchored position (the rules count in a taller screen's units).
Vec2 时间位(Vec2 pos) {
    constexpr float k = 0.45f;
    return {12 + pos.x * k, -(12 + pos.y * k)};
}
}  // namespace

// ---- The template ----

void 游戏Panel::Build(Widget& root) {
    rules_ = gameObject().GetComponent<fh::HudRules>();
    if (!rules_) rules_ = gameObject().AddComponent<fh::HudRules>();
    rules_->离开 = [] { UIManager::O().HidePanel<游戏Panel>(true); };
    注册战斗条目();

    // Top left: speed, statistics, gold and celebrations.
    左上 = 组(root, "左上", {0, 0}, {12, 12}, {400, 104}, {0, 0});
    减速 = 钮(*左上, "减速", "-", {0, 0}, {64, 46}, th::墨浅, 36);
    auto* plate = th::面板(*左上, "倍速", k半墨, 6);
    th::放(*plate, {0, 0}, {70, 0}, {110, 46}, {0, 0});
    plate->set_raycast_target(false);
    倍速显示 = th::文字(*plate, "倍速显示", "", th::字中, th::金);
    倍速显示->Stretch();
    倍速显示->set_h_align(widgets::HAlign::kCenter);
    倍速显示->set_v_align(widgets::VAlign::kMiddle);
    加速 = 钮(*左上, "加速", "+", {186, 0}, {64, 46}, th::墨浅, 36);
    暂停 = 钮(*左上, "暂停", "||", {256, 0}, {56, 46}, th::朱, th::字中);
    统计 = 钮(*左上, "统计", "统计", {318, 0}, {76, 46});
    金组 = th::面板(*左上, "金组", k半墨, 6);
    th::放(*金组, {0, 0}, {0, 54}, {180, 46}, {0, 0});
    金组->set_raycast_target(false);
    金 = th::文字(*金组, "金", "", th::字中, th::金);
    金->Stretch();
    金->set_position({12, 0});
    金->set_v_align(widgets::VAlign::kMiddle);
    庆典 = 钮(*左上, "庆典", "", {186, 54}, {208, 46}, th::赭, 16);
    庆典bk = th::面板(root, "庆典bk", k半墨, 8);
    th::放(*庆典bk, {0, 0}, {198, 120}, {208, 162}, {0, 0});
    庆典1 = 钮(*庆典bk, "庆典1", 文字::庆典名[1], {8, 8}, {192, 44}, th::赭, th::字中);
    庆典2 = 钮(*庆典bk, "庆典2", 文字::庆典名[2], {8, 59}, {192, 44}, th::朱, th::字中);
    庆典3 = 钮(*庆典bk, "庆典3", 文字::庆典名[3], {8, 110}, {192, 44}, th::玉, th::字中);

    // The clock sits over the map button at the bottom left, and drops to the corner when the rest of
    // the HUD is hidden.
    时间 = th::按钮(root, "时间", "", k半墨, th::字中);
    th::放(*时间, {0, 1}, 时间位({0, 120}), {300, 42}, {0, 1});
    标签色(时间, th::纸);

    排行.Build(root);

    // Top right: the selected city.
    右上 = 组(root, "右上", {1, 0}, {-12, 12}, {320, 400}, {1, 0});
    城市势力信息 = 钮(*右上, "城市势力信息", "势力信息", {0, 0}, {130, 38});
    收起城市 = 钮(*右上, "收起城市", "收起城市", {190, 0}, {130, 38});
    展开城市 = 钮(*右上, "展开城市", "展开城市", {190, 0}, {130, 38}, th::赭);
    右上显示 = th::面板(*右上, "右上显示", k半墨, 8);
    th::放(*右上显示, {0, 0}, {0, 46}, {320, 350}, {0, 0});
    城市信息 = th::文字(*右上显示, "城市信息", "", th::字小, th::纸);
    th::放(*城市信息, {0, 0}, {14, 10}, {292, 196}, {0, 0});
    兵种 = 钮(*右上显示, "兵种", "", {14, 212}, {140, 38});
    政策 = 钮(*右上显示, "政策", "", {166, 212}, {140, 38});
    建筑组 = 组(*右上显示, "建筑组", {0, 0}, {14, 256}, {292, 44}, {0, 0});
    建筑花费 = th::文字(*建筑组, "建筑花费", "", 16, th::纸暗);
    建筑花费->Stretch();
    建筑花费->set_v_align(widgets::VAlign::kMiddle);
    建筑描述 = 钮(*右上显示, "建筑描述", "建筑描述", {14, 302}, {140, 38});
    一键开启 = 钮(*右上显示, "一键开启", "一键建筑", {166, 302}, {140, 38});

    // Left of the city: its buildings, and the one-key build further left.
    sv建筑 = 组(root, "sv建筑", {1, 0}, {-340, 58}, {230, 8 * 54}, {1, 0});
    for (int i = 0; i < 8; ++i) {
        建筑条目 e;
        e.btnSelf = 钮(*sv建筑, ("建筑条目" + std::to_string(i)).c_str(), "", {0, i * 54.f}, {230, 50}, k半墨, 17);
        if (widgets::Label* l = e.btnSelf->label()) {
            l->set_h_align(widgets::HAlign::kLeft);
            l->set_v_align(widgets::VAlign::kTop);
            l->set_position({12, 4});
        }
        e.对勾 = 对勾(*e.btnSelf, {204, 6});
        e.描述 = th::文字(*e.btnSelf, "描述", "", 13, th::纸暗);
        th::放(*e.描述, {0, 0}, {12, 24}, {210, 26}, {0, 0});
        e.描述->set_raycast_target(false);
        建筑条目s.push_back(e);
    }
    一键bk = th::面板(root, "一键bk", k半墨, 8);
    th::放(*一键bk, {1, 0}, {-580, 58}, {180, 56 + 8 * 40.f}, {1, 0});
    建筑max减 = 钮(*一键bk, "建筑max减", "-", {8, 8}, {44, 40}, th::墨浅, th::字中);
    auto* 值底 = th::面板(*一键bk, "建筑max", th::墨, 4);
    th::放(*值底, {0, 0}, {56, 8}, {68, 40}, {0, 0});
    值底->set_raycast_target(false);
    建筑max值 = th::文字(*值底, "v", "1", th::字中, th::金);
    建筑max值->Stretch();
    建筑max值->set_h_align(widgets::HAlign::kCenter);
    建筑max值->set_v_align(widgets::VAlign::kMiddle);
    建筑max加 = 钮(*一键bk, "建筑max加", "+", {128, 8}, {44, 40}, th::墨浅, th::字中);
    for (int id = 1; id < static_cast<int>(文字::building.size()); ++id)
        一键建筑条目s.push_back(钮(*一键bk, ("一键建筑条目" + std::to_string(id)).c_str(), 文字::building[static_cast<size_t>(id)],
                                   {8, 56 + (id - 1) * 40.f}, {164, 36}));

    // The camp choice over the middle of the map.
    兵种bk = th::面板(root, "兵种bk", hud::墨底(0.92f), 10);
    th::放(*兵种bk, {0.5f, 0.5f}, {0, 0}, {560, 6 * 58 + 64.f}, {0.5f, 0.5f});
    for (int n = 0; n < static_cast<int>(文字::兵种.size()); ++n) {
        兵种营条目 e;
        const std::string text = std::string(文字::兵种[static_cast<size_t>(n)]) + "\r\n" + 兵种::兵种1[static_cast<size_t>(n)];
        e.btnSelf = 钮(*兵种bk, ("兵种营条目" + std::to_string(n)).c_str(), text, {12, 12 + n * 58.f}, {536, 52}, th::墨浅, 16);
        if (widgets::Label* l = e.btnSelf->label()) {
            l->set_h_align(widgets::HAlign::kLeft);
            l->set_position({16, 0});
        }
        e.对勾 = 对勾(*e.btnSelf, {506, 17});
        兵种营条目s.push_back(e);
    }
    兵种关 = 钮(*兵种bk, "兵种关", "关闭", {208, 12 + 6 * 58.f}, {144, 44}, th::朱, th::字中);

    // Bottom right: the dispatch settings, or the faction choice.
    右下 = 组(root, "右下", {1, 1}, {-12, -12}, {430, 132}, {1, 1});
    路线模式 = 钮(*右下, "路线模式", "", {0, 0}, {136, 58}, th::朱, th::字中);
    出兵比例 = 钮(*右下, "出兵比例", "", {144, 0}, {150, 58});
    最低守军 = 钮(*右下, "最低守军", "", {144, 0}, {150, 58});
    撤回出兵 = 钮(*右下, "撤回出兵", "撤回出兵", {302, 0}, {128, 58});
    出兵间隔 = 钮(*右下, "出兵间隔", "", {302, 0}, {128, 58});
    领袖亲征 = 钮(*右下, "领袖亲征", "", {0, 66}, {136, 66}, th::赭);
    技能btn = 钮(*右下, "技能btn", "技能", {144, 66}, {150, 66}, th::玉, th::字中);
    技能图标 = 技能btn->Add<widgets::Image>("图标");
    th::放(*技能图标, {0, 0}, {6, 6}, {54, 54}, {0, 0});
    技能图标->set_raycast_target(false);
    技能遮挡 = 技能btn->Add<widgets::Image>("遮挡");
    th::放(*技能遮挡, {0, 0}, {6, 6}, {54, 54}, {0, 0});
    技能遮挡->set_tint(Color{0, 0, 0, 0.62f});
    技能遮挡->set_fill_amount(0);
    技能遮挡->set_raycast_target(false);
    // The count sits on the skill's picture, whose own glyph is in the same light ink: large, bold and
    // outlined in black so it reads over any picture.
    技能cd = th::文字(*技能btn, "cd", "", th::字题, th::纸);
    th::放(*技能cd, {0, 0}, {6, 6}, {54, 54}, {0, 0});
    技能cd->set_h_align(widgets::HAlign::kCenter);
    技能cd->set_v_align(widgets::VAlign::kMiddle);
    技能cd->set_wrap(false);
    技能cd->set_bold(true);
    技能cd->set_outline_color(Color{0, 0, 0, 1});
    技能cd->set_outline_width(3);
    技能cd->set_raycast_target(false);
    if (widgets::Label* l = 技能btn->label()) l->set_position({30, 0});
    选择国家 = 钮(*右下, "选择国家", "", {0, 0}, {210, 66}, th::朱, th::字中);
    观察者 = 钮(*右下, "观察者", "观察者", {220, 0}, {210, 66}, th::墨浅, th::字中);

    // Bottom left: the map button (the system menu) and the hints above it.
    地图按钮 = th::按钮(root, "地图按钮", "", k半墨, th::字中);
    th::放(*地图按钮, {0, 1}, {12, -12}, {230, 46}, {0, 1});
    地图名 = 地图按钮->label();
    if (地图名) 地图名->set_color(th::金);
    sv提示 = root.Add<widgets::ScrollView>("sv提示");
    th::放(*sv提示, {0, 1}, {12, -122}, {420, 0}, {0, 1});
    sv提示->set_tint(Color{0, 0, 0, 0});
    // The hints lie over the map: neither the list nor its lines take the pointer.
    sv提示->set_raycast_target(false);
    sv提示->set_blocks_raycasts(false);
    if (Widget* c = sv提示->content()) {
        widgets::LayoutSpec spec = c->layout().value_or(widgets::LayoutSpec{});
        spec.spacing = 3;
        c->SetLayout(spec);
    }

    教程 = th::按钮(root, "教程", "", Color{0.16f, 0.13f, 0.1f, 0.92f}, th::字小);
    th::放(*教程, {0.5f, 1}, {0, -12}, {390, 64}, {0.5f, 1});
    if (widgets::Label* l = 教程->label()) {
        l->Stretch(10);
        l->set_color(th::纸);
    }

    奖励.Build(root);
    终局.Build(root);

    绑(rules_->路线模式, 路线模式);
    绑(rules_->出兵比例, 出兵比例);
    绑(rules_->最低守军, 最低守军);
    绑(rules_->出兵间隔, 出兵间隔);
    绑(rules_->撤回出兵, 撤回出兵, "撤回出兵");
    绑(rules_->领袖亲征, 领袖亲征);
    绑(rules_->技能btn, 技能btn, "技能");
    绑(rules_->地图名, 地图按钮, "地图");
    绑(rules_->时间, 时间);
    绑(rules_->选择国家, 选择国家, "点击城市选择势力");
    绑(rules_->观察者, 观察者, "观察者");
    绑(rules_->庆典, 庆典, "庆典");
    绑(rules_->庆典bk, 庆典bk);
    绑(rules_->政策, 政策, "政策");
    绑(rules_->兵种, 兵种, "兵种");
    绑(rules_->金, 金组);
    绑(rules_->右上, 右上);
    绑(rules_->右上显示, 右上显示);
    绑(rules_->右下, 右下);
    绑(rules_->左上, 左上);
    绑(rules_->展开城市, 展开城市);
    绑(rules_->教程, 教程);
    绑(rules_->一键开启, 一键开启);
    绑(rules_->建筑描述, 建筑描述);
    绑(rules_->建筑花费, 建筑组);
    绑(rules_->一键bk, 一键bk);
    绑(rules_->兵种bk, 兵种bk);
}

void 游戏Panel::绑(const fh::HudRules::控件& s, Widget* w, std::string 默认) {
    绑定s_.push_back({&s, w, std::move(默认)});
}

template <class F>
void 游戏Panel::按(Button* b, F f) {
    b->on_click.AddListener([this, f] {
        if (FadingOut()) return;
        f(*rules_);
        同步();
    });
}

// ---- Showing ----

void 游戏Panel::ShowMe() {
    BasePanel::ShowMe();
    同步();
}

void 游戏Panel::Init() {
    // An offer opened since the HUD was made keeps the game paused.
    if (!rules_->奖励.shown) rules_->倍速复位();
    using R = fh::HudRules;
    按(收起城市, [](R& r) { r.收起城市b(); });
    按(展开城市, [](R& r) { r.展开城市b(); });
    按(时间, [](R& r) { r.时间b(); });
    按(路线模式, [](R& r) { r.路线模式b(); });
    按(出兵比例, [](R& r) { r.出兵比例b(); });
    按(最低守军, [](R& r) { r.最低守军b(); });
    按(出兵间隔, [](R& r) { r.出兵间隔b(); });
    按(撤回出兵, [](R& r) { r.撤回出兵b(); });
    按(领袖亲征, [](R& r) { r.领袖亲征b(); });
    按(技能btn, [](R& r) { r.技能b(); });
    按(政策, [](R& r) { r.政策b(); });
    按(庆典, [](R& r) { r.庆典b(); });
    按(庆典1, [](R& r) { r.庆典后处理(1, false, 15); });
    按(庆典2, [](R& r) { r.庆典后处理(2, false, 15); });
    按(庆典3, [](R& r) { r.庆典后处理(3, false, 15); });
    按(兵种, [](R& r) { r.兵种b(); });
    按(建筑描述, [](R& r) { r.建筑描述b(); });
    按(一键开启, [](R& r) { r.一键开启b(); });
    按(建筑max减, [](R& r) { r.建筑max调(-1); });
    按(建筑max加, [](R& r) { r.建筑max调(1); });
    for (size_t i = 0; i < 建筑条目s.size(); ++i)
        按(建筑条目s[i].btnSelf, [i](R& r) { r.建筑条目b(static_cast<int>(i)); });
    for (size_t i = 0; i < 一键建筑条目s.size(); ++i)
        按(一键建筑条目s[i], [i](R& r) { r.一键建筑b(static_cast<int>(i) + 1); });
    for (size_t n = 0; n < 兵种营条目s.size(); ++n)
        按(兵种营条目s[n].btnSelf, [n](R& r) { r.兵种营b(static_cast<int>(n)); });
    按(兵种关, [](R& r) { r.兵种关b(); });
    按(地图按钮, [](R& r) {
        if (r.地图按钮b()) UIManager::O().ShowPanel<GamingPanel>();
    });
    按(城市势力信息, [](R& r) {
        if (r.城市势力信息b()) UIManager::O().ShowPanel<势力Panel>();
    });
    按(统计, [](R& r) {
        r.统计按钮b();
        UIManager::O().ShowPanel<统计Panel>();
    });
    按(选择国家, [](R& r) { r.选择国家b(); });
    按(观察者, [](R& r) { r.观察者b(); });
    按(教程, [](R& r) { r.教程b(); });
    按(减速, [](R& r) { r.减速(); });
    按(加速, [](R& r) { r.加速(); });
    按(暂停, [](R& r) { r.暂停b(); });
    auto redraw = [this] { 同步(); };
    排行.Wire(*rules_, redraw);
    奖励.Wire(*rules_, redraw);
    终局.Wire(redraw);
    同步();
}

void 游戏Panel::Tick(float) {
    // Shown again while fading out (the fade was cancelled): the battle reaches this HUD again.
    if (isShow && rules_->已离开) {
        rules_->已离开 = false;
        rules_->ShowMe();
    }
    rules_->执行待办();
    按键();
    同步();
}

void 游戏Panel::按键() {
    // Only while nothing lies over the HUD: a screen opened over it takes the keys itself.
    if (!isShow || rules_->已离开) return;
    UIManager& ui = UIManager::O();
    for (const std::string& name : ui.LiveNames())
        if (BasePanel* p = name == kName ? nullptr : ui.Get(name); p && p->isShow) return;
    if (Esc按下())
        地图按钮->Click();
    else if (键按下(Key::Space))
        暂停->Click();
    else if (键按下(Key::Plus))
        加速->Click();
    else if (键按下(Key::Minus))
        减速->Click();
}

// ---- Drawing the rules' state ----

void 游戏Panel::同步() {
    if (!rules_) return;
    const fh::HudRules& r = *rules_;
    for (const 绑定& b : 绑定s_) b.w->SetActive(b.state->shown);
    // Labels: a widget bound twice (the map button and its name) takes the last non-empty text.
    for (const 绑定& b : 绑定s_) {
        const std::string& text = b.state->text.empty() ? b.默认 : b.state->text;
        if (text.empty()) continue;
        if (auto* btn = dynamic_cast<Button*>(b.w)) btn->SetText(text);
    }
    地图按钮->SetActive(r.地图按钮.shown);
    倍速显示->set_text(r.倍速显示.text);
    暂停->SetText(r.暂停.text);
    金->set_text(r.金.text);
    城市信息->set_text(r.城市信息.text);
    城市信息->SetActive(r.城市信息size.x > 0);
    建筑花费->set_text(r.建筑花费.text);
    同步技能(r);
    同步建筑(r);
    时间->set_position(时间位(r.时间pos));

    const 全局* o = 全局::O;
    标签色(选择国家, r.选择的国家 > 0 ? k可用 : k不可用);
    选择国家->set_tint(r.选择的国家 > 0 ? th::朱 : th::墨浅);
    标签色(撤回出兵, o && o->last兵.get() ? k可用 : k不可用);

    // The tutorial's box grows with its line.
    if (widgets::Label* l = 教程->label(); l && l->text() != 教程字_) {
        教程字_ = l->text();
        const float h = static_cast<float>(l->line_count()) * th::字小 * 1.2f + 24;
        教程->set_size({教程->size().x, std::max(64.f, h)});
    }
    同步提示();
    排行.同步(r);
    奖励.同步(r);
    终局.同步(r);
}

void 游戏Panel::同步技能(const fh::HudRules& r) {
    const fh::HudRules::技能按钮态& b = r.技能按钮;
    // The picture is looked up only when the skill changes; without one the icon is a plain square.
    if (b.图标 != 技能图_) {
        技能图_ = b.图标;
        技能图标->set_path(b.图标);
        const bool pic = !b.图标.empty() && 技能图标->HasPicture();
        if (!pic) 技能图标->set_path({});
        技能图标->set_tint(pic ? Color{1, 1, 1, 1} : th::墨);
    }
    技能遮挡->set_fill_amount(b.遮挡);
    技能cd->set_text(b.cd);
}

void 游戏Panel::同步建筑(const fh::HudRules& r) {
    const 全局* o = 全局::O;
    // The list follows the selected city's information; the rules may forbid buildings.
    const bool 列表 = r.sv建筑.shown && r.右上.shown && r.右上显示.shown && o && o->所选城;
    const int n = 列表 && r.建筑s ? r.建筑s.Count() : 0;
    sv建筑->SetActive(n > 0);
    const bool 描述 = o && o->set && o->set->建筑描述;
    for (size_t i = 0; i < 建筑条目s.size(); ++i) {
        const 建筑条目& e = 建筑条目s[i];
        const bool has = static_cast<int>(i) < n && (*r.建筑s)[i];
        e.btnSelf->SetActive(has);
        if (!has) continue;
        const Building& bd = *(*r.建筑s)[i];
        e.btnSelf->SetText(fh::HudRules::建筑名(bd.id));
        e.对勾->SetActive(bd.level > 0);
        e.描述->set_text(fh::HudRules::建筑说明(bd.id));
        e.描述->SetActive(描述);
        e.btnSelf->set_size({230, 描述 ? 50.f : 32.f});
        e.btnSelf->set_position({0, static_cast<float>(i) * (描述 ? 54.f : 36.f)});
    }
    建筑max值->set_text(std::to_string(r.建筑max));
    // Camp entries exist only for a selected city.
    const 城* c = r.兵种营城;
    for (size_t k = 0; k < 兵种营条目s.size(); ++k) {
        兵种营条目s[k].btnSelf->SetActive(c != nullptr);
        兵种营条目s[k].对勾->SetActive(c && c->S && c->S->兵种 == static_cast<int>(k));
    }
}

void 游戏Panel::同步提示() {
    const auto& now = rules_->提示s;
    bool same = now.size() == 已画提示_.size();
    for (size_t i = 0; same && i < now.size(); ++i) same = now[i].text == 已画提示_[i];
    if (same) return;
    sv提示->ClearEntries();
    已画提示_.clear();
    for (const fh::HudRules::提示条目& h : now) {
        Widget* e = sv提示->AddEntry(k提示条目);
        if (auto* t = e ? e->Find<widgets::Label>("t") : nullptr) t->set_text(h.text);
        已画提示_.push_back(h.text);
    }
    // The list grows upwards from the map button as lines come; the newest is the last, kept in view.
    sv提示->set_size({420, std::min(k提示高, 33.f * static_cast<float>(now.size()))});
    sv提示->RebuildLayout();
    sv提示->SetNormalizedPosition(0);
}

// ---- The hook ----

void 安装游戏界面() {
    HUD显示() = [] {
        UIManager& ui = UIManager::O();
        if (游戏Panel* p = ui.GetPanel<游戏Panel>()) {
            if (!p->FadingOut() && p->rules() && !p->rules()->已离开) return;
            // A HUD still fading out goes at once: each battle gets a new one.
            ui.HidePanel<游戏Panel>(false);
        }
        ui.ShowPanel<游戏Panel>();
    };
}

void 卸下游戏界面() {
    HUD显示() = nullptr;
}

}  // namespace fh::ui
