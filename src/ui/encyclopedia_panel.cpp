/*
 * Runs a three-column encyclopedia from a table of entries: choosing a main entry rebuilds the
 * middle list and renders the page, and choosing a sub entry only changes the page. Showing the
 * screen fills the table, builds the left list and then selects the first entry, in that order,
 * because each step reads what the one before produced. The button vectors hold plain pointers
 * into the list containers, so emptying a container and clearing its vectors must go together. A
 * click on a page link ends in the same selection methods as a click on a button.
 */
#include "ui/encyclopedia_panel.h"

#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/widgets/rich_text.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Button;
using widgets::Widget;

namespace {

// ICU lowercases beyond ASCII, and the root locale keeps the result independent of the user's
// language, so a keyword and a text folded here compare alike on every machine.
std::string Lower(std::string_view s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
    u.toLower(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::string Hex(const Color& c) {
    auto byte = [](float v) {
        // NaN is replaced first because clamp would let it through and converting it to an integer
        // is undefined. The default link colour 0.2, 0.4, 0.8, 1 becomes 3366CCFF.
        const float x = std::isnan(v) ? 0.0f : std::round(v * 255.0f);
        return static_cast<unsigned>(std::clamp(x, 0.0f, 255.0f));
    };
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// A missing id and an empty one both count as no id.
bool Empty(const std::optional<std::string>& id) {
    return !id || id->empty();
}

// A vertical list of entry buttons inside a scroll view; returns the list.
Widget* 列表(Widget& root, const char* name, Vec2 at, Vec2 size) {
    auto* sv = root.Add<widgets::ScrollView>(name);
    th::放(*sv, {0, 0}, at, size, {0, 0});
    sv->set_tint(th::墨浅);
    sv->set_rounding(6);
    // The content's existing layout is copied and adjusted, so settings not named here keep their
    // values. The content must already have a layout, as it is dereferenced unchecked.
    widgets::LayoutSpec spec = *sv->content()->layout();
    spec.spacing = 8;
    spec.pad_left = spec.pad_right = spec.pad_top = spec.pad_bottom = 10;
    sv->content()->SetLayout(spec);
    return sv->content();
}

constexpr const char* kHeadingOpen = "<size=150%>";
constexpr const char* kSearchHeading = "<size=130%><b>搜索结果</b></size>\n";

}  // namespace

// ---------------------------------------------------------------- the screen

void 百科Panel::Build(Widget& root) {
    th::面板(root, "底", th::墨, 0)->Stretch();
    auto* title = th::文字(root, "标题", "百科", th::字题, th::金);
    th::放(*title, {0, 0}, {40, 24}, {200, 50}, {0, 0});
    title->set_wrap(false);

    searchInput = root.Add<widgets::TextInput>("搜索框");
    th::放(*searchInput, {0, 0}, {260, 28}, {420, 46}, {0, 0});
    searchInput->set_placeholder("输入关键词");
    searchInput->set_font_size(th::字中);
    searchInput->set_text_color(th::纸);
    searchButton = th::按钮(root, "搜索", "搜索", th::玉);
    th::放(*searchButton, {0, 0}, {696, 28}, {110, 46}, {0, 0});
    returnButton = th::按钮(root, "返回", "返回", th::赭);
    th::放(*returnButton, {1, 0}, {-176, 28}, {120, 46}, {1, 0});
    closeButton = th::按钮(root, "关闭", "关闭", th::墨浅);
    th::放(*closeButton, {1, 0}, {-40, 28}, {120, 46}, {1, 0});

    leftPanel = 列表(root, "leftPanel", {40, 100}, {230, 590});
    middlePanel = 列表(root, "middlePanel", {290, 100}, {230, 590});
    contentScroll = root.Add<widgets::ScrollView>("contentScroll");
    th::放(*contentScroll, {0, 0}, {540, 100}, {700, 590}, {0, 0});
    contentScroll->set_tint(th::纸);
    contentScroll->set_rounding(6);
    widgets::LayoutSpec spec = *contentScroll->content()->layout();
    spec.pad_left = spec.pad_right = 24;
    spec.pad_top = spec.pad_bottom = 20;
    contentScroll->content()->SetLayout(spec);
    contentText = th::文字(*contentScroll->content(), "contentText", "", th::字中, th::墨);
    // The width is the scroll view's 700 less the padding of 24 on both sides; change them
    // together.
    contentText->set_size({652, 0});
    contentText->set_line_spacing(1.3f);

    entryButtonPrefab = [](Widget& container) {
        auto* b = th::按钮(container, "entry", "", th::墨浅, th::字中);
        // 210 is the list width of 230 less the padding of 10 on both sides.
        b->set_size({210, 50});
        if (widgets::Label* l = b->label()) l->set_color({0, 0, 0, 1});
        return b;
    };

    // Clicks that no control takes reach the screen: the page's links.
    root.on_pointer_click.AddListener([this](Vec2 p) { OnPointerClick(p); });
    searchInput->on_end_edit.AddListener([this](const std::string& text) { SearchEntries(text); });
    searchButton->on_click.AddListener([this] { SearchEntries(searchInput->text()); });
    returnButton->on_click.AddListener([this] { ReturnToMainMenu(); });
    closeButton->on_click.AddListener([this] {
        // A second click while the panel is already fading out must not ask for it to be hidden
        // again.
        if (!FadingOut()) UIManager::O().HidePanel<百科Panel>(true);
    });
}

void 百科Panel::ShowMe() {
    BasePanel::ShowMe();
    InitializeData();
    CreateUI();
    SelectFirstEntry();
}

void 百科Panel::InitializeData() {
    // The entries go through AddEntry, so showing the panel again puts the built-in text back in
    // place without making duplicates. Entries added under other ids stay.
    AddEntry({"建筑",
              "建筑是城池的基础设施，分为经济、军事、防御三大类。\r\n主要建筑类型：\r\n• [粮仓|entry:granary] - "
              "存储粮食\r\n• [兵营|entry:barracks] - 训练士兵\r\n• [城墙|entry:wall] - "
              "防御设施\r\n建筑升级：\r\n所有建筑都可以升级，提升等级会增强其功能。升级需要消耗资源和时间。",
              true, std::nullopt});
    AddEntry({"兵种",
              "游戏中有多种兵种，各具特色。\n\n<b>主要兵种：</b>\n• [步兵|entry:infantry] - 基础近战单位\n• "
              "[骑兵|entry:cavalry] - 快速机动单位\n• [弓箭手|entry:archer] - "
              "远程攻击单位\n\n<b>兵种相克：</b>\n骑兵克制弓箭手，弓箭手克制步兵，步兵克制骑兵。",
              true, std::nullopt});
    AddEntry({"粮仓",
              "<size=130%><b>粮仓</b></size>\n<b>功能：</b>\n• 存储粮食资源\n• 提高粮食存储上限\n• "
              "减少粮食腐败率\n\n<b>建造需求：</b>\n木材：100\n石料：50\n建造时间：30分钟\n\n<b>升级效果：</b>"
              "\n每级增加1000粮食存储上限\n\n<b>策略建议：</b>\n优先建造粮仓以保障粮食供应。",
              false, "建筑"});
    AddEntry({"兵营",
              "<size=130%><b>兵营</b></size>\n<b>功能：</b>\n• 训练步兵单位\n• 研究步兵科技\n• "
              "提高训练速度\n\n<b>训练单位：</b>\n• 民兵 - 基础防御单位\n• 长枪兵 - 克制骑兵\n• 刀盾兵 - "
              "攻守兼备\n\n相关建筑：[训练场|entry:training_field]",
              false, "建筑"});
    AddEntry({"步兵",
              "<size=130%><b>步兵</b></size>\n<b>特点：</b>\n• 生命值高\n• 防御力强\n• "
              "移动速度慢\n\n<b>主要类型：</b>\n1. 轻步兵 - 快速部署\n2. 重步兵 - 强力防御\n3. 特种步兵 - "
              "特殊能力\n\n<b>克制关系：</b>\n克制骑兵，被弓箭手克制。",
              false, "兵种"});
}

// ---------------------------------------------------------------- table and lists

void 百科Panel::AddEntry(const EncyclopediaEntry& entry) {
    // Replacing in place keeps the entry's position in the lists. Appending may move the table's
    // storage, so pointers obtained from Find, GetMainEntries or GetSubEntries must not be kept
    // across a call.
    for (EncyclopediaEntry& e : entryDict)
        if (e.id == entry.id) {
            e = entry;
            return;
        }
    entryDict.push_back(entry);
}

const EncyclopediaEntry* 百科Panel::Find(std::string_view id) const {
    for (const EncyclopediaEntry& e : entryDict)
        if (e.id == id) return &e;
    return nullptr;
}

std::vector<const EncyclopediaEntry*> 百科Panel::GetMainEntries() const {
    std::vector<const EncyclopediaEntry*> out;
    for (const EncyclopediaEntry& e : entryDict)
        if (e.isMainEntry) out.push_back(&e);
    return out;
}

std::vector<const EncyclopediaEntry*> 百科Panel::GetSubEntries(std::string_view mainId) const {
    std::vector<const EncyclopediaEntry*> out;
    // A sub entry without a parent id matches no main entry, so it can be reached only by search
    // or by a link.
    for (const EncyclopediaEntry& e : entryDict)
        if (!e.isMainEntry && e.parentId && *e.parentId == mainId) out.push_back(&e);
    return out;
}

void 百科Panel::ClearPanel(Widget& container) {
    // This destroys the buttons but leaves the button vectors alone; the caller has to clear those
    // that point into the container.
    container.DestroyChildren();
}

std::string 百科Panel::ButtonId(const Button& b) {
    // The label is the only record of which entry a button stands for. Its text must stay exactly
    // the id, or highlighting and the delayed click will not find the button.
    const widgets::Label* l = b.label();
    return l ? l->text() : std::string{};
}

Button* 百科Panel::CreateEntryButton(const EncyclopediaEntry& entry, Widget& container, bool isMain) {
    Button* b = entryButtonPrefab ? entryButtonPrefab(container) : th::按钮(container, "entry", "");
    b->SetText(entry.id);
    b->set_tint(normalColor);
    // The handlers hold their own copy of the id, since the table entry may be replaced or moved
    // while the button lives.
    const std::string id = entry.id;
    if (isMain) {
        b->on_click.AddListener([this, id] { OnMainEntryClicked(id); });
        mainEntryButtons.push_back(b);
    } else {
        b->on_click.AddListener([this, id] { OnSubEntryClicked(id); });
        subEntryButtons.push_back(b);
    }
    return b;
}

void 百科Panel::CreateUI() {
    // Only main entries are listed and the middle column stays empty until one is selected. The
    // current ids and the page are not touched here, and the new buttons start in the normal
    // colour.
    ClearPanel(*leftPanel);
    ClearPanel(*middlePanel);
    mainEntryButtons.clear();
    subEntryButtons.clear();
    for (const EncyclopediaEntry* e : GetMainEntries()) CreateEntryButton(*e, *leftPanel, true);
}

void 百科Panel::LoadSubEntries(const std::string& mainId) {
    ClearPanel(*middlePanel);
    subEntryButtons.clear();
    for (const EncyclopediaEntry* e : GetSubEntries(mainId)) CreateEntryButton(*e, *middlePanel, false);
}

void 百科Panel::SelectFirstEntry() {
    if (mainEntryButtons.empty()) return;
    // The table's first main entry is also the first button CreateUI made, as both follow table
    // order.
    const auto mains = GetMainEntries();
    if (!mains.empty()) OnMainEntryClicked(mains.front()->id);
}

// ---------------------------------------------------------------- selection

void 百科Panel::OnMainEntryClicked(const std::string& id) {
    if (!Find(id)) return;
    currentMainEntryId = id;
    // The sub selection belongs to the previous main entry, so it is dropped before the colours
    // are refreshed. The left list is not rebuilt, so the button whose click led here survives the
    // call.
    currentSubEntryId.reset();
    UpdateButtonSelection();
    LoadSubEntries(id);
    ShowContent(id);
}

void 百科Panel::OnSubEntryClicked(const std::string& id) {
    if (!Find(id)) return;
    // The main id is kept, so the parent stays highlighted beside its sub entry.
    currentSubEntryId = id;
    UpdateButtonSelection();
    ShowContent(id);
}

void 百科Panel::UpdateButtonSelection() {
    auto colour = [this](const std::vector<Button*>& buttons, const std::optional<std::string>& current) {
        for (Button* b : buttons) {
            const bool selected = current && ButtonId(*b) == *current;
            b->set_tint(selected ? selectedColor : normalColor);
            if (widgets::Label* l = b->label()) l->set_color(selected ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
        }
    };
    // The sub pass runs last on purpose of order: a sub entry found by search sits in both
    // vectors, and its final colour has to come from the sub selection.
    colour(mainEntryButtons, currentMainEntryId);
    colour(subEntryButtons, currentSubEntryId);
}

// ---------------------------------------------------------------- pages

void 百科Panel::ShowContent(const std::string& id) {
    const EncyclopediaEntry* e = Find(id);
    if (!e) return;
    std::string page = FormatContent(e->content);
    // A main entry gets its id as a heading here, while a sub entry's text is shown as it is. The
    // selection is not changed, which lets HandleLinkClick show a page that has no place in the
    // lists.
    if (e->isMainEntry) page = kHeadingOpen + e->id + "</size>\n" + page;
    contentText->set_text(page);
    contentScroll->SetNormalizedPosition(1);
}

std::string 百科Panel::FormatContent(std::string_view raw) const {
    UErrorCode status = U_ZERO_ERROR;
    // The pattern is compiled once, on the first call, and reused. Group 1 is the text to display,
    // running from the bracket to the next bar, and group 2 is the target up to the closing
    // bracket.
    static const std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(R"(\[([^\|]+)\|([^\]]+)\])"), 0, status));
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(raw.data(), int32_t(raw.size())));
    if (!pattern) return std::string(raw);
    status = U_ZERO_ERROR;
    // The matcher refers to the string instead of copying it, so text must outlive it. Its offsets
    // count UTF-16 units, which is why the pieces below are cut from text and not from the UTF-8
    // input.
    std::unique_ptr<icu::RegexMatcher> m(pattern->matcher(text, status));
    if (U_FAILURE(status) || !m) return std::string(raw);
    std::string out;
    int32_t last = 0;
    const std::string colour = Hex(linkColor);
    while (m->find(status) && U_SUCCESS(status)) {
        const int32_t start = m->start(status), end = m->end(status);
        // toUTF8String appends, so the plain stretch before the match is added to what is already
        // in out.
        text.tempSubString(last, start - last).toUTF8String(out);
        std::string display, target;
        m->group(1, status).toUTF8String(display);
        m->group(2, status).toUTF8String(target);
        const std::string id = target.starts_with("entry:") ? target.substr(6) : std::string{};
        // With the built-in table, [步兵|entry:步兵] becomes a link with the value 步兵 in the link
        // colour. A target without the prefix, or with an id not in the table, leaves just its
        // display text, so a rendered link had an entry when the page was made.
        if (target.starts_with("entry:") && Find(id))
            out += "<link=\"" + id + "\"><color=#" + colour + ">" + display + "</color></link>";
        else
            out += display;
        last = end;
    }
    // This adds the text after the last match, or the whole text when there was none.
    text.tempSubString(last).toUTF8String(out);
    return out;
}

// ---------------------------------------------------------------- links

void 百科Panel::OnPointerClick(Vec2 screen) {
    if (FadingOut() || !contentText) return;
    const std::string link = contentText->LinkAt(screen.x, screen.y);
    if (!link.empty()) HandleLinkClick(link);
}

void 百科Panel::HandleLinkClick(const std::string& id) {
    // The entry is looked up again because the table may have changed since the page was rendered.
    const EncyclopediaEntry* e = Find(id);
    if (!e) {
        Log::Warn("词条不存在: " + id);
        return;
    }
    if (e->isMainEntry) {
        OnMainEntryClicked(id);
        return;
    }
    // Without a parent in the table there is no list to select the entry in, so only its page is
    // shown.
    if (Empty(e->parentId) || !Find(*e->parentId)) {
        ShowContent(id);
        return;
    }
    // Selecting the parent rebuilds the middle list, and the sub entry's button is clicked a frame
    // later. Until then the parent's page is on show.
    const std::string parent = *e->parentId;
    OnMainEntryClicked(parent);
    SelectSubEntryDelayed(id);
}

void 百科Panel::SelectSubEntryDelayed(const std::string& id) {
    // The panel may be gone by the next frame, so the callback holds a reference it can test
    // instead of a bare pointer. The button is found by id at that time, since the list may have
    // been rebuilt meanwhile.
    ComponentRef<百科Panel> self(this);
    scene().NextFrame([self, id] {
        百科Panel* p = self.get();
        if (!p || !p->Find(id)) return;
        for (Button* b : p->subEntryButtons)
            if (ButtonId(*b) == id) {
                // Going through the button runs the same handler as a user's click.
                b->Click();
                return;
            }
    });
}

// ---------------------------------------------------------------- search and the other operations

void 百科Panel::SearchEntries(std::string_view keyword) {
    // An empty keyword brings back the main list and leaves the page as it is.
    if (keyword.empty()) {
        CreateUI();
        return;
    }
    const std::string k = Lower(keyword);
    ClearPanel(*leftPanel);
    ClearPanel(*middlePanel);
    mainEntryButtons.clear();
    subEntryButtons.clear();
    for (const EncyclopediaEntry& e : entryDict) {
        // The raw text is searched, tag names and link targets included: SIZE is folded to size
        // and finds 粮仓, 兵营 and 步兵 through their heading tags.
        if (Lower(e.id).find(k) == std::string::npos && Lower(e.content).find(k) == std::string::npos) continue;
        Button* b = CreateEntryButton(e, *leftPanel, e.isMainEntry);
        // CreateEntryButton files a sub entry only under subEntryButtons. Adding it here as well
        // makes the size of mainEntryButtons the number of hits, which the message below reports.
        if (!e.isMainEntry) mainEntryButtons.push_back(b);
    }
    std::string page = kSearchHeading;
    if (!mainEntryButtons.empty())
        page += "找到 " + std::to_string(mainEntryButtons.size()) + " 个相关词条。";
    else
        page += "未找到包含 \"" + widgets::LiteralText(k) + "\" 的词条。";
    // The result message replaces the page only; the current ids stay, so EditCurrentEntry still
    // acts on the entry selected before the search.
    contentText->set_text(page);
}

void 百科Panel::ReturnToMainMenu() {
    CreateUI();
    // With no main entry in the table the list is empty and the page stays as it was.
    if (!mainEntryButtons.empty()) {
        const auto mains = GetMainEntries();
        if (!mains.empty()) OnMainEntryClicked(mains.front()->id);
    }
}

void 百科Panel::AddNewEntry(const EncyclopediaEntry& newEntry) {
    AddEntry(newEntry);
    CreateUI();
    // The first entry is selected only when nothing was selected before; otherwise the page on
    // show stays.
    if (Empty(currentMainEntryId) && !mainEntryButtons.empty()) SelectFirstEntry();
}

void 百科Panel::EditCurrentEntry(std::string_view newContent) {
    std::optional<std::string> target;
    // A selected sub entry takes precedence over its main entry, matching the page last opened
    // from the lists.
    if (!Empty(currentSubEntryId))
        target = currentSubEntryId;
    else if (!Empty(currentMainEntryId))
        target = currentMainEntryId;
    if (!target) return;
    for (EncyclopediaEntry& e : entryDict)
        if (e.id == *target) {
            // A full copy is made before the assignment, so newContent may even be a view of the
            // text being replaced.
            e.content = std::string(newContent);
            ShowContent(*target);
            return;
        }
}

void 百科Panel::ClearAllEntries() {
    entryDict.clear();
    ClearPanel(*leftPanel);
    ClearPanel(*middlePanel);
    contentText->set_text("");
    mainEntryButtons.clear();
    subEntryButtons.clear();
    // With the ids reset, the next AddNewEntry sees no selection and opens the first main entry,
    // if there is one.
    currentMainEntryId.reset();
    currentSubEntryId.reset();
}

}  // namespace fh::ui
