// Two audio sources (music and jingles) over SDL2_mixer. Whether a source is playing is kept on our own
// clock of real frame time, so a missing clip or a machine without sound is silence that still plays for
// the clip's length (a missing clip counts as 60 s): the game's music changes, which draw random
// numbers, then come at the same moments in a window and headless.
#pragma once

#include <memory>
#include <string>

#include "engine/core/files.h"

namespace fh {

class AudioSystem;

class AudioSource {
  public:
    // A clip by resource path under the package data folder ("Music/破城"; the extension is found).
    void SetClip(const std::string& path);
    const std::string& clip() const { return clip_; }
    void Play();  // from the start, also when already playing
    void Pause();
    void UnPause();
    void Stop();
    // Plays `path` once from the start (the jingle source's use).
    void PlayOneShot(const std::string& path);
    bool isPlaying() const;
    float volume() const { return volume_; }
    void SetVolume(float v);
    float time() const { return elapsed_; }
    float clipLength() const { return length_; }

  private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    AudioSource(AudioSystem* system, int channel) : system_(system), channel_(channel) {}
    void Advance(float dt);

    AudioSystem* system_;
    int channel_;  // -1: the music stream, else a mixer channel
    std::string clip_;
    float length_ = 0;
    float elapsed_ = 0;
    float volume_ = 1;
    State state_ = State::Stopped;
};

struct AudioOptions {
    // Headless: SDL's dummy audio driver, so clips are measured but never heard.
    bool silent = false;
};

class AudioSystem {
  public:
    static constexpr float kMissingClipSeconds = 60;

    explicit AudioSystem(AudioOptions options = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    // The living audio system, or null.
    static AudioSystem* Current();

    AudioSource& music() { return *music_; }
    AudioSource& jingles() { return *jingles_; }
    bool hasDevice() const;
    // Advances the sources' clocks by real (unscaled) frame time.
    void Update(float unscaledDt);

    struct Impl;

  private:
    friend class AudioSource;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<AudioSource> music_, jingles_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace fh
