/*
 * Runs the stage at a fixed frame time and feeds it scripted input. A script is a list of events
 * stamped with frame numbers, built by chained calls or parsed from text through those same calls.
 * On a step, the runner opens the frame's input, applies the events stamped with the stage's
 * current frame number, then runs the frame. Events of one frame are delivered in the order they
 * were added, so the builders add a pointer move before the press or wheel that depends on it.
 */
#include "engine/headless/headless.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace fh::headless {

InputScript& InputScript::Add(Event e) {
    events_.push_back(std::move(e));
    return *this;
}

// The move comes first because Down and Up hand the input only a button, not a position.
InputScript& InputScript::Click(int64_t frame, Vec2 at, int button) {
    Add({frame, Kind::Move, at});
    Add({frame, Kind::Down, at, button});
    return Add({frame + 1, Kind::Up, at, button});
}

InputScript& InputScript::Drag(int64_t frame, Vec2 from, Vec2 to, int frames, int button) {
    // At least one frame, so the division below is never by zero.
    frames = std::max(frames, 1);
    Add({frame, Kind::Move, from});
    Add({frame, Kind::Down, from, button});
    for (int i = 1; i <= frames; ++i) {
        // Starting at i = 1 ends the moves exactly on the target. A drag at frame 10 from x = 0 to
        // 100 over 4 frames moves to 25, 50, 75 and 100 at frames 11 to 14 and releases at 15.
        float t = float(i) / float(frames);
        Add({frame + i, Kind::Move, from + (to - from) * t});
    }
    return Add({frame + frames + 1, Kind::Up, to, button});
}

InputScript& InputScript::MoveMouse(int64_t frame, Vec2 to) {
    return Add({frame, Kind::Move, to});
}

InputScript& InputScript::Wheel(int64_t frame, Vec2 at, float notches) {
    Add({frame, Kind::Move, at});
    Event e{frame, Kind::Wheel, at};
    e.wheel = notches;
    return Add(std::move(e));
}

InputScript& InputScript::Type(int64_t frame, std::string utf8) {
    Event e{frame, Kind::Text, {}};
    e.text = std::move(utf8);
    return Add(std::move(e));
}

InputScript& InputScript::Press(int64_t frame, Key key) {
    Event d{frame, Kind::KeyDown, {}};
    d.key = key;
    // Add takes its event by value, so d can be changed and added again as the release.
    Add(d);
    d.frame = frame + 1;
    d.kind = Kind::KeyUp;
    return Add(d);
}

InputScript& InputScript::Tap(int64_t frame, Key key) {
    Event e{frame, Kind::KeyDown, {}};
    e.key = key;
    Add(e);
    e.kind = Kind::KeyUp;
    return Add(e);
}

InputScript& InputScript::TouchDrag(int64_t frame, int64_t finger, Vec2 from, Vec2 to, int frames) {
    frames = std::max(frames, 1);
    Event e{frame, Kind::TouchDown, from};
    e.finger = finger;
    // One event is edited and added repeatedly, which keeps the same finger id from touch to lift.
    Add(e);
    for (int i = 1; i <= frames; ++i) {
        e.frame = frame + i;
        e.kind = Kind::TouchMove;
        e.at = from + (to - from) * (float(i) / float(frames));
        Add(e);
    }
    e.frame = frame + frames + 1;
    e.kind = Kind::TouchUp;
    e.at = to;
    return Add(e);
}

namespace {
std::optional<Key> KeyByName(std::string_view name) {
    static const std::pair<std::string_view, Key> kNames[] = {
        {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
        {"Delete", Key::Delete}, {"Tab", Key::Tab},     {"Space", Key::Space},
        {"Left", Key::Left},     {"Right", Key::Right}, {"Up", Key::Up},
        {"Down", Key::Down},     {"Plus", Key::Plus},   {"Minus", Key::Minus},
    };
    for (auto [n, k] : kNames)
        if (n == name) return k;
    // Accepts F1 to F12 and refuses F0, F13 or F1x. The sum needs the function keys to be
    // consecutive in Key. Names are matched with their exact case.
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 12)
            return Key(int(Key::F1) + n - 1);
    }
    return std::nullopt;
}

