/*
 * Showing the panel runs the whole settlement in one pass: a rolled leader is added and saved,
 * then a second load-change-save turns the experience into items. Rewards pass through one helper
 * that both collects them in lw and draws them, and lw goes into the profile in a single call just
 * before the save. Steps hand back a Result, and a failure is logged and sends the player to the
 * start screen. After that the buttons work on person0, while adM carries the ad offer and pays it
 * by itself.
 */
#include "ui/settlement_panel.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/global.h"
#include "game/skills/item_rules.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "records/tool.h"
#include "ui/ad_offer.h"
#include "ui/begin_panel.h"
#include "ui/entries/begin_entries.h"
#include "ui/esc_key.h"
#include "ui/level_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {

// The profile for a load-change-save: a profile that is missing or does not read is an error, and
// nothing is written over it.
Result<Ref<PlayerData>> 读档案() {
    auto pd = LoadPlayerData();
    // A load can succeed and still hold no profile, so the result and the reference inside it are
    // tested separately. Callers may then use the returned reference without a null check.
    if (!pd) return Err("档案无法读取：" + pd.message());
    if (!*pd) return Err("档案不存在");
    return *pd;
}

Result<void> 保存(const Ref<PlayerData>& pd) {
    if (auto r = SavePlayerData(pd); !r) return Err("档案保存失败：" + r.message());
    return Ok();
}

}  // namespace

void 新将按钮(const Person& p, widgets::Button* 升级, widgets::Image* 升级p, widgets::Button* 分解,
              widgets::Image* 分解p) {
    // Each leader has its own essence item, found by adding the leader's order to the first
    // essence id. The same id gives both pictures and the held count, because levelling spends
    // what decomposing yields.
    const int e = 精魂起始 + 将序(p);
    升级p->set_path(Item规则::GetPic(e));
    分解p->set_path(Item规则::GetPic(e));
    bool loaded;
    const Ref<PlayerData> pd = 工作档案(nullptr, loaded);
    const int held = pd ? Item::GetNum(e, pd) : 0;
    // The level cap is the base cap raised by 祖龙数(p). At the cap no price is shown, while the
    // decompose caption stays as usual.
    if (p.lv < 祖龙数(p) + 基础等级上限)
        升级->SetText("升级\r\n-" + std::to_string(需要exp(p, 1)) + "/" + std::to_string(held));
    else
        升级->SetText("升级\r\n达到上限");
    分解->SetText("分解\r\n+" + std::to_string(分解exp(p)) + "/" + std::to_string(held));
}

void 结算Panel::Build(Widget& root) {
    注册开始条目();
    th::面板(root, "底", th::墨, 0)->Stretch();
    auto* 题 = th::文字(root, "题", "战后结算", th::字题, th::金);
    th::放(*题, {0, 0}, {40, 20}, {400, 52}, {0, 0});
    题->set_wrap(false);

    // The new leader with its skills and the two buttons.
    展示 = th::面板(root, "展示", th::墨浅, 6);
    th::放(*展示, {0, 0}, {40, 92}, {PersonP::kWidth + 20, 536}, {0, 0});
    auto* 新将 = th::文字(*展示, "新将", "获得新领袖", th::字中, th::金);
    th::放(*新将, {0, 0}, {14, 8}, {300, 30}, {0, 0});
    pp.Build(*展示);
    th::放(*pp.root, {0, 0}, {10, 42}, {PersonP::kWidth, PersonP::kHeight}, {0, 0});
    sv人 = 展示->Add<widgets::ScrollView>("sv人");
    th::放(*sv人, {0, 0}, {10, 42 + PersonP::kHeight + 8}, {PersonP::kWidth, 136}, {0, 0});
    升级 = th::图钮(*展示, "升级", th::玉, 14, &升级p);
    分解 = th::图钮(*展示, "分解", th::赭, 252, &分解p);

    // This settlement's rewards and the watch-ad button.
    auto* 奖栏 = th::面板(root, "奖栏", th::墨浅, 6);
    th::放(*奖栏, {0, 0}, {540, 92}, {700, 440}, {0, 0});
    auto* 奖题 = th::文字(*奖栏, "奖题", "本次奖励", th::字中, th::金);
    th::放(*奖题, {0, 0}, {16, 8}, {300, 30}, {0, 0});
    sv奖 = 奖栏->Add<widgets::ScrollView>("sv奖");
    th::放(*sv奖, {0, 0}, {12, 44}, {676, 384}, {0, 0});

    // The ad button's loading cover is created here, before the return button and the first-clear
    // box. ShowLoading moves it to the last place when it is shown, so it still covers them.
    adM = 建广告按钮(gameObject(), root, {540, 548}, false);
    // Marks the button as the settlement's: a paid video then stamps lastAd and hides the button,
    // instead of counting towards the warehouse's daily total.
    adM->panel结 = this;

    btnR = th::按钮(root, "btnR", "返回", th::朱, th::字中);
    th::放(*btnR, {1, 1}, {-40, -26}, {160, 50}, {1, 1});

    // The first-clear box over everything; a press anywhere on it closes it.
    首通奖励bk = th::按钮(root, "首通奖励bk", "", th::遮罩, th::字中);
    首通奖励bk->Stretch();
    auto* 框 = th::面板(*首通奖励bk, "框", th::墨浅, 8);
    th::放(*框, {0.5f, 0.5f}, {0, 0}, {560, 400});
    框->set_raycast_target(false);
    auto* 首题 = th::文字(*框, "题", "首通奖励", th::字大, th::金);
    th::放(*首题, {0.5f, 0}, {0, 18}, {500, 40}, {0.5f, 0});
    首题->set_h_align(widgets::HAlign::kCenter);
    sv首通 = 框->Add<widgets::ScrollView>("sv首通");
    th::放(*sv首通, {0.5f, 0}, {0, 72}, {500, 240}, {0.5f, 0});
    auto* 关 = th::文字(*框, "关", "点击任意处关闭", th::字小, th::纸暗);
    th::放(*关, {0.5f, 1}, {0, -20}, {500, 28}, {0.5f, 1});
    关->set_h_align(widgets::HAlign::kCenter);
    首通奖励bk->SetActive(false);
}

