/*
 * Rolls a strip of leader cards and turns a scroll into the leader it stops on. 开始b starts the
 * roll and, pressed again, asks for the stop; Tick moves and slows the strip, then passes the card
 * under the marker to 抽将R, which takes the scroll, adds the leader and saves both together before
 * 展示将 opens the result box. Quick mode goes from 开始b straight to 抽将R. isRolling and ending hold
 * the phase, and while either is set the scroll choice and the main-menu button do nothing.
 */
#include "ui/summon_panel.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/global.h"
#include "game/skills/item_rules.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_text.h"
#include "records/items.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "ui/begin_panel.h"
#include "ui/entries/skill_entries.h"
#include "ui/esc_key.h"
#include "ui/notices.h"
#include "ui/settlement_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"
#include "ui/warehouse_panel.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {
constexpr int k将数 = static_cast<int>(文字::将名.size());
// Cards drawn: enough for every strip position between a wrap and the next to fill the window.
constexpr int k卡数 = 24;
// The marker's place on the strip's frame, in strip units.
constexpr float k标记 = 1000;
const Color k橙{1, 0.5f, 0, 1};
const Color k品红{1, 0, 1, 1};

// A frame that shows its children only inside itself.
class 裁切框 : public widgets::Image {
  public:
    using widgets::Image::Image;
    bool ClipsChildren() const override { return true; }
};
}  // namespace

void 抽奖Panel::Build(Widget& root) {
    注册领袖条目();
    th::面板(root, "底", th::墨, 0)->Stretch();
    auto* 题 = th::文字(root, "题", "召唤", th::字题, th::金);
    th::放(*题, {0, 0}, {40, 20}, {400, 52}, {0, 0});
    题->set_wrap(false);

    // The strip in a clipped frame; the marker stands over the card that a stop would give.
    auto* 框 = root.Add<裁切框>("框");
    框->set_tint(th::墨浅);
    th::放(*框, {0, 0}, {40, 110}, {1200, 300}, {0, 0});
    框->set_raycast_target(false);
    content = 框->Add<Widget>("content");
    th::放(*content, {0, 0}, {0, 0}, {k卡宽 * k缩放 * k卡数, 300}, {0, 0});
    for (int i = 0; i < k卡数; ++i) {
        // The kinds repeat along the strip, so cards i and i + k将数 look alike and a wrap by one
        // full turn cannot be seen.
        const int k = i % k将数;
        const std::string name(文字::将名[static_cast<size_t>(k)]);
        auto* card = th::面板(*content, "卡" + std::to_string(i), th::墨, 8);
        th::放(*card, {0, 0.5f}, {k卡宽 * k缩放 * static_cast<float>(i) + 6, 0},
               {k卡宽 * k缩放 - 12, 276}, {0, 0.5f});
        auto* g = card->Add<widgets::Image>("pic", "头像/" + name);
        th::放(*g, {0.5f, 0}, {0, 14}, {170, 200}, {0.5f, 0});
        g->set_rounding(6);
        auto* t = th::文字(*card, "name", name, th::字中);
        th::放(*t, {0.5f, 1}, {0, -14}, {170, 34}, {0.5f, 1});
        t->set_h_align(widgets::HAlign::kCenter);
        t->set_wrap(false);
    }
    // The marker above and below the strip, clear of the names.
    for (float y : {96.f, 402.f}) {
        auto* 标 = th::面板(root, "标", th::金, 2);
        // The marker is 8 wide and centred on its place: 40 + 1000 × 0.4 - 4 = 436, so its middle
        // lies at 440.
        th::放(*标, {0, 0}, {40 + k标记 * k缩放 - 4, y}, {8, 22}, {0, 0});
        标->set_raycast_target(false);
    }

    // The scroll in use, with the buttons that choose it.
    auto* 卷 = th::面板(root, "卷", th::墨浅, 6);
    th::放(*卷, {0.5f, 0}, {0, 440}, {520, 120}, {0.5f, 0});
    左 = th::按钮(*卷, "左", "<", th::赭);
    th::放(*左, {0, 0.5f}, {16, 0}, {60, 60}, {0, 0.5f});
    右 = th::按钮(*卷, "右", ">", th::赭);
    th::放(*右, {1, 0.5f}, {-16, 0}, {60, 60}, {1, 0.5f});
    pic = 卷->Add<widgets::Image>("pic");
    th::放(*pic, {0, 0.5f}, {96, 0}, {84, 84}, {0, 0.5f});
    卷名_ = th::文字(*卷, "卷名", "", th::字大, th::金);
    th::放(*卷名_, {0, 0}, {196, 24}, {220, 36}, {0, 0});
    卷名_->set_wrap(false);
    num = th::文字(*卷, "num", "", th::字中);
    th::放(*num, {0, 0}, {196, 66}, {220, 30}, {0, 0});
    num->set_wrap(false);
    标志物 = 卷->Add<Widget>("标志物");
    th::放(*标志物, {0.5f, 0}, {0, -30}, {10, 10});

    开始 = th::按钮(root, "开始", "开始", th::朱, th::字大);
    th::放(*开始, {0.5f, 0}, {0, 590}, {260, 70}, {0.5f, 0});
    快速 = root.Add<widgets::Toggle>("快速", "快速召唤");
    th::放(*快速, {0.5f, 0}, {220, 608}, {180, 36}, {0, 0});
    主菜单 = th::按钮(root, "主菜单", "主菜单", th::朱, th::字中);
    th::放(*主菜单, {1, 1}, {-40, -26}, {160, 50}, {1, 1});

    // The box of the drawn leader, over everything.
    展示 = th::面板(root, "展示", th::遮罩, 0);
    展示->Stretch();
    auto* 盒 = th::面板(*展示, "盒", th::墨浅, 8);
    th::放(*盒, {0.5f, 0.5f}, {0, 0}, {PersonP::kWidth + 20, 560});
    auto* 新将 = th::文字(*盒, "新将", "召唤成功", th::字中, th::金);
    th::放(*新将, {0, 0}, {14, 8}, {300, 30}, {0, 0});
    hide展示 = th::按钮(*盒, "hide展示", "关闭", th::朱, th::字小);
    th::放(*hide展示, {1, 0}, {-10, 8}, {80, 32}, {1, 0});
    pp.Build(*盒);
    th::放(*pp.root, {0, 0}, {10, 46}, {PersonP::kWidth, PersonP::kHeight}, {0, 0});
    svRight = 盒->Add<widgets::ScrollView>("svRight");
    th::放(*svRight, {0, 0}, {10, 46 + PersonP::kHeight + 8}, {PersonP::kWidth, 154}, {0, 0});
    升级 = th::图钮(*盒, "升级", th::玉, 14, &升级p);
    分解 = th::图钮(*盒, "分解", th::赭, 252, &分解p);
    展示->SetActive(false);
}

