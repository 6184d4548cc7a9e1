/*
 * Keeps a pointer to the newest view, restoring the one before it when that view ends, and builds
 * a frame's draw list from the renderers and then the overlays.
 */
#include "engine/draw/view.h"

#include <climits>

namespace fh {

namespace {
View* g_view = nullptr;
}

View::View(int width, int height) : width_(width), height_(height) {
    camera_.SetViewport(width, height);
    input_.SetScreenHeight(height);
    previous_ = g_view;
    g_view = this;
}

View::~View() {
    if (g_view == this) g_view = previous_;
}

View* View::Current() {
    return g_view;
}

int View::AddOverlay(std::function<void(gfx::DrawList&)> draw) {
    overlays_.emplace_back(nextOverlay_, std::move(draw));
    return nextOverlay_++;
}

void View::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

void View::FillDrawList() {
    draw_.Clear();
    draw_.unitsPerPixel = camera_.UnitsPerPixel();
    world_.Emit(draw_);
    // The highest layer puts overlays above the renderers; the default key returns afterwards.
    draw_.sort = {INT_MAX, 0};
    for (auto& [id, f] : overlays_) f(draw_);
    draw_.sort = {};
}

}  // namespace fh