void 结算Panel::ShowMe() {
    BasePanel::ShowMe();
    lw.clear();
    Result<void> r = Ok();
    // An exception thrown inside the settlement is turned into the same error as a returned one,
    // so both leave through the log line and the start screen below.
    try {
        r = 发放();
    } catch (const std::exception& e) {
        r = Err(e.what());
    }
    if (r) return;
    Log::Error("结算Panel UI操作失败: " + r.message() + "\n" + "  在 结算Panel.ShowMe()");
    UIManager::O().ShowPanel<BeginPanel>();
    UIManager::O().HidePanel<结算Panel>(true);
}

// The leader must be saved before 随机奖励 runs, since that loads the profile afresh and saves it
// again. If the second half fails, the leader already saved stays with the player.
Result<void> 结算Panel::发放() {
    person0 = GetPerson(Random::Range(0, 12), 4);
    auto pd = 读档案();
    if (!pd) return Err(pd.message() + "\n  在 结算Panel.加将");
    加将保底(person0, false, *pd);
    if (auto r = 保存(*pd); !r) return Err(r.message() + "\n  在 结算Panel.加将");
    展示将();
    if (auto r = 随机奖励(); !r) return Err(r.message() + "\n  在 结算Panel.随机奖励()");
    return Ok();
}

// Called again after a level-up, because the skills, the price and the held count may all have
// changed. The button captions need a leader to read, hence the null check before them.
void 结算Panel::展示将() {
    PersonP::展示技能(pp, person0, sv人, 0);
    if (!person0) return;
    新将按钮(*person0, 升级, 升级p, 分解, 分解p);
}

