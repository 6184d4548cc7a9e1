/*
 * Runs the level selection screen, where the player picks a level, difficulty, leader and rules
 * before a battle. Choices live in the shared 全局::O while the screen is open; ShowMe loads them,
 * and 写入偏好 copies them into a profile when the game starts or the leader is changed. Build creates
 * the widgets, Init binds rows and listeners to them, and ShowMe refreshes them for the current
 * mode. The right side shows one of three views at a time: leader, levels or difficulties. Trial
 * mode follows its own branch nearly throughout, with default rules, a separate tier and a key
 * spent on each start.
 */
#include "ui/level_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/battle/global.h"
#include "game/skills/item_rules.h"
#include "game/skills/person_notice.h"
#include "records/difficulty.h"
#include "records/items.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "ui/begin_panel.h"
#include "ui/entries/level_entries.h"
#include "ui/entries/skill_entries.h"
#include "ui/person_panel.h"
#include "ui/row_button.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace {

// The number of slots in SetData's 关卡, one per battle mode; the list made in 补全关卡 must have the
// same length.
constexpr int k模式数 = 6;
const Color k无事灰{0.5f, 0.5f, 0.5f, 1};

constexpr const char* k帮助 =
    "点击左侧的关卡、难度和领袖按钮, 可在右侧列表中更换。\r\n"
    "关卡列表右侧显示该关卡获胜过的最高难度。\r\n"
    "难度越高, 敌方领袖的初始属性和每年成长越多, 盟友的属性效果越弱。\r\n"
    "展开设置可调整本局规则: 人口增长方式、地形适应、玩家幸运、ai建筑、建筑政策兵种系统与逃杀模式; "
    "规则会在开始或更换领袖时保存为以后的默认规则。\r\n"
    "天道试炼的规则固定, 每次开始消耗一把试炼之匙。\r\n"
    "点击本说明关闭。";

// A failed load is logged and comes back as null, so callers have to check the result before using
// it.
Ref<PlayerData> 读档案() {
    auto r = LoadPlayerData();
    if (!r) {
        Log::Error("读取存档失败：" + r.message());
        return nullptr;
    }
    return *r;
}

// One selection row of the left column: a caption and the button that opens its list.
widgets::Button* 选择行(widgets::Widget& parent, const char* caption, const char* name, float y) {
    auto* l = theme::文字(parent, std::string(name) + "标题", caption, theme::字中, theme::纸暗);
    theme::放(*l, {0, 0}, {0, y + 12}, {70, 30}, {0, 0});
    auto* b = theme::按钮(parent, name, "", theme::墨浅, theme::字中);
    theme::放(*b, {0, 0}, {76, y}, {320, 54}, {0, 0});
    b->label()->set_color(theme::金);
    return b;
}

}  // namespace

bool 选关Panel::试炼() const {
    return 全局::O && 全局::O->战役模式 == k试炼;
}

int 选关Panel::逃杀下一档(int v) {
    // Cycles 0, 300, 600, 900, 1200 and back to 0, since 1500 would pass the limit.
    return v + 300 <= 1200 ? v + 300 : 0;
}

std::string 选关Panel::逃杀文字(int v) {
    // Five units count as one month, so 300 reads as 60月 and 1200 as 240月; zero or less reads as
    // off.
    return v <= 0 ? "逃杀模式:关闭" : "逃杀模式:" + std::to_string(v / 5) + "月";
}

void 选关Panel::补全关卡(const Ref<SetData>& set) {
    if (!set) return;
    if (!set->关卡) set->关卡 = List<int>::New({0, 0, 0, 0, 0, 0});
    // A short list from an old or damaged profile would be read past its end.
    if (set->关卡->size() < k模式数) set->关卡->resize(k模式数, 0);
}

