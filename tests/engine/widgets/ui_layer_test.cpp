/*
 * Drives the widget tree through real ImGui frames and looks at the outcome: vertices drawn,
 * events raised, text edited and mouse capture. Each frame sets the pointer, draws the tree and
 * renders, so input takes effect over a sequence of frames and the order of the calls is part of
 * each test. Further tests build fonts from missing or damaged files and check the scale for large
 * displays. Glyphs, the text measure, the screen size and the widget root are shared state, so
 * tests that change the last three outside the fixture put them back.
 */
#include "engine/widgets/ui_layer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/widgets/chart_view.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/glyphs.h"
#include "support/temp_dirs.h"
#include "widget_fixture.h"

namespace fh::widgets {
namespace {

// Frames drawn through a real ImGui context, as the window host runs them.
class UiFrameTest : public testing::ImGuiScreenTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because ImGui::GetIO needs a current context. The texts are
        // registered before the fonts are built, so the atlas can hold them.
        testing::ImGuiScreenTest::SetUp();
        Glyphs::AddText("读取存档洛阳兵力");
        cjk_ = BuildFonts(*ImGui::GetIO().Fonts);
    }
    // One frame with the pointer at (x, y), button held or not.
    ImDrawData* Frame(float x = -1, float y = -1, bool down = false) {
        ImGuiIO& io = ImGui::GetIO();
        // A negative x stands for no pointer: ImGui treats a mouse position of -FLT_MAX as absent,
        // so nothing is hovered.
        io.MousePos = x < 0 ? ImVec2(-FLT_MAX, -FLT_MAX) : ImVec2(x, y);
        io.MouseDown[0] = down;
        // Position and button must be set before NewFrame, which turns them into hover, press and
        // release. The draw data is returned only after Render and stays valid until the next
        // NewFrame, so a test must read it before asking for another frame.
        ImGui::NewFrame();
        Draw();
        ImGui::Render();
        return ImGui::GetDrawData();
    }
    static int Vertices(ImDrawData* data) { return data ? data->TotalVtxCount : 0; }
    // Vertices of exactly one colour.
    static int Vertices(ImDrawData* data, ImU32 colour) {
        // The match is on the full packed colour, alpha included, so a faded shape does not count
        // as its unfaded colour.
        int n = 0;
        for (int l = 0; l < data->CmdListsCount; ++l)
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) n += v.col == colour;
        return n;
    }
    // Highest alpha of any vertex, from 0 to 255, or 0 when nothing is drawn.
    static ImU32 MaxAlpha(ImDrawData* data) {
        ImU32 most = 0;
        for (int l = 0; l < data->CmdListsCount; ++l)
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
                most = std::max<ImU32>(most, (v.col >> IM_COL32_A_SHIFT) & 0xFF);
        return most;
    }

    bool cjk_ = false;
};

TEST_F(UiFrameTest, DrawsTheTreeAndTheFadingGroupDimsIt) {
    Place(screen->Add<Button>("btnLoad", "读取存档"), 100, 100, 200, 60);
    Place(screen->Add<Label>("时间", "洛阳 兵力 12345"), 100, 200, 400, 40)->set_outline_width(2);
    EXPECT_GT(Vertices(Frame()), 0);

    screen->set_alpha(0.5f);
    ImDrawData* half = Frame();
    EXPECT_GT(Vertices(half), 0);
    // Half of 255 is 127.5, which may round up, hence a limit of 128. One brighter vertex
    // anywhere, in a caption or an outline, would fail the check.
    EXPECT_LE(MaxAlpha(half), 128u);

    screen->set_alpha(0);
    // A group at alpha 0 emits no vertices at all, rather than transparent ones.
    EXPECT_EQ(Vertices(Frame()), 0);
}

TEST_F(UiFrameTest, TheZeroWidthSpaceIsNeverDrawn) {
    Label* text = Place(screen->Add<Label>("t", "兵力12345人"), 100, 100, 600, 40);
    // Each drawn glyph adds vertices, so an equal count shows that the two break characters drew
    // nothing. The label is wide enough to keep the text on one line.
    const int plain = Vertices(Frame());
    text->set_text("兵力12\u200B345\u200B人");
    EXPECT_EQ(Vertices(Frame()), plain);
    text->set_text("兵力12?345?人");  // a drawn character in the same places adds quads
    EXPECT_GT(Vertices(Frame()), plain);
}

