/*
 * Drives one watch-ad button on top of the shared RewardAdManager: it follows the manager's
 * events, keeps the caption and the pressable state in step, and pays a finished video into the
 * saved profile. Every live button hears the same events, so serial numbers decide which one
 * counts a load and which one pays a reward. A press leads through Show, which remembers the
 * serial of the video it opened, to OnRewardGiven, which compares it, and on to GivePlayerReward.
 * The owning screen sets the offer and either panel仓 or panel结, which selects the time stamp a
 * grant updates.
 */
#include "ui/simple_ad_manager.h"

#include "ads/ad_initializer.h"
#include "ads/reward_ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/skills/item_rules.h"
#include "records/items.h"
#include "records/profile.h"
#include "ui/notices.h"
#include "ui/standin_video_panel.h"
#include "ui/theme.h"
#include "ui/warehouse_panel.h"

namespace fh::ui {

namespace th = theme;

namespace {
// The last load some button counted into adX: a load seen by two buttons counts once.
int64_t countedLoad_ = 0;

// The profile as saved, or null with a log line: a grant never goes into a stand-in profile.
Ref<PlayerData> 已存档案(const char* what) {
    auto loaded = LoadPlayerData();
    if (!loaded) {
        Log::Error(std::string(what) + "：档案无法读取：" + loaded.message());
        return nullptr;
    }
    if (!*loaded) {
        Log::Error(std::string(what) + "：没有档案");
        return nullptr;
    }
    return *loaded;
}
}  // namespace

// Reads watchAdButton, so the fields that 建广告按钮 fills in after creating the component must be set
// before this runs.
void SimpleAdManager::Start() {
    if (watchAdButton) watchAdButton->on_click.AddListener([this] { OnWatchAdClicked(); });
    InitializeAds();
    UpdateButtonState();
}

void SimpleAdManager::InitializeAds() {
    RewardAdManager* m = RewardAdManager::Instance();
    // A repeated call must not add the listeners twice, or each event would be handled twice. The
    // returned handles are kept so that OnDestroy can remove exactly these four.
    if (!subscribed_) {
        subscribed_ = true;
        subs_[0] = m->OnSDKInitialized.AddListener([this](bool ok) { OnSDKInitialized(ok); });
        subs_[1] = m->OnRewardAdLoaded.AddListener([this](bool ok) { OnAdLoaded(ok); });
        subs_[2] = m->OnRewardCompleted.AddListener(
            [this](bool ok, const std::string& info) { OnRewardGiven(ok, info); });
        subs_[3] = m->OnRewardAdError.AddListener([this](const std::string& e) { OnAdError(e); });
    }
    if (AdReady()) {
        UpdateButtonState();
        ShowLoading(false);
    } else if (!m->_isSDKInitialized) {
        // A start already asked for answers every button; a second would only repeat it.
        if (!m->_isSDKStarting) m->InitializeSDK();
        UpdateButtonState();
    } else {
        // The SDK is up but has no video. A load under way serves all buttons, so another is not
        // asked for; the caption is refreshed afterwards so that it can show a load that has just
        // begun.
        if (!m->_isRewardAdLoading) m->LoadRewardAd();
        UpdateButtonState();
    }
}

// The listeners capture this object, so they must leave the shared manager before it goes. If the
// manager no longer exists there is nothing to remove them from.
void SimpleAdManager::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    RewardAdManager* m = RewardAdManager::Existing();
    if (!m) return;
    m->OnSDKInitialized.RemoveListener(subs_[0]);
    m->OnRewardAdLoaded.RemoveListener(subs_[1]);
    m->OnRewardCompleted.RemoveListener(subs_[2]);
    m->OnRewardAdError.RemoveListener(subs_[3]);
}

bool SimpleAdManager::AdReady() const {
    const RewardAdManager* m = RewardAdManager::Existing();
    return m && m->IsRewardAdReady();
}

// Starting the SDK and loading a video both count as a request, since either may end with a video
// ready.
bool SimpleAdManager::Requesting() const {
    const RewardAdManager* m = RewardAdManager::Existing();
    return m && (m->_isSDKStarting || m->_isRewardAdLoading);
}

// t above 0 is a running countdown, 0 is rest, and a negative value asks for one refresh of the
// line. With t = 0.5 and dt = 0.6 the countdown drops to -0.1, falls through, writes the final
// text once and is set to 0, so later frames return early and do not load the profile again.
void SimpleAdManager::Update(float dt) {
    if (fb) return;
    if (t > 0) {
        t -= dt;
        if (冷却) 冷却->set_text("冷却" + std::to_string(static_cast<int>(t)) + "秒");
        // Landing on exactly 0 ends it too, or "冷却0秒" would stay for good.
        if (t > 0) return;
    } else if (t == 0) {
        return;
    }
    t = 0;
    if (!冷却) return;
    if (panel仓) {
        // The warehouse line counts down from ten: todayAd = 3 shows 剩余7/10. A profile that cannot
        // be read counts as no videos watched.
        auto pd = LoadPlayerData();
        const int today = pd && *pd ? (*pd)->todayAd : 0;
        冷却->set_text("剩余" + std::to_string(10 - today) + "/10");
    } else {
        冷却->set_text("");
    }
}