void 抽奖Panel::ShowX(int x) {
    // A kind outside the scroll range, or one not held, leaves the warehouse as it is.
    if (x < k首卷 || x > k末卷 || Item::GetNum(x) < 1) return;
    UIManager::O().HidePanel<仓库Panel>(true);
    if (auto* s = UIManager::O().ShowPanel<抽奖Panel>()) s->ShowR(x);
}

void 抽奖Panel::ShowR(int x0) {
    卷轴类 = x0;
    pic->set_path(Item规则::GetPic(x0));
    卷名_->set_text(Item::Name(x0));
    num->set_text(std::to_string(Item::GetNum(x0)));
}

// Each showing starts with the result box closed and the strip drawn where x stands.
void 抽奖Panel::ShowMe() {
    BasePanel::ShowMe();
    展示->SetActive(false);
    开始->SetText("开始");
    content->set_position({x * k缩放, 0});
}

void 抽奖Panel::Init() {
    开始->on_click.Bind([this] { 开始b(); });
    左->on_click.Bind([this] { 左b(); });
    右->on_click.Bind([this] { 右b(); });
    主菜单->on_click.Bind([this] { 主菜单b(); });
    hide展示->on_click.Bind([this] { 展示->SetActive(false); });
    升级->on_click.Bind([this] { 升级b(); });
    分解->on_click.Bind([this] { 分解b(); });
    快速->on_value_changed.Bind([](bool on) {
        // The choice goes to the running settings, which 开始b reads, and to the profile, which
        // keeps it.
        if (全局::O && 全局::O->set) 全局::O->set->快速抽将 = on;
        bool loaded;
        if (Ref<PlayerData> pd = 工作档案(nullptr, loaded)) {
            if (!pd->set) pd->set = New<SetData>();
            pd->set->快速抽将 = on;
            保存档案(pd);
        }
    });
    // The stored choice is put in without notifying, so opening the screen does not trigger the
    // handler above and its save.
    快速->SetIsOnWithoutNotify(全局::O && 全局::O->set && 全局::O->set->快速抽将);
}

void 抽奖Panel::开始b() {
    // A press while the strip is slowing is ignored; the stop is already under way.
    if (ending) return;
    if (isRolling) {
        ending = true;
        开始->SetText("召唤中");
        return;
    }
    const int held = Item::GetNum(卷轴类);
    if (held < 1) {
        上升变淡::Show1(Item规则::GetPic(卷轴类), Item::Name(卷轴类) + "不足", 标志物);
        return;
    }
    // The kind is fixed at the start, and 抽将R charges this one.
    付卷_ = 卷轴类;
    if (全局::O && 全局::O->set && 全局::O->set->快速抽将) {
        抽将R(Random::Range(0, k将数));
        return;
    }
    // The scroll is taken in the save that adds the leader, so leaving mid-roll loses nothing.
    num->set_text(std::to_string(held - 1));
    isRolling = true;
    开始->SetText("停止");
    v = v0;
}