Result<void> 结算Panel::随机奖励() {
    sv奖->ClearEntries();
    auto loaded = 读档案();
    if (!loaded) return loaded.error();
    const Ref<PlayerData>& pd = *loaded;
    // The charge comes first, so the ad offer and the items are worked out from what is left. With
    // 50 experience the balance is -10: it is stored as 0 and no items are rolled, but a new
    // record and its first-clear reward still count.
    pd->exp -= k结算消耗;
    广告奖励(pd);

    const 全局* o = 全局::O;
    const bool 亲征胜 = o && o->success && !o->观察者;
    const int m = o && o->当前战役 ? o->当前战役->id : 0;
    if (亲征胜) {
        const int d = o->难度;
        if (!pd->firstRecords) pd->firstRecords = New<SerizlizerDictionary<int, int>>();
        bool 新高 = false;
        // best points into the stored records, so writing through it updates the profile. The
        // comma keeps both assignments under the one if.
        if (int* best = pd->firstRecords->TryGet(m)) {
            if (d > *best) *best = d, 新高 = true;
        } else {
            pd->firstRecords->Add(m, d);
            新高 = true;
        }
        // Needs a new record of exactly 10. Winning again at 10 does not beat the stored 10, so a
        // map pays this once; the tutorial map never does.
        if (新高 && d == 10 && m != k教程) 首通福利(pd);
    }

    if (pd->exp <= 0) {
        // Saved even without items, because the records, the first-clear items and lastAd may have
        // changed above.
        pd->exp = 0;
        return 保存(pd);
    }
    pd->exp = std::min(pd->exp, k经验上限);
    lw.clear();

    // The pending trial count is cleared as it is paid, so the save below keeps it from being paid
    // twice. A count of 5 gives five seals of one kind and passes 1.1 to RandomRound for item 3.
    // The key roll below is tried only when no trial reward is pending.
    if (pd->试炼 >= 1) {
        const int k = Random::Range(0, 6);
        const int n = pd->试炼;
        pd->试炼 = 0;
        Add奖(10000 + k, n);
        Add奖(3, Tool::RandomRound(static_cast<float>(n) * 0.2f + 0.1f));
    } else if (亲征胜 && o->st && o->st->读档时间 == 0 && o->难度 == 10) {
        if (Random::Value() < static_cast<float>(2 * 文字::GetMapExp(m))) {
            Add奖(2, 1);
            if (pd->生涯 && pd->生涯->天道 < 0) pd->生涯->天道 = -1;
        }
    }

    // Kept apart because pd->exp shrinks as items are bought from it, while item 1 at the end is
    // given for the full amount.
    const int E = pd->exp;
    // The scroll's tier by E and a unit value; -1 none.
    const float U = Random::Value();
    int p = -1;
    if (E > 3600)
        p = U < 0.3f ? 3 : U < 0.5f ? 2 : U < 0.7f ? 1 : U < 0.9f ? 0 : -1;
    else if (E > 1800)
        p = U < 0.3f ? 2 : U < 0.6f ? 1 : U < 0.9f ? 0 : -1;
    else if (E > 900)
        p = U < 0.5f ? 1 : U < 0.9f ? 0 : -1;
    else if (E > 450)
        p = U < 0.8f ? 0 : -1;
    // Each tier doubles the price: 200, 400, 800, 1600. With E = 2000 and U = 0.5 the tier is 1,
    // so n = (2000 / 200) >> 1 = 5, and the roll then starts from 5 - 1 - 1 = 3. If it gives 4,
    // 1600 is spent and 400 remains. Since n is not raised above its first value, the balance
    // cannot go negative.
    if (p >= 0) {
        int n = (E / 200) >> p;
        if (n >= 2) n = Random::Range(n - n / 5 - 1, n);
        pd->exp -= (1 << p) * n * 200;
        Add奖(5 + p, n);
    }

    // The count is divided by r but charged at 200 each, so something is left over whenever an
    // item is bought. With 400 left and r = 300, one item costs 200 and the other 200 become
    // essences of one random leader, one for one.
    const int r = Random::Range(250, 400);
    const int k = pd->exp / r;
    pd->exp -= 200 * k;
    Add奖(200, k);
    Add奖(精魂起始 + Random::Range(0, 12), pd->exp);
    pd->exp = 0;
    Add奖(1, E);

    // A failure here returns before the save, so the charge and the cleared trial count are not
    // written.
    if (auto a = Item::Add(pd, lw); !a) return Err("奖励未能加入：" + a.message());
    return 保存(pd);
}

// Draws the id and count pairs, then adds the whole list to the caller's profile, which the caller
// saves. An entry that cannot be created loses only its picture, and a failed add is logged
// without stopping the settlement.
void 结算Panel::首通福利(const Ref<PlayerData>& pd0) {
    sv首通->ClearEntries();
    首通奖励bk->SetActive(true);
    for (size_t i = 0; i + 1 < k首通奖励.size(); i += 2) {
        Widget* e = sv首通->AddEntry(k奖励条目);
        if (!e) continue;
        const int id = k首通奖励[i];
        if (auto* pic = e->Find<widgets::Image>("pic")) pic->set_path(Item规则::GetPic(id));
        if (auto* l = e->Find<widgets::Label>("t0")) l->set_text(Item::Name(id));
        if (auto* l = e->Find<widgets::Label>("t1")) l->set_text(std::to_string(k首通奖励[i + 1]));
    }
    if (auto r = Item::Add(pd0, k首通奖励); !r) Log::Error("首通奖励未能加入：" + r.message());
}

