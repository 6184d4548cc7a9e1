// The map's input: drags from own cities, taps, pan and zoom with mouse, wheel and touch.

#include "game/battle/input.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/components.h"
#include "engine/draw/gfx.h"
#include "engine/draw/input.h"
#include "engine/draw/view.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/faction_row.h"
#include "game/battle/global.h"

namespace fh {

namespace {

constexpr Color k己色{0, 1, 0, 1};
constexpr Color k敌色{1, 0, 0, 1};
constexpr Color k白{1, 1, 1, 1};
const Vec3 k剑标停放{100, 100, 0};

bool 含(const std::vector<城*>& l, const 城* c) {
    return std::find(l.begin(), l.end(), c) != l.end();
}

地编接口*& 地编() {
    static 地编接口* e = nullptr;
    return e;
}

// Some city other than `except` lies closer than the least distance to w (exactly at it is allowed).
bool 有近城(const 全局& o, Vec2 w, const 城* except) {
    for (const 城* c : o.listC)
        if (c && c != except && Vec2::Distance(c->position().xy(), w) < InputX::k最近距离) return true;
    return false;
}

}  // namespace

void 设置地编(地编接口* e) {
    地编() = e;
}

地编接口* 当前地编() {
    return 地编();
}

void InputX::挂接() {
    全局* o = 全局::O;
    if (!o || o->输入重置) return;
    o->输入重置 = [this] {
        clear经过城();
        所点城 = nullptr;
        按下 = false;
        if (OrthoCamera* cam = 相机()) cam->orthographicSize = 6;
    };
}

void InputX::Start() {
    挂接();
}

void InputX::Awake() {
    O = this;
    设置划线输入(this);
    挂接();
    if (View* v = View::Current()) {
        overlayView_ = v;
        overlay_ = v->AddOverlay([this](gfx::DrawList& dl) { DrawSelectionBox(dl); });
    }
    if (!剑标) {
        剑标 = GameObject::Create("剑标", &gameObject());
        SpriteRenderer* s = 剑标->AddComponent<SpriteRenderer>();
        (*s)->shape = gfx::Shape::Diamond;
        (*s)->size = {0.35f, 0.9f};
        (*s)->color = {0.9f, 0.9f, 0.95f, 1};
        (*s)->sortingOrder = 30;
    }
    剑标->SetPosition(k剑标停放);
}

void InputX::OnDestroy() {
    if (O == this) O = nullptr;
    if (overlayView_ && View::Current() == overlayView_) overlayView_->RemoveOverlay(overlay_);
    overlayView_ = nullptr;
    if (当前划线输入() == this) 设置划线输入(nullptr);
    // The reset hook points at this component: it goes with it.
    if (全局::O) 全局::O->输入重置 = nullptr;
}

InputState* InputX::当前输入() const {
    if (输入) return 输入;
    View* s = View::Current();
    return s ? &s->input() : nullptr;
}

OrthoCamera* InputX::相机() const {
    return cameraX ? cameraX : OrthoCamera::Main();
}

Vec3 InputX::世界点(Vec3 screen) const {
    const OrthoCamera* cam = 相机();
    return cam ? cam->ScreenToWorldPoint(screen) : Vec3{};
}

城* InputX::城在屏幕点(Vec3 screen) const {
    // Only the cities' own shapes are looked at: a troop, a road or a zone over a city never hides it.
    return 相机() ? 城在(世界点(screen)) : nullptr;
}

bool InputX::IsPointerOverUIElement() {
    View* v = View::Current();
    return v && v->input().pointerOverUi();
}

void InputX::高亮(城* c) const {
    if (!c || !c->城体) return;
    const bool 己方 = 全局::O && c->S->所属 == 全局::O->player;
    (*c->城体)->color = 己方 ? k己色 : k敌色;
    (*c->城体)->sortingOrder = 8;
}

void InputX::清除高亮(城* c) const {
    if (!c || !c->城体) return;
    (*c->城体)->color = k白;
    (*c->城体)->sortingOrder = 0;
}

void InputX::clear经过城() {
    for (城* c : 经过城_) 清除高亮(c);
    经过城_.clear();
    清除高亮(目标城_);
    目标城_ = nullptr;
}

void InputX::FitCamera() {
    OrthoCamera* cam = 相机();
    if (!cam) return;
    GameObject& go = cam->gameObject();
    const Vec3 L = cam->ScreenToWorldPoint({0, 0, 0});
    const Vec3 R = cam->ScreenToWorldPoint({float(cam->pixelWidth()), float(cam->pixelHeight()), 0});
    Vec3 p = go.position();
    if (L.x < k左)
        p.x += k左 - L.x;
    else if (R.x > k右)
        p.x -= R.x - k右;
    if (L.y < k下)
        p.y += k下 - L.y;
    else if (R.y > k上)
        p.y -= R.y - k上;
    go.SetPosition(p);
}

void InputX::缩放(float delta, Vec3 screenAnchor) {
    OrthoCamera* cam = 相机();
    if (!cam) return;
    pos = 世界点(screenAnchor);
    cam->orthographicSize = std::clamp(cam->orthographicSize + delta, k最小尺寸, k最大尺寸);
    pos1 = 世界点(screenAnchor);
    cam->gameObject().SetPosition(cam->gameObject().position() + (pos - pos1));
    FitCamera();
}

void InputX::按下处理(Vec3 screen) {
    鼠标按下位置 = screen;
    // The pan starts from the pressed point, not from wherever the pointer was a frame ago (a pen or a
    // touch lands anywhere, and the map must not jump by that distance).
    oldPos = 世界点(screen);
    // A press on a button over a city is the button's: no drag, no pick, no pan, nothing at release.
    按在UI上_ = IsPointerOverUIElement();
    if (按在UI上_) {
        所点城 = nullptr;
        return;
    }
    全局* o = 全局::O;
    if (o && o->mapping) {
        // The editor picks nothing at a press: a city pressed in an earlier battle never blocks its pan.
        所点城 = nullptr;
        return;
    }
    城* c = 城在屏幕点(screen);
    if (c && o && o->player != 0 && c->S->所属 == o->player) {
        按下 = true;
        clear经过城();
        目标城_ = c;
        高亮(c);
    }
    所点城 = c;
}

bool InputX::松开处理(Vec3 screen) {
    按下 = false;
    shouldDrawSelectionBox = false;
    if (按在UI上_) {
        按在UI上_ = false;
        return true;
    }
    全局* o = 全局::O;
    if (!o) return true;
    if (o->gaming) {
        o->划线操作(鼠标按下位置, screen);
    } else if (o->select) {
        if (!hudcall::有HUD()) return true;
        城* c = 城在屏幕点(screen);
        if (!c) return true;
        o->更换选城(c);
        // A neutral city picks nobody, so confirming then does nothing.
        hudcall::地图选国(c->S->所属);
    } else if (o->mapping) {
        if (地编接口* e = 当前地编()) return 编辑松开(*e, screen);
    }
    return true;
}

bool InputX::编辑松开(地编接口& e, Vec3 screen) {
    全局& o = *全局::O;
    if (e.范围开()) 处理城市禁用(鼠标按下位置, screen);
    const bool 在UI = IsPointerOverUIElement();
    const Vec2 w = 世界点(screen).xy();
    if (e.迁移开() && !在UI) {
        城* sel = o.所选城;
        if (有近城(o, w, sel)) return false;
        if (sel) sel->gameObject().SetPosition({w.x, w.y, 0});
    } else if (e.筑城开()) {
        // A release over a button is the button's, never a city under it.
        if (在UI) return true;
        if (有近城(o, w, nullptr)) return false;
        e.新建城市(w);
    } else if (!在UI) {
        if (城* c = 城在屏幕点(screen)) e.更换选城(c);
    }
    return true;
}

void InputX::处理城市禁用(Vec3 start, Vec3 end) {
    全局* o = 全局::O;
    地编接口* e = 当前地编();
    if (!o || !e) return;
    const 选框 box = GetWorldSelectionRect(start, end);
    const Vec2 lo = box.pos, hi = box.pos + box.size;
    // Copied: a toggle never changes the list, but the editor's handlers are free to.
    const std::vector<城*> cities = o->listC;
    for (城* c : cities) {
        if (!c) continue;
        const Vec3 p = c->position();
        if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y) e->逆转禁用(c);
    }
    e->显示势力统计();
    e->更新按钮();
}

