/*
 * Shows one map's ranking beside the list of maps that have records, and sends the player on when
 * leaving. The text of 关卡 is the shared state: 显示本图 or a click on the left sets it, and
 * UpdatePanel then looks up that name's records, sorts and cuts them, saves the profile and
 * rebuilds the rows. The text must therefore be set before UpdatePanel is called. The profile is
 * fetched again for each refresh and on leaving, not kept in the panel.
 */
#include "ui/ranking_panel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "engine/core/log.h"
#include "game/battle/global.h"
#include "game/skills/person_rules.h"
#include "records/experience_records.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "records/tool.h"
#include "ui/begin_panel.h"
#include "ui/entries/level_entries.h"
#include "ui/entries/ranking_entries.h"
#include "ui/esc_key.h"
#include "ui/settlement_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {

// The profile, or null when it is missing or cannot be read (logged); nothing is written then.
Ref<PlayerData> 读档案() {
    bool loaded;
    return 工作档案(nullptr, loaded);
}

}  // namespace

void 排行Panel::Build(Widget& root) {
    注册关卡条目();
    注册排行条目();
    th::面板(root, "底", th::墨, 0)->Stretch();
    auto* 题 = th::文字(root, "题", "战绩排行", th::字题, th::金);
    th::放(*题, {0, 0}, {40, 20}, {400, 52}, {0, 0});
    题->set_wrap(false);

    // The maps on the left: entries of the panel's colour on the list's darker ground.
    auto* 左栏 = th::面板(root, "左栏", th::墨浅, 6);
    th::放(*左栏, {0, 0}, {40, 92}, {320, 530}, {0, 0});
    svLeft = 左栏->Add<widgets::ScrollView>("svLeft");
    th::放(*svLeft, {0, 0}, {10, 10}, {300, 510}, {0, 0});

    auto* 右栏 = th::面板(root, "右栏", th::墨浅, 6);
    th::放(*右栏, {0, 0}, {380, 92}, {860, 530}, {0, 0});
    关卡 = th::文字(*右栏, "关卡", "选择左侧关卡", th::字大, th::金);
    th::放(*关卡, {0, 0}, {24, 14}, {600, 40}, {0, 0});
    关卡->set_wrap(false);
    svRight = 右栏->Add<widgets::ScrollView>("svRight");
    th::放(*svRight, {0, 0}, {20, 64}, {820, 330}, {0, 0});
    auto* 线 = th::面板(*右栏, "线", th::赭, 0);
    th::放(*线, {0, 0}, {20, 404}, {820, 2}, {0, 0});
    生涯t = th::文字(*右栏, "生涯t", "", th::字小, th::纸暗);
    th::放(*生涯t, {0, 0}, {24, 414}, {812, 108}, {0, 0});
    生涯t->set_line_spacing(1.2f);

    主菜单 = th::按钮(root, "主菜单", "主菜单", th::朱, th::字中);
    th::放(*主菜单, {1, 1}, {-40, -26}, {160, 50}, {1, 1});
}

排行Panel* 排行Panel::显示本图() {
    auto* r = UIManager::O().ShowPanel<排行Panel>();
    if (!r) return nullptr;
    const 全局* o = 全局::O;
    r->关卡->set_text(o && o->当前战役 ? std::string_view(o->当前战役->name) : std::string_view());
    r->UpdatePanel();
    return r;
}

bool 排行Panel::排序保留(List<Ref<Record>>& list) {
    if (!list) return false;
    auto& v = *list;
    // Kept to tell the caller whether sorting or cutting changed anything.
    const auto before = v;
    std::stable_sort(v.begin(), v.end(), [](const Ref<Record>& a, const Ref<Record>& b) {
        // A null entry sorts after any record, and two nulls compare as equal, as a strict
        // ordering needs. With 9 records and 3 nulls the cut to ten therefore drops two nulls and
        // no record.
        if (!a || !b) return a && !b;
        return a->Score > b->Score;
    });
    while (v.size() > static_cast<size_t>(k保留)) v.pop_back();
    return v != before;
}

std::string 排行Panel::日期文字(const DateTime& d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d", d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(),
                  d.Second());
    return buf;
}

