#pragma once
// The option rows' view of a button: its label and its click listeners (records never see widgets).

#include <functional>
#include <string_view>
#include <utility>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/option_rows.h"

namespace fh::ui {

class 行按钮 : public OptionButton, public OptionText {
  public:
    explicit 行按钮(widgets::Button* b) : b_(b) {}
    OptionText* FindFirstText() override { return b_ && b_->label() ? this : nullptr; }
    void RemoveAllClickListeners() override { b_->on_click.RemoveAllListeners(); }
    void AddClickListener(std::function<void()> f) override { b_->on_click.AddListener(std::move(f)); }
    void SetText(std::string_view text) override { b_->SetText(text); }
    void SetColor(const Color& c) override { b_->label()->set_color(c); }

  private:
    widgets::Button* b_;
};

}  // namespace fh::ui
