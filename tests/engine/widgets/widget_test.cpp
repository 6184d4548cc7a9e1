/*
 * Checks the widget layer by building small trees and comparing exact results. Geometry and layout
 * tests use a bare root of known size with its pivot at the corner, so expected coordinates can be
 * worked out by hand. Pointer tests use the 1280 by 720 screen from ScreenTest and send events
 * through free functions, whose state is global and is reset before and after each test. Where a
 * container arranges its children, the entries go in first, RebuildLayout runs next, and only then
 * are rectangles read.
 */
#include "engine/widgets/widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/entry_templates.h"
#include "engine/widgets/ui_layer.h"
#include "widget_fixture.h"

namespace fh::widgets {
namespace {

using testing::ScreenTest;

// Keeps the order of the input, so a comparison checks the stacking order as well as which widgets
// were found.
std::vector<std::string> Names(const std::vector<Widget*>& ws) {
    std::vector<std::string> out;
    for (const Widget* w : ws) out.push_back(w->name());
    return out;
}

// Each expected rectangle follows from anchor, pivot, size and scale, with y growing downwards
// from the root's top-left corner.
TEST(WidgetRect, AnchorsPivotAndScalePlaceTheRectangle) {
    Widget root("root");
    root.set_pivot({0, 0});
    root.set_size({1000, 500});
    Widget* centred = root.Add<Widget>("c");
    centred->set_size({100, 50});  // anchored and pivoted at the centre by default
    // The anchor point is the root's centre (500, 250). Half the size is taken off for the pivot:
    // 500 - 50 = 450 and 250 - 25 = 225.
    EXPECT_EQ(centred->ScreenRect().x, 450);
    EXPECT_EQ(centred->ScreenRect().y, 225);

    Widget* stretched = root.Add<Widget>("s");
    // The margin applies on all four sides, so it comes off each dimension twice: 1000 - 20 = 980
    // and 500 - 20 = 480.
    stretched->Stretch(10);
    const Rect s = stretched->ScreenRect();
    EXPECT_EQ((std::vector<float>{s.x, s.y, s.w, s.h}), (std::vector<float>{10, 10, 980, 480}));

    // Scale grows the rectangle around its pivot, and the children with it.
    Widget* scaled = root.Add<Widget>("k");
    scaled->SetAnchor({0, 0});
    scaled->set_pivot({0.5f, 0.5f});
    scaled->set_position({200, 100});
    scaled->set_size({100, 100});
    scaled->set_scale(2);
    Widget* inner = scaled->Add<Widget>("i");
    inner->SetAnchor({0, 0});
    inner->set_pivot({0, 0});
    inner->set_position({10, 10});
    inner->set_size({20, 20});
    // The pivot stays at (200, 100) while the size doubles to 200. Half of that lies left of and
    // above the pivot, which puts the corner at (100, 0).
    const Rect k = scaled->ScreenRect();
    EXPECT_EQ((std::vector<float>{k.x, k.y, k.w, k.h}), (std::vector<float>{100, 0, 200, 200}));
    // The parent's scale applies to the child's offset as well as its size: x is 100 + 10 * 2 =
    // 120, y is 0 + 10 * 2 = 20, and each side is 20 * 2 = 40.
    const Rect i = inner->ScreenRect();
    EXPECT_EQ((std::vector<float>{i.x, i.y, i.w, i.h}), (std::vector<float>{120, 20, 40, 40}));
    // The way back removes the corner and then the inherited scale: (130 - 120) / 2 = 5 and (30 -
    // 20) / 2 = 5.
    EXPECT_EQ(inner->ScreenToLocal({130, 30}), (Vec2{5, 5}));
}

TEST(WidgetTree, FindByChildPathAndSiblingOrder) {
    Widget root("root");
    Widget* desc = root.Add<Widget>("desc");
    Widget* tag = desc->Add<Widget>("标签");
    Label* name = tag->Add<Label>("name", "张角");
    // Find follows a path of child names that starts below the widget it is called on, so "root"
    // is not part of it. FindDeep takes a bare name and searches further down, while Path does
    // include the root.
    EXPECT_EQ(root.Find("desc/标签/name"), name);
    EXPECT_EQ(root.Find<Label>("desc/标签/name")->text(), "张角");
    EXPECT_EQ(root.Find("desc/nothing"), nullptr);
    EXPECT_EQ(root.FindDeep("name"), name);
    EXPECT_EQ(name->Path(), "root/desc/标签/name");

    Widget* a = root.Add<Widget>("a");
    root.Add<Widget>("b");
    // The order goes from desc, a, b to desc, b, a, so index 2 must now be a.
    a->SetAsLastSibling();
    EXPECT_EQ(root.child(2)->name(), "a");
    a->SetAsFirstSibling();
    EXPECT_EQ(root.child(0)->name(), "a");
    // A widget cannot become its own descendant.
    root.SetParent(*tag);
    // The call must leave the tree as it was. Accepting it would close a loop root, desc, 标签,
    // root, and a walk up the parents would not end.
    EXPECT_EQ(root.parent(), nullptr);
}

// A widget's own active flag and its visibility through its parents are separate. Hiding the panel
// changes only what ActiveInHierarchy reports, so showing it again needs no restoring of the
// children.
TEST(WidgetTree, InactiveParentHidesChildrenAndKeepsTheirState) {
    Widget root("root");
    Widget* panel = root.Add<Widget>("panel");
    Toggle* toggle = panel->Add<Toggle>("t", "", true);
    panel->SetActive(false);
    EXPECT_FALSE(toggle->ActiveInHierarchy());
    EXPECT_TRUE(toggle->active());
    panel->SetActive(true);
    EXPECT_TRUE(toggle->ActiveInHierarchy());
    EXPECT_TRUE(toggle->is_on());
}

TEST(FadingGroup, AlphaMultipliesDownTheTreeAndIsClamped) {
    Widget root("root");
    Widget* screen = root.Add<Widget>("screen");
    Widget* group = screen->Add<Widget>("group");
    Image* image = group->Add<Image>("img");
    screen->set_alpha(0.5f);
    group->set_alpha(0.5f);
    // The image keeps its own alpha of 1, so the product is 0.5 * 0.5 * 1 = 0.25.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.25f);
    // Clamping happens when the value is stored: 3 reads back as 1, and -1 becomes 0, which makes
    // the product 0 for the image below.
    screen->set_alpha(3);
    EXPECT_FLOAT_EQ(screen->alpha(), 1);
    screen->set_alpha(-1);
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0);
}

class HitTestTest : public ScreenTest {};

TEST_F(HitTestTest, ListsEveryWidgetUnderThePointTopmostFirst) {
    Place(screen->Add<Image>("Back"), 0, 0, 400, 400);
    Widget* group = Place(screen->Add<Widget>("Group"), 50, 50, 300, 300);  // not a target itself
    // Positions are relative to the group at (50, 50): Button_0 covers 50 to 250 on both axes and
    // Button_1 covers 150 to 350, so they overlap around (200, 200).
    Place(group->Add<Image>("Button_0"), 0, 0, 200, 200);
    Place(group->Add<Image>("Button_1"), 100, 100, 200, 200);
    Place(screen->Add<Image>("Far"), 900, 500, 100, 100);

    EXPECT_EQ(Names(HitTest(200, 200)), (std::vector<std::string>{"Button_1", "Button_0", "Back"}));
    EXPECT_EQ(Names(HitTest(60, 60)), (std::vector<std::string>{"Button_0", "Back"}));
    EXPECT_EQ(Names(HitTest(10, 10)), (std::vector<std::string>{"Back"}));
    // Drawn later means on top: raising Button_0 changes the order.
    group->child(0)->SetAsLastSibling();
    EXPECT_EQ(Names(HitTest(200, 200)), (std::vector<std::string>{"Button_0", "Button_1", "Back"}));
}

// PointerOverUi decides whether the map below may take the pointer, so containers without a
// picture and plain labels must not count even when they cover the point.
TEST_F(HitTestTest, PointerOverUiIsFalseOverEmptyAreasAndHiddenWidgets) {
    Widget* hud = screen->Add<Widget>("HUD");  // a full-screen group without a picture
    hud->Stretch();
    Image* bar = Place(hud->Add<Image>("Bar"), 0, 0, 1280, 80);
    Label* caption = Place(hud->Add<Label>("Caption", "第一回"), 600, 300, 200, 40);
    (void)caption;

    EXPECT_FALSE(PointerOverUi(640, 400));  // the map's area
    EXPECT_FALSE(PointerOverUi(700, 320));  // a plain label lets the map have the drag
    EXPECT_TRUE(PointerOverUi(640, 40));
    bar->SetActive(false);
    EXPECT_FALSE(PointerOverUi(640, 40));
    bar->SetActive(true);
    // The flag on the group takes its whole subtree out of hit testing. The bar is still shown and
    // active, yet no longer stops the pointer.
    hud->set_blocks_raycasts(false);
    EXPECT_FALSE(PointerOverUi(640, 40));
    hud->set_blocks_raycasts(true);
    // A destroyed widget must stop counting at once, without the test calling FlushDestroyed
    // first.
    bar->Destroy();
    EXPECT_FALSE(PointerOverUi(640, 40));
}

TEST_F(HitTestTest, ScrollViewClipsItsEntries) {
    // The viewport covers y from 100 to 200. With the default gap of 4 the rows start 54 apart, so
    // Row2 begins at 100 + 108 = 208 and would contain y = 225 if the view did not clip it.
    ScrollView* list = Place(screen->Add<ScrollView>("List"), 100, 100, 200, 100);
    for (int i = 0; i < 5; ++i) list->content()->Add<Image>("Row" + std::to_string(i))->set_size({200, 50});
    list->RebuildLayout();
    // The third row lies below the viewport: hidden from the pointer.
    EXPECT_EQ(Names(HitTest(150, 125)), (std::vector<std::string>{"Row0", "List"}));
    EXPECT_TRUE(HitTest(150, 225).empty());
    // Scrolling by 100 moves Row2 from 208 up to 108, so it now covers y = 125. The offset is
    // within the limit of 266 - 100 = 166.
    list->SetScrollOffset(100);
    EXPECT_EQ(Names(HitTest(150, 125)), (std::vector<std::string>{"Row2", "List"}));
}

class ButtonTest : public ScreenTest {};

// AddListener appends and keeps the order of calls, while Bind drops what was there before.
// Screens that are set up repeatedly can therefore call Bind without a click running its action
// twice.
TEST_F(ButtonTest, ReBindingReplacesTheClickActions) {
    Button* btn = Place(screen->Add<Button>("btnLoad", "读取"), 100, 100, 200, 60);
    std::vector<std::string> ran;
    btn->on_click.AddListener([&] { ran.push_back("first"); });
    btn->on_click.AddListener([&] { ran.push_back("second"); });
    Tap(150, 120);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

    ran.clear();
    btn->on_click.RemoveAllListeners();
    Tap(150, 120);
    EXPECT_TRUE(ran.empty());

    btn->on_click.Bind([&] { ran.push_back("rebound"); });
    btn->on_click.Bind([&] { ran.push_back("latest"); });
    Tap(150, 120);
    EXPECT_EQ(ran, (std::vector<std::string>{"latest"}));
    EXPECT_EQ(btn->label()->text(), "读取");
}

// The handler replaces the listener list while that list is being run. If the new action were
// picked up within the same click, the result would be 1, 2, 2 instead of 1, 2.
TEST_F(ButtonTest, AHandlerThatReBindsRunsOnlyTheOldActionsThisClick) {
    Button* btn = Place(screen->Add<Button>("b"), 0, 0, 100, 100);
    std::vector<int> ran;
    btn->on_click.Bind([&] {
        ran.push_back(1);
        btn->on_click.Bind([&] { ran.push_back(2); });
    });
    btn->Click();
    btn->Click();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// A click needs both ends of the gesture on the button. Being disabled or inactive blocks it too,
// and for an inactive button this holds even when Click is called from code.
TEST_F(ButtonTest, ClickNeedsPressAndReleaseOnTheButtonWhileInteractable) {
    Button* btn = Place(screen->Add<Button>("b"), 0, 0, 100, 100);
    int clicks = 0;
    btn->on_click.AddListener([&] { ++clicks; });

    PointerDown(50, 50);
    PointerMove(500, 500);
    PointerUp(500, 500);  // released elsewhere: no click
    EXPECT_EQ(clicks, 0);

    btn->set_interactable(false);
    Tap(50, 50);
    EXPECT_EQ(clicks, 0);
    btn->set_interactable(true);
    btn->SetActive(false);
    btn->Click();
    EXPECT_EQ(clicks, 0);
    btn->SetActive(true);
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, EnterAndExitFollowThePointer) {
    Button* btn = Place(screen->Add<Button>("b"), 0, 0, 100, 100);
    std::vector<std::string> seen;
    btn->on_pointer_enter.AddListener([&] { seen.push_back("enter"); });
    btn->on_pointer_exit.AddListener([&] { seen.push_back("exit"); });
    PointerMove(50, 50);
    // A move that stays inside the button must not report a second enter.
    PointerMove(60, 60);
    PointerMove(300, 300);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_FALSE(btn->hovered());
}

// The handler destroys the parent of the button whose click is still being handled. The event code
// must be able to finish with that button afterwards, while the screen already counts no children
// and the point is free again.
TEST_F(ButtonTest, APopupMayDestroyItselfFromItsOwnButton) {
    Widget* popup = Place(screen->Add<Image>("弹窗"), 0, 0, 400, 300);
    Button* ok = Place(popup->Add<Button>("ok", "确定"), 10, 10, 100, 50);
    bool ran = false;
    ok->on_click.Bind([&] {
        ran = true;
        popup->Destroy();
    });
    Tap(50, 30);
    EXPECT_TRUE(ran);
    EXPECT_EQ(screen->child_count(), 0u);
    EXPECT_FALSE(PointerOverUi(50, 30));
}

class ControlsTest : public ScreenTest {};

// Each Edit reports a change, but on_end_edit runs once per editing session with the final text,
// so a handler that checks the value does not see half-typed input such as "1" or "12".
TEST_F(ControlsTest, TextInputActsOnlyWhenEditingEnds) {
    TextInput* input = Place(screen->Add<TextInput>("人口", "100"), 0, 0, 200, 40);
    std::vector<std::string> ended;
    int changes = 0;
    input->on_end_edit.AddListener([&](const std::string& t) { ended.push_back(t); });
    input->on_value_changed.AddListener([&](const std::string&) { ++changes; });

    Tap(50, 20);
    EXPECT_TRUE(input->editing());
    input->Edit("1");
    input->Edit("12");
    input->Edit("120");
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(changes, 3);
    input->EndEdit();
    EXPECT_EQ(ended, (std::vector<std::string>{"120"}));
    input->EndEdit();  // not editing any more
    EXPECT_EQ(ended.size(), 1u);

    // Setting the text from code (a refused value shown again) runs nothing.
    input->SetText("100");
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(changes, 3);

    // An edit that changes nothing still ends with the text.
    input->BeginEdit();
    input->EndEdit();
    EXPECT_EQ(ended, (std::vector<std::string>{"120", "100"}));
}

TEST_F(ControlsTest, TextInputFiltersByContentTypeAndLimit) {
    TextInput* input = screen->Add<TextInput>("t");
    struct Case {
        TextInput::ContentType type;
        int limit;
        std::string typed, kept;
    };
    // A limit of 0 means no limit. Otherwise the limit counts characters, not bytes: three Chinese
    // characters are kept although they take nine bytes in UTF-8. A minus sign is kept only at the
    // front, and a second decimal point is dropped while the digits after it stay.
    const Case cases[] = {
        {TextInput::ContentType::kStandard, 0, "洛阳\n城", "洛阳城"},
        {TextInput::ContentType::kStandard, 3, "一二三四五", "一二三"},
        {TextInput::ContentType::kInteger, 0, "-12a3-", "-123"},
        {TextInput::ContentType::kDecimal, 0, "1.5.2x", "1.52"},
    };
    for (const Case& c : cases) {
        input->set_content_type(c.type);
        input->set_character_limit(c.limit);
        EXPECT_EQ(input->Filter(c.typed), c.kept) << c.typed;
    }
    // A disabled field must refuse to start editing even when asked from code.
    input->set_interactable(false);
    input->BeginEdit();
    EXPECT_FALSE(input->editing());
}

TEST_F(ControlsTest, ToggleAndSliderReportChanges) {
    Toggle* both = Place(screen->Add<Toggle>("双", "双轴"), 0, 0, 200, 40);
    std::vector<bool> toggles;
    both->on_value_changed.AddListener([&](bool on) { toggles.push_back(on); });
    Tap(20, 20);
    both->SetIsOn(true);  // no change, no call
    Tap(20, 20);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    // The track runs from x = 100 to 200 for values 0 to 10. At 125 the value is 2.5, which whole
    // numbers round up to 3; 190 gives 9; 400 would give 30 and is held at 10.
    Slider* volume = Place(screen->Add<Slider>("音量", 0, 10, 5), 100, 100, 100, 20);
    volume->set_whole_numbers(true);
    std::vector<float> values;
    volume->on_value_changed.AddListener([&](float v) { values.push_back(v); });
    PointerMove(125, 110);
    PointerDown(125, 110);  // a quarter along
    PointerMove(190, 110);
    PointerMove(400, 110);  // beyond the end: clamped
    PointerUp(400, 110);
    EXPECT_EQ(values, (std::vector<float>{3, 9, 10}));
    volume->SetValue(-4);
    EXPECT_EQ(volume->value(), 0);
    // The ends may come in either order: the smaller becomes the minimum. The current value of 0
    // is then outside 2 to 8 and is pulled up to 2.
    volume->SetRange(8, 2);
    EXPECT_EQ(volume->min_value(), 2);
    EXPECT_EQ(volume->value(), 2);
}

// PointerOverUi looks only at the position, while PointerCaptured tells whether a widget holds the
// current press. During a drag that has left its widget the two differ, so the map has to ask
// both.
TEST_F(ControlsTest, APressOnAWidgetKeepsThePointerUntilRelease) {
    Place(screen->Add<Slider>("s", 0, 1, 0), 100, 100, 100, 20);
    PointerMove(150, 110);
    PointerDown(150, 110);
    PointerMove(600, 400);  // off the slider, over the map
    EXPECT_TRUE(PointerCaptured());
    EXPECT_FALSE(PointerOverUi(600, 400));
    PointerUp(600, 400);
    EXPECT_FALSE(PointerCaptured());
    PointerDown(600, 400);  // a press on the map is the map's
    EXPECT_FALSE(PointerCaptured());
    PointerUp(600, 400);
}

// Registers a template that the scroll tests build entries from. The registry is reached through
// static functions and outlives the test, so TearDown has to take the template out again.
class ScrollTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The factory adds the entry to the parent it is given and returns it. The registered path
        // is the lookup key; the widget's own name is only the last part.
        EntryTemplates::Register("UI/条目/提示条目", [](Widget& parent) {
            auto* entry = parent.Add<Button>("提示条目", "提示");
            entry->set_size({200, 50});
            return static_cast<Widget*>(entry);
        });
    }
    void TearDown() override {
        EntryTemplates::Unregister("UI/条目/提示条目");
        ScreenTest::TearDown();
    }
};

