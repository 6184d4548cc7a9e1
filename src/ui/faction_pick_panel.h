#pragma once
// Two small screens over the faction editor, each listing the factions that still have soldiers: the
// picker, where up to `num` factions are ticked and a confirm runs the opener's action, and the value
// table, which edits each listed faction's relation toward the edited faction (mode 1) or the months of
// truce with it (mode 2). The opener fills the settings and calls UpdatePanel; a screen that is shown
// again keeps its lists and takes the new settings on top.

#include <functional>
#include <vector>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "ui/base_panel.h"

namespace fh::ui {

class 势力选择Panel : public BasePanel {
  public:
    static constexpr const char* kName = "势力选择Panel";
    const char* PanelName() const override { return kName; }
    using MyAction = std::function<void()>;

    widgets::ScrollView* sv = nullptr;
    widgets::Button* btnR = nullptr;
    widgets::Button* quit = nullptr;
    widgets::Button* 清空 = nullptr;
    int num = 1;
    std::vector<int> 禁止国家;
    std::vector<int> 拟选国家;
    MyAction action;

    // The list again: every faction with soldiers that is not excluded, ticked when picked.
    void UpdatePanel();
    void btnRb();
    void quitb();
    void 清空b();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;
};

class 势力数值Panel : public BasePanel {
  public:
    static constexpr const char* kName = "势力数值Panel";
    const char* PanelName() const override { return kName; }

    widgets::ScrollView* sv = nullptr;
    widgets::Button* btnR = nullptr;
    widgets::Button* quit = nullptr;
    widgets::Button* 清空 = nullptr;
    widgets::Label* 题 = nullptr;
    std::vector<int> 禁止国家;
    int mode = 0;
    // The edited faction, kept from the opening: a later change of the map's selection edits nothing else.
    int 编辑势力 = -1;

    void UpdatePanel();
    void 清空b();
    void 关闭b();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;
};

// Whether faction i is listed: it has soldiers and is not excluded.
bool 可列出(int i, const std::vector<int>& 禁止国家);

}  // namespace fh::ui
