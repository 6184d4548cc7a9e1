#pragma once
// The one place that talks to the rewarded-video SDK: it starts it, keeps at most one loaded video,
// shows it on request, treats a video loaded an hour ago or more as expired, loads the next one after
// every close and reports everything through six events. It knows nothing of items or the profile.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/ad_settings.h"
#include "ads/sdk/ad_sdk.h"
#include "engine/core/datetime.h"
#include "engine/core/scene.h"
#include "engine/widgets/action.h"

namespace fh {

class RewardAdManager : public Component {
  public:
    static constexpr const char* kUserIdKey = "AdUserId";

    // The single manager, made on first use on an object of its own.
    static RewardAdManager* Instance();
    // The manager when one exists, without making one.
    static RewardAdManager* Existing();
    // The SDK and the settings the next manager is made with (null: the desktop stand-in the settings
    // describe; tests pass the scripted one). Without a call, videos are off.
    static void Configure(std::shared_ptr<adsdk::AdSdk> sdk, AdSettings settings);
    // The device id GetUserId sees (tests: "unknown", ""); nullopt for the real one.
    static void SetDeviceIdForTesting(std::optional<std::string> id);

    std::string appId;
    std::string mediationRewardAdUnitId;
    std::string rewardName = "五彩精魂";
    int rewardAmount = 10;

    std::shared_ptr<adsdk::RewardVideo> _currentRewardAd;
    // A shown video stays here until its close, so a reload can run meanwhile.
    std::shared_ptr<adsdk::RewardVideo> _showingRewardAd;
    bool _isRewardAdReady = false;
    bool _isRewardAdLoading = false;
    bool _isSDKInitialized = false;
    DateTime _adLoadTime;
    // A start was asked for and has not answered yet.
    bool _isSDKStarting = false;
    // Numbers of the last loaded and the last shown video, and of the shown video whose reward is being
    // reported: a button grants only for the video it showed, and counts each load once. They never
    // repeat within a run.
    int64_t loadSerial = 0;
    int64_t showSerial = 0;
    int64_t rewardShowSerial = 0;
    // The player agreed to the privacy terms; without it no start is made.
    bool consentGiven = false;

    widgets::Action<bool> OnSDKInitialized;
    widgets::Action<bool> OnRewardAdLoaded;
    widgets::Action<bool, const std::string&> OnRewardAdShown;
    widgets::Action<bool, const std::string&> OnRewardCompleted;
    widgets::Action<> OnRewardAdClosed;
    widgets::Action<const std::string&> OnRewardAdError;

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

    void InitializeSDK();
    void SdkInitCallback(bool success, const std::string& message);
    void LoadRewardAd();
    void ShowRewardAd(const std::string& placement);
    bool IsRewardAdReady() const { return _isRewardAdReady && _currentRewardAd != nullptr; }
    void PreloadRewardAd();
    void SetRewardConfig(const std::string& name, int amount);
    std::string GetUserId();
    adsdk::PrivacyConfig GetPrivacyConfiguration() const;
    // Consent withdrawn: the SDK is stopped for the rest of the run.
    void StopForRun();

    adsdk::AdSdk* sdk() const { return sdk_.get(); }
    const AdSettings& settings() const { return settings_; }
    // Videos are off by the settings: every start fails.
    bool VideosOff() const { return settings_.mode == AdSettings::Mode::none; }
    // Stopped for the rest of the run after the agreement was withdrawn.
    bool stopped() const { return stopped_; }

    class RewardVideoAdListener;
    class RewardAdInteractionListener;
    class AppDownloadListener;

  private:
    void OnVideoLoaded(std::shared_ptr<adsdk::RewardVideo> video);
    void OnLoadFailed(const std::string& message);
    void OnVideoClosed(const std::shared_ptr<adsdk::RewardVideo>& video);

    std::shared_ptr<adsdk::AdSdk> sdk_;
    AdSettings settings_;
    bool stopped_ = false;
    // Handed to the listeners, so an answer that outlives the manager is dropped.
    std::shared_ptr<RewardAdManager*> alive_;
};

}  // namespace fh
