#include "engine/headless/headless.h"

#include <algorithm>

namespace fh::headless {

InputScript& InputScript::Add(Event e) {
    events_.push_back(std::move(e));
    return *this;
}

InputScript& InputScript::Click(int64_t frame, Vec2 at, int button) {
    Add({frame, Kind::Move, at});
    Add({frame, Kind::Down, at, button});
    return Add({frame + 1, Kind::Up, at, button});
}

InputScript& InputScript::Drag(int64_t frame, Vec2 from, Vec2 to, int frames, int button) {
    frames = std::max(frames, 1);
    Add({frame, Kind::Move, from});
    Add({frame, Kind::Down, from, button});
    for (int i = 1; i <= frames; ++i) {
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
    Add(d);
    d.frame = frame + 1;
    d.kind = Kind::KeyUp;
    return Add(d);
}

InputScript& InputScript::TouchDrag(int64_t frame, int64_t finger, Vec2 from, Vec2 to, int frames) {
    frames = std::max(frames, 1);
    Event e{frame, Kind::TouchDown, from};
    e.finger = finger;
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

void InputScript::Apply(int64_t frame, InputState& in) const {
    for (const Event& e : events_) {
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

int64_t InputScript::lastFrame() const {
    int64_t last = -1;
    for (const Event& e : events_) last = std::max(last, e.frame);
    return last;
}

Result<std::unique_ptr<Runner>> Runner::Create(Options o) {
    if (!(o.frameTime > 0)) return Err("帧时间必须大于 0");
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
    return std::unique_ptr<Runner>(new Runner(o, std::move(stage)));
}

void Runner::Step(const std::function<float(float)>& update) {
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