TEST_F(UiFrameTest, AListShowsAScrollBarOnlyWhenItsEntriesOverflow) {
    ScrollView* list = Place(screen->Add<ScrollView>("sv"), 100, 100, 300, 200);
    list->set_tint({0, 0, 0, 0});
    // The bar is recognised by its colour, white at 0.35 alpha. The entries are drawn in other
    // colours, and the list's own tint is made transparent, so neither is counted.
    const ImU32 bar = ImGui::ColorConvertFloat4ToU32({1, 1, 1, 0.35f});
    list->content()->Add<Image>("a")->set_size({300, 150});
    EXPECT_EQ(Vertices(Frame(), bar), 0);
    // One entry of 150 fits the view's height of 200; two make 300 and overflow it.
    list->content()->Add<Image>("b")->set_size({300, 150});
    EXPECT_GT(Vertices(Frame(), bar), 0);
}

TEST_F(UiFrameTest, ClipboardGoesThroughImGui) {
    std::string seen;
    ImGui::GetIO().ClipboardUserData = &seen;
    // ImGui stores a plain function pointer, so the lambda can capture nothing and reaches the
    // string through ClipboardUserData.
    ImGui::GetIO().SetClipboardTextFn = [](void* user, const char* text) {
        *static_cast<std::string*>(user) = text;
    };
    SetClipboardText("机器码 ABC");
    EXPECT_EQ(seen, "机器码 ABC");
}

