#pragma once
// The encyclopedia: main entries on the left, the sub entries of the selected one in the middle, the
// selected entry's page on the right. Pages are rich text whose "[text|entry:id]" links open other
// entries; a keyword search lists every entry whose title or raw text holds it. Its content is built in
// code each time the screen is made, and nothing is saved. No screen leads here.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/widgets/controls.h"
#include "ui/base_panel.h"

namespace fh::ui {

struct EncyclopediaEntry {
    std::string id;  // key and title
    std::string content;
    bool isMainEntry = false;
    std::optional<std::string> parentId;
};

class 百科Panel : public BasePanel {
  public:
    static constexpr const char* kName = "百科Panel";
    const char* PanelName() const override { return kName; }

    widgets::Widget* leftPanel = nullptr;
    widgets::Widget* middlePanel = nullptr;
    widgets::Label* contentText = nullptr;
    widgets::ScrollView* contentScroll = nullptr;
    // Makes one entry button under a container: an image with a text label among its children.
    std::function<widgets::Button*(widgets::Widget& container)> entryButtonPrefab;
    Color normalColor{0.7f, 0.7f, 0.7f, 1};
    Color selectedColor{0.9f, 0.8f, 0.6f, 1};
    Color linkColor{0.2f, 0.4f, 0.8f, 1};
    // By id in the order ids were first added; storing an id again replaces the entry in its place.
    std::vector<EncyclopediaEntry> entryDict;
    std::optional<std::string> currentMainEntryId;
    std::optional<std::string> currentSubEntryId;
    std::vector<widgets::Button*> mainEntryButtons;
    std::vector<widgets::Button*> subEntryButtons;

    // The screen's own controls.
    widgets::TextInput* searchInput = nullptr;
    widgets::Button* searchButton = nullptr;
    widgets::Button* returnButton = nullptr;
    widgets::Button* closeButton = nullptr;

    // Public operations.
    void SearchEntries(std::string_view keyword);
    void ReturnToMainMenu();
    void EditCurrentEntry(std::string_view newContent);
    void AddNewEntry(const EncyclopediaEntry& newEntry);
    void ClearAllEntries();
    // A click the controls did not take: follows the page's link under it.
    void OnPointerClick(Vec2 screen);

    // Internal operations (public for tests).
    void InitializeData();
    void AddEntry(const EncyclopediaEntry& entry);
    const EncyclopediaEntry* Find(std::string_view id) const;
    void CreateUI();
    widgets::Button* CreateEntryButton(const EncyclopediaEntry& entry, widgets::Widget& container, bool isMain);
    void ClearPanel(widgets::Widget& container);
    void SelectFirstEntry();
    std::vector<const EncyclopediaEntry*> GetMainEntries() const;
    std::vector<const EncyclopediaEntry*> GetSubEntries(std::string_view mainId) const;
    void OnMainEntryClicked(const std::string& id);
    void OnSubEntryClicked(const std::string& id);
    void UpdateButtonSelection();
    void LoadSubEntries(const std::string& mainId);
    void ShowContent(const std::string& id);
    std::string FormatContent(std::string_view raw) const;
    void HandleLinkClick(const std::string& id);
    // Next frame: clicks the sub button of `id` when the entry and its button are still there.
    void SelectSubEntryDelayed(const std::string& id);

    // The label text of an entry button.
    static std::string ButtonId(const widgets::Button& b);

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override {}
    void ShowMe() override;
};

}  // namespace fh::ui
