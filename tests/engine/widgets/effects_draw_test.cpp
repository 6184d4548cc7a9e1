// The shape effects as ImGui draws them: what reaches the renderer, without a renderer.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <set>
#include <vector>

#include "engine/widgets/controls.h"
#include "engine/widgets/effects.h"
#include "engine/widgets/ui_layer.h"
#include "widget_fixture.h"

namespace fh::widgets {
namespace {

int g_texture;  // any address stands for the picture's texture

class EffectDrawTest : public testing::ImGuiScreenTest {
  protected:
    void SetUp() override {
        testing::ImGuiScreenTest::SetUp();
        ImGuiIO& io = ImGui::GetIO();
        io.Fonts->AddFontDefault();
        unsigned char* px = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
        Image::SetTextureResolver([](const std::string& path, void** texture, Vec2* size) {
            if (path != "图") return false;
            *texture = &g_texture;
            if (size) *size = {64, 64};
            return true;
        });
    }
    void TearDown() override {
        Image::SetTextureResolver(nullptr);
        testing::ImGuiScreenTest::TearDown();
    }
    // The vertices drawn with the picture's texture, and all vertices, in one frame.
    struct Drawn {
        std::vector<ImDrawVert> picture;
        std::vector<ImDrawVert> all;
    };
    Drawn Frame() {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        ImGui::NewFrame();
        Draw();
        ImGui::Render();
        Drawn d;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l) {
            const ImDrawList* list = data->CmdLists[l];
            for (const ImDrawVert& v : list->VtxBuffer) d.all.push_back(v);
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                if (cmd.GetTexID() != &g_texture) continue;
                for (unsigned i = 0; i < cmd.ElemCount; ++i)
                    d.picture.push_back(list->VtxBuffer[int(cmd.VtxOffset + list->IdxBuffer[int(cmd.IdxOffset + i)])]);
            }
        }
        return d;
    }
    static std::set<float> Us(const std::vector<ImDrawVert>& v) {
        std::set<float> u;
        for (const auto& x : v) u.insert(x.uv.x);
        return u;
    }
};

// The scrolled picture is two quads meeting at the seam, every coordinate inside 0..1.
TEST_F(EffectDrawTest, AScrolledPictureWrapsAtItsSeam) {
    Image* img = Place(screen->Add<Image>("滚动", "图"), 100, 100, 400, 100);
    img->set_effect(Effect::kScroll);
    img->OwnMaterial().SetFloat("_OffsetX", 2.25f);
    Drawn d = Frame();
    ASSERT_EQ(d.picture.size(), 12u);
    EXPECT_EQ(Us(d.picture), (std::set<float>{0, 0.25f, 1}));
    // The seam lies three quarters across: u = 1 there on the left quad, 0 on the right one; both ends
    // show u = 0.25.
    for (const ImDrawVert& v : d.picture) {
        if (v.pos.x == 400) {
            EXPECT_TRUE(v.uv.x == 1 || v.uv.x == 0);
        }
        if (v.pos.x == 100 || v.pos.x == 500) {
            EXPECT_EQ(v.uv.x, 0.25f);
        }
    }
    img->material()->SetFloat("_OffsetX", 0);
    d = Frame();
    EXPECT_EQ(d.picture.size(), 6u);
    EXPECT_EQ(Us(d.picture), (std::set<float>{0, 1}));
}

// The turned panel: narrowed by cos of its rotation about its middle, its slice of the picture, the
// solid colour over it at the blend amount.
TEST_F(EffectDrawTest, ATurnedPanelNarrowsAndBlends) {
    Image* img = Place(screen->Add<Image>("片", "图"), 100, 100, 200, 100);
    img->set_effect(Effect::kFlip);
    Material& m = img->OwnMaterial();
    m.SetFloat("_Rotation", 60);
    m.SetFloat("_UVOffset", 0.5f);
    m.SetFloat("_UVScale", 0.25f);
    m.SetFloat("_BlendAmount", 0.5f);
    m.SetColor("_SolidColor", {1, 0, 0, 1});
    Drawn d = Frame();
    ASSERT_EQ(d.picture.size(), 6u);
    float x0 = 1e9f, x1 = -1e9f;
    for (const ImDrawVert& v : d.picture) x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
    EXPECT_NEAR(x0, 150, 0.01f);
    EXPECT_NEAR(x1, 250, 0.01f);
    EXPECT_EQ(Us(d.picture), (std::set<float>{0.5f, 0.75f}));
    int red = 0;
    for (const ImDrawVert& v : d.all) red += v.col == IM_COL32(255, 0, 0, 128);
    EXPECT_GE(red, 4);
    m.SetFloat("_Rotation", 90);  // edge on: nothing
    EXPECT_TRUE(Frame().picture.empty());
}

// The glow adds nothing while the pointer is away from the button, and a disc once it is over it.
TEST_F(EffectDrawTest, TheGlowShowsOnlyNearThePointer) {
    Image* img = Place(screen->Add<Image>("钮"), 100, 100, 200, 100);
    const size_t plain = Frame().all.size();
    img->set_effect(Effect::kGlow);
    img->OwnMaterial().SetVector("_MousePos", {900, 100, 0, 0});  // far away (origin lower left)
    EXPECT_EQ(Frame().all.size(), plain);
    img->material()->SetVector("_MousePos", {150, 720 - 150, 0, 0});
    const Drawn d = Frame();
    EXPECT_GT(d.all.size(), plain + 30);
}

// The ring's vertex colours are the hues at their angles: every multiple of 60 degrees is one of them.
TEST_F(EffectDrawTest, TheHueRingHasAVertexAtEverySixthOfTheCircle) {
    Image* ring = Place(screen->Add<Image>("环"), 100, 100, 200, 200);
    ring->set_effect(Effect::kHueRing);
    ring->OwnMaterial();
    const Drawn d = Frame();
    std::set<ImU32> colours;
    for (const ImDrawVert& v : d.all) colours.insert(v.col);
    for (ImU32 c : {IM_COL32(255, 0, 0, 255), IM_COL32(255, 255, 0, 255), IM_COL32(0, 255, 0, 255),
                    IM_COL32(0, 255, 255, 255), IM_COL32(0, 0, 255, 255), IM_COL32(255, 0, 255, 255)})
        EXPECT_TRUE(colours.contains(c)) << std::hex << c;
    // Yellow (60 degrees) sits up and to the right of the centre: y runs down on the screen.
    for (const ImDrawVert& v : d.all)
        if (v.col == IM_COL32(255, 255, 0, 255)) {
            EXPECT_GT(v.pos.x, 200);
            EXPECT_LT(v.pos.y, 200);
        }
}

}  // namespace
}  // namespace fh::widgets
