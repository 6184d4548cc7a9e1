#pragma once
// The rewarded-video SDK, the host bridge and the platform SDK as the game sees them. The desktop has
// none of the real ones, so two small implementations stand in: the desktop one and a scripted one for
// tests. Nothing here talks to a network. Every callback is delivered later, on the main thread, from
// Pump, never inside the call that asked for it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace fh::adsdk {

// Callbacks waiting for their frame: the main-thread delivery of every SDK answer.
class CallbackQueue {
  public:
    // Runs `action` from a Pump at least `frames` frames and `seconds` real seconds from now (a delay of
    // 0 frames still waits for the next Pump).
    void Post(std::function<void()> action, int frames = 1, float seconds = 0);
    // One frame of `unscaledDt` real seconds: runs what fell due, in posting order. Callbacks posted
    // while it runs wait for a later Pump.
    void Pump(float unscaledDt);
    size_t pending() const { return items_.size(); }
    void Clear() { items_.clear(); }

  private:
    struct Item {
        std::function<void()> action;
        int frames;
        float seconds;
    };
    std::vector<Item> items_;
};

struct MediationPrivacy {
    bool programmaticRecommend = false;
    bool canUseOaid = true;
    bool limitPersonalAds = false;
    std::vector<std::string> customAppList;
};

struct PrivacyConfig {
    bool canUsePhoneState = false;
    bool canUseLocation = false;
    MediationPrivacy mediation;
};

struct SdkConfig {
    std::string appId;
    bool useMediation = false;
    PrivacyConfig privacy;
    int themeStatus = 0;
    bool supportNotification = false;
    bool supportMultiProcess = false;
};

struct MediationExtra {
    std::string key;
    std::string value;
};

enum class Orientation { vertical, horizontal };

struct MediationSlot {
    std::string rewardName;
    int rewardAmount = 0;
    std::string scenarioId;
    bool bidNotify = false;
    bool muted = false;
    bool useSurfaceView = false;
    std::vector<MediationExtra> extras;
};

struct SlotRequest {
    std::string codeId;
    bool supportDeepLink = false;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string userId;
    std::string mediaExtra;
    Orientation orientation = Orientation::vertical;
    std::string rewardName;
    int rewardAmount = 0;
    MediationSlot mediation;
};

// What a shown video reports.
class IRewardInteractionListener {
  public:
    virtual ~IRewardInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardArrived(bool valid, int rewardType, const std::string& extra) = 0;
};

// App downloads started from a shown video.
class IAppDownloadListener {
  public:
    virtual ~IAppDownloadListener() = default;
    virtual void OnIdle() = 0;
    virtual void OnDownloadActive(int64_t total, int64_t current, const std::string& fileName,
                                  const std::string& appName) = 0;
    virtual void OnDownloadPaused(int64_t total, int64_t current, const std::string& fileName,
                                  const std::string& appName) = 0;
    virtual void OnDownloadFailed(int64_t total, int64_t current, const std::string& fileName,
                                  const std::string& appName) = 0;
    virtual void OnDownloadFinished(int64_t total, const std::string& fileName, const std::string& appName) = 0;
    virtual void OnInstalled(const std::string& fileName, const std::string& appName) = 0;
};

// One loaded rewarded video.
class RewardVideo {
  public:
    virtual ~RewardVideo() = default;
    virtual void SetInteractionListener(std::shared_ptr<IRewardInteractionListener> listener) = 0;
    virtual void SetDownloadListener(std::shared_ptr<IAppDownloadListener> listener) = 0;
    virtual void Show() = 0;
    // After a release the video reports nothing more.
    virtual void Release() = 0;
};

// Load results.
class IRewardVideoListener {
  public:
    virtual ~IRewardVideoListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideo> video) = 0;
    virtual void OnRewardVideoCached() = 0;
    virtual void OnRewardVideoCached(std::shared_ptr<RewardVideo> video) = 0;
};

class AdLoader {
  public:
    virtual ~AdLoader() = default;
    virtual void LoadRewardVideo(const SlotRequest& slot, std::shared_ptr<IRewardVideoListener> listener) = 0;
};

// The rewarded-video SDK.
class AdSdk {
  public:
    virtual ~AdSdk() = default;
    virtual void Init(const SdkConfig& config) = 0;
    // `done(success, message)` arrives from a later Pump.
    virtual void Start(std::function<void(bool, const std::string&)> done) = 0;
    // Stops the SDK for the rest of the run (consent withdrawn): pending answers are dropped.
    virtual void Stop() = 0;
    virtual std::unique_ptr<AdLoader> CreateLoader() = 0;
    // One main-thread frame.
    virtual void Pump(float unscaledDt) = 0;
};

// The host application, reached through its bridge. Each step may fail; a handle is released by the
// caller.
using HostRef = std::shared_ptr<void>;

class HostBridge {
  public:
    virtual ~HostBridge() = default;
    virtual Result<HostRef> OpenClass(const std::string& name) = 0;
    virtual Result<HostRef> StaticField(const HostRef& cls, const std::string& field) = 0;
    virtual Result<HostRef> GetSharedPreferences(const HostRef& activity, const std::string& file, int mode) = 0;
    virtual Result<bool> GetBoolean(const HostRef& prefs, const std::string& key, bool fallback) = 0;
    virtual void Release(const HostRef& ref) = 0;
};

// The game-platform SDK.
enum class PlatformRegion { mainland };
enum class PlatformLanguage { simplifiedChinese };

struct PlatformOptions {
    std::string clientId;
    std::string clientToken;
    bool enableLog = false;
    PlatformRegion region = PlatformRegion::mainland;
    PlatformLanguage language = PlatformLanguage::simplifiedChinese;
};

class PlatformSdk {
  public:
    virtual ~PlatformSdk() = default;
    virtual void SetOptions(const PlatformOptions& options) = 0;
    // `done(success)` arrives from a later Pump.
    virtual void Start(std::function<void(bool)> done) = 0;
    // May come before the start; the SDK keeps it for its start.
    virtual void SetEventUserId(const std::string& id) = 0;
    virtual void Pump(float unscaledDt) = 0;
};

}  // namespace fh::adsdk
