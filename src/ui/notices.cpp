/*
 * Builds the rising notices and popups from templates that are registered in code, and puts their
 * elements on one shared layer under the widget root. A template function attaches the component,
 * builds its widgets and binds them, then 上升变淡::生成 or 弹窗O::Show instantiates it and checks that
 * the element exists before handing it out. A notice then moves and fades in Update until it
 * destroys itself, while a popup stays until a button or a caller reaches 关闭. Element and game
 * object can go in either order, so both classes clear their widget pointers on both paths.
 */
#include "ui/notices.h"

#include <algorithm>

#include "engine/widgets/ui_layer.h"
#include "game/skills/item_rules.h"
#include "records/items.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"
#include "ui/summon_panel.h"
#include "ui/warehouse_panel.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

// Found by name on each call and created only when the root has none, so callers need not keep a
// pointer to it or set it up beforehand.
widgets::Widget& 通知层() {
    Widget& root = widgets::UiRoot();
    Widget* layer = root.Find("通知层");
    if (!layer) {
        layer = root.Add<Widget>("通知层");
        layer->Stretch();
    }
    return *layer;
}

namespace {

// Does nothing unless w is a direct child of the widget root and not already its last one. The
// order is therefore left alone in the usual case, which matters because live notices and popups
// call this every frame. Being a child of the root also means that child_count() - 1 is a valid
// index.
void 升到最上(Widget* w) {
    if (w && w->parent() == &widgets::UiRoot() && w->parent()->child(w->parent()->child_count() - 1) != w)
        w->SetAsLastSibling();
}

// The notice's element, placed on the layer until the caller moves it under its parent. It never takes
// the pointer: a notice floating over the map must not catch a drag.
Widget* 通知根(上升变淡& n, const char* name, Vec2 size, bool 底板 = true) {
    Widget* root = 通知层().Add<Widget>(name);
    th::放(*root, {0.5f, 0.5f}, {0, 0}, size);
    root->set_blocks_raycasts(false);
    if (底板) {
        // A gold edge, so the notice reads over dark screens as well as light ones.
        th::面板(*root, "边", Color{th::金.r, th::金.g, th::金.b, 0.9f}, 10)->Stretch();
        // Inset by 2 on each side, which leaves the gold panel beneath visible as a thin border.
        th::面板(*root, "底", Color{th::墨浅.r, th::墨浅.g, th::墨浅.b, 0.94f}, 9)->Stretch(2);
    }
    // 生成 reaches the element through ui() and discards the object when there is none, so a
    // template has to bind before it returns.
    n.绑定(root);
    return root;
}

widgets::Image* 图标(Widget& root, float x) {
    auto* img = root.Add<widgets::Image>("图");
    th::放(*img, {0, 0.5f}, {x, 0}, {48, 48}, {0, 0.5f});
    return img;
}

// The fields filled by the three-string Show are set here: p is the icon, m the name on the left,
// t the amount at the right edge. The "×" is fixed text and needs no field.
void 注册获得物品(GameObject& g) {
    auto* n = g.AddComponent<上升变淡>();
    Widget* root = 通知根(*n, "获得物品提示", {300, 68});
    n->p = 图标(*root, 14);
    n->m = th::文字(*root, "名", "", th::字中, th::纸);
    th::放(*n->m, {0, 0.5f}, {74, 0}, {130, 34}, {0, 0.5f});
    n->m->set_v_align(widgets::VAlign::kMiddle);
    n->m->set_wrap(false);
    auto* x = th::文字(*root, "乘", "×", th::字中, th::金);
    th::放(*x, {1, 0.5f}, {-74, 0}, {24, 34}, {1, 0.5f});
    x->set_v_align(widgets::VAlign::kMiddle);
    n->t = th::文字(*root, "数", "", th::字大, th::金);
    th::放(*n->t, {1, 0.5f}, {-14, 0}, {70, 34}, {1, 0.5f});
    n->t->set_v_align(widgets::VAlign::kMiddle);
    n->t->set_wrap(false);
}

// Sets only m; p and t stay null, so code that fills a notice has to test each field first.
void 注册简单文字(GameObject& g) {
    auto* n = g.AddComponent<上升变淡>();
    // Bare text with a dark outline: it reads over any screen without a box.
    Widget* root = 通知根(*n, "简单文字上浮", {720, 56}, false);
    n->m = th::文字(*root, "字", "", th::字大, th::纸);
    n->m->Stretch(6);
    n->m->set_h_align(widgets::HAlign::kCenter);
    n->m->set_v_align(widgets::VAlign::kMiddle);
    n->m->set_outline_width(2);
}

// Sets p and t but not m: the whole message goes into t as one string.
void 注册物品不足(GameObject& g) {
    auto* n = g.AddComponent<上升变淡>();
    Widget* root = 通知根(*n, "物品不足提示", {320, 68});
    n->p = 图标(*root, 14);
    n->t = th::文字(*root, "字", "", th::字中, th::朱亮);
    th::放(*n->t, {0, 0.5f}, {74, 0}, {232, 40}, {0, 0.5f});
    n->t->set_v_align(widgets::VAlign::kMiddle);
}

// The popup is laid out at 1920 × 1080 and scaled to the screen, so its sizes (1000 high for a long
// text) fit a 1280 × 720 window as well as a large one.
constexpr Vec2 k弹窗参考{1920, 1080};
// Size for a description of up to four lines; 弹窗::init enlarges the frame beyond that.
constexpr Vec2 k弹窗默认{900, 520};

// Only 内容 is scaled, not root, so the backdrop goes on covering the screen at any scale. 弹窗O::Show
// and 弹窗::Update look up "内容" by name, so that name must stay the same in all three places.
void 注册弹窗(GameObject& g) {
    auto* w = g.AddComponent<弹窗>();
    Widget* root = 通知层().Add<Widget>("弹窗");
    root->Stretch();
    w->绑定(root);
    w->root = root;
    auto* back = th::面板(*root, "遮罩", th::遮罩, 0);
    back->Stretch();
    Widget* 内容 = root->Add<Widget>("内容");
    th::放(*内容, {0.5f, 0.5f}, {0, 0}, k弹窗参考);
    w->r = th::面板(*内容, "框", th::墨浅, 14);
    th::放(*w->r, {0.5f, 0.5f}, {0, 0}, k弹窗默认);
    auto* 边 = th::面板(*w->r, "边", th::金, 14);
    边->Stretch();
    边->set_raycast_target(false);
    // The inset of 3 leaves the gold 边 showing as a frame line around the dark inside.
    th::面板(*边, "里", th::墨浅, 12)->Stretch(3);

    w->标题 = th::文字(*w->r, "标题", "", 48, th::金);
    w->标题->SetAnchors({0, 0}, {1, 0});
    w->标题->set_pivot({0.5f, 0});
    w->标题->set_position({0, 30});
    // The anchors span the frame's width, so the x size is an offset from it: 900 - 60 gives 840
    // in the default box, and the title widens along with a larger one.
    w->标题->set_size({-60, 64});
    w->标题->set_h_align(widgets::HAlign::kCenter);
    w->标题->set_wrap(false);

    // The description scrolls in its box: a text longer than even the tall box stays inside it.
    auto* 框 = w->r->Add<widgets::ScrollView>("des框");
    框->SetAnchors({0, 0}, {1, 1});
    框->set_pivot({0.5f, 0.5f});
    框->set_position({0, -10});
    // Offsets from the frame on both axes. The default 900 × 520 box leaves 800 × 260 for the
    // text, between the title above and the button row below; a 1000 high box leaves 740.
    框->set_size({-100, -260});
    框->set_tint({0, 0, 0, 0});
    w->des = th::文字(*框->content(), "des", "", 36, th::纸);
    w->des->set_h_align(widgets::HAlign::kCenter);
    w->des->set_line_spacing(1.15f);

    // Fits its buttons, so the row stays centred whatever their number.
    w->按钮组 = w->r->Add<Widget>("按钮组");
    // The width starts at 0 and comes from fit_content once init has added the buttons and rebuilt
    // the layout.
    th::放(*w->按钮组, {0.5f, 1}, {0, -36}, {0, 96}, {0.5f, 1});
    widgets::LayoutSpec row;
    row.axis = widgets::LayoutAxis::kHorizontal;
    row.spacing = 48;
    row.cross_align = widgets::Align::kCenter;
    row.fit_content = true;
    w->按钮组->SetLayout(row);
}

widgets::Button* 默认按钮(Widget& parent) {
    auto* b = th::按钮(parent, "按钮", "", th::朱, 36);
    b->set_size({260, 88});
    return b;
}

// Walks up from the label to the scroll content and then to the view. Gives null when des is null
// or does not sit in a scroll view, and callers then skip the fitting steps.
widgets::ScrollView* 说明框(widgets::Label* des) {
    Widget* content = des ? des->parent() : nullptr;
    return content ? dynamic_cast<widgets::ScrollView*>(content->parent()) : nullptr;
}

// The smaller of the two ratios, so the whole reference area fits on both axes: 1280 × 720 gives
// 0.667, and 1920 × 720 also gives 0.667 because the height limits it. A root without a size yet
// gives 1 rather than a zero scale.
float 弹窗缩放() {
    const Vec2 s = widgets::UiRoot().RectSize();
    if (s.x <= 0 || s.y <= 0) return 1;
    return std::min(s.x / k弹窗参考.x, s.y / k弹窗参考.y);
}

}  // namespace

