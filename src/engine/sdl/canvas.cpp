/*
 * Draws the game's frames with an SDL renderer, either into a window or into a surface in memory,
 * and feeds the window's events to the input state. A frame runs through Clear, Draw for the
 * game's sorted list, DrawUi for ImGui's output and Present; later calls paint over earlier ones.
 * Textures for the font atlas, pictures and pixel buffers are made on first use and cached for the
 * canvas's life or until they are released. Plain upright rectangles are taken out of the triangle
 * streams and filled directly, with pending triangles drawn first so that the painting order
 * holds.
 */
#include "engine/sdl/canvas.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/draw/input.h"
#include "engine/draw/pictures.h"
#include "engine/sdl/sdl_init.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/ui_layer.h"

namespace fh {

// Owns the SDL objects behind a canvas. Exactly one of window and surface is set once the canvas
// is open, and the other functions tell the two modes apart by testing these pointers. The
// renderer draws to whichever one exists.
struct Canvas::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* fontTexture = nullptr;
    // Compared with the atlas's current build to decide whether the texture is stale. Meaningful
    // only while fontTexture is set.
    unsigned fontBuild = 0;  // the atlas build the texture holds
    int fontW = 0, fontH = 0;
    bool keepPresented = false;
    std::vector<uint8_t> presented;
    bool checkText = false;
    std::vector<std::string> textFaults;
    int64_t checkedFrames = 0;
    // Vertices and indices collected for the next Geometry call, which empties both. They are kept
    // as members so that their memory is reused from call to call.
    std::vector<SDL_Vertex> scratch;
    std::vector<int> scratchIdx;
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    std::map<std::string, Picture, std::less<>> pictures;  // by resource path; misses kept as null
    struct Pixels {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        // The buffer version last written into the texture.
        unsigned version = 0;
    };
    std::map<uint64_t, Pixels> pixels;  // the widgets' pixel buffers by id

