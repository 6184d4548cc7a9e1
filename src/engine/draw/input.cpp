/*
 * Turns window events into state that holds for one frame. BeginFrame has to run before the
 * events: it clears the edges, which the event methods then set by comparing the new state with
 * the held one. Held buttons and keys, the pointer and live touches carry over between frames. The
 * mouse is kept in pixels and flipped to y up on reading, while touches are flipped on arrival.
 */
#include "engine/draw/input.h"

#include <algorithm>

namespace fh {

void InputState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    keysDown_.fill(false);
    keysUp_.fill(false);
    keysTaken_.fill(false);
    keyEvents_.clear();
    wheel_ = 0;
    text_.clear();
    // Ended touches are gone; the rest stand still until they move.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Only after the erase: set earlier, Stationary would hide the ended touches and they would
    // never leave.
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

void InputState::MouseMove(float px, float py) {
    mouse_ = {px, py};
}

void InputState::MouseButton(int button, bool down) {
    if (button < 0 || button >= kButtons) return;
    size_t b = size_t(button);
    // A repeated down while held makes no new edge and leaves pressedAt_ alone. A click within one
    // frame sets both down_ and up_, with buttons_ false at the end.
    if (down && !buttons_[b]) {
        down_[b] = true;
        pressedAt_[b] = mouse_;
    }
    if (!down && buttons_[b]) up_[b] = true;
    buttons_[b] = down;
}

void InputState::Wheel(float notches) {
    wheel_ += notches;
}

// Skips ended touches, so a finger that lifts and lands again in one frame gets a second entry.
int InputState::FindTouch(int64_t finger) const {
    for (size_t i = 0; i < touches_.size(); ++i)
        if (touches_[i].fingerId == finger && touches_[i].phase != TouchPhase::Ended) return int(i);
    return -1;
}

void InputState::TouchDown(int64_t finger, float px, float py) {
    if (FindTouch(finger) >= 0) return;
    touches_.push_back({finger, ToScreen(px, py), TouchPhase::Began});
}

void InputState::TouchMove(int64_t finger, float px, float py) {
    int i = FindTouch(finger);
    if (i < 0) return;
    Touch& t = touches_[size_t(i)];
    t.position = ToScreen(px, py);
    // A touch keeps "began" for the frame it started in.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void InputState::TouchUp(int64_t finger, float px, float py) {
    int i = FindTouch(finger);
    if (i < 0) return;
    touches_[size_t(i)].position = ToScreen(px, py);
    touches_[size_t(i)].phase = TouchPhase::Ended;
}

void InputState::KeyEvent(Key key, bool down) {
    if (key == Key::None || key >= Key::Count) return;
    size_t k = size_t(key);
    if (down && !keys_[k]) keysDown_[k] = true;
    if (!down && keys_[k]) keysUp_[k] = true;
    keys_[k] = down;
    // Repeats of a held key are listed here too, though they set no edge above.
    keyEvents_.emplace_back(key, down);
}

bool InputState::TakeKeyDown(Key k) {
    if (k == Key::None || k >= Key::Count) return false;
    const size_t i = size_t(k);
    if (!keysDown_[i] || keysTaken_[i]) return false;
    keysTaken_[i] = true;
    return true;
}

void InputState::TextInput(const std::string& utf8) {
    text_ += utf8;
}

bool InputState::GetMouseButton(int b) const {
    return b >= 0 && b < kButtons && buttons_[size_t(b)];
}
bool InputState::GetMouseButtonDown(int b) const {
    return b >= 0 && b < kButtons && down_[size_t(b)];
}
bool InputState::GetMouseButtonUp(int b) const {
    return b >= 0 && b < kButtons && up_[size_t(b)];
}

Vec3 InputState::mousePosition() const {
    Vec2 s = ToScreen(mouse_.x, mouse_.y);
    return {s.x, s.y, 0};
}

Vec3 InputState::mousePressPosition(int b) const {
    if (b < 0 || b >= kButtons) return mousePosition();
    Vec2 s = ToScreen(pressedAt_[size_t(b)].x, pressedAt_[size_t(b)].y);
    return {s.x, s.y, 0};
}

float InputState::GetAxis(const std::string& name) const {
    // Two notches in one frame add up and read as 0.2; other names read 0.
    if (name == "Mouse ScrollWheel") return wheel_ * kWheelPerNotch;
    return 0;
}

}  // namespace fh
