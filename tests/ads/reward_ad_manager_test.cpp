// The rewarded-video manager on the scripted stand-in: start, load, show, expiry, close, reward and the
// user id, as the events and flags show them.

#include "ads/reward_ad_manager.h"

#include <gtest/gtest.h>

#include "ads/sdk/scripted_sdk.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

using adsdk::ScriptedLoad;
using adsdk::ScriptedVideoEvent;
using K = ScriptedVideoEvent::Kind;

// Every test runs the manager against a scripted SDK that records what it was asked. The manager's
// events are turned into short strings in one list, so a test can check their order as well as
// their number.
class RewardAdManagerTest : public ::testing::Test {
  protected:
    // The clock stands still from here on, so the age of a video changes only where a test calls
    // AdvanceFixed. Consent is given here for all tests; the one about missing consent takes it
    // back before its first start.
    void SetUp() override {
        Clock::SetFixed(DateTime::FromParts(2026, 5, 1, 12, 0, 0));
        AdSettings s;
        s.mode = AdSettings::Mode::desktop;
        s.appId = "app";
        s.slotCode = "slot";
        s.customApps = {"a", "b", "c", "d"};
        s.networkKey = "network";
        s.networkValue = "n1";
        s.layerKey = "layer";
        s.layerValue = "l1";
        RewardAdManager::Configure(sdk, s);
        RewardAdManager::SetDeviceIdForTesting("device");
        m = RewardAdManager::Instance();
        m->consentGiven = true;
        m->OnSDKInitialized.AddListener([this](bool ok) { seen.push_back(ok ? "started" : "start failed"); });
        m->OnRewardAdLoaded.AddListener([this](bool ok) { seen.push_back(ok ? "loaded" : "load failed"); });
        m->OnRewardAdShown.AddListener([this](bool, const std::string& p) { seen.push_back("shown " + p); });
        m->OnRewardCompleted.AddListener([this](bool, const std::string& r) { seen.push_back("reward " + r); });
        m->OnRewardAdClosed.AddListener([this] { seen.push_back("closed"); });
        m->OnRewardAdError.AddListener([this](const std::string& e) { seen.push_back("error " + e); });
    }
    // The SDK, settings, device id and clock are set through static calls and would outlive the
    // fixture, so each is put back for the next test.
    void TearDown() override {
        RewardAdManager::Configure(nullptr, AdSettings());
        RewardAdManager::SetDeviceIdForTesting(std::nullopt);
        Clock::Reset();
    }
    // The SDK's answers arrive as frames pass, so a test that asks for something has to run frames
    // before it looks for the result.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(1.0f / 60);
    }
    // Started, with a video loaded; the events so far forgotten.
    void Ready() {
        // A failed ASSERT leaves only this helper, not the test that called it, and then the list
        // of events is not cleared either.
        m->InitializeSDK();
        Frames(3);
        ASSERT_TRUE(m->IsRewardAdReady());
        seen.clear();
    }
    // Compares whole strings: an event counts only when its text, with the placement, reward or
    // error message in it, is exactly the same.
    size_t Count(const std::string& event) const { return std::count(seen.begin(), seen.end(), event); }

    // Declared first, so the folder is set up before the scene and the SDK and is destroyed after
    // them.
    test::临时数据目录 dir{"reward-ad"};
    Scene scene;
    std::shared_ptr<adsdk::ScriptedAdSdk> sdk = std::make_shared<adsdk::ScriptedAdSdk>();
    RewardAdManager* m = nullptr;
    std::vector<std::string> seen;
};

TEST_F(RewardAdManagerTest, IsOneInstance) {
    EXPECT_EQ(RewardAdManager::Instance(), m);
    // The second component is already destroyed when AddComponent returns, and the first one stays
    // the instance.
    auto* second = GameObject::Create("another")->AddComponent<RewardAdManager>();
    EXPECT_TRUE(second->destroyed());
    EXPECT_EQ(RewardAdManager::Instance(), m);
}

