/*
 * Builds the widgets' font atlas, routes the mouse to widgets and draws the widget tree through
 * one full-screen ImGui window. Draw runs the frame: it sets the screen scale, turns ImGui's mouse
 * state into calls of the Pointer functions, rebuilds the layout, then walks the tree from the
 * root. The Pointer functions share one Router of raw widget pointers, and a delete hook takes out
 * each widget that dies. BuildFonts also replaces the text measure, and ReleaseFonts must run
 * before its atlas goes away because g_font points into that atlas.
 */
#include "engine/widgets/ui_layer.h"

#include <imgui.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/font_cache.h"
#include "engine/widgets/glyphs.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"

namespace fh::widgets {
namespace {

ImFont* g_font = nullptr;

// The last build of each atlas that was built (a handful of hosts at most, in tests).
struct AtlasBuild {
    // Compared by address only and never dereferenced.
    const ImFontAtlas* atlas;
    unsigned build;
};
std::vector<AtlasBuild>& Builds() {
    static std::vector<AtlasBuild> builds;
    return builds;
}
// One counter for all atlases: building A, B and A again leaves A at 3 and B at 2, so a rebuild
// always shows as a new number.
unsigned g_last_build = 0;
bool g_from_file = false;

class FontMeasure final : public TextMeasure {
  public:
    explicit FontMeasure(ImFont* font) : font_(font) {}
    float Advance(char32_t cp, float size) const override {
        // Baked advances scale linearly: with a font baked at 40 pixels, text of size 20 takes
        // half of each advance.
        const float per_pixel = size / font_->FontSize;
        // With ImGui's default 16-bit ImWchar the cast below would wrap such a code point onto an
        // unrelated glyph.
        if (cp >= 0x10000) return font_->FallbackAdvanceX * per_pixel;
        return font_->GetCharAdvance(static_cast<ImWchar>(cp)) * per_pixel;
    }
    float LineHeight(float size) const override { return size; }

