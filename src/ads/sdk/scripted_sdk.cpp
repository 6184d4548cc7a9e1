/*
 * Plays back answers a test has set beforehand and records what was asked of it. Start and load
 * requests are noted at once, while their answers wait in a queue until enough Pump calls have
 * passed. A loaded video schedules its whole event list on that same queue when shown, so Stop
 * also discards events not yet delivered. The host bridge differs: it answers directly and fails
 * at one chosen step.
 */
#include "ads/sdk/scripted_sdk.h"

namespace fh::adsdk {

class ScriptedAdSdk::Video : public RewardVideo, public std::enable_shared_from_this<Video> {
  public:
    Video(ScriptedAdSdk& sdk, std::vector<ScriptedVideoEvent> events) : sdk_(sdk), events_(std::move(events)) {}

    void SetInteractionListener(std::shared_ptr<IRewardInteractionListener> l) override { interaction_ = l; }
    void SetDownloadListener(std::shared_ptr<IAppDownloadListener> l) override { download_ = l; }
    void Show() override {
        ++sdk_.shows;
        int frames = 0;
        auto self = shared_from_this();
        for (const auto& e : events_) {
            // Delays add up because the queue counts each one from now. The default show has four
            // events of one frame each, which gives 1, 2, 3 and 4, so they arrive on four
            // successive pumps in list order. A delay below 1 counts as 1, which keeps two events
            // from sharing a pump.
            frames += e.frames < 1 ? 1 : e.frames;
            sdk_.queue_.Post([self, e] { self->Deliver(e); }, frames);
        }
    }
    void Release() override {
        // Repeated releases count once, so the total is the number of videos released, not of
        // calls.
        if (released_) return;
        released_ = true;
        ++sdk_.releases;
    }

  private:
    void Deliver(const ScriptedVideoEvent& e) {
        // Checked at delivery, not when scheduled, so a release halfway through a show silences
        // the remaining events unless late reports are wanted.
        if (released_ && !sdk_.releasedVideosReport) return;
        // Either listener may be unset; its events are then skipped while the other's still
        // arrive.
        auto* i = interaction_.get();
        auto* d = download_.get();
        using K = ScriptedVideoEvent::Kind;
        switch (e.kind) {
            case K::show: if (i) i->OnAdShow(); break;
            case K::barClick: if (i) i->OnAdVideoBarClick(); break;
            case K::complete: if (i) i->OnVideoComplete(); break;
            case K::skipped: if (i) i->OnSkippedVideo(); break;
            case K::error: if (i) i->OnVideoError(); break;
            case K::reward: if (i) i->OnRewardArrived(e.valid, 0, ""); break;
            case K::close: if (i) i->OnAdClose(); break;
            case K::downloadIdle: if (d) d->OnIdle(); break;
            case K::downloadActive: if (d) d->OnDownloadActive(2048, 1024, "app.apk", "应用"); break;
            case K::downloadPaused: if (d) d->OnDownloadPaused(2048, 1024, "app.apk", "应用"); break;
            case K::downloadFailed: if (d) d->OnDownloadFailed(2048, 1024, "app.apk", "应用"); break;
            case K::downloadFinished: if (d) d->OnDownloadFinished(2048, "app.apk", "应用"); break;
            case K::installed: if (d) d->OnInstalled("app.apk", "应用"); break;
        }
    }

    ScriptedAdSdk& sdk_;
    std::vector<ScriptedVideoEvent> events_;
    std::shared_ptr<IRewardInteractionListener> interaction_;
    std::shared_ptr<IAppDownloadListener> download_;
    bool released_ = false;
};

class ScriptedAdSdk::Loader : public AdLoader {
  public:
    explicit Loader(ScriptedAdSdk& sdk) : sdk_(sdk) {}
    void LoadRewardVideo(const SlotRequest& slot, std::shared_ptr<IRewardVideoListener> listener) override {
        sdk_.slots.push_back(slot);
        ScriptedLoad answer = sdk_.defaultLoad;
        // The scripted answer is taken when the load is requested, so overlapping loads get theirs
        // in request order even if their delays differ.
        if (!sdk_.loads.empty()) {
            answer = sdk_.loads.front();
            sdk_.loads.pop_front();
        }
        // The callback captures the SDK and not the loader, so the loader may be destroyed before
        // the answer arrives.
        ScriptedAdSdk& sdk = sdk_;
        sdk_.queue_.Post(
            [&sdk, answer, listener] {
                if (!answer.ok) {
                    listener->OnError(answer.code, answer.message);
                    return;
                }
                // The default show is read when the load is answered, so a change made while the
                // load is pending still applies.
                auto video = std::make_shared<Video>(sdk, answer.onShow.empty() ? sdk.defaultShow : answer.onShow);
                listener->OnRewardVideoAdLoad(video);
                listener->OnRewardVideoCached();
                listener->OnRewardVideoCached(video);
            },
            answer.frames);
    }

  private:
    ScriptedAdSdk& sdk_;
};

void ScriptedAdSdk::Start(std::function<void(bool, const std::string&)> done) {
    ++starts;
    // Result and message are copied now; changing them later affects only the next start.
    bool ok = startSucceeds;
    std::string message = startMessage;
    queue_.Post([done, ok, message] { done(ok, message); }, startFrames);
}

void ScriptedAdSdk::Stop() {
    stopped = true;
    queue_.Clear();
}

std::unique_ptr<AdLoader> ScriptedAdSdk::CreateLoader() { return std::make_unique<Loader>(*this); }

namespace {
// A handle names the object it stands for, so a test can check the order of releases.
HostRef Handle(const std::string& name) { return std::make_shared<std::string>(name); }
}  // namespace

Result<HostRef> ScriptedHostBridge::OpenClass(const std::string& name) {
    // A failed step creates no handle, so the release record lists only steps that succeeded.
    if (failAt == openClass) return Err("no class " + name);
    return Handle("class");
}

Result<HostRef> ScriptedHostBridge::StaticField(const HostRef&, const std::string& field) {
    if (failAt == staticField) return Err("no field " + field);
    return Handle("activity");
}

Result<HostRef> ScriptedHostBridge::GetSharedPreferences(const HostRef&, const std::string& file, int m) {
    // Recorded before the failure check, so a test can see what was asked for even when this step
    // fails.
    preferenceFile = file;
    mode = m;
    if (failAt == getPreferences) return Err("no preferences " + file);
    return Handle("preferences");
}

Result<bool> ScriptedHostBridge::GetBoolean(const HostRef&, const std::string& k, bool fallback) {
    key = k;
    if (failAt == getBoolean) return Err("getBoolean failed");
    // A missing entry gives the caller's fallback, while a stored false stays false.
    return flag.value_or(fallback);
}

void ScriptedHostBridge::Release(const HostRef& ref) {
    // The cast relies on the reference coming from Handle, which stores a std::string. Null
    // references leave no record.
    if (ref) released.push_back(*static_cast<const std::string*>(ref.get()));
}

void ScriptedPlatformSdk::Start(std::function<void(bool)> done) {
    ++starts;
    bool ok = startSucceeds;
    queue_.Post(
        [this, done, ok] {
            started = ok;
            // The id is read when the start completes, so one set after the call but before this
            // pump is included. A failed start leaves the earlier value.
            if (ok) userIdAtStart = eventUserId;
            done(ok);
        },
        startFrames);
}

}  // namespace fh::adsdk
