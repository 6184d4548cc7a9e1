/*
 * Builds and runs the map editing screen over the battle manager 全局::O. 进入 switches the manager to
 * edit mode, reads a map into 当前战役, has it laid out and shows the panel; 加载b and 选关 later swap in
 * another map. Text fields write straight into 当前战役 or into the record of 所选城, then show the
 * stored value again, so the records hold the truth and the widgets only mirror them. Placing,
 * moving and range marking are three exclusive flags that the map input reads through the
 * interface. Changes that affect faction totals end in 显示势力统计, which rebuilds the list.
 */
#include "ui/map_editor_panel.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/draw/components.h"
#include "engine/widgets/entry_templates.h"
#include "game/battle/battle_check.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/buildings.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/map_edit.h"
#include "game/skills/person_notice.h"
#include "records/text_tables.h"
#include "records/tool.h"
#include "ui/entries/hud_entries.h"
#include "ui/esc_key.h"
#include "ui/faction_editor_panel.h"
#include "ui/faction_panel.h"
#include "ui/mode_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {

constexpr Color k绿{0, 1, 0, 1};
constexpr Color k黑{0, 0, 0, 1};
// Stands for player 0 in the default faction field, both when shown and when typed.
constexpr const char* k自由 = "自由";
// The statistics list is laid out at 0.6 of its nominal size, as the battle screen's.
constexpr float k统计比例 = 0.6f;

// Upper limits for typed city values: troops and wall strength share the first, the other two
// limit population and its maximum.
constexpr int k兵力上界 = 300000;
constexpr int k人口上界 = 5000000;
constexpr int k人口上限上界 = 50000000;

全局* 管() {
    return 全局::O;
}

// Gives an empty string when there is no manager or no row for the id, so callers can put the
// result straight into a field.
std::string 国名(int id) {
    const 全局* o = 管();
    const 国* row = o ? o->G(id) : nullptr;
    return row ? row->nameX : std::string();
}

// The first faction row (from 0) named exactly `name`.
std::optional<int> 国号(std::string_view name) {
    const 全局* o = 管();
    if (!o) return std::nullopt;
    // The comparison is exact and the first hit wins: if rows 3 and 7 had the same name, typing it
    // would always give 3.
    for (size_t i = 0; i < o->listG.size(); ++i)
        if (o->listG[i].nameX == name) return static_cast<int>(i);
    return std::nullopt;
}

// Desolation is stored in hundredths of a percent and shown in whole percents, rounded towards
// zero: 2550 gives "25%".
std::string 荒废文字(int v) {
    return std::to_string(v / 100) + "%";
}

void 注册关卡条目() {
    // Screens can be built more than once, but the template is registered a single time.
    if (widgets::EntryTemplates::Has(k关卡条目地编)) return;
    widgets::EntryTemplates::Register(k关卡条目地编, [](Widget& parent) -> Widget* {
        auto* b = th::按钮(parent, "btnSelf", "", th::墨浅, th::字中);
        b->set_size({0, 44});
        if (auto* l = b->label()) l->set_name("nameX");
        return b;
    });
}

// A label and its text field in one row under parent, from (x, y).
widgets::TextInput* 输入行(Widget& parent, const char* name, const char* label, Vec2 at, float labelW,
                          float fieldW) {
    // The label's widget name gets "字" appended, which leaves the plain name to the input field
    // beside it. The field starts where the label ends: 地图名 at x 10 with an 80 wide label has its
    // field at x 90.
    auto* l = th::文字(parent, std::string(name) + "字", label, th::字小, th::纸暗);
    th::放(*l, {0, 0}, at, {labelW, 32}, {0, 0});
    l->set_wrap(false);
    l->set_v_align(widgets::VAlign::kMiddle);
    auto* in = parent.Add<widgets::TextInput>(name);
    th::放(*in, {0, 0}, {at.x + labelW, at.y}, {fieldW, 32}, {0, 0});
    in->set_tint(th::墨);
    in->set_font_size(th::字小);
    in->set_text_color(th::纸);
    return in;
}

// A mode or disable button: paper, so that its black or green label reads.
widgets::Button* 模式钮(Widget& parent, const char* name, const char* text, float x) {
    // Anchored to the bottom left corner, so x counts from the left edge of the screen and the
    // button stays 14 above the bottom.
    auto* b = th::按钮(parent, name, text, th::纸, th::字中);
    th::放(*b, {0, 1}, {x, -14}, {128, 46}, {0, 1});
    if (auto* l = b->label()) l->set_color(k黑);
    return b;
}

}  // namespace