std::string SimpleAdManager::OfferText() const {
    return "观看广告获得" + std::to_string(rewardAmount) + Item::Name(rewardItem);
}

// Pressable and ready are separate here: while the agreement is still to be asked for, the button
// takes a press although its caption is grey and shows no offer.
void SimpleAdManager::UpdateButtonState() {
    if (!watchAdButton) return;
    const bool ready = AdReady();
    const RewardAdManager* m = RewardAdManager::Existing();
    // Without an agreement the press asks the question again, so the button takes it.
    const bool ask = m && !m->consentGiven && !m->VideosOff();
    watchAdButton->set_interactable(ready || ask);
    if (!buttonText) return;
    buttonText->set_text(ready ? OfferText() : Requesting() ? k请求中 : k暂无);
    buttonText->set_color(ready ? k可用 : k灰);
}

// Hiding the cover enables the button without checking for a video. Callers that cannot be sure of
// one therefore call UpdateButtonState afterwards; in the opposite order a button with nothing to
// play would stay pressable.
void SimpleAdManager::ShowLoading(bool show) {
    if (loadingPanel) {
        loadingPanel->SetActive(show);
        if (show) loadingPanel->SetAsLastSibling();
    }
    if (watchAdButton) watchAdButton->set_interactable(!show);
}

void SimpleAdManager::Show(const std::string& placement) {
    RewardAdManager* m = RewardAdManager::Instance();
    // The serial tells whether the call really opened a video: if it goes from 5 to 6, this button
    // owns show 6. If it stays at 5, shown_ is left as it was.
    const int64_t before = m->showSerial;
    // The cover goes up before the call, so an error reported during the call can still take it
    // down. Raised afterwards, it would stay over the screen.
    ShowLoading(true);
    m->ShowRewardAd(placement);
    // Only a video this button opened grants through it.
    if (m->showSerial != before) shown_ = m->showSerial;
}

void SimpleAdManager::OnWatchAdClicked() {
    if (t > 0 || fb) return;
    RewardAdManager* m = RewardAdManager::Instance();
    if (AdReady()) {
        Show("main_reward");
        return;
    }
    // Without an agreement the press only brings up the question and ends there; no load is
    // requested.
    if (!m->consentGiven && !m->VideosOff()) {
        if (AdInitializer* a = AdInitializer::Existing()) a->AskConsent();
        return;
    }
    if (m->_isSDKInitialized && !m->_isRewardAdLoading) m->LoadRewardAd();
}

void SimpleAdManager::OnSDKInitialized(bool success) {
    RewardAdManager* m = RewardAdManager::Instance();
    // Several buttons may hear this event, so the load is requested only if another has not
    // already begun it.
    if (success && !AdReady()) {
        if (m->_isSDKInitialized && !m->_isRewardAdLoading) m->LoadRewardAd();
        UpdateButtonState();
    } else if (success) {
        UpdateButtonState();
        ShowLoading(false);
    } else {
        ShowLoading(false);
        UpdateButtonState();
    }
}

void SimpleAdManager::OnAdLoaded(bool success) {
    ShowLoading(false);
    UpdateButtonState();
    if (!success || !buttonText) return;
    const RewardAdManager* m = RewardAdManager::Existing();
    const int64_t load = m ? m->loadSerial : 0;
    // With two live buttons and load 7, the first sets countedLoad_ to 7 and adds one to adX; the
    // second finds 7 and skips. The mark is set before the profile is read, so a failed save is
    // not tried again by the next button.
    if (load != 0 && load != countedLoad_) {
        countedLoad_ = load;
        if (Ref<PlayerData> pd = 已存档案("视频加载未计入")) {
            if (!pd->生涯) pd->生涯 = New<生涯Data>();
            pd->生涯->adX += 1;
            if (auto r = SavePlayerData(pd); !r) Log::Error("视频加载未计入：" + r.message());
        }
    }
    if (AdReady()) buttonText->set_text(OfferText());
}

void SimpleAdManager::OnRewardGiven(bool success, const std::string&) {
    const RewardAdManager* m = RewardAdManager::Existing();
    // Every live button hears the reward; only the one that showed the video grants it.
    const bool mine = success && shown_ != 0 && m && m->rewardShowSerial == shown_;
    if (!mine) {
        UpdateButtonState();
        return;
    }
    // Cleared before paying, so a repeated event for the same show no longer matches and cannot
    // pay twice.
    shown_ = 0;
    ShowLoading(false);
    GivePlayerReward();
    // The video has been used up, so the next one is requested at once, unless a load is already
    // running.
    if (RewardAdManager* r = RewardAdManager::Existing(); r && r->_isSDKInitialized && !r->_isRewardAdLoading)
        r->LoadRewardAd();
    UpdateButtonState();
}