TEST_F(ScrollTest, EntriesFromTemplatesAreLaidOutAndScrolled) {
    ScrollView* sv = Place(screen->Add<ScrollView>("sv奖"), 0, 0, 200, 120);
    for (int i = 0; i < 4; ++i) ASSERT_NE(sv->AddEntry("UI/条目/提示条目"), nullptr);
    sv->RebuildLayout();
    // Four entries of 50 with a spacing of 4.
    EXPECT_FLOAT_EQ(sv->content()->RectSize().y, 212);
    EXPECT_FLOAT_EQ(sv->content()->child(1)->ScreenRect().y, 54);
    // The furthest offset is the content beyond the viewport: 212 - 120 = 92.
    EXPECT_FLOAT_EQ(sv->MaxScroll(), 92);

    // One wheel step moves the list by 60, and a negative step goes towards the end. Five more
    // would reach 360 and are held at 92.
    PointerWheel(100, 60, -1);
    EXPECT_FLOAT_EQ(sv->scroll_offset(), 60);
    PointerWheel(100, 60, -5);
    EXPECT_FLOAT_EQ(sv->scroll_offset(), 92);
    // The normalized position runs backwards: 0 is the end of the list and 1 is the start.
    EXPECT_FLOAT_EQ(sv->normalized_position(), 0);
    sv->SetNormalizedPosition(1);
    EXPECT_FLOAT_EQ(sv->scroll_offset(), 0);

    // A drag that starts on an entry scrolls the list and does not click the entry.
    int clicks = 0;
    static_cast<Button*>(sv->content()->child(0))->on_click.AddListener([&] { ++clicks; });
    // The pointer goes up by 40 in two moves, and the offset grows by the full 40. The first entry
    // then covers y from -40 to 10, so the release at y = 5 is still on the pressed button: it is
    // the drag, not the place of release, that prevents the click.
    PointerMove(100, 45);
    PointerDown(100, 45);
    PointerMove(100, 25);
    PointerMove(100, 5);
    PointerUp(100, 5);
    EXPECT_FLOAT_EQ(sv->scroll_offset(), 40);
    EXPECT_EQ(clicks, 0);
    sv->SetScrollOffset(0);
    Tap(100, 25);
    EXPECT_EQ(clicks, 1);

    sv->ClearEntries();
    sv->RebuildLayout();
    EXPECT_EQ(sv->content()->child_count(), 0u);
    // The content is now shorter than the viewport, and the limit must stop at 0 instead of going
    // to -120.
    EXPECT_FLOAT_EQ(sv->MaxScroll(), 0);
}

