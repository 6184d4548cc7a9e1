/*
 * Shows the faction that owns the selected city and lets the player send it gold, ally with it or
 * break the alliance. ShowMe fixes the faction in 所属, and the later refreshes and handlers work on
 * that id. 更新三按钮 is the centre of the diplomacy part: it reads the relation, sets 同盟, c结盟, c断盟 and
 * 花费, and colours the buttons to match. The handlers rely on those values, so each one refreshes
 * them after changing the world. The texts for allies and standing bonuses are static and need no
 * open screen.
 */
#include "ui/faction_panel.h"

#include <exception>
#include <string_view>

#include "game/battle/city.h"
#include "game/battle/diplomacy.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/hud_rules.h"
#include "game/battle/troop.h"
#include "records/tool.h"
#include "ui/entries/skill_entries.h"
#include "ui/esc_key.h"
#include "ui/hud/game_panel.h"
#include "ui/hud/hud_look.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Button;
using widgets::Widget;

namespace {
constexpr Color k白{1, 1, 1, 1};
constexpr Color k黄{1, 0.92156863f, 0.015686275f, 1};
constexpr Color k绿{0, 1, 0, 1};
constexpr Color k红{1, 0, 0, 1};
constexpr Color k橙{1, 0.4f, 0, 1};
constexpr Color k黑{0, 0, 0, 1};

// A faction's name by id; empty for an id outside the faction rows.
std::string 名(const 全局& o, int id) {
    // G gives null for an id without a row, which becomes an empty name here.
    const 国* row = o.G(id);
    return row ? row->nameX : std::string();
}

Widget* 列(Widget& parent, const char* name, Vec2 pos, Vec2 size) {
    Widget* w = parent.Add<Widget>(name);
    th::放(*w, {0, 0}, pos, size, {0, 0});
    return w;
}

// A text label with its top left at pos.
widgets::Label* 字(Widget& parent, const char* name, Vec2 pos, Vec2 size, float font, Color c = th::纸) {
    widgets::Label* l = th::文字(parent, name, "", font, c);
    th::放(*l, {0, 0}, pos, size, {0, 0});
    l->set_v_align(widgets::VAlign::kTop);
    // Labels let the pointer through to whatever lies beneath them.
    l->set_raycast_target(false);
    return l;
}
}  // namespace

// ---- The template ----

void 势力Panel::Build(Widget& root) {
    注册领袖条目();
    // The battle map stays in view behind a veil.
    auto* veil = th::面板(root, "遮罩", th::遮罩, 0);
    veil->Stretch();
    auto* 框 = th::面板(root, "框", th::墨, 10);
    th::放(*框, {0.5f, 0.5f}, {0, 0}, {1220, 680});

    // Left: the leader and the skill list.
    Widget* left = 列(*框, "左栏", {20, 20}, {PersonP::kWidth, 640});
    pp.Build(*left);
    th::放(*pp.root, {0, 0}, {0, 0}, {PersonP::kWidth, PersonP::kHeight}, {0, 0});
    svRight = left->Add<widgets::ScrollView>("svRight");
    // The list fills the rest of the 640 unit column: it starts 10 below the person block and ends
    // exactly at 640.
    th::放(*svRight, {0, 0}, {0, PersonP::kHeight + 10}, {PersonP::kWidth, 640 - PersonP::kHeight - 10}, {0, 0});

    // Middle: name, relation, totals and the diplomacy.
    auto* mid = th::面板(*框, "中栏", th::墨浅, 8);
    th::放(*mid, {0, 0}, {500, 20}, {380, 640}, {0, 0});
    势力名 = th::按钮(*mid, "势力名", "", th::朱, th::字大);
    th::放(*势力名, {0, 0}, {16, 14}, {348, 54}, {0, 0});
    描述 = 字(*mid, "描述", {16, 78}, {348, 30}, th::字中);
    信息 = 字(*mid, "信息", {16, 116}, {348, 300}, th::字中);
    信息->set_line_spacing(1.15f);

    礼物 = th::按钮(*mid, "礼物", "礼物", th::墨, th::字中);
    th::放(*礼物, {0, 0}, {16, 424}, {140, 50}, {0, 0});
    // The cost is black when the gold misses it: then it sits on paper.
    auto* 纸底 = th::面板(*mid, "花费底", th::墨, 6);
    th::放(*纸底, {0, 0}, {166, 424}, {198, 50}, {0, 0});
    纸底->set_raycast_target(false);
    礼物花费 = 字(*纸底, "礼物花费", {10, 2}, {180, 46}, 17, k黑);
    礼物花费->set_v_align(widgets::VAlign::kMiddle);

    结盟 = th::按钮(*mid, "结盟", "结盟", th::墨, th::字中);
    th::放(*结盟, {0, 0}, {16, 484}, {140, 50}, {0, 0});
    同盟态度 = 字(*mid, "同盟态度", {166, 484}, {198, 50}, th::字中);
    同盟态度->set_v_align(widgets::VAlign::kMiddle);
    断盟 = th::按钮(*mid, "断盟", "断盟", th::墨, th::字中);
    th::放(*断盟, {0, 0}, {16, 544}, {140, 50}, {0, 0});

    // Right: the standing bonuses of the leader's skills.
    auto* right = th::面板(*框, "右栏", th::墨浅, 8);
    th::放(*right, {0, 0}, {900, 20}, {300, 570}, {0, 0});
    常驻加成 = 字(*right, "常驻加成", {14, 10}, {272, 550}, th::字小);
    常驻加成->set_line_spacing(1.05f);

    返回 = th::按钮(*框, "返回", "返回", th::朱, th::字中);
    th::放(*返回, {0, 0}, {900, 600}, {300, 60}, {0, 0});
}

