// The watch-ad button over the scripted stand-in, without drawing: its captions, the press guard and
// the cooldown line, what a watched video grants, and the loads counted into the profile.

#include "ui/simple_ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ads/ad_initializer.h"
#include "ads/fake_prompt.h"
#include "ads/reward_ad_manager.h"
#include "ads/sdk/desktop_sdk.h"
#include "ads/sdk/scripted_sdk.h"
#include "choice_fixture.h"
#include "engine/core/random.h"
#include "records/items.h"
#include "ui/begin_panel.h"
#include "ui/consent_prompt.h"
#include "ui/notices.h"
#include "ui/standin_video_panel.h"
#include "ui/warehouse_panel.h"

namespace fh::ui::choice_test {
namespace {

using adsdk::ScriptedLoad;
using adsdk::ScriptedVideoEvent;
using K = ScriptedVideoEvent::Kind;

using test::FakePrompt;

// The contrast ratio of two colours by their relative luminance (1 to 21).
double 对比度(Color a, Color b) {
    // Each channel is taken out of its gamma curve first: near-black values are divided, the rest
    // follow the power curve. The three weights sum to 1, so white comes out as 1 and black as 0.
    auto lum = [](Color c) {
        auto ch = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b);
    };
    const double x = lum(a), y = lum(b);
    // The lighter colour goes on top, so the order of the arguments does not matter, and 0.05
    // keeps the divisor above zero. White on black gives 1.05 / 0.05 = 21, two equal colours give
    // 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Joins a scripted SDK, a RewardAdManager singleton bound to it and buttons built outside their
// real panel. A test changes sdk or settings, calls Configure() for a fresh manager, then makes
// buttons and runs frames so that the start and the load can happen.
class SimpleAdManagerTest : public ChoiceTest {
  protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        // A clock that stands still lets a test compare a saved time with Clock::Now() exactly and
        // step back one day from it.
        Clock::SetFixed(DateTime::FromParts(2026, 5, 10, 12, 0, 0));
        // The warehouse's offer is static and would carry over from the test before. Item 0 stands
        // for no offer rolled yet.
        仓库Panel::rewardItem = 0;
        仓库Panel::rewardAmount = 10;
        Random::Seed(19);
        settings.mode = AdSettings::Mode::desktop;
        Configure();
    }
    void TearDown() override {
        // The buttons' objects go before their widgets: a manager not yet started would start on freed ones.
        Destroy(buttons_);
        for (widgets::Widget* w : roots_) w->Destroy();
        widgets::Widget::FlushDestroyed();
        // These settings are static as well, so they are put back for whichever test runs next.
        RewardAdManager::Configure(nullptr, AdSettings());
        AdInitializer::SetConsentPrompt(nullptr);
        AdInitializer::SetSettings(AdSettings());
        Clock::Reset();
        ChoiceTest::TearDown();
    }
    // A new manager on the scripted SDK with these settings; `agreed` as the player's answer.
    RewardAdManager* Configure(bool agreed = true) {
        // The old singleton must be gone before Instance() is called, or the test would go on with
        // its state. Destroy takes effect with a frame, hence the one run here.
        if (auto* old = RewardAdManager::Existing()) Destroy(&old->gameObject());
        Frames(1);
        RewardAdManager::Configure(sdk, settings);
        RewardAdManager::SetDeviceIdForTesting("device");
        m = RewardAdManager::Instance();
        // Set directly, without any prompt, and before another frame runs, because a button asks
        // for the SDK start on its first frame.
        m->consentGiven = agreed;
        return m;
    }
    // A bare button on a scene object of its own.
    SimpleAdManager* Button(const char* name = "adM") {
        // The widget hangs under the UI root while the manager component sits on a separate scene
        // object. Neither owns the other, so both are recorded for TearDown.
        auto* root = widgets::UiRoot().Add<widgets::Widget>(name);
        roots_.push_back(root);
        // One shared parent, made on first use, lets TearDown drop every button with a single
        // Destroy.
        if (!buttons_) buttons_ = GameObject::Create("按钮们");
        auto* ad = 建广告按钮(*GameObject::Create(name, buttons_), *root, {0, 0}, true);
        ad->rewardItem = 6;
        ad->rewardAmount = 3;
        return ad;
    }
    // The warehouse opened, a few frames on: its watch-ad button, a video loaded by then.
    SimpleAdManager* 仓库按钮() {
        auto* w = UIManager::O().ShowPanel<仓库Panel>();
        Frames(4);
        return w ? w->adM : nullptr;
    }
    // Reads the profile afresh on each call. A missing profile, a missing item table and an id not
    // in the table all count as 0.
    int 数(int id) {
        auto pd = 档案();
        const int* n = pd && pd->items ? pd->items->TryGet(id) : nullptr;
        return n ? *n : 0;
    }
    // Tests compare this count before and after an action, so notices that are already up do no
    // harm.
    size_t 通知数() { return 通知层().child_count(); }

