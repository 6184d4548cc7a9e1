/*
 * Opens the encyclopedia panel with its built-in entries, works its buttons, search field and
 * links, and compares the entry table, the button lists, the selected ids and the page text.
 * Choosing a main entry rebuilds the middle list and clears the sub selection; choosing a sub
 * entry keeps the main one. A page is formatted from the entry's stored text when it is shown, so
 * links depend on the entries present at that moment. Effects that come a frame later need a call
 * to Frames before they can be checked.
 */
#include "ui/encyclopedia_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_layer.h"
#include "ui/ui_manager.h"

namespace fh::ui {
namespace {

// Label colours: white on the selected button, black on the others.
const Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

// Has no stage: clicks go straight to a button or to the widget tree's pointer functions, and
// Frames just advances the scene.
class EncyclopediaTest : public ::testing::Test {
  protected:
    // The panel comes from the UIManager, as in the game. If it can't be shown, the ASSERT ends
    // SetUp and gtest skips the test's body. The frame at the end lets the new panel start before
    // it is checked.
    void SetUp() override {
        Time::Reset();
        Time::timeScale = 1;
        widgets::SetTextMeasure(nullptr);
        widgets::SetScreenSize(1280, 720);
        widgets::ResetPointer();
        Log::SetStderr(false);
        p = UIManager::O().ShowPanel<百科Panel>();
        ASSERT_NE(p, nullptr);
        Frames(1);
    }
    // The UIManager is shared between tests, so its panels are cleared here to give the next test
    // a new one with the built-in entries.
    void TearDown() override {
        UIManager::O().Clear();
        scene.Frame(0);
        widgets::Widget::FlushDestroyed();
        Log::SetStderr(true);
    }
    // Does not flush destroyed widgets, so replaced buttons may still hang in their container
    // afterwards; Listed skips them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(1.0f / 60);
    }
    // Keeps the order of the buttons, so a comparison checks the order as well as the ids.
    static std::vector<std::string> Ids(const std::vector<widgets::Button*>& buttons) {
        std::vector<std::string> out;
        for (auto* b : buttons) out.push_back(百科Panel::ButtonId(*b));
        return out;
    }
    // Reads the buttons from the container itself, to check that what hangs on the screen agrees
    // with the panel's own vectors. Children that are not buttons, or are already marked as
    // destroyed, are left out.
    static std::vector<std::string> Listed(const widgets::Widget& container) {
        std::vector<std::string> out;
        for (size_t i = 0; i < container.child_count(); ++i)
            if (auto* b = dynamic_cast<widgets::Button*>(container.child(i)); b && !b->destroyed())
                out.push_back(百科Panel::ButtonId(*b));
        return out;
    }
    // Gives the first button with this id, or nullptr. The tests use the result at once, so the id
    // must be in the list.
    widgets::Button* Button(const std::vector<widgets::Button*>& list, const std::string& id) {
        for (auto* b : list)
            if (百科Panel::ButtonId(*b) == id) return b;
        return nullptr;
    }
    // The page with its tags, for checks on formatting; Shown strips them.
    std::string Page() const { return p->contentText->text(); }
    // What a reader sees of the page.
    std::string Shown() const { return widgets::StripRichText(Page()); }

