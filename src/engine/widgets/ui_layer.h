#pragma once
// The calls the window host (and the headless runner) makes into the widget layer each frame.
// The host owns the ImGui context, feeds it SDL's input, calls NewFrame, then Draw(), then Render.

#include <vector>

struct ImFontAtlas;

namespace fh::widgets {

class Widget;

// Adds the game's font to the atlas: Noto Sans CJK SC (collection index 2) with glyph ranges built from
// every text registered through Glyphs::AddText plus the common Chinese range. When the font file is
// missing, logs one line and adds ImGui's default font instead. Returns whether the CJK font loaded.
// Call before the atlas texture is built; calling it again rebuilds the ranges from the current texts.
bool BuildFonts(ImFontAtlas& atlas);

// The root of the widget tree; screens put their widgets under it. Its size follows the display.
Widget& UiRoot();

// Sets the root's size without ImGui (headless tests, layout before the first frame).
void SetScreenSize(float width, float height);

// Draws the whole widget tree for this frame and routes ImGui's input to the widgets.
// Call between ImGui::NewFrame() and ImGui::Render(); the root takes io.DisplaySize.
void Draw();

// True when a shown widget that takes the pointer is under the screen point: the map takes the drag
// otherwise.
bool PointerOverUi(float x, float y);

// Every shown widget under the screen point that takes the pointer, topmost (drawn last) first.
std::vector<Widget*> HitTest(float x, float y);

}  // namespace fh::widgets