void 选关Panel::Build(widgets::Widget& root) {
    注册关卡条目();
    注册领袖条目();
    theme::面板(root, "背景", theme::墨, 0)->Stretch();

    auto* title = theme::文字(root, "标题", "选择关卡", theme::字题, theme::金);
    theme::放(*title, {0, 0}, {40, 24}, {400, 50}, {0, 0});
    title->set_wrap(false);

    // Left column: the three choices, the difficulty text, start and back.
    auto* left = root.Add<widgets::Widget>("左栏");
    theme::放(*left, {0, 0}, {40, 100}, {400, 580}, {0, 0});
    选关 = 选择行(*left, "关卡", "选关", 0);
    选难度 = 选择行(*left, "难度", "选难度", 70);
    选人显示 = 选择行(*left, "领袖", "选人显示", 140);
    auto* descBox = theme::面板(*left, "难度描述框", theme::墨浅);
    theme::放(*descBox, {0, 0}, {0, 214}, {396, 196}, {0, 0});
    难度描述 = theme::文字(*descBox, "难度描述", "", theme::字小);
    难度描述->Stretch(12);
    关卡描述 = theme::文字(*left, "关卡描述", "", theme::字小, theme::纸暗);
    theme::放(*关卡描述, {0, 0}, {0, 420}, {396, 30}, {0, 0});
    开始 = theme::按钮(*left, "开始", "开始游戏", theme::朱, theme::字大);
    theme::放(*开始, {0, 0}, {76, 460}, {320, 64}, {0, 0});

    主菜单 = theme::按钮(root, "主菜单", "主菜单", theme::赭, theme::字中);
    theme::放(*主菜单, {0, 1}, {40, -24}, {120, 46}, {0, 1});
    问号 = theme::按钮(root, "问号", "?", theme::赭, theme::字大);
    theme::放(*问号, {1, 0}, {-40, 24}, {50, 50}, {1, 0});

    // The fold-out rules panel and its tab.
    展开设置 = theme::按钮(root, "展开设置", k展开, theme::玉, theme::字中);
    theme::放(*展开设置, {0, 0}, {456, 100}, {44, 200}, {0, 0});
    设置bk = theme::面板(root, "设置bk", theme::墨浅);
    theme::放(*设置bk, {0, 0}, {510, 100}, {250, 536}, {0, 0});
    // This array and the names below are paired by index, so a row added or moved in one needs the
    // same change in the other.
    widgets::Button** rows[] = {&人口mode, &地形适应, &玩家幸运, &ai建筑,
                                &禁止建筑, &禁止政策, &禁止兵种, &逃杀模式};
    const char* names[] = {"人口mode", "地形适应", "玩家幸运", "ai建筑",
                           "禁止建筑", "禁止政策", "禁止兵种", "逃杀模式"};
    for (size_t i = 0; i < std::size(rows); ++i) {
        *rows[i] = theme::按钮(*设置bk, names[i], "", theme::墨, theme::字中);
        theme::放(**rows[i], {0.5f, 0}, {0, 14 + 64.f * static_cast<float>(i)}, {226, 54}, {0.5f, 0});
    }
    设置bk->SetActive(false);

    // Right side: the leader preview, or the level list, or the difficulty list.
    const Vec2 area{460, 560};
    // This group and the two scroll views below occupy the same rectangle. 选人显示b, 选关b and 选难度b
    // each switch all three, so that only one is visible.
    选人集合 = root.Add<widgets::Widget>("选人集合");
    theme::放(*选人集合, {1, 0}, {-40, 100}, area, {1, 0});
    pp.Build(*选人集合);
    theme::放(*pp.root, {0, 0}, {0, 0}, {PersonP::kWidth, PersonP::kHeight}, {0, 0});
    sv选人 = 选人集合->Add<widgets::ScrollView>("sv选人");
    theme::放(*sv选人, {0, 0}, {0, PersonP::kHeight + 10}, {area.x, 230}, {0, 0});
    选人 = theme::按钮(*选人集合, "选人", "更换领袖", theme::玉, theme::字中);
    theme::放(*选人, {1, 1}, {0, 0}, {180, 50}, {1, 1});
    sv选关 = root.Add<widgets::ScrollView>("sv选关");
    theme::放(*sv选关, {1, 0}, {-40, 100}, area, {1, 0});
    sv选关->SetActive(false);
    sv选难度 = root.Add<widgets::ScrollView>("sv选难度");
    theme::放(*sv选难度, {1, 0}, {-40, 100}, area, {1, 0});
    sv选难度->SetActive(false);

    // Added to the root last so that it lies over the rest of the screen; being a button itself,
    // it closes on a press.
    问号说明 = root.Add<widgets::Button>("问号说明");
    问号说明->set_tint(theme::遮罩);
    问号说明->Stretch();
    if (widgets::Label* l = 问号说明->label()) l->SetActive(false);
    auto* helpBox = theme::面板(*问号说明, "说明框", theme::墨浅);
    theme::放(*helpBox, {0.5f, 0.5f}, {0, 0}, {720, 250});
    auto* help = theme::文字(*helpBox, "说明", k帮助, theme::字中);
    help->Stretch(24);
    问号说明->SetActive(false);
}

