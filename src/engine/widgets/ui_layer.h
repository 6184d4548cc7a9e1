#pragma once
// The calls the window host (and the headless runner) makes into the widget layer each frame.
// The host owns the ImGui context, feeds it SDL's input, calls NewFrame, then Draw(), then Render.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/result.h"

struct ImFontAtlas;
struct ImFont;
struct ImDrawList;

namespace fh::widgets {

class Widget;

// Where the game's font is looked for.
inline constexpr const char* kCjkFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
inline constexpr int kCjkFontIndex = 2;  // Simplified Chinese in the collection
// Glyphs are baked at this pixel size and scaled for other sizes.
inline constexpr float kBakedFontSize = 32.0f;

// Adds the game's font to the atlas and builds it: Noto Sans CJK SC (collection index 2) with glyph
// ranges built from every text registered through Glyphs::AddText plus the common Chinese range. When
// the font file is missing or unreadable, logs one line and adds ImGui's default font instead. Returns
// whether the CJK font loaded. Calling it again clears the atlas and rebuilds it from the current
// texts (Glyphs::NeedsRebuild says when that is worth it); the host then uploads the texture again.
bool BuildFonts(ImFontAtlas& atlas, const char* font_path = kCjkFontPath);

// Forgets the font of an atlas that is about to go: labels measure with the fixed-advance default
// until a font is built again.
void ReleaseFonts(const ImFontAtlas& atlas);

// The font BuildFonts added (null before).
ImFont* UiFont();

// Writes the atlas that BuildFonts built from the font at `font_path` to `file` (font_cache.h): a later
// BuildFonts of the same glyphs loads it from the package data folder.
Result<void> SaveBuiltFonts(const ImFontAtlas& atlas, const fs::path& file, const char* font_path = kCjkFontPath);

// Whether the last BuildFonts took the atlas built ahead into the package data folder (font_cache.h).
bool FontsFromFile();

// The number of the atlas' last build, 0 before the first. Every build gets a number no other build in
// the process had, so an uploaded texture is known to be current by its number, never by the address
// of the pixels (a new build may get the old block back from the allocator).
unsigned FontBuild(const ImFontAtlas& atlas);

// A glyph quad the widget tree drew in its last frame: the draw list, where the quad's six indices start
// in the list's index buffer, and the code point it stands for. The canvas' text check reads them.
struct DrawnGlyph {
    const ImDrawList* list;
    unsigned index;
    char32_t cp;
};
const std::vector<DrawnGlyph>& DrawnGlyphs();

// The root of the widget tree; screens put their widgets under it. Its size follows the display.
Widget& UiRoot();

// Screens are laid out for this size; a larger display scales the whole tree up evenly so that text stays
// readable, a smaller one keeps scale 1.
inline constexpr float kDesignWidth = 1280, kDesignHeight = 720;
float UiScaleFor(float width, float height);

// Sets the root's size without ImGui (headless tests, layout before the first frame): the display size
// in pixels, which the root covers at UiScaleFor's scale.
void SetScreenSize(float width, float height);

// Draws the whole widget tree for this frame and routes ImGui's input to the widgets.
// Call between ImGui::NewFrame() and ImGui::Render(); the root takes io.DisplaySize.
// The tree's ImGui window takes the mouse only while a text field is being edited, so
// io.WantCaptureMouse stays false over the map; PointerOverUi is the test for the rest.
void Draw();

// True when a shown widget that takes the pointer is under the screen point: the map takes the drag
// otherwise.
bool PointerOverUi(float x, float y);

// True while a press that began on a widget is held (a slider or list being dragged): the map
// does not take that drag even when the pointer leaves the widget.
bool PointerCaptured();

// Every shown widget under the screen point that takes the pointer, topmost (drawn last) first.
std::vector<Widget*> HitTest(float x, float y);

// Pointer input routed to the widgets (enter and exit, press, release, click, drag, wheel). Draw()
// feeds these from ImGui's mouse state; scripted input and tests may call them directly.
void PointerMove(float x, float y);
void PointerDown(float x, float y);
void PointerUp(float x, float y);
void PointerWheel(float x, float y, float wheel);
// Forgets the hovered and pressed widgets (a new scene, tests).
void ResetPointer();

// The system clipboard through the host's ImGui clipboard hooks; without an ImGui context (tests,
// headless runs) a clipboard of our own keeps the text.
void SetClipboardText(std::string_view text);
std::string ClipboardText();

}  // namespace fh::widgets