    // The order matters: textures belong to the renderer and go before it, and the renderer goes
    // before the surface or window it draws to. The video subsystem is released only if a window
    // exists, because the offscreen path never acquires it and a failed window creation has
    // already given it back.
    ~Impl() {
        for (auto& [path, p] : pictures)
            if (p.texture) SDL_DestroyTexture(p.texture);
        for (auto& [id, p] : pixels)
            if (p.texture) SDL_DestroyTexture(p.texture);
        if (fontTexture) {
            // The atlas must not keep a pointer to a texture that is gone.
            if (ImGui::GetCurrentContext() && ImGui::GetIO().Fonts->TexID == fontTexture)
                ImGui::GetIO().Fonts->SetTexID(nullptr);
            SDL_DestroyTexture(fontTexture);
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (window) sdl::Release(SDL_INIT_VIDEO);
    }

    int Width() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return w;
    }
    int Height() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }

    // The font for canvas text, with its texture brought up to date first. Returns null without an
    // ImGui context or without fonts. A font can be returned while fontTexture is still null, when
    // the upload failed, so callers check both.
    ImFont* Font() {
        if (!ImGui::GetCurrentContext()) return nullptr;
        ImGuiIO& io = ImGui::GetIO();
        if (io.Fonts->Fonts.empty()) return nullptr;
        EnsureFontTexture();
        return io.FontDefault ? io.FontDefault : io.Fonts->Fonts[0];
    }

    // Uploads the atlas when it was built anew since the last upload, and gives it the texture.
    void EnsureFontTexture() {
        ImFontAtlas* atlas = ImGui::GetIO().Fonts;
        unsigned char* px = nullptr;
        int w = 0, h = 0;
        // ImGui builds the atlas here if it has no pixels yet, so the build number is read after
        // this call.
        atlas->GetTexDataAsAlpha8(&px, &w, &h);
        if (!px) return;
        const unsigned build = widgets::FontBuild(*atlas);
        // Nothing to upload, but the atlas is given the texture again, as its own texture id may
        // have been reset or set elsewhere.
        if (fontTexture && build == fontBuild && w == fontW && h == fontH) {
            atlas->SetTexID(fontTexture);
            return;
        }
        // An SDL texture can't change its size, so a new size needs a new texture. A rebuild at
        // the same size rewrites the existing one.
        if (fontTexture && (w != fontW || h != fontH)) {
            SDL_DestroyTexture(fontTexture);
            fontTexture = nullptr;
        }
        if (!fontTexture) {
            fontTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!fontTexture) {
                Log::Once("canvas.font", std::string("字体贴图创建失败: ") + SDL_GetError());
                return;
            }
            SDL_SetTextureBlendMode(fontTexture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(fontTexture, SDL_ScaleModeLinear);
        }
        // White with the atlas' coverage as alpha, written straight into the texture: no RGBA copy of
        // the whole atlas on the way.
        void* out = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(fontTexture, nullptr, &out, &pitch) != 0) {
            Log::Once("canvas.font", std::string("字体贴图写入失败: ") + SDL_GetError());
            return;
        }
        // Rows are addressed by the pitch SDL returns, which may be more than w * 4 bytes; the
        // atlas rows are w bytes apart. A coverage of 0x80 becomes 0x80FFFFFF, which in this
        // format is white at about half alpha, so the vertex colour alone decides the text's
        // colour.
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + std::size_t(y) * std::size_t(pitch));
            const unsigned char* a = px + std::size_t(y) * std::size_t(w);
            for (int x = 0; x < w; ++x) row[x] = 0x00FFFFFFu | (uint32_t(a[x]) << 24);
        }
        SDL_UnlockTexture(fontTexture);
        // Recorded only after the pixels are written. When the lock fails, the old values stay and
        // the next call tries again.
        fontBuild = build;
        fontW = w;
        fontH = h;
        atlas->SetTexID(fontTexture);
    }

    // A picture under the package data folder by resource path ("图标/金币"; .png or .jpg found).
    const Picture& LoadPicture(const std::string& path) {
        auto it = pictures.find(path);
        if (it != pictures.end()) return it->second;
        Picture pic;
        if (auto px = pictures::Load(path)) {
            pic.w = px->width;
            pic.h = px->height;
            pic.texture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, pic.w, pic.h);
            // The pixels are tightly packed RGBA, hence the pitch of four bytes times the width.
            if (pic.texture) {
                SDL_UpdateTexture(pic.texture, nullptr, px->rgba.data(), pic.w * 4);
                SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(pic.texture, SDL_ScaleModeLinear);
            } else {
                Log::Once("canvas.picture:" + path, "图片贴图创建失败: " + path + ": " + SDL_GetError());
            }
        }
        // A failed load is stored with a null texture, so a missing file isn't read again on every
        // frame. The returned reference stays valid, because map nodes don't move when others are
        // added.
        return pictures.emplace(path, pic).first->second;
    }

    // A streaming texture per pixel buffer, written again when the buffer's version moved.
    SDL_Texture* UploadPixels(const widgets::PixelBuffer& b) {
        Pixels& p = pixels[b.id()];
        // A resized buffer drops its texture and resets the entry, which sends it through the
        // creation step below.
        if (p.texture && (p.w != b.width() || p.h != b.height())) {
            SDL_DestroyTexture(p.texture);
            p = {};
        }
        if (!p.texture) {
            p.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                          b.width(), b.height());
            if (!p.texture) {
                Log::Once("canvas.pixels", std::string("特效贴图创建失败: ") + SDL_GetError());
                // The entry made by the lookup above is taken out again, so a later call starts
                // afresh. p refers to that entry and must not be used after this.
                pixels.erase(b.id());
                return nullptr;
            }
            SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
            p.w = b.width();
            p.h = b.height();
            // One behind the buffer, so the check below always uploads into a new texture. For
            // version 7 this stores 6; for version 0 the unsigned value wraps and still differs.
            p.version = b.version() - 1;
        }
        if (p.version != b.version()) {
            SDL_UpdateTexture(p.texture, nullptr, b.rgba().data(), b.width() * 4);
            p.version = b.version();
        }
        return p.texture;
    }
    // Called through the upload hooks when a buffer's texture is no longer wanted. An id that was
    // never uploaded has no entry and is ignored.
    void ReleasePixels(uint64_t id) {
        auto it = pixels.find(id);
        if (it == pixels.end()) return;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        pixels.erase(it);
    }

    // Draws the collected triangles with one texture and empties the scratch buffers. A null
    // texture gives plain vertex colours. Text fills the indices itself; the other callers push
    // whole triangles and leave them empty, so 6 vertices get the indices 0 to 5. Call it before
    // anything else is drawn directly, or the collected triangles come out on top of it.
    void Geometry(SDL_Texture* tex) {
        if (scratch.empty()) return;
        // SDL's software renderer guesses that two triangles sharing an edge are a rectangle from one
        // right-angled half and fills the box; distinct indices keep our shapes' own triangles.
        if (scratchIdx.empty()) {
            scratchIdx.resize(scratch.size());
            for (size_t i = 0; i < scratch.size(); ++i) scratchIdx[i] = int(i);
        }
        SDL_RenderGeometry(renderer, tex, scratch.data(), int(scratch.size()),
                           scratchIdx.empty() ? nullptr : scratchIdx.data(), int(scratchIdx.size()));
        scratch.clear();
        scratchIdx.clear();
    }

    void Text(const gfx::TextRun& run, Vec2 anchorPx, float heightPx);

    // Fills at once, without going through the scratch buffers, using the renderer's blend mode
    // set when the canvas was opened. The rectangle is in output pixels and obeys the current
    // clip.
    void FillRect(const SDL_FRect& r, uint32_t packed) {
        SDL_Color c = ToSdlColor(packed);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &r);
    }
    // Red is in the lowest byte and alpha in the highest: 0x80FF0000 gives r 0, g 0, b 255, a 128.
    static SDL_Color ToSdlColor(uint32_t p) {
        return {uint8_t(p & 0xff), uint8_t(p >> 8 & 0xff), uint8_t(p >> 16 & 0xff), uint8_t(p >> 24 & 0xff)};
    }
};