// Each path is checked first, so repeated calls are harmless; 生成 and 弹窗O::Show rely on this and
// call it every time.
void 注册通知模板() {
    if (!Templates::Has(k获得物品提示)) Templates::Register(k获得物品提示, 注册获得物品);
    if (!Templates::Has(k简单文字上浮)) Templates::Register(k简单文字上浮, 注册简单文字);
    if (!Templates::Has(k物品不足提示)) Templates::Register(k物品不足提示, 注册物品不足);
    if (!Templates::Has(k弹窗)) Templates::Register(k弹窗, 注册弹窗);
}

// ---------------------------------------------------------------- 上升变淡

void 上升变淡::Start() {
    // 生成 has normally set both already; this covers a notice that was instantiated some other way.
    if (!r) r = ui();
    if (!g) g = ui();
}

void 上升变淡::Update(float dt) {
    if (!r) r = ui();
    if (!g) g = ui();
    // Without an element there is nothing to fade, and the end condition below would never be
    // reached, so the object goes now.
    if (!r || !g) {
        Destroy(&gameObject());
        return;
    }
    // Up on the screen is y decreasing.
    r->set_position(r->position() - Vec2{0, v * dt});
    // With the default f of 0.3 a fully opaque notice lasts about 3.3 seconds and climbs about 330
    // units at the default v.
    g->set_alpha(g->alpha() - f * dt);
    if (g->alpha() <= 0) Destroy(&gameObject());
    // Repeated each frame so that a screen placed on the root later does not cover a running
    // notice.
    升到最上(&通知层());
}

