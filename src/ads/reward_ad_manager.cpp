/*
 * Keeps a cycle of rewarded videos going: start the SDK, load, show, report, load again. A
 * successful start leads to the first load; a loaded video waits in _currentRewardAd, moves to
 * _showingRewardAd when shown and is dropped at its close, which asks for the next. SDK answers
 * arrive through listeners that hold the manager weakly, and only while Update pumps the SDK.
 * consentGiven has to be set before InitializeSDK, and once StopForRun has run this manager
 * neither starts nor loads again.
 */
#include "ads/reward_ad_manager.h"

#include "ads/sdk/desktop_sdk.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"

namespace fh {

namespace {

RewardAdManager* instance_ = nullptr;
std::shared_ptr<adsdk::AdSdk> configuredSdk_;
std::optional<AdSettings> configuredSettings_;
std::optional<std::string> testDeviceId_;

constexpr double kExpirySeconds = 3600;
// Serials run on across managers, so a number seen by a button never comes back.
int64_t nextSerial_ = 0;

}  // namespace

// Carries the answer of one load back to the manager. If the manager is gone by then, the video is
// released here, as it has no other taker.
class RewardAdManager::RewardVideoAdListener : public adsdk::IRewardVideoListener {
  public:
    explicit RewardVideoAdListener(std::weak_ptr<RewardAdManager*> manager) : _manager(std::move(manager)) {}
    void OnError(int, const std::string& message) override {
        if (auto m = _manager.lock()) (*m)->OnLoadFailed(message);
    }
    void OnRewardVideoAdLoad(std::shared_ptr<adsdk::RewardVideo> video) override {
        if (auto m = _manager.lock())
            (*m)->OnVideoLoaded(std::move(video));
        else
            video->Release();
    }
    // The manager counts a video as ready from OnRewardVideoAdLoad on, so the cached reports
    // change nothing.
    void OnRewardVideoCached() override {}
    void OnRewardVideoCached(std::shared_ptr<adsdk::RewardVideo>) override {}

  private:
    std::weak_ptr<RewardAdManager*> _manager;
};

// Made anew for each shown video, so its closed_ and rewarded_ flags cover that showing alone. The
// video is held weakly because it is itself handed this listener; a strong pointer could keep both
// alive in a cycle.
class RewardAdManager::RewardAdInteractionListener : public adsdk::IRewardInteractionListener {
  public:
    RewardAdInteractionListener(std::weak_ptr<RewardAdManager*> manager, std::string placement,
                                std::weak_ptr<adsdk::RewardVideo> video, int64_t serial)
        : _manager(std::move(manager)), _placement(std::move(placement)), video_(std::move(video)),
          serial_(serial) {}
    void OnAdShow() override {}
    void OnAdVideoBarClick() override {}
    void OnAdClose() override {
        // A repeated close would raise OnRewardAdClosed twice and ask for another load.
        if (closed_) return;
        closed_ = true;
        auto m = _manager.lock();
        if (!m) return;
        auto video = video_.lock();
        (*m)->OnVideoClosed(video);
    }
    void OnVideoComplete() override { Log::Debug("视频播放完成"); }
    void OnSkippedVideo() override { Log::Debug("用户跳过广告"); }
    void OnVideoError() override {
        Log::Error("视频播放出错");
        if (auto m = _manager.lock()) (*m)->OnRewardAdError.Invoke("视频播放出错");
    }
    void OnRewardArrived(bool valid, int, const std::string&) override {
        // One grant per shown video, however often the SDK reports it.
        if (!valid || rewarded_) return;
        auto m = _manager.lock();
        if (!m) return;
        // Set before the event, so a second report arriving from inside a handler grants nothing.
        rewarded_ = true;
        RewardAdManager& r = **m;
        // Valid only during the Invoke below. Serials start at 1, so 0 means that no reward is
        // being reported. The text is built from the manager's current values, by default "10
        // 五彩精魂".
        r.rewardShowSerial = serial_;
        r.OnRewardCompleted.Invoke(true, std::to_string(r.rewardAmount) + " " + r.rewardName);
        r.rewardShowSerial = 0;
    }