地编Panel* 地编Panel::进入() {
    全局* o = 管();
    if (!o) return nullptr;
    // Edit mode first: the set-up below must neither start a battle nor scale the garrisons.
    o->mapping = true;
    o->gaming = false;
    o->select = false;
    if (o->战役模式 == 3) o->战役模式 = 0;
    // Map ids are the mode times 100 plus the place in the list, from 1, so mode 2 opens with map
    // 201. This must come after the trial has been turned into mode 0, or the id would be 301.
    auto loaded = 读取战役(o->战役模式 * 100 + 1, static_cast<int>(o->listG.size()));
    if (loaded) {
        o->当前战役 = std::move(loaded).value();
    } else {
        Log::Error(loaded.message());
        // A failed read does not end the entry: 当前战役 is left alone, and the code goes on to lay
        // out the map and show the screen.
        通知().上升变淡Show文字("地图读取失败", th::灰字);
    }
    o->游戏状态初始化(false, false);
    o->地图初始化(false);
    return UIManager::O().ShowPanel<地编Panel>();
}

void 地编Panel::Build(Widget& root) {
    // Both entry templates have to exist before a list asks for them by name: the statistics list
    // uses one, the map list the other.
    注册战斗条目();
    注册关卡条目();

    // Statistics, top left.
    左上按钮 = root.Add<Widget>("左上按钮");
    th::放(*左上按钮, {0, 0}, {12, 12}, {348, 40}, {0, 0});
    // Each pair joins the address of a member with its text, so that one loop creates the button
    // and stores it in the right field.
    const std::array<std::pair<widgets::Button**, const char*>, 4> 统计钮{
        {{&力量, "力量"}, {&领土, "领土"}, {&盟友, "盟友"}, {&收起, "收起"}}};
    for (size_t i = 0; i < 统计钮.size(); ++i) {
        *统计钮[i].first = th::按钮(*左上按钮, 统计钮[i].second, 统计钮[i].second, th::墨浅, th::字小);
        th::放(**统计钮[i].first, {0, 0}, {float(i) * 88, 0}, {84, 40}, {0, 0});
    }
    展开 = th::按钮(root, "展开", "展开", th::墨浅, th::字小);
    // Lies on the same spot as the row of four statistics buttons. Only one of the two is visible
    // at a time, and this one starts hidden.
    th::放(*展开, {0, 0}, {12, 12}, {84, 40}, {0, 0});
    展开->SetActive(false);
    svLeft = root.Add<widgets::ScrollView>("svLeft");
    // Only a starting size, 360 by 18 after scaling; 显示势力统计 sets the real height from the number
    // of rows.
    th::放(*svLeft, {0, 0}, {12, 58}, {600 * k统计比例, 30 * k统计比例}, {0, 0});
    svLeft->set_tint(th::遮罩);
    svLeft->set_rounding(4);

    // The map's own fields, top middle.
    auto* 图 = th::面板(root, "图", th::墨浅.WithAlpha(0.9f), 6);
    th::放(*图, {0.5f, 0}, {0, 12}, {500, 84}, {0.5f, 0});
    地图名 = 输入行(*图, "地图名", "地图名", {10, 6}, 80, 160);
    id输入 = 输入行(*图, "id输入", "编号", {258, 6}, 84, 148);
    时间 = 输入行(*图, "时间", "起始年", {10, 44}, 80, 160);
    默认势力 = 输入行(*图, "默认势力", "默认势力", {258, 44}, 84, 148);

    // The selected city, on the right.
    auto* 城框 = th::面板(root, "城框", th::墨浅.WithAlpha(0.9f), 6);
    th::放(*城框, {1, 0}, {-12, 12}, {300, 520}, {1, 0});
    const std::array<std::pair<widgets::TextInput**, const char*>, 10> 城字{{{&城名, "城名"},
                                                                               {&所属, "所属"},
                                                                               {&兵力, "兵力"},
                                                                               {&兵力上限, "兵力上限"},
                                                                               {&人口, "人口"},
                                                                               {&人口上限, "人口上限"},
                                                                               {&城防, "城防"},
                                                                               {&城防上限, "城防上限"},
                                                                               {&坚城, "坚城"},
                                                                               {&荒废, "荒废"}}};
    // Rows are 38 apart and 32 high, so the tenth starts at 350 and ends at 382, just above the
    // model row at 394. An eleventh row would need that row and the button below it moved down.
    for (size_t i = 0; i < 城字.size(); ++i)
        *城字[i].first = 输入行(*城框, 城字[i].second, 城字[i].second, {10, 8 + float(i) * 38}, 96, 180);
    模型左 = th::按钮(*城框, "模型左", "‹", th::墨, th::字大);
    th::放(*模型左, {0, 0}, {10, 394}, {50, 40}, {0, 0});
    模型 = th::文字(*城框, "模型", "", th::字中, th::金);
    th::放(*模型, {0, 0}, {66, 394}, {168, 40}, {0, 0});
    模型->set_h_align(widgets::HAlign::kCenter);
    模型->set_v_align(widgets::VAlign::kMiddle);
    模型->set_wrap(false);
    模型右 = th::按钮(*城框, "模型右", "›", th::墨, th::字大);
    th::放(*模型右, {0, 0}, {240, 394}, {50, 40}, {0, 0});
    势力信息 = th::按钮(*城框, "势力信息", "势力信息", th::玉, th::字中);
    th::放(*势力信息, {0.5f, 0}, {0, 450}, {200, 48}, {0.5f, 0});

    // The actions, along the bottom.
    保存 = th::按钮(root, "保存", "保存", th::朱, th::字中);
    th::放(*保存, {0, 1}, {14, -14}, {110, 46}, {0, 1});
    加载 = th::按钮(root, "加载", "加载", th::玉, th::字中);
    th::放(*加载, {0, 1}, {134, -14}, {110, 46}, {0, 1});
    退出 = th::按钮(root, "退出", "退出", th::墨浅, th::字中);
    th::放(*退出, {0, 1}, {254, -14}, {110, 46}, {0, 1});
    // The four mode buttons are 138 apart, their width of 128 plus a gap of 10.
    禁用bt = 模式钮(root, "禁用bt", "禁用", 394);
    筑城bt = 模式钮(root, "筑城bt", "筑城", 532);
    确定范围bt = 模式钮(root, "确定范围bt", "确定范围", 670);
    城市迁移bt = 模式钮(root, "城市迁移bt", "迁移城市", 808);

    // The map list, over the middle while it is open, under the mode's name and its arrows.
    sv选关 = root.Add<widgets::ScrollView>("sv选关");
    th::放(*sv选关, {0.5f, 0.5f}, {0, 50}, {420, 380});
    sv选关->set_tint(th::墨浅.WithAlpha(0.95f));
    sv选关->set_rounding(6);
    选关头 = th::面板(root, "选关头", th::墨浅.WithAlpha(0.95f), 6);
    th::放(*选关头, {0.5f, 0.5f}, {0, -168}, {420, 52});
    战役名 = th::文字(*选关头, "战役名", "", th::字大, th::金);
    th::放(*战役名, {0.5f, 0.5f}, {0, 0}, {300, 44});
    战役名->set_h_align(widgets::HAlign::kCenter);
    战役名->set_v_align(widgets::VAlign::kMiddle);
    战役名->set_wrap(false);
    战役左 = th::按钮(*选关头, "战役左", "‹", th::墨, th::字大);
    th::放(*战役左, {0, 0.5f}, {4, 0}, {54, 44}, {0, 0.5f});
    战役右 = th::按钮(*选关头, "战役右", "›", th::墨, th::字大);
    th::放(*战役右, {1, 0.5f}, {-4, 0}, {54, 44}, {1, 0.5f});
    显示选关(false);
}