// The element is fetched before the base class cleans up, and the pointers are cleared before it
// is destroyed, so nothing in this component still refers to it at that point.
void 上升变淡::OnDestroy() {
    Widget* w = ui();
    界面行为::OnDestroy();
    r = g = nullptr;
    p = nullptr;
    m = t = nullptr;
    if (w) w->Destroy();
}

// Here the element went first. Its children p, m and t are dropped along with r and g, since they
// pointed into the same tree.
void 上升变淡::元素已删() {
    r = g = nullptr;
    p = nullptr;
    m = t = nullptr;
    界面行为::元素已删();
}

// Returns null when the template cannot be instantiated or carries no bound notice; in the second
// case the half-made object is destroyed. Callers must check the result.
上升变淡* 上升变淡::生成(const char* templatePath, Widget* parent, Vec2 position) {
    注册通知模板();
    GameObject* obj = Templates::Instantiate(templatePath, UIManager::O().canvasTrans());
    if (!obj) return nullptr;
    auto* n = obj->GetComponent<上升变淡>();
    Widget* w = n ? n->ui() : nullptr;
    if (!w) {
        Destroy(obj);
        return nullptr;
    }
    // The move comes before anchoring and positioning, because both are relative to the parent.
    if (parent) w->SetParent(*parent);
    // The notice's anchored position inside its parent: anchored at the centre.
    w->SetAnchor({0.5f, 0.5f});
    w->set_position(position);
    // Set here instead of waiting for Start, because Shows scales n->r as soon as this returns.
    n->r = w;
    n->g = w;
    升到最上(&通知层());
    return n;
}

上升变淡* 上升变淡::Show(const std::string& pic, const std::string& str1, const std::string& str2,
                         Widget* parent) {
    上升变淡* n = 生成(k获得物品提示, parent, {0, 0});
    if (!n) return nullptr;
    if (n->p) n->p->set_path(pic);
    if (n->t) n->t->set_text(str1);
    if (n->m) n->m->set_text(str2);
    return n;
}

