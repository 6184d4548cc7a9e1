#pragma once
// Leader choice: the roster on the left, the shown leader on the right. The choice is the game
// manager's prepared leader (全局.预备p); nothing is saved here.

#include <memory>

#include "engine/widgets/controls.h"
#include "records/person.h"
#include "ui/base_panel.h"
#include "ui/person_p.h"

namespace fh::ui {

class 选人Panel : public BasePanel {
  public:
    static constexpr const char* kName = "选人Panel";
    const char* PanelName() const override { return kName; }

    widgets::ScrollView* svLeft = nullptr;
    widgets::ScrollView* svRight = nullptr;
    PersonP pp;
    widgets::Button* btnR = nullptr;
    widgets::Button* btnys = nullptr;
    widgets::Label* 空名册 = nullptr;  // shown over an empty roster

    // Shows p and makes it the prepared leader.
    void UpdatePanel(const Ref<Person>& p);
    // The map's own leader.
    void 预设b();
    // Back to level choice.
    void 返回b();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
};

}  // namespace fh::ui
