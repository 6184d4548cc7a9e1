#pragma once
// The scripted stand-in for tests: every answer is set beforehand (results, delays in frames, the
// events a shown video reports), and every request is recorded.

#include <deque>
#include <optional>

#include "ads/sdk/ad_sdk.h"

namespace fh::adsdk {

struct ScriptedVideoEvent {
    enum Kind {
        show,
        barClick,
        complete,
        skipped,
        error,
        reward,
        close,
        downloadIdle,
        downloadActive,
        downloadPaused,
        downloadFailed,
        downloadFinished,
        installed,
    };
    Kind kind;
    // Frames after the previous event (the first: after Show).
    int frames = 1;
    // For reward: whether the reward is valid.
    bool valid = true;
};

struct ScriptedLoad {
    bool ok = true;
    int code = 0;
    std::string message;
    int frames = 1;
    // What the video reports once shown; empty means the stand-in's default show.
    std::vector<ScriptedVideoEvent> onShow;
};

class ScriptedAdSdk : public AdSdk {
  public:
    // Answers.
    bool startSucceeds = true;
    std::string startMessage;
    int startFrames = 1;
    // Answers of the next loads, in order; when empty, defaultLoad.
    std::deque<ScriptedLoad> loads;
    ScriptedLoad defaultLoad;
    // Played, completed, rewarded, closed.
    std::vector<ScriptedVideoEvent> defaultShow = {{ScriptedVideoEvent::show},
                                                   {ScriptedVideoEvent::complete},
                                                   {ScriptedVideoEvent::reward},
                                                   {ScriptedVideoEvent::close}};
    // A released video still delivers what it had scheduled (a late event).
    bool releasedVideosReport = false;

    // Records.
    std::vector<SdkConfig> inits;
    int starts = 0;
    bool stopped = false;
    std::vector<SlotRequest> slots;
    int shows = 0;
    int releases = 0;

    void Init(const SdkConfig& config) override { inits.push_back(config); }
    void Start(std::function<void(bool, const std::string&)> done) override;
    void Stop() override;
    std::unique_ptr<AdLoader> CreateLoader() override;
    void Pump(float unscaledDt) override { queue_.Pump(unscaledDt); }
    size_t pending() const { return queue_.pending(); }

  private:
    class Loader;
    class Video;
    CallbackQueue queue_;
};

// The host bridge with a scripted flag and a scripted failure.
class ScriptedHostBridge : public HostBridge {
  public:
    enum Step { none, openClass, staticField, getPreferences, getBoolean };
    // The host's stored flag; nullopt when the entry is missing.
    std::optional<bool> flag;
    Step failAt = none;

    // Records.
    std::string preferenceFile;
    int mode = -1;
    std::string key;
    // Names of the released handles, in order.
    std::vector<std::string> released;

    Result<HostRef> OpenClass(const std::string& name) override;
    Result<HostRef> StaticField(const HostRef& cls, const std::string& field) override;
    Result<HostRef> GetSharedPreferences(const HostRef& activity, const std::string& file, int mode) override;
    Result<bool> GetBoolean(const HostRef& prefs, const std::string& key, bool fallback) override;
    void Release(const HostRef& ref) override;
};

class ScriptedPlatformSdk : public PlatformSdk {
  public:
    bool startSucceeds = true;
    int startFrames = 1;

    std::vector<PlatformOptions> options;
    int starts = 0;
    bool started = false;
    std::string eventUserId;
    // The event user id the start handed on.
    std::string userIdAtStart;

    void SetOptions(const PlatformOptions& o) override { options.push_back(o); }
    void Start(std::function<void(bool)> done) override;
    void SetEventUserId(const std::string& id) override { eventUserId = id; }
    void Pump(float unscaledDt) override { queue_.Pump(unscaledDt); }

  private:
    CallbackQueue queue_;
};

}  // namespace fh::adsdk
