// Ad start-up: the host flag, the game's own flag or the player's answer; never an assumed consent.

#include "ads/ad_initializer.h"

#include <gtest/gtest.h>

#include "ads/fake_prompt.h"
#include "ads/reward_ad_manager.h"
#include "ads/sdk/scripted_sdk.h"
#include "engine/core/prefs.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

using test::FakePrompt;

// Puts a scripted SDK, host bridge and prompt behind the real initializer. They are handed over
// through static setters and would outlast a test, so TearDown takes them out again and restores
// default settings. The settings go to both RewardAdManager and AdInitializer, since each is given
// its own.
class AdInitializerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AdSettings s;
        s.mode = AdSettings::Mode::desktop;
        s.hostPreferenceFile = "host_prefs";
        RewardAdManager::Configure(sdk, s);
        AdInitializer::SetHostBridge(bridge);
        AdInitializer::SetConsentPrompt(prompt);
        AdInitializer::SetSettings(s);
    }
    void TearDown() override {
        RewardAdManager::Configure(nullptr, AdSettings());
        AdInitializer::SetHostBridge(nullptr);
        AdInitializer::SetConsentPrompt(nullptr);
        AdInitializer::SetSettings(AdSettings());
    }
    // The privacy switch is set after the component is added and before the first frame, so this
    // relies on it being read no earlier than that frame. Three frames are enough for the start
    // and, as the first test checks, for an ad to be ready.
    AdInitializer* Launch(bool native = true) {
        auto* a = GameObject::Create("AdInitializer")->AddComponent<AdInitializer>();
        a->useAndroidNativePrivacy = native;
        Frames(3);
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(1.0f / 60);
    }

    // Declared first, so it is made before the scene and removed after it.
    test::临时数据目录 dir{"ad-init"};
    Scene scene;
    std::shared_ptr<adsdk::ScriptedAdSdk> sdk = std::make_shared<adsdk::ScriptedAdSdk>();
    std::shared_ptr<adsdk::ScriptedHostBridge> bridge = std::make_shared<adsdk::ScriptedHostBridge>();
    std::shared_ptr<FakePrompt> prompt = std::make_shared<FakePrompt>();
};

