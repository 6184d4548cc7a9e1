/*
 * Answers ad calls without a network by posting the callbacks to a queue, so listeners hear back
 * from a later Pump and not inside the call itself. A load yields a DesktopVideo that shares the
 * SDK's queue, Show hands it to the presenter, and the screen reports back through the video.
 * Videos and loaders hold references into the SDK, so it must outlive them.
 */
#include "ads/sdk/desktop_sdk.h"

namespace fh::adsdk {

void DesktopVideo::Post(std::function<void(IRewardInteractionListener&)> event) {
    auto self = shared_from_this();
    // The closure keeps the video alive until delivery. Release and the listener are checked then,
    // so a release in between drops the event.
    queue_.Post([self, event] {
        if (!self->released_ && self->interaction_) event(*self->interaction_);
    });
}

void DesktopVideo::Show() {
    if (!presenter_) {
        // No screen to play on: the video can only fail and close.
        Post([](IRewardInteractionListener& l) {
            l.OnVideoError();
            l.OnAdClose();
        });
        return;
    }
    Post([](IRewardInteractionListener& l) { l.OnAdShow(); });
    presenter_(shared_from_this());
}

void DesktopVideo::ReportCompleted() {
    Post([](IRewardInteractionListener& l) {
        l.OnVideoComplete();
        l.OnRewardArrived(true, 0, "");
    });
}

void DesktopVideo::ReportSkipped() {
    Post([](IRewardInteractionListener& l) { l.OnSkippedVideo(); });
}

void DesktopVideo::ReportClosed() {
    Post([](IRewardInteractionListener& l) { l.OnAdClose(); });
}

class DesktopAdSdk::Loader : public AdLoader {
  public:
    explicit Loader(DesktopAdSdk& sdk) : sdk_(sdk) {}
    void LoadRewardVideo(const SlotRequest&, std::shared_ptr<IRewardVideoListener> listener) override {
        DesktopAdSdk& sdk = sdk_;
        if (!sdk.enabled_ || sdk.stopped_) {
            sdk.queue_.Post([listener] { listener->OnError(-1, k没有视频); });
            return;
        }
        // Both limits must pass: with 0.5 seconds and pumps of 0.25, the answer comes on the
        // second pump.
        sdk.queue_.Post(
            [&sdk, listener] {
                auto video = std::make_shared<DesktopVideo>(sdk.queue_, sdk.presenter_);
                listener->OnRewardVideoAdLoad(video);
                listener->OnRewardVideoCached();
                listener->OnRewardVideoCached(video);
            },
            1, sdk.loadSeconds_);
    }

  private:
    DesktopAdSdk& sdk_;
};

void DesktopAdSdk::Start(std::function<void(bool, const std::string&)> done) {
    bool ok = enabled_ && !stopped_;
    queue_.Post([done, ok] { done(ok, ok ? "" : k没有视频); });
}

void DesktopAdSdk::Stop() {
    stopped_ = true;
    // Pending answers are dropped, so a waiting start or load hears nothing.
    queue_.Clear();
}

std::unique_ptr<AdLoader> DesktopAdSdk::CreateLoader() { return std::make_unique<Loader>(*this); }

void DesktopPlatformSdk::Start(std::function<void(bool)> done) {
    queue_.Post([this, done] {
        started_ = true;
        done(true);
    });
}

}  // namespace fh::adsdk