    AdSettings settings;
    // Shared with the manager. A test may overwrite the object in place, and the manager
    // configured with it sees the new script.
    std::shared_ptr<adsdk::ScriptedAdSdk> sdk = std::make_shared<adsdk::ScriptedAdSdk>();
    // Not owned: it points at the singleton and is replaced by each Configure().
    RewardAdManager* m = nullptr;
    std::vector<widgets::Widget*> roots_;
    GameObject* buttons_ = nullptr;
};

TEST_F(SimpleAdManagerTest, TheCaptionSaysWhetherAVideoIsReadyComingOrNotToBeHad) {
    struct Case {
        const char* name;
        bool videosOn;
        bool agreed;
        bool startOk;
        bool loadOk;
        int frames;
        const char* caption;
        bool interactable;
    };
    const Case cases[] = {
        {"starting", true, true, true, true, 0, "请求中...", false},
        {"loading", true, true, true, true, 2, "请求中...", false},
        {"ready", true, true, true, true, 10, "观看广告获得3青云策书", true},
        {"start failed", true, true, false, true, 10, "暂无可用视频", false},
        {"load failed, nothing running", true, true, true, false, 10, "暂无可用视频", false},
        {"videos off", false, true, true, true, 10, "暂无可用视频", false},
        {"not agreed: a press asks again", true, false, true, true, 10, "暂无可用视频", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *sdk = adsdk::ScriptedAdSdk();
        // The whole SDK object was just reset, so its count of starts begins at zero for this row.
        sdk->startSucceeds = c.startOk;
        // The start takes 2 frames and the load 5 more. A row that waits 2 frames is still short
        // of a video, while one that waits 10 is past both steps.
        sdk->startFrames = 2;
        sdk->defaultLoad.ok = c.loadOk;
        sdk->defaultLoad.message = "no fill";
        sdk->defaultLoad.frames = 5;
        settings.mode = c.videosOn ? AdSettings::Mode::desktop : AdSettings::Mode::none;
        Configure(c.agreed);
        SimpleAdManager* ad = Button();
        Frames(1);  // the button starts: it asks for a start
        Frames(c.frames);
        EXPECT_EQ(ad->buttonText->text(), c.caption);
        EXPECT_EQ(ad->watchAdButton->interactable(), c.interactable);
        // A player who has not agreed gets a button that can be pressed but still has the grey
        // caption, so colour and interactable are checked apart.
        EXPECT_EQ(ad->buttonText->color(),
                  c.interactable && c.agreed ? SimpleAdManager::k可用 : SimpleAdManager::k灰);
        EXPECT_GE(对比度(ad->buttonText->color(), ad->watchAdButton->tint()), 3.0) << "the caption reads";
        // The failed start also expects 1: it was asked for once and is not tried again within the
        // ten frames. Without consent, or with videos off, the SDK is never touched.
        EXPECT_EQ(sdk->starts, c.videosOn && c.agreed ? 1 : 0);
        // The button has to go before the next row replaces the manager, or it would ask the new
        // one for a start too and upset the count.
        Destroy(&ad->gameObject());
        Frames(1);
    }
}

TEST_F(SimpleAdManagerTest, APressAfterARefusalAsksTheQuestionAgain) {
    auto prompt = std::make_shared<FakePrompt>();
    AdInitializer::SetConsentPrompt(prompt);
    AdInitializer::SetSettings(settings);
    // Stored before the AdInitializer component exists, so that the component finds the refusal on
    // its first frames.
    Prefs::SetInt(AdInitializer::kRefusedKey, 1);
    Configure(false);
    GameObject::Create("AdInitializer")->AddComponent<AdInitializer>()->useAndroidNativePrivacy = false;
    SimpleAdManager* ad = Button();
    Frames(2);
    EXPECT_EQ(prompt->asked, 0) << "a refusal stands at launch";
    EXPECT_FALSE(ad->占屏());
    ad->watchAdButton->Click();
    ASSERT_EQ(prompt->asked, 1);
    EXPECT_TRUE(ad->占屏()) << "Esc of the screen waits for the answer";
    // Agreeing is enough to start the SDK and load a video: the button is not pressed again before
    // the caption changes.
    prompt->answer(true);
    EXPECT_FALSE(ad->占屏());
    Frames(4);
    EXPECT_EQ(sdk->starts, 1);
    EXPECT_EQ(ad->buttonText->text(), "观看广告获得3青云策书");
}

TEST_F(SimpleAdManagerTest, APressDuringTheCooldownOrAtTheLimitShowsNothing) {
    SimpleAdManager* ad = Button();
    Frames(4);
    ASSERT_TRUE(ad->AdReady());
    ad->t = 5;
    // Calls the handler itself instead of Click(), so the refusal cannot come from a disabled
    // widget. The two obstacles are tried one at a time, each with the other lifted.
    ad->OnWatchAdClicked();
    ad->t = 0;
    ad->fb = true;
    ad->OnWatchAdClicked();
    EXPECT_EQ(sdk->shows, 0);
    EXPECT_FALSE(ad->loadingPanel->active());
    ad->fb = false;
    // With both lifted the same call shows the video, which proves that the earlier presses were
    // not refused for want of one.
    ad->OnWatchAdClicked();
    EXPECT_EQ(sdk->shows, 1);
    EXPECT_TRUE(ad->loadingPanel->active());
}

TEST_F(SimpleAdManagerTest, TheCooldownEndsOnTheFrameItReachesZero) {
    SimpleAdManager* ad = Button();
    // One frame lands exactly on zero (0.5 - 0.5) and one overshoots (0.5 - 0.6). Both must end at
    // exactly 0 with the line cleared, never at -0.1.
    for (float frame : {0.5f, 0.6f}) {
        SCOPED_TRACE(frame);
        ad->t = 0.5f;
        ad->冷却->set_text("冷却0秒");
        ad->Update(frame);
        EXPECT_EQ(ad->t, 0);
        EXPECT_EQ(ad->冷却->text(), "");
    }
    ad->t = 0;
    // The limit notice shares this label with the cooldown. If Update cleared the label on every
    // frame at zero, the notice would vanish at once.
    ad->冷却->set_text("已达今日上限");
    ad->Update(0.5f);
    EXPECT_EQ(ad->冷却->text(), "已达今日上限") << "nothing while no cooldown runs";
}

TEST_F(SimpleAdManagerTest, AWatchedWarehouseVideoGrantsItsOfferOnceAndRollsTheNext) {
    auto pd = 档案();
    // Four videos are on record, but from the day before, so the count has to restart: the test
    // expects 1 afterwards, not 5.
    pd->todayAd = 4;
    pd->lastAd2 = Clock::Now().AddSeconds(-24 * 3600);  // yesterday: today's first ad
    存档(pd);
    ScriptedLoad load;
    // The reward event comes twice to show that one video pays once. The close is held back so
    // that the state between reward and close can be checked.
    load.onShow = {{K::show}, {K::complete}, {K::reward}, {K::reward}, {K::close, 3}};
    // Has to be in place before the warehouse opens, because the load happens during the frames
    // run there.
    sdk->defaultLoad = load;
    SimpleAdManager* ad = 仓库按钮();
    ASSERT_TRUE(ad && ad->AdReady());
    // Copied before the press, since the grant rolls a new offer into the button.
    const int item = ad->rewardItem, amount = ad->rewardAmount;
    const int before = 数(item);
    EXPECT_EQ(ad->buttonText->text(), "观看广告获得" + std::to_string(amount) + Item::Name(item));
    const size_t notices = 通知数();

    ad->watchAdButton->Click();
    EXPECT_TRUE(ad->loadingPanel->active());
    Frames(4);  // shown, completed, rewarded twice
    EXPECT_EQ(数(item), before + amount);
    pd = 档案();
    EXPECT_EQ(pd->生涯->adNum, 1);
    EXPECT_EQ(pd->todayAd, 1);
    EXPECT_EQ(pd->lastAd2, Clock::Now());
    EXPECT_EQ(通知数(), notices + 1);
    EXPECT_FALSE(ad->loadingPanel->active());
    // The tolerance covers the frames already run: 4 at a sixtieth of a second take about 0.07
    // off.
    EXPECT_NEAR(ad->t, 180, 0.1) << "the cooldown starts";
    EXPECT_NE(仓库Panel::rewardItem, 0) << "the next offer is rolled";
    EXPECT_EQ(sdk->slots.size(), 2u) << "the reward reloads while the video is still up";

    Frames(6);  // closed; the reload is already running, so none more
    EXPECT_EQ(sdk->slots.size(), 2u);
    EXPECT_EQ(数(item), before + amount);
    // One for the video that was watched and one for its reload. The close added no third.
    EXPECT_EQ(档案()->生涯->adX, 2) << "each load counted once";
    EXPECT_EQ(ad->buttonText->text(), ad->OfferText());
    Frames(1);
    // About 11 frames have passed since the press, so roughly 179.8 seconds remain, and the line
    // shows whole seconds cut down.
    EXPECT_EQ(ad->冷却->text(), "冷却179秒");
}

TEST_F(SimpleAdManagerTest, OnlyTheButtonThatShowedTheVideoGrantsAndEachLoadCountsOnce) {
    SimpleAdManager* a = Button("a");
    SimpleAdManager* b = Button("b");
    // A different item for each button, so a grant made by the wrong one would show in the stock.
    b->rewardItem = 8;
    Frames(4);
    EXPECT_EQ(档案()->生涯->adX, 1) << "two buttons heard one load";
    ASSERT_TRUE(b->AdReady());
    b->watchAdButton->Click();
    // The pressed button remembers which video it showed and the other stays at 0. Both hear the
    // reward, so this mark separates them, and it returns to 0 once the video is over.
    EXPECT_NE(b->shownVideo(), 0);
    EXPECT_EQ(a->shownVideo(), 0);
    Frames(6);
    EXPECT_EQ(数(6), 0);
    EXPECT_EQ(数(8), 3);
    EXPECT_EQ(档案()->生涯->adNum, 1);
    EXPECT_EQ(b->shownVideo(), 0);

    // A button gone hears nothing more; the other one goes on.
    const size_t listeners = m->OnRewardCompleted.listener_count();
    Destroy(&a->gameObject());
    Frames(1);
    // Exactly one listener leaves with its button. One left behind would be called on a destroyed
    // object at the next reward.
    EXPECT_EQ(m->OnRewardCompleted.listener_count(), listeners - 1);
    Frames(4);
    b->watchAdButton->Click();
    Frames(6);
    // A second grant of 3 on top of the first.
    EXPECT_EQ(数(8), 6);
}

TEST_F(SimpleAdManagerTest, WithoutASavedProfileNothingIsGrantedOrCounted) {
    SimpleAdManager* ad = Button();
    Frames(4);
    ASSERT_TRUE(ad->AdReady());
    const fs::path file = root_ / "private/Data/PlayerData.qbxw";
    // Removed only once the video is ready, so that both the grant and the count of the next load
    // meet a missing profile. The assert also proves that the path is the real one.
    ASSERT_TRUE(fs::remove(file));
    const size_t notices = 通知数();
    Log::Capture log;
    ad->watchAdButton->Click();
    Frames(8);  // rewarded, closed, the next one loaded
    EXPECT_TRUE(log.Contains("广告奖励未能发放：没有档案"));
    EXPECT_TRUE(log.Contains("视频加载未计入：没有档案"));
    EXPECT_FALSE(fs::exists(file)) << "no profile is made up to hold the grant";
    EXPECT_EQ(通知数(), notices);
    EXPECT_FALSE(ad->loadingPanel->active());
}

TEST_F(SimpleAdManagerTest, AFailedSaveGrantsNothingAndKeepsTheWarehouseOffer) {
    SimpleAdManager* ad = 仓库按钮();
    ASSERT_TRUE(ad && ad->AdReady());
    const int item = ad->rewardItem, amount = ad->rewardAmount;
    const int before = 数(item);
    const size_t notices = 通知数();
    ad->watchAdButton->Click();
    Log::Capture log;
    // Armed after the press, so that the write it breaks is the one that saves the grant.
    SimulateCrashInNextWrite(12);
    Frames(3);  // shown, completed, rewarded
    EXPECT_TRUE(log.Contains("广告奖励未能保存"));
    // Stock and video count are read back from the saved profile, and both stand as they were
    // before the press.
    EXPECT_EQ(数(item), before);
    EXPECT_EQ(档案()->生涯->adNum, 0);
    EXPECT_EQ(通知数(), notices) << "no notice of a grant not kept";
    EXPECT_EQ(仓库Panel::rewardItem, item) << "the offer waits for the next video";
    EXPECT_EQ(仓库Panel::rewardAmount, amount);
    EXPECT_EQ(ad->t, 0) << "no cooldown for nothing";
}

// The desktop stand-in with its countdown screen: played through it grants, closed early it does not.
TEST_F(SimpleAdManagerTest, TheStandInScreenGrantsAtZeroAndNothingWhenClosedEarly) {
    auto desktop = std::make_shared<adsdk::DesktopAdSdk>(true, 0.f);
    // The fixture's Configure() binds the scripted SDK, so its steps are repeated here for the
    // desktop one.
    RewardAdManager::Configure(desktop, settings);
    if (auto* old = RewardAdManager::Existing()) Destroy(&old->gameObject());
    Frames(1);
    // Two seconds keep the countdown short. It is set before the last Configure(), which hands the
    // settings over.
    settings.standinSeconds = 2;
    RewardAdManager::Configure(desktop, settings);
    m = RewardAdManager::Instance();
    m->consentGiven = true;
    安装视频面板();
    std::vector<std::string> seen;
    m->OnRewardAdClosed.AddListener([&] { seen.push_back("closed"); });
    SimpleAdManager* ad = Button();
    Frames(4);
    ASSERT_TRUE(ad->AdReady());

    // Closed early: skipped, closed, nothing granted; the next video loads.
    Log::Capture log;
    ad->watchAdButton->Click();
    auto* v = UIManager::O().GetPanel<StandInVideoPanel>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->说明->text(), StandInVideoPanel::k说明);
    // Half a second, well inside the countdown, so the button still offers only an early close.
    Frames(30);
    EXPECT_EQ(v->关闭->label()->text(), StandInVideoPanel::k提前关闭);
    EXPECT_TRUE(StandInVideoPanel::播放中());
    EXPECT_TRUE(ad->占屏());
    v->关闭->Click();
    Frames(4);
    EXPECT_TRUE(log.Contains("用户跳过广告"));
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    EXPECT_EQ(数(6), 0);
    EXPECT_FALSE(StandInVideoPanel::播放中());
    Frames(30);  // the fade
    EXPECT_EQ(UIManager::O().GetPanel<StandInVideoPanel>(), nullptr);
    ASSERT_TRUE(ad->AdReady());

    // Played through: at zero the reward, and the screen stays until its own button.
    ad->watchAdButton->Click();
    // Fetched again, because the first panel was destroyed after its fade and the old pointer is
    // dead.
    v = UIManager::O().GetPanel<StandInVideoPanel>();
    ASSERT_NE(v, nullptr);
    // The two seconds at 60 frames each, plus a few frames for the events to arrive.
    Frames(2 * 60 + 3);
    EXPECT_EQ(v->关闭->label()->text(), "领取并关闭");
    EXPECT_EQ(数(6), 3);
    EXPECT_GT(通知层().sibling_index(), v->canvasGroup->sibling_index()) << "the item notice shows over the video";
    EXPECT_TRUE(StandInVideoPanel::播放中());
    Frames(60);
    EXPECT_TRUE(StandInVideoPanel::播放中());
    v->关闭->Click();
    Frames(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"closed", "closed"}));
    // The grant came at zero, so closing the screen adds nothing to it.
    EXPECT_EQ(数(6), 3);
}