  private:
    ImFont* font_;
};

std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The offset of the face to use in a font file, or -1. A collection gives the face asked for, a single
// font its only face. Every table must lie inside the file: ImGui asserts on a font it cannot read,
// and stb_truetype trusts the offsets it finds.
long FaceOffset(const unsigned char* data, std::size_t size, int wanted) {
    // Both the collection header and the single-font header are 12 bytes, so the reads below need
    // at least that much.
    if (size < 12) return -1;
    std::size_t face = 0;
    if (std::memcmp(data, "ttcf", 4) == 0) {
        const std::uint32_t count = Be32(data + 8);
        if (wanted < 0 || static_cast<std::uint32_t>(wanted) >= count) return -1;
        // The offset table starts at byte 12 with 4 bytes per face: face 2 sits at bytes 20 to 23,
        // so the file needs 24.
        if (12 + 4 * (static_cast<std::size_t>(wanted) + 1) > size) return -1;
        face = Be32(data + 12 + 4 * static_cast<std::size_t>(wanted));
    }
    // The first test keeps the unsigned subtraction in the second from wrapping.
    if (face > size || size - face < 12) return -1;
    const unsigned char* head = data + face;
    const bool sfnt = (head[0] == 0 && head[1] == 1 && head[2] == 0 && head[3] == 0) ||
                      std::memcmp(head, "OTTO", 4) == 0 || std::memcmp(head, "true", 4) == 0;
    if (!sfnt) return -1;
    const std::size_t tables = (std::size_t{head[4]} << 8) | head[5];
    // Each table record takes 16 bytes after the 12-byte header, so 10 tables need 172 bytes from
    // the start of the face.
    if (tables == 0 || face + 12 + 16 * tables > size) return -1;
    for (std::size_t t = 0; t < tables; ++t) {
        const unsigned char* entry = head + 12 + 16 * t;
        // Summed in 64 bits: offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 in 32 bits and
        // pass the check. Table offsets count from the start of the file, not of the face, so the
        // end is compared with the whole size.
        const std::uint64_t end = std::uint64_t{Be32(entry + 8)} + Be32(entry + 12);
        if (end > size) return -1;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, static_cast<int>(face))) return -1;
    return static_cast<long>(face);
}

// Reads the font into memory that the atlas will own; null when the file is unusable.
void* LoadFont(const char* path, int wanted, int& size_out, int& face_out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1 and is turned away here too. The upper limit keeps the size, and
    // each face offset inside the file, within an int for stb_truetype and ImGui.
    if (size < 12 || size > (1 << 30)) return nullptr;
    in.seekg(0);
    // ImGui's allocator is required because the atlas frees this block with ImGui's own MemFree.
    void* mem = ImGui::MemAlloc(static_cast<std::size_t>(size));
    if (!mem || !in.read(static_cast<char*>(mem), size)) {
        ImGui::MemFree(mem);
        return nullptr;
    }
    const auto* bytes = static_cast<const unsigned char*>(mem);
    const bool collection = std::memcmp(bytes, "ttcf", 4) == 0;
    face_out = collection ? wanted : 0;
    if (FaceOffset(bytes, static_cast<std::size_t>(size), face_out) < 0) {
        ImGui::MemFree(mem);
        return nullptr;
    }
    size_out = static_cast<int>(size);
    return mem;
}

// The inputs of a build of the game's font with these ranges (zero-terminated).
bool KeyFor(const char* font_path, const ImWchar* ranges, FontCacheKey& key) {
    if (!key.ReadFile(font_path)) return false;
    key.face = kCjkFontIndex;
    key.pixels = kBakedFontSize;
    // The key keeps its own copy of the ranges, closing zero included, so it does not depend on
    // the caller's array.
    key.ranges.clear();
    for (const ImWchar* r = ranges; *r; ++r) key.ranges.push_back(*r);
    key.ranges.push_back(0);
    return true;
}

// Pointer state kept from one event to the next. press and drag are picked on the way down and may
// differ: a button inside a list gives press = button and drag = list, while a slider can be both.
struct Router {
    std::vector<Widget*> hover;  // topmost hit and its ancestors, deepest first
    Widget* press = nullptr;
    Widget* drag = nullptr;
    bool down = false;
    bool dragging = false;
    // Set on each press and lost once a drag starts on a widget other than press, so scrolling a
    // list does not click the button the finger began on.
    bool click_eligible = false;
    Vec2 press_at;
    Vec2 last;
    bool has_last = false;
};

Router& TheRouter() {
    static Router router;
    return router;
}

void ForgetWidget(const Widget* w) {
    Router& r = TheRouter();
    std::erase(r.hover, w);
    if (r.press == w) r.press = nullptr;
    if (r.drag == w) r.drag = nullptr;
}

Widget& Root() {
    static Widget* root = [] {
        // Router pointers come from hit tests that begin at Root, so the hook is in place before
        // the first one is stored.
        Widget::SetDeleteHook(&ForgetWidget);
        auto* w = new Widget("Canvas0");  // lives for the whole run
        w->set_pivot({0, 0});
        w->set_position({0, 0});
        w->set_size({1280, 720});
        return w;
    }();
    return *root;
}

bool Alive(const Widget* w) {
    return w && w->ActiveInHierarchy();
}

// Appends parents before children and siblings in child order, the same order DrawTree paints, so
// the last hit is the topmost. A widget that does not block raycasts takes its whole subtree out.
// A child outside its parent's rectangle can still be hit unless some ancestor clips.
void CollectHits(Widget& w, Vec2 p, const Rect& clip, std::vector<Widget*>& out) {
    if (!w.active() || w.destroyed() || !w.blocks_raycasts()) return;
    const Rect rect = w.ScreenRect();
    if (w.raycast_target() && rect.Contains(p) && clip.Contains(p)) out.push_back(&w);
    const Rect inner = w.ClipsChildren() ? clip.Intersect(rect) : clip;
    if (w.ClipsChildren() && !inner.Contains(p)) return;
    for (std::size_t i = 0; i < w.child_count(); ++i) CollectHits(*w.child(i), p, inner, out);
}

std::vector<Widget*> ChainAt(Vec2 p) {
    std::vector<Widget*> chain;
    const auto hits = HitTest(p.x, p.y);
    if (hits.empty()) return chain;
    // Ancestors join the chain whether or not they are raycast targets themselves, so a plain
    // container can still take a drag or the wheel for its children.
    for (Widget* w = hits.front(); w; w = w->parent()) chain.push_back(w);
    return chain;
}

bool Contains(const std::vector<Widget*>& v, const Widget* w) {
    return std::find(v.begin(), v.end(), w) != v.end();
}

// Only differences are reported: going from label, button, root to icon, button, root sends one
// exit to the label and one enter to the icon. Exits run deepest first, enters outermost first.
void UpdateHover(Vec2 p) {
    Router& r = TheRouter();
    const std::vector<Widget*> now = ChainAt(p);
    const std::vector<Widget*> before = r.hover;
    // Stored before any handler runs, so the delete hook can strike a widget from the live list
    // while the loops work on copies.
    r.hover = now;
    for (Widget* w : before)
        if (!Contains(now, w) && !w->destroyed()) w->PointerExit();
    // A widget deleted by an earlier handler is gone from r.hover but still in now, so that lookup
    // has to come before the pointer is dereferenced.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!Contains(before, *it) && Contains(r.hover, *it) && !(*it)->destroyed()) (*it)->PointerEnter();
}

void DrawTree(Widget& w, DrawContext& ctx, float alpha) {
    if (!w.active() || w.destroyed()) return;
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is
    // skipped.
    alpha *= w.alpha();
    if (alpha <= 0) return;
    ctx.set_alpha(alpha);
    w.OnDraw(ctx);
    // Handlers run while drawing (a text field ending its edit) may change the children: draw the
    // ones there were; destroyed widgets stay allocated until the end of the frame.
    std::vector<Widget*> children;
    children.reserve(w.child_count());
    for (std::size_t i = 0; i < w.child_count(); ++i) children.push_back(w.child(i));
    const bool clip = w.ClipsChildren();
    if (clip) {
        const Rect r = w.ScreenRect();
        // The final true intersects with the clip already in force, so a nested clipping widget
        // cannot draw outside the outer one.
        ctx.list()->PushClipRect({r.x, r.y}, {r.x + r.w, r.y + r.h}, true);
    }
    for (Widget* c : children)
        if (!c->destroyed()) DrawTree(*c, ctx, alpha);
    if (clip) ctx.list()->PopClipRect();
    // The children left their own alpha in the context, so it is set back for the overlay, which
    // is drawn after the clip is popped.
    ctx.set_alpha(alpha);
    w.OnDrawOver(ctx);
}

}  // namespace