// The list and its header are separate widgets under the root, so they are switched together here
// and not one by one.
void 地编Panel::显示选关(bool on) {
    sv选关->SetActive(on);
    选关头->SetActive(on);
}

void 地编Panel::Init() {
    保存->on_click.Bind([this] { 保存b(); });
    加载->on_click.Bind([this] { 加载b(); });
    退出->on_click.Bind([this] { 退出b(); });
    禁用bt->on_click.Bind([this] { 禁用b(); });
    筑城bt->on_click.Bind([this] { 筑城b(); });
    确定范围bt->on_click.Bind([this] { 确定范围b(); });
    城市迁移bt->on_click.Bind([this] { 迁移b(); });
    势力信息->on_click.Bind([this] { 势力信息b(); });
    力量->on_click.Bind([this] { 统计b(0); });
    领土->on_click.Bind([this] { 统计b(1); });
    盟友->on_click.Bind([this] { 统计b(2); });
    // Folding and unfolding go through the deferred versions, which act on the next frame and not
    // inside the click itself.
    收起->on_click.Bind([this] { 延迟收起统计(); });
    展开->on_click.Bind([this] { 延迟展开统计(); });
    战役左->on_click.Bind([this] { 战役左b(); });
    战役右->on_click.Bind([this] { 战役右b(); });
    模型左->on_click.Bind([this] { 模型左b(); });
    模型右->on_click.Bind([this] { 模型右b(); });
    绑定地图输入();
    绑定城市输入();
}