std::string 排行Panel::行文字(int i, const Record& r, bool 试炼) {
    char 时长[48];
    std::snprintf(时长, sizeof 时长, "%.2f", static_cast<double>(r.回合时长));
    std::string 势力;
    // The faction name stays empty when there is no 全局 or it finds no 国 for r.player.
    if (const 全局* o = 全局::O)
        if (const 国* g = o->G(r.player)) 势力 = g->nameX;
    return "No." + std::to_string(i) + "  " + 难度条目::难度名(r.难度, true, 试炼) + "  " + 时长 + "s  " + 势力 +
           "\r\n" + 日期文字(r.date) + "  杀" + Tool::显示(r.killX);
}

void 排行Panel::UpdatePanel() {
    // Cleared before the early returns, so an unreadable profile or a map without records leaves
    // an empty list instead of the former map's rows.
    svRight->ClearEntries();
    Ref<PlayerData> pd = 读档案();
    if (!pd) return;
    生涯t->set_text(pd->生涯 ? 生涯Desc(*pd->生涯) : std::string());
    const int key = 文字::战役序号(关卡->text());
    List<Ref<Record>>* list = pd->records ? pd->records->TryGet(key) : nullptr;
    if (!list || !*list) return;
    排序保留(*list);
    // The cut list is stored before the rows are built; a failed save is logged and the rows still
    // appear.
    if (auto r = SavePlayerData(pd); !r) Log::Error("档案保存失败：" + r.message());
    const bool 试炼 = key >= 300 && key < 400;
    int i = 0;
    for (const Ref<Record>& r : **list) {
        if (!r) continue;
        Widget* e = svRight->AddEntry(k排行条目);
        if (!e) continue;
        // i advances only when a row gets its text, so skipped null records leave no gap in the
        // numbering.
        if (auto* t = e->Find<widgets::Label>("t")) t->set_text(行文字(++i, *r, 试炼));
    }
    svRight->SetScrollOffset(0);
}

std::vector<std::string> 排行Panel::有记录地图(const PlayerData& pd) {
    std::vector<std::string> out;
    if (!pd.records) return out;
    auto 走 = [&](const auto& names) {
        for (std::string_view name : names) {
            const List<Ref<Record>>* list = pd.records->TryGet(文字::战役序号(name));
            if (list && *list) out.emplace_back(name);
        }
    };
    走(文字::天道试炼);
    走(文字::自由征服);
    走(文字::蜀汉战役);
    走(文字::曹魏战役);
    return out;
}

void 排行Panel::Init() {
    svLeft->ClearEntries();
    if (Ref<PlayerData> pd = 读档案())
        for (const std::string& name : 有记录地图(*pd)) {
            auto* e = dynamic_cast<关卡条目1*>(svLeft->AddEntry(关卡条目1::kPath));
            if (!e) continue;
            e->InitInfo(name);
            // name is copied because the vector it refers to ends with the loop, and the panel is
            // looked up at click time rather than captured.
            e->on_click.Bind([name] {
                if (auto* r = UIManager::O().GetPanel<排行Panel>()) {
                    r->关卡->set_text(name);
                    r->UpdatePanel();
                }
            });
        }
    主菜单->on_click.Bind([this] { 主菜单b(); });
}

void 排行Panel::Tick(float) {
    if (isShow && Esc按下()) 主菜单->Click();
}

// Without 主页而来 the start screen needs all three conditions: with pd.exp 40, a lifetime person of 5
// and a lifetime exp of 100 it is chosen, with pd.exp 60 the settlement is. A missing 生涯 counts as
// 0 persons and so leads to the settlement.
bool 排行Panel::回主页(bool 主页而来, const PlayerData& pd) {
    if (主页而来) return true;
    const int person = pd.生涯 ? pd.生涯->person : 0;
    const int exp = pd.生涯 ? pd.生涯->exp : 0;
    return pd.exp <= 59 && person >= 5 && exp > pd.exp;
}

void 排行Panel::主菜单b() {
    // A second press during the fade must not open another panel.
    if (FadingOut()) return;
    Ref<PlayerData> pd = 读档案();
    // Without a readable profile there is nothing to settle.
    if (!pd || 回主页(主页而来, *pd))
        UIManager::O().ShowPanel<BeginPanel>();
    else
        UIManager::O().ShowPanel<结算Panel>();
    UIManager::O().HidePanel<排行Panel>(true);
}

}  // namespace fh::ui