void 势力Panel::ShowMe() {
    BasePanel::ShowMe();
    const 全局* o = 全局::O;
    // Falls back to 0 when there is no world, selected city or owner. The id is kept from here on,
    // so a later change of selection does not switch the faction under an open screen.
    所属 = o && o->所选城 && o->所选城->S ? o->所选城->S->所属 : 0;
    更新信息();
    更新三按钮();
}

void 势力Panel::Init() {
    const 全局* o = 全局::O;
    // Reads 所属, so ShowMe must have set it first; before that it is still 0 and the wrong leader
    // and name would be shown.
    const 国x* g = o ? o->Gx(所属) : nullptr;
    PersonP::展示技能(pp, g ? g->p : Ref<Person>(), svRight, 0);
    势力名->SetText(o ? 名(*o, 所属) : std::string());
    返回->on_click.AddListener([this] { 返回b(); });
    结盟->on_click.AddListener([this] { 结盟b(); });
    断盟->on_click.AddListener([this] { 断盟b(); });
    礼物->on_click.AddListener([this] { 礼物b(); });
}

void 势力Panel::Tick(float) {
    if (isShow && Esc按下()) 返回->Click();
}

// ---- Information ----

void 势力Panel::更新信息() {
    const 全局* o = 全局::O;
    const 国x* g = o ? o->Gx(所属) : nullptr;
    if (!g) {
        信息->set_text("");
    } else {
        // Troops are measured with 兵力占比, recruitment and population with 征兵占比, each against its
        // world total. The last figure turns the tax factor into a penalty: 0.9 reads as 10%.
        信息->set_text("黄金" + Tool::显示(g->金) + "\r\n兵力" + Tool::显示(g->兵力) + " 占" +
                       std::to_string(兵力占比(g->兵力, o->总兵力)) + "%\r\n征兵" + Tool::显示(g->征兵) + "/月 占" +
                       std::to_string(征兵占比(g->征兵, o->总征兵)) + "%\r\n人口" + Tool::显示(g->人口) + " 占" +
                       std::to_string(征兵占比(g->人口, o->总人口)) + "%\r\n城数" + Tool::显示(g->城数) + " /直辖" +
                       Tool::去零保留1(g->直辖上限, false, false) + "\r\n超直辖惩罚" +
                       Tool::Fixed((1 - g->规模税率) * 100, 0) + "%\r\n" + 同盟str(*g));
    }
    更新常驻加成();
}

std::string 势力Panel::同盟str(const 国x& g) {
    const 全局* o = 全局::O;
    std::string names;
    if (o && g.同盟)
        for (int a : *g.同盟)
            if (const 国x* ally = o->Gx(a); ally && ally->兵力 > 0) names += 名(*o, a) + " ";
    return "同盟:" + (names.empty() ? std::string("无") : names);
}

void 势力Panel::更新常驻加成() {
    常驻加成->set_text(全局::O ? 常驻加成str(*全局::O, 所属) : std::string(k加成失败));
}

