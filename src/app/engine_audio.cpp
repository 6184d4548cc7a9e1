#include "app/engine_audio.h"

#include "engine/sdl/audio.h"
#include "game/battle/global.h"

namespace fh::app {

namespace {

// The battle's view of one engine source: a clip by resource path, played from the start.
class 引擎音源 final : public 音源 {
  public:
    explicit 引擎音源(AudioSource& s) : s_(s) {}
    void Play(const std::string& clip) override {
        音源::Play(clip);
        s_.SetClip(clip);
        s_.Play();
    }
    void PlayOneShot(const std::string& clip) override { s_.PlayOneShot(clip); }
    void Stop() override {
        音源::Stop();
        s_.Stop();
    }
    void Pause() override {
        音源::Pause();
        s_.Pause();
    }
    void UnPause() override {
        音源::UnPause();
        s_.UnPause();
    }
    bool isPlaying() const override { return s_.isPlaying(); }
    void SetVolume(float v) override {
        音源::SetVolume(v);
        s_.SetVolume(v);
    }

  private:
    AudioSource& s_;
};

// Lives on the game manager's object, so the sources go with the manager that points at them.
class 声音接头 final : public Component {
  public:
    explicit 声音接头(AudioSystem& audio) : music(audio.music()), jingles(audio.jingles()) {}
    引擎音源 music, jingles;
};

}  // namespace

void 接上声音(全局& o, AudioSystem& audio) {
    if (auto* old = o.gameObject().GetComponent<声音接头>()) Destroy(old);
    auto* j = o.gameObject().AddComponent<声音接头>(audio);
    o.music = &j->music;
    o.music1 = &j->jingles;
}

}  // namespace fh::app
