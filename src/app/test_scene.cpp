// The placeholder scene: a few cities, roads, a route, troops and smoke drawn from shapes, labels in
// world space and a small panel of widgets, all with Chinese text.
#include <map>

#include "app/app.h"
#include "engine/core/scene.h"
#include "engine/draw/components.h"
#include "engine/sdl/stage.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_layer.h"

namespace fh::app {

namespace {
// These handles are all ClearTestScene has to undo a build. An overlay of -1 means none was
// registered, since the teardown treats any id from 0 up as real.
struct TestScene {
    GameObject* root = nullptr;
    widgets::Widget* panel = nullptr;
    Stage* stage = nullptr;
    int overlay = -1;
};
// There is one instance, so one test scene can exist at a time. BuildTestScene fills it and
// ClearTestScene resets it.
TestScene g_scene;

// The name serves as object name, visible label and lookup key for the roads, so it has to be
// unique within the table.
struct CityDef {
    const char* name;
    Vec2 pos;
    Color color;
    int garrison;
};
// The order matters: the troops below take their banner colours from entries 0 and 2.
constexpr CityDef kCities[] = {
    {"洛阳", {-4.5f, 1.5f}, {0.85f, 0.2f, 0.2f, 1}, 3000},
    {"长安", {-8.f, -2.f}, {0.85f, 0.2f, 0.2f, 1}, 1200},
    {"许昌", {3.5f, -1.5f}, {0.2f, 0.45f, 0.9f, 1}, 2500},
    {"邺城", {4.5f, 3.5f}, {0.3f, 0.7f, 0.3f, 1}, 800},
};

// Places a widget by its top-left corner in its parent.
void Place(widgets::Widget& w, Vec2 pos, Vec2 size) {
    // With anchor and pivot both at the corner, positions are offsets inside the parent. The title
    // at (20, 16) in a panel at (24, 20) therefore starts at (44, 36).
    w.SetAnchor({0, 0});
    w.set_pivot({0, 0});
    w.set_position(pos);
    w.set_size(size);
}

// Each part beyond the disc is a child of the city object, so its offset is relative to the city
// and one SetLocalPosition places the lot. The parts take rising sorting orders: ring 1, flag 2,
// name 5, garrison 6.
GameObject* MakeCity(GameObject* parent, const CityDef& c) {
    GameObject* city = parent->AddChild(c.name);
    city->SetLocalPosition(c.pos);
    auto* body = city->AddComponent<SpriteRenderer>();
    body->r.shape = gfx::Shape::Circle;
    body->r.size = {1.2f, 1.2f};
    body->r.baseColor = {0.55f, 0.5f, 0.42f, 1};
    auto* ring = city->AddChild("城墙")->AddComponent<SpriteRenderer>();
    ring->r.shape = gfx::Shape::Ring;
    ring->r.size = {1.4f, 1.4f};
    ring->r.lineWidth = 0.12f;
    ring->r.baseColor = c.color;
    ring->r.sortingOrder = 1;
    GameObject* flagObj = city->AddChild("旗");
    flagObj->SetLocalPosition({0.35f, 0.55f, 0});
    auto* flag = flagObj->AddComponent<SpriteRenderer>();
    flag->r.shape = gfx::Shape::Flag;
    flag->r.size = {0.6f, 0.7f};
    flag->r.baseColor = c.color;
    flag->r.sortingOrder = 2;
    GameObject* nameObj = city->AddChild("名");
    nameObj->SetLocalPosition({0, -1.05f, 0});
    auto* name = nameObj->AddComponent<WorldText>();
    name->r.text = c.name;
    name->r.height = 0.55f;
    name->r.outline = {0, 0, 0, 0.8f};
    name->r.sortingOrder = 5;
    GameObject* numObj = city->AddChild("兵力");
    numObj->SetLocalPosition({0, 0, 0});
    auto* num = numObj->AddComponent<WorldText>();
    num->r.text = std::to_string(c.garrison);
    num->r.height = 0.4f;
    num->r.color = {1, 0.95f, 0.6f, 1};
    num->r.sortingOrder = 6;
    return city;
}
}  // namespace

// The old scene is cleared first, so calling this twice leaves one scene. Stage, root, overlay and
// panel go into g_scene as soon as each exists, because the teardown finds them only there.
void BuildTestScene(Stage& stage) {
    ClearTestScene();
    g_scene.stage = &stage;
    GameObject* root = GameObject::Create("测试场景");
    g_scene.root = root;

    GameObject* camObj = root->AddChild("Main Camera");
    camObj->SetLocalPosition({0, 0.5f, -10});
    camObj->AddComponent<OrthoCamera>()->orthographicSize = 6;

    auto* ground = root->AddChild("地面")->AddComponent<SpriteRenderer>();
    ground->r.size = {40, 30};
    ground->r.baseColor = {0.36f, 0.45f, 0.28f, 1};
    // Layers separate the backdrop: ground -10, river -5, roads -1. Cities, troops, route and
    // particles set no layer and differ by sortingOrder alone.
    ground->r.sortingLayer = -10;

    GameObject* riverObj = root->AddChild("河");
    auto* river = riverObj->AddComponent<SpriteRenderer>();
    river->r.shape = gfx::Shape::Polygon;
    // The corners run around the outline from bottom left to top left. The band is 0.8 high at its
    // left end (-4.2 to -3.4) and 1.0 at its right (-5.2 to -4.2).
    river->r.polygon = {{-12, -4.2f}, {12, -5.2f}, {12, -4.2f}, {-12, -3.4f}};
    river->r.baseColor = {0.25f, 0.45f, 0.8f, 0.7f};
    river->r.sortingLayer = -5;

    // Filled from the same table that places the cities, so road ends follow when a city is moved
    // in kCities.
    std::map<std::string, Vec2> at;
    for (const CityDef& c : kCities) {
        MakeCity(root, c);
        at[c.name] = c.pos;
    }
    // Both names must match kCities exactly: operator[] adds a default entry for an unknown key
    // instead of failing.
    auto road = [&](const char* a, const char* b) {
        auto* line = root->AddChild(std::string("路") + a + b)->AddComponent<LineRenderer>();
        line->r.points = {at[a], at[b]};
        line->r.width = 0.15f;
        line->r.startColor = line->r.endColor = {0.55f, 0.42f, 0.25f, 1};
        line->r.sortingLayer = -1;
    };
    road("洛阳", "长安");
    road("洛阳", "许昌");
    road("洛阳", "邺城");
    road("许昌", "邺城");
    // A route: red at the sender, fading to yellow at the target.
    auto* route = root->AddChild("路线")->AddComponent<LineRenderer>();
    // This has the same ends as the first city's road to 许昌, but it is twice as wide, translucent
    // and not on the roads' layer, so the two can be told apart.
    route->r.points = {at["洛阳"], at["许昌"]};
    route->r.width = 0.3f;
    route->r.startColor = {0.9f, 0.1f, 0.1f, 0.6f};
    route->r.endColor = {1, 0.9f, 0.1f, 0.6f};

    // Builds one figure with a strength label above it. The attack flag drives both the animator
    // and the label text, which keeps the two in step.
    auto troop = [&](const char* name, Vec2 pos, bool attack, bool left, Color banner) {
        GameObject* t = root->AddChild(name);
        t->SetLocalPosition(pos);
        // A negative x scale mirrors the figure so that it faces the other way.
        t->SetLocalScale({left ? -1.f : 1.f, 1, 1});
        auto* fig = t->AddComponent<TroopFigure>();
        fig->r.height = 0.9f;
        fig->r.body = {0.3f, 0.3f, 0.35f, 1};
        fig->r.banner = banner;
        fig->r.sortingOrder = 10;
        fig->animator().SetBool("attack", attack);
        GameObject* label = t->AddChild("数");
        label->SetLocalPosition({0, 1.25f, 0});
        auto* txt = label->AddComponent<WorldText>();
        txt->r.text = attack ? "攻 500" : "500";
        txt->r.height = 0.35f;
        txt->r.sortingOrder = 11;
    };
    // The two stand close to the route and face each other. At x 0.5 the route's y is about -0.38,
    // and at x 2 about -0.94. The positions are fixed numbers, so moving either end city means
    // adjusting them by hand.
    troop("兵甲", {0.5f, -0.6f}, true, false, kCities[0].color);
    troop("兵乙", {2.0f, -0.9f}, false, true, kCities[2].color);

    GameObject* fire = root->AddChild("烽火");
    // This is 0.9 above 邺城 at (4.5, 3.5). It is not a child of that city and does not follow it.
    fire->SetLocalPosition({4.5f, 4.4f, 0});
    auto* flames = fire->AddComponent<Particles>();
    flames->r.startColor = {1, 0.6f, 0.1f, 1};
    // The end alpha of 0 lets particles fade out rather than vanish at full strength; the smoke
    // does the same.
    flames->r.endColor = {1, 0.1f, 0, 0};
    flames->r.spreadDegrees = 40;
    flames->r.speed = 1.2f;
    flames->r.rate = 40;
    flames->r.sortingOrder = 20;
    GameObject* smokeObj = fire->AddChild("烟");
    smokeObj->SetLocalPosition({0, 0.5f, 0});
    auto* smoke = smokeObj->AddComponent<Particles>();
    smoke->r.startColor = {0.5f, 0.5f, 0.5f, 0.6f};
    smoke->r.endColor = {0.3f, 0.3f, 0.3f, 0};
    smoke->r.spreadDegrees = 30;
    smoke->r.speed = 0.8f;
    smoke->r.startSize = 0.3f;
    smoke->r.endSize = 0.7f;
    smoke->r.lifetime = 2;
    smoke->r.rate = 10;
    // One below the flames' 20, so the two have a fixed order where they overlap.
    smoke->r.sortingOrder = 19;
    // The object tree already parents the smoke. This also links the two particle systems, by a
    // pointer into the smoke component, so the smoke must not be removed on its own while the
    // flames still use it.
    flames->r.AddChild(&smoke->r);

    // The immediate-mode overlay: a range box with one-pixel edges.
    g_scene.overlay = stage.AddOverlay([](gfx::DrawList& dl) {
        // Fill and outline repeat the same corner and size, covering x 900 to 1120 and y 420 to
        // 550, and must be changed together. The outline comes second so that the translucent fill
        // does not tint it.
        dl.PixelFillRect({900, 420}, {220, 130}, {0.2f, 0.4f, 1, 0.2f});
        dl.PixelRectOutline({900, 420}, {220, 130}, {0, 0, 1, 1});
    });

    // Widgets: a title, a button and a toggle.
    widgets::Widget& ui = widgets::UiRoot();
    auto* panel = ui.Add<widgets::Image>("测试面板");
    // The panel hangs under the UI root, not under the scene's root object, so destroying the root
    // would leave it behind. That is why it has its own handle.
    g_scene.panel = panel;
    Place(*panel, {24, 20}, {420, 210});
    panel->set_tint({0.1f, 0.08f, 0.05f, 0.75f});
    panel->set_rounding(8);
    auto* title = panel->Add<widgets::Label>("标题", "烽火连天 · 测试画面");
    Place(*title, {20, 16}, {380, 40});
    title->set_font_size(30);
    title->set_color({1, 0.85f, 0.4f, 1});
    auto* sub = panel->Add<widgets::Label>("说明", "群雄并起，天下三分。");
    Place(*sub, {20, 64}, {380, 30});
    sub->set_font_size(22);
    auto* btn = panel->Add<widgets::Button>("开始", "开始游戏");
    Place(*btn, {20, 120}, {170, 56});
    btn->set_tint({0.75f, 0.2f, 0.15f, 1});
    // The handler holds a plain pointer to the label. Label and button share the panel as parent
    // and go away with it; removing the label alone would leave the handler with a dangling
    // pointer.
    btn->on_click.AddListener([sub] { sub->set_text("出征！"); });
    auto* tog = panel->Add<widgets::Toggle>("音乐", "音乐", true);
    Place(*tog, {220, 130}, {160, 36});
}

// Can be called at any time, also before the first build: with an empty g_scene each step but the
// flush is skipped.
void ClearTestScene() {
    if (g_scene.panel) g_scene.panel->Destroy();
    // The flush follows the panel's Destroy so that the panel is included in it.
    widgets::Widget::FlushDestroyed();
    // The root may already have been destroyed elsewhere; the check avoids doing it twice.
    if (g_scene.root && !g_scene.root->destroyed()) Destroy(g_scene.root);
    // The stored stage is compared by address before it is used, so a stage that is no longer
    // current is not touched.
    if (g_scene.stage && g_scene.overlay >= 0 && Stage::Current() == g_scene.stage)
        g_scene.stage->RemoveOverlay(g_scene.overlay);
    // Resetting puts the overlay id back to -1, so a second call does not remove the same overlay
    // again.
    g_scene = {};
}

}  // namespace fh::app
