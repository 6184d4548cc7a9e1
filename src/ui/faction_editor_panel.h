#pragma once
// The faction editor, opened from the map editor for the owner of its selected city: the faction's
// gold, alliances, the others' relations toward it, its truces and its leader (name, portrait, removal
// of skills), with its shares of the world's soldiers, recruitment and population. Every edit changes
// the live faction state; the map editor's save writes it. Skill composition has no template, so its
// controls only log.

#include <cstdint>
#include <string>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/faction_record.h"
#include "ui/base_panel.h"

namespace fh::ui {

class 势编Panel : public BasePanel {
  public:
    static constexpr const char* kName = "势编Panel";
    const char* PanelName() const override { return kName; }
    static constexpr int k最多黄金 = 500000;
    static constexpr int k最多同盟 = 10;

    Ref<Person> p0;
    widgets::ScrollView* svRight = nullptr;
    widgets::Image* pic = nullptr;
    widgets::Label* nameX = nullptr;
    widgets::Button* 同盟设定 = nullptr;
    widgets::Button* 关系设定 = nullptr;
    widgets::Button* 停战设定 = nullptr;
    widgets::Button* 势力名 = nullptr;
    widgets::Label* 信息 = nullptr;
    widgets::TextInput* 黄金 = nullptr;
    widgets::Button* 返回 = nullptr;
    widgets::Toggle* 可添加 = nullptr;
    widgets::Label* 默认信息 = nullptr;
    widgets::Widget* 添加部分 = nullptr;
    widgets::TextInput* 领袖名 = nullptr;
    widgets::TextInput* 领袖图 = nullptr;
    widgets::Widget* 领袖标题 = nullptr;
    Ref<技能> j0;
    widgets::Button* 添加技能 = nullptr;
    widgets::Label* 技能展示 = nullptr;
    widgets::TextInput* 条件 = nullptr;
    widgets::Toggle* 正负 = nullptr;
    widgets::TextInput* 条件参数 = nullptr;
    widgets::TextInput* 效果 = nullptr;
    widgets::Toggle* 百分比 = nullptr;
    widgets::TextInput* 效果参数 = nullptr;

    void ShowMe() override;
    void OnDestroy() override;

    // The edited faction: the owner of the map's selected city, -1 without a selection.
    static int 编辑势力();
    // 信息 and the gold field from the edited faction.
    void 更新信息();
    void 技能生成();
    // The leader again: name, portrait and the skill list with delete buttons.
    void 展示领袖();

    void 黄金b(const std::string& t);
    void 可添加b(bool v);
    void 领袖名b(const std::string& t);
    void 领袖图b(const std::string& t);
    // A skill field's end of edit: a number logs, other text refills the field from j0.
    void 技能输入(widgets::TextInput* field, const std::string& t);
    void 同盟设定b();
    // mode 1 relations, 2 truces.
    void 数值设定b(int mode);
    void 返回b();

    // The figures of faction g against the world totals, ending with the alliance text.
    static std::string 信息文字(const 国x& g, int64_t 总兵力, int64_t 总征兵, int64_t 总人口,
                                 const std::string& 同盟);

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;
};

}  // namespace fh::ui