void 地编Panel::Tick(float) {
    // Esc presses the exit button instead of calling 退出b, so key and button share one path. The
    // isShow test keeps a panel that is not shown from reacting.
    if (isShow && Esc按下()) 退出->Click();
}

void 地编Panel::OnDestroy() {
    // Clears the registration only if it still points at this panel; a newer editor that has
    // registered in the meantime keeps its place.
    if (当前地编() == this) 设置地编(nullptr);
    BasePanel::OnDestroy();
}

void 地编Panel::ShowMe() {
    BasePanel::ShowMe();
    // From here on the map input finds this panel through 当前地编, until OnDestroy takes it back.
    设置地编(this);
    迁移 = 筑城 = false;
    更新战役信息();
    显示势力统计();
    if (全局* o = 管()) o->同盟标记();
    Hooks().毒圈->隐藏圈();
}

// ---- The map list ----

void 地编Panel::加载b() {
    全局* o = 管();
    if (!o) return;
    显示选关(true);
    战役名->set_text(文字::战役表(-1));
    // The list is rebuilt from nothing on each call, because the arrows call this again after
    // changing the mode. Entries and 关卡ids are cleared together so that their order keeps
    // matching.
    sv选关->ClearEntries();
    关卡ids.clear();
    const auto names = 文字::关卡表();
    for (size_t i = 0; i < names.size(); ++i) {
        // For mode 2 the fifth name, i = 4, becomes id 205; below, 205 % 100 - 1 leads back to
        // index 4. The scheme holds for up to 99 maps in a mode.
        const int id = o->战役模式 * 100 + static_cast<int>(i) + 1;
        auto* b = dynamic_cast<widgets::Button*>(sv选关->AddEntry(k关卡条目地编));
        if (!b) continue;
        if (auto* l = b->label()) l->set_text(std::string(names[static_cast<size_t>(id % 100 - 1)]));
        // The id is captured by value, so each entry keeps its own number after the loop has moved
        // on.
        b->on_click.Bind([this, id] { 选关(id); });
        关卡ids.push_back(id);
    }
    迁移 = 筑城 = false;
    更新按钮();
}

void 地编Panel::战役左b() {
    // Steps backwards through the three editable modes: 2, 1, 0, then 2 again. The trial, mode 3,
    // is not reachable here. Only the list changes; the map on screen stays until an entry is
    // picked.
    if (全局* o = 管()) o->战役模式 = o->战役模式 <= 0 ? 2 : o->战役模式 - 1;
    加载b();
}

void 地编Panel::战役右b() {
    // The forward counterpart: 0, 1, 2, then 0 again, also followed by a rebuild of the list.
    if (全局* o = 管()) o->战役模式 = o->战役模式 < 2 ? o->战役模式 + 1 : 0;
    加载b();
}

void 地编Panel::选关(int id) {
    全局* o = 管();
    if (!o) return;
    // Read into a local first and moved into 当前战役 only on success, which is what lets a failure
    // leave the current map untouched.
    auto loaded = 读取战役(id, static_cast<int>(o->listG.size()));
    if (!loaded) {
        // The map on screen stays as it is, edits and all.
        Log::Error(loaded.message());
        通知().上升变淡Show文字("地图读取失败", th::灰字);
        return;
    }
    o->当前战役 = std::move(loaded).value();
    // The same two calls with the same arguments as in 进入, made only once the new map is in place,
    // since they have to work on that one.
    o->游戏状态初始化(false, false);
    o->地图初始化(false);
    迁移 = 筑城 = false;
    更新战役信息();
    显示势力统计();
}

// ---- The map's fields ----