bool BuildFonts(ImFontAtlas& atlas, const char* font_path) {
    // The ranges must outlive the atlas' use of them.
    static std::vector<ImWchar> ranges;
    ranges = Glyphs::BuildRanges();
    atlas.Clear();
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.SizePixels = kBakedFontSize;
    config.GlyphRanges = ranges.data();
    ImFont* font = nullptr;
    bool loaded = false;
    // The atlas of these very glyphs built ahead, when there is one: no font file to read, nothing to
    // rasterize.
    FontCacheKey key;
    bool cached_build = false;
    if (font_path && KeyFor(font_path, ranges.data(), key)) {
        // ImGui's AddFont asserts on null or empty font data, so the cached path hands it one
        // dummy byte. It is marked as not owned because the atlas must not free a static.
        static unsigned char no_data[1];
        ImFontConfig cached = config;
        cached.FontData = no_data;
        cached.FontDataSize = sizeof no_data;
        cached.FontDataOwnedByAtlas = false;
        font = atlas.AddFont(&cached);
        loaded = cached_build = LoadFontAtlas(atlas, key, PackageDataDir() / kFontAtlasFile);
        if (!loaded) {
            // Clear deletes the font just added, so the pointer is reset too; otherwise the steps
            // below would take a dead font for a loaded one.
            atlas.Clear();
            font = nullptr;
        }
    }
    int size = 0;
    int face = 0;
    void* data = nullptr;
    if (!loaded && font_path && (data = LoadFont(font_path, kCjkFontIndex, size, face))) {
        config.FontNo = face;
        config.FontDataOwnedByAtlas = true;
        font = atlas.AddFontFromMemoryTTF(data, size, kBakedFontSize, &config, ranges.data());
        loaded = font != nullptr;
    }
    // The default font keeps text drawable, but loaded stays false, so the caller still learns
    // that the game's font is absent.
    if (!font) {
        Log::Warn(std::string("找不到中文字体 ") + (font_path ? font_path : "") + ", 改用默认字体");
        ImFontConfig fallback;
        fallback.SizePixels = kBakedFontSize;
        font = atlas.AddFontDefault(&fallback);
    }
    // A cached atlas already has its pixels and glyphs; building it again would try to rasterize
    // the dummy byte.
    if (!cached_build) atlas.Build();
    g_from_file = cached_build;
    auto& builds = Builds();
    auto it =
        std::find_if(builds.begin(), builds.end(), [&](const AtlasBuild& b) { return b.atlas == &atlas; });
    if (it == builds.end()) it = builds.insert(builds.end(), {&atlas, 0});
    it->build = ++g_last_build;
    g_font = font;
    SetTextMeasure(std::make_shared<FontMeasure>(font));
    return loaded;
}

