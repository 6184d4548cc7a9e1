#pragma once
// The summon screen: a strip of twelve leader cards rolls, stop slows it over a random distance, and the
// card under the marker gives the new leader's kind; the scroll paid gives its growth and points. Quick
// mode skips the strip. Also the two screens of the leader family that nothing opens.

#include <vector>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/person.h"
#include "ui/base_panel.h"
#include "ui/person_p.h"

namespace fh::ui {

class 抽奖Panel : public BasePanel {
  public:
    static constexpr const char* kName = "抽奖Panel";
    const char* PanelName() const override { return kName; }
    // Strip units: a card is 500 wide; a turn of twelve is 6000; the strip wraps below −7500.
    static constexpr float k卡宽 = 500, k一圈 = 6000, k回绕 = -7500;
    // Drawn at this scale: a card is 200 pixels.
    static constexpr float k缩放 = 0.4f;
    static constexpr int k首卷 = 5, k末卷 = 10;

    widgets::Widget* content = nullptr;
    // The strip's anchored x, in strip units; it starts with the marker over the middle of a card.
    float x = -250;
    float v = 3000;
    float a = 0;
    float v0 = 3000;
    bool isRolling = false;
    bool ending = false;
    widgets::Button* 开始 = nullptr;
    widgets::Button* 主菜单 = nullptr;
    widgets::Toggle* 快速 = nullptr;
    widgets::Widget* 标志物 = nullptr;
    widgets::Widget* 展示 = nullptr;
    widgets::Button* hide展示 = nullptr;
    widgets::Button* 升级 = nullptr;
    widgets::Image* 升级p = nullptr;
    widgets::Button* 分解 = nullptr;
    widgets::Image* 分解p = nullptr;
    widgets::ScrollView* svRight = nullptr;
    PersonP pp;
    Ref<Person> person0;
    int 卷轴类 = 5;
    widgets::Label* num = nullptr;
    widgets::Image* pic = nullptr;
    widgets::Button* 左 = nullptr;
    widgets::Button* 右 = nullptr;

    // Opens this screen over the warehouse with scroll x, when x is a scroll that is held.
    static void ShowX(int x);
    void ShowR(int x);
    void 抽将R(int n);
    void 展示将();
    void 开始b();
    void 左b();
    void 右b();
    void 主菜单b();
    void 升级b();
    void 分解b();
    // The kind under the marker at strip position x: 1 − floor(x / 500), one turn taken off.
    static int 卡种(float x);

    void ShowMe() override;

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;

  private:
    // The next held scroll kind from 卷轴类 in steps of d, or 卷轴类 when no other is held.
    int 下一卷(int d) const;
    // The kind paid for when the strip started.
    int 付卷_ = 5;
    widgets::Label* 卷名_ = nullptr;
};

// Two screens of the leader family that exist but are never opened.
class 抽将Panel : public BasePanel {
  public:
    static constexpr const char* kName = "抽将Panel";
    const char* PanelName() const override { return kName; }
    widgets::ScrollView* svLeft = nullptr;
    widgets::ScrollView* svRight = nullptr;
    widgets::Image* picL = nullptr;
    widgets::Label* nameXL = nullptr;
    widgets::Button* btnL = nullptr;
    widgets::Image* picR = nullptr;
    widgets::Label* nameXR = nullptr;
    widgets::Button* btnR = nullptr;
    Ref<Person> personL, personR;

    // The faction editor's skill list: the roster name in t, the portrait in g, the skills in sv as
    // PersonP's list chooses them, coloured by the first effect (401..499 orange, 501..599 magenta).
    static void 展示技能(const Ref<Person>& p, widgets::ScrollView* sv, widgets::Image* g, widgets::Label* t,
                         int mode);

  protected:
    void Init() override {}
};

// The entry type of the merging screen's list.
class 领袖条目1 : public widgets::Image {
  public:
    using widgets::Image::Image;
};

class 合将Panel : public BasePanel {
  public:
    static constexpr const char* kName = "合将Panel";
    const char* PanelName() const override { return kName; }
    widgets::ScrollView* svLeft = nullptr;
    widgets::ScrollView* svRight = nullptr;
    widgets::Image* pic = nullptr;
    widgets::Label* nameX = nullptr;
    widgets::Button* btnR = nullptr;
    widgets::Button* quit = nullptr;
    领袖条目1* p1 = nullptr;
    领袖条目1* p2 = nullptr;
    std::vector<领袖条目1*> itemList;

  protected:
    void Init() override {}
};

}  // namespace fh::ui
