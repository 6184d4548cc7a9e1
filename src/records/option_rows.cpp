/*
 * Ties option rows to their buttons. Binding replaces a button's click listeners with one that
 * runs the row's action, after which the label is redrawn from the getter, so the text shows the
 * state after the action. The label component is looked up once per row and kept. Binding draws
 * nothing, so a screen calls UpdateText itself for the first text.
 */
#include "records/option_rows.h"

namespace fh {

namespace {

// The flag is separate from the pointer because null is a valid cached answer: a button without
// text is searched once, not on every update.
OptionText* FindOnce(OptionButton* button, OptionText*& cache, bool& cached) {
    if (!cached) {
        cache = button ? button->FindFirstText() : nullptr;
        cached = true;
    }
    return cache;
}

// The listener holds the row weakly: a screen that drops its rows leaves no dangling call behind.
template <class Row>
void Bind(const std::vector<std::shared_ptr<Row>>& rows) {
    for (const auto& row : rows) {
        if (!row || !row->button || !row->button->HasButton()) continue;
        row->button->RemoveAllClickListeners();
        std::weak_ptr<Row> weak = row;
        row->button->AddClickListener([weak] {
            if (auto r = weak.lock()) r->OnClick();
        });
    }
}

}  // namespace

OptionText* UIMode::GetTextComponent() {
    return FindOnce(button, _textCache, _hasCachedText);
}

void UIMode::UpdateText() {
    if (!button) return;
    // A row built without labels shows nothing rather than reading past its list.
    if (texts.empty()) return;
    int v = getter ? getter() : 0;
    // Clamped to the list: with three texts, -1 shows the first and 7 the third.
    size_t index = v < 0 ? 0 : static_cast<size_t>(v);
    if (index >= texts.size()) index = texts.size() - 1;
    if (OptionText* t = GetTextComponent()) t->SetText(texts[index]);
}

void UIMode::OnClick() {
    if (setter) setter();
    UpdateText();
}

void UIMode::SetB(const std::vector<std::shared_ptr<UIMode>>& rows) {
    Bind(rows);
}

OptionText* UIBool::GetTextComponent() {
    return FindOnce(button, _textCache, _hasCachedText);
}

void UIBool::UpdateText() {
    if (!button) return;
    bool on = getter ? getter() : false;
    if (OptionText* t = GetTextComponent()) t->SetText(on ? trueText : falseText);
}

void UIBool::OnClick() {
    if (toggleAction) toggleAction();
    UpdateText();
}

void UIBool::SetB(const std::vector<std::shared_ptr<UIBool>>& rows) {
    Bind(rows);
}

}  // namespace fh
