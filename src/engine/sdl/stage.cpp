#include "engine/sdl/stage.h"

#include <climits>

namespace fh {

namespace {
Stage* g_stage = nullptr;
}

Stage::Stage(std::unique_ptr<Canvas> canvas, StageOptions options)
    : canvas_(std::move(canvas)), options_(options), audio_(options.audio) {
    camera_.SetViewport(width(), height());
    input_.SetScreenHeight(height());
    previous_ = g_stage;
    g_stage = this;
}

Stage::~Stage() {
    if (g_stage == this) g_stage = previous_;
}

Stage* Stage::Current() {
    return g_stage;
}

void Stage::SetCanvas(std::unique_ptr<Canvas> canvas) {
    canvas_ = std::move(canvas);
    camera_.SetViewport(width(), height());
    input_.SetScreenHeight(height());
}

int Stage::width() const {
    return canvas_ ? canvas_->width() : options_.width;
}
int Stage::height() const {
    return canvas_ ? canvas_->height() : options_.height;
}

void Stage::BeginInput() {
    input_.BeginFrame();
    input_.SetScreenHeight(height());
}

void Stage::Frame(float unscaledDt, const std::function<float(float)>& update) {
    int w = width(), h = height();
    camera_.SetViewport(w, h);
    ui_.NewFrame(input_, w, h, unscaledDt);
    float scaled = update ? update(unscaledDt) : unscaledDt;
    world_.Advance(scaled);
    audio_.Update(unscaledDt);
    // The atlas is built and uploaded before the UI frame starts, so the frame draws every text with the
    // texture that holds its glyphs.
    ui_.UpdateFonts();
    if (canvas_) canvas_->UploadFont();
    ui_.Render();
    if (canvas_ && !drawing_) canvas_->CheckUiText();
    if (canvas_ && drawing_) {
        draw_.Clear();
        draw_.unitsPerPixel = camera_.UnitsPerPixel();
        world_.Emit(draw_);
        draw_.sort = {INT_MAX, 0};
        for (auto& [id, f] : overlays_) f(draw_);
        draw_.sort = {};
        canvas_->Clear(options_.clearColor);
        canvas_->Draw(draw_, camera_);
        canvas_->DrawUi();
        canvas_->Present();
    }
    ++frames_;
}

int Stage::AddOverlay(std::function<void(gfx::DrawList&)> draw) {
    overlays_.emplace_back(nextOverlay_, std::move(draw));
    return nextOverlay_++;
}

void Stage::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

}  // namespace fh
