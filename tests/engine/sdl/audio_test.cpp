/*
 * Checks how long clips play, using a silent audio system whose clock moves only when Update is
 * called, so a minute of playback needs no waiting. The fixture points the package data folder at
 * a temporary directory. Tests write small WAV files there, or leave the clip out to get the
 * fallback length, then start one of the two sources and step the clock with Advance.
 */
#include "engine/sdl/audio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/temp_dirs.h"

namespace fh {
namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_ / "Music");
        SetPackageDataDir(dir_);
        // Clears the record of messages already logged once, so a clip reported by an earlier test
        // is still counted here.
        Log::ResetOnce();
    }
    // The data folder setting outlives the fixture, so it is put back for later tests.
    void TearDown() override { ResetDataDirs(); }
    // A silent 16-bit mono WAV of `seconds` at 8000 Hz.
    void WriteWav(const std::string& name, float seconds) {
        uint32_t rate = 8000, samples = uint32_t(seconds * float(rate)), bytes = samples * 2;
        std::ofstream f(dir_ / "Music" / name, std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        // The RIFF size is the file size less 8, hence 36 + bytes with a 44-byte header. The two
        // 1s mean PCM and one channel. For 1.5 s there are 12000 samples, or 24000 bytes.
        f.write("RIFF", 4), u32(36 + bytes), f.write("WAVE", 4), f.write("fmt ", 4), u32(16), u16(1), u16(1);
        u32(rate), u32(rate * 2), u16(2), u16(16), f.write("data", 4), u32(bytes);
        std::string zeros(bytes, '\0');
        f.write(zeros.data(), std::streamsize(zeros.size()));
    }
    test::临时目录 tmp_{"audio"};
    // Initialised from tmp_, so it must stay declared after it.
    fs::path dir_ = tmp_.root;
};

// Steps the clock in frames of 1/60 s for `seconds`.
void Advance(AudioSystem& audio, float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none:
    // 1.4 s gives 84 updates.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) audio.Update(1.f / 60.f);
}

TEST_F(AudioTest, MissingClipIsSilencePlayingForSixtySeconds) {
    Log::Capture log;
    AudioSystem audio({.silent = true});
    AudioSource& music = audio.music();
    music.SetClip("Music/不存在的曲子");
    EXPECT_FLOAT_EQ(music.clipLength(), AudioSystem::kMissingClipSeconds);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    Advance(audio, 59.5f);
    EXPECT_TRUE(music.isPlaying());
    Advance(audio, 1.f);
    EXPECT_FALSE(music.isPlaying());
    // Playing it again starts the 60 s over; the missing file was logged once.
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(log.CountContaining("不存在的曲子"), 1u);
}

TEST_F(AudioTest, PauseHoldsTheClockAndStopEndsIt) {
    AudioSystem audio({.silent = true});
    AudioSource& s = audio.jingles();
    s.SetClip("Music/破城");
    s.Play();
    Advance(audio, 10);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // The missing clip lasts 60 s, so it would have ended here if paused time counted.
    Advance(audio, 100);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 10, 0.05f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0);
    // No clip: nothing plays.
    AudioSource& m = audio.music();
    m.Play();
    EXPECT_FALSE(m.isPlaying());
}

TEST_F(AudioTest, ClipFoundWithoutItsExtensionPlaysForItsLength) {
    WriteWav("短.wav", 1.5f);
    AudioSystem audio({.silent = true});
    for (AudioSource* s : {&audio.music(), &audio.jingles()}) {
        s->PlayOneShot("Music/短");
        EXPECT_NEAR(s->clipLength(), 1.5f, 0.02f) << (s == &audio.music() ? "music" : "jingles");
        Advance(audio, 1.4f);
        EXPECT_TRUE(s->isPlaying());
        Advance(audio, 0.2f);
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioTest, ADamagedClipIsSilenceOfTheMissingLengthLoggedOnce) {
    WriteWav("整.wav", 2);
    {
        std::ifstream in(dir_ / "Music" / "整.wav", std::ios::binary);
        std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Thirty bytes end inside the format block, before any samples. The temporary stream
        // closes with the statement, so the file is complete before it is played.
        std::ofstream(dir_ / "Music" / "断.wav", std::ios::binary) << whole.substr(0, 30);
    }
    std::ofstream(dir_ / "Music" / "乱.wav", std::ios::binary) << "RIFF but nothing else of a wave";
    for (const char* path : {"Music/断", "Music/乱"}) {
        Log::Capture log;
        AudioSystem audio({.silent = true});
        for (AudioSource* s : {&audio.music(), &audio.jingles()}) {
            // Two plays on each of two sources make four attempts at one clip.
            for (int i = 0; i < 2; ++i) s->PlayOneShot(path);
            EXPECT_FLOAT_EQ(s->clipLength(), AudioSystem::kMissingClipSeconds) << path;
            EXPECT_TRUE(s->isPlaying()) << path;
        }
        // One line for the clip, however often and on whichever source it plays.
        EXPECT_EQ(log.CountContaining(path), 1u) << path;
        EXPECT_TRUE(log.Contains("声音无法读取")) << path;
        Log::ResetOnce();
    }
}

TEST_F(AudioTest, VolumeIsClamped) {
    AudioSystem audio({.silent = true});
    audio.music().SetVolume(2);
    EXPECT_FLOAT_EQ(audio.music().volume(), 1);
    audio.music().SetVolume(-1);
    EXPECT_FLOAT_EQ(audio.music().volume(), 0);
    EXPECT_EQ(AudioSystem::Current(), &audio);
}

}  // namespace
}  // namespace fh