std::optional<float> Number(const std::string& word) {
    float v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be a number, so "1.5x" fails; the finite check turns away "inf" and
    // "nan", which from_chars accepts.
    if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

Result<InputScript> InputScript::Parse(std::string_view text, float frameTime) {
    // Written as a negation so that NaN is refused too.
    if (!(frameTime > 0)) return Err("帧时间必须大于 0");
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int no = 1; std::getline(lines, line); ++no) {
        // The cut happens before the verb is read, so a '#' also ends the text of a type line.
        // Blank and comment lines still count toward the line number in errors.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string verb;
        if (!(in >> verb)) continue;
        auto bad = [&](const std::string& why) {
            return Err("脚本第 " + std::to_string(no) + " 行: " + why);
        };
        std::vector<float> nums;
        std::string rest;
        // Fills nums with the required values and up to the optional count, then reports a
        // shortage or leftover words. An empty result means success. For drag, 5 and 1 accept five
        // or six numbers.
        auto numbers = [&](size_t need, size_t optional) -> std::optional<Error> {
            std::string w;
            while (nums.size() < need + optional && in >> w) {
                auto v = Number(w);
                if (!v) return bad("\"" + w + "\" 不是数字");
                nums.push_back(*v);
            }
            if (nums.size() < need) return bad(verb + " 需要 " + std::to_string(need) + " 个数");
            if (in >> w) return bad("多余的内容 \"" + w + "\"");
            return std::nullopt;
        };
        auto frameAt = [&](float seconds) {
            // Rounds to the nearest frame because the float frame time is not exact: 0.5 s over
            // 1/60 comes out just under 30, and truncation would give 29.
            return int64_t(std::llround(double(seconds) / double(frameTime)));
        };
        if (verb == "type" || verb == "key") {
            std::string t;
            if (!(in >> t) || !Number(t)) return bad(verb + " 需要时间");
            // The rest of the line is taken whole to keep spaces inside the text; only the ends
            // are trimmed, including the '\r' of Windows line endings.
            std::getline(in, rest);
            rest.erase(0, rest.find_first_not_of(" \t"));
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
                rest.pop_back();
            nums.push_back(*Number(t));
            if (rest.empty()) return bad(verb + " 需要" + (verb == "type" ? "文字" : "按键名"));
        } else if (verb == "click") {
            if (auto e = numbers(3, 0)) return *e;
        } else if (verb == "drag") {
            if (auto e = numbers(5, 1)) return *e;
        } else if (verb == "wheel") {
            if (auto e = numbers(4, 0)) return *e;
        } else {
            return bad("未知的动作 \"" + verb + "\"");
        }
        // Every verb that gets here has its time in nums[0].
        if (nums[0] < 0) return bad("时间不能为负");
        int64_t f = frameAt(nums[0]);
        if (verb == "click") {
            script.Click(f, {nums[1], nums[2]});
        } else if (verb == "drag") {
            float secs = nums.size() > 5 ? nums[5] : 0.5f;
            if (secs < 0) return bad("拖动时长不能为负");
            // A duration that rounds to 0 frames still becomes one; without a duration the drag
            // takes half a second, 30 frames at 1/60.
            script.Drag(f, {nums[1], nums[2]}, {nums[3], nums[4]}, int(std::max<int64_t>(1, frameAt(secs))));
        } else if (verb == "wheel") {
            script.Wheel(f, {nums[1], nums[2]}, nums[3]);
        } else if (verb == "type") {
            script.Type(f, rest);
        } else {
            auto k = KeyByName(rest);
            if (!k) return bad("未知的按键 \"" + rest + "\"");
            script.Press(f, *k);
        }
    }
    // Reached only when every line was good; an error returns early and the partly built script is
    // dropped.
    return script;
}

void InputScript::Apply(int64_t frame, InputState& in) const {
    for (const Event& e : events_) {
        // Frames must match exactly, and the list need not be sorted by frame. Nothing is
        // consumed, so the same script can be applied again from the start.
        if (e.frame != frame) continue;
        switch (e.kind) {
            case Kind::Move:
                in.MouseMove(e.at.x, e.at.y);
                break;
            case Kind::Down:
                in.MouseButton(e.button, true);
                break;
            case Kind::Up:
                in.MouseButton(e.button, false);
                break;
            case Kind::Wheel:
                in.Wheel(e.wheel);
                break;
            case Kind::Text:
                in.TextInput(e.text);
                break;
            case Kind::KeyDown:
                in.KeyEvent(e.key, true);
                break;
            case Kind::KeyUp:
                in.KeyEvent(e.key, false);
                break;
            case Kind::TouchDown:
                in.TouchDown(e.finger, e.at.x, e.at.y);
                break;
            case Kind::TouchMove:
                in.TouchMove(e.finger, e.at.x, e.at.y);
                break;
            case Kind::TouchUp:
                in.TouchUp(e.finger, e.at.x, e.at.y);
                break;
        }
    }
}

// Events may be added in any frame order, so the last one in the list need not be the latest.
int64_t InputScript::lastFrame() const {
    int64_t last = -1;
    for (const Event& e : events_) last = std::max(last, e.frame);
    return last;
}

Result<std::unique_ptr<Runner>> Runner::Create(Options o) {
    if (!(o.frameTime > 0)) return Err("帧时间必须大于 0");
    // Stays null without offscreen drawing; SavePng uses that to refuse.
    std::unique_ptr<Canvas> canvas;
    if (o.offscreen) {
        auto c = Canvas::OpenOffscreen(o.width, o.height);
        if (!c) return c.error();
        canvas = std::move(c.value());
    }
    StageOptions so;
    so.width = o.width;
    so.height = o.height;
    so.audio.silent = true;
    auto stage = std::make_unique<Stage>(std::move(canvas), so);
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<Runner>(new Runner(o, std::move(stage)));
}

void Runner::Step(const std::function<float(float)>& update) {
    // Input is opened first, then the script's events go in, and the frame runs last so that it
    // sees them.
    stage_->BeginInput();
    script_.Apply(stage_->frames(), stage_->input());
    stage_->Frame(options_.frameTime, update);
}

void Runner::Run(int64_t frames, const std::function<float(float)>& update) {
    for (int64_t i = 0; i < frames; ++i) Step(update);
}

Result<void> Runner::SavePng(const fs::path& path) const {
    if (!stage_->canvas()) return Err("没有离屏画布, 无法截图");
    return stage_->canvas()->SavePng(path);
}

}  // namespace fh::headless
