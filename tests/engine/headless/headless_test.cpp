/*
 * Steps the engine through fixed-length frames and checks that scripted input arrives on the frame
 * it was scheduled for. Events are queued on the runner's script by frame number, then Run steps
 * the frames and calls an optional callback that samples the input. Frame numbers start at 0 and
 * carry on across Run calls, so a second Run picks up where the first stopped. The last tests
 * parse scripts written as text, with times in seconds, and one plays the result into an input
 * state without a runner.
 */
#include "engine/headless/headless.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/ui_layer.h"

namespace fh::headless {
namespace {

// On failure this reports the error and returns null, because gtest's ASSERT macros need a void
// function. Callers assert on the pointer before using it.
std::unique_ptr<Runner> MakeRunner(Options o = {}) {
    auto r = Runner::Create(o);
    EXPECT_TRUE(r) << r.message();
    return r ? std::move(r.value()) : nullptr;
}

// A button from (100, 100) to (300, 180), with the fonts built.
widgets::Button* ButtonAt(Runner& runner) {
    runner.stage().ui().BuildFonts();
    auto* btn = widgets::UiRoot().Add<widgets::Button>("测试按钮", "出征");
    // Anchor and pivot both at the top left make position and size plain pixels, so script points
    // compare directly: (200, 140) is the button's centre.
    btn->SetAnchor({0, 0});
    btn->set_pivot({0, 0});
    btn->set_position({100, 100});
    btn->set_size({200, 80});
    return btn;
}

TEST(Headless, FixedFrameTimeNeverSleeps) {
    auto runner = MakeRunner({.frameTime = 0.05f});
    ASSERT_TRUE(runner);
    std::vector<float> dts;
    auto start = std::chrono::steady_clock::now();
    runner->Run(200, [&](float dt) {
        dts.push_back(dt);
        return dt;
    });
    // 10 s of game time in far less real time.
    EXPECT_LT(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(), 5.f);
    ASSERT_EQ(dts.size(), 200u);
    for (float dt : dts) EXPECT_FLOAT_EQ(dt, 0.05f);
    EXPECT_EQ(runner->frame(), 200);
    EXPECT_FALSE(Runner::Create({.frameTime = 0}));
}

TEST(Headless, ScriptedDragReachesTheGameAtItsFrames) {
    auto runner = MakeRunner({.width = 800, .height = 600});
    ASSERT_TRUE(runner);
    // The press falls on frame 3, four moves follow on frames 4 to 7, and the release comes on
    // frame 8, one frame after the end point is reached.
    runner->script().Drag(3, {100, 100}, {300, 500}, 4).Wheel(10, {50, 60}, 2).Type(11, "曹操");
    struct Seen {
        bool down, held, up;
        Vec3 pos;
        float wheel;
        std::string text;
    };
    std::vector<Seen> seen;
    InputState& in = runner->input();
    runner->Run(13, [&](float dt) {
        // The callback runs once a frame, so the index into seen is the frame number. The text is
        // copied because it lasts a single frame.
        seen.push_back({in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0),
                        in.mousePosition(), in.GetAxis("Mouse ScrollWheel"), in.text()});
        return dt;
    });
    EXPECT_TRUE(seen[3].down);
    EXPECT_EQ(seen[3].pos, (Vec3{100, 500, 0}));  // screen y counts from the bottom
    for (int f = 3; f <= 7; ++f) EXPECT_TRUE(seen[size_t(f)].held) << f;
    // Two of the four steps are done, so the pointer is halfway, at pixel (200, 300), which is 600
    // - 300 = 300 from the bottom.
    EXPECT_EQ(seen[5].pos, (Vec3{200, 300, 0}));
    EXPECT_EQ(seen[7].pos, (Vec3{300, 100, 0}));
    EXPECT_TRUE(seen[8].up);
    EXPECT_FALSE(seen[8].held);
    for (int f : {0, 1, 2, 4, 9}) EXPECT_FALSE(seen[size_t(f)].down || seen[size_t(f)].up) << f;
    EXPECT_FLOAT_EQ(seen[10].wheel, 0.2f);
    EXPECT_FLOAT_EQ(seen[11].wheel, 0);
    EXPECT_EQ(seen[11].text, "曹操");
    EXPECT_EQ(seen[12].text, "");
    EXPECT_EQ(runner->script().lastFrame(), 11);
}

TEST(Headless, ScriptedTouchHasItsPhases) {
    auto runner = MakeRunner({.height = 100});
    ASSERT_TRUE(runner);
    runner->script().TouchDrag(1, 3, {10, 10}, {30, 10}, 2);
    std::vector<std::pair<int, TouchPhase>> seen;
    runner->Run(6, [&](float dt) {
        InputState& in = runner->input();
        // Canceled only fills the slot when there is no touch to ask for; the checks on those
        // frames look at the count.
        seen.emplace_back(in.touchCount(), in.touchCount() ? in.GetTouch(0).phase : TouchPhase::Canceled);
        return dt;
    });
    EXPECT_EQ(seen[0].first, 0);
    EXPECT_EQ(seen[1].second, TouchPhase::Began);
    EXPECT_EQ(seen[2].second, TouchPhase::Moved);
    EXPECT_EQ(seen[3].second, TouchPhase::Moved);
    EXPECT_EQ(seen[4].second, TouchPhase::Ended);
    EXPECT_EQ(seen[5].first, 0);
}

TEST(Headless, ScriptedClickPressesAButton) {
    auto runner = MakeRunner();
    ASSERT_TRUE(runner);
    auto* btn = ButtonAt(*runner);
    int clicks = 0;
    btn->on_click.AddListener([&] { ++clicks; });
    // The first click goes down on frame 2 and up on frame 3, inside the first Run (frames 0 to
    // 3). The second falls in the next Run, which covers frames 4 to 9.
    runner->script().Click(2, {200, 140}).Click(6, {600, 600});
    runner->Run(4, nullptr);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(runner->stage().ui().WantsPointer());
    runner->Run(6, nullptr);
    EXPECT_EQ(clicks, 1);  // the click off the button does nothing
    // The button hangs under the shared UI root and its listener refers to the local clicks, so it
    // has to be gone before the test returns.
    btn->Destroy();
    widgets::Widget::FlushDestroyed();
}

TEST(Headless, TheSceneReadsFromTheInputWhetherThePointerIsOverTheUi) {
    auto runner = MakeRunner();
    ASSERT_TRUE(runner);
    auto* btn = ButtonAt(*runner);
    // Off the button, over it, then a press on it dragged off (the button keeps the pointer until the
    // release), then off it again after the release.
    runner->script().MoveMouse(1, {600, 600}).MoveMouse(3, {200, 140}).Drag(6, {200, 140}, {600, 600}, 3);
    std::vector<bool> over;
    runner->Run(14, [&](float dt) {
        over.push_back(runner->input().pointerOverUi());
        return dt;
    });
    ASSERT_EQ(over.size(), 14u);
    EXPECT_FALSE(over[1]);
    EXPECT_TRUE(over[3]);
    // On frame 7 the pointer is at about (333, 293), already outside the button, so frames 7 to 9
    // depend on the press having begun on it.
    for (int f = 6; f <= 9; ++f) EXPECT_TRUE(over[size_t(f)]) << "frame " << f;
    EXPECT_FALSE(over[13]);
    btn->Destroy();
    widgets::Widget::FlushDestroyed();
}

// A text field at (100, 300), 300 x 50, collecting what each finished edit ends with.
widgets::TextInput* NameField(headless::Runner& runner, std::vector<std::string>& ended) {
    runner.stage().ui().BuildFonts();
    auto* field = widgets::UiRoot().Add<widgets::TextInput>("名字");
    field->SetAnchor({0, 0});
    field->set_pivot({0, 0});
    field->set_position({100, 300});
    field->set_size({300, 50});
    // The listener keeps a reference to the caller's vector, which must therefore outlive the
    // field.
    field->on_end_edit.AddListener([&ended](std::string t) { ended.push_back(std::move(t)); });
    return field;
}

TEST(Headless, TypedChineseReachesATextFieldWhenEditingEnds) {
    auto runner = MakeRunner();
    ASSERT_TRUE(runner);
    std::vector<std::string> ended;
    widgets::TextInput* field = NameField(*runner, ended);
    // The first Run covers frames 0 to 5 and takes in both characters; Enter waits on frame 7 for
    // the second Run.
    runner->script().Click(1, {200, 325}).Type(4, "曹").Type(5, "操").Press(7, Key::Enter);
    runner->Run(6, nullptr);
    EXPECT_TRUE(field->editing());
    EXPECT_TRUE(ended.empty());  // nothing happens per keystroke
    runner->Run(6, nullptr);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "曹操");
    EXPECT_FALSE(field->editing());
    field->Destroy();
    widgets::Widget::FlushDestroyed();
}

