/*
 * Runs the warehouse screen: the list of held items, the details of the selected one with its use
 * or merge buttons, and the ad offer. Init needs the widgets Build has made. A selection goes
 * through Update左, which rebuilds the list and ends in Update右; that sets nowID, the item the
 * button handlers act on. A merge changes the profile, saves it and then rebuilds the list from
 * the same profile.
 */
#include "ui/warehouse_panel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/skills/item_rules.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "records/profile.h"
#include "records/tool.h"
#include "ui/ad_offer.h"
#include "ui/begin_panel.h"
#include "ui/entries/item_entries.h"
#include "ui/esc_key.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {

constexpr int 五彩精魂 = 200;

// The held items in ascending order, counts of 1 or more.
std::vector<std::pair<int, int>> 持有(const PlayerData& pd) {
    std::vector<std::pair<int, int>> v;
    if (pd.items) pd.items->ForEach([&](int id, int n) {
        if (n >= 1) v.emplace_back(id, n);
    });
    // The order decides the default selection: with x below 0, Update左 takes the first pair, the
    // lowest id.
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

void 仓库Panel::Build(Widget& root) {
    注册物品条目();
    th::面板(root, "底", th::墨, 0)->Stretch();
    auto* 题 = th::文字(root, "题", "仓库", th::字题, th::金);
    th::放(*题, {0, 0}, {40, 20}, {400, 52}, {0, 0});
    题->set_wrap(false);

    svLeft = root.Add<widgets::ScrollView>("svLeft");
    svLeft->set_tint(th::墨浅);
    svLeft->set_rounding(6);
    th::放(*svLeft, {0, 0}, {40, 92}, {460, 536}, {0, 0});

    auto* 右 = th::面板(root, "右", th::墨浅, 6);
    th::放(*右, {0, 0}, {540, 92}, {700, 390}, {0, 0});
    nameX = th::文字(*右, "nameX", "", th::字大, th::金);
    th::放(*nameX, {0, 0}, {24, 16}, {460, 40}, {0, 0});
    nameX->set_wrap(false);
    auto* 数题 = th::文字(*右, "数题", "数量", th::字中, th::纸暗);
    th::放(*数题, {1, 0}, {-150, 22}, {60, 30}, {1, 0});
    数题->set_wrap(false);
    数量 = th::文字(*右, "数量", "", th::字中, th::金);
    th::放(*数量, {1, 0}, {-24, 22}, {120, 30}, {1, 0});
    数量->set_h_align(widgets::HAlign::kRight);
    数量->set_wrap(false);
    描述 = th::文字(*右, "描述", "", th::字中);
    th::放(*描述, {0, 0}, {24, 72}, {652, 210}, {0, 0});
    使用 = th::按钮(*右, "使用", "使用", th::玉);
    th::放(*使用, {0, 1}, {24, -20}, {200, 56}, {0, 1});
    使用左 = th::按钮(*右, "使用左", "全部使用", th::赭);
    th::放(*使用左, {0, 1}, {244, -20}, {200, 56}, {0, 1});
    // Hidden from the start, because with no items held Update右 returns before it reaches the
    // buttons.
    使用->SetActive(false);
    使用左->SetActive(false);
    // Notices of an item's use rise from the middle of the details.
    标志物 = 右->Add<Widget>("标志物");
    th::放(*标志物, {0.5f, 0.5f}, {0, 0}, {10, 10});

    adM = 建广告按钮(gameObject(), root, {540, 500}, true);
    adM->panel仓 = this;

    主菜单 = th::按钮(root, "主菜单", "主菜单", th::朱, th::字中);
    th::放(*主菜单, {1, 1}, {-40, -26}, {160, 50}, {1, 1});
}

void 仓库Panel::Init() {
    bool loaded;
    if (Ref<PlayerData> pd = 工作档案(nullptr, loaded)) {
        // A profile with no item table gets one that starts with item 1, its count taken from 将印.
        if (!pd->items) {
            pd->items = New<SerizlizerDictionary<int, int>>();
            pd->items->Add(1, pd->将印);
        }
        const DateTime now = Clock::Now();
        // A clock set back would leave the last ad in the future and block ads until then.
        if (pd->lastAd2 > now) pd->lastAd2 = now;
        // The count belongs to the day of the last ad: ten ads yesterday become 0 today. The clamp
        // above has to come first; it moves a future stamp to today, so the count is then kept.
        if (pd->lastAd2.Date() != now.Date()) pd->todayAd = 0;
        广告奖励(pd);
        保存档案(pd);
    }
    Update左(-1, nullptr);
    主菜单->on_click.Bind([this] { 主菜单b(); });
    使用->on_click.Bind([this] { 使用b(); });
    使用左->on_click.Bind([this] { 使用左b(); });
}

// A click during the fade-out is dropped, so the menu is not shown a second time.
void 仓库Panel::主菜单b() {
    if (FadingOut()) return;
    UIManager::O().ShowPanel<BeginPanel>();
    UIManager::O().HidePanel<仓库Panel>(true);
}

// Reaching the daily limit sets fb and ends the check there; otherwise t gets the seconds still to
// wait.
void 仓库Panel::检测间隔(const Ref<PlayerData>& pd) {
    const DateTime now = Clock::Now();
    if (now.Date() == pd->lastAd2.Date() && pd->todayAd >= k每日广告) {
        adM->冷却->set_text("已达今日上限");
        adM->fb = true;
        return;
    }
    adM->fb = false;
    // A last ad in the future counts as now: the wait is never longer than the cooldown.
    const double s = std::clamp(now.TotalSecondsSince(pd->lastAd2), 0.0, 1e12);
    // 60 seconds after an ad, t becomes 120. At 180 seconds the quotient is 3, so t is 0 and the
    // text tells how many ads are left: with 4 watched, 剩余6/10.
    if (s / 60 < 3) {
        adM->t = static_cast<float>(std::clamp(k广告间隔秒 - s, 0.0, k广告间隔秒));
    } else {
        adM->t = 0;
        adM->冷却->set_text("剩余" + std::to_string(k每日广告 - pd->todayAd) + "/10");
    }
}

void 仓库Panel::广告奖励(const Ref<PlayerData>& pd) {
    检测间隔(pd);
    // A pending offer is shown again and not rolled anew, so leaving and reopening the screen does
    // not change it.
    if (rewardItem != 0 && rewardAmount >= 1) {
        广告奖励显示(rewardItem, rewardAmount);
        return;
    }
    const float 生涯exp = pd->生涯 ? static_cast<float>(pd->生涯->exp) : 0.f;
    const int 天道 = pd->生涯 ? pd->生涯->天道 : 0;
    // Experience adds at most 2000, reached at 40000. With exp 20000 and a random part of 200,
    // base is 1000 + 200 = 1200, d is 2200 and e is 1 - 0.7 * 1200 / 2500 = 0.664. Without a 生涯
    // record base is the random part alone.
    const int base = Tool::SaturateToInt(
        static_cast<double>(std::min(生涯exp * 0.05f, 2000.f) + static_cast<float>(Random::Range(0, 300))));
    const int d = base + 1000;
    const float e = 1 - 0.7f * static_cast<float>(base) / 2500;
    // d above 2500 means base above 1500, so g rises from 0 without a jump: base 2200 gives 0.3 *
    // 700 / 1000 = 0.21.
    const float g = d > 2500 ? 0.3f * static_cast<float>(base - 1500) / 1000 : 0.f;
    const 广告报价 r = 掷广告报价(base, 天道, e, g);
    广告奖励显示(r.item, r.amount);
}

// The offer is held twice, in the static pair and in the ad button. Both are written here before
// the button refreshes, so they stay equal.
void 仓库Panel::广告奖励显示(int id, int num) {
    rewardItem = id;
    rewardAmount = num;
    adM->rewardItem = id;
    adM->rewardAmount = num;
    adM->UpdateButtonState();
}

void 仓库Panel::广告已领(const Ref<PlayerData>& pd) {
    // Cleared before 广告奖励 is called, which would otherwise find the offer still pending and show
    // it again. After that call adM->rewardItem is the new offer's item.
    rewardItem = 0;
    rewardAmount = 0;
    广告奖励(pd);
    Update左(adM->rewardItem, pd);
}

void 仓库Panel::Update左(int x, const Ref<PlayerData>& pd0) {
    // A rebuild after a use or merge keeps the list where the player left it.
    const float offset = svLeft->scroll_offset();
    svLeft->ClearEntries();
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(pd0, loaded);
    // Without a profile the list stays empty and the details are left as they were.
    if (!pd) return;
    for (auto [id, n] : 持有(*pd)) {
        if (x < 0) x = id;
        auto* e = dynamic_cast<Item条目*>(svLeft->AddEntry(Item条目::kPath));
        if (!e) continue;
        e->填(id, 0, n);
        e->选中(id == x);
    }
    svLeft->RebuildLayout();
    svLeft->SetScrollOffset(offset);
    Update右(x);
}

void 仓库Panel::Update右(int id) {
    if (id < 0) return;
    nowID = id;
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd || !pd->items) return;
    const int* held = pd->items->TryGet(id);
    if (!held) return;
    const int c = *held;
    数量->set_text(std::to_string(c));
    nameX->set_text(Item::Name(id));
    描述->set_text(Item规则::GetDesc(id));
    使用->SetActive(false);
    使用左->SetActive(false);
    // Use comes before merge: an item with an entry in 效果 gets the use texts even if 可合成 holds for
    // it.
    if (Item规则::效果().count(id) && c >= 1) {
        使用->SetActive(true);
        使用->SetText("使用");
        使用左->SetText("全部使用");
    } else if (可合成(id) && c >= 5) {
        使用->SetActive(true);
        使用->SetText("合成");
        使用左->SetText("全部合成");
        // With 5 to 9 held, merging all would make one, the same as the single merge, so the
        // second button starts at 10.
        使用左->SetActive(c >= 10);
    }
    // Runs after both branches, so an item in 效果2 gets the second button from 2 held on.
    if (Item规则::效果2().count(id) && c >= 2) 使用左->SetActive(true);
    // The list marks the item shown.
    Widget* list = svLeft->content();
    for (std::size_t i = 0; i < list->child_count(); ++i)
        if (auto* e = dynamic_cast<Item条目*>(list->child(i))) e->选中(e->id == id);
}