选框 InputX::GetWorldSelectionRect(Vec3 start, Vec3 end) const {
    const Vec3 a = 世界点(start), b = 世界点(end);
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {lo, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - lo};
}

选框 InputX::GetSelectionRect(Vec3 start, Vec3 end) const {
    const OrthoCamera* cam = 相机();
    const float h = cam ? float(cam->pixelHeight()) : 0;
    // The pointer's y runs up from the bottom; the overlay's pixels run down from the top.
    const float y0 = h - start.y, y1 = h - end.y;
    return {{std::min(start.x, end.x), std::min(y0, y1)}, {std::fabs(end.x - start.x), std::fabs(y1 - y0)}};
}

void InputX::DrawSelectionBox(gfx::DrawList& dl) const {
    const 全局* o = 全局::O;
    if (!shouldDrawSelectionBox || !o || !o->mapping) return;
    const 选框 r = GetSelectionRect(鼠标按下位置, 指针_);
    dl.PixelFillRect(r.pos, r.size, {0.2f, 0.4f, 1, 0.2f});
    dl.PixelRectOutline(r.pos, r.size, {0, 0, 1, 1});
}

void InputX::按住处理(Vec3 screen) {
    指针_ = screen;
    const Vec3 w = 世界点(screen);
    if (剑标) 剑标->SetPosition({w.x, w.y, 0});
    全局* o = 全局::O;
    if (按下 && o) {
        城* r = 城在屏幕点(screen);
        if (r && o->player != 0 && r != 目标城_ && !o->is同盟(r->S->所属, o->player) && !含(经过城_, r)) {
            城* q = 目标城_;
            if (q && q->S->所属 == o->player)
                经过城_.push_back(q);
            else
                清除高亮(q);
            目标城_ = r;
            高亮(r);
        }
    }
    if (!所点城 && !按在UI上_ && !IsPointerOverUIElement()) {
        const 地编接口* e = o && o->mapping ? 当前地编() : nullptr;
        if (e && e->范围开()) {
            shouldDrawSelectionBox = true;
            return;
        }
        OrthoCamera* cam = 相机();
        if (!cam) return;
        pos1 = w;
        cam->gameObject().SetPosition(cam->gameObject().position() + (oldPos - pos1));
        FitCamera();
    }
}