void 结算Panel::Add奖(int id, int num) {
    // Zero counts and ids outside the catalogue are dropped here, so callers can pass computed
    // amounts unchecked. The pair is stored before the entry is made, so a missing entry does not
    // cost the player the item.
    if (num <= 0 || !Item::InCatalogue(id)) return;
    lw.push_back(id);
    lw.push_back(num);
    Widget* e = sv奖->AddEntry(k奖励条目);
    if (!e) return;
    if (auto* pic = e->Find<widgets::Image>("pic")) pic->set_path(Item规则::GetPic(id));
    if (auto* l = e->Find<widgets::Label>("t0")) l->set_text(Item::Name(id));
    if (auto* l = e->Find<widgets::Label>("t1")) l->set_text(std::to_string(num));
}

void 结算Panel::广告奖励(const Ref<PlayerData>& pd) {
    const DateTime now = Clock::Now();
    // A clock set back would leave the last ad in the future and hide the button until then.
    if (pd->lastAd > now) pd->lastAd = now;
    // Within three minutes of the last settlement video there is no offer and the button is
    // hidden.
    if (now.TotalSecondsSince(pd->lastAd) / 60 < 3.0) {
        if (adM->watchAdButton) adM->watchAdButton->SetActive(false);
        return;
    }
    const float 生涯exp = pd->生涯 ? static_cast<float>(pd->生涯->exp) : 0.f;
    const int 天道 = pd->生涯 ? pd->生涯->天道 : 0;
    // Career and current experience add at most 1000 and 3000, so base stays within 4000. Career
    // 20000 and experience 2000 give 600 + 1400 = 2000, hence e = 0.6 and f = 0. At base 4000, e
    // falls to 0.2 and f reaches 0.4; f leaves zero only above base 2000.
    const int base = Tool::SaturateToInt(static_cast<double>(std::min(生涯exp * 0.03f, 1000.f) +
                                                             std::min(static_cast<float>(pd->exp) * 0.7f, 3000.f)));
    const int d = base + 1000;
    const float e = 1 - 0.8f * static_cast<float>(base) / 4000;
    const float f = d > 3000 ? 0.4f * static_cast<float>(base - 2000) / 2000 : 0.f;
    const 广告报价 r = 掷广告报价(base, 天道, e, f);
    adM->rewardItem = r.item;
    adM->rewardAmount = r.amount;
    adM->UpdateButtonState();
}

void 结算Panel::Init() {
    升级->on_click.Bind([this] {
        // The level-up hands back the leader to go on with, so person0 is replaced before the box
        // is redrawn.
        person0 = fh::升级(person0, &pp);
        展示将();
    });
    分解->on_click.Bind([this] { 分解b(); });
    btnR->on_click.Bind([this] { 返回b(); });
    首通奖励bk->on_click.Bind([this] { 首通奖励bk->SetActive(false); });
}

void 结算Panel::分解b() {
    if (!person0 || 分解弹窗()) return;
    弹窗* w = 弹窗O::取().Show();
    if (!w) return;
    w->init("", "是否确认分解", {"是", "否"});
    // The leader asked about, not whichever is shown when "是" is pressed.
    w->actions.push_back([self = ComponentRef<结算Panel>(this), asked = person0] {
        // The decomposition needs only the captured leader and goes ahead even if the panel is
        // gone. The box is hidden only if the panel still shows that leader.
        fh::分解(*asked);
        if (结算Panel* p = self.get(); p && p->person0 == asked) p->展示->SetActive(false);
    });
    // Remembering the question is what blocks a second one and keeps Esc from leaving while it is
    // open.
    弹窗_ = ComponentRef<弹窗>(w);
}

void 结算Panel::返回b() {
    // A second press during the fade would open the next screen again.
    if (FadingOut()) return;
    const 全局* o = 全局::O;
    if (o && o->战役模式 == 3 && Item::GetNum(2) < 1)
        UIManager::O().ShowPanel<BeginPanel>();
    else
        UIManager::O().ShowPanel<选关Panel>();
    UIManager::O().HidePanel<结算Panel>(true);
}

void 结算Panel::Tick(float) {
    // Esc is the return button, but not while a question, the first-clear box or a video is open over it.
    if (isShow && Esc按下() && !分解弹窗() && !首通奖励bk->active() && !adM->占屏()) btnR->Click();
}

}  // namespace fh::ui
