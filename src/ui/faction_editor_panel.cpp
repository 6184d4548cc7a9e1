/*
 * Builds the map editor's screen for one faction and applies finished edits to the live 国x or its
 * leader. Build creates the widgets, ShowMe fills in the figures, and Init takes the leader into
 * p0 and binds the controls. The faction itself is not stored: 编辑势力 reads it from the selected
 * city on each use, so the gold and diplomacy handlers look it up again and stop when it is gone.
 * Alliances, relations and truces are edited in 势力选择Panel and 势力数值Panel, which stay tied to the id
 * they were opened with.
 */
#include "ui/faction_editor_panel.h"

#include "engine/core/log.h"
#include "game/battle/city.h"
#include "game/battle/diplomacy.h"
#include "game/battle/global.h"
#include "records/tool.h"
#include "ui/entries/skill_entries.h"
#include "ui/esc_key.h"
#include "ui/faction_panel.h"
#include "ui/faction_pick_panel.h"
#include "ui/map_editor_panel.h"
#include "ui/summon_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {

constexpr const char* k默认信息 = "勾选「自定义领袖」后，可改领袖的名字与头像。\n点技能旁的「删除」可去掉该技能。";

widgets::Label* 小标题(Widget& parent, const char* name, std::string_view text, float x, float y, float w) {
    auto* l = th::文字(parent, name, text, th::字小, th::纸暗);
    th::放(*l, {0, 0}, {x, y}, {w, 30}, {0, 0});
    l->set_v_align(widgets::VAlign::kMiddle);
    l->set_wrap(false);
    return l;
}

widgets::TextInput* 输入框(Widget& parent, const char* name, float x, float y, float w,
                            widgets::TextInput::ContentType type, int limit, Color ground = th::墨) {
    auto* t = parent.Add<widgets::TextInput>(name);
    th::放(*t, {0, 0}, {x, y}, {w, 40}, {0, 0});
    t->set_tint(ground);
    t->set_font_size(th::字中);
    t->set_text_color(th::纸);
    t->set_content_type(type);
    t->set_character_limit(limit);
    return t;
}

}  // namespace

