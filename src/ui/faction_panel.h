#pragma once
// The faction screen over a stopped battle: the faction owning the selected city, with its leader and
// skills, its totals and world shares, its allies, its relation to the player and the standing bonuses
// of its leader; and the player's diplomacy with it: a gift of gold, an alliance (free conquest only)
// and the break of an alliance. The HUD opens it and closes itself; 返回 goes back to the battle.
//
// A greyed button still acts: greying colours its label only, and each handler checks its own flag and
// the gold.

#include <string>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "ui/base_panel.h"
#include "ui/person_p.h"

namespace fh {
class 全局;
struct 国x;
}  // namespace fh

namespace fh::ui {

class 势力Panel : public BasePanel {
  public:
    static constexpr const char* kName = "势力Panel";
    const char* PanelName() const override { return kName; }
    static constexpr const char* k加成失败 = "常驻加成计算失败, 请向开发者反馈";

    widgets::ScrollView* svRight = nullptr;
    PersonP pp;
    widgets::Button* 势力名 = nullptr;
    widgets::Label* 描述 = nullptr;
    widgets::Label* 常驻加成 = nullptr;
    widgets::Label* 信息 = nullptr;
    widgets::Button* 返回 = nullptr;
    widgets::Button* 礼物 = nullptr;
    widgets::Label* 礼物花费 = nullptr;
    int 花费 = 1000;
    widgets::Button* 结盟 = nullptr;
    widgets::Label* 同盟态度 = nullptr;
    widgets::Button* 断盟 = nullptr;
    bool c结盟 = false;
    bool c断盟 = false;
    bool 同盟 = false;

    // The faction shown: the selected city's owner when the screen was shown (0 when none).
    int 所属 = 0;

    void ShowMe() override;
    void 更新信息();
    // The ally line: the names of g's allies that still have soldiers, "同盟:无" when none.
    static std::string 同盟str(const 国x& g);
    void 更新常驻加成();
    // The standing bonuses of faction 所属's leader as 更新常驻加成 shows them; the failure text when
    // the faction or its leader is missing.
    static std::string 常驻加成str(const 全局& o, int 所属);
    void 更新关系描述();
    // The attitude of faction n toward an alliance with the player, also shown in 同盟态度.
    int 判断可结盟(int n);
    void 更新三按钮();
    void 礼物b();
    void 结盟b();
    void 断盟b();
    void 返回b();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;
};

}  // namespace fh::ui