namespace {

SDL_Color ToSdl(uint32_t packed) {
    return Canvas::Impl::ToSdlColor(packed);
}

// The rectangle when the quad a b c d (in drawing order around it) is upright.
std::optional<SDL_FRect> UprightRect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // The quad may start along a horizontal or a vertical side. The comparisons are exact, so a
    // slightly turned quad is refused and stays with the triangles. For (0,0) (10,0) (10,5) (0,5)
    // "across" holds and the result is x 0, y 0, w 10, h 5.
    bool across = a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x;
    bool down = a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y;
    if (!across && !down) return std::nullopt;
    // a and c are opposite corners, so their minimum and maximum give the box whichever corner
    // comes first. A box without area gives no rectangle.
    float x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x), y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

// Maps by the key's symbol in the current layout, not by its place on the keyboard. Main and
// keypad variants of Enter, plus and minus share one key, and the equals key counts as plus, so it
// works without Shift. Keys that aren't listed give Key::None.
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::Minus;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_a:
            return Key::A;
        case SDLK_c:
            return Key::C;
        case SDLK_v:
            return Key::V;
        case SDLK_x:
            return Key::X;
        case SDLK_y:
            return Key::Y;
        case SDLK_z:
            return Key::Z;
        case SDLK_r:
            return Key::R;
        default:
            break;
    }
    // Both ranges rely on the Key enumerators standing in the same unbroken order as SDL's codes:
    // F5 is F1 + 4, and the digit 7 is Num0 + 7. Keep them consecutive when adding keys.
    if (k >= SDLK_F1 && k <= SDLK_F12) return Key(int(Key::F1) + (k - SDLK_F1));
    if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
    return Key::None;
}

}  // namespace

Canvas::Canvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    // Widgets find their pictures through the canvas that draws them.
    Impl* m = impl_.get();
    // The hooks hold a raw pointer to Impl. It stays valid because Impl lives on the heap and the
    // destructor clears the hooks. A picture without a texture reports false and leaves the
    // outputs untouched; either output may be null.
    widgets::Image::SetTextureResolver([m](const std::string& path, void** texture, Vec2* size) {
        const Impl::Picture& p = m->LoadPicture(path);
        if (!p.texture) return false;
        if (texture) *texture = p.texture;
        if (size) *size = {float(p.w), float(p.h)};
        return true;
    });
    // And the effects' pixels become textures here.
    widgets::PixelBuffer::SetUploadHooks({[m](const widgets::PixelBuffer& b) -> void* { return m->UploadPixels(b); },
                                          [m](uint64_t id) { m->ReleasePixels(id); }});
}

Canvas::~Canvas() {
    // The hooks go first: impl_ is destroyed after this body, and a widget calling a hook later
    // would reach freed memory.
    widgets::Image::SetTextureResolver(nullptr);
    widgets::PixelBuffer::SetUploadHooks({});
}