TEST_F(UiFrameTest, ImGuiMouseReachesTheButtonOnce) {
    Button* btn = Place(screen->Add<Button>("btnLoad", "读取存档"), 100, 100, 200, 60);
    int clicks = 0;
    btn->on_click.AddListener([&] { ++clicks; });
    // Hover, press, hold, release, rest: the click must come with the release, and neither the
    // held frame nor the one after may add another.
    Frame(150, 120, false);
    Frame(150, 120, true);
    Frame(150, 120, true);
    EXPECT_EQ(clicks, 0);
    Frame(150, 120, false);
    Frame(150, 120, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(btn->hovered());
}

TEST_F(UiFrameTest, TypedChineseReachesTheFieldAndActsWhenEditingEnds) {
    TextInput* name = Place(screen->Add<TextInput>("nameX"), 100, 100, 300, 44);
    std::vector<std::string> ended;
    name->on_end_edit.AddListener([&](const std::string& t) { ended.push_back(t); });
    Frame(150, 120, true);
    Frame(150, 120, false);
    ASSERT_TRUE(name->editing());
    // ImGui's text field takes characters only once it is active, so frames pass between the click
    // and the typing.
    Frame(150, 120, false);
    Frame(150, 120, false);
    ImGui::GetIO().AddInputCharactersUTF8("洛阳");
    Frame(150, 120, false);
    Frame(150, 120, false);
    EXPECT_EQ(name->text(), "洛阳");
    // The text is already updated while editing, but the end event waits until the edit is over.
    EXPECT_TRUE(ended.empty());
    // A click elsewhere ends the edit.
    Frame(900, 600, true);
    Frame(900, 600, false);
    Frame(900, 600, false);
    EXPECT_FALSE(name->editing());
    EXPECT_EQ(ended, (std::vector<std::string>{"洛阳"}));
}

TEST_F(UiFrameTest, TheFieldShowsOnlyWhatItsContentTypeKeeps) {
    TextInput* count = Place(screen->Add<TextInput>("count", "1"), 100, 100, 300, 44);
    count->set_content_type(TextInput::ContentType::kInteger);
    count->set_character_limit(4);
    std::vector<std::string> ended;
    count->on_end_edit.AddListener([&](const std::string& t) { ended.push_back(t); });
    count->BeginEdit();
    Frame();
    Frame();
    // Focus selects the old text, so typing replaces it.
    ImGui::GetIO().AddInputCharactersUTF8("2a.3456");
    Frame();
    Frame();
    // Of "2a.3456" the letter and the point are dropped, leaving 23456, which the limit of 4 cuts
    // to 2345. The old 1 is gone because it was selected.
    EXPECT_EQ(count->text(), "2345");
    // Typing more at the limit changes nothing, in the field as in the text.
    ImGui::GetIO().AddInputCharactersUTF8("9");
    Frame();
    Frame();
    EXPECT_EQ(count->text(), "2345");
    // The field itself holds the kept text: one backspace takes its last digit.
    ImGuiIO& io = ImGui::GetIO();
    // KeyMap tells ImGui which entry of KeysDown means backspace, so both must use the same index.
    // The key is released before the next frame so that it counts as one press.
    io.KeyMap[ImGuiKey_Backspace] = 8;
    io.KeysDown[8] = true;
    Frame();
    io.KeysDown[8] = false;
    Frame();
    EXPECT_EQ(count->text(), "234");
    Frame(900, 600, true);
    Frame(900, 600, false);
    EXPECT_EQ(ended, (std::vector<std::string>{"234"}));
}

TEST_F(UiFrameTest, ImGuiClaimsTheMouseOnlyWhileAFieldIsEdited) {
    Place(screen->Add<Button>("btn"), 100, 100, 200, 60);
    TextInput* field = Place(screen->Add<TextInput>("field"), 100, 300, 200, 40);
    Frame(150, 120);
    Frame(640, 500);
    // The point (640, 500) lies outside both widgets. The frame over the button comes first, so
    // the check also shows that no capture is left over from it.
    EXPECT_FALSE(ImGui::GetIO().WantCaptureMouse);
    EXPECT_FALSE(PointerOverUi(640, 500));
    EXPECT_TRUE(PointerOverUi(150, 120));
    field->BeginEdit();
    Frame(640, 500);
    Frame(640, 501);
    // The pointer is still over empty space, so the capture comes from the edit and not from
    // hovering.
    EXPECT_TRUE(ImGui::GetIO().WantCaptureMouse);
}

TEST_F(UiFrameTest, AFieldHiddenWhileEditedEndsItsEdit) {
    Widget* panel = screen->Add<Widget>("panel");
    panel->Stretch();
    TextInput* field = Place(panel->Add<TextInput>("field", "12"), 100, 300, 200, 40);
    int ended = 0;
    field->on_end_edit.AddListener([&](const std::string&) { ++ended; });
    field->BeginEdit();
    Frame();
    Frame();
    EXPECT_EQ(ended, 0);
    // The panel is hidden, not the field itself: the field must end its edit when an ancestor goes
    // inactive, and raise the event once.
    panel->SetActive(false);
    Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TextInput::AnyEditing());
}

TEST_F(UiFrameTest, ChartDrawsItsSeriesInTheSeriesColour) {
    auto* view = Place(screen->Add<ChartView>("chart"), 0, 0, 800, 400);
    view->chart().SetTitle("魏:总兵力 (万) \u13A1");
    for (int t = 1; t <= 12; ++t) view->chart().AddXAxisLabel(std::to_string(t));
    view->chart().AddSeries("总兵力 (万) ", {1, 0, 0, 1});
    // Before any data is added, the legend alone uses the series colour. That count is the
    // baseline for the frame with data.
    const int legend_only = Vertices(Frame(), IM_COL32(255, 0, 0, 255));
    EXPECT_TRUE(Glyphs::Has(0x13A1));  // the model's texts reach the font builder too
    EXPECT_GT(legend_only, 0);
    for (int t = 1; t <= 12; ++t) view->chart().AddData("总兵力 (万) ", static_cast<float>(t * t));
    // Twelve points must add more than twelve vertices in the series colour on top of the legend.
    EXPECT_GT(Vertices(Frame(), IM_COL32(255, 0, 0, 255)), legend_only + 12);
    view->chart().SetSeriesVisible("总兵力 (万) ", false);
    // Hiding the series removes its legend entry too, so no vertex of the colour remains.
    EXPECT_EQ(Vertices(Frame(), IM_COL32(255, 0, 0, 255)), 0);
}