  private:
    std::weak_ptr<RewardAdManager*> _manager;
    std::string _placement;
    std::weak_ptr<adsdk::RewardVideo> video_;
    int64_t serial_;
    bool closed_ = false;
    bool rewarded_ = false;
};

class RewardAdManager::AppDownloadListener : public adsdk::IAppDownloadListener {
  public:
    void OnIdle() override { Log::Debug("App下载：空闲"); }
    void OnDownloadActive(int64_t total, int64_t current, const std::string&, const std::string& app) override {
        Log::Debug("App下载中：" + app + ", 进度：" + std::to_string(current) + "/" + std::to_string(total));
    }
    void OnDownloadPaused(int64_t, int64_t, const std::string&, const std::string& app) override {
        Log::Debug("App下载暂停：" + app);
    }
    void OnDownloadFailed(int64_t, int64_t, const std::string&, const std::string& app) override {
        Log::Error("App下载失败：" + app);
    }
    void OnDownloadFinished(int64_t, const std::string&, const std::string& app) override {
        Log::Debug("App下载完成：" + app);
    }
    void OnInstalled(const std::string&, const std::string& app) override { Log::Debug("App安装完成：" + app); }
};

RewardAdManager* RewardAdManager::Instance() {
    // Relies on Awake having set instance_ by the time AddComponent returns.
    if (!instance_) GameObject::Create("RewardAdManager")->AddComponent<RewardAdManager>();
    return instance_;
}

RewardAdManager* RewardAdManager::Existing() { return instance_; }

// Read only in Awake, so a manager that already exists keeps its SDK and settings.
void RewardAdManager::Configure(std::shared_ptr<adsdk::AdSdk> sdk, AdSettings settings) {
    configuredSdk_ = std::move(sdk);
    configuredSettings_ = std::move(settings);
}

void RewardAdManager::SetDeviceIdForTesting(std::optional<std::string> id) { testDeviceId_ = std::move(id); }

void RewardAdManager::Awake() {
    // A second manager removes itself and leaves before it gets an SDK, which is why Update tests
    // sdk_. The matching test in OnDestroy keeps its removal from clearing the first one's
    // registration.
    if (instance_ && instance_ != this) {
        Destroy(&gameObject());
        return;
    }
    instance_ = this;
    // The shared pointer owns just a cell holding `this`, not the component. Listeners can
    // therefore test whether the manager still exists without prolonging its life.
    alive_ = std::make_shared<RewardAdManager*>(this);
    // Unconfigured (tests, tools) means videos off; the game configures it from ads.cfg.
    settings_ = configuredSettings_ ? *configuredSettings_ : AdSettings();
    sdk_ = configuredSdk_;
    if (!sdk_)
        sdk_ = std::make_shared<adsdk::DesktopAdSdk>(settings_.mode == AdSettings::Mode::desktop,
                                                     settings_.standinLoadSeconds);
    appId = settings_.appId;
    mediationRewardAdUnitId = settings_.slotCode;
}

void RewardAdManager::Update(float) {
    if (sdk_) sdk_->Pump(Time::unscaledDeltaTime);
}

void RewardAdManager::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    alive_.reset();
}

adsdk::PrivacyConfig RewardAdManager::GetPrivacyConfiguration() const {
    adsdk::PrivacyConfig p;
    p.canUsePhoneState = false;
    p.canUseLocation = false;
    p.mediation.programmaticRecommend = false;
    p.mediation.canUseOaid = true;
    p.mediation.limitPersonalAds = false;
    p.mediation.customAppList.assign(settings_.customApps.begin(), settings_.customApps.end());
    return p;
}

