#pragma once
// The desktop stand-in: no ad network exists here, so a "video" is a local countdown screen that says
// plainly it is no advertisement. Nothing is downloaded, sent or opened.

#include "ads/sdk/ad_sdk.h"

namespace fh::adsdk {

class DesktopVideo;
// Puts a local video on screen; the screen reports back through the video.
using VideoPresenter = std::function<void(std::shared_ptr<DesktopVideo>)>;

// A local video. The screen showing it reports through these.
class DesktopVideo : public RewardVideo, public std::enable_shared_from_this<DesktopVideo> {
  public:
    DesktopVideo(CallbackQueue& queue, VideoPresenter presenter) : queue_(queue), presenter_(std::move(presenter)) {}
    void SetInteractionListener(std::shared_ptr<IRewardInteractionListener> l) override { interaction_ = l; }
    void SetDownloadListener(std::shared_ptr<IAppDownloadListener>) override {}
    void Show() override;
    void Release() override { released_ = true; }
    bool released() const { return released_; }

    // The countdown ran out: played through, with a valid reward.
    void ReportCompleted();
    // Closed before the end.
    void ReportSkipped();
    void ReportClosed();

  private:
    void Post(std::function<void(IRewardInteractionListener&)> event);

    CallbackQueue& queue_;
    VideoPresenter presenter_;
    std::shared_ptr<IRewardInteractionListener> interaction_;
    bool released_ = false;
};

class DesktopAdSdk : public AdSdk {
  public:
    // `enabled` false: the start reports failure, so no load is ever made.
    DesktopAdSdk(bool enabled, float loadSeconds) : enabled_(enabled), loadSeconds_(loadSeconds) {}
    void SetPresenter(VideoPresenter presenter) { presenter_ = std::move(presenter); }

    void Init(const SdkConfig&) override {}
    void Start(std::function<void(bool, const std::string&)> done) override;
    void Stop() override;
    std::unique_ptr<AdLoader> CreateLoader() override;
    void Pump(float unscaledDt) override { queue_.Pump(unscaledDt); }

    static constexpr const char* k没有视频 = "桌面版没有视频";

  private:
    class Loader;
    bool enabled_;
    bool stopped_ = false;
    float loadSeconds_;
    VideoPresenter presenter_;
    CallbackQueue queue_;
};

// No Android host here: the first step fails at once.
class DesktopHostBridge : public HostBridge {
  public:
    Result<HostRef> OpenClass(const std::string&) override { return Err("桌面版没有安卓宿主"); }
    Result<HostRef> StaticField(const HostRef&, const std::string&) override { return Err("桌面版没有安卓宿主"); }
    Result<HostRef> GetSharedPreferences(const HostRef&, const std::string&, int) override {
        return Err("桌面版没有安卓宿主");
    }
    Result<bool> GetBoolean(const HostRef&, const std::string&, bool) override { return Err("桌面版没有安卓宿主"); }
    void Release(const HostRef&) override {}
};

// The platform stand-in starts a frame later and keeps an event user id that came before its start.
class DesktopPlatformSdk : public PlatformSdk {
  public:
    void SetOptions(const PlatformOptions& o) override { options_ = o; }
    void Start(std::function<void(bool)> done) override;
    void SetEventUserId(const std::string& id) override { userId_ = id; }
    void Pump(float unscaledDt) override { queue_.Pump(unscaledDt); }
    bool started() const { return started_; }
    const std::string& eventUserId() const { return userId_; }

  private:
    PlatformOptions options_;
    std::string userId_;
    bool started_ = false;
    CallbackQueue queue_;
};

}  // namespace fh::adsdk