TEST_F(ScrollTest, AHorizontalListScrollsSideways) {
    ScrollView* row = Place(screen->Add<ScrollView>("row", LayoutAxis::kHorizontal), 0, 0, 250, 80);
    for (int i = 0; i < 5; ++i) row->content()->Add<Image>("i" + std::to_string(i))->set_size({100, 10});
    row->RebuildLayout();
    EXPECT_FLOAT_EQ(row->content()->RectSize().x, 516);           // five of 100 with four gaps of 4
    EXPECT_FLOAT_EQ(row->content()->child(0)->RectSize().y, 80);  // entries take the list's height
    PointerMove(100, 40);
    PointerDown(100, 40);
    PointerMove(60, 40);
    PointerMove(20, 40);
    PointerUp(20, 40);
    EXPECT_FLOAT_EQ(row->scroll_offset(), 80);
    // The second entry starts at 100 + 4 = 104 in the content, and the drag from x = 100 to 20 has
    // moved it left by 80.
    EXPECT_FLOAT_EQ(row->content()->child(1)->ScreenRect().x, 104 - 80);
    row->SetScrollOffset(1000);
    // The limit is 516 - 250 = 266.
    EXPECT_FLOAT_EQ(row->scroll_offset(), 266);
}

// A missing template must leave the list without a half-made entry, and the log must name the path
// exactly once, so that the wrong name can be found.
TEST_F(ScrollTest, UnknownTemplateGivesNullAndOneLogLine) {
    ScrollView* sv = screen->Add<ScrollView>("sv");
    Log::Capture capture;
    EXPECT_EQ(sv->AddEntry("UI/条目/没有"), nullptr);
    EXPECT_EQ(capture.CountContaining("UI/条目/没有"), 1u);
    EXPECT_EQ(sv->content()->child_count(), 0u);
}

