// The input state the game polls each frame: mouse, wheel, touches, keys and typed text. The window (or
// the headless script) feeds events in; queries answer for the current frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/gfx.h"

namespace fh {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t fingerId = 0;
    Vec2 position;  // screen point, origin lower left
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game and the text fields use, independent of SDL's codes.
enum class Key : uint8_t {
    None,
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Space,
    Plus,   // "+" and "=" of the main keys, "+" of the keypad
    Minus,  // "-" of the main keys and of the keypad
    LeftCtrl,
    RightCtrl,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    A,
    C,
    V,
    X,
    Y,
    Z,
    R,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Count
};

class InputState {
  public:
    static constexpr int kButtons = 3;  // 0 left, 1 right, 2 middle
    // One wheel notch is this much on the "Mouse ScrollWheel" axis.
    static constexpr float kWheelPerNotch = 0.1f;

    // Called once before the frame's events: clears the per-frame edges, settles touches.
    void BeginFrame();
    void SetScreenHeight(int height) { screenHeight_ = height; }
    int screenHeight() const { return screenHeight_; }

    // Events, in pixel coordinates (origin upper left) as windows report them.
    void MouseMove(float px, float py);
    void MouseButton(int button, bool down);
    void Wheel(float notches);
    void TouchDown(int64_t finger, float px, float py);
    void TouchMove(int64_t finger, float px, float py);
    void TouchUp(int64_t finger, float px, float py);
    void KeyEvent(Key key, bool down);
    void TextInput(const std::string& utf8);
    void Focus(bool focused) { focused_ = focused; }
    // Whether the pointer is over the UI (a widget under it, or a press that began on one): the UI host
    // says so each frame before the scene runs, so the map takes no press meant for the HUD.
    void SetPointerOverUi(bool over) { overUi_ = over; }

    // Queries for the current frame.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec3 mousePosition() const;  // screen point, origin lower left, z = 0
    // Where the button last went down, as mousePosition() gives it: the pointer may have moved on by the
    // time the frame reads it.
    Vec3 mousePressPosition(int button) const;
    Vec2 mousePixel() const { return mouse_; }
    float GetAxis(const std::string& name) const;  // "Mouse ScrollWheel"
    float wheelNotches() const { return wheel_; }
    int touchCount() const { return int(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(size_t(i)); }
    bool GetKey(Key k) const { return keys_[size_t(k)]; }
    bool GetKeyDown(Key k) const { return keysDown_[size_t(k)]; }
    bool GetKeyUp(Key k) const { return keysUp_[size_t(k)]; }
    // GetKeyDown for the first caller of the frame only: a press that one control took is not taken
    // again by another read later in the same frame.
    bool TakeKeyDown(Key k);
    const std::string& text() const { return text_; }
    bool focused() const { return focused_; }
    bool pointerOverUi() const { return overUi_; }
    // Edges of keys this frame, in order (for the UI host).
    const std::vector<std::pair<Key, bool>>& keyEvents() const { return keyEvents_; }

  private:
    Vec2 ToScreen(float px, float py) const { return {px, float(screenHeight_) - py}; }
    int FindTouch(int64_t finger) const;

    int screenHeight_ = 720;
    Vec2 mouse_{-1, -1};
    std::array<Vec2, kButtons> pressedAt_{};
    std::array<bool, kButtons> buttons_{}, down_{}, up_{};
    float wheel_ = 0;
    std::vector<Touch> touches_;
    std::array<bool, size_t(Key::Count)> keys_{}, keysDown_{}, keysUp_{}, keysTaken_{};
    std::vector<std::pair<Key, bool>> keyEvents_;
    std::string text_;
    bool focused_ = true;
    bool overUi_ = false;
};

}  // namespace fh
