#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/screens.h"
#include "engine/core/scene.h"
#include "engine/draw/components.h"
#include "engine/sdl/stage.h"
#include "engine/widgets/effects.h"
#include "engine/widgets/ui_layer.h"
#include "ui/effects/button_effects.h"
#include "ui/effects/picker_effects.h"
#include "ui/encyclopedia_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::app {

namespace {

namespace th = ui::theme;
using widgets::Button;
using widgets::Effect;
using widgets::Image;
using widgets::Widget;

// The picture's widgets, gone with the scene.
class 特效底 : public Component {
  public:
    Widget* w = nullptr;
    void OnDestroy() override {
        if (w) w->Destroy();
        w = nullptr;
    }
};

// Runs each step in its frame (counted from its own first frame), so the shot catches the effects at
// chosen points of their animations.
class 演示 : public Component {
  public:
    std::vector<std::pair<int, std::function<void()>>> steps;
    void Update(float) override {
        ++frame_;
        for (auto& [at, step] : steps)
            if (at == frame_ && step) step();
    }

  private:
    int frame_ = 0;
};

// Places a widget by its top-left corner.
template <class T>
T* 放(Vec2 topLeft, Vec2 size, T* w) {
    th::放(*w, {0, 0}, topLeft, size, {0, 0});
    return w;
}

// The signed distance (inside positive) of a five-pointed star about (cx, cy).
float 星(float x, float y, float cx, float cy, float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        const float a = 3.14159265f * (0.5f + 0.2f * float(i));
        const float r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const Vec2 a = p[j], b = p[i];
        const Vec2 ab = b - a, ap = Vec2{x, y} - a;
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        best = std::min(best, Vec2::Distance({x, y}, a + ab * t));
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ab.x / ab.y) inside = !inside;
    }
    return inside ? best : -best;
}

constexpr const char* kStarField = "距离场/星";

// A screen point (pixels, y down) in the world at depth 90, under a camera at the origin looking at 6
// units above and below the middle of a 1280 x 720 screen.
Vec3 世界点(Vec2 px) {
    return {(px.x - 640) / 60, (360 - px.y) / 60, 90};
}