TEST_F(RewardAdManagerTest, AFailedStartIsRetriedAndAStartedSdkOnlyReportsSuccess) {
    sdk->startSucceeds = false;
    sdk->startMessage = "offline";
    m->InitializeSDK();
    EXPECT_TRUE(seen.empty());  // the answer comes on a later frame
    Frames(2);
    // A failed start is reported twice: first the result event with false, then the error text,
    // made of a fixed prefix and the SDK's own message.
    EXPECT_EQ(seen, (std::vector<std::string>{"start failed", "error SDK初始化失败: offline"}));
    EXPECT_FALSE(m->_isSDKInitialized);
    // A video is requested only after a start that worked.
    EXPECT_TRUE(sdk->slots.empty());

    sdk->startSucceeds = true;
    seen.clear();
    m->InitializeSDK();
    // InitializeSDK alone leads to a loaded video: the successful start asks for the first load
    // itself.
    Frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "loaded"}));
    // The failed attempt was recorded too, so index 1 is the configuration of the retry.
    ASSERT_EQ(sdk->inits.size(), 2u);
    const auto& config = sdk->inits[1];
    EXPECT_EQ(config.appId, "app");
    EXPECT_TRUE(config.useMediation);
    EXPECT_FALSE(config.privacy.canUsePhoneState);
    EXPECT_FALSE(config.privacy.canUseLocation);
    EXPECT_TRUE(config.privacy.mediation.canUseOaid);
    EXPECT_EQ(config.privacy.mediation.customAppList, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(config.supportNotification);
    EXPECT_FALSE(config.supportMultiProcess);

    ASSERT_EQ(sdk->slots.size(), 1u);
    const auto& slot = sdk->slots[0];
    EXPECT_EQ(slot.codeId, "slot");
    EXPECT_EQ(slot.imageWidth, 1080);
    EXPECT_EQ(slot.imageHeight, 1920);
    // The user id sent with the slot is the device id set in SetUp, not one the manager made up.
    EXPECT_EQ(slot.userId, "device");
    EXPECT_EQ(slot.mediaExtra, "media_extra");
    EXPECT_EQ(slot.rewardName, "五彩精魂");
    EXPECT_EQ(slot.rewardAmount, 10);
    EXPECT_EQ(slot.mediation.scenarioId, "reward_scene_1");
    EXPECT_TRUE(slot.mediation.bidNotify);
    // The network and layer pairs from the settings travel as two extras, with the layer pair
    // second.
    ASSERT_EQ(slot.mediation.extras.size(), 2u);
    EXPECT_EQ(slot.mediation.extras[1].key, "layer");
    EXPECT_EQ(slot.mediation.extras[1].value, "l1");

    seen.clear();
    // Once the SDK is started, a further call answers at once, before any frame has run. The
    // counts below show that it neither starts the SDK again, which stays at 2 starts, nor asks
    // for another video.
    m->InitializeSDK();
    EXPECT_EQ(seen, std::vector<std::string>{"started"});
    Frames(3);
    EXPECT_EQ(sdk->starts, 2);
    EXPECT_EQ(sdk->slots.size(), 1u);
}

TEST_F(RewardAdManagerTest, WithoutConsentNoStartIsMadeAndEveryRetryFails) {
    m->consentGiven = false;
    // Each attempt without consent must report its own failure, which gives the count of 2 below.
    // The SDK itself is never asked, so its start counter stays at 0.
    for (int i = 0; i < 2; ++i) {
        m->InitializeSDK();
        Frames(2);
    }
    // Asking for a show must not be a way around the consent: it leads to no start and no slot
    // request.
    m->ShowRewardAd("main_reward");
    Frames(2);
    EXPECT_EQ(sdk->starts, 0);
    EXPECT_TRUE(sdk->slots.empty());
    EXPECT_EQ(Count("start failed"), 2u);
}

TEST_F(RewardAdManagerTest, AFailedLoadReportsAndIsNotRetried) {
    ScriptedLoad fail;
    fail.ok = false;
    fail.message = "no fill";
    sdk->loads.push_back(fail);
    m->InitializeSDK();
    Frames(5);
    // The order differs from a failed start: here the error text comes first and the result event
    // second.
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "error 加载失败: no fill", "load failed"}));
    EXPECT_FALSE(m->_isRewardAdLoading);
    // Five frames leave time for a second request, so a single recorded slot shows that the
    // manager did not try again by itself.
    EXPECT_EQ(sdk->slots.size(), 1u);
}