void 选关Panel::建选项行() {
    全局* o = 全局::O;
    // Looks the rules up on each call instead of holding on to one object, because ShowMe replaces
    // o->mode. A row bound to the earlier object would go on editing rules no longer in use.
    auto mode = [o]() -> ModeX& {
        if (!o->mode) o->mode = New<ModeX>();
        return *o->mode;
    };
    auto row = [&](const char* name, widgets::Button* b, std::vector<std::string> texts, int ModeX::*field,
                   std::function<int(int)> next) {
        auto r = std::make_shared<UIMode>();
        r->name = name;
        r->texts = std::move(texts);
        r->getter = [mode, field] { return mode().*field; };
        r->setter = [mode, field, next] { mode().*field = next(mode().*field); };
        // The adapter is stored under the row's index before the row is appended. adapters_ owns
        // it, while the row gets only a raw pointer, so the adapters must live as long as the
        // rows.
        adapters_[modeXs.size()] = std::make_unique<行按钮>(b);
        r->button = adapters_[modeXs.size()].get();
        modeXs.push_back(r);
    };
    // Both lists are emptied first because their sizes choose the adapter slots, which have to
    // start again at 0.
    modeXs.clear();
    boolXs.clear();
    row("人口模式", 人口mode, {"指数型人口增长", "S型人口增长", "直线型人口增长"}, &ModeX::人口mode,
        [](int v) { return (v + 1) % 3; });
    row("地形适应", 地形适应, {"无地形适应", "地形适应I", "地形适应II", "地形适应III"}, &ModeX::地形适应,
        [](int v) { return (v + 1) % 4; });
    row("玩家幸运", 玩家幸运, {"无玩家幸运", "玩家幸运I", "玩家幸运II", "玩家幸运III"}, &ModeX::玩家幸运,
        [](int v) { return (v + 1) % 4; });
    // Stored as an int but used as a switch: 0 becomes 1, and any other value becomes 0.
    row("AI建筑", ai建筑, {"ai禁止建筑", "ai允许建筑"}, &ModeX::ai建筑, [](int v) { return v == 0 ? 1 : 0; });
    auto onOff = [&](const char* name, widgets::Button* b, const char* on, const char* off,
                     bool ModeX::*field) {
        auto r = std::make_shared<UIBool>();
        r->name = name;
        r->trueText = on;
        r->falseText = off;
        r->getter = [mode, field] { return mode().*field; };
        r->toggleAction = [mode, field] { mode().*field = !(mode().*field); };
        // Continues after the four mode rows, so the three switches take slots 4, 5 and 6. Those
        // rows must be added first, or slots would be reused and adapters still pointed to would
        // be destroyed.
        const size_t k = modeXs.size() + boolXs.size();
        adapters_[k] = std::make_unique<行按钮>(b);
        r->button = adapters_[k].get();
        boolXs.push_back(r);
    };
    onOff("禁止建筑", 禁止建筑, "禁止建筑系统", "开启建筑系统", &ModeX::禁止建筑);
    onOff("禁止政策", 禁止政策, "禁止政策系统", "开启政策系统", &ModeX::禁止政策);
    onOff("禁止兵种", 禁止兵种, "禁止兵种系统", "开启兵种系统", &ModeX::禁止兵种);
}