void 地编Panel::更新战役信息() {
    const 全局* o = 管();
    // Closes the map list even when there is no map to show, so a call from 选关 or ShowMe always
    // leaves it shut.
    显示选关(false);
    if (!o || !o->当前战役) return;
    const 战役& m = *o->当前战役;
    地图名->SetText(m.name.str());
    id输入->SetText(std::to_string(m.id));
    // Player 0 means no fixed faction and is shown as 自由, not by the name of faction row 0.
    默认势力->SetText(m.player == 0 ? std::string(k自由) : 国名(m.player));
    时间->SetText(std::to_string(m.起始时间));
}

void 地编Panel::更换战役() {
    // Only brings the screen in line with the map the manager holds now; it loads nothing itself.
    迁移 = 筑城 = false;
    更新战役信息();
    显示势力统计();
}

void 地编Panel::绑定地图输入() {
    地图名->on_end_edit.Bind([](const std::string& s) {
        // The handlers here fetch the manager and its map anew on each edit. A captured map
        // pointer would go stale as soon as 选关 replaced 当前战役.
        全局* o = 管();
        if (o && o->当前战役 && !s.empty()) o->当前战役->name = s;
    });
    id输入->on_end_edit.Bind([this](const std::string& s) {
        全局* o = 管();
        if (!o || !o->当前战役) return;
        // Text that is no number leaves the id as it was, and the line below puts the stored
        // number back into the field.
        if (auto v = Tool::ParseInt(s)) o->当前战役->id = *v;
        id输入->SetText(std::to_string(o->当前战役->id));
    });
    时间->on_end_edit.Bind([this](const std::string& s) {
        全局* o = 管();
        if (!o || !o->当前战役) return;
        if (auto v = Tool::ParseInt(s)) o->当前战役->起始时间 = *v;
        时间->SetText(std::to_string(o->当前战役->起始时间));
    });
    默认势力->on_end_edit.Bind([this](const std::string& s) {
        全局* o = 管();
        if (!o || !o->当前战役) return;
        战役& m = *o->当前战役;
        // The word 自由 is tested before the faction names, so it always means player 0. An unknown
        // name changes nothing, and the field returns to the earlier choice.
        if (s == k自由)
            m.player = 0;
        else if (auto id = 国号(s))
            m.player = *id;
        默认势力->SetText(m.player == 0 ? std::string(k自由) : 国名(m.player));
    });
}

// ---- The selected city ----

void 地编Panel::更换选城(城* c) {
    全局* o = 管();
    // Choosing the city that is already selected ends here, without refilling fields that may be
    // in the middle of an edit.
    if (!o || c == o->所选城) return;
    // The old city's ring goes off before 所选城 changes; afterwards there would be no pointer left
    // to reach it.
    if (o->所选城 && o->所选城->选环) o->所选城->选环->SetActive(false);
    // Deselecting does not touch the text fields or the buttons. Edits made then find no city and
    // are dropped, and 筑城b and 确定范围b refresh the buttons themselves.
    if (!c) {
        o->所选城 = nullptr;
        return;
    }
    o->所选城 = c;
    if (c->选环) c->选环->SetActive(true);
    信息显示();
    更新按钮();
}

void 地编Panel::信息显示() {
    const 全局* o = 管();
    if (!o || !o->所选城) return;
    const 城Data& S = *o->所选城->S;
    城名->SetText(S.nameX.str());
    所属->SetText(国名(S.所属));
    兵力->SetText(std::to_string(S.兵力));
    兵力上限->SetText(std::to_string(S.基础max));
    人口->SetText(std::to_string(S.人口));
    人口上限->SetText(std::to_string(S.人口上限));
    城防->SetText(std::to_string(S.城防));
    城防上限->SetText(std::to_string(S.最大城防));
    坚城->SetText(std::to_string(S.坚城));
    荒废->SetText(荒废文字(S.荒废));
    模型->set_text(模型名(*o->所选城));
}