TEST_F(RewardAdManagerTest, AVideoAnHourOldIsExpiredAtShowTime) {
    struct Case {
        int minutes;
        bool shown;
    };
    // The limit itself counts as expired: at 59 minutes the video still plays, at exactly 60 it is
    // refused. Each round leaves a newly loaded video behind, so the ages do not add up; the
    // second video is 60 minutes old, not 119.
    for (Case c : {Case{59, true}, Case{60, false}, Case{61, false}}) {
        SCOPED_TRACE(c.minutes);
        // With this flag set, InitializeSDK would only report success and load nothing, so it is
        // cleared to let Ready make a real start.
        m->_isSDKInitialized = false;
        if (!m->IsRewardAdReady()) Ready();
        seen.clear();
        // The SDK's counters run on through all rounds, so each round compares with the values it
        // began with.
        int shows = sdk->shows;
        size_t loads = sdk->slots.size();
        Clock::AdvanceFixed(c.minutes * 60.0);
        m->ShowRewardAd("main_reward");
        if (c.shown) {
            EXPECT_EQ(seen, std::vector<std::string>{"shown main_reward"});
            EXPECT_EQ(sdk->shows, shows + 1);
            Frames(6);  // played through and closed; the next one loads
        } else {
            EXPECT_EQ(seen, std::vector<std::string>{"error 广告已过期，正在加载新广告"});
            EXPECT_EQ(sdk->shows, shows);
            // The replacement is requested inside the same ShowRewardAd call: the slot is recorded
            // and the loading flag set before another frame runs.
            EXPECT_EQ(sdk->slots.size(), loads + 1);
            EXPECT_TRUE(m->_isRewardAdLoading);
            Frames(2);
        }
        EXPECT_TRUE(m->IsRewardAdReady());
    }
}

TEST_F(RewardAdManagerTest, AShowWhileLoadingMakesNoSecondLoad) {
    m->InitializeSDK();
    // One frame is enough for the start to answer and the load to begin, but not for the video to
    // arrive.
    Frames(1);
    ASSERT_TRUE(m->_isRewardAdLoading);
    m->ShowRewardAd("main_reward");
    m->ShowRewardAd("main_reward");
    // Each press gets its own message, while the load already under way serves them both.
    EXPECT_EQ(Count("error 广告未就绪，请稍后重试"), 2u);
    EXPECT_EQ(sdk->slots.size(), 1u);
}

TEST_F(RewardAdManagerTest, ShownVideosGrantAtMostOnceAndReloadAfterTheirClose) {
    struct Case {
        const char* name;
        // What the video reports once shown, in order. An event may also carry a wait in frames
        // and, for a reward, whether it is valid: {K::reward, 1, false} is an invalid reward after
        // one frame.
        std::vector<ScriptedVideoEvent> events;
        // Lets a video go on reporting after its release. The manager releases a video when it
        // closes, so without this a reward sent after the close would never reach it.
        bool lateEvents;
        size_t rewards;
    };
    // A grant needs a valid reward event; watching to the end or closing is not enough. A second
    // reward event for the same video adds nothing, even when both come after the close.
    const Case cases[] = {
        {"watched", {{K::show}, {K::complete}, {K::reward}, {K::close}}, false, 1},
        {"closed early", {{K::show}, {K::skipped}, {K::close}}, false, 0},
        {"invalid reward", {{K::show}, {K::reward, 1, false}, {K::close}}, false, 0},
        {"reward twice", {{K::show}, {K::reward}, {K::reward}, {K::close}}, false, 1},
        {"reward after the close", {{K::show}, {K::close}, {K::reward}, {K::reward}}, true, 1},
        {"playback error", {{K::show}, {K::error}, {K::close}}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!m->IsRewardAdReady()) Ready();
        sdk->releasedVideosReport = c.lateEvents;
        ScriptedLoad load;
        load.onShow = c.events;
        sdk->defaultLoad = load;
        // The video on hand plays the case's events.
        m->_isRewardAdReady = false;
        // Nothing is loaded over a ready video, so the flag and the pointer are both cleared to
        // force a new request. Only a video loaded now takes its events from the defaultLoad set
        // above.
        m->_currentRewardAd.reset();
        m->LoadRewardAd();
        Frames(2);
        seen.clear();
        // Taken after the forced load, so the one extra slot expected below is the reload that
        // follows the close.
        size_t loads = sdk->slots.size();
        Log::Capture log;
        m->ShowRewardAd("main_reward");
        // The ready flag falls inside the show call, so the same video cannot be shown twice.
        EXPECT_FALSE(m->IsRewardAdReady());
        // Enough frames for the longest script to play out and for the next video to load after
        // the close.
        Frames(8);
        EXPECT_EQ(Count("reward 10 五彩精魂"), c.rewards);
        EXPECT_EQ(Count("closed"), 1u);
        EXPECT_EQ(sdk->slots.size(), loads + 1);
        EXPECT_TRUE(m->IsRewardAdReady());
        EXPECT_FALSE(m->_showingRewardAd);
        // Every script has at least three events, so index 1 exists; only the playback error case
        // has an error there. That case must still close once and reload like the others.
        if (c.events[1].kind == K::error) {
            EXPECT_EQ(Count("error 视频播放出错"), 1u);
            EXPECT_TRUE(log.Contains("视频播放出错"));
        }
        EXPECT_TRUE(log.Contains("展示聚合激励广告 - 位置: main_reward"));
    }
}