ImFont* UiFont() {
    return g_font;
}

Result<void> SaveBuiltFonts(const ImFontAtlas& atlas, const fs::path& file, const char* font_path) {
    FontCacheKey key;
    // The size test comes first because the later ones index element 0. The key is made from the
    // atlas' own ranges by the same function BuildFonts uses, so a later build with equal inputs
    // gets an equal key.
    if (atlas.ConfigData.Size != 1 || g_font != atlas.Fonts[0] || !atlas.ConfigData[0].GlyphRanges ||
        !font_path || !KeyFor(font_path, atlas.ConfigData[0].GlyphRanges, key))
        return Err(std::string("字体图集不是用字体 ") + (font_path ? font_path : "") + " 构建的");
    return SaveFontAtlas(atlas, key, file);
}

bool FontsFromFile() {
    return g_from_file;
}

void ReleaseFonts(const ImFontAtlas& atlas) {
    std::erase_if(Builds(), [&](const AtlasBuild& b) { return b.atlas == &atlas; });
    // When another atlas was built later, g_font belongs to that one, and its font and measure
    // stay in use.
    if (!g_font || g_font->ContainerAtlas != &atlas) return;
    g_font = nullptr;
    // FontMeasure holds the raw font pointer, so it must not outlive the atlas.
    SetTextMeasure(nullptr);
}

unsigned FontBuild(const ImFontAtlas& atlas) {
    for (const AtlasBuild& b : Builds())
        if (b.atlas == &atlas) return b.build;
    return 0;
}

Widget& UiRoot() {
    return Root();
}

float UiScaleFor(float width, float height) {
    // Written as a negated comparison so that NaN also gives 1.
    if (!(width > 0) || !(height > 0)) return 1;
    // The smaller ratio makes the design area fit both ways: twice the design width and 1.5 times
    // its height gives 1.5. The scale never drops below 1, so a smaller window gets a smaller root
    // instead of shrunken widgets.
    return std::max(1.0f, std::min(width / kDesignWidth, height / kDesignHeight));
}

void SetScreenSize(float width, float height) {
    const float s = UiScaleFor(width, height);
    Root().set_scale(s);
    // Dividing by the scale makes the scaled root cover the screen exactly: 1920 by 1080 at scale
    // 1.5 gives 1280 by 720 units.
    Root().set_size({width / s, height / s});
}