void 地编Panel::绑定城市输入() {
    // Each edit acts on the selected city only; afterwards the field shows the stored value again.
    auto 选城 = []() -> 城* {
        const 全局* o = 管();
        // Null without a manager, a selection or a record, so each handler below needs just one
        // test before it writes.
        return o && o->所选城 && o->所选城->S ? o->所选城 : nullptr;
    };
    城名->on_end_edit.Bind([选城](const std::string& s) {
        城* c = 选城();
        if (!c || s.empty()) return;
        // The name is kept twice, in the record and on the scene object, and both have to change
        // together.
        c->S->nameX = s;
        c->gameObject().name = s;
        c->变();
    });
    所属->on_end_edit.Bind([this, 选城](const std::string& s) {
        城* c = 选城();
        if (!c) return;
        if (auto id = 国号(s)) {
            c->S->所属 = *id;
            c->变();
            // A new owner shifts troops, people and city counts between factions, so the totals
            // are taken again.
            显示势力统计();
        }
        所属->SetText(国名(c->S->所属));
    });
    struct 数值 {
        widgets::TextInput* in;
        // Pointer to the member of 城Data that the field edits; it lets one handler serve seven
        // different numbers.
        int 城Data::*field;
        int max;  // 0: any 32-bit value
        // Runs after the value is stored, to bring the map or the statistics up to date; null
        // where nothing has to follow.
        void (*then)(地编Panel&, 城&);
    };
    const std::array<数值, 7> 数值s{{
        {兵力, &城Data::兵力, k兵力上界,
         [](地编Panel& p, 城& c) {
             c.变();
             p.显示势力统计();
         }},
        {兵力上限, &城Data::基础max, k兵力上界, nullptr},
        {人口, &城Data::人口, k人口上界,
         [](地编Panel& p, 城& c) {
             c.换模(false);
             p.显示势力统计();
         }},
        {人口上限, &城Data::人口上限, k人口上限上界, nullptr},
        {城防, &城Data::城防, k兵力上界, [](地编Panel&, 城& c) { c.显示城防(); }},
        {城防上限, &城Data::最大城防, k兵力上界, [](地编Panel&, 城& c) { c.显示城防(); }},
        {坚城, &城Data::坚城, 0, nullptr},
    }};
    // n is captured by copy because the table is a local that is gone when the first edit arrives.
    for (const 数值& n : 数值s)
        n.in->on_end_edit.Bind([this, 选城, n](const std::string& s) {
            城* c = 选城();
            if (!c) return;
            const std::optional<int> v = Tool::ParseInt(s);
            // Negative numbers are refused for capped fields and accepted for 坚城, whose max is 0.
            // Too large a number is trimmed, not refused: 400000 typed into 兵力 is stored as
            // 300000, while -5 leaves the old value.
            if (v && (n.max == 0 || *v >= 0)) {
                (*c->S).*n.field = n.max == 0 ? *v : std::min(*v, n.max);
                if (n.then) n.then(*this, *c);
            }
            n.in->SetText(std::to_string((*c->S).*n.field));
        });
    荒废->on_end_edit.Bind([this, 选城](const std::string& s) {
        城* c = 选城();
        if (!c) return;
        const std::optional<int> v = Tool::ParseInt(s);
        // Typed as a whole percent from 0 to 100 and stored times 100: 25 becomes 2500 and reads
        // "25%" again. Anything outside the range leaves the record alone.
        if (v && *v >= 0 && *v <= 100) {
            // 1 keeps the old value: a desolation of exactly 1 % is not a value the map keeps.
            if (*v == 0)
                c->S->荒废 = 0;
            else if (*v >= 2)
                c->S->荒废 = *v * 100;
            显示势力统计();
        }
        荒废->SetText(荒废文字(c->S->荒废));
    });
}

// ---- Models ----

std::string 地编Panel::模型名(const 城& c) {
    static constexpr std::array<const char*, 8> k名{"可变", "港", "关左下", "关右下", "县城", "郡城", "府城", "都城"};
    const int m = c.S->模型;
    return m >= 0 && m < static_cast<int>(k名.size()) ? k名[static_cast<size_t>(m)] : "未知";
}

void 地编Panel::Re类型(城& c) {
    static constexpr std::array<int, 8> k类型{0, 2, 1, 1, 0, 0, 0, 0};
    const int m = c.S->模型;
    // The port, model 1, gives type 2, the two passes give type 1 and the other named models type
    // 0. A model outside the table keeps the type the city had.
    if (m >= 0 && m < static_cast<int>(k类型.size())) c.S->类型 = k类型[static_cast<size_t>(m)];
}

void 地编Panel::模型左b() {
    全局* o = 管();
    if (!o || !o->所选城) return;
    城& c = *o->所选城;
    // The arrows run through nine values, 0 to 8. From 0 the left one goes to 8, which is shown as
    // 未知 and leaves the type unchanged.
    c.S->模型 = c.S->模型 <= 0 ? 8 : c.S->模型 - 1;
    模型->set_text(模型名(c));
    Re类型(c);
    c.换模(true);
}

