// The window's event translation and device hooks, on SDL's offscreen video driver (no display needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/device.h"
#include "engine/draw/input.h"
#include "engine/sdl/canvas.h"

namespace fh {
namespace {

// Each test gets a fresh 320 by 200 window with an empty event queue, so the input state it reads
// comes from the events it pushes.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must precede OpenWindow: SDL reads this variable when its video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto c = Canvas::OpenWindow({.title = "测试", .width = 320, .height = 200, .vsync = false});
        ASSERT_TRUE(c) << c.message();
        canvas = std::move(c.value());
        // Opening a window queues events of its own. They are pumped in first and then flushed, or
        // the first PollEvents of a test would see them too.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        canvas.reset();
        // Device is reached through static calls, so a sleep timeout set by one test would
        // otherwise outlive its fixture.
        Device::ResetForTesting();
        unsetenv("SDL_VIDEODRIVER");
    }
    // SDL_PushEvent copies the event and returns 1 once it is queued. The assertion leaves only
    // Push on failure; the calling test runs on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    std::unique_ptr<Canvas> canvas;
};

TEST_F(WindowTest, EventsBecomeTheInputState) {
    ASSERT_FALSE(canvas->offscreen());
    EXPECT_EQ(canvas->width(), 320);
    InputState in;
    in.BeginFrame();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    // SDL counts y down from the top and the input state counts up from the bottom: 200 - 50 gives
    // the 150 expected below.
    e.button.x = 30, e.button.y = 50;
    Push(e);
    // A mouse event SDL made up from a touch is not the mouse.
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;
    Push(e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1, e.wheel.preciseY = 1;
    Push(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    // Finger positions are fractions of the window: 0.5 × 320 = 160 across, and 0.25 × 200 = 50
    // from the top, which is 150 from the bottom.
    e.tfinger.fingerId = 4, e.tfinger.x = 0.5f, e.tfinger.y = 0.25f;
    Push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    Push(e);
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "曹操", sizeof(e.text.text));
    Push(e);
    EXPECT_TRUE(canvas->PollEvents(in));
    // SDL's right button is number 3, but the input state knows it as 1, with 0 for the left.
    EXPECT_TRUE(in.GetMouseButtonDown(1));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_EQ(in.mousePosition(), (Vec3{30, 150, 0}));
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.1f);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{160, 150}));
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_EQ(in.text(), "曹操");
    e = {};
    e.type = SDL_QUIT;
    Push(e);
    EXPECT_FALSE(canvas->PollEvents(in));
}

TEST_F(WindowTest, TheSpeedKeysAndF11WhichSwitchesFullScreen) {
    InputState in;
    // Press and release arrive in one poll, so GetKeyDown has to report a key that is already up
    // again.
    auto key = [&](SDL_Keycode k) {
        in.BeginFrame();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        Push(e);
        e.type = SDL_KEYUP;
        Push(e);
        EXPECT_TRUE(canvas->PollEvents(in));
    };
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    for (const Case k : {Case{SDLK_PLUS, Key::Plus}, Case{SDLK_EQUALS, Key::Plus}, Case{SDLK_KP_PLUS, Key::Plus},
                         Case{SDLK_MINUS, Key::Minus}, Case{SDLK_KP_MINUS, Key::Minus}}) {
        key(k.sym);
        EXPECT_TRUE(in.GetKeyDown(k.key)) << k.sym;
    }
    ASSERT_FALSE(canvas->fullscreen());
    key(SDLK_F11);
    EXPECT_TRUE(in.GetKeyDown(Key::F11)) << "the game sees the key too";
    EXPECT_TRUE(canvas->fullscreen());
    // A second press switches back; the release that follows each press must not switch anything.
    key(SDLK_F11);
    EXPECT_FALSE(canvas->fullscreen());
}

TEST_F(WindowTest, KeepAwakeTurnsTheScreenSaverOffAndBack) {
    Device::SetSleepTimeout(Device::kNeverSleep);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Device::RestoreSleepTimeout();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    EXPECT_EQ(Device::SleepTimeout(), Device::kSystemSetting);
}

TEST_F(WindowTest, DrawsAndReadsBackLikeTheOffscreenCanvas) {
    gfx::Camera cam;
    cam.SetViewport(320, 200);
    gfx::DrawList dl;
    dl.PixelFillRect({10, 10}, {20, 20}, {0, 1, 0, 1});
    canvas->Clear({0, 0, 0, 1});
    canvas->Draw(dl, cam);
    auto px = canvas->ReadPixels();
    ASSERT_EQ(px.size(), 320u * 200u * 4u);
    // Four bytes a pixel, row by row: (15 × 320 + 15) × 4 = 19260 is the red byte of pixel (15,
    // 15), inside the filled rectangle, and the next byte is its green.
    size_t i = (size_t(15) * 320 + 15) * 4;
    EXPECT_EQ(px[i + 1], 255);
    EXPECT_EQ(px[i], 0);
    canvas->Present();
}

}  // namespace
}  // namespace fh