// shown_ is left alone, so a reward that still arrives for that show is paid.
void SimpleAdManager::OnAdError(const std::string&) {
    ShowLoading(false);
    UpdateButtonState();
}

// Loads the profile, adds the item, updates the counters and saves, and only then touches the
// screens. Each failure is logged and returns false before anything is shown to the player.
bool SimpleAdManager::GivePlayerReward() {
    const Ref<PlayerData> pd = 已存档案("广告奖励未能发放");
    if (!pd) return false;
    // The warehouse puts its next offer in after the grant: keep this one.
    const int item = rewardItem, amount = rewardAmount;
    if (auto r = Item::Add(pd, {item, amount}); !r) {
        Log::Error("广告奖励未能加入：" + r.message());
        return false;
    }
    if (!pd->生涯) pd->生涯 = New<生涯Data>();
    pd->生涯->adNum += 1;
    const DateTime now = Clock::Now();
    if (panel仓) {
        // The day is compared before lastAd2 is overwritten. The first video of a new day restarts
        // the count at 1, even after 10 the day before; on the same day 3 becomes 4.
        pd->todayAd = pd->lastAd2.Date() != now.Date() ? 1 : pd->todayAd + 1;
        pd->lastAd2 = now;
    } else if (panel结) {
        // Starts the three-minute gap that the settlement checks before making its next offer.
        pd->lastAd = now;
    }
    if (auto r = SavePlayerData(pd); !r) {
        Log::Error("广告奖励未能保存：" + r.message());
        return false;
    }
    // The screens move on only once the grant is kept.
    if (panel仓) {
        panel仓->广告已领(pd);
    } else if (panel结 && watchAdButton) {
        watchAdButton->SetActive(false);
    }
    上升变淡::Show(Item规则::GetPic(item), std::to_string(amount), Item::Name(item));
    return true;
}

bool SimpleAdManager::占屏() const {
    const AdInitializer* a = AdInitializer::Existing();
    return (loadingPanel && loadingPanel->active()) || StandInVideoPanel::播放中() || (a && a->asking());
}

void SimpleAdManager::PreloadAd() {
    if (RewardAdManager* m = RewardAdManager::Instance(); m->_isSDKInitialized && !m->_isRewardAdLoading)
        m->LoadRewardAd();
}

// The event name is passed on as the placement. Without a ready video nothing happens; with one,
// the reward follows the same path as a button press.
void SimpleAdManager::ShowAdAtGameEvent(const std::string& eventName) {
    if (AdReady()) Show(eventName);
}

void SimpleAdManager::TestAdLoad() {
    PreloadAd();
    ShowLoading(true);
}

void SimpleAdManager::TestAdShow() {
    if (AdReady()) Show("test");
}

SimpleAdManager* 建广告按钮(GameObject& owner, widgets::Widget& root, Vec2 position, bool 冷却行) {
    // Deep jade: on the theme's jade the grey caption vanished and the green one barely read.
    constexpr Color k深玉 = Color::FromBytes(0x1a, 0x34, 0x2b);
    // The component hangs under the owner while its widgets go under root. The caller still has to
    // set the offer and the panel the button belongs to.
    auto* ad = GameObject::Create("adM", &owner)->AddComponent<SimpleAdManager>();
    auto* 看 = th::按钮(root, "watchAdButton", SimpleAdManager::k请求中, k深玉, th::字中);
    th::放(*看, {0, 0}, position, {420, 60}, {0, 0});
    ad->watchAdButton = 看;
    ad->buttonText = 看->label();
    ad->buttonText->set_color(SimpleAdManager::k灰);
    // The line starts 20 to the right of the 420 wide button, and an offset of 15 centres its
    // height of 30 on the button's 60. Without this row 冷却 stays null, which Update allows for.
    if (冷却行) {
        ad->冷却 = th::文字(root, "冷却", "", th::字中, th::纸暗);
        th::放(*ad->冷却, {0, 0}, {position.x + 440, position.y + 15}, {260, 30}, {0, 0});
        ad->冷却->set_wrap(false);
    }
    // Over the whole screen while the video opens, so nothing else is pressed meanwhile.
    auto* 遮 = th::面板(root, "loadingPanel", th::遮罩, 0);
    遮->Stretch();
    auto* 字 = th::文字(*遮, "字", SimpleAdManager::k加载中, th::字大, th::纸);
    th::放(*字, {0.5f, 0.5f}, {0, 0}, {400, 40});
    字->set_h_align(widgets::HAlign::kCenter);
    字->set_wrap(false);
    // Starts hidden; ShowLoading switches it on and off.
    遮->SetActive(false);
    ad->loadingPanel = 遮;
    return ad;
}

}  // namespace fh::ui