void 地编Panel::模型右b() {
    全局* o = 管();
    if (!o || !o->所选城) return;
    城& c = *o->所选城;
    c.S->模型 = c.S->模型 < 8 ? c.S->模型 + 1 : 0;
    模型->set_text(模型名(c));
    // The type is derived from the new model before 换模 is called, so that call already finds both
    // values in agreement.
    Re类型(c);
    c.换模(true);
}

// ---- Modes and buttons ----

void 地编Panel::迁移b() {
    const 全局* o = 管();
    // Moving needs a city to move, so without a selection the press does nothing. The selection is
    // kept, unlike in the two modes below, which drop it first.
    if (!o || !o->所选城) return;
    迁移 = !迁移;
    // At most one of the three modes is on after a press: turning one on turns the other two off.
    筑城 = 范围 = false;
    更新按钮();
}

void 地编Panel::筑城b() {
    更换选城(nullptr);
    筑城 = !筑城;
    迁移 = 范围 = false;
    更新按钮();
}

void 地编Panel::确定范围b() {
    更换选城(nullptr);
    范围 = !范围;
    迁移 = 筑城 = false;
    更新按钮();
}

void 地编Panel::禁用b() {
    // Without a selected city 逆转禁用 gets null and returns at once.
    if (const 全局* o = 管()) 逆转禁用(o->所选城);
    显示势力统计();
    更新按钮();
}

void 地编Panel::更新按钮() {
    auto 染 = [](widgets::Button* b, bool on) {
        if (auto* l = b->label()) l->set_color(on ? k绿 : k黑);
    };
    if (auto* l = 城市迁移bt->label()) l->set_text(迁移 ? "正在迁移" : "迁移城市");
    染(城市迁移bt, 迁移);
    染(筑城bt, 筑城);
    染(确定范围bt, 范围);
    const 全局* o = 管();
    const bool 禁 = o && o->所选城 && o->所选城->S->禁用;
    // The label names what a press will do: a disabled city offers 启用. The move button differs, as
    // its label tells the current state.
    if (auto* l = 禁用bt->label()) l->set_text(禁 ? "启用" : "禁用");
    染(禁用bt, 禁);
}

void 地编Panel::逆转禁用(城* c) {
    if (!c) return;
    c->S->禁用 = !c->S->禁用;
    const bool 禁 = c->S->禁用;
    // The flag and the look change together: a disabled city has its body at half opacity and its
    // flag at 0.4, and enabling sets both back to 1. A city lacking either picture skips that
    // step.
    if (c->城体) (*c->城体)->color.a = 禁 ? 0.5f : 1;
    if (c->旗色) (*c->旗色)->color.a = 禁 ? 0.4f : 1;
}

// ---- A new city ----

void 地编Panel::新建城市(Vec2 pos) {
    全局* o = 管();
    if (!o) return;
    GameObject* obj = Templates::Instantiate(o->城原型, o->城表);
    城* c = obj ? obj->GetComponent<城>() : nullptr;
    if (!c) {
        Log::Error("城市模板缺失：" + o->城原型);
        return;
    }
    obj->name = "新城";
    // Starts from the template's own id and looks through the existing cities before the new one
    // joins the list. With 57 as the highest id found, the new city gets 58.
    int 最大 = c->S->id;
    for (const 城* x : o->listC)
        if (x && x->S) 最大 = std::max(最大, x->S->id);
    o->listC.push_back(c);
    obj->SetActive(true);
    城Data& S = *c->S;
    S.id = std::max(1, Tool::SaturatingAdd(最大, 1));
    S.nameX = "新城";
    // The position goes into the record as well as onto the scene object, so that what is saved
    // matches what is seen.
    S.位置x = pos.x;
    S.位置y = pos.y;
    obj->SetPosition({pos.x, pos.y, 0});
    S.兵力 = 2000;
    S.人口 = 100000;
    S.人口上限 = 400000;
    S.威胁 = 100.f;
    S.基础max = 10000;
    S.所属 = 0;
    S.城防 = 0;
    S.最大城防 = 0;
    S.坚城 = 0;
    S.基础城防回复 = 100;
    // Called after 所属 has been set to 0, since it has to act on the new owner.
    c->变更所属局外();
    建筑规则::初始(*c, 0);
}

// ---- Statistics ----

