/*
 * Plays clips through SDL2_mixer while a separate clock decides what counts as playing. A source
 * takes its clip from the shared cache, copies the length, starts its clock and then, if the mixer
 * opened, starts the sound. Update moves both clocks, and the mixer is never asked whether a sound
 * has ended, so the answer does not depend on a device. Update has to be called every frame, or a
 * started clip never ends.
 */
#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/sdl/sdl_init.h"

namespace fh {

namespace {
AudioSystem* g_current = nullptr;
constexpr const char* kExtensions[] = {"", ".ogg", ".wav", ".mp3", ".flac"};
}  // namespace

// Owns the loaded clips and the hold on SDL's audio. The two flags record which start-up steps
// succeeded, so the destructor undoes just those. Clips are freed before Mix_CloseAudio, while the
// mixer is still open.
struct AudioSystem::Impl {
    bool sdlAudio = false;
    bool mixer = false;
    struct Clip {
        Mix_Music* music = nullptr;
        Mix_Chunk* chunk = nullptr;
        float length = 0;
    };
    std::map<std::string, Clip> clips;  // by resource path and kind ("m:" or "c:")

    ~Impl() {
        for (auto& [k, c] : clips) {
            if (c.music) Mix_FreeMusic(c.music);
            if (c.chunk) Mix_FreeChunk(c.chunk);
        }
        if (mixer) Mix_CloseAudio();
        if (sdlAudio) sdl::Release(SDL_INIT_AUDIO);
    }

    static fs::path Find(const std::string& path) {
        fs::path base = PackageDataDir() / fs::path(reinterpret_cast<const char8_t*>(path.c_str()));
        // The empty extension comes first, so a path that already names its file wins. Extensions
        // are appended, not replaced: "a.b" is tried as "a.b.ogg".
        for (const char* ext : kExtensions) {
            fs::path p = base;
            p += ext;
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p;
        }
        return {};
    }

    // Measures a clip when no mixer is open, since SDL_LoadWAV needs no device. Returns seconds,
    // or -1 when the file can't be read as WAV.
    static float WavLength(const fs::path& p) {
        SDL_AudioSpec spec{};
        Uint8* buf = nullptr;
        Uint32 len = 0;
        if (!SDL_LoadWAV(p.string().c_str(), &spec, &buf, &len)) return -1;
        SDL_FreeWAV(buf);
        int bytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * std::max<int>(spec.channels, 1);
        return spec.freq > 0 && bytes > 0 ? float(len) / float(bytes) / float(spec.freq) : -1;
    }

    // The clip for a source; a missing or unreadable clip is silence of kMissingClipSeconds.
    const Clip& Load(const std::string& path, bool stream) {
        // The kind is part of the key because one path can be wanted both as music and as a chunk,
        // which are different mixer objects.
        std::string key = (stream ? "m:" : "c:") + path;
        auto it = clips.find(key);
        if (it != clips.end()) return it->second;
        Clip c;
        c.length = kMissingClipSeconds;
        fs::path file = Find(path);
        if (file.empty()) {
            Log::Once("audio.missing:" + path, "找不到声音: " + path + ", 静音播放 60 秒");
        } else if (mixer && stream) {
            c.music = Mix_LoadMUS(file.string().c_str());
            double d = c.music ? Mix_MusicDuration(c.music) : -1;
            if (d > 0) c.length = float(d);
            if (!c.music) Log::Once("audio.bad:" + path, "声音无法读取: " + path + ": " + Mix_GetError());
        } else if (mixer) {
            c.chunk = Mix_LoadWAV(file.string().c_str());
            int freq = 0, channels = 0;
            Uint16 format = 0;
            // Mix_LoadWAV has converted the samples to the device's format, so the length comes
            // from the opened spec, not the file's. At 44100 Hz in 16-bit stereo, 352800 bytes / 4
            // / 44100 = 2 s.
            if (c.chunk && Mix_QuerySpec(&freq, &format, &channels) && freq > 0) {
                int bytes = SDL_AUDIO_BITSIZE(format) / 8 * std::max(channels, 1);
                c.length = float(c.chunk->alen) / float(bytes) / float(freq);
            }
            if (!c.chunk) Log::Once("audio.bad:" + path, "声音无法读取: " + path + ": " + Mix_GetError());
        } else if (float w = WavLength(file); w >= 0) {
            c.length = w;
        } else {
            Log::Once("audio.bad:" + path, "声音无法读取: " + path + ": " + SDL_GetError());
        }
        // Failures are stored too, so a bad path is searched once per kind. Map nodes stay put, so
        // references handed out earlier survive later inserts.
        return clips.emplace(key, c).first->second;
    }
};

AudioSystem::AudioSystem(AudioOptions options) : impl_(std::make_unique<Impl>()) {
    // Has to be set before the audio subsystem starts, since SDL picks its driver then.
    if (options.silent) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    impl_->sdlAudio = sdl::Acquire(SDL_INIT_AUDIO);
    // SDL's dummy driver sleeps one buffer's length between mixes, and closing waits for that sleep:
    // a short buffer lets a headless run end without a pause. The clips' lengths do not depend on it.
    const int samples = options.silent ? 128 : 1024;
    if (impl_->sdlAudio && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, samples) == 0) {
        impl_->mixer = true;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
        Mix_AllocateChannels(1);
    } else {
        Log::Once("audio.nodevice", std::string("没有音频设备, 静音运行: ") + SDL_GetError());
    }
    music_.reset(new AudioSource(this, -1));
    jingles_.reset(new AudioSource(this, 0));
    // Remembered so that the destructor can make the earlier system current again.
    previous_ = g_current;
    g_current = this;
}