// Meant to run once, after Build. A second call would add the listeners again, and one press on
// 展开设置 would then open the panel and close it at once. Without 全局::O nothing is bound.
void 选关Panel::Init() {
    if (!全局::O) return;
    建选项行();
    UIMode::SetB(modeXs);
    UIBool::SetB(boolXs);
    for (auto& r : modeXs) r->UpdateText();
    for (auto& r : boolXs) r->UpdateText();
    选关->on_click.AddListener([this] { 选关b(); });
    选人显示->on_click.AddListener([this] { 选人显示b(); });
    选难度->on_click.AddListener([this] { 选难度b(); });
    开始->on_click.AddListener([this] { 开始b(); });
    选人->on_click.AddListener([this] { 选人b(); });
    逃杀模式->on_click.AddListener([this] { 逃杀模式b(); });
    主菜单->on_click.AddListener([this] { 主菜单b(); });
    问号->on_click.AddListener([this] { 问号说明->SetActive(true); });
    问号说明->on_click.AddListener([this] { 问号说明->SetActive(false); });
    展开设置->on_click.AddListener([this] { 展开设置b(); });
}

void 选关Panel::ShowMe() {
    BasePanel::ShowMe();
    问号说明->SetActive(false);
    全局* o = 全局::O;
    if (!o) return;
    if (!o->set) o->set = New<SetData>();
    if (试炼()) {
        展开设置->SetActive(false);
        设置bk->SetActive(false);
        // A fresh ModeX gives the trial its default rules, whatever an earlier ordinary game had
        // set, and the hidden panel keeps them from being edited.
        o->mode = New<ModeX>();
    } else {
        展开设置->SetActive(true);
        Ref<PlayerData> pd = 读档案();
        o->mode = pd && pd->set && pd->set->mode ? pd->set->mode : New<ModeX>();
    }
    // Must come before the slot is indexed below, since the bounds check there relies on the list
    // holding k模式数 entries.
    补全关卡(o->set);
    const int m = o->战役模式;
    if (m >= 0 && m < k模式数) {
        int& k = (*o->set->关卡)[static_cast<size_t>(m)];
        // Level ids are the mode times 100 plus 1 to 99. In mode 2 a stored 0 or 150 becomes 201,
        // while 203 is kept. As k is a reference, the correction lands in the shared settings.
        if (k < m * 100 + 1 || k > m * 100 + 99) k = m * 100 + 1;
        (void)o->Load战役(k);  // logged when missing; the screen shows the map as missing
    }
    选人显示b();
    if (试炼()) {
        // Trial tiers and ordinary difficulties are kept in separate fields, so a choice in one
        // mode does not overwrite the other.
        o->难度 = o->set->天道;
    } else {
        o->难度 = o->set->难度;
        逃杀模式->SetText(逃杀文字(o->mode->逃杀模式));
    }
    // The text the difficulty list would show, so the box is not empty before the list is opened.
    难度描述->set_text(试炼() ? k试炼说明 : 难度等级::Des(o->难度, m == 0));
    // A second refresh is needed: the one made through 选人显示b ran before o->难度 was set and could
    // show the previous difficulty on the button.
    UpdatePanel();
}

void 选关Panel::UpdatePanel() {
    全局* o = 全局::O;
    if (!o) return;
    Ref<Person> p = o->预备p;
    选关->SetText(o->当前战役 ? std::string_view(o->当前战役->name) : "地图读取失败");
    选人显示->SetText(p ? 显示名(*p) : "");
    选难度->SetText(难度条目::难度名(o->难度, false, 试炼()));
    // With no named leader prepared, the preview uses the first one in the profile. If the profile
    // is unreadable or has none, the built-in leader is used and also becomes the prepared one.
    if (!p || std::string_view(p->NameX).empty()) {
        Ref<PlayerData> pd = 读档案();
        if (!pd || pd->persons.Count() == 0 || !(*pd->persons)[0]) {
            o->预备p = 全局::内置领袖();
            p = o->预备p;
        } else {
            p = (*pd->persons)[0];  // shown only; the prepared leader stays as it is
        }
    }
    PersonP::展示技能(pp, p, sv选人, 0);
}