// The row places its children one after another along x and then takes its own width from them.
// The width of 10 set above is overwritten because fit_content is on.
TEST(Layout, RebuildStacksShownChildrenWithSpacingAndPadding) {
    Widget root("root");
    root.set_pivot({0, 0});
    root.set_size({500, 500});
    Widget* row = root.Add<Widget>("row");
    row->SetAnchor({0, 0});
    row->set_pivot({0, 0});
    row->set_size({10, 60});
    LayoutSpec spec;
    spec.axis = LayoutAxis::kHorizontal;
    spec.spacing = 5;
    spec.pad_left = 10;
    spec.pad_right = 10;
    spec.pad_top = 4;
    spec.cross_align = Align::kCenter;
    spec.fit_content = true;
    row->SetLayout(spec);
    Widget* a = row->Add<Widget>("a");
    a->set_size({40, 20});
    Widget* hidden = row->Add<Widget>("hidden");
    hidden->set_size({100, 20});
    hidden->SetActive(false);
    Widget* b = row->Add<Widget>("b");
    b->set_size({30, 40});
    root.RebuildLayout();
    EXPECT_FLOAT_EQ(a->ScreenRect().x, 10);
    // The hidden child takes neither room nor a gap: 10 + 40 + 5 = 55.
    EXPECT_FLOAT_EQ(b->ScreenRect().x, 55);
    // The top padding leaves 60 - 4 = 56 for the cross direction, and the child of 20 is centred
    // in that, giving y = 22.
    EXPECT_FLOAT_EQ(a->ScreenRect().y, 4 + (56 - 20) / 2.0f);
    // Both paddings, both shown children and one gap: 10 + 40 + 5 + 30 + 10 = 95.
    EXPECT_FLOAT_EQ(row->RectSize().x, 95);
    // Once shown, the child adds its width and a second gap before b: 10 + 40 + 5 + 100 + 5 = 160.
    // The positions are read only after another rebuild.
    hidden->SetActive(true);
    root.RebuildLayout();
    EXPECT_FLOAT_EQ(b->ScreenRect().x, 160);
}