    Scene scene;
    // Points to the panel kept by the UIManager; the fixture does not own it.
    百科Panel* p = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(EncyclopediaTest, ANewScreenOpensOnTheFirstMainEntry) {
    EXPECT_EQ(Ids(p->mainEntryButtons), (Strings{"建筑", "兵种"}));
    EXPECT_EQ(Listed(*p->leftPanel), (Strings{"建筑", "兵种"}));
    EXPECT_EQ(Ids(p->subEntryButtons), (Strings{"粮仓", "兵营"}));
    EXPECT_EQ(Listed(*p->middlePanel), (Strings{"粮仓", "兵营"}));
    // Opening selects the first main entry but no sub entry, although the middle list is already
    // filled.
    EXPECT_EQ(p->currentMainEntryId, "建筑");
    EXPECT_FALSE(p->currentSubEntryId);
    EXPECT_EQ(p->mainEntryButtons[0]->tint(), p->selectedColor);
    EXPECT_EQ(p->mainEntryButtons[0]->label()->color(), kWhite);
    EXPECT_EQ(p->mainEntryButtons[1]->tint(), p->normalColor);
    EXPECT_EQ(p->mainEntryButtons[1]->label()->color(), kBlack);
    for (auto* b : p->subEntryButtons) EXPECT_EQ(b->tint(), p->normalColor);
    // The heading, then the text with its three links as plain text (no entry has their ids).
    EXPECT_EQ(Page(),
              "<size=150%>建筑</size>\n建筑是城池的基础设施，分为经济、军事、防御三大类。\r\n主要建筑类型：\r\n• 粮仓 - "
              "存储粮食\r\n• 兵营 - 训练士兵\r\n• 城墙 - 防御设施\r\n建筑升级：\r\n"
              "所有建筑都可以升级，提升等级会增强其功能。升级需要消耗资源和时间。");
    EXPECT_EQ(p->contentScroll->normalized_position(), 1);
    // The five entries in the order they were added.
    Strings all;
    // The table iterates in the order of adding, not by id. Later tests rely on this when they
    // index it: 0 is 建筑, 1 is 兵种 and 2 is 粮仓.
    for (const auto& e : p->entryDict) all.push_back(e.id);
    EXPECT_EQ(all, (Strings{"建筑", "兵种", "粮仓", "兵营", "步兵"}));
}

TEST_F(EncyclopediaTest, ASubEntryKeepsItsMainEntryAndShowsItsOwnHeading) {
    Button(p->subEntryButtons, "兵营")->Click();
    EXPECT_EQ(p->currentMainEntryId, "建筑");
    EXPECT_EQ(p->currentSubEntryId, "兵营");
    EXPECT_EQ(Button(p->mainEntryButtons, "建筑")->tint(), p->selectedColor);
    EXPECT_EQ(Button(p->subEntryButtons, "兵营")->tint(), p->selectedColor);
    EXPECT_EQ(Button(p->subEntryButtons, "兵营")->label()->color(), kWhite);
    EXPECT_EQ(Button(p->subEntryButtons, "粮仓")->tint(), p->normalColor);
    // This heading is part of the sub entry's stored text. A main entry's heading is instead built
    // from its id when the page is shown, at 150% and without bold.
    EXPECT_TRUE(Page().starts_with("<size=130%><b>兵营</b></size>\n"));
    EXPECT_TRUE(Page().ends_with("相关建筑：训练场"));
    // Another main entry: its own subs, none selected.
    Button(p->mainEntryButtons, "兵种")->Click();
    EXPECT_EQ(Ids(p->subEntryButtons), (Strings{"步兵"}));
    EXPECT_FALSE(p->currentSubEntryId);
    EXPECT_EQ(Button(p->mainEntryButtons, "建筑")->tint(), p->normalColor);
    // An id not in the table does nothing.
    p->OnMainEntryClicked("城墙");
    p->OnSubEntryClicked("城墙");
    EXPECT_EQ(p->currentMainEntryId, "兵种");
    EXPECT_TRUE(Page().starts_with("<size=150%>兵种</size>\n"));
}

struct FormatCase {
    const char* raw;
    const char* formatted;
};

// The display text runs from the bracket to the first bar, and the target from there to the next
// closing bracket. So "[a|b|entry:兵种]" has the target "b|entry:兵种", which does not begin with
// "entry:" and leaves just "a". In "[[x|entry:兵种]|y]" the match starts at the first bracket, which
// makes the display text "[x" and leaves "|y]" as written.
TEST_F(EncyclopediaTest, FormatContentMakesLinksOfEntriesThatExist) {
    const FormatCase cases[] = {
        {"[粮仓|entry:granary]", "粮仓"},  // no entry "granary"
        {"[兵种|entry:兵种]", "<link=\"兵种\"><color=#3366CCFF>兵种</color></link>"},
        {"去[看看|http://兵种]吧", "去看看吧"},  // not an entry link: its text alone
        {"[看看|entry:兵种", "[看看|entry:兵种"},  // no closing bracket: as written
        {"[|entry:兵种]", "[|entry:兵种]"},        // no display text
        {"[a|b|entry:兵种]", "a"},                 // the target is "b|entry:兵种"
        {"[[x|entry:兵种]|y]", "<link=\"兵种\"><color=#3366CCFF>[x</color></link>|y]"},
        {"[步兵|entry:步兵]与[骑兵|entry:cavalry]",
         "<link=\"步兵\"><color=#3366CCFF>步兵</color></link>与骑兵"},
        {"<b>粗</b>", "<b>粗</b>"},
        {"", ""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(p->FormatContent(c.raw), c.formatted);
    }
    // The colour is the link colour in eight upper-case digits, each channel rounded and clamped.
    p->linkColor = {1, 0, 0.5f, 0.25f};
    // 0.5 * 255 = 127.5 rounds to 128, hex 80, and 0.25 * 255 = 63.75 rounds to 64, hex 40. The
    // colour is read at each call, so a change counts from the next formatting on.
    EXPECT_EQ(p->FormatContent("[x|entry:兵种]"), "<link=\"兵种\"><color=#FF008040>x</color></link>");
    p->linkColor = {2, -1, 0.2f, 1};
    // 2 is clamped to FF and -1 to 00; 0.2 * 255 = 51 is hex 33.
    EXPECT_EQ(p->FormatContent("[x|entry:兵种]"), "<link=\"兵种\"><color=#FF0033FF>x</color></link>");
}

TEST_F(EncyclopediaTest, AddingAnEntryMakesItsLinksLive) {
    // The built-in page of 建筑 already links to "granary", which was shown as plain text for lack
    // of an entry.
    p->AddNewEntry({"granary", "<b>粮仓页</b>", false, "建筑"});
    // A main entry was selected: the rebuilt list shows no selection and the middle list stays empty.
    EXPECT_EQ(Ids(p->mainEntryButtons), (Strings{"建筑", "兵种"}));
    EXPECT_EQ(Button(p->mainEntryButtons, "建筑")->tint(), p->normalColor);
    EXPECT_TRUE(p->subEntryButtons.empty());
    Button(p->mainEntryButtons, "建筑")->Click();
    // The click formats the page again, and now the target is found. The link shows the text 粮仓
    // but carries the id "granary", which is a different entry from 粮仓.
    EXPECT_NE(Page().find("<link=\"granary\"><color=#3366CCFF>粮仓</color></link> - 存储粮食"), std::string::npos);
    EXPECT_EQ(Ids(p->subEntryButtons), (Strings{"粮仓", "兵营", "granary"}));
    // Stored again under its id it keeps its place.
    p->AddNewEntry({"兵种", "新的兵种页", true, std::nullopt});
    // The content is replaced in place at index 1. The count of 6 is the five built-in entries
    // plus "granary".
    EXPECT_EQ(p->entryDict[1].content, "新的兵种页");
    EXPECT_EQ(p->entryDict.size(), 6u);
}

// The link under a click on the page: a main entry at once, a sub entry's main entry at once and the sub
// entry one frame later.
TEST_F(EncyclopediaTest, ClickingALinkOpensItsEntry) {
    p->AddNewEntry({"granary", "<b>粮仓页</b>", false, "建筑"});
    // One page with a link to a main entry and one to a sub entry, as the two open differently.
    p->AddNewEntry({"城防", "见[兵种|entry:兵种]与[粮仓|entry:granary]", true, std::nullopt});
    Button(p->mainEntryButtons, "城防")->Click();
    // The click has just changed the page and no frame has run since, so the layout is brought up
    // to date before link positions are read from it.
    widgets::UiRoot().RebuildLayout();
    // Finds the first span that carries the link and turns its centre into screen pixels. A span's
    // x counts from its line, so line.x is added, while its y is used as it is. A link that isn't
    // on the page fails the test.
    auto linkCentre = [&](const std::string& id) -> Vec2 {
        const widgets::TextLayout& layout = p->contentText->Layout();
        const Vec2 offset = p->contentText->TextOffset();
        for (const auto& line : layout.lines)
            for (const auto& span : line.spans)
                if (span.style.link == id)
                    return p->contentText->LocalToScreen(
                        {offset.x + line.x + span.x + span.width / 2, offset.y + span.y + span.height / 2});
        ADD_FAILURE() << "no link " << id;
        return {};
    };
    // Sends the events without running a frame, so the checks right after a click see just what
    // happens at once.
    auto click = [](Vec2 at) {
        widgets::PointerMove(at.x, at.y);
        widgets::PointerDown(at.x, at.y);
        widgets::PointerUp(at.x, at.y);
    };
    click(linkCentre("granary"));
    // The main entry has to be opened first, because that rebuilds the middle list in which the
    // sub entry's button is then selected.
    EXPECT_EQ(p->currentMainEntryId, "建筑");
    EXPECT_FALSE(p->currentSubEntryId);
    Frames(1);
    EXPECT_EQ(p->currentSubEntryId, "granary");
    // No heading is put above a sub entry: the page is its stored text.
    EXPECT_EQ(Page(), "<b>粮仓页</b>");
    EXPECT_EQ(Button(p->subEntryButtons, "granary")->tint(), p->selectedColor);

    Button(p->mainEntryButtons, "城防")->Click();
    widgets::UiRoot().RebuildLayout();
    click(linkCentre("兵种"));
    EXPECT_EQ(p->currentMainEntryId, "兵种");
    // A click on the page beside the links does nothing.
    const widgets::Rect r = p->contentScroll->ScreenRect();
    click({r.x + r.w - 20, r.y + r.h - 20});
    EXPECT_EQ(p->currentMainEntryId, "兵种");
}

TEST_F(EncyclopediaTest, LinksToMissingOrOrphanedEntries) {
    {
        Log::Capture log;
        // An id without an entry is logged and leaves the selection as it was.
        p->HandleLinkClick("wall");
        EXPECT_EQ(log.CountContaining("词条不存在: wall"), 1u);
        EXPECT_EQ(p->currentMainEntryId, "建筑");
    }
    // A sub entry whose main entry is missing: its page only, the lists and the selection stay.
    p->AddNewEntry({"孤儿", "孤儿页", false, "不存在"});
    p->AddNewEntry({"无主", "无主页", false, std::nullopt});
    // Moves the selection away from the one the panel opens with, so a fallback to the first entry
    // would be noticed.
    Button(p->mainEntryButtons, "兵种")->Click();
    for (const char* id : {"孤儿", "无主"}) {
        p->HandleLinkClick(id);
        EXPECT_EQ(Page(), std::string(id) + "页");
        EXPECT_EQ(p->currentMainEntryId, "兵种");
        EXPECT_FALSE(p->currentSubEntryId);
        EXPECT_EQ(Ids(p->subEntryButtons), (Strings{"步兵"}));
    }
    // The sub entry is removed before the delayed selection: nothing happens.
    p->HandleLinkClick("兵营");
    // The main entry is selected at once and the sub entry is still waiting for the next frame.
    // Clearing the table in between means the waiting step finds no entry and must not set the id.
    EXPECT_EQ(p->currentMainEntryId, "建筑");
    p->ClearAllEntries();
    Frames(1);
    EXPECT_FALSE(p->currentSubEntryId);
}

// `found` is in table order, which is the order of the buttons.
struct SearchCase {
    const char* keyword;
    Strings found;
    const char* page;  // as a reader sees it
};

// The search ignores case and looks through the raw text, tags and link targets included:
// "entry:granary" finds 建筑 by its link. "size" finds the three sub entries, whose headings are
// stored, but not the main entries, whose headings are added on display. A keyword without a match
// is shown in lower case, Ä and Ö included.
TEST_F(EncyclopediaTest, SearchListsEveryEntryHoldingTheKeyword) {
    const SearchCase cases[] = {
        {"size", {"粮仓", "兵营", "步兵"}, "搜索结果\n找到 3 个相关词条。"},  // the raw text's size tag
        {"SIZE", {"粮仓", "兵营", "步兵"}, "搜索结果\n找到 3 个相关词条。"},
        {"步兵", {"兵种", "兵营", "步兵"}, "搜索结果\n找到 3 个相关词条。"},
        {"entry:granary", {"建筑"}, "搜索结果\n找到 1 个相关词条。"},
        {"龙骑", {}, "搜索结果\n未找到包含 \"龙骑\" 的词条。"},
        {"ÄÖ<b>X</b>", {}, "搜索结果\n未找到包含 \"äö<b>x</b>\" 的词条。"},
        {"</noparse><size=300%>", {}, "搜索结果\n未找到包含 \"</noparse><size=300%>\" 的词条。"},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.keyword);
        // The searches follow one another on the same panel, so each must replace the buttons of
        // the one before. The last keyword's page stays for the size check below: if its tag were
        // obeyed, a span would exceed the 130% of the heading.
        p->SearchEntries(c.keyword);
        EXPECT_EQ(Ids(p->mainEntryButtons), c.found);
        EXPECT_EQ(Listed(*p->leftPanel), c.found);
        // Sub entries that are found are listed on the left with the main ones; the middle list
        // stays empty.
        EXPECT_TRUE(Listed(*p->middlePanel).empty());
        EXPECT_EQ(Shown(), c.page);
        EXPECT_TRUE(Page().starts_with("<size=130%><b>搜索结果</b></size>\n"));
        // No selection is shown and the selected ids stay.
        for (auto* b : p->mainEntryButtons) EXPECT_EQ(b->tint(), p->normalColor);
        EXPECT_EQ(p->currentMainEntryId, "建筑");
    }
    // The page's own size is the only one: the keyword's tags stay text.
    for (const auto& line : p->contentText->Layout().lines)
        for (const auto& span : line.spans) EXPECT_LE(span.style.size, p->contentText->font_size() * 1.3f + 0.01f);
}

TEST_F(EncyclopediaTest, ASubEntryFoundBySearchIsColouredByTheSecondPass) {
    p->SearchEntries("步兵");
    // The sub entries found are also kept among the sub buttons, though they are shown on the
    // left. That is how they get their colour when selected.
    ASSERT_EQ(Ids(p->subEntryButtons), (Strings{"兵营", "步兵"}));
    Button(p->mainEntryButtons, "步兵")->Click();
    EXPECT_EQ(p->currentSubEntryId, "步兵");
    // The main entry stays 建筑 although 步兵 belongs to 兵种, so the selected tint on 步兵 can only come
    // from matching the sub id.
    EXPECT_EQ(p->currentMainEntryId, "建筑");
    EXPECT_EQ(Button(p->mainEntryButtons, "步兵")->tint(), p->selectedColor);
    EXPECT_EQ(Button(p->mainEntryButtons, "兵营")->tint(), p->normalColor);
    // A main entry found by search keeps its main click.
    Button(p->mainEntryButtons, "兵种")->Click();
    EXPECT_EQ(p->currentMainEntryId, "兵种");
    // The click on a main entry fills the middle list again, which the search had emptied.
    EXPECT_EQ(Listed(*p->middlePanel), (Strings{"步兵"}));
}

TEST_F(EncyclopediaTest, AnEmptySearchRebuildsOnlyTheMainList) {
    p->SearchEntries("size");
    const std::string page = Page();
    // An empty keyword brings back the main entries but selects nothing, so the result page of the
    // last search stays.
    p->SearchEntries("");
    EXPECT_EQ(Ids(p->mainEntryButtons), (Strings{"建筑", "兵种"}));
    EXPECT_TRUE(p->subEntryButtons.empty());
    EXPECT_EQ(Page(), page);
    // The controls call the same operation.
    p->searchInput->BeginEdit();
    p->searchInput->Edit("兵营");
    p->searchInput->EndEdit();
    // Ending the edit starts the search. 建筑 is found because its text mentions 兵营.
    EXPECT_EQ(Ids(p->mainEntryButtons), (Strings{"建筑", "兵营"}));
    // Unlike the empty search, returning also selects the first main entry and fills its sub list.
    p->returnButton->Click();
    EXPECT_EQ(p->currentMainEntryId, "建筑");
    EXPECT_EQ(Ids(p->subEntryButtons), (Strings{"粮仓", "兵营"}));
}

TEST_F(EncyclopediaTest, EditChangesTheSelectedEntry) {
    // With no sub entry selected the edit goes to the main entry. The stored text gets no heading;
    // that is added on the page.
    p->EditCurrentEntry("改过的<b>建筑</b>");
    EXPECT_EQ(p->entryDict[0].content, "改过的<b>建筑</b>");
    EXPECT_EQ(Page(), "<size=150%>建筑</size>\n改过的<b>建筑</b>");
    Button(p->subEntryButtons, "粮仓")->Click();
    // With a sub entry selected the edit goes to it and leaves its main entry untouched. The new
    // text replaces the old heading too, so the page has none.
    p->EditCurrentEntry("改过的粮仓");
    EXPECT_EQ(p->entryDict[2].content, "改过的粮仓");
    EXPECT_EQ(p->entryDict[0].content, "改过的<b>建筑</b>");
    EXPECT_EQ(Page(), "改过的粮仓");
}

TEST_F(EncyclopediaTest, ClearingEverythingLeavesAnEmptyScreen) {
    // Returning, searching and editing must all cope with an empty table and no selection, without
    // creating an entry or selecting one.
    p->ClearAllEntries();
    p->ReturnToMainMenu();
    p->SearchEntries("");
    p->EditCurrentEntry("x");
    EXPECT_TRUE(p->entryDict.empty());
    EXPECT_TRUE(p->mainEntryButtons.empty());
    EXPECT_TRUE(Listed(*p->leftPanel).empty());
    EXPECT_TRUE(Listed(*p->middlePanel).empty());
    EXPECT_EQ(Page(), "");
    EXPECT_FALSE(p->currentMainEntryId);
    // Adding a main entry to the empty screen selects it.
    p->AddNewEntry({"新", "新页", true, std::nullopt});
    // Nothing was selected before, so the new main entry is opened. With an entry selected, adding
    // one rebuilds the list without a selection instead.
    EXPECT_EQ(p->currentMainEntryId, "新");
    EXPECT_EQ(Page(), "<size=150%>新</size>\n新页");
}

TEST_F(EncyclopediaTest, CloseHidesTheScreen) {
    p->closeButton->Click();
    // Closing starts a fade, and the panel still exists while it runs. The 30 frames make half a
    // second, after which the UIManager no longer has it.
    EXPECT_TRUE(p->FadingOut());
    Frames(30);
    EXPECT_EQ(UIManager::O().GetPanel<百科Panel>(), nullptr);
}

}  // namespace
}  // namespace fh::ui