void 势编Panel::Build(Widget& root) {
    注册领袖条目();
    th::面板(root, "遮罩", th::遮罩, 0)->Stretch();
    // The gold panel is 6 units larger than the box each way (1206 by 666 against 1200 by 660),
    // which leaves a 3 unit border around the centred box.
    auto* 边 = th::面板(root, "边", th::金, 10);
    th::放(*边, {0.5f, 0.5f}, {0, 0}, {1206, 666});
    auto* box = th::面板(root, "框", th::墨浅, 8);
    th::放(*box, {0.5f, 0.5f}, {0, 0}, {1200, 660});

    势力名 = th::按钮(*box, "势力名", "", th::赭, th::字大);
    th::放(*势力名, {0, 0}, {24, 20}, {260, 52}, {0, 0});

    // The leader: portrait, name and skills.
    auto* 领袖栏 = th::面板(*box, "领袖栏", th::墨, 6);
    th::放(*领袖栏, {0, 0}, {24, 90}, {480, 550}, {0, 0});
    pic = 领袖栏->Add<widgets::Image>("pic");
    th::放(*pic, {0, 0}, {16, 16}, {110, 110}, {0, 0});
    nameX = th::文字(*领袖栏, "nameX", "", th::字大, th::金);
    th::放(*nameX, {0, 0}, {142, 40}, {320, 40}, {0, 0});
    nameX->set_wrap(false);
    nameX->set_rich_text(false);  // a typed name is shown as typed, tags and all
    svRight = 领袖栏->Add<widgets::ScrollView>("svRight");
    th::放(*svRight, {0, 0}, {10, 140}, {460, 400}, {0, 0});

    // The faction's figures and its diplomacy.
    信息 = th::文字(*box, "信息", "", th::字中);
    th::放(*信息, {0, 0}, {530, 90}, {300, 260}, {0, 0});
    信息->set_line_spacing(1.25f);
    小标题(*box, "黄金题", "黄金", 530, 366, 60);
    // Twelve characters allow far more than k最多黄金, so the length limit does not keep the range;
    // 黄金b checks it when the edit ends.
    黄金 = 输入框(*box, "黄金", 590, 360, 200, widgets::TextInput::ContentType::kInteger, 12);
    同盟设定 = th::按钮(*box, "同盟设定", "同盟设定", th::朱);
    th::放(*同盟设定, {0, 0}, {530, 430}, {200, 50}, {0, 0});
    关系设定 = th::按钮(*box, "关系设定", "关系设定", th::玉);
    th::放(*关系设定, {0, 0}, {530, 496}, {200, 50}, {0, 0});
    停战设定 = th::按钮(*box, "停战设定", "停战设定", th::玉);
    th::放(*停战设定, {0, 0}, {530, 562}, {200, 50}, {0, 0});

    // The leader's customisation, or the default text.
    可添加 = box->Add<widgets::Toggle>("可添加", "自定义领袖");
    th::放(*可添加, {0, 0}, {850, 20}, {220, 44}, {0, 0});
    领袖标题 = th::文字(*box, "领袖标题", "领袖", th::字大, th::金);
    th::放(*领袖标题, {0, 0}, {850, 90}, {320, 40}, {0, 0});
    默认信息 = th::文字(*box, "默认信息", k默认信息, th::字中, th::纸暗);
    th::放(*默认信息, {0, 0}, {850, 140}, {320, 200}, {0, 0});
    默认信息->set_line_spacing(1.25f);

    小标题(*box, "领袖名题", "领袖名", 850, 90, 80);
    领袖名 = 输入框(*box, "领袖名", 930, 84, 240, widgets::TextInput::ContentType::kStandard, 16);
    小标题(*box, "领袖图题", "头像", 850, 140, 80);
    领袖图 = 输入框(*box, "领袖图", 930, 134, 240, widgets::TextInput::ContentType::kStandard, 32);
    for (const char* n : {"领袖名题", "领袖图题"})
        if (Widget* w = box->Find<Widget>(n)) w->SetActive(false);

    添加部分 = th::面板(*box, "添加部分", th::墨, 6);
    th::放(*添加部分, {0, 0}, {850, 196}, {326, 360}, {0, 0});
    auto* 合成题 = th::文字(*添加部分, "合成题", "技能合成", th::字中, th::金);
    th::放(*合成题, {0, 0}, {14, 10}, {300, 32}, {0, 0});
    技能展示 = th::文字(*添加部分, "技能展示", "", th::字小, th::纸暗);
    th::放(*技能展示, {0, 0}, {14, 44}, {300, 60}, {0, 0});
    using CT = widgets::TextInput::ContentType;
    小标题(*添加部分, "条件题", "条件", 14, 114, 90);
    // Nine characters keep a typed whole number within int: 999999999 is below 2147483647.
    条件 = 输入框(*添加部分, "条件", 104, 108, 90, CT::kInteger, 9, th::墨浅);
    正负 = 添加部分->Add<widgets::Toggle>("正负", "取反");
    th::放(*正负, {0, 0}, {206, 108}, {110, 40}, {0, 0});
    小标题(*添加部分, "条件参数题", "条件参数", 14, 162, 90);
    // Eleven characters make room for the longest int, -2147483648. A number such as 99999999999
    // fits the field too, so the parse in 技能输入 still has to judge it.
    条件参数 = 输入框(*添加部分, "条件参数", 104, 156, 210, CT::kInteger, 11, th::墨浅);
    小标题(*添加部分, "效果题", "效果", 14, 210, 90);
    效果 = 输入框(*添加部分, "效果", 104, 204, 90, CT::kInteger, 9, th::墨浅);
    百分比 = 添加部分->Add<widgets::Toggle>("百分比", "百分比");
    th::放(*百分比, {0, 0}, {206, 204}, {110, 40}, {0, 0});
    小标题(*添加部分, "效果参数题", "效果参数", 14, 258, 90);
    效果参数 = 输入框(*添加部分, "效果参数", 104, 252, 210, CT::kDecimal, 12, th::墨浅);
    添加技能 = th::按钮(*添加部分, "添加技能", "添加技能", th::灰, th::字中);
    th::放(*添加技能, {0.5f, 1}, {0, -10}, {180, 44}, {0.5f, 1});

    返回 = th::按钮(*box, "返回", "返回", th::朱, th::字中);
    th::放(*返回, {1, 1}, {-24, -20}, {160, 50}, {1, 1});
    // Must come last: 可添加b uses the widgets created above. It puts the screen in its default
    // layout until Init applies the faction's own setting.
    可添加b(false);
}

// Checks each link from the world to the city's owner and gives -1 when one is missing. Callers
// pass the result to Gx and test for null, so they need no check of their own for "no selection".
int 势编Panel::编辑势力() {
    const 全局* o = 全局::O;
    return o && o->所选城 && o->所选城->S ? o->所选城->S->所属 : -1;
}

void 势编Panel::ShowMe() {
    BasePanel::ShowMe();
    更新信息();
}