// Ends in SdkInitCallback except when already initialized, where it only repeats the success
// event. Refusals are reported before this call returns, while the SDK's own answer comes from a
// later Pump, so callers must subscribe first.
void RewardAdManager::InitializeSDK() {
    if (_isSDKInitialized) {
        OnSDKInitialized.Invoke(true);
        return;
    }
    if (VideosOff()) {
        SdkInitCallback(false, adsdk::DesktopAdSdk::k没有视频);
        return;
    }
    // Asked, never assumed: without agreement every start fails, retries included.
    if (!consentGiven || stopped_) {
        SdkInitCallback(false, "未同意隐私政策");
        return;
    }
    _isSDKStarting = true;
    adsdk::SdkConfig config;
    config.appId = appId;
    config.useMediation = true;
    config.privacy = GetPrivacyConfiguration();
    config.themeStatus = 0;
    config.supportNotification = true;
    config.supportMultiProcess = false;
    sdk_->Init(config);
    std::weak_ptr<RewardAdManager*> alive = alive_;
    sdk_->Start([alive](bool ok, const std::string& message) {
        if (auto m = alive.lock()) (*m)->SdkInitCallback(ok, message);
    });
}

void RewardAdManager::SdkInitCallback(bool success, const std::string& message) {
    _isSDKStarting = false;
    _isSDKInitialized = success;
    // Raised before the load, so a handler can still change the reward or the slot the request is
    // built from. A handler may also start a load itself, hence the check of _isRewardAdLoading
    // afterwards.
    OnSDKInitialized.Invoke(success);
    if (!success) {
        OnRewardAdError.Invoke("SDK初始化失败: " + message);
        return;
    }
    if (!_isRewardAdLoading) LoadRewardAd();
}

void RewardAdManager::LoadRewardAd() {
    // A loaded video not yet shown is kept: dropping it would only trade it for the same.
    if (IsRewardAdReady() || stopped_ || !consentGiven) return;
    if (_currentRewardAd) _currentRewardAd->Release();
    _currentRewardAd.reset();
    _isRewardAdReady = false;
    _isRewardAdLoading = true;

    adsdk::SlotRequest slot;
    slot.codeId = mediationRewardAdUnitId;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    slot.userId = GetUserId();
    slot.mediaExtra = "media_extra";
    slot.orientation = adsdk::Orientation::vertical;
    slot.rewardName = rewardName;
    slot.rewardAmount = rewardAmount;
    slot.mediation.rewardName = rewardName;
    slot.mediation.rewardAmount = rewardAmount;
    slot.mediation.scenarioId = "reward_scene_1";
    slot.mediation.bidNotify = true;
    slot.mediation.muted = false;
    slot.mediation.useSurfaceView = false;
    slot.mediation.extras = {{settings_.networkKey, settings_.networkValue},
                             {settings_.layerKey, settings_.layerValue}};
    // The loader is a temporary that dies at the end of this statement, long before the answer; an
    // SDK implementation must keep the listener and request data on its own.
    sdk_->CreateLoader()->LoadRewardVideo(slot, std::make_shared<RewardVideoAdListener>(alive_));
}

void RewardAdManager::OnLoadFailed(const std::string& message) {
    // Cleared before the events, so a handler may retry at once. Nothing here retries by itself.
    _isRewardAdLoading = false;
    OnRewardAdError.Invoke("加载失败: " + message);
    OnRewardAdLoaded.Invoke(false);
}

void RewardAdManager::OnVideoLoaded(std::shared_ptr<adsdk::RewardVideo> video) {
    // An unshown video that is being replaced has to be released; the comparison spares one that
    // is delivered twice.
    if (_currentRewardAd && _currentRewardAd != video) _currentRewardAd->Release();
    _currentRewardAd = std::move(video);
    _isRewardAdReady = true;
    _isRewardAdLoading = false;
    loadSerial = ++nextSerial_;
    // Stamped first: a handler that shows at once must not find the new video expired.
    _adLoadTime = Clock::Now();
    OnRewardAdLoaded.Invoke(true);
}