void InputX::Update(float) {
    全局* o = 全局::O;
    if (!o || !(o->gaming || o->select || o->mapping)) return;
    InputState* in = 当前输入();
    OrthoCamera* cam = 相机();
    if (!in || !cam) return;
    oldPos = nowPos;
    if (in->touchCount() == 0) {
        const Vec3 m = in->mousePosition();
        // A click quicker than a frame brings its press and its release together: both are handled, in
        // the order they came (a button still held was released first, then pressed again).
        const bool down = in->GetMouseButtonDown(0), up = in->GetMouseButtonUp(0);
        const bool 先松 = down && up && in->GetMouseButton(0);
        // The press is looked at where it came: a quick drag has already moved on by the frame's end.
        const Vec3 press = in->mousePressPosition(0);
        if (down && !先松) 按下处理(press);
        if (up && !松开处理(m)) {
            校正相机z();
            return;
        }
        if (先松) 按下处理(press);
        if (in->GetMouseButton(0))
            按住处理(m);
        else if (剑标)
            剑标->SetPosition(k剑标停放);
        const float a = in->GetAxis("Mouse ScrollWheel");
        if (a != 0 && !IsPointerOverUIElement()) {
            const float s = cam->orthographicSize;
            const float d = -8 * a;
            缩放(a > 0 ? std::max(d, k最小尺寸 - s) : std::min(d, k最大尺寸 - s), m);
        }
        nowPos = 世界点(m);
    } else {
        oldPos0 = nowPos0;
        oldPos1 = nowPos1;
        const Touch& t0 = in->GetTouch(0);
        const Vec3 p0{t0.position.x, t0.position.y, 0};
        const bool 双指 = in->touchCount() >= 2 && (in->GetTouch(1).phase == TouchPhase::Moved ||
                                                    in->GetTouch(1).phase == TouchPhase::Stationary);
        if (!双指) {
            switch (t0.phase) {
                case TouchPhase::Began:
                    按下处理(p0);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    if (!松开处理(p0)) {
                        校正相机z();
                        return;
                    }
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    按住处理(p0);
                    break;
            }
            if (t0.phase != TouchPhase::Moved && t0.phase != TouchPhase::Stationary && 剑标)
                剑标->SetPosition(k剑标停放);
        } else {
            const Touch& t1 = in->GetTouch(1);
            const Vec3 p1{t1.position.x, t1.position.y, 0};
            const float d =
                (Vec2::Distance(oldPos0.xy(), oldPos1.xy()) - Vec2::Distance(p0.xy(), p1.xy())) / 50.f;
            const float s = cam->orthographicSize;
            缩放(d < k最小尺寸 - s ? k最小尺寸 - s : std::min(d, k最大尺寸 - s), (p0 + p1) * 0.5f);
        }
        nowPos = 世界点(p0);
        nowPos0 = p0;
        if (in->touchCount() >= 2) nowPos1 = {in->GetTouch(1).position.x, in->GetTouch(1).position.y, 0};
    }
    校正相机z();
}

void InputX::校正相机z() {
    OrthoCamera* cam = 相机();
    if (!cam) return;
    Vec3 c = cam->gameObject().position();
    if (c.z != k相机z) cam->gameObject().SetPosition({c.x, c.y, k相机z});
}

}  // namespace fh
