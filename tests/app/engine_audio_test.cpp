// The battle's music and jingles through the engine's sources: what the game manager plays is what the
// engine plays, for a clip's real length, and the default silent sources are left behind.

#include "app/engine_audio.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/scene.h"
#include "engine/sdl/audio.h"
#include "game/battle/art_paths.h"
#include "game/battle/global.h"
#include "support/temp_dirs.h"

namespace fh::app {
namespace {

class EngineAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_ / "Music");
        SetPackageDataDir(dir_);
        // A 2 s jingle; the music is missing.
        const uint32_t rate = 8000, bytes = rate * 2 * 2;
        std::ofstream f(dir_ / "Music" / u8"破城.wav", std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4), u32(36 + bytes), f.write("WAVE", 4), f.write("fmt ", 4), u32(16), u16(1), u16(1);
        u32(rate), u32(rate * 2), u16(2), u16(16), f.write("data", 4), u32(bytes);
        f << std::string(bytes, '\0');
    }
    void TearDown() override {
        scene.Clear();
        全局::O = nullptr;
        ResetDataDirs();
    }
    Scene scene;
    test::临时目录 tmp_{"engine-audio"};
    fs::path dir_ = tmp_.root;
};

TEST_F(EngineAudioTest, TheManagersSourcesPlayThroughTheEngine) {
    AudioSystem audio({.silent = true});
    GameObject* go = GameObject::Create("全局");
    全局* o = go->AddComponent<全局>();
    音源* silentMusic = o->music;
    接上声音(*o, audio);
    ASSERT_NE(o->music, silentMusic);

    o->music1->Play(std::string(资源::k破城));
    EXPECT_EQ(audio.jingles().clip(), 资源::k破城);
    EXPECT_NEAR(audio.jingles().clipLength(), 2.f, 0.02f);
    EXPECT_TRUE(o->music1->isPlaying());
    for (int i = 0; i < 130; ++i) audio.Update(1.f / 60);
    EXPECT_FALSE(o->music1->isPlaying());  // over after its 2 s, not the missing clip's 60

    o->切歌(2);
    EXPECT_EQ(audio.music().clip(), 资源::k曲目[1]);
    EXPECT_TRUE(o->music->isPlaying());
    o->music->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.music().volume(), 0.25f);
    o->music->Stop();
    EXPECT_FALSE(audio.music().isPlaying());

    // Joined again, the manager takes the new pair and still plays.
    接上声音(*o, audio);
    o->music->Play(std::string(资源::k曲目[0]));
    EXPECT_TRUE(audio.music().isPlaying());
    scene.Frame(0);
    EXPECT_TRUE(o->music->isPlaying());
}

}  // namespace
}  // namespace fh::app