// An agreement is a host flag that could be read as true, or a local value of exactly 1. Either
// starts the ads unasked; otherwise the player is asked once and nothing starts while the answer
// is open.
TEST_F(AdInitializerTest, TheAdsStartOnlyOnAnAgreementFoundOrGiven) {
    using S = adsdk::ScriptedHostBridge;
    struct Case {
        const char* name;
        bool native;
        std::optional<bool> hostFlag;
        S::Step failAt;
        std::optional<int> localFlag;
        bool asked;
        bool started;
        // The bridge objects in the order of their release, the reverse of the order they were
        // obtained in: class, activity, preferences. A failure at the preferences leaves two to
        // release, activity and then class; a failure at the class leaves none.
        std::vector<std::string> released;
    };
    const std::vector<std::string> all = {"preferences", "activity", "class"};
    const Case cases[] = {
        {"host true", true, true, S::none, std::nullopt, false, true, all},
        {"host false", true, false, S::none, std::nullopt, true, false, all},
        {"host missing", true, std::nullopt, S::none, std::nullopt, true, false, all},
        {"host false, local 1", true, false, S::none, 1, false, true, all},
        {"bridge fails opening", true, true, S::openClass, 1, false, true, {}},
        {"bridge fails at the activity", true, true, S::staticField, 1, false, true, {"class"}},
        {"bridge fails at the preferences", true, true, S::getPreferences, std::nullopt, true, false,
         {"activity", "class"}},
        {"bridge fails reading", true, true, S::getBoolean, std::nullopt, true, false, all},
        {"local only, 1", false, true, S::none, 1, false, true, {}},
        {"local only, missing", false, true, S::none, std::nullopt, true, false, {}},
        {"local 2 is no agreement", false, true, S::none, 2, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's objects go first, with a frame to finish, so they cannot add to the
        // new counts. The scripts are then reset by assignment and not replaced, because the code
        // under test holds these same objects.
        scene.Clear();
        Frames(1);
        Prefs::DeleteAll();
        if (c.localFlag) Prefs::SetInt("PrivacyAgreed", *c.localFlag);
        *sdk = adsdk::ScriptedAdSdk();
        *bridge = adsdk::ScriptedHostBridge();
        bridge->flag = c.hostFlag;
        bridge->failAt = c.failAt;
        prompt->asked = 0;
        Launch(c.native);
        EXPECT_EQ(prompt->asked, c.asked ? 1 : 0);
        EXPECT_EQ(sdk->starts, c.started ? 1 : 0);
        EXPECT_EQ(bridge->released, c.released);
        // The preference file is asked for only after the class and the activity were obtained, so
        // the two cases that fail earlier have no name to compare.
        if (c.native && c.failAt != S::openClass && c.failAt != S::staticField) {
            EXPECT_EQ(bridge->preferenceFile, "host_prefs");
            EXPECT_EQ(bridge->mode, 0);
        }
        if (c.started) {
            EXPECT_EQ(RewardAdManager::Instance()->OnSDKInitialized.listener_count(), 0u);  // one-shot
            EXPECT_TRUE(RewardAdManager::Instance()->IsRewardAdReady());
        }
    }
}

TEST_F(AdInitializerTest, AnAgreementIsStoredAndARefusalRemembered) {
    // With the bridge failing and no local flag stored, the launch has to ask.
    bridge->failAt = adsdk::ScriptedHostBridge::openClass;
    Launch();
    ASSERT_EQ(prompt->asked, 1);
    prompt->answer(false);
    Frames(2);
    EXPECT_EQ(sdk->starts, 0);
    // Reloading makes the checks read what was stored and not what is still in memory. The refusal
    // has its own key; PrivacyAgreed stays absent.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt(AdInitializer::kRefusedKey), 1);
    EXPECT_FALSE(Prefs::HasKey("PrivacyAgreed"));

    // The next launch asks nothing; only the watch-ad button asks again.
    scene.Clear();
    Frames(1);
    // The counters are not reset between the launches: asked staying at 1 means that this one did
    // not ask.
    auto* again = Launch();
    EXPECT_EQ(prompt->asked, 1);
    again->AskConsent();
    again->AskConsent();  // a second press while the question is open asks nothing more
    ASSERT_EQ(prompt->asked, 2);
    prompt->answer(true);
    Frames(3);
    EXPECT_EQ(sdk->starts, 1);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("PrivacyAgreed"), 1);
    // Agreeing also removes the stored refusal, so the two keys do not contradict each other.
    EXPECT_FALSE(Prefs::HasKey(AdInitializer::kRefusedKey));
    // A further call after the start must not start the SDK again.
    again->InitializeAds();
    Frames(2);
    EXPECT_EQ(sdk->starts, 1);

    AdInitializer::WithdrawConsent();
    // The default of -1 tells a stored 0 from a missing key: withdrawing writes 0 and does not
    // delete the entry.
    EXPECT_EQ(Prefs::GetInt("PrivacyAgreed", -1), 0);
    EXPECT_TRUE(sdk->stopped);
    RewardAdManager::Instance()->LoadRewardAd();
    EXPECT_FALSE(RewardAdManager::Instance()->_isRewardAdLoading);
}

// The host flag is true here, so the mode alone has to keep the question and the start away, even
// when AskConsent is called directly.
TEST_F(AdInitializerTest, WithVideosOffNothingIsAskedOrStarted) {
    AdSettings off;
    off.mode = AdSettings::Mode::none;
    AdInitializer::SetSettings(off);
    RewardAdManager::Configure(sdk, off);
    bridge->flag = true;
    auto* a = Launch();
    a->AskConsent();
    EXPECT_EQ(prompt->asked, 0);
    EXPECT_EQ(sdk->starts, 0);
    EXPECT_FALSE(Prefs::HasKey("PrivacyAgreed"));

    // A start asked for anyway fails at once, and no SDK is touched.
    auto* m = RewardAdManager::Instance();
    std::vector<std::string> errors;
    m->OnRewardAdError.AddListener([&](const std::string& e) { errors.push_back(e); });
    // Consent is set by hand so that the mode is the one thing left to stop the start. No frame
    // runs before the checks, so the error has to come from within InitializeSDK.
    m->consentGiven = true;
    m->InitializeSDK();
    EXPECT_EQ(errors, std::vector<std::string>{"SDK初始化失败: 桌面版没有视频"});
    EXPECT_EQ(sdk->starts, 0);
    EXPECT_FALSE(m->_isSDKStarting);
}

}  // namespace
}  // namespace fh