void 势编Panel::Init() {
    const int o = 编辑势力();
    全局* m = 全局::O;
    if (国x* g = m ? m->Gx(o) : nullptr) {
        p0 = g->p;
        if (p0) p0->mode = 1;
    }
    // The hook is static and shared by the skill entries, so it captures no panel and finds the
    // editor through UIManager at the time of the call. OnDestroy clears it.
    技能编辑条目::重绘 = [](const Ref<Person>&) {
        if (auto* e = UIManager::O().GetPanel<势编Panel>()) e->展示领袖();
    };
    展示领袖();
    const 国* row = m ? m->G(o) : nullptr;
    if (widgets::Label* l = 势力名->label()) l->set_text(row ? std::string_view(row->nameX) : std::string_view());

    黄金->on_end_edit.Bind([this](const std::string& t) { 黄金b(t); });
    可添加->on_value_changed.Bind([this](bool v) { 可添加b(v); });
    添加技能->on_click.Bind([] {});
    for (widgets::TextInput* f : {条件, 条件参数, 效果, 效果参数})
        f->on_end_edit.Bind([this, f](const std::string& t) { 技能输入(f, t); });
    正负->on_value_changed.Bind([this](bool) { 技能生成(); });
    百分比->on_value_changed.Bind([this](bool) { 技能生成(); });
    领袖名->on_end_edit.Bind([this](const std::string& t) { 领袖名b(t); });
    领袖图->on_end_edit.Bind([this](const std::string& t) { 领袖图b(t); });
    同盟设定->on_click.Bind([this] { 同盟设定b(); });
    关系设定->on_click.Bind([this] { 数值设定b(1); });
    停战设定->on_click.Bind([this] { 数值设定b(2); });
    返回->on_click.Bind([this] { 返回b(); });
    // Build left the default layout, so a faction with a custom leader needs 可添加b(true) to bring
    // up the name, portrait and skill fields. That is why this follows the binding of 可添加.
    if (国x* g = m ? m->Gx(o) : nullptr) 可添加->SetIsOn(g->自定义领袖);
}

void 势编Panel::OnDestroy() {
    技能编辑条目::重绘 = nullptr;
    BasePanel::OnDestroy();
}

void 势编Panel::Tick(float) {
    // A picker or value table over this screen takes the key first.
    auto* picker = UIManager::O().GetPanel<势力选择Panel>();
    auto* table = UIManager::O().GetPanel<势力数值Panel>();
    if ((picker && picker->isShow) || (table && table->isShow)) return;
    // isShow is tested before Esc按下 because asking for the key also takes it: a hidden editor
    // would swallow the press for the screen that is showing. Clicking 返回 sends the key through
    // the same handler as the pointer.
    if (isShow && Esc按下()) 返回->Click();
}

void 势编Panel::展示领袖() {
    // Runs even without a leader, with a null p0; only the two text fields keep their old content
    // then.
    抽将Panel::展示技能(p0, svRight, pic, nameX, 2);
    if (p0) {
        领袖名->SetText(std::string_view(p0->NameX));
        领袖图->SetText(std::string_view(p0->pic));
    }
}

std::string 势编Panel::信息文字(const 国x& g, int64_t T1, int64_t T2, int64_t T3, const std::string& a) {
    // T1, T2 and T3 are the world's soldiers, monthly recruitment and population, in that order.
    // The size penalty is what the tax factor takes away: a 规模税率 of 0.85 reads as 15%.
    return "黄金" + Tool::显示(g.金) + "\r\n兵力" + Tool::显示(g.兵力) + " 占" + std::to_string(兵力占比(g.兵力, T1)) +
           "%\r\n征兵" + Tool::显示(g.征兵) + "/月 占" + std::to_string(征兵占比(g.征兵, T2)) + "%\r\n人口" +
           Tool::显示(g.人口) + " 占" + std::to_string(征兵占比(g.人口, T3)) + "%\r\n城数" + Tool::显示(g.城数) +
           " 规模惩罚" + Tool::Fixed((1 - g.规模税率) * 100, 0) + "%\r\n" + a;
}

void 势编Panel::更新信息() {
    const 全局* o = 全局::O;
    const 国x* g = o ? o->Gx(编辑势力()) : nullptr;
    if (!g) return;
    信息->set_text(信息文字(*g, o->总兵力, o->总征兵, o->总人口, 势力Panel::同盟str(*g)));
    黄金->SetText(std::to_string(g->金));
}

void 势编Panel::黄金b(const std::string& t) {
    国x* g = 全局::O ? 全局::O->Gx(编辑势力()) : nullptr;
    if (!g) return;
    const std::optional<int> v = Tool::ParseInt(t);
    // Both ends are allowed: 0 and 500000 are stored, while -1, 500001 or text that is no number
    // leaves the gold alone and puts the current amount back in the field.
    if (v && *v >= 0 && *v <= k最多黄金) {
        g->金 = *v;
        更新信息();
    } else {
        黄金->SetText(std::to_string(g->金));
    }
}

