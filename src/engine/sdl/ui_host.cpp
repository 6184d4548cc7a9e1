/*
 * Drives one ImGui context through each frame. NewFrame only copies input into ImGuiIO and marks a
 * frame as pending; UpdateFonts may then rebuild the atlas, and Render runs the real ImGui frame
 * around the widget tree. That order matters because the atlas must not change while an ImGui
 * frame is open. Methods that touch ImGui state first make the host's own context current, and
 * WantsPointer puts the caller's back.
 */
#include "engine/sdl/ui_host.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "engine/core/device.h"
#include "engine/draw/render.h"
#include "engine/widgets/glyphs.h"
#include "engine/widgets/ui_layer.h"

namespace fh {

namespace {
struct KeyPair {
    ImGuiKey im;
    Key ours;
};
// Both Enter keys share Key::Enter, so ImGui sees the two pressed together.
constexpr KeyPair kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_KeyPadEnter, Key::Enter},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};
}  // namespace

UiHost::UiHost() {
    gfx::SetTextSink(&widgets::Glyphs::AddText);
    previous_ = ImGui::GetCurrentContext();
    ctx_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(ctx_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini in the working folder
    io.LogFilename = nullptr;
    io.BackendRendererName = "fh_sdl_geometry";
    // Tells ImGui the renderer honours each command's vertex offset, so one draw list may pass
    // 65,535 vertices with 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // KeyMap holds our key codes as indices into KeysDown; NewFrame must fill KeysDown by the same
    // codes.
    for (const KeyPair& k : kKeys) io.KeyMap[k.im] = int(k.ours);
    // Copy and paste in text fields go through the device's clipboard (SDL's in a window).
    io.SetClipboardTextFn = [](void*, const char* text) { Device::SetClipboardText(text ? text : ""); };
    // ImGui gets a bare pointer, so the text is parked in clipboard_, where it stays valid until
    // the next paste replaces it.
    io.GetClipboardTextFn = [](void* user) -> const char* {
        auto* self = static_cast<UiHost*>(user);
        self->clipboard_ = Device::ClipboardText();
        return self->clipboard_.c_str();
    };
    io.ClipboardUserData = this;
    // The IME's candidate list opens at the text cursor (only where there is a video subsystem).
    io.ImeSetInputScreenPosFn = [](int x, int y) {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
        SDL_Rect r{x, y, 1, 20};
        SDL_SetTextInputRect(&r);
    };
}

UiHost::~UiHost() {
    ImGui::SetCurrentContext(ctx_);
    // Must come before DestroyContext, which frees the atlas along with the context that owns it.
    widgets::ReleaseFonts(*ImGui::GetIO().Fonts);
    ImGui::DestroyContext(ctx_);
    ImGui::SetCurrentContext(previous_ && previous_ != ctx_ ? previous_ : nullptr);
}

bool UiHost::BuildFonts(const std::string& fontPath) {
    ImGui::SetCurrentContext(ctx_);
    if (!fontPath.empty()) fontPath_ = fontPath;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    // Clearing destroys the atlas' fonts, so ImFont pointers from an earlier build are dead after
    // this.
    atlas->Clear();
    cjk_ = fontPath_.empty() ? widgets::BuildFonts(*atlas) : widgets::BuildFonts(*atlas, fontPath_.c_str());
    if (atlas->Fonts.empty()) atlas->AddFontDefault();
    unsigned char* px = nullptr;
    int w = 0, h = 0;
    // Called for its side effect: asking for the pixels makes ImGui rasterize the atlas now. The
    // pointer and size are not used here.
    atlas->GetTexDataAsAlpha8(&px, &w, &h);
    return cjk_;
}

void UiHost::NewFrame(const InputState& in, int width, int height, float dt) {
    ImGui::SetCurrentContext(ctx_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(std::max(width, 1)), float(std::max(height, 1)));
    io.DeltaTime = dt > 0 ? dt : 1e-4f;  // ImGui refuses a zero frame time

    bool touch = in.touchCount() > 0;
    if (touch) {
        const Touch& t = in.GetTouch(0);
        // Touches count y from the bottom, ImGui from the top: on a 720-pixel-high screen a touch
        // at y 700 lands at 20.
        io.MousePos = ImVec2(t.position.x, float(in.screenHeight()) - t.position.y);
    } else if (in.mousePixel().x >= 0) {
        io.MousePos = ImVec2(in.mousePixel().x, in.mousePixel().y);
    } else {
        // ImGui's value for "no mouse", so nothing is hovered.
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    }
    for (int b = 0; b < InputState::kButtons; ++b) {
        bool down = in.GetMouseButton(b);
        // The first touch acts as the left button. In the frame it ends it still gives the
        // position but counts as up, so the release happens where the finger lifted.
        if (b == 0 && touch) {
            TouchPhase ph = in.GetTouch(0).phase;
            down = ph != TouchPhase::Ended && ph != TouchPhase::Canceled;
        }
        // Example: a click that starts and ends within frame 1 reads as up but pressed, so it is
        // sent as down and marked; frame 2 clears the mark and sends the real state, up.
        if (pendingRelease_[b]) {
            down = in.GetMouseButton(b);
            pendingRelease_[b] = false;
        } else if (!down && in.GetMouseButtonDown(b)) {
            down = true;
            pendingRelease_[b] = true;
        }
        io.MouseDown[b] = down;
    }
    io.MouseWheel = in.wheelNotches();
    for (bool& k : io.KeysDown) k = false;
    // A key pressed and released between two frames still counts as down for one frame,
    // or a quick backspace never reaches the field.
    for (const KeyPair& k : kKeys) io.KeysDown[int(k.ours)] = in.GetKey(k.ours) || in.GetKeyDown(k.ours);
    io.KeyCtrl = in.GetKey(Key::LeftCtrl) || in.GetKey(Key::RightCtrl);
    io.KeyShift = in.GetKey(Key::LeftShift) || in.GetKey(Key::RightShift);
    io.KeyAlt = in.GetKey(Key::LeftAlt) || in.GetKey(Key::RightAlt);
    if (!in.text().empty()) io.AddInputCharactersUTF8(in.text().c_str());
    inFrame_ = true;
}

bool UiHost::UpdateFonts() {
    ImGui::SetCurrentContext(ctx_);
    // An atlas without fonts counts as out of date, so the first call builds one even if
    // BuildFonts was never called.
    if (!ImGui::GetIO().Fonts->Fonts.empty() && !widgets::Glyphs::NeedsRebuild()) return false;
    BuildFonts(fontPath_);
    return true;
}

void UiHost::Render() {
    ImGui::SetCurrentContext(ctx_);
    // Without a NewFrame since the last Render there is no fresh input, so nothing runs and the
    // previous draw data stays.
    if (!inFrame_) return;
    UpdateFonts();
    ImGui::NewFrame();
    widgets::Draw();
    ImGui::Render();
    inFrame_ = false;
}

bool UiHost::WantsPointer() const {
    // Callable from anywhere: the caller's context is restored before returning.
    ImGuiContext* saved = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(ctx_);
    ImGuiIO& io = ImGui::GetIO();
    bool wants = io.WantCaptureMouse || widgets::PointerOverUi(io.MousePos.x, io.MousePos.y);
    ImGui::SetCurrentContext(saved);
    return wants;
}

// Works from the input passed in rather than ImGui's mouse position, with the same touch-first
// choice and y flip as NewFrame. A captured press counts even after the pointer has left the
// widget.
bool UiHost::PointerOverWidgets(const InputState& in) {
    Vec2 px = in.mousePixel();
    if (in.touchCount() > 0) {
        const Vec2 p = in.GetTouch(0).position;
        px = {p.x, float(in.screenHeight()) - p.y};
    }
    return widgets::PointerCaptured() || widgets::PointerOverUi(px.x, px.y);
}

}  // namespace fh
