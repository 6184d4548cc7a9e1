/*
 * Provides a stepper, a button with a changeable label, and per-frame behaviours that scale, turn,
 * hide or place their target. Those derived from 界面行为 ask ui() anew in each Update, since it is
 * null when no element is tied: 大小调整 and 自动关闭 then act on their own object, while 跟随显示 does
 * nothing.
 */
#include "ui/presentation/small_behaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/components.h"
#include "engine/widgets/ui_layer.h"
#include "ui/theme.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

// ---------------------------------------------------------------- 变字Button

namespace {

// Whether `w` is still this widget or one of its descendants (compared, never read).
bool 在下面(const Widget& root, const Widget* w) {
    if (&root == w) return true;
    for (std::size_t i = 0; i < root.child_count(); ++i)
        if (在下面(*root.child(i), w)) return true;
    return false;
}

widgets::Label* 首个文字(Widget& w) {
    if (auto* l = dynamic_cast<widgets::Label*>(&w)) return l;
    for (std::size_t i = 0; i < w.child_count(); ++i) {
        Widget* c = w.child(i);
        if (!c->active() || c->destroyed()) continue;
        if (auto* l = 首个文字(*c)) return l;
    }
    return nullptr;
}

}  // namespace

widgets::Label* 变字Button::Text() {
    // Membership is checked first: a label no longer under the button may have been deleted, so
    // destroyed() may only be asked once 在下面 has found it.
    if (_cachedText && !(在下面(*this, _cachedText) && !_cachedText->destroyed())) _cachedText = nullptr;
    if (!_cachedText) _cachedText = 首个文字(*this);
    return _cachedText;
}

void 变字Button::Set(std::string_view text) {
    if (widgets::Label* l = Text()) l->set_text(text);
}

// ---------------------------------------------------------------- 调整项

调整项::调整项(std::string name) : Widget(std::move(name)) {
    set_size({220, 48});
    左 = th::按钮(*this, "左", "＜", th::赭, th::字中);
    左->SetAnchors({0, 0}, {0, 1});
    左->set_pivot({0, 0.5f});
    左->set_size({48, 0});
    右 = th::按钮(*this, "右", "＞", th::赭, th::字中);
    右->SetAnchors({1, 0}, {1, 1});
    右->set_pivot({1, 0.5f});
    右->set_size({48, 0});
    word = th::文字(*this, "word", "0", th::字中, th::纸);
    word->SetAnchors({0, 0}, {1, 1});
    word->set_size({-104, 0});
    word->set_h_align(widgets::HAlign::kCenter);
    word->set_v_align(widgets::VAlign::kMiddle);
    word->set_wrap(false);
    // Wired at once: a widget has no first frame of its own.
    左->on_click.AddListener([this] { Re(v - 1); });
    右->on_click.AddListener([this] { Re(v + 1); });
    Re(v);
}

void 调整项::Init(int x, int min_, int max_, std::optional<std::vector<std::string>> l) {
    显 = std::move(l);
    min = min_;
    max = max_;
    Re(x);
}

// The buttons pass v - 1 and v + 1 unchecked, so a press at a bound shows the bound again: after
// Init(1, 1, 5), 左 asks for 0 and gets 1. A value outside 显's indices is shown as a number.
void 调整项::Re(int x) {
    v = x < min ? min : x > max ? max : x;
    if (!word) return;
    if (显 && v >= 0 && static_cast<std::size_t>(v) < 显->size())
        word->set_text((*显)[static_cast<std::size_t>(v)]);
    else
        word->set_text(std::to_string(v));
}

// ---------------------------------------------------------------- 大小调整

namespace {
OrthoCamera* 相机(const ComponentRef<OrthoCamera>& c) {
    if (OrthoCamera* cam = c.get()) return cam;
    return OrthoCamera::Main();
}
}  // namespace

void 大小调整::Start() {
    if (!CameraX.get()) CameraX = ComponentRef<OrthoCamera>(OrthoCamera::Main());
    // A 缩放y of 0 means uniform scaling; this is settled once, in Start.
    if (缩放y == 0) 缩放y = 缩放x;
}

void 大小调整::Update(float) {
    OrthoCamera* cam = 相机(CameraX);
    if (!cam) return;
    // At the default limits size 9 with 缩放x 2 gives a scale of 3, and size 20 counts as 12 and
    // gives 4.
    const float s = std::clamp(cam->orthographicSize, MIN, MAX);
    // The divisor is 6 (the map's home zoom), not MIN.
    const float x = 缩放x * s / 6, y = 缩放y * s / 6;
    if (Widget* w = ui())
        w->set_scale(Vec2{x, y});
    else
        gameObject().SetLocalScale({x, y, 1});
}

// ---------------------------------------------------------------- 旋转

void 旋转::Update(float dt) {
    gameObject().SetLocalRotation(gameObject().localRotation() + speed * dt);
}

// ---------------------------------------------------------------- 自动关闭

void 自动关闭::Update(float dt) {
    Widget* w = ui();
    // While the element or one of its parents is hidden the clock stops and t keeps its value; t
    // returns to 0 here only when the time runs out.
    if (w && !w->ActiveInHierarchy()) return;
    t += dt;
    if (t <= life) return;
    t = 0;
    if (w)
        w->SetActive(false);
    else
        gameObject().SetActive(false);
}

// ---------------------------------------------------------------- 跟随显示

void 跟随显示::Update(float) {
    GameObject* tg = target.get();
    Widget* w = ui();
    if (!tg || !w) return;
    if (!Camera.get()) Camera = ComponentRef<OrthoCamera>(OrthoCamera::Main());
    OrthoCamera* cam = Camera.get();
    if (!cam) return;
    const Vec3 s = cam->WorldToScreenPoint(tg->position() + 偏移);
    // Screen points count y from the bottom; widgets from the top.
    Vec2 want{-100, -100};
    // On a screen 720 pixels high, a point 500 from the bottom lands 220 from the top.
    if (s.y >= 180) want = {s.x, static_cast<float>(cam->pixelHeight()) - s.y};
    const widgets::Rect now = w->ScreenRect();
    const Vec2 pivot{now.x + w->pivot().x * now.w, now.y + w->pivot().y * now.h};
    Vec2 scale{1, 1};
    if (Widget* p = w->parent()) scale = p->ScreenScale();
    if (scale.x == 0 || scale.y == 0) return;
    // The gap between wanted and present pivot is in screen pixels, the position in the parent's
    // units: 30 pixels under a parent scaled 1.5 make a move of 20.
    w->set_position(w->position() + Vec2{(want.x - pivot.x) / scale.x, (want.y - pivot.y) / scale.y});
}

}  // namespace fh::ui