void 选关Panel::选人显示b() {
    右侧显示 = 0;
    选人集合->SetActive(true);
    sv选关->SetActive(false);
    sv选难度->SetActive(false);
    UpdatePanel();
}

void 选关Panel::选关b() {
    右侧显示 = 1;
    选人集合->SetActive(false);
    sv选关->SetActive(true);
    sv选难度->SetActive(false);
    // The list is rebuilt from a newly read profile on each opening, so the records shown are
    // those last saved. If the read fails, the entries get null records.
    sv选关->ClearEntries();
    sv选关->SetScrollOffset(0);
    if (!全局::O) return;
    const int m = 全局::O->战役模式;
    Ref<PlayerData> pd = 读档案();
    const Dict<int, List<Ref<Record>>> records = pd ? pd->records : nullptr;
    const auto list = 文字::关卡表(m);
    for (size_t i = 0; i < list.size(); ++i)
        if (auto* e = dynamic_cast<关卡条目*>(sv选关->AddEntry(关卡条目::kPath)))
            e->InitInfo(m * 100 + static_cast<int>(i) + 1, records);
}

void 选关Panel::选难度b() {
    右侧显示 = 2;
    选人集合->SetActive(false);
    sv选关->SetActive(false);
    sv选难度->SetActive(true);
    sv选难度->ClearEntries();
    sv选难度->SetScrollOffset(0);
    if (!全局::O) return;
    if (试炼()) {
        难度描述->set_text(k试炼说明);
        Ref<PlayerData> pd = 读档案();
        // The highest tier offered comes from the career data, limited to 0..9. A value of 3 lists
        // tiers 0 to 3, and a missing or negative one still lists tier 0.
        const int T = std::clamp(pd && pd->生涯 ? pd->生涯->天道 : 0, 0, 9);
        for (int tier = 0; tier <= T; ++tier)
            if (auto* e = dynamic_cast<难度条目*>(sv选难度->AddEntry(难度条目::kPath))) {
                // Trial entries are filled in by hand here, while ordinary ones get their content
                // from InitInfo.
                e->难度 = tier;
                e->nameX->set_text(难度条目::难度名(tier, false, true));
            }
        return;
    }
    难度描述->set_text(难度等级::Des(全局::O->难度, 全局::O->战役模式 == 0));
    for (int n = 0; n <= 10; ++n)
        if (auto* e = dynamic_cast<难度条目*>(sv选难度->AddEntry(难度条目::kPath))) e->InitInfo(n);
}

// Applies a chosen difficulty to the shared state only; the profile is not written here. In the
// trial the description stays as it is, because one text serves every tier.
void 选关Panel::选定难度(int n, std::string_view name) {
    if (!全局::O) return;
    全局::O->难度 = n;
    选难度->SetText(name);
    if (!试炼()) 难度描述->set_text(难度等级::Des(n, 全局::O->战役模式 == 0));
}