TEST_F(RewardAdManagerTest, AReloadBeforeTheCloseKeepsTheNewVideo) {
    ScriptedLoad load;
    // The close waits five frames after the reward, which leaves time for a load requested on the
    // reward to finish first.
    load.onShow = {{K::show}, {K::reward}, {K::close, 5}};
    sdk->defaultLoad = load;
    Ready();
    // Asks for the next video from inside the reward event. The load is accepted because the show
    // has already cleared the ready flag.
    m->OnRewardCompleted.AddListener([this](bool, const std::string&) { m->LoadRewardAd(); });
    m->ShowRewardAd("main_reward");
    Frames(4);
    ASSERT_TRUE(m->IsRewardAdReady());
    // Holds on to the new video so that the check after the close can tell it is still the same
    // object and not just another ready one.
    auto fresh = m->_currentRewardAd;
    size_t loads = sdk->slots.size();
    int releases = sdk->releases;
    Frames(4);  // the shown video closes
    EXPECT_EQ(Count("closed"), 1u);
    EXPECT_EQ(m->_currentRewardAd, fresh);
    EXPECT_TRUE(m->IsRewardAdReady());
    EXPECT_EQ(sdk->slots.size(), loads);  // nothing loads over a ready video
    // The one release is for the video that was shown; the close must not touch the one waiting in
    // _currentRewardAd.
    EXPECT_EQ(sdk->releases, releases + 1);
}

TEST_F(RewardAdManagerTest, TheUserIdIsTheDeviceOrOneMadeOnceAndKept) {
    // Capturing starts before any id is made, so the log check further down covers the making, the
    // saving and the load.
    Log::Capture log;
    m->SetRewardConfig("五彩精魂", 10);
    RewardAdManager::SetDeviceIdForTesting("abc");
    EXPECT_EQ(m->GetUserId(), "abc");
    // A usable device id is returned as it is and is not written to the preferences.
    EXPECT_FALSE(Prefs::HasKey(RewardAdManager::kUserIdKey));

    // Both values mean that there is no usable device id, so an id is made up instead.
    for (const char* device : {"unknown", ""}) {
        SCOPED_TRACE(device);
        // Without this the second round would find the id saved by the first and make none of its
        // own.
        Prefs::DeleteAll();
        RewardAdManager::SetDeviceIdForTesting(device);
        std::string id = m->GetUserId();
        // 13 characters: the 5 of "user_" and 8 lowercase hex digits.
        ASSERT_EQ(id.size(), 13u);
        EXPECT_EQ(id.substr(0, 5), "user_");
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 5), std::string::npos);
        Prefs::Reload();  // it was saved
        EXPECT_EQ(Prefs::GetString(RewardAdManager::kUserIdKey), id);
        // The second call must return the saved id; a new one each time would make one player look
        // like many.
        EXPECT_EQ(m->GetUserId(), id);
    }
    // A load sends it; no log line holds it.
    const std::string made = m->GetUserId();
    Ready();
    EXPECT_EQ(sdk->slots.back().userId, made);
    // Searches for the hex part alone, so a log line that dropped the "user_" prefix would be
    // caught too.
    EXPECT_FALSE(log.Contains(made.substr(5)));
    // A stored id that is empty or 65 characters long is not used: a new one is made and saved
    // over it.
    for (const std::string& bad : {std::string(), std::string(65, 'x')}) {
        Prefs::SetString(RewardAdManager::kUserIdKey, bad);
        std::string id = m->GetUserId();
        EXPECT_EQ(id.substr(0, 5), "user_");
        EXPECT_EQ(Prefs::GetString(RewardAdManager::kUserIdKey), id);
    }
}

TEST_F(RewardAdManagerTest, DownloadEventsAndTheRewardConfigOnlyWriteLogLines) {
    ScriptedLoad load;
    load.onShow = {{K::show},        {K::downloadIdle},     {K::downloadActive}, {K::downloadPaused},
                   {K::downloadFailed}, {K::downloadFinished}, {K::installed},      {K::close}};
    sdk->defaultLoad = load;
    Ready();
    Log::Capture log;
    m->SetRewardConfig("将印", 3);
    m->ShowRewardAd("test");
    Frames(10);
    for (const char* line : {"设置奖励配置: 3 将印", "App下载：空闲", "App下载中：应用, 进度：1024/2048", "App下载暂停：应用",
                             "App下载失败：应用", "App下载完成：应用", "App安装完成：应用"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The video just shown was requested before SetRewardConfig, so the last slot is the reload
    // after the close, and it already carries the new name.
    EXPECT_EQ(sdk->slots.back().rewardName, "将印");
}

}  // namespace
}  // namespace fh