int 抽奖Panel::卡种(float x0) {
    // The marker stands two cards in from the window's left edge. At x = -250, floor(-0.5) is -1
    // and the kind is 2; at x = -7400, floor(-14.8) is -15, c is 16 and the kind is 4. floor is
    // needed because a plain cast would round negative values towards zero.
    const int c = 1 - static_cast<int>(std::floor(x0 / k卡宽));
    // C++ gives a negative remainder for a negative c, so a turn is added before the second
    // remainder: -1 becomes 11 with twelve kinds.
    return ((c % k将数) + k将数) % k将数;
}

void 抽奖Panel::Tick(float dt) {
    if (isRolling) {
        x -= v * dt;
        // Going forward by a whole turn puts the same kinds back under the window: -7600 becomes
        // -1600, and both give kind 5.
        if (x < k回绕) x += k一圈;
    }
    if (ending) {
        // Zero marks a deceleration not chosen yet, so it is drawn once per stop. It follows from
        // v² / (2 × distance): a random value of 0.5 gives 6000 units, hence 9000000 / 2 / 6000 =
        // 750, and the strip stands after about 4 seconds.
        if (a == 0) a = v0 * v0 / 2 / (3000 + 6000 * Random::Value());
        v -= a * dt;
        if (v < 0) {
            ending = isRolling = false;
            开始->SetText("开始");
            // Without this reset the next stop would reuse the same deceleration.
            a = 0;
            v = v0;
            抽将R(卡种(x));
        }
    }
    content->set_position({x * k缩放, 0});
    if (isShow && Esc按下()) 主菜单->Click();
}

void 抽奖Panel::抽将R(int n) {
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd) return;
    // The scroll is checked again here, since the count seen at the start may have changed during
    // the roll. On failure ShowR puts the real count back on the label.
    if (!Item::Remove(付卷_, 1, pd)) {
        上升变淡::Show1(Item规则::GetPic(付卷_), Item::Name(付卷_) + "不足", 标志物);
        ShowR(卷轴类);
        return;
    }
    person0 = GetPerson(n, 付卷_);
    加将保底(person0, true, pd);
    // When the save fails, person0 is cleared and the result box stays shut, so no unsaved leader
    // is presented.
    if (!保存档案(pd)) {
        person0 = nullptr;
        ShowR(卷轴类);
        return;
    }
    ShowR(卷轴类);
    展示将();
}

void 抽奖Panel::展示将() {
    if (!person0) return;
    展示->SetActive(true);
    PersonP::展示技能(pp, person0, svRight, 0);
    新将按钮(*person0, 升级, 升级p, 分解, 分解p);
}

void 抽奖Panel::升级b() {
    if (!person0) return;
    // The fh:: is required because the button member of the same name hides the function. The
    // returned leader replaces person0 before the box is drawn again.
    person0 = fh::升级(person0, &pp);
    展示将();
}

void 抽奖Panel::分解b() {
    if (!person0) return;
    fh::分解(*person0);
    展示->SetActive(false);
}

int 抽奖Panel::下一卷(int d) const {
    const int n = k末卷 - k首卷 + 1;
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd) return 卷轴类;
    // Steps 1 to n - 1 try the other kinds and wrap at both ends. From scroll 5 with d = -1, the
    // first step gives (-1 + 6) % 6 = 5, which is scroll 10.
    for (int i = 1; i < n; ++i) {
        const int k = k首卷 + ((卷轴类 - k首卷 + d * i) % n + n) % n;
        if (Item::GetNum(k, pd) >= 1) return k;
    }
    return 卷轴类;
}

void 抽奖Panel::左b() {
    // The scroll is chosen before a roll, not during one.
    if (isRolling || ending) return;
    ShowR(下一卷(-1));
}

void 抽奖Panel::右b() {
    if (isRolling || ending) return;
    ShowR(下一卷(1));
}

void 抽奖Panel::主菜单b() {
    // Leaving is refused until the roll has ended and its leader has been handed out.
    if (isRolling || ending || FadingOut()) return;
    UIManager::O().ShowPanel<BeginPanel>();
    UIManager::O().HidePanel<抽奖Panel>(true);
}

// The label, portrait and list may each be null and are then skipped; without a list the skills
// are not gone through at all.
void 抽将Panel::展示技能(const Ref<Person>& p, widgets::ScrollView* sv, widgets::Image* g, widgets::Label* t,
                         int mode) {
    if (!p) return;
    if (t) t->set_text(std::string(p->NameX));
    if (g) g->set_path("头像/" + p->pic);
    if (!sv) return;
    sv->ClearEntries();
    PersonP::填技能(p, sv, mode, [](技能条目& e, const 技能& q) {
        e.desc->set_text(描述(q, false, -1));
        // A skill with no first effect gets id 0, which lies in neither range, so its text keeps
        // the colour it had.
        const int id = q.效果s.Count() > 0 && (*q.效果s)[0] ? (*q.效果s)[0]->id : 0;
        if (id >= 401 && id <= 499) e.desc->set_color(k橙);
        if (id >= 501 && id <= 599) e.desc->set_color(k品红);
    });
}

}  // namespace fh::ui
