#pragma once
// The leader roster: the stored leaders on the left, the selected one on the right with its skills or
// its seal slots. Level-up, skill change, decompose (one or many), lock, and seals in and out, each paid
// from the profile and saved at once.

#include <cstdint>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/person.h"
#include "records/player_data.h"
#include "ui/base_panel.h"
#include "ui/notices.h"
#include "ui/person_p.h"
#include "ui/presentation/small_behaviours.h"

namespace fh::ui {

class 将Panel : public BasePanel {
  public:
    static constexpr const char* kName = "将Panel";
    const char* PanelName() const override { return kName; }

    widgets::ScrollView* svLeft = nullptr;
    widgets::ScrollView* svLeft物 = nullptr;
    widgets::ScrollView* svRight = nullptr;
    widgets::Widget* 宝石组 = nullptr;
    PersonP pp;
    widgets::Image* pic = nullptr;
    widgets::Label* 精魂数量 = nullptr;
    widgets::Button* 退出 = nullptr;
    widgets::Button* 升级 = nullptr;
    widgets::Button* 更换技能 = nullptr;
    widgets::Button* 分解 = nullptr;
    widgets::Button* 道印 = nullptr;
    widgets::Button* 剥离 = nullptr;
    widgets::Button* 一键分解显示 = nullptr;
    widgets::Widget* 一键分解bk = nullptr;
    widgets::Button* 一键分解hide = nullptr;
    调整项* tz成长 = nullptr;
    调整项* tz等级 = nullptr;
    widgets::Button* 一键分解 = nullptr;
    widgets::Button* 锁定 = nullptr;
    widgets::Image* 锁p = nullptr;
    Ref<Person> 当前p;
    Ref<技能> 当前jn;
    bool 升级b = false;

    void ShowMe() override;
    void UpdatePanel左人(const Ref<Person>& p, const Ref<PlayerData>& pd0);
    void 展示将(const Ref<Person>& p);
    void 显示更换花费(bool ban);
    // The change button of a skill entry: an exclusive skill cannot be changed.
    void 选技能(const Ref<技能>& jn);
    // lv × (25 × S + 25), S the levels of all the leader's skills; saturated.
    int 更换花费() const;
    void 更换技能r();
    void 升级r();
    void 分解弹窗();
    void 一键分解R(int lv, float 成长);
    void 一键分解r();
    void 锁定r();
    void show锁定(bool b);
    void RePanel右(bool b);
    void RePanel左(bool b);
    void Update宝石();
    void UpdatePanel左物();
    // A seal entry pressed in the seal list.
    void 镶嵌(int id);
    void 剥离r();
    void 退出r();
    // The open decompose question, or null.
    弹窗* 分解问() const { return 弹窗_.get(); }

    // Slot colours by seal kind (id mod 100); white for an unknown kind.
    static Color 印记色(int id);

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;

  private:
    void 升级标签();
    ComponentRef<弹窗> 弹窗_;
};

}  // namespace fh::ui