std::string 势力Panel::常驻加成str(const 全局& o, int 所属) {
    const 国x* g = o.Gx(所属);
    if (!g || !g->p) return k加成失败;
    // One failing calculation discards the whole text: the lines gathered so far are dropped and
    // the failure message is returned alone.
    try {
        std::string s = "常驻加成:";
        if (g->王血max != 0) s += "\r\n主帅战力" + std::to_string(g->王血max);
        // Both helpers skip a bonus of exactly 0, so the list holds only what has an effect;
        // penalties pass as negative values. They differ in the flag for Tool::显示, true for ratios
        // and false for plain amounts.
        auto 百分 = [&s](std::string_view label, float v, std::string_view tail = {}) {
            if (v != 0) s += std::string(label) + Tool::显示(v, true) + std::string(tail);
        };
        auto 数 = [&s](std::string_view label, float v, std::string_view tail = {}) {
            if (v != 0) s += std::string(label) + Tool::显示(v, false) + std::string(tail);
        };
        auto 战 = [所属](int code) { return 兵::技能战力(code, 所属, 0, nullptr, nullptr, nullptr, nullptr); };
        // The same code goes through two calculations, xs for the ratio and add for the flat
        // amount, which is why codes 1 to 5 can each give two lines.
        auto xs = [&](int code) { return 城::技能结算xs(*g, code, 所属, nullptr); };
        auto add = [&](int code) { return 城::技能结算add(*g, code, 所属, nullptr); };
        百分("\r\n战斗力", 战(51));
        百分("\r\n征兵速度", xs(1));
        数("\r\n征兵速度", add(1), "/月");
        百分("\r\n兵力上限", xs(2));
        数("\r\n兵力上限", add(2));
        百分("\r\n人口增长", xs(3));
        数("\r\n人口增长", add(3), "/月");
        百分("\r\n人口上限", xs(4));
        数("\r\n人口上限", add(4));
        百分("\r\n税收", xs(5));
        数("\r\n税收", add(5), "/月");
        // Shows only what remains of the cap after 官府数 and 1 are taken off: a cap of 8 with 官府数 3
        // prints 4, and a cap of 4 prints nothing.
        数("\r\n直辖上限", g->直辖上限 - static_cast<float>(g->官府数) - 1);
        百分("\r\n超直辖惩罚", xs(6));
        百分("\r\n攻城战力", 战(52));
        百分("\r\n守城战力", 战(53));
        百分("\r\n野战战力", 战(54));
        百分("\r\n部队移速", 战(56));
        百分("\r\n暴击率", 战(61));
        // The base crit damage is 1.5: a leader without effect 62 still shows 150.00%.
        if (const float crit = 战(62) + 1.5f; crit != 1) s += "\r\n暴击伤害" + Tool::显示1(crit, true, -1);
        return s;
    } catch (const std::exception&) {
        return k加成失败;
    }
}

// ---- Relation and buttons ----

void 势力Panel::更新关系描述() {
    // An earlier refresh may have hidden these two, so both are shown first and the cases below
    // hide them again.
    结盟->SetActive(true);
    断盟->SetActive(true);
    const 全局* o = 全局::O;
    if (!o || o->观察者) {
        描述->set_text("");
        结盟->SetActive(false);
        断盟->SetActive(false);
        return;
    }
    if (所属 == o->player) {
        描述->set_text("你自己");
        描述->set_color(k白);
        结盟->SetActive(false);
        断盟->SetActive(false);
        return;
    }
    const 国x* g = o->Gx(所属);
    if (!g) {
        描述->set_text("");
        return;
    }
    const std::string r = std::to_string(Get关系(*g, o->player) / 100);
    switch (o->is同盟n(所属, o->player)) {
        case 2:
            描述->set_text("停战" + std::to_string(Get停战(*g, o->player)) + "月 关系" + r);
            描述->set_color(k黄);
            break;
        case 1:
            描述->set_text("你的同盟 关系" + r);
            描述->set_color(k绿);
            // This method only raises the flag and never lowers it; 断盟b has to clear it after a
            // break.
            同盟 = true;
            break;
        default:
            if (g->宿敌 == o->player) {
                描述->set_text("你的宿敌 关系" + r);
                描述->set_color(k红);
            } else {
                描述->set_text("关系" + r);
                描述->set_color(k橙);
            }
    }
}