void 仓库Panel::使用b() {
    if (nowID < 0) return;
    if (!可合成(nowID)) {
        Item规则::使用(nowID);
        return;
    }
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd) return;
    // Five taken and one made in one save, so a failed write loses neither.
    if (!Item::Remove(nowID, 5, pd)) return;
    // A merge raises the id by 100: five of 10003 become one 10103.
    if (auto r = Item::Add(pd, {nowID + 100, 1}); !r) return;
    if (!保存档案(pd)) return;
    Update左(nowID, pd);
}

void 仓库Panel::使用左b() {
    if (nowID < 0) return;
    if (!可合成(nowID)) {
        Item规则::全部使用(nowID);
        return;
    }
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    if (!pd || !pd->items) return;
    int* c = pd->items->TryGet(nowID);
    if (!c || *c < 5) return;
    // Taken before the count is reduced: 13 held make 2 and leave 3. 10 held leave an entry of 0,
    // which 持有 skips.
    const int made = *c / 5;
    *c %= 5;
    if (auto r = Item::Add(pd, {nowID + 100, made}); !r) return;
    if (!保存档案(pd)) return;
    Update左(nowID, pd);
}

// Esc clicks the menu button and so takes the same path as the mouse, with the same check for a
// running fade. It does nothing while adM->占屏() holds.
void 仓库Panel::Tick(float) {
    if (isShow && Esc按下() && !adM->占屏()) 主菜单->Click();
}

// Time has passed while the application was out of focus, so the limit and cooldown are worked out
// again from the saved profile. The offer itself is not touched.
void 仓库Panel::OnApplicationFocus(bool focused) {
    if (!focused || !isShow) return;
    auto pd = LoadPlayerData();
    if (pd && *pd) 检测间隔(*pd);
}

}  // namespace fh::ui