std::vector<Widget*> HitTest(float x, float y) {
    std::vector<Widget*> hits;
    Widget& root = Root();
    const Rect screen = root.ScreenRect();
    CollectHits(root, {x, y}, Rect{0, 0, std::max(screen.w, 0.0f), std::max(screen.h, 0.0f)}, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool PointerOverUi(float x, float y) {
    return !HitTest(x, y).empty();
}

bool PointerCaptured() {
    const Router& r = TheRouter();
    // A press on empty space sets down but neither widget, so it does not count as captured and
    // stays with what lies behind the UI.
    return r.down && (Alive(r.press) || Alive(r.drag));
}

void PointerMove(float x, float y) {
    Router& r = TheRouter();
    const Vec2 p{x, y};
    UpdateHover(p);
    const Vec2 delta = r.has_last ? Vec2{p.x - r.last.x, p.y - r.last.y} : Vec2{};
    r.last = p;
    r.has_last = true;
    if (r.down && Alive(r.drag)) {
        const float moved = std::hypot(p.x - r.press_at.x, p.y - r.press_at.y);
        // A slider follows at once; a list starts scrolling only once the press really moved.
        if (!r.dragging && (r.drag == r.press || moved > Widget::kDragThreshold)) {
            r.dragging = true;
            if (r.drag != r.press) r.click_eligible = false;
        }
        // The delta covers only the step since the last pointer position; distance used up below
        // the threshold is not handed over later.
        if (r.dragging && (delta.x != 0 || delta.y != 0)) r.drag->Drag({p, delta});
    }
    Widget::FlushDestroyed();
}

void PointerDown(float x, float y) {
    Router& r = TheRouter();
    const Vec2 p{x, y};
    UpdateHover(p);
    r.last = p;
    r.has_last = true;
    r.press = nullptr;
    r.drag = nullptr;
    // The chain runs deepest first, so the innermost widget that accepts each role gets it.
    for (Widget* w : r.hover) {
        if (!r.press && w->HandlesPress()) r.press = w;
        if (!r.drag && w->HandlesDrag()) r.drag = w;
    }
    r.down = true;
    r.dragging = false;
    r.click_eligible = true;
    r.press_at = p;
    if (Alive(r.press)) r.press->PointerDown({p, {}});
    Widget::FlushDestroyed();
}

void PointerUp(float x, float y) {
    Router& r = TheRouter();
    const Vec2 p{x, y};
    UpdateHover(p);
    Widget* press = r.press;
    // The chain holds ancestors, so a release over a child of the pressed widget still clicks. A
    // null press is never in it, and a release at -1, -1 hits nothing, so it ends the press
    // without a click.
    const bool click = r.click_eligible && Contains(r.hover, press);
    // Cleared before the handlers run, so a handler that asks PointerCaptured sees the button
    // already up.
    r.press = nullptr;
    r.drag = nullptr;
    r.down = false;
    r.dragging = false;
    if (Alive(press)) {
        press->PointerUp({p, {}});
        // The press handler may have hidden or destroyed it.
        if (click && Alive(press)) press->PointerClick({p, {}});
    }
    // This has to stay last: the local press pointer is out of the delete hook's reach.
    Widget::FlushDestroyed();
}

void PointerWheel(float x, float y, float wheel) {
    Router& r = TheRouter();
    UpdateHover({x, y});
    for (Widget* w : r.hover) {
        if (w->HandlesScroll()) {
            // Only the innermost scrolling widget gets the wheel; nothing passes on to an outer
            // one, even when this one cannot move further.
            w->Scroll(wheel);
            break;
        }
    }
    Widget::FlushDestroyed();
}

namespace {
std::string& OwnClipboard() {
    static std::string text;
    return text;
}
}  // namespace

void SetClipboardText(std::string_view text) {
    // The copy also supplies the terminating zero that ImGui needs and a string_view may lack.
    OwnClipboard() = std::string(text);
    if (ImGui::GetCurrentContext()) ImGui::SetClipboardText(OwnClipboard().c_str());
}

std::string ClipboardText() {
    if (ImGui::GetCurrentContext()) {
        const char* text = ImGui::GetClipboardText();
        return text ? text : std::string{};
    }
    return OwnClipboard();
}

void ResetPointer() {
    // Widgets get no exit or release event from this, and the next move starts with a zero delta.
    TheRouter() = Router{};
}

namespace {
std::vector<DrawnGlyph>& Drawn() {
    static std::vector<DrawnGlyph> drawn;
    return drawn;
}
}  // namespace

const std::vector<DrawnGlyph>& DrawnGlyphs() {
    return Drawn();
}

// ImGui's own text drawing, less its clipping: one quad per visible glyph, each recorded with its code point.
void DrawContext::Text(float size, ImVec2 at, ImU32 col, const char* begin, const char* end) const {
    if (!font_ || (col & IM_COL32_A_MASK) == 0) return;
    const float scale = size / font_->FontSize;
    // Only the starting point is snapped to whole pixels; the advances after it keep their
    // fractions.
    float x = std::floor(at.x);
    const float y = std::floor(at.y);
    const std::string_view text(begin, static_cast<std::size_t>(end - begin));
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c >= 0x10000) continue;
        const ImFontGlyph* g = font_->FindGlyphNoFallback(static_cast<ImWchar>(c));
        if (!g) {
            // A pending glyph draws nothing and takes no width, rather than showing the fallback
            // mark.
            if (Glyphs::Pending(c)) continue;
            g = font_->FindGlyph(static_cast<ImWchar>(c));
            if (!g) continue;
        }
        if (g->Visible) {
            // Recorded before PrimReserve grows the index buffer, so the number is the glyph's
            // first index: with 12 indices present it is 12, and the quad fills 12 to 17.
            Drawn().push_back({list_, static_cast<unsigned>(list_->IdxBuffer.Size), c});
            list_->PrimReserve(6, 4);
            list_->PrimRectUV({x + g->X0 * scale, y + g->Y0 * scale}, {x + g->X1 * scale, y + g->Y1 * scale},
                              {g->U0, g->V0}, {g->U1, g->V1}, col);
        }
        x += g->AdvanceX * scale;
    }
}