void 特效展示() {
    Stage* stage = Stage::Current();
    if (!stage) return;
    GameObject* root = GameObject::Create("特效展示");
    GameObject* camObj = root->AddChild("Main Camera");
    camObj->SetLocalPosition({0, 0, -10});
    camObj->AddComponent<OrthoCamera>()->orthographicSize = 6;

    auto* holder = root->AddComponent<特效底>();
    // The world's dots show through the part of the backdrop left open.
    Widget* bg = widgets::UiRoot().Add<Widget>("特效展示");
    bg->Stretch();
    holder->w = bg;
    auto* 左底 = th::面板(*bg, "底", th::墨, 0);
    th::放(*左底, {0, 0}, {0, 0}, {1010, 720}, {0, 0});
    auto* 上底 = th::面板(*bg, "上底", th::墨, 0);
    th::放(*上底, {0, 0}, {1010, 0}, {270, 420}, {0, 0});
    auto* title = th::文字(*bg, "题", "界面特效", th::字大, th::金);
    th::放(*title, {0, 0}, {40, 16}, {300, 40}, {0, 0});

    auto* driver = root->AddComponent<演示>();
    auto at = [driver](int frame, std::function<void()> f) {
        driver->steps.emplace_back(frame, std::move(f));
    };
    InputState* in = &stage->input();
    auto move = [in](Vec2 p) { in->MouseMove(p.x, p.y); };

    // Row one: the band mid-sweep, both ripples just after their clicks, the scrolled texture at its seam.
    auto* band = 放({40, 70}, {300, 64}, th::按钮(*bg, "光带", "新游戏", th::朱, th::字大));
    ui::NewMat* 光带 = ui::加光带(*band);
    at(5, [光带] { 光带->OnPointerDown(); });
    auto* ripple = 放({380, 75}, {200, 54}, th::按钮(*bg, "涟漪", "战绩", th::赭));
    ui::BtnClickWaveControl* 涟漪 = ui::加涟漪(*ripple, {1, 0.93f, 0.75f, 0.6f}, false);
    at(20, [涟漪] { 涟漪->OnClick({430, 100}); });
    auto* soft = 放({620, 75}, {200, 54}, th::按钮(*bg, "柔涟漪", "天道试炼", th::玉));
    ui::BtnClickWaveControl* 柔涟漪 = ui::加涟漪(*soft, {1, 0.9f, 0.6f, 0.8f}, true);
    at(22, [柔涟漪] { 柔涟漪->OnClick({760, 95}); });
    auto* scroll = 放({860, 70}, {380, 64}, bg->Add<Image>("滚动", "图标/号令诸侯"));
    scroll->set_effect(Effect::kScroll);
    auto* 滚动 = ui::挂到<ui::Btn2Control>(*scroll);
    at(2, [滚动] { 滚动->offsetValue = 0.35f; });

    // Row two: three glowing buttons with the pointer over the middle one, the icon swelling, the panels
    // turning one after another.
    std::vector<Button*> three;
    for (int i = 0; i < 3; ++i) {
        auto* b = 放({40.0f + 200 * i, 170}, {180, 220},
                     th::按钮(*bg, "Button_" + std::to_string(i),
                              std::vector<const char*>{"蜀汉", "自由", "曹魏"}[size_t(i)],
                              std::vector<Color>{th::朱, th::赭, th::玉}[size_t(i)], th::字题));
        three.push_back(b);
    }
    ui::加辉光(*bg, three, std::vector<Color>(3, Color{1.5f, 1.25f, 0.55f, 1}), th::纸);
    at(26, [move] { move({330, 260}); });

    widgets::RegisterDistanceField(kStarField, widgets::MakeDistanceField(64, 64, 8, [](float x, float y) {
                                       return 星(x, y, 32, 33, 28, 12);
                                   }));
    auto* icon = 放({660, 180}, {200, 200}, bg->Add<Image>("图标"));
    icon->set_tint({1, 1, 1, 0});
    icon->set_effect(Effect::kSdfIcon);
    auto* 图标 = ui::挂到<ui::SDFIconControl>(*icon);
    图标->mainTex = kStarField;
    图标->ColorMain = th::金;
    图标->ColorMainLight = {1.6f, 1.3f, 0.6f, 1};
    图标->ColorEdge = {2.5f, 0.8f, 0.3f, 1};
    at(10, [图标] { 图标->OnPointerEnter(); });

    auto* row = 放({880, 180}, {360, 200}, bg->Add<Widget>("排"));
    for (int i = 0; i < 4; ++i) {
        auto* p = row->Add<Image>("片", "图标/草长莺飞");
        th::放(*p, {0, 0}, {45 + 90.0f * i, 100}, {88, 200}, {0.5f, 0.5f});
        p->set_effect(Effect::kFlip);
        p->OwnMaterial().SetFloat("_UVScale", 88.0f / 358);
    }
    auto* 翻转 = ui::挂到<ui::SliderControl>(*row);
    翻转->time_rot = 1.2f;
    翻转->stayTime = 0.8f;
    翻转->solidColorOut = th::朱;
    翻转->solidColorIn = th::金;

    // Row three: the picker after a drag on the ring and one in the square, the pad after a stroke.
    auto* picker = 放({40, 430}, {560, 260}, bg->Add<Widget>("取色"));
    auto* ring = picker->Add<Image>("InHSVAnnular");
    th::放(*ring, {0, 0}, {120, 130}, {240, 240});
    ring->set_effect(Effect::kHueRing);
    auto* square = picker->Add<Image>("InHSVRect");
    th::放(*square, {0, 0}, {370, 130}, {200, 200});
    square->set_effect(Effect::kSvSquare);
    square->set_rounding(4);
    auto* chosen = th::面板(*picker, "选中", th::纸, 6);
    th::放(*chosen, {0, 0}, {490, 30}, {60, 200}, {0, 0});
    auto* 取色 = ui::挂到<ui::ColorSelector>(*picker);
    取色->mat_HSVPolarCoordinate = std::make_shared<widgets::Material>("色环");
    ring->set_material(取色->mat_HSVPolarCoordinate);
    取色->rect_HSVPolarCoordinate = ring;
    取色->mat_HSVRect = std::make_shared<widgets::Material>("色块");
    square->set_material(取色->mat_HSVRect);
    取色->rect_HSVRect = square;
    取色->colorSelected = chosen;
    // Ring at 210 degrees (lower left), then the square at saturation 0.7 and value 0.8.
    at(2, [move] { move({160 - 104, 560 + 60}); });
    at(3, [in] { in->MouseButton(0, true); });
    at(4, [in] { in->MouseButton(0, false); });
    at(6, [move] { move({450, 500}); });
    at(7, [in] { in->MouseButton(0, true); });
    at(8, [in] { in->MouseButton(0, false); });

    auto* pad = 放({620, 440}, {380, 250}, th::面板(*bg, "画板", th::纸, 6));
    pad->set_effect(Effect::kPad);
    pad->OwnMaterial().SetFloat("_Size", 9);
    pad->material()->SetColor("_Color", th::墨);
    ui::挂到<ui::GetMousePositionAndDrawControl>(*pad)->material = pad->material();
    at(10, [move] { move({650, 600}); });
    at(11, [in] { in->MouseButton(0, true); });
    for (int i = 0; i < 9; ++i)
        at(12 + i, [move, i] { move({650 + 36.0f * (i + 1), 600 - 70 * std::sin(0.7f * float(i + 1))}); });
    at(21, [in] { in->MouseButton(0, false); });

    // The world's dots: some flee the pointer as it crosses them, the others a marker that moves along.
    GameObject* marker = root->AddChild("标记");
    marker->SetLocalPosition(世界点({1030, 620}));
    auto* m = marker->AddComponent<SpriteRenderer>();
    m->r.shape = gfx::Shape::Circle;
    m->r.size = {0.35f, 0.35f};
    m->r.baseColor = {0.95f, 0.3f, 0.2f, 1};
    for (int k = 0; k < 12; ++k)
        at(10 + k, [marker, k] { marker->SetLocalPosition(世界点({1030 + 16.0f * float(k + 1), 620})); });
    for (int gy = 0; gy < 5; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            GameObject* dot = root->AddChild("点");
            const bool pointer = gy < 2;
            dot->SetLocalPosition(世界点({1040 + 28.0f * gx, 460 + 30.0f * gy + (pointer ? 0 : 60)}));
            auto* s = dot->AddComponent<SpriteRenderer>();
            s->r.shape = gfx::Shape::Circle;
            s->r.size = {0.3f, 0.3f};
            s->r.baseColor = pointer ? th::金 : th::玉;
            if (pointer) {
                auto* f = dot->AddComponent<ui::ForceFieldObj>();
                f->forceRadius = 1.2f;
                f->repulsion = 30;
                f->targetAttractive = 1.5f;
                f->useScale = true;
            } else {
                auto* f = dot->AddComponent<ui::ForceFieldObj3D>();
                f->center = marker;
                f->forceRadius = 1.0f;
                f->repulsion = 8;
                f->targetAttractive = 1;
                f->speed = 1;
            }
        }
    at(22, [move] { move({1130, 475}); });
}

}  // namespace

void RegisterEffectShots() {
    // No screen leads to the encyclopedia: it opens on its first entry as the framework shows it.
    RegisterShotScreen("百科Panel", [] {
        if (Stage* stage = Stage::Current()) BuildGameScene(*stage);
        ui::UIManager::O().ShowPanel<ui::百科Panel>();
    });
    // Every widget effect caught in the middle of its animation (the shot is taken after 30 frames).
    RegisterShotScreen("界面特效", 特效展示);
}

}  // namespace fh::app