TEST(Headless, AKeyTappedBetweenTwoFramesReachesATextField) {
    auto runner = MakeRunner();
    ASSERT_TRUE(runner);
    std::vector<std::string> ended;
    widgets::TextInput* field = NameField(*runner, ended);
    // Backspace takes away the whole last character, three bytes in UTF-8, and Enter then ends the
    // edit with what is left.
    runner->script().Click(1, {200, 325}).Type(4, "曹操").Tap(6, Key::Backspace).Tap(8, Key::Enter);
    runner->Run(12, nullptr);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "曹");
    field->Destroy();
    widgets::Widget::FlushDestroyed();
}

TEST(Headless, OffscreenFramesCanBeSaved) {
    auto none = MakeRunner();
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->SavePng(fs::temp_directory_path() / "fh_none.png"));
    auto runner = MakeRunner({.width = 64, .height = 48, .offscreen = true});
    ASSERT_TRUE(runner);
    // Declared after the runner, so it is destroyed before the world it was created in.
    gfx::Sprite s(runner->stage().world());
    s.size = {100, 100};
    s.baseColor = {1, 0, 0, 1};
    runner->Step(nullptr);
    auto px = runner->stage().canvas()->ReadPixels();
    ASSERT_EQ(px.size(), 64u * 48u * 4u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    // The process id keeps test runs going on at the same time from sharing one file.
    fs::path file = fs::temp_directory_path() / ("fh_headless_" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(runner->SavePng(file));
    EXPECT_GT(fs::file_size(file), 0u);
    fs::remove(file);
}

}  // namespace
}  // namespace fh::headless