void 地编Panel::显示势力统计() {
    全局* o = 管();
    // A folded list is not recomputed; 延迟展开统计 calls this again once the list is active.
    if (!o || !svLeft->active()) return;
    o->统计();
    o->统计();
    svLeft->ClearEntries();
    o->排名重建();
    for (const int2& r : o->势力强弱) {
        const 国x* g = o->Gx(r.i1);
        const 国* row = o->G(r.i1);
        // A faction without a live state gets no line, while a missing table row only costs the
        // line its name and colours.
        if (!g) continue;
        auto* bg = dynamic_cast<widgets::Image*>(svLeft->AddEntry(k统计条目));
        if (!bg) continue;
        const std::string name = row ? row->nameX : std::string();
        std::string text;
        switch (统计mode) {
            case 0:
                text = name + ": " + Tool::显示(g->兵力) + " +" + Tool::显示(g->征兵) + "/月";
                break;
            case 1:
                text = name + ":人口" + Tool::显示(g->人口) + "城数" + Tool::显示(g->城数);
                break;
            default:
                text = name + 势力Panel::同盟str(*g);
                break;
        }
        if (row) bg->set_tint(row->color);
        if (auto* t = bg->Find<widgets::Label>("t")) {
            t->set_text(text);
            if (row) t->set_color(row->colorf);
        }
    }
    const float rows = static_cast<float>(o->势力强弱.size());
    // Three factions give 30 + 180 = 210, or 126 on screen. The limit of 450 is reached with
    // seven, and from there the list scrolls.
    svLeftsize = {600, std::min(30 + 60 * rows, 450.f)};
    svLeft->set_size(svLeftsize * k统计比例);
}

void 地编Panel::统计b(int mode) {
    统计mode = mode;
    显示势力统计();
}

void 地编Panel::延迟收起统计() {
    // The panel may be destroyed before the next frame, so the callback holds a checked reference
    // and gives up when it is empty. A plain this would dangle.
    ComponentRef<地编Panel> self(this);
    scene().NextFrame([self] {
        地编Panel* p = self.get();
        if (!p) return;
        p->svLeft->SetActive(false);
        p->左上按钮->SetActive(false);
        p->展开->SetActive(true);
    });
}

void 地编Panel::延迟展开统计() {
    ComponentRef<地编Panel> self(this);
    scene().NextFrame([self] {
        地编Panel* p = self.get();
        if (!p) return;
        // The list must be active before 显示势力统计 is called at the end, because that method returns
        // early for an inactive list.
        p->svLeft->SetActive(true);
        p->左上按钮->SetActive(true);
        p->展开->SetActive(false);
        p->显示势力统计();
    });
}

// ---- Save, leave, the faction editor ----

void 地编Panel::保存b() {
    全局* o = 管();
    if (!o) return;
    if (auto r = Save地编(o->当前战役, *o); !r) {
        Log::Error("地图保存失败：" + r.message());
        通知().上升变淡Show文字("保存失败", th::灰字);
    }
}

void 地编Panel::退出b() {
    // A second press while the panel is fading out is ignored, so the mode choice is not opened
    // twice. Edits are not saved on this path.
    if (FadingOut()) return;
    if (全局* o = 管()) o->mapping = false;
    UIManager::O().HidePanel<地编Panel>(true);
    UIManager::O().ShowPanel<选战役Panel>();
}

void 地编Panel::势力信息b() {
    全局* o = 管();
    // Faction 0 has no entry to edit here, so a city belonging to it does not open the faction
    // editor.
    if (!o || !o->所选城 || o->所选城->S->所属 == 0) return;
    // Edit mode is off while the other screen is up. It goes off before that screen is shown and
    // is restored if showing it fails; otherwise this panel would stay up with its map input dead.
    o->mapping = false;
    if (!UIManager::O().ShowPanel<势编Panel>()) {
        o->mapping = true;
        return;
    }
    // Kept whole while the faction editor is up: it comes back as it was.
    gameObject().SetActive(false);
    if (canvasGroup) canvasGroup->SetActive(false);
}

void 地编Panel::重新激活() {
    全局* o = 管();
    if (o) o->mapping = true;
    gameObject().SetActive(true);
    if (canvasGroup) canvasGroup->SetActive(true);
    // The fields are read again from the records; 所属 looks its text up by faction number, so a
    // name changed meanwhile appears at once.
    if (o && o->所选城) 信息显示();
}

}  // namespace fh::ui