AudioSystem::~AudioSystem() {
    // Playback is halted before impl_ is destroyed and frees the clips' data.
    if (impl_->mixer) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}
bool AudioSystem::hasDevice() const {
    return impl_->mixer;
}

void AudioSystem::Update(float dt) {
    music_->Advance(dt);
    jingles_->Advance(dt);
}

void AudioSource::SetClip(const std::string& path) {
    if (state_ != State::Stopped) Stop();
    clip_ = path;
    length_ = path.empty() ? 0 : system_->impl_->Load(path, channel_ < 0).length;
}

void AudioSource::Play() {
    if (clip_.empty()) return;
    auto& m = *system_->impl_;
    const auto& c = m.Load(clip_, channel_ < 0);
    length_ = c.length;
    elapsed_ = 0;
    state_ = State::Playing;
    // The clock already runs here, so without a mixer the source still counts as playing.
    if (!m.mixer) return;
    if (channel_ < 0 && c.music) {
        Mix_VolumeMusic(int(volume_ * MIX_MAX_VOLUME));
        Mix_PlayMusic(c.music, 0);
    } else if (channel_ >= 0 && c.chunk) {
        Mix_Volume(channel_, int(volume_ * MIX_MAX_VOLUME));
        Mix_PlayChannel(channel_, c.chunk, 0);
    }
}

void AudioSource::PlayOneShot(const std::string& path) {
    SetClip(path);
    Play();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (!system_->impl_->mixer) return;
    if (channel_ < 0)
        Mix_PauseMusic();
    else
        Mix_Pause(channel_);
}

void AudioSource::UnPause() {
    // Only a paused source resumes; a stopped one needs Play().
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (!system_->impl_->mixer) return;
    if (channel_ < 0)
        Mix_ResumeMusic();
    else
        Mix_Resume(channel_);
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    elapsed_ = 0;
    if (!system_->impl_->mixer) return;
    if (channel_ < 0)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(channel_);
}

bool AudioSource::isPlaying() const {
    return state_ == State::Playing && elapsed_ < length_;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (!system_->impl_->mixer) return;
    if (channel_ < 0)
        Mix_VolumeMusic(int(volume_ * MIX_MAX_VOLUME));
    else
        Mix_Volume(channel_, int(volume_ * MIX_MAX_VOLUME));
}

void AudioSource::Advance(float dt) {
    if (state_ != State::Playing || dt <= 0) return;
    elapsed_ += dt;
    // The end is clamped: at 1.99 s of a 2 s clip, a step of 0.016 s gives exactly 2 s and
    // Stopped. time() then shows the full length, whereas after Stop() it shows 0.
    if (elapsed_ >= length_) {
        elapsed_ = length_;
        state_ = State::Stopped;
    }
}

}  // namespace fh
