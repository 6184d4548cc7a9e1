#include "engine/sdl/stage.h"

namespace fh {

Stage::Stage(std::unique_ptr<Canvas> canvas, StageOptions options)
    : View(options.width, options.height),
      canvas_(std::move(canvas)),
      options_(options),
      audio_(options.audio) {
    camera_.SetViewport(width(), height());
    input_.SetScreenHeight(height());
}

Stage::~Stage() = default;

Stage* Stage::Current() {
    return dynamic_cast<Stage*>(View::Current());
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
    input_.SetPointerOverUi(UiHost::PointerOverWidgets(input_));
    float scaled = update ? update(unscaledDt) : unscaledDt;
    world_.Advance(scaled);
    audio_.Update(unscaledDt);
    // The atlas is built and uploaded before the UI frame starts, so the frame draws every text with the
    // texture that holds its glyphs.
    // World texts hand their glyphs over as they are drawn: on the first frame drawn after frames that
    // were not (a shot), collect them before the atlas is brought up to date, or they lack them.
    if (canvas_ && drawing_ && !drewLast_) FillDrawList();
    ui_.UpdateFonts();
    if (canvas_) canvas_->UploadFont();
    ui_.Render();
    if (canvas_ && !drawing_) canvas_->CheckUiText();
    drewLast_ = canvas_ && drawing_;
    if (canvas_ && drawing_) {
        FillDrawList();
        canvas_->Clear(options_.clearColor);
        canvas_->Draw(draw_, camera_);
        canvas_->DrawUi();
        canvas_->Present();
    }
    ++frames_;
}

}  // namespace fh