TEST(Layout, AWrappingLabelInAListTakesItsHeightFromTheListWidth) {
    // This test has no fixture and the measure is global, so it is set here; the expected line
    // count depends on it.
    SetTextMeasure(nullptr);
    Widget root("root");
    root.set_pivot({0, 0});
    root.set_size({500, 500});
    Widget* list = root.Add<Widget>("list");
    list->SetAnchors({0, 0}, {1, 0});
    list->set_pivot({0, 0});
    // With anchors at both ends of the x axis, the size is added to the span between them: 500 -
    // 400 = 100.
    list->set_size({-400, 0});  // 100 wide
    LayoutSpec spec;
    spec.stretch_cross = true;
    spec.fit_content = true;
    list->SetLayout(spec);
    Label* text = list->Add<Label>("des", "一二三四五六七八九十");  // 200 px at size 20
    text->set_font_size(20);
    text->set_size({400, 10});
    // The width has to be settled before the height. Measured at its old width of 400 the text
    // would fit on one line; at 100 it wraps into two lines of 25, and the list then fits itself
    // to 50.
    root.RebuildLayout();
    EXPECT_FLOAT_EQ(text->RectSize().x, 100);
    EXPECT_EQ(text->line_count(), 2);
    EXPECT_FLOAT_EQ(list->RectSize().y, 50);
}

