#pragma once
// Option rows of the settings screens: a button whose label shows a setting's current value, read through
// a getter, and which changes the setting when tapped. The rows only bind; the screens draw the button.
// Records never see the widget layer, so a screen hands each row an OptionButton adapter of its button.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace fh {

// The label of a button, as a row needs it.
class OptionText {
  public:
    virtual ~OptionText() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual void SetColor(const Color& c) = 0;
};

// A button as a row needs it: its first text component and its click listeners.
class OptionButton {
  public:
    virtual ~OptionButton() = default;
    // Whether the object carries a button component (a row on a plain object is skipped by SetB).
    virtual bool HasButton() const { return true; }
    // The first text component under the button, or null.
    virtual OptionText* FindFirstText() = 0;
    virtual void RemoveAllClickListeners() = 0;
    virtual void AddClickListener(std::function<void()> f) = 0;
};

// A cycling row: one label per value of the getter.
struct UIMode {
    std::string name;
    OptionButton* button = nullptr;
    std::vector<std::string> texts;
    std::function<int()> getter;
    std::function<void()> setter;
    // Not serialized: the label, looked up once.
    OptionText* _textCache = nullptr;
    bool _hasCachedText = false;

    OptionText* GetTextComponent();
    void UpdateText();
    void OnClick();
    // Binds each row's button to the row's OnClick, replacing the button's earlier listeners.
    static void SetB(const std::vector<std::shared_ptr<UIMode>>& rows);
    static void OnModeButtonClick(UIMode& config) { config.OnClick(); }
};

// An on/off row.
struct UIBool {
    std::string name;
    OptionButton* button = nullptr;
    std::string trueText;
    std::string falseText;
    std::function<bool()> getter;
    std::function<void()> toggleAction;
    OptionText* _textCache = nullptr;
    bool _hasCachedText = false;

    OptionText* GetTextComponent();
    void UpdateText();
    void OnClick();
    static void SetB(const std::vector<std::shared_ptr<UIBool>>& rows);
    static void OnBoolButtonClick(UIBool& config) { config.OnClick(); }
};

}  // namespace fh