上升变淡* 上升变淡::Show(const std::string& str, Color color, Widget* parent) {
    上升变淡* n = 生成(k简单文字上浮, parent, {0, 0});
    if (!n) return nullptr;
    if (n->m) {
        n->m->set_text(str);
        n->m->set_color(color);
    }
    return n;
}

上升变淡* 上升变淡::Show1(const std::string& pic, const std::string& str1, Widget* parent) {
    上升变淡* n = 生成(k物品不足提示, parent, {-300, 0});
    if (!n) return nullptr;
    if (n->p) n->p->set_path(pic);
    if (n->t) n->t->set_text(str1);
    return n;
}

// The list is flat: even indices hold item ids, odd ones the counts. An empty list gives an empty
// result.
std::vector<上升变淡*> 上升变淡::Shows(Widget* parent, float f, const std::vector<int>& items) {
    std::vector<上升变淡*> out;
    const float L = static_cast<float>(items.size());
    // Requires both halves of a pair to be in range, so the reads at 2 * k and 2 * k + 1 stay
    // inside the list.
    for (size_t k = 0; 2 * k + 1 < items.size(); ++k) {
        // First pair on top; y grows downwards here, hence the sign.
        const float y = -(L * 0.25f - 0.5f - static_cast<float>(k)) * 80 * f;
        上升变淡* n = 生成(k获得物品提示, parent, {0, y});
        if (!n) break;
        n->r->set_scale(f);
        // The speed shrinks with the size, so a scaled stack rises in proportion.
        n->v *= f;
        const int id = items[2 * k];
        if (n->p) n->p->set_path(Item规则::GetPic(id));
        if (n->t) n->t->set_text(std::to_string(items[2 * k + 1]));
        if (n->m) n->m->set_text(Item::Name(id));
        out.push_back(n);
    }
    return out;
}

// ---------------------------------------------------------------- 弹窗O

弹窗O& 弹窗O::取() {
    // A factory that is already destroyed but still registered is not reused; a new one is created
    // instead.
    if (O && !O->destroyed()) return *O;
    GameObject* g = GameObject::Create("弹窗O", UIManager::O().canvasTrans());
    return *g->AddComponent<弹窗O>();
}

void 弹窗O::Awake() {
    O = this;
    // Keeps a maker that was assigned earlier.
    if (!buttonPrefab) buttonPrefab = 默认按钮;
}

void 弹窗O::OnDestroy() {
    // Clears the pointer only if it still names this factory, so a newer one that has taken over
    // is not lost.
    if (O == this) O = nullptr;
}

// Returns an empty popup: the caller still has to call init and fill actions. Null means that the
// template was missing or had no popup with a root.
弹窗* 弹窗O::Show() {
    注册通知模板();
    GameObject* obj = Templates::Instantiate(MePrefab, UIManager::O().canvasTrans());
    if (!obj) return nullptr;
    auto* w = obj->GetComponent<弹窗>();
    if (!w || !w->root) {
        Destroy(obj);
        return nullptr;
    }
    if (obt) w->root->SetParent(*obt);
    // Scaled at once so that the popup has the right size before its first Update.
    if (Widget* 内容 = w->root->Find("内容")) 内容->set_scale(弹窗缩放());
    升到最上(&通知层());
    return w;
}

// ---------------------------------------------------------------- 弹窗

void 弹窗::init(std::string_view title, std::string_view desc, const std::vector<std::string>& buttonTexts) {
    // Buttons are added to whatever the row already holds, so call this once per popup.
    if (标题) {
        标题->SetActive(!title.empty());
        if (!title.empty()) 标题->set_text(title);
    }
    if (des) {
        des->SetActive(!desc.empty());
        if (!desc.empty()) des->set_text(desc);
        // Counted at the width the box gives it.
        if (widgets::ScrollView* 框 = 说明框(des)) des->set_size({框->RectSize().x, des->size().y});
        const int n = des->line_count();
        // Four lines keep the default 900 × 520; five give 50 × 5 + 800 = 1050 wide and 1000 high.
        if (n > 4 && r) r->set_size({50.f * n + 800, 1000});
    }
    if (!按钮组) return;
    弹窗O& factory = 弹窗O::取();
    // The listener holds this reference instead of a raw this, so a click that arrives after the
    // popup is gone finds null.
    ComponentRef<弹窗> self(this);
    for (size_t i = 0; i < buttonTexts.size(); ++i) {
        widgets::Button* b = factory.buttonPrefab ? factory.buttonPrefab(*按钮组) : 默认按钮(*按钮组);
        if (!b) continue;
        b->SetText(buttonTexts[i]);
        // i is the position of the text, so actions still match their buttons if an earlier button
        // could not be made. The list is read at click time, which lets callers fill actions after
        // init.
        b->on_click.AddListener([self, i] {
            弹窗* w = self.get();
            // Keeps a second click on a closing popup from running an action again.
            if (!w || w->closed_) return;
            if (i < w->actions.size()) {
                // A copy: the action may change the list or close the popup itself.
                MyAction a = w->actions[i];
                if (a) a();
            }
            // Looked up again because the action may have destroyed the popup, which would leave w
            // dangling.
            if (弹窗* still = self.get()) still->关闭();
        });
        buttons_.push_back(b);
    }
    按钮组->RebuildLayout();
}