void Draw() {
    Drawn().clear();
    ImGuiIO& io = ImGui::GetIO();
    // Comes before the pointer calls because hit tests use the scaled screen rectangles.
    SetScreenSize(io.DisplaySize.x, io.DisplaySize.y);

    // Route this frame's pointer to the widgets before they draw.
    Router& r = TheRouter();
    if (ImGui::IsMousePosValid(&io.MousePos)) {
        const Vec2 p{io.MousePos.x, io.MousePos.y};
        if (!r.has_last || p.x != r.last.x || p.y != r.last.y) PointerMove(p.x, p.y);
        // Press is handled before release, so both falling in one frame still make a click.
        if (io.MouseClicked[0]) PointerDown(p.x, p.y);
        if (io.MouseReleased[0]) PointerUp(p.x, p.y);
        if (io.MouseWheel != 0) PointerWheel(p.x, p.y, io.MouseWheel);
    } else if (r.down && io.MouseReleased[0]) {
        PointerUp(-1, -1);  // released outside the window
    }

    // Runs after the input so that changes made by handlers are laid out before this frame is
    // drawn.
    Root().RebuildLayout();

    // The font BuildFonts made, when it belongs to this context's atlas.
    ImFont* font = ImGui::GetFont();
    for (ImFont* f : io.Fonts->Fonts)
        if (f == g_font) font = g_font;

    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                             ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;
    // Over the map ImGui must not claim the mouse; a text field being edited needs it.
    if (!TextInput::AnyEditing()) flags |= ImGuiWindowFlags_NoMouseInputs;
    ImGui::Begin("##fenghuo_ui", nullptr, flags);
    DrawContext ctx(ImGui::GetWindowDrawList(), font);
    DrawTree(Root(), ctx, 1);
    ImGui::End();
    ImGui::PopStyleVar(2);
    TextInput::EndEditsNotDrawn();
    // Waits until the tree walk is over, since DrawTree still holds pointers to children that a
    // handler may have destroyed.
    Widget::FlushDestroyed();
}

}  // namespace fh::widgets