Result<std::unique_ptr<Canvas>> Canvas::OpenWindow(const WindowOptions& o) {
    // The hints are set before video starts and the window is made, so that both see them.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Touch stays touch and the mouse stays a mouse: the game tells them apart.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (!sdl::Acquire(SDL_INIT_VIDEO)) return Err(std::string("无法启动视频: ") + SDL_GetError());
    auto impl = std::make_unique<Impl>();
    uint32_t flags = SDL_WINDOW_SHOWN | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
    impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(o.width, 1), std::max(o.height, 1), flags);
    if (!impl->window) {
        // ~Impl releases the video subsystem only when it has a window, so this path has to
        // release it by hand.
        sdl::Release(SDL_INIT_VIDEO);
        return Err(std::string("无法打开窗口: ") + SDL_GetError());
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1,
                                        SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // A machine without an accelerated driver still gets a window, drawn in software and without
    // the vsync flag.
    if (!impl->renderer) {
        Log::Info(std::string("没有硬件渲染, 改用软件渲染: ") + SDL_GetError());
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Returning here destroys impl, which closes the window and releases video. The message is
    // built before that, while SDL's error is still the one from the renderer.
    if (!impl->renderer) return Err(std::string("无法创建渲染器: ") + SDL_GetError());
    // Applies to filled rectangles and untextured triangles; textures carry their own blend mode.
    // Without it, translucent colours would overwrite what is beneath them.
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_StartTextInput();
    sdl::InstallDeviceHooks();
    return std::unique_ptr<Canvas>(new Canvas(std::move(impl)));
}

// A canvas without a window: the software renderer draws straight into a surface in memory, and
// the video subsystem isn't started. Sizes outside 1 to 16384 a side are refused; at the upper
// limit one frame of four bytes a pixel already takes 1 GiB.
Result<std::unique_ptr<Canvas>> Canvas::OpenOffscreen(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return Err("画布大小无效: " + std::to_string(width) + "x" + std::to_string(height));
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) return Err(std::string("无法创建离屏画布: ") + SDL_GetError());
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) return Err(std::string("无法创建软件渲染器: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<Canvas>(new Canvas(std::move(impl)));
}

int Canvas::width() const {
    return impl_->Width();
}
int Canvas::height() const {
    return impl_->Height();
}
bool Canvas::offscreen() const {
    return impl_->surface != nullptr;
}

// The name SDL gives the driver in use, or "?" when it can't be asked.
std::string Canvas::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "?";
    return info.name;
}

