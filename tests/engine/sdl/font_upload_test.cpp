// A text whose glyphs the atlas lacks makes the atlas build again; the frame that shows it, and every
// frame after, draws it from the texture of that build.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw/render.h"
#include "engine/sdl/stage.h"
#include "engine/widgets/glyphs.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_layer.h"

namespace fh {
namespace {

constexpr int kW = 360, kH = 80;

std::unique_ptr<Stage> OffscreenStage() {
    auto canvas = Canvas::OpenOffscreen(kW, kH);
    EXPECT_TRUE(canvas) << canvas.message();
    if (!canvas) return nullptr;
    StageOptions o;
    o.audio.silent = true;
    o.clearColor = {0, 0, 0, 1};
    auto stage = std::make_unique<Stage>(std::move(canvas.value()), o);
    stage->ui().BuildFonts();
    stage->canvas()->SetTextCheck(true);
    return stage;
}

std::vector<uint8_t> Frame(Stage& stage) {
    stage.BeginInput();
    stage.Frame(1.f / 60, nullptr);
    return stage.canvas()->ReadPixels();
}

// Lit pixels of a picture: the label's white text on black.
int Lit(const std::vector<uint8_t>& px) {
    int n = 0;
    for (size_t i = 0; i < px.size(); i += 4) n += px[i] > 128;
    return n;
}

// Pixels that differ between two pictures of one size.
int Differ(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); i += 4) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}

TEST(FontUpload, TextWithNewGlyphsIsDrawnAsInAFreshCanvasFromTheFrameThatShowsIt) {
    // Rare characters outside the common range the atlas always holds.
    const char* kRare = "龘靐齉麤爩";
    ASSERT_TRUE(widgets::Glyphs::Pending(U'龘') || !widgets::Glyphs::Has(U'龘'));
    auto stage = OffscreenStage();
    ASSERT_TRUE(stage);
    auto* label = widgets::UiRoot().Add<widgets::Label>("测试字", "城池");
    label->SetAnchors({0, 0}, {0, 0});
    label->set_pivot({0, 0});
    label->set_position({10, 10});
    label->set_size({340, 60});
    label->set_font_size(48);
    label->set_wrap(false);
    Frame(*stage);
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const unsigned first = widgets::FontBuild(*atlas);
    EXPECT_EQ(stage->canvas()->fontBuild(), first);

    // The scene sets the text during its update; the atlas is built again before the UI frame starts.
    std::vector<uint8_t> shown;
    stage->BeginInput();
    stage->Frame(1.f / 60, [&](float dt) {
        label->set_text(kRare);
        return dt;
    });
    shown = stage->canvas()->ReadPixels();
    EXPECT_GT(widgets::FontBuild(*atlas), first);
    // The texture holds that build, whatever address the allocator gave its pixels.
    EXPECT_EQ(stage->canvas()->fontBuild(), widgets::FontBuild(*atlas));
    const std::vector<uint8_t> later = Frame(*stage);
    EXPECT_TRUE(stage->canvas()->textFaults().empty()) << stage->canvas()->textFaults().front();
    stage.reset();

    auto fresh = OffscreenStage();
    ASSERT_TRUE(fresh);
    const std::vector<uint8_t> want = Frame(*fresh);
    EXPECT_TRUE(fresh->canvas()->textFaults().empty());
    fresh.reset();
    label->Destroy();
    widgets::Widget::FlushDestroyed();

    // Solid boxes in place of glyphs would light far more pixels; old glyphs other ones.
    EXPECT_GT(Lit(want), 400);
    EXPECT_EQ(Differ(shown, want), 0);
    EXPECT_EQ(Differ(later, want), 0);
}

TEST(FontUpload, AWorldTextFirstDrawnAfterFramesThatWereNotHasItsGlyphs) {
    auto stage = OffscreenStage();
    ASSERT_TRUE(stage);
    gfx::TextLabel label(stage->world());
    label.text = "齾爨龖";  // rare characters the atlas lacks until the text is drawn
    label.height = 3;
    // A shot: frames stepped without drawing, then the one that is saved.
    stage->set_drawing(false);
    for (int i = 0; i < 3; ++i) Frame(*stage);
    stage->set_drawing(true);
    const std::vector<uint8_t> shown = Frame(*stage);
    const std::vector<uint8_t> later = Frame(*stage);
    EXPECT_TRUE(stage->canvas()->textFaults().empty()) << stage->canvas()->textFaults().front();
    EXPECT_GT(Lit(later), 200);
    EXPECT_EQ(Differ(shown, later), 0);
}

TEST(FontUpload, TheTextCheckFindsTextDrawnWithoutTheTextureOfItsBuild) {
    auto stage = OffscreenStage();
    ASSERT_TRUE(stage);
    auto* label = widgets::UiRoot().Add<widgets::Label>("测试字", "洛阳长安");
    label->set_size({300, 50});
    Frame(*stage);
    EXPECT_TRUE(stage->canvas()->textFaults().empty());
    // The atlas built again behind the canvas' back: the frame's glyphs are not the texture's.
    stage->BeginInput();
    stage->ui().NewFrame(stage->input(), kW, kH, 1.f / 60);
    stage->ui().BuildFonts();
    stage->ui().Render();
    stage->canvas()->CheckUiText();
    ASSERT_FALSE(stage->canvas()->textFaults().empty());
    EXPECT_NE(stage->canvas()->textFaults().front().find("构建"), std::string::npos);
    // A frame whose text took no texture (the atlas' id reset by its build) is solid boxes.
    stage->canvas()->SetTextCheck(true);
    stage->canvas()->UploadFont();
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    stage->ui().NewFrame(stage->input(), kW, kH, 1.f / 60);
    stage->ui().Render();
    stage->canvas()->CheckUiText();
    ASSERT_FALSE(stage->canvas()->textFaults().empty());
    EXPECT_NE(stage->canvas()->textFaults().front().find("色块"), std::string::npos);
    label->Destroy();
    widgets::Widget::FlushDestroyed();
}

}  // namespace
}  // namespace fh