namespace fh::headless {
namespace {

TEST(InputScriptText, ParsesTimedEventsIntoFrames) {
    // Times are divided by the 0.1 s frame: 0.5 becomes frame 5. The drag lasts one step, so it
    // presses on frame 10, arrives on 11 and releases on 12.
    auto s = InputScript::Parse(
        "# 开局\n"
        "click 0.5 100 200\n"
        "drag 1 10 20 110 220 0.1   # 六帧\n"
        "wheel 2 640 360 -1.5\n"
        "type 2.5  曹 操 \n"
        "key 3 Escape\n"
        "\n",
        0.1f);
    ASSERT_TRUE(s) << s.message();
    InputState in;
    in.SetScreenHeight(720);
    // BeginFrame comes first to clear the previous frame's presses, wheel and text. Frames without
    // events can be skipped.
    auto frame = [&](int64_t f) {
        in.BeginFrame();
        s->Apply(f, in);
    };
    frame(5);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePixel(), (Vec2{100, 200}));
    frame(6);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    frame(10);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePixel(), (Vec2{10, 20}));
    frame(11);
    EXPECT_EQ(in.mousePixel(), (Vec2{110, 220}));
    frame(12);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    frame(20);
    EXPECT_FLOAT_EQ(in.wheelNotches(), -1.5f);
    frame(25);
    // Spaces around the text are dropped; the one inside it stays.
    EXPECT_EQ(in.text(), "曹 操");
    frame(30);
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_EQ(s->lastFrame(), 31);
}

TEST(InputScriptText, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* part;
    };
    // Each text is paired with a piece its error message must contain. Blank lines count towards
    // the line number.
    const Case cases[] = {
        {"click 1 2", "第 1 行"},   {"\nclick 1 2 x", "第 2 行"}, {"jump 1 2 3", "jump"},
        {"click -1 2 3", "负"},     {"click 1 2 3 4", "多余"},    {"drag 1 0 0 5 5 -2", "拖动时长"},
        {"wheel 1 2 3 nan", "nan"}, {"key 1 Hyper", "Hyper"},     {"type 1", "文字"},
        {"click 1e40 2 3", "1e40"},
    };
    for (const Case& c : cases) {
        auto s = InputScript::Parse(c.text, 1.f / 60);
        ASSERT_FALSE(s) << c.text;
        EXPECT_NE(s.message().find(c.part), std::string::npos) << c.text << " -> " << s.message();
    }
    EXPECT_FALSE(InputScript::Parse("click 1 2 3", 0));
    auto empty = InputScript::Parse("# nothing\n\n", 1.f / 60);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace fh::headless