// Does two things at once: it returns the raw attitude for the caller's decision and writes it to
// the label. The label shows whole hundreds, but the colour follows the raw value: 250 reads 2 in
// green, -50 reads 0 in red. Without a world the attitude is -10000.
int 势力Panel::判断可结盟(int n) {
    const int a = 全局::O ? 结盟态度(*全局::O, n) : -10000;
    同盟态度->set_text("态度:" + std::to_string(a / 100));
    同盟态度->set_color(a >= 0 ? k绿 : k红);
    return a;
}

void 势力Panel::更新三按钮() {
    // Must run first: it sets 同盟, which the rest depends on, and it shows buttons that the code
    // below may hide again.
    更新关系描述();
    const 全局* o = 全局::O;
    const 国x* g = o ? o->Gx(所属) : nullptr;
    const 国x* p = o ? o->Gx(o->player) : nullptr;
    if (!o || !g || !p || 所属 == o->player || o->观察者) {
        礼物->SetActive(false);
        礼物花费->parent()->SetActive(false);
        结盟->SetActive(false);
        断盟->SetActive(false);
        // Clearing both flags keeps the handlers idle along with the hidden buttons.
        c结盟 = c断盟 = false;
        return;
    }
    礼物->SetActive(true);
    礼物花费->parent()->SetActive(true);
    bool green = false;
    if (o->战役模式 != 0) {
        // An existing alliance ends the test early, so the attitude is neither computed nor
        // rewritten then. Without one, a new alliance needs an attitude above 0.
        结盟->SetActive(false);
    } else if (同盟 || 判断可结盟(所属) <= 0) {
        hud::标签色(结盟, hud::k不可用);
    } else {
        hud::标签色(结盟, hud::k可用);
        green = true;
    }
    c结盟 = green;
    断盟->SetActive(同盟);
    if (同盟) hud::标签色(断盟, hud::k可用);
    c断盟 = 同盟;
    // The member label 礼物花费 hides the function of the same name, hence the fh:: prefix. The price
    // is kept in 花费 for 礼物b.
    花费 = fh::礼物花费(*o, *g);
    auto* 底 = dynamic_cast<widgets::Image*>(礼物花费->parent());
    if (底) 底->set_tint(p->金 < 花费 ? th::纸 : th::墨);
    // Gold equal to the price is enough: at a price of 1000, 1000 can pay and 999 shows the
    // shortage.
    if (p->金 < 花费) {
        hud::标签色(礼物, hud::k不可用);
        礼物花费->set_text("花费 " + std::to_string(花费) + "金\r\n黄金不足");
        礼物花费->set_color(k黑);
    } else {
        hud::标签色(礼物, hud::k可用);
        礼物花费->set_text("花费 " + std::to_string(花费) + "金");
        礼物花费->set_color(hud::k可用);
    }
}

// ---- Diplomacy ----

void 势力Panel::礼物b() {
    if (FadingOut()) return;
    // Hands over the price worked out at the last refresh, the one on screen. The refresh below
    // then works out the next one.
    if (全局* o = 全局::O) 送礼(*o, 所属, 花费);
    更新信息();
    更新三按钮();
}

void 势力Panel::结盟b() {
    全局* o = 全局::O;
    // Greying does not stop a click, so c结盟 is what blocks an alliance that was not on offer.
    if (FadingOut() || !c结盟 || !o) return;
    o->Add同盟(所属, o->player, true);
    o->盟友技能404(所属);
    o->盟友技能404(o->player);
    更新三按钮();
    更新信息();
}

void 势力Panel::断盟b() {
    全局* o = 全局::O;
    if (FadingOut() || !c断盟 || !o) return;
    o->断盟(所属, o->player, true);
    // Cleared before the refresh, which would otherwise still take the two for allies and keep the
    // break button up.
    同盟 = false;
    更新三按钮();
    更新信息();
}

void 势力Panel::返回b() {
    // Leaving resumes the battle and its music and brings the HUD back, so a second press during
    // the fade is ignored.
    if (FadingOut()) return;
    全局* o = 全局::O;
    if (o) {
        o->gaming = true;
        if (o->music) o->music->UnPause();
    }
    UIManager::O().ShowPanel<游戏Panel>();
    if (o && o->所选城) o->所选城->信息显示(1);
    UIManager::O().HidePanel<势力Panel>(true);
    if (HudRules* r = HudRules::Current()) r->判断教程();
}

}  // namespace fh::ui