// Ends in one of three ways: expired, shown or not ready. With a video loaded at 12:00:00, a
// request at 12:59:59 finds an age of 3599 seconds and shows it; at 13:00:00 the age is 3600, so
// it is released and replaced.
void RewardAdManager::ShowRewardAd(const std::string& placement) {
    if (IsRewardAdReady() && Clock::Now().TotalSecondsSince(_adLoadTime) >= kExpirySeconds) {
        _isRewardAdReady = false;
        _currentRewardAd->Release();
        _currentRewardAd.reset();
        // The reload goes first, so a handler of the error that calls PreloadRewardAd finds a load
        // already under way.
        LoadRewardAd();
        OnRewardAdError.Invoke("广告已过期，正在加载新广告");
        return;
    }
    if (IsRewardAdReady()) {
        // Moved out before Show, so a load made during playback neither takes this video for a
        // ready one nor releases it.
        auto video = std::move(_currentRewardAd);
        _currentRewardAd.reset();
        _isRewardAdReady = false;
        // A previous video still here never reported its close; releasing it silences it before
        // the new one takes its place.
        if (_showingRewardAd && _showingRewardAd != video) _showingRewardAd->Release();
        _showingRewardAd = video;
        // Set before Show and OnRewardAdShown, so handlers can note which showing is theirs and
        // later compare it with rewardShowSerial.
        showSerial = ++nextSerial_;
        video->SetInteractionListener(
            std::make_shared<RewardAdInteractionListener>(alive_, placement, video, showSerial));
        video->SetDownloadListener(std::make_shared<AppDownloadListener>());
        video->Show();
        Log::Debug("展示聚合激励广告 - 位置: " + placement);
        OnRewardAdShown.Invoke(true, placement);
        return;
    }
    OnRewardAdError.Invoke("广告未就绪，请稍后重试");
    // Checked after the event, because a handler may have started a load itself.
    if (!_isRewardAdLoading) LoadRewardAd();
}

// `video` is null when it was already destroyed; the close is still announced and the next load
// still considered. After StopForRun _isSDKInitialized is false, so a late close loads nothing.
void RewardAdManager::OnVideoClosed(const std::shared_ptr<adsdk::RewardVideo>& video) {
    // Only the video that closed is dropped; one loaded meanwhile stays.
    if (video) video->Release();
    if (video && video == _showingRewardAd) _showingRewardAd.reset();
    OnRewardAdClosed.Invoke();
    if (_isSDKInitialized && !_isRewardAdLoading) LoadRewardAd();
}

void RewardAdManager::PreloadRewardAd() {
    if (_isSDKInitialized && !_isRewardAdLoading) LoadRewardAd();
}

void RewardAdManager::SetRewardConfig(const std::string& name, int amount) {
    rewardName = name;
    rewardAmount = amount;
    Log::Debug("设置奖励配置: " + std::to_string(amount) + " " + name);
}

// Prefers the device id with the configured prefix, then the stored id, then a new one. A new id
// is "user_" plus 8 characters, 13 in all, so it passes the limit of 64 when read back. If saving
// fails the id is still used, but the next run may make a different one.
std::string RewardAdManager::GetUserId() {
    std::string device = testDeviceId_ ? *testDeviceId_ : Device::UniqueIdentifier();
    if (!device.empty() && device != "unknown") return settings_.userIdPrefix + device;
    if (Prefs::HasKey(kUserIdKey)) {
        std::string stored = Prefs::GetString(kUserIdKey);
        if (!stored.empty() && stored.size() <= 64) return stored;
        Log::Warn(std::string(kUserIdKey) + " 的值无效，重新生成");
    }
    std::string id = "user_" + Device::NewGuid().substr(0, 8);
    Prefs::SetString(kUserIdKey, id);
    if (auto saved = Prefs::Save(); !saved.ok()) Log::Warn("偏好保存失败: " + saved.message());
    return id;
}

// stopped_ is not cleared again in this manager. Stop drops the pending answers, so the callbacks
// that would reset the starting and loading flags will not come, and they are reset here instead.
void RewardAdManager::StopForRun() {
    stopped_ = true;
    _isSDKInitialized = false;
    _isSDKStarting = false;
    _isRewardAdLoading = false;
    _isRewardAdReady = false;
    if (_currentRewardAd) _currentRewardAd->Release();
    _currentRewardAd.reset();
    sdk_->Stop();
}

}  // namespace fh