// Changes the given profile in memory and leaves saving to the caller. It dereferences 全局::O and
// its settings, so ShowMe must have run before.
void 选关Panel::写入偏好(PlayerData& pd) {
    全局* o = 全局::O;
    const int id = o->当前战役 ? o->当前战役->id : 0;
    if (试炼()) {
        // The trial touches only its own tier, its level slot and the career data. The profile's
        // ordinary difficulty and rules are left alone, as o->mode holds just the trial's defaults
        // here.
        if (!pd.set) pd.set = New<SetData>();
        o->set->天道 = o->难度;
        pd.set->天道 = o->难度;
        补全关卡(pd.set);
        if (o->当前战役) (*pd.set->关卡)[k试炼] = id;
        if (!pd.生涯) pd.生涯 = New<生涯Data>();
        if (pd.生涯->天道 < 0) pd.生涯->天道 = 0;
        return;
    }
    // Outside the trial the shared settings replace the profile's as a whole, and the rules are
    // attached to them on the next line.
    pd.set = o->set;
    o->set->mode = o->mode;
    补全关卡(o->set);
    o->set->难度 = o->难度;
    // Inverts the id scheme: level 203 belongs to slot 2. With no level loaded the id is 0, and
    // the test on 当前战役 keeps that from overwriting slot 0.
    const int slot = id / 100;
    if (o->当前战役 && slot >= 0 && slot < o->set->关卡.Count())
        (*o->set->关卡)[static_cast<size_t>(slot)] = id;
}

void 选关Panel::保存偏好() {
    if (!全局::O) return;
    Ref<PlayerData> pd = 读档案();
    if (!pd) return;  // nothing to write into; the choices stay in the game manager
    写入偏好(*pd);
    if (auto r = SavePlayerData(pd); !r) Log::Error("保存存档失败：" + r.message());
}

void 选关Panel::开始b() {
    全局* o = 全局::O;
    // Ignores presses while the panel fades out; otherwise a quick second press could start again
    // and spend another key.
    if (!o || FadingOut()) return;
    if (!o->当前战役) {
        通知().上升变淡Show文字("地图读取失败", k无事灰);
        return;
    }
    Ref<PlayerData> pd = 读档案();
    if (试炼()) {
        // The key is taken from the same profile the choices go into, and both are saved in one write,
        // so a start that cannot go ahead never costs a key.
        if (!pd) {
            通知().上升变淡Show文字("存档读取失败", k无事灰);
            return;
        }
        if (!Item::Remove(k试炼之匙, 1, pd)) {
            通知().上升变淡Show1(Item规则::GetPic(k试炼之匙), Item::Name(k试炼之匙) + "不足");
            return;
        }
    }
    if (pd) {
        写入偏好(*pd);
        if (auto r = SavePlayerData(pd); !r) {
            Log::Error("保存存档失败：" + r.message());
            // In the trial a failed save stops the start, because the key's removal was not
            // stored. An ordinary game goes on and only its preferences stay unsaved.
            if (试炼()) {
                通知().上升变淡Show文字("存档保存失败", k无事灰);
                return;
            }
        }
    }
    // Reached only after every refusal above, so a start that was turned down has not reset the
    // game state.
    o->游戏状态初始化(false, false);
    o->地图初始化(false);
    UIManager::O().HidePanel<选关Panel>(true);
}

void 选关Panel::选人b() {
    if (FadingOut()) return;
    // Saved before the panels change, so that the choices made here are in the profile when ShowMe
    // reads the rules from it again.
    保存偏好();
    UIManager::O().ShowPanel<选人Panel>();
    UIManager::O().HidePanel<选关Panel>(true);
}

void 选关Panel::逃杀模式b() {
    if (!全局::O || !全局::O->mode) return;
    ModeX& m = *全局::O->mode;
    // Edits the current rules in place. The new value reaches the profile only through 写入偏好, on
    // starting or changing the leader.
    m.逃杀模式 = 逃杀下一档(m.逃杀模式);
    逃杀模式->SetText(逃杀文字(m.逃杀模式));
}

// Leaves without calling 保存偏好, so going back to the main menu does not write the current choices
// to the profile.
void 选关Panel::主菜单b() {
    if (FadingOut()) return;
    UIManager::O().ShowPanel<BeginPanel>();
    UIManager::O().HidePanel<选关Panel>(true);
}

void 选关Panel::展开设置b() {
    // The panel's own visibility serves as the state, so there is no separate flag to keep in step
    // when ShowMe hides it for the trial.
    const bool open = !设置bk->active();
    设置bk->SetActive(open);
    展开设置->SetText(open ? k收起 : k展开);
}

}  // namespace fh::ui
