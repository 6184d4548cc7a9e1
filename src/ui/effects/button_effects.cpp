/*
 * Drives button and picture effects by writing named parameters into widget materials, from
 * pointer events, from the pointer's position each frame, or from tweens. A Start prepares the
 * material and registers listeners; the handlers then replace the running tween with a new one.
 * Tweens made here for an effect carry its 标签(), so 补间特效 can end them together when the effect or
 * its widget goes. The 加 functions at the end select the shader effect on a button and attach the
 * matching object.
 */
#include "ui/effects/button_effects.h"

#include <algorithm>

#include "engine/widgets/ui_layer.h"
#include "ui/effects/pointer.h"

namespace fh::ui {

using widgets::Material;
using widgets::Vec4;

namespace {

// The image's own copy of its material.
std::shared_ptr<Material> 自己的材质(widgets::Widget* w) {
    // A widget that is not an image gives null, and the callers then leave the effect idle. The
    // own copy keeps one button's animation from showing on others that share the material.
    auto* img = dynamic_cast<widgets::Image*>(w);
    if (!img) return nullptr;
    img->OwnMaterial();
    return img->material();
}

// The closures hold the material by shared_ptr, so it lives as long as the tween does.
Tween 浮点(const std::shared_ptr<Material>& m, const char* key, float end, float duration) {
    return Tweens::To([m, key] { return m->GetFloat(key); }, [m, key](float v) { m->SetFloat(key, v); }, end,
                      duration);
}

Tween 颜色(const std::shared_ptr<Material>& m, const char* key, Color end, float duration) {
    return Tweens::To([m, key] { return m->GetColor(key); }, [m, key](Color v) { m->SetColor(key, v); }, end,
                      duration);
}

Vec4 点(Vec2 p) {
    return {p.x, p.y, 0, 0};
}

}  // namespace

// ---------------------------------------------------------------- 补间特效

void 补间特效::停止() {
    // The tweens and listeners hold pointers into this object or its widget, so both have to end
    // before either is gone.
    Tweens::Kill(标签());
    // Once the widget is gone its actions went with it, and this list was emptied then.
    for (auto& cancel : 取消s_) cancel();
    取消s_.clear();
}

void 补间特效::OnDestroy() {
    停止();
    界面行为::OnDestroy();
}

void 补间特效::元素已删() {
    // At once: the object itself goes only at the end of the next frame, after that frame's tweens.
    Tweens::Kill(标签());
    取消s_.clear();
    // Lets a subclass drop its own widget pointers; the tweens that use them have been killed
    // above.
    忘记元素();
    界面行为::元素已删();
}

// ---------------------------------------------------------------- Btn1ComputeScript

void Btn1ComputeScript::Start() {
    materials.clear();
    _text.clear();
    // Stops at the shorter of the flags and the buttons. A null button still gets a label slot and
    // a material, so the index means the same button in every list.
    for (size_t i = 0; i < _isOverBtn.size() && i < btns.size(); ++i) {
        _isOverBtn[i] = false;
        widgets::Button* b = btns[i];
        _text.push_back(b && b->child_count() > 0 ? dynamic_cast<widgets::Label*>(b->child(0)) : nullptr);
        auto copy = material ? material->Copy() : std::make_shared<Material>();
        if (b) b->set_material(copy);
        materials.push_back(copy);
        copy->SetColor("_Color", i < textColor_In.size() ? textColor_In[i] : Color{});
    }
}

int Btn1ComputeScript::指针下按钮(Vec2 pixel) const {
    static constexpr const char* kNames[] = {"Button_0", "Button_1", "Button_2"};
    // Takes the first hit widget whose name contains one of the three names, so a prefix or suffix
    // in the name does not matter. -1 means the pointer is over none of them.
    for (widgets::Widget* w : widgets::HitTest(pixel.x, pixel.y))
        for (int k = 0; k < 3; ++k)
            if (w->name().find(kNames[k]) != std::string::npos) return k;
    return -1;
}

void Btn1ComputeScript::Update(float) {
    if (!ui()) return;
    const 指针状态 p = 当前指针();
    for (auto& m : materials) m->SetVector("_MousePos", 点(p.position));
    const int h = 指针下按钮(p.Pixel());
    // Fades one label's colour and outline together over 0.6 s. A button without a label child is
    // skipped.
    auto light = [this](size_t i, Color to, float fromWidth, float toWidth) {
        widgets::Label* l = i < _text.size() ? _text[i] : nullptr;
        if (!l) return;
        Tween s = Tweens::Sequence().SetRealTime().SetTarget(标签());
        s.Append(Tweens::To([l] { return l->color(); }, [l](Color c) { l->set_color(c); }, to, 0.6f));
        s.Join(Tweens::To([l] { return l->outline_width(); }, [l](float w) { l->set_outline_width(w); }, toWidth,
                          0.6f)
                   .From(fromWidth));
    };
    // The flag is set on the first frame over a button, so the fade starts once per visit and not
    // again each frame.
    if (h >= 0 && size_t(h) < _isOverBtn.size() && !_isOverBtn[size_t(h)]) {
        _isOverBtn[size_t(h)] = true;
        light(size_t(h), size_t(h) < textColor_In.size() ? textColor_In[size_t(h)] : textColor_Out, 0, 0.01f);
    }
    if (h == -1) {
        const auto first = std::find(_isOverBtn.begin(), _isOverBtn.end(), true);
        if (first != _isOverBtn.end()) {
            light(size_t(first - _isOverBtn.begin()), textColor_Out, 0.01f, 0);
            std::fill(_isOverBtn.begin(), _isOverBtn.end(), false);
        }
    }
}

void Btn1ComputeScript::忘记元素() {
    btns.clear();
    _text.clear();
}

// ---------------------------------------------------------------- NewMat

void NewMat::Start() {
    _mat = 自己的材质(ui());
    // Nothing is listened to without a material, and the handlers check it as well.
    if (!_mat) return;
    _mat->SetFloat("_SunPos", BEGIN_POS);
    inBtn = inAnim = false;
    监听(ui()->on_pointer_enter, [this] { OnPointerEnter(); });
    监听(ui()->on_pointer_exit, [this] { OnPointerExit(); });
    监听(ui()->on_pointer_down, [this](Vec2) { OnPointerDown(); });
}

float NewMat::光带() const {
    return _mat ? _mat->GetFloat("_SunPos") : BEGIN_POS;
}

Tween NewMat::移到(float end, float duration) {
    return 浮点(_mat, "_SunPos", end, duration).SetTarget(标签());
}

// The sign of the band's position tells which end it rests at, and the hover nudges it from there:
// below 0 towards L_POS, otherwise towards R_POS. During a press animation the hover is ignored.
void NewMat::OnPointerEnter() {
    if (!_mat || inBtn || inAnim) return;
    inBtn = true;
    tween_enter.Kill();
    tween_enter = 移到(光带() < 0 ? L_POS : R_POS, 0.3f);
}

void NewMat::OnPointerExit() {
    if (!_mat || !inBtn || inAnim) return;
    inBtn = false;
    tween_exit.Kill();
    tween_exit = 移到(光带() < 0 ? BEGIN_POS : END_POS, 0.3f);
}

// Sends the band across to the opposite end in 1 s, so the next press brings it back. inAnim
// blocks enter, exit and further presses until the end, when both flags are cleared.
void NewMat::OnPointerDown() {
    if (!_mat || inAnim) return;
    inAnim = true;
    tween_down.Kill();
    tween_down = 移到(光带() < 0 ? END_POS : BEGIN_POS, 1).OnComplete([this] { inBtn = inAnim = false; });
}

// ---------------------------------------------------------------- Btn2Control

void Btn2Control::Start() {
    mat = 自己的材质(ui());
    offsetValue = 0;
    flag = false;
    if (!ui()) return;
    监听(ui()->on_pointer_enter, [this] { flag = true; });
    监听(ui()->on_pointer_exit, [this] { flag = false; });
}

void Btn2Control::Update(float dt) {
    if (!mat) return;
    // The offset grows only while the pointer is over the widget and keeps its value afterwards,
    // so the movement resumes where it stopped. At speed 2, half a second of hovering adds 1.
    if (flag) offsetValue += dt * speed;
    mat->SetFloat("_OffsetX", offsetValue);
}

// ---------------------------------------------------------------- GetMousePosition

void GetMousePosition::Update(float) {
    if (material) material->SetVector("_MousePos", 点(当前指针().position));
}

// ---------------------------------------------------------------- BtnClickWaveControl

void BtnClickWaveControl::Start() {
    material = 自己的材质(ui());
    btn = dynamic_cast<widgets::Button*>(ui());
    if (!material || !btn) return;
    const Vec2 size = btn->RectSize();
    // The width to height ratio, 3 for a 300 by 100 button; a zero height falls back to 1.
    material->SetFloat("_CircleScaleOffset", size.y != 0 ? size.x / size.y : 1);
    // Rests the wave at minus its thickness, for example -0.5 for a thickness of 0.5; each click
    // starts from the same value.
    material->SetFloat("_Radius", -material->GetFloat("_RadiusThickness"));
    if (useSDF) {
        // The starting colour is remembered here because the wave fades the material's own colour
        // to alpha 0. _WaveColor therefore has to be set before Start.
        tmp_color = material->GetColor("_WaveColor");
        targetColor = tmp_color.WithAlpha(0);
    }
    // The press's own click event: screens re-bind their buttons' click actions.
    监听(btn->on_pointer_click, [this](Vec2 pixel) { OnClick(pixel); });
}

void BtnClickWaveControl::OnClick(Vec2 pixel) {
    if (!material || !btn) return;
    // The widget's local position and size in its parent's rectangle, y up.
    const Vec2 c = btn->PivotInParent();
    const Vec2 size = btn->RectSize();
    widgets::Widget* parent = btn->parent();
    const Vec2 local = parent ? parent->ScreenToPivotLocal(pixel) : Vec2{};
    // The click's distance from the pivot as a share of the button's size: 50 to the right on a
    // 200 wide button gives x = 0.25. A zero size gives 0 instead of a division by zero.
    mouseUVPos = {size.x != 0 ? (local.x - c.x) / size.x : 0, size.y != 0 ? (local.y - c.y) / size.y : 0};
    // A quick second click replaces the first wave, so two sequences do not write the same radius.
    sequence.Kill();
    const std::shared_ptr<Material> m = material;
    Tween s = Tweens::Sequence().SetRealTime().SetTarget(标签());
    if (useSDF) {
        m->SetVector("_CirclePosOffset", 点(mouseUVPos));
        const Color start = tmp_color;
        // An interrupted wave leaves the radius and colour midway, so both are reset before they
        // are animated again.
        s.AppendCallback([m, start] {
            m->SetFloat("_Radius", -m->GetFloat("_RadiusThickness"));
            m->SetColor("_WaveColor", start);
        });
        s.Append(浮点(m, "_Radius", 6, waveDuration));
        s.Join(颜色(m, "_WaveColor", targetColor, waveDuration));
    } else {
        m->SetVector("_MouseUVPos", 点(mouseUVPos));
        s.AppendCallback([m] { m->SetFloat("_Radius", -m->GetFloat("_RadiusThickness")); });
        s.Append(浮点(m, "_Radius", 10, waveDuration));
    }
    sequence = s;
}

// ---------------------------------------------------------------- SDFIconControl

void SDFIconControl::Start() {
    mat = 自己的材质(ui());
    if (!mat) return;
    mat->SetTexture("_MainTex", mainTex);
    mat->SetColor("_ColorEdge", ColorEdge);
    mat->SetColor("_ColorMain", ColorMain);
    监听(ui()->on_pointer_enter, [this] { OnPointerEnter(); });
    监听(ui()->on_pointer_exit, [this] { OnPointerExit(); });
}

void SDFIconControl::OnPointerEnter() {
    if (!mat) return;
    sequence.Kill();
    const std::shared_ptr<Material> m = mat;
    const Color light = ColorMainLight;
    Tween s = Tweens::Sequence().SetRealTime().SetTarget(标签());
    // The two scale steps take 0.1 s and 0.4 s, together as long as the _Step tween inserted at 0.
    // The light colour is set once they are done.
    s.Append(浮点(m, "_MainTexScale", scaleFromToInit.x, 0.1f));
    s.Append(浮点(m, "_MainTexScale", scaleFromToInit.y, 0.4f));
    s.Insert(0, 浮点(m, "_Step", stepFromTo.y, 0.5f).SetEase(Ease::Linear));
    s.AppendCallback([m, light] { m->SetColor("_ColorMain", light); });
    sequence = s;
}

void SDFIconControl::OnPointerExit() {
    if (!mat) return;
    mat->SetColor("_ColorMain", ColorMain);
    // Also drops a light-colour callback still waiting, so leaving within the first 0.5 s does not
    // light the icon afterwards.
    sequence.Kill();
    Tween s = Tweens::Sequence().SetRealTime().SetTarget(标签());
    s.Append(浮点(mat, "_Step", stepFromTo.x, 0.5f).SetEase(Ease::Linear));
    s.Join(浮点(mat, "_MainTexScale", scaleFromToInit.z, 0.5f).SetEase(Ease::Linear));
    sequence = s;
}

// ---------------------------------------------------------------- SliderControl

void SliderControl::Start() {
    materials.clear();
    widgets::Widget* row = ui();
    if (!row) return;
    std::vector<widgets::Image*> panels;
    for (size_t i = 0; i < row->child_count(); ++i)
        if (auto* img = dynamic_cast<widgets::Image*>(row->child(i)); img && !img->destroyed()) panels.push_back(img);
    // The code below reads the first image and divides by the number of images, so an empty row
    // has to end here.
    if (panels.empty()) return;
    const float x0 = panels[0]->PivotInParent().x, w0 = panels[0]->RectSize().x;
    for (widgets::Image* img : panels) {
        img->OwnMaterial();
        const std::shared_ptr<Material> m = img->material();
        materials.push_back(m);
        const float x = img->PivotInParent().x, w = img->RectSize().x;
        m->SetFloat("_OffsetX", x - 0.5f * w);
        // The distance from the first image in units of that image's width, times _UVScale. With
        // x0 = 100, w0 = 50 and a scale of 0.2, an image at 150 gets 0.2 and the first gets 0.
        m->SetFloat("_UVOffset", w0 != 0 ? m->GetFloat("_UVScale") * (x - x0) / w0 : 0);
    }
    const float n = float(materials.size()), T = time_rot, S = stayTime;
    Tween s = Tweens::Sequence().SetRealTime().SetTarget(标签());
    for (size_t i = 0; i < materials.size(); ++i) {
        const std::shared_ptr<Material> m = materials[i];
        // Starts are staggered evenly over one turn. With T = 3, S = 1 and three images, the
        // second starts at 1, reaches 90 degrees at 4, changes colour at 5 and turns back from 6
        // to 9, while its blend returns from 6.5 to 7.
        const float d = T / n * float(i);
        s.Insert(d, 浮点(m, "_Rotation", 90, T));
        s.Insert(d, 颜色(m, "_SolidColor", solidColorOut, 0));
        s.Insert(d, 浮点(m, "_BlendAmount", 1, T));
        s.Insert(d + T + S, 颜色(m, "_SolidColor", solidColorIn, 0));
        s.Insert(d + T + 2 * S, 浮点(m, "_Rotation", 0, T));
        s.Insert(d + T + 2 * S + 0.5f, 浮点(m, "_BlendAmount", 0, 0.5f));
    }
    // Holds the row for another S after the last image has turned back, before the endless loop
    // starts over.
    s.AppendInterval(S);
    s.SetLoops(-1);
    sequence = s;
}

// ---------------------------------------------------------------- on the screens' buttons

NewMat* 加光带(widgets::Button& b) {
    b.set_effect(widgets::Effect::kBand);
    return 挂到<NewMat>(b, "光带");
}

BtnClickWaveControl* 加涟漪(widgets::Button& b, Color wave, bool fading) {
    b.set_effect(fading ? widgets::Effect::kRippleSdf : widgets::Effect::kRipple);
    // Start reads the colour and thickness from the material, so they are written before the
    // effect is attached. useSDF also has to be set before Start, which saves the fade colours
    // only for the fading kind.
    Material& m = b.OwnMaterial();
    m.SetColor("_WaveColor", wave);
    m.SetFloat("_RadiusThickness", fading ? 0.35f : 0.5f);
    auto* c = 挂到<BtnClickWaveControl>(b, "涟漪");
    c->useSDF = fading;
    return c;
}

Btn1ComputeScript* 加辉光(widgets::Widget& holder, const std::vector<widgets::Button*>& three,
                          const std::vector<Color>& lit, Color rest) {
    // Each pointer in three is used unchecked here, so it must not be null.
    for (widgets::Button* b : three) b->set_effect(widgets::Effect::kGlow);
    // Start copies the material for each button and reads btns and textColor_In, so these fields
    // have to be filled before it runs. The pointer is matched by the names Button_0 to Button_2,
    // so three has to be in that order.
    auto* c = 挂到<Btn1ComputeScript>(holder, "辉光");
    c->material = std::make_shared<Material>("辉光");
    c->btns = three;
    c->textColor_In = lit;
    c->textColor_Out = rest;
    return c;
}

}  // namespace fh::ui
