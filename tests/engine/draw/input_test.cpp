/*
 * Feeds hand-made events to an InputState and checks what it reports within a frame and after the
 * next one starts. BeginFrame clears what lasts a single frame, namely button and key edges, wheel
 * movement, text and ended touches, and keeps what is still held down. It therefore has to come
 * before the events of its frame.
 */
#include "engine/draw/input.h"

#include <gtest/gtest.h>

namespace fh {
namespace {

TEST(Input, ButtonEdgesLastOneFrame) {
    InputState in;
    in.BeginFrame();
    in.MouseButton(0, true);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    in.MouseButton(0, true);  // a repeated press is no new edge
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    in.MouseButton(0, false);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    // Buttons out of range are never pressed.
    in.MouseButton(7, true);
    EXPECT_FALSE(in.GetMouseButton(7));
    EXPECT_FALSE(in.GetMouseButtonDown(-1));
}

TEST(Input, MousePositionHasItsOriginAtTheLowerLeft) {
    InputState in;
    in.SetScreenHeight(720);
    in.MouseMove(100, 20);
    // Flipped with the screen height, 720 - 20 = 700; mousePixel keeps the y that came in.
    EXPECT_EQ(in.mousePosition(), (Vec3{100, 700, 0}));
    EXPECT_EQ(in.mousePixel(), (Vec2{100, 20}));
}

TEST(Input, WheelAxisIsATenthANotchAndLastsOneFrame) {
    InputState in;
    in.BeginFrame();
    in.Wheel(1);
    in.Wheel(2);
    // Notches within a frame add up: (1 + 2) * 0.1 = 0.3. An unknown axis reads 0.
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.3f);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0);
    in.BeginFrame();
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0);
}

TEST(Input, TouchPhasesFollowTheFinger) {
    InputState in;
    in.SetScreenHeight(100);
    in.BeginFrame();
    in.TouchDown(5, 10, 10);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.TouchMove(5, 20, 10);  // moving in the frame it began keeps "began"
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).position, (Vec2{20, 90}));
    in.BeginFrame();
    // With no event for the finger since BeginFrame, it rests.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.TouchDown(9, 50, 50);
    in.TouchMove(5, 30, 10);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
    in.BeginFrame();
    in.TouchUp(5, 30, 10);
    // A lifted finger stays listed for the rest of its frame, so that the end can be seen. The
    // next BeginFrame drops it and finger 9 moves to index 0: an index is no lasting name for a
    // finger, its fingerId is.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touchCount(), 2);
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 9);
    // Events for an unknown finger change nothing.
    in.TouchMove(77, 1, 1);
    in.TouchUp(77, 1, 1);
    EXPECT_EQ(in.touchCount(), 1);
}

TEST(Input, KeysAndTextLastOneFrame) {
    InputState in;
    in.BeginFrame();
    in.KeyEvent(Key::Escape, true);
    // Pieces of text arriving in one frame are joined in order.
    in.TextInput("洛");
    in.TextInput("阳");
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    EXPECT_EQ(in.text(), "洛阳");
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    EXPECT_EQ(in.text(), "");
    in.KeyEvent(Key::Escape, false);
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));
    // Key::None stands for no key and is never recorded as held.
    in.KeyEvent(Key::None, true);
    EXPECT_FALSE(in.GetKey(Key::None));
}

}  // namespace
}  // namespace fh