TEST_F(SimpleAdManagerTest, ThePopupAsksAndTheSettingsRowWithdraws) {
    AdInitializer::SetSettings(settings);
    安装隐私弹窗();
    Configure(false);
    auto* init = GameObject::Create("AdInitializer")->AddComponent<AdInitializer>();
    init->useAndroidNativePrivacy = false;
    Frames(2);
    ASSERT_NE(弹窗O::O, nullptr);
    // The popup's agree button, found by its caption.
    widgets::Button* agree = nullptr;
    // A std::function because the search calls itself by name, which a plain auto lambda cannot
    // do.
    std::function<void(widgets::Widget&)> find = [&](widgets::Widget& w) {
        if (auto* b = dynamic_cast<widgets::Button*>(&w); b && b->label() && b->label()->text() == "同意")
            agree = b;
        for (size_t i = 0; i < w.child_count(); ++i) find(*w.child(i));
    };
    find(通知层());
    ASSERT_NE(agree, nullptr) << "a first launch asks";
    agree->Click();
    Frames(4);
    EXPECT_TRUE(AdInitializer::Agreed());
    EXPECT_TRUE(m->_isSDKInitialized);

    auto* begin = UIManager::O().ShowPanel<BeginPanel>();
    Frames(1);
    begin->设置窗口->SetActive(true);
    begin->隐私行();
    EXPECT_EQ(begin->隐私撤回->label()->text(), BeginPanel::k撤回);
    begin->隐私撤回->Click();
    // Checked with no frame in between: withdrawing stops the manager within the click itself.
    EXPECT_FALSE(AdInitializer::Agreed());
    EXPECT_TRUE(m->stopped());
    EXPECT_EQ(begin->隐私撤回->label()->text(), BeginPanel::k未同意);
    EXPECT_FALSE(begin->隐私撤回->interactable());
    SimpleAdManager* ad = Button();
    Frames(4);
    EXPECT_EQ(ad->buttonText->text(), "暂无可用视频");
    // Unlike the button of a player who merely has not agreed, this one cannot be pressed, since
    // the manager has been stopped.
    EXPECT_FALSE(ad->watchAdButton->interactable());
}

}  // namespace
}  // namespace fh::ui::choice_test