std::vector<widgets::Button*> 弹窗::按钮() const {
    return buttons_;
}

// closed_ is set first because destroying the object leads back here through OnDestroy, and the
// second entry must return at once. The element is fetched before the binding is removed, since
// ui() is the way to reach it.
void 弹窗::关闭() {
    if (closed_) return;
    closed_ = true;
    Widget* w = ui();
    界面行为::绑定(nullptr);
    buttons_.clear();
    root = nullptr;
    r = nullptr;
    标题 = des = nullptr;
    按钮组 = nullptr;
    if (w) w->Destroy();
    if (!destroyed()) Destroy(&gameObject());
}

void 弹窗::Update(float) {
    // Repeated each frame so that an open popup follows a change of window size.
    if (root)
        if (Widget* 内容 = root->Find("内容")) 内容->set_scale(弹窗缩放());
    // A description shorter than its box sits in the box's middle.
    if (widgets::ScrollView* 框 = 说明框(des); 框 && 框->content()->layout()) {
        widgets::LayoutSpec spec = *框->content()->layout();
        // A 260 high box with 100 of text gets (260 - 100) / 2 = 80 above it. Text taller than the
        // box would give a negative value, so that is held at 0 and the text starts at the top.
        const float pad = std::max(0.f, (框->RectSize().y - des->Layout().height) / 2);
        // Sets the layout only when the padding changes, instead of every frame.
        if (spec.pad_top != pad) {
            spec.pad_top = pad;
            框->content()->SetLayout(spec);
        }
    }
    升到最上(&通知层());
}

void 弹窗::OnDestroy() {
    关闭();
}

// Setting closed_ turns later clicks and the 关闭 call from OnDestroy into no-ops; the element is
// already going and must not be destroyed again.
void 弹窗::元素已删() {
    buttons_.clear();
    root = nullptr;
    r = nullptr;
    标题 = des = nullptr;
    按钮组 = nullptr;
    closed_ = true;
    界面行为::元素已删();
}

// ---------------------------------------------------------------- 屏幕通知

void 屏幕通知::上升变淡Show(const std::string& pic, const std::string& str1, const std::string& str2,
                            bool 仓库标志物) {
    // The marker is used only when asked for and when a lookup is installed. Otherwise, or when
    // the lookup finds no warehouse screen, parent is null and the notice goes to 通知层.
    Widget* parent = 仓库标志物 && 仓库标志 ? 仓库标志() : nullptr;
    上升变淡::Show(pic, str1, str2, parent);
}

void 屏幕通知::上升变淡Show文字(const std::string& str, Color color) {
    上升变淡::Show(str, color);
}

void 屏幕通知::上升变淡Show1(const std::string& pic, const std::string& str1) {
    上升变淡::Show1(pic, str1);
}

void 屏幕通知::抽奖ShowX(int x) {
    抽奖Panel::ShowX(x);
}

void 屏幕通知::仓库Update左(int x) {
    // Without a warehouse panel there is nothing to refresh, so the call is dropped.
    if (auto* w = UIManager::O().GetPanel<仓库Panel>()) w->Update左(x, nullptr);
}

// The object is static because its address is handed to Set界面通知 and has to stay valid afterwards.
// The marker is looked up for each notice rather than stored, since the warehouse panel may come
// and go.
屏幕通知& 安装界面通知() {
    static 屏幕通知 n;
    n.仓库标志 = []() -> Widget* {
        auto* w = UIManager::O().GetPanel<仓库Panel>();
        return w ? w->标志物 : nullptr;
    };
    注册通知模板();
    Set界面通知(&n);
    return n;
}

}  // namespace fh::ui