// Switches between two layouts that share the same place: 领袖标题 and the caption 领袖名题 both sit at
// (850, 90), so exactly one set may be active at a time.
void 势编Panel::可添加b(bool v) {
    添加部分->SetActive(v);
    领袖名->SetActive(v);
    领袖图->SetActive(v);
    默认信息->SetActive(!v);
    领袖标题->SetActive(!v);
    // The inputs' captions go with them.
    if (Widget* box = 领袖名->parent())
        for (const char* n : {"领袖名题", "领袖图题"})
            if (Widget* w = box->Find<Widget>(n)) w->SetActive(v);
}

void 势编Panel::领袖名b(const std::string& t) {
    // p0 is the leader taken in Init, not looked up again here; a faction without one has nothing
    // to rename.
    if (!p0) return;
    p0->NameX = Str(t);
    展示领袖();
}

void 势编Panel::领袖图b(const std::string& t) {
    if (!p0) return;
    p0->pic = Str(t);
    展示领袖();
}

void 势编Panel::技能生成() {
    Log::Info("已取消,因无模板");
}

void 势编Panel::技能输入(widgets::TextInput* field, const std::string& t) {
    // Only 效果参数 takes fractions; the other three fields must parse as whole numbers.
    const bool 是数 = field == 效果参数 ? Tool::ParseFloat(t).has_value() : Tool::ParseInt(t).has_value();
    if (是数) {
        技能生成();
        return;
    }
    if (!j0) return;
    // Inside this class 条件 and 效果 name the input widgets, so the record types need the fh::
    // prefix. Only the first condition and the first effect of j0 are used to refill a field.
    const fh::条件* c = j0->条件s && j0->条件s.Count() > 0 ? (*j0->条件s)[0].get() : nullptr;
    const fh::效果* x = j0->效果s && j0->效果s.Count() > 0 ? (*j0->效果s)[0].get() : nullptr;
    // Stays empty when j0 lacks the record behind the field, so the rejected text is then cleared.
    std::string s;
    if (field == 条件 && c) s = std::to_string(c->id);
    if (field == 条件参数 && c) s = std::to_string(c->x1);
    if (field == 效果 && x) s = std::to_string(x->id);
    if (field == 效果参数 && x && x->l && x->l.Count() > 0) s = Tool::Shortest((*x->l)[0]);
    field->SetText(s);
}

void 势编Panel::同盟设定b() {
    const int o = 编辑势力();
    const 国x* g = 全局::O ? 全局::O->Gx(o) : nullptr;
    if (!g) return;
    auto* P = UIManager::O().ShowPanel<势力选择Panel>();
    if (!P) return;
    P->num = k最多同盟;
    // The picker works on a copy of the alliance list, so cancelling it leaves the faction's
    // alliances as they were.
    P->拟选国家 = g->同盟 ? std::vector<int>(g->同盟->begin(), g->同盟->end()) : std::vector<int>();
    P->禁止国家.push_back(0);
    P->禁止国家.push_back(o);
    // Comes after the lists are filled, since the rows and their ticks are built from them.
    P->UpdatePanel();
    // The action keeps the faction it was opened for; the editor may be gone when it runs.
    P->action = [o] {
        全局* m = 全局::O;
        auto* picker = UIManager::O().GetPanel<势力选择Panel>();
        if (!m || !picker) return;
        // The picked set replaces the old one: with allies 3 and 5 and a pick of 5 and 8, both old
        // alliances are dropped, then 5 and 8 are added. An empty pick leaves the faction with no
        // allies.
        m->断盟All(o);
        for (int id : picker->拟选国家) m->Add同盟(o, id, false);
        // The selection may have moved to another owner's city by now; the figures are refreshed
        // only if the editor still shows faction o.
        if (auto* e = UIManager::O().GetPanel<势编Panel>(); e && e->isShow && 编辑势力() == o) e->更新信息();
    };
}

void 势编Panel::数值设定b(int mode) {
    const int o = 编辑势力();
    if (!全局::O || !全局::O->Gx(o)) return;
    auto* T = UIManager::O().ShowPanel<势力数值Panel>();
    if (!T) return;
    T->mode = mode;
    T->禁止国家.push_back(0);
    T->禁止国家.push_back(o);
    // The table writes to this faction by itself, so no action is handed over as with the picker.
    // Its id and mode must be set before UpdatePanel builds the rows.
    T->编辑势力 = o;
    T->UpdatePanel();
}

void 势编Panel::返回b() {
    // A second press while the screen fades out must not reactivate the map editor again.
    if (FadingOut()) return;
    if (全局::O) 全局::O->mapping = true;
    if (auto* e = UIManager::O().GetPanel<地编Panel>()) e->重新激活();
    UIManager::O().HidePanel<势编Panel>(true);
}

}  // namespace fh::ui