// Empties SDL's event queue into the input state. Returns false once a quit event has come, but
// still handles the rest of the queue. An offscreen canvas has no events and always reports open.
bool Canvas::PollEvents(InputState& input) {
    bool open = true;
    if (!impl_->window) return open;
    input.SetScreenHeight(height());
    // Mouse positions arrive in window units and are scaled to output pixels. With a window 800
    // wide and an output 1600 wide sx is 2, so x 100 becomes 200. The start values and the max
    // keep the division away from zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    // Window coordinates to output pixels (they differ on high-density screens).
    float sx = float(width()) / float(std::max(ww, 1)), sy = float(height()) / float(std::max(wh, 1));
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL makes up from touches are dropped here and below, since
                // the fingers are reported by their own events.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.MouseMove(float(e.motion.x) * sx, float(e.motion.y) * sy);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                        : e.button.button == SDL_BUTTON_RIGHT  ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                               : -1;
                // The position goes in before the button, so a press or release takes effect where
                // it happened even without a motion event before it. Buttons other than these
                // three are passed on as -1.
                input.MouseMove(float(e.button.x) * sx, float(e.button.y) * sy);
                input.MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL:
                // A flipped wheel reports the opposite sign, so it is negated to give one
                // direction on all systems.
                if (e.wheel.which != SDL_TOUCH_MOUSEID)
                    input.Wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                            : e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions run from 0 to 1 across the window, so they are scaled by the
                // output size and not by sx and sy: 0.25 on a width of 1920 is 480.
                float x = e.tfinger.x * float(width()), y = e.tfinger.y * float(height());
                if (e.type == SDL_FINGERDOWN)
                    input.TouchDown(e.tfinger.fingerId, x, y);
                else if (e.type == SDL_FINGERMOTION)
                    input.TouchMove(e.tfinger.fingerId, x, y);
                else
                    input.TouchUp(e.tfinger.fingerId, x, y);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // F11 switches full screen on every screen; the game sees the key as well.
                if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                // Repeated key-down events are passed on like first presses, and keys without a
                // mapping arrive as Key::None.
                input.KeyEvent(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                input.TextInput(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.Focus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Focus(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.SetScreenHeight(height());
                break;
            default:
                break;
        }
    }
    return open;
}

bool Canvas::fullscreen() const {
    // The desktop flag includes the bit for exclusive full screen, so testing for any shared bit
    // is true in either mode.
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Switches between a window and borderless full screen at the desktop's resolution. The new size
// reaches the input state through the size event in PollEvents. Offscreen it does nothing.
void Canvas::ToggleFullscreen() {
    if (!impl_->window) return;
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warn(std::string("无法切换全屏: ") + SDL_GetError());
}

void Canvas::SetTextInput(bool on) {
    if (!impl_->window) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Canvas::Clear(gfx::Rgba c) {
    SDL_Color s = ToSdl(gfx::Pack(c));
    SDL_SetRenderDrawColor(impl_->renderer, s.r, s.g, s.b, s.a);
    // Drops a clip left by earlier drawing, so that what follows the clear can reach the whole
    // canvas.
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_RenderClear(impl_->renderer);
}

void Canvas::Impl::Text(const gfx::TextRun& run, Vec2 anchor, float heightPx) {
    ImFont* font = Font();
    // Font() has just tried to update the texture, so a null one here means the upload failed.
    if (!font || !fontTexture) {
        Log::Once("canvas.nofont", "没有字体, 文字不画");
        return;
    }
    // Glyph metrics are stored at the font's own size: a 20-pixel font drawn 30 pixels high has
    // every metric multiplied by 1.5.
    float scale = heightPx / font->FontSize;
    // Lines split at '\n'; the block is centred vertically on the anchor.
    std::vector<std::pair<const char*, const char*>> lines;
    const char* s = run.utf8.data();
    const char* end = s + run.utf8.size();
    // The end is tested before the character is read, so p is never read past the text. Empty
    // lines are kept: "a\n\nb" gives three lines, and an empty text gives one empty line.
    for (const char* p = s;; ++p) {
        if (p == end || *p == '\n') {
            lines.emplace_back(s, p);
            if (p == end) break;
            s = p + 1;
        }
    }
    float top = anchor.y - heightPx * float(lines.size()) / 2;
    // Appends one copy of the whole block, shifted by the offset, to the scratch buffers. Each
    // line is walked twice: first to sum its advances, which alignment needs, then to place its
    // glyphs.
    auto emit = [&](Vec2 offset, uint32_t packed) {
        SDL_Color col = ToSdl(packed);
        float y = top + offset.y;
        for (auto [b, e] : lines) {
            float w = 0;
            for (const char* p = b; p < e;) {
                unsigned int c = 0;
                int n = ImTextCharFromUtf8(&c, p, e);
                // Moves on by at least one byte, so malformed UTF-8 can't hold the loop in place.
                p += n > 0 ? n : 1;
                if (const ImFontGlyph* g = font->FindGlyph(ImWchar(c))) w += g->AdvanceX * scale;
            }
            float x = anchor.x + offset.x -
                      (run.align == gfx::TextAlign::Center  ? w / 2
                       : run.align == gfx::TextAlign::Right ? w
                                                            : 0);
            for (const char* p = b; p < e;) {
                unsigned int c = 0;
                int n = ImTextCharFromUtf8(&c, p, e);
                p += n > 0 ? n : 1;
                const ImFontGlyph* g = font->FindGlyph(ImWchar(c));
                if (!g) continue;
                // Blank glyphs such as the space make no quad but still move the pen by their
                // advance below.
                if (g->Visible) {
                    float x0 = x + g->X0 * scale, y0 = y + g->Y0 * scale, x1 = x + g->X1 * scale,
                          y1 = y + g->Y1 * scale;
                    // The outline and fill copies share one vertex list, so indices count from its
                    // current end: with 8 vertices already there, the next quad uses 8, 9, 10 and
                    // 8, 10, 11.
                    int base = int(scratch.size());
                    scratch.push_back({{x0, y0}, col, {g->U0, g->V0}});
                    scratch.push_back({{x1, y0}, col, {g->U1, g->V0}});
                    scratch.push_back({{x1, y1}, col, {g->U1, g->V1}});
                    scratch.push_back({{x0, y1}, col, {g->U0, g->V1}});
                    for (int k : {0, 1, 2, 0, 2, 3}) scratchIdx.push_back(base + k);
                }
                x += g->AdvanceX * scale;
            }
            y += heightPx;
        }
    };
    // The outline is eight copies, each one pixel off in a different direction. They are added
    // before the fill, so the fill lies on top, and all of them go out in a single draw call.
    if (run.outline.a > 0) {
        uint32_t oc = gfx::Pack(run.outline);
        for (Vec2 d : {Vec2{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}}) emit(d, oc);
    }
    emit({0, 0}, gfx::Pack(run.color));
    Geometry(fontTexture);
}

// Paints the items in sorted order. An item is a text, an image or a range of vertices, told apart
// by its text and image indices being 0 or more. World positions go through the camera, others are
// pixels already. Each item is drawn out completely before the next one starts, which keeps the
// order.
void Canvas::Draw(const gfx::DrawList& list, const gfx::Camera& camera) {
    Impl& m = *impl_;
    SDL_RenderSetClipRect(m.renderer, nullptr);
    const auto& verts = list.vertices();
    for (const gfx::DrawItem* it : list.Sorted()) {
        if (it->text >= 0) {
            const gfx::TextRun& run = list.texts()[size_t(it->text)];
            Vec2 anchor = it->space == gfx::Space::World ? camera.WorldToPixel(run.pos) : run.pos;
            // World heights become pixels: 2 units at 0.05 units per pixel are 40 pixels. The
            // lower bound avoids a division by zero, and text below one pixel is skipped.
            float h = it->space == gfx::Space::World ? run.height / std::max(camera.UnitsPerPixel(), 1e-6f)
                                                     : run.height;
            if (h >= 1) m.Text(run, anchor, h);
            continue;
        }
        if (it->image >= 0) {
            const gfx::ImageQuad& q = list.images()[size_t(it->image)];
            const Impl::Picture& pic = m.LoadPicture(q.path);
            SDL_Color col = ToSdl(gfx::Pack(q.tint));
            Vec2 p[4];
            for (int k = 0; k < 4; ++k)
                p[k] = it->space == gfx::Space::World ? camera.WorldToPixel(q.corners[k]) : q.corners[k];
            // Picture rows run from the top: the upper corners take v = 0.
            const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            // Split along the diagonal from corner 0 to corner 2. The first two corners are the
            // lower ones and take the picture's bottom row.
            for (int k : {0, 1, 2, 0, 2, 3}) m.scratch.push_back({{p[k].x, p[k].y}, col, uv[k]});
            m.Geometry(pic.texture);
            continue;
        }
        auto at = [&](uint32_t i) {
            return it->space == gfx::Space::World ? camera.WorldToPixel(verts[i].pos) : verts[i].pos;
        };
        uint32_t end = it->first + it->count;
        // Runs over whole triangles, so one or two spare vertices at the end are ignored.
        // Comparing t + 3 with end avoids the unsigned wrap that end - 3 would have on a short
        // range.
        for (uint32_t t = it->first; t + 3 <= end; t += 3) {
            // Two triangles of one colour that make an upright rectangle are filled as one, which the
            // software renderer does far faster than triangles.
            if (t + 6 <= end) {
                const gfx::Vertex* v = &verts[t];
                bool sameColour =
                    v[1].color == v[0].color && v[2].color == v[0].color && v[5].color == v[0].color;
                // The pattern is a b c, a c d: the second triangle begins with the first one's
                // corner a, then c, and only its last vertex is new. Whether the quad is upright
                // is tested on the positions in pixels, after the camera.
                if (sameColour && v[3].pos == v[0].pos && v[4].pos == v[2].pos) {
                    if (auto r = UprightRect(at(t), at(t + 1), at(t + 2), at(t + 5))) {
                        // Triangles collected so far are drawn first; otherwise they would cover a
                        // rectangle that comes after them in the list.
                        m.Geometry(nullptr);
                        m.FillRect(*r, v[0].color);
                        // Together with the loop's own step this passes both triangles: from t =
                        // 12 the next one is 18.
                        t += 3;
                        continue;
                    }
                }
            }
            for (uint32_t i = t; i < t + 3; ++i) {
                Vec2 p = at(i);
                m.scratch.push_back({{p.x, p.y}, ToSdl(verts[i].color), {0, 0}});
            }
        }
        m.Geometry(nullptr);
    }
}

// Uploads the atlas ahead of the first drawing. Does nothing without an ImGui context or fonts.
void Canvas::UploadFont() {
    if (!ImGui::GetCurrentContext() || ImGui::GetIO().Fonts->Fonts.empty()) return;
    impl_->EnsureFontTexture();
}

// The atlas build held by the texture, or 0 while there is no texture.
unsigned Canvas::fontBuild() const {
    return impl_->fontTexture ? impl_->fontBuild : 0;
}

// Switching the check either way starts over with no faults and a frame count of zero.
void Canvas::SetTextCheck(bool on) {
    impl_->checkText = on;
    impl_->textFaults.clear();
    impl_->checkedFrames = 0;
}

const std::vector<std::string>& Canvas::textFaults() const {
    return impl_->textFaults;
}

// Compares the glyphs the widgets recorded with ImGui's finished draw data and the font texture,
// and notes each glyph that would show wrongly. It must run before the texture is brought up to
// date, since that would hide a stale one. It changes nothing that is drawn.
void Canvas::CheckUiText() {
    Impl& m = *impl_;
    if (!m.checkText || !ImGui::GetCurrentContext()) return;
    ImDrawData* dd = ImGui::GetDrawData();
    if (!dd || !dd->Valid) return;
    const int64_t frame = ++m.checkedFrames;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImFont* font = nullptr;
    // The UI font is only compared by address until it is found in the atlas, so a pointer to a
    // font that is gone is never followed. If it isn't there, the first font serves.
    for (ImFont* f : atlas->Fonts)
        if (f == widgets::UiFont()) font = f;
    if (!font && !atlas->Fonts.empty()) font = atlas->Fonts[0];
    int faults = 0;
    auto fault = [&](std::string what) {
        // At most four faults a frame are written out, but all are counted: with 7 faults the
        // frame gets four messages and a closing one for the other 3.
        if (faults++ < 4) m.textFaults.push_back("第 " + std::to_string(frame) + " 帧: " + what);
    };
    const unsigned build = widgets::FontBuild(*atlas);
    const auto& glyphs = widgets::DrawnGlyphs();
    if (!glyphs.empty() && (!m.fontTexture || m.fontBuild != build))
        fault("字体贴图是第 " + std::to_string(m.fontTexture ? m.fontBuild : 0) + " 次构建, 图集是第 " +
              std::to_string(build) + " 次");
    for (int n = 0; n < dd->CmdListsCount; ++n) {
        const ImDrawList* cl = dd->CmdLists[n];
        for (const widgets::DrawnGlyph& g : glyphs) {
            if (g.list != cl) continue;
            std::string cp = "U+" + [&] {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%04X", unsigned(g.cp));
                return std::string(hex);
            }();
            // A glyph's quad takes six indices from its recorded position. If they run past the
            // list, they can't be read, so the glyph is reported and left.
            if (g.index + 6 > unsigned(cl->IdxBuffer.Size)) {
                fault(cp + " 的四边形不在绘制列表里");
                continue;
            }
            const ImDrawCmd* cmd = nullptr;
            // Finds the draw command whose index range holds the glyph's first index, since the
            // command is what names the texture. Callback commands draw no triangles and are
            // passed over.
            for (const ImDrawCmd& c : cl->CmdBuffer)
                if (!c.UserCallback && g.index >= c.IdxOffset && g.index < c.IdxOffset + c.ElemCount) cmd = &c;
            if (!cmd || !cmd->GetTexID()) {
                fault(cp + " 没有贴图 (画成色块)");
                continue;
            }
            if (cmd->GetTexID() != m.fontTexture) {
                fault(cp + " 用的不是字体贴图");
                continue;
            }
            const ImFontGlyph* want = font ? font->FindGlyph(ImWchar(g.cp)) : nullptr;
            // The command's indices count from its own vertex offset, not from the start of the
            // list.
            const ImDrawVert* v = cl->VtxBuffer.Data + cmd->VtxOffset;
            const ImDrawIdx* idx = cl->IdxBuffer.Data + g.index;
            // Starts with reversed extremes, so the first corner replaces all four. The six
            // indices then give the quad's box in the atlas, which must equal the glyph's box
            // exactly; a glyph that moved in a rebuild shows up as a difference.
            float u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
            for (int k = 0; k < 6; ++k) {
                const ImVec2 uv = v[idx[k]].uv;
                u0 = std::min(u0, uv.x), v0 = std::min(v0, uv.y), u1 = std::max(u1, uv.x), v1 = std::max(v1, uv.y);
            }
            if (!want || u0 != want->U0 || v0 != want->V0 || u1 != want->U1 || v1 != want->V1)
                fault(cp + " 的贴图位置不是这次构建里它的字形");
        }
    }
    if (faults > 4) m.textFaults.push_back("第 " + std::to_string(frame) + " 帧: 另有 " + std::to_string(faults - 4) + " 处");
}

// Draws ImGui's finished frame, so ImGui has to have rendered it before this call; without valid
// draw data nothing is drawn. The text check comes first, then the font upload, so that the check
// sees the texture as the frame found it.
void Canvas::DrawUi() {
    Impl& m = *impl_;
    if (!ImGui::GetCurrentContext()) return;
    CheckUiText();
    m.EnsureFontTexture();
    ImDrawData* dd = ImGui::GetDrawData();
    if (!dd || !dd->Valid) return;
    ImVec2 off = dd->DisplayPos;
    ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    for (int n = 0; n < dd->CmdListsCount; ++n) {
        const ImDrawList* cl = dd->CmdLists[n];
        const ImDrawVert* vb = cl->VtxBuffer.Data;
        const ImDrawIdx* ib = cl->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : cl->CmdBuffer) {
            if (cmd.UserCallback) {
                // The reset value is a marker and not a real function, so it must not be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(cl, &cmd);
                continue;
            }
            // Clip rectangles are in ImGui's coordinates and become canvas pixels by subtracting
            // the display's origin. A clip without area hides the whole command, which is skipped.
            float cx0 = cmd.ClipRect.x - off.x, cy0 = cmd.ClipRect.y - off.y;
            float cx1 = cmd.ClipRect.z - off.x, cy1 = cmd.ClipRect.w - off.y;
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            SDL_Rect clip{int(cx0), int(cy0), int(std::ceil(cx1 - cx0)), int(std::ceil(cy1 - cy0))};
            SDL_RenderSetClipRect(m.renderer, &clip);
            // ImDrawVert is {pos, uv, col}: hand SDL the three streams in place.
            const ImDrawVert* v = vb + cmd.VtxOffset;
            const float* xy =
                reinterpret_cast<const float*>(reinterpret_cast<const char*>(v) + offsetof(ImDrawVert, pos));
            const float* uv =
                reinterpret_cast<const float*>(reinterpret_cast<const char*>(v) + offsetof(ImDrawVert, uv));
            const SDL_Color* col = reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(v) +
                                                                      offsetof(ImDrawVert, col));
            // Indices are relative to the command's vertex offset, so only the vertices from there
            // on are counted.
            int nv = cl->VtxBuffer.Size - int(cmd.VtxOffset);
            auto* tex = static_cast<SDL_Texture*>(cmd.GetTexID());
            const ImDrawIdx* idx = ib + cmd.IdxOffset;
            // Runs of triangles go to SDL as they are; a plain rectangle (ImGui's four-vertex quad in
            // one colour on the atlas's white pixel) is filled as a rectangle between them.
            unsigned runStart = 0;
            // Draws the indices from runStart up to upTo and moves runStart there. An empty run,
            // as between two neighbouring rectangles, makes no draw call.
            auto flush = [&](unsigned upTo) {
                if (upTo > runStart)
                    SDL_RenderGeometryRaw(m.renderer, tex, xy, sizeof(ImDrawVert), col, sizeof(ImDrawVert),
                                          uv, sizeof(ImDrawVert), nv, idx + runStart, int(upTo - runStart),
                                          sizeof(ImDrawIdx));
                runStart = upTo;
            };
            // Steps one triangle at a time but looks at six indices, so a rectangle is found after
            // any number of single triangles.
            for (unsigned i = 0; i + 6 <= cmd.ElemCount; i += 3) {
                unsigned a = idx[i];
                // A quad has the indices a, a+1, a+2, a, a+2, a+3, for example 8, 9, 10, 8, 10,
                // 11. Anything else stays in the run.
                if (idx[i + 1] != a + 1 || idx[i + 2] != a + 2 || idx[i + 3] != a || idx[i + 4] != a + 2 ||
                    idx[i + 5] != a + 3)
                    continue;
                const ImDrawVert* q = v + a;
                if (q[1].col != q[0].col || q[2].col != q[0].col || q[3].col != q[0].col) continue;
                bool plain = true;
                // At the white pixel the texture adds nothing to the colour, so a plain fill gives
                // the same result. Glyphs and pictures fail this test and stay textured.
                for (int k = 0; k < 4; ++k) plain &= q[k].uv.x == white.x && q[k].uv.y == white.y;
                if (!plain) continue;
                auto r = UprightRect(
                    {q[0].pos.x - off.x, q[0].pos.y - off.y}, {q[1].pos.x - off.x, q[1].pos.y - off.y},
                    {q[2].pos.x - off.x, q[2].pos.y - off.y}, {q[3].pos.x - off.x, q[3].pos.y - off.y});
                if (!r) continue;
                // The triangles before the rectangle are drawn first, which keeps ImGui's order.
                flush(i);
                m.FillRect(*r, q[0].col);
                // The run starts again behind the rectangle. For one found at i = 12 runStart
                // becomes 18, and the two steps of 3 bring i to 18 as well.
                runStart = i + 6;
                i += 3;
            }
            // Draws what is left, including a last triangle that the six-index look-ahead can't
            // reach.
            flush(cmd.ElemCount);
        }
    }
    SDL_RenderSetClipRect(m.renderer, nullptr);
}

// While on, each Present of a window keeps a copy of the frame. Switching it off empties the copy.
void Canvas::SetKeepPresented(bool on) {
    impl_->keepPresented = on;
    if (!on) impl_->presented.clear();
}

const std::vector<uint8_t>& Canvas::presentedPixels() const {
    return impl_->presented;
}

void Canvas::Present() {
    // Read before presenting, because the back buffer's contents are undefined afterwards. The
    // read copies the whole frame, so it is done only on request. Offscreen no copy is kept, as
    // the surface can be read at any time.
    if (impl_->window && impl_->keepPresented) impl_->presented = ReadPixels();
    if (impl_->window)
        SDL_RenderPresent(impl_->renderer);
    else
        SDL_RenderFlush(impl_->renderer);
}

// Returns the frame as rows without padding, four bytes a pixel in the order red, green, blue,
// alpha: 1280 by 720 gives 3686400 bytes. Queued drawing is flushed first. On failure the result
// is empty, which SavePng turns into an error.
std::vector<uint8_t> Canvas::ReadPixels() const {
    int w = width(), h = height();
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    SDL_RenderFlush(impl_->renderer);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        Log::Error(std::string("读取画面失败: ") + SDL_GetError());
        px.clear();
    }
    return px;
}

Result<void> Canvas::SavePng(const fs::path& path) const {
    std::vector<uint8_t> px = ReadPixels();
    if (px.empty()) return Err("读取画面失败");
    return WritePng(path, px, width(), height());
}

}  // namespace fh