// A false result means that the Chinese font could not be used, not that there is no font: the
// atlas is still built and UiFont is set, so the interface can draw.
TEST(Fonts, MissingFontFallsBackToTheDefaultWithOneLogLine) {
    ImFontAtlas atlas;
    Log::Capture capture;
    EXPECT_FALSE(BuildFonts(atlas, "/nonexistent/字体.ttc"));
    EXPECT_EQ(capture.CountContaining("找不到中文字体"), 1u);
    ASSERT_NE(UiFont(), nullptr);
    EXPECT_TRUE(atlas.IsBuilt());
    // A file that is not a font is refused the same way, never handed to ImGui.
    EXPECT_FALSE(BuildFonts(atlas, FH_SOURCE_DIR "/CMakeLists.txt"));
    SetTextMeasure(nullptr);
}

TEST(Fonts, ADamagedCollectionIsRefusedWithoutReadingPastItsEnd) {
    if (!std::filesystem::exists(kCjkFontPath)) GTEST_SKIP() << "no CJK font installed";
    test::临时目录 tmp{"fonts"};
    const auto dir = tmp.root;
    std::ifstream in(kCjkFontPath, std::ios::binary);
    std::string head(1 << 20, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // The strings with zero bytes are built with an explicit length, since the constructor from a
    // C string alone would stop at the first zero.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated.ttc", head},  // tables past the end
        {"one_face.ttc",
         std::string("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", 16) + head.substr(0, 64)},  // face 2 of 1
        {"garbage.ttc",
         "ttcf" + std::string(4, '\0') + std::string("\0\0\0\x05", 4) + std::string(64, '\xff')},
    };
    for (const auto& c : cases) {
        const auto path = dir / c.name;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before BuildFonts opens it.
        std::ofstream(path, std::ios::binary) << c.bytes;
        ImFontAtlas atlas;
        // A new capture for each file, so the count of one log line applies to that file alone.
        Log::Capture capture;
        EXPECT_FALSE(BuildFonts(atlas, path.c_str())) << c.name;
        EXPECT_EQ(capture.CountContaining("找不到中文字体"), 1u) << c.name;
        EXPECT_TRUE(atlas.IsBuilt());
    }
    SetTextMeasure(nullptr);
}

}  // namespace
}  // namespace fh::widgets

namespace fh::widgets {
namespace {

// The scale is the smaller of width / 1280 and height / 720, but at least 1. For 3840 × 1200 the
// ratios are 3 and 1.67, and the height decides; 1024 × 600 and an empty screen both stay at 1.
TEST(UiScale, LargeDisplaysScaleTheTreeEvenlyAndSmallOnesKeepOne) {
    struct Case {
        float w, h, scale;
    };
    for (Case c : {Case{1280, 720, 1}, Case{1024, 600, 1}, Case{1920, 1080, 1.5f}, Case{2560, 1440, 2},
                   Case{3840, 1200, 1200.f / 720}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.w);
        EXPECT_FLOAT_EQ(UiScaleFor(c.w, c.h), c.scale);
    }
    SetScreenSize(2560, 1440);
    auto* b = UiRoot().Add<Widget>("右下角");
    b->SetAnchor({1, 1});
    b->set_pivot({1, 1});
    b->set_size({100, 50});
    // Laid out in design units, it lands in the display's corner at twice the size, and the hit test
    // finds it there.
    const Rect r = b->ScreenRect();
    EXPECT_FLOAT_EQ(r.x + r.w, 2560);
    EXPECT_FLOAT_EQ(r.y + r.h, 1440);
    EXPECT_FLOAT_EQ(r.w, 200);
    b->set_raycast_target(true);
    // At scale 2 the 100 × 50 widget covers x 2360 to 2560 and y 1340 to 1440. The first point is
    // inside it, and the second is to the left of its edge.
    EXPECT_TRUE(PointerOverUi(2500, 1420));
    EXPECT_FALSE(PointerOverUi(2300, 1420));
    b->Destroy();
    // The root and the screen size outlive this test, so the widget is removed and the size
    // returns to 1280 × 720, where the scale is 1.
    Widget::FlushDestroyed();
    SetScreenSize(1280, 720);
}

}  // namespace
}  // namespace fh::widgets
