/*
 * Decides whether reward videos may start, and starts them at most once per component. Start goes
 * through the host's preferences or the game's own stored flag; a host lookup that fails or says
 * no falls back to the local flag, and the player is asked only when neither a yes nor a refusal
 * is stored. Each route to a yes ends in InitializeAds, which hands consent to the reward ad
 * manager. The bridge, prompt and settings are shared by the whole program, so they must be set
 * before Start to affect it.
 */
#include "ads/ad_initializer.h"

#include "ads/reward_ad_manager.h"
#include "ads/sdk/desktop_sdk.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace fh {

namespace {

std::shared_ptr<adsdk::HostBridge> bridge_;
std::shared_ptr<IConsentPrompt> prompt_;
std::string hostPreferenceFile_;
std::string consentKey_ = "PrivacyAgreed";
bool videosOn_ = true;
AdInitializer* existing_ = nullptr;

// Makes the desktop bridge on first use if none was set. Setting a null bridge therefore brings a
// new desktop one at the next call.
adsdk::HostBridge& Bridge() {
    if (!bridge_) bridge_ = std::make_shared<adsdk::DesktopHostBridge>();
    return *bridge_;
}

void SavePrefs() {
    if (auto saved = Prefs::Save(); !saved.ok()) Log::Warn("偏好保存失败: " + saved.message());
}

}  // namespace

void AdInitializer::SetHostBridge(std::shared_ptr<adsdk::HostBridge> bridge) { bridge_ = std::move(bridge); }
void AdInitializer::SetConsentPrompt(std::shared_ptr<IConsentPrompt> prompt) { prompt_ = std::move(prompt); }
void AdInitializer::SetSettings(const AdSettings& settings) {
    hostPreferenceFile_ = settings.hostPreferenceFile;
    consentKey_ = settings.consentKey;
    videosOn_ = settings.mode != AdSettings::Mode::none;
}

AdInitializer* AdInitializer::Existing() { return existing_; }

void AdInitializer::Awake() { existing_ = this; }

void AdInitializer::Start() {
    // Nothing to agree to when no video can play.
    if (!videosOn_) {
        Log::Info("奖励视频已关闭");
        return;
    }
    CheckPrivacyStatus();
}

void AdInitializer::OnDestroy() {
    // A newer component may have taken this place in Awake; destroying the older one must not
    // clear it.
    if (existing_ == this) existing_ = nullptr;
    *alive_ = false;
    // The listener holds a raw this, so it must not outlive the component.
    if (subscription_) {
        if (auto* m = RewardAdManager::Existing()) m->OnSDKInitialized.RemoveListener(subscription_);
        subscription_ = 0;
    }
}

void AdInitializer::CheckPrivacyStatus() {
    if (useAndroidNativePrivacy)
        CheckAndroidPrivacyStatus();
    else
        CheckLocalPrivacyStatus();
}

// Every handle opened so far is released on each way out, and any failed step goes on to the local
// check.
void AdInitializer::CheckAndroidPrivacyStatus() {
    auto& bridge = Bridge();
    auto cls = bridge.OpenClass(kHostPlayerClass);
    if (!cls.ok()) return CheckLocalPrivacyStatus();
    auto activity = bridge.StaticField(*cls, "currentActivity");
    if (!activity.ok()) {
        bridge.Release(*cls);
        return CheckLocalPrivacyStatus();
    }
    auto prefs = bridge.GetSharedPreferences(*activity, hostPreferenceFile_, 0);
    if (!prefs.ok()) {
        bridge.Release(*activity);
        bridge.Release(*cls);
        return CheckLocalPrivacyStatus();
    }
    auto flag = bridge.GetBoolean(*prefs, kHostFlag, false);
    bridge.Release(*prefs);
    bridge.Release(*activity);
    bridge.Release(*cls);
    if (!flag.ok()) return CheckLocalPrivacyStatus();
    _privacyAccepted = *flag;
    // The host's "no" is no answer of the player's here: the game's own flag or question decides.
    if (_privacyAccepted)
        InitializeAds();
    else
        CheckLocalPrivacyStatus();
}

void AdInitializer::CheckLocalPrivacyStatus() {
    int flag = Prefs::GetInt(consentKey_, 0);
    // Only exactly 1 counts as a yes; a missing key reads as 0.
    _privacyAccepted = flag == 1;
    if (_privacyAccepted) {
        InitializeAds();
        return;
    }
    // A refusal stands until the player asks from a watch-ad button.
    if (Prefs::GetInt(kRefusedKey, 0) == 1) return;
    AskConsent();
}

void AdInitializer::AskConsent() {
    // Without a prompt nothing is stored, so a later start can still ask. asking_ stops a second
    // question while one is open. A stored refusal is not looked at here, which lets a direct call
    // ask again.
    if (!prompt_ || asking_ || !videosOn_) return;
    asking_ = true;
    // The answer may come after this component is gone. The callback touches this only if the
    // shared flag still exists and is true; OnDestroy sets it to false.
    std::weak_ptr<bool> alive = alive_;
    prompt_->Ask([this, alive](bool agreed) {
        if (auto a = alive.lock(); a && *a) {
            asking_ = false;
            OnAnswer(agreed);
        }
    });
}

void AdInitializer::OnAnswer(bool agreed) {
    if (agreed) {
        OnLocalPrivacyAgreed();
        return;
    }
    Prefs::SetInt(kRefusedKey, 1);
    SavePrefs();
    Log::Info("隐私政策未同意，奖励视频不启动");
}

void AdInitializer::OnLocalPrivacyAgreed() {
    Prefs::SetInt(consentKey_, 1);
    // Clears an earlier refusal, so that it cannot suppress the question if consent is later
    // withdrawn.
    Prefs::DeleteKey(kRefusedKey);
    SavePrefs();
    _privacyAccepted = true;
    InitializeAds();
}

void AdInitializer::InitializeAds() {
    if (_hasInitializedAds) return;
    _hasInitializedAds = true;
    auto* m = RewardAdManager::Instance();
    m->consentGiven = true;
    // Subscribed before InitializeSDK, so a result reported during that call is not missed.
    subscription_ = m->OnSDKInitialized.AddListener([this](bool ok) { OnSDKInitializedCallback(ok); });
    m->InitializeSDK();
}

// Listens for one result only, success or failure, then drops the subscription so OnDestroy has
// nothing left to remove.
void AdInitializer::OnSDKInitializedCallback(bool) {
    if (auto* m = RewardAdManager::Existing(); m && subscription_) m->OnSDKInitialized.RemoveListener(subscription_);
    subscription_ = 0;
}

// Reads the stored flag rather than _privacyAccepted: a yes found in the host's preferences is not
// written to this key.
bool AdInitializer::Agreed() { return Prefs::GetInt(consentKey_, 0) == 1; }

void AdInitializer::WithdrawConsent() {
    // Stores 0 without marking a refusal, so the local check can ask again at a later start.
    Prefs::SetInt(consentKey_, 0);
    SavePrefs();
    RewardAdManager::Instance()->StopForRun();
}

}  // namespace fh