// Pivot coordinates turn the y axis round: positions grow downwards, these grow upwards. The
// panel's pivot is at (500, 300), so the screen point (600, 250) becomes (100, 50), and the knob's
// y of -40 becomes 40.
TEST(WidgetRect, PivotCoordinatesCountFromThePivotUpwards) {
    Widget root("root");
    root.set_pivot({0, 0});
    root.set_size({1000, 600});
    Widget* panel = root.Add<Widget>("panel");  // centred, 400 × 200
    panel->set_size({400, 200});
    Widget* knob = panel->Add<Widget>("knob");
    knob->set_size({20, 20});
    knob->set_position({50, -40});  // right of and above the centre on the screen
    EXPECT_EQ(panel->ScreenToPivotLocal({500, 300}), (Vec2{0, 0}));
    EXPECT_EQ(panel->ScreenToPivotLocal({600, 250}), (Vec2{100, 50}));
    EXPECT_EQ(knob->PivotInParent(), (Vec2{50, 40}));
}

// With no window host attached, the text must still be kept and read back unchanged, including
// multi-byte characters.
TEST(Clipboard, KeepsTheCopiedTextWithoutAHost) {
    SetClipboardText("群号 123456");
    EXPECT_EQ(ClipboardText(), "群号 123456");
}

TEST(Action, RemoveOneListenerById) {
    Action<int> action;
    int sum = 0;
    const int a = action.AddListener([&](int v) { sum += v; });
    action.AddListener([&](int v) { sum += 10 * v; });
    // Only the second listener is left, so invoking with 2 adds 10 * 2 = 20.
    action.RemoveListener(a);
    action.Invoke(2);
    EXPECT_EQ(sum, 20);
    // An empty callable is not stored and returns 0 in place of an id, so the count stays at the
    // one remaining listener.
    EXPECT_EQ(action.AddListener(nullptr), 0);
    EXPECT_EQ(action.listener_count(), 1u);
}

}  // namespace
}  // namespace fh::widgets
