/*
 * Draws the system menu over a battle and turns its presses into calls of 系统菜单, which holds the
 * rules. Build makes the widgets, and both Init and ShowMe need the pointers it sets. Switch rows
 * and sliders write straight into the records of 全局::O, and 退出 puts the settings into the profile.
 * Loading, restarting, continuing and quitting end in 退出 once they succeed; their handlers return
 * early while the menu fades out, so a second press cannot run an action twice.
 */
#include "ui/gaming_panel.h"

#include <string>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/global.h"
#include "game/battle/system_menu.h"
#include "ui/begin_panel.h"
#include "ui/esc_key.h"
#include "ui/notices.h"
#include "ui/row_button.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Button;
using widgets::Widget;

namespace {

constexpr float k格宽 = 300, k格高 = 64, k格距 = 96;

// Only the label's colour changes and the button still takes presses, so a handler behind a greyed
// button has to check its own ban, as 存档b and 重开b do.
void 变灰(Button* b) {
    if (b && b->label()) b->label()->set_color(GamingPanel::k灰);
}

// A cell of the right-hand grid: the row's name over its button.
Button* 格(Widget& parent, const char* name, const char* caption, int i) {
    // Cells fill left to right, two to a row. Cell 5 is column 1 of row 2: x = 340 + 324 = 664, y
    // = 86 + 2 * 96 = 278. The caption's offset and the button take 26 + 64 = 90 of the 96 between
    // rows, so a taller button needs a larger k格距 too.
    const float x = 340 + static_cast<float>(i % 2) * (k格宽 + 24);
    const float y = 86 + static_cast<float>(i / 2) * k格距;
    auto* c = th::文字(parent, std::string(name) + "名", caption, th::字小, th::纸暗);
    th::放(*c, {0, 0}, {x, y}, {k格宽, 24}, {0, 0});
    c->set_wrap(false);
    auto* b = th::按钮(parent, name, "", th::墨, th::字小);
    th::放(*b, {0, 0}, {x, y + 26}, {k格宽, k格高}, {0, 0});
    return b;
}

Button* 主钮(Widget& parent, const char* name, const char* text, float y, Color c = th::墨) {
    auto* b = th::按钮(parent, name, text, c, th::字中);
    th::放(*b, {0, 0}, {36, y}, {270, 58}, {0, 0});
    return b;
}

// The vertical pivot of 0.5 makes y the centre line of both widgets, so caption and slider align
// although their heights are 36 and 28. The slider stays at 0 until ShowMe puts in the stored
// volume.
widgets::Slider* 音量(Widget& parent, const char* name, const char* caption, float y) {
    auto* l = th::文字(parent, std::string(name) + "名", caption, th::字中);
    th::放(*l, {0, 0}, {340, y}, {80, 36}, {0, 0.5f});
    l->set_v_align(widgets::VAlign::kMiddle);
    auto* s = parent.Add<widgets::Slider>(name, 0.f, 1.f, 0.f);
    th::放(*s, {0, 0}, {430, y}, {420, 28}, {0, 0.5f});
    return s;
}

}  // namespace

void GamingPanel::Build(Widget& root) {
    // The battle stays in view, dimmed; the veil takes the clicks meant for the map.
    th::面板(root, "遮罩", th::遮罩, 0)->Stretch();
    // Both panels are centred and this one is 6 larger each way, so it shows as a gold rim 3 wide
    // around the box.
    auto* 边 = th::面板(root, "边", th::金, 10);
    th::放(*边, {0.5f, 0.5f}, {0, 0}, {1006, 646});
    auto* 框 = th::面板(root, "框", th::墨浅, 8);
    th::放(*框, {0.5f, 0.5f}, {0, 0}, {1000, 640});
    auto* 题 = th::文字(*框, "题", "系统菜单", th::字大, th::金);
    th::放(*题, {0, 0}, {36, 22}, {400, 40}, {0, 0});
    题->set_wrap(false);

    btnContinue = 主钮(*框, "btnContinue", "继续游戏", 86, th::朱);
    btnSave = 主钮(*框, "btnSave", "保存游戏", 160);
    btnLoad = 主钮(*框, "btnLoad", "读取存档", 234);
    btnReStart = 主钮(*框, "btnReStart", "重新开始", 308);
    btnQuit = 主钮(*框, "btnQuit", "返回主菜单", 382, th::赭);
    机器码 = th::按钮(*框, "机器码", "", th::墨, th::字小);
    th::放(*机器码, {0, 1}, {36, -30}, {270, 46}, {0, 1});

    btnTime = 格(*框, "btnTime", "时间显示", 0);
    btnBubing = 格(*框, "btnBubing", "智能补兵", 1);
    btnoldUI = 格(*框, "btnoldUI", "新旧UI", 2);
    btn多兵线 = 格(*框, "btn多兵线", "多兵线", 3);
    btn试炼撤退 = 格(*框, "btn试炼撤退", "试炼视野外撤退", 4);
    btn旧统计 = 格(*框, "btn旧统计", "统计界面", 5);
    btn战损比 = 格(*框, "btn战损比", "战损比", 6);
    btn恢复路线 = 格(*框, "btn恢复路线", "恢复路线", 7);

    音乐 = 音量(*框, "音乐", "音乐", 520);
    音效 = 音量(*框, "音效", "音效", 574);
}

void GamingPanel::InitializeConfigs() {
    boolXs.clear();
    全局* o = 全局::O;
    // The field function hands out a reference to the flag, so it serves both the getter and the
    // toggle. The after step runs once the flag has flipped, so a redraw sees the new value.
    auto row = [&](const char* name, Button* b, const char* on, const char* off, std::function<bool&()> field,
                   std::function<void()> after = {}) {
        auto r = std::make_shared<UIBool>();
        r->name = name;
        r->trueText = on;
        r->falseText = off;
        r->getter = [field] { return field(); };
        r->toggleAction = [field, after] {
            field() = !field();
            if (after) after();
        };
        // The row's place in boolXs is also its slot in adapters_, which holds k行数 entries: an
        // added row needs a larger k行数, or the write runs past the array. The row keeps a plain
        // pointer; the panel owns the adapter.
        const size_t k = boolXs.size();
        adapters_[k] = std::make_unique<行按钮>(b);
        r->button = adapters_[k].get();
        boolXs.push_back(std::move(r));
    };
    // The menu lives only over a battle; the rows read the manager's records as they are then.
    if (!o) return;
    // The rows dereference these records at each read without a check, so both must exist before a
    // row is made.
    if (!o->mode) o->mode = New<ModeX>();
    if (!o->set) o->set = New<SetData>();
    auto m = [o](bool ModeX::*f) { return std::function<bool&()>([o, f]() -> bool& { return (*o->mode).*f; }); };
    auto s = [o](bool SetData::*f) { return std::function<bool&()>([o, f]() -> bool& { return (*o->set).*f; }); };
    row("智能补兵", btnBubing, "不会向兵力已满的己方城市自动出兵", "允许向兵力已满的己方城市自动出兵",
        m(&ModeX::智能补兵));
    row("新旧UI", btnoldUI, "使用旧城市UI", "使用新城市UI", s(&SetData::oldUI), [o] { 系统菜单::重画城市(*o); });
    row("多兵线", btn多兵线, "允许向多座城市建立路线", "只能向唯一城市建立路线", s(&SetData::多兵线));
    row("试炼视野外撤退", btn试炼撤退, "天道试炼脱离视野撤离城市", "天道试炼脱离视野留守城市",
        s(&SetData::试炼撤退));
    row("统计界面", btn旧统计, "显示常驻\r\n统计界面", "不显示常驻\r\n统计界面", s(&SetData::旧统计));
    // The flag is negative here and in the next row: true means the ratio is hidden, so the true
    // text is the one that says no.
    row("战损比", btn战损比, "不显示战损比", "显示战损比", s(&SetData::不战损比));
    row("恢复路线", btn恢复路线, "夺回城市后\r\n清空路线", "夺回城市后\r\n恢复路线", s(&SetData::不恢复路线));
}

void GamingPanel::ShowMe() {
    BasePanel::ShowMe();
    机器码->SetText(std::string("版本号: ") + Device::AppVersion());
    if (const 全局* o = 全局::O; o && o->set) {
        // Set without notice, so that showing the menu does not run the listeners that write the
        // record and set the volume.
        音乐->SetValueWithoutNotify(o->set->音乐);
        音效->SetValueWithoutNotify(o->set->音效);
    }
}

void GamingPanel::Init() {
    InitializeConfigs();
    UIBool::SetB(boolXs);
    for (auto& r : boolXs) r->UpdateText();

    if (auto name = 系统菜单::可加载存档()) {
        btnLoad->SetText("加载-" + *name);
        btnLoad->on_click.Bind([this] { 加载b(); });
    } else {
        无存档();
    }
    const 全局* o = 全局::O;
    if (o && 系统菜单::禁止存档(*o)) {
        btnSave->SetText(系统菜单::k禁止存档);
        变灰(btnSave);
    }
    if (o && 系统菜单::禁止重开(*o)) {
        btnReStart->SetText(系统菜单::k禁止重开);
        变灰(btnReStart);
    }
    更新时间();
    btnSave->on_click.Bind([this] { 存档b(); });
    btnReStart->on_click.Bind([this] { 重开b(); });
    btnContinue->on_click.Bind([this] { 继续b(); });
    btnQuit->on_click.Bind([this] { 主菜单b(); });
    btnTime->on_click.Bind([this] { 时间b(); });
    机器码->on_click.Bind([this] { 机器码b(); });
    // The battle is looked up at each change, so the listener keeps no pointer to it. The record
    // takes the value even when there is no player to adjust.
    音乐->on_value_changed.Bind([](float x) {
        if (全局* g = 全局::O; g && g->set) {
            g->set->音乐 = x;
            if (g->music) g->music->SetVolume(x);
        }
    });
    音效->on_value_changed.Bind([](float x) {
        if (全局* g = 全局::O; g && g->set) {
            g->set->音效 = x;
            if (g->music1) g->music1->SetVolume(x);
        }
    });
}

void GamingPanel::Tick(float) {
    // Esc goes through the button, so it meets the same guards as a press on it.
    if (isShow && Esc按下()) btnContinue->Click();
}

void GamingPanel::无存档() {
    btnLoad->on_click.RemoveAllListeners();
    变灰(btnLoad);
}

void GamingPanel::更新时间() {
    const 全局* o = 全局::O;
    btnTime->SetText("时间显示为:\r\n" + (o ? o->Get时间() : std::string()));
}

void GamingPanel::退出() {
    // A failed write is only logged, and the menu closes all the same. Without a battle there are
    // no settings to store.
    if (const 全局* o = 全局::O)
        if (auto r = 系统菜单::存设置(*o); !r) Log::Warn("设置未能存入档案：" + r.message());
    UIManager::O().HidePanel<GamingPanel>(true);
}

void GamingPanel::存档b() {
    全局* o = 全局::O;
    if (FadingOut() || !o || 系统菜单::禁止存档(*o)) return;
    if (auto r = 系统菜单::存档(*o); !r) {
        Log::Error("保存失败：" + r.message());
        上升变淡::Show("保存失败", th::红字, btnSave);
        return;
    }
    btnLoad->SetText("加载-" + o->mapName);
}

void GamingPanel::加载b() {
    if (FadingOut()) return;
    if (auto r = BeginPanel::游戏加载(); !r) {
        // The file went bad since the menu read it: the battle is as it was, the button goes inert.
        Log::Error("存档错误：" + r.message());
        无存档();
        上升变淡::Show("存档无法读取", th::红字, btnLoad);
        return;
    }
    退出();
}

void GamingPanel::重开b() {
    全局* o = 全局::O;
    if (FadingOut() || !o || 系统菜单::禁止重开(*o)) return;
    // A refused restart keeps the menu open and shows the reason at the button.
    if (auto r = 系统菜单::重开(*o); !r) {
        上升变淡::Show(r.message(), th::红字, btnReStart);
        return;
    }
    退出();
}

void GamingPanel::继续b() {
    全局* o = 全局::O;
    if (FadingOut() || !o) return;
    系统菜单::继续(*o);
    退出();
}

void GamingPanel::主菜单b() {
    全局* o = 全局::O;
    if (FadingOut() || !o) return;
    系统菜单::退出战斗(*o);
    UIManager::O().ShowPanel<BeginPanel>();
    退出();
}

void GamingPanel::时间b() {
    if (FadingOut() || !全局::O) return;
    // The new mode's caption is drawn even when storing it failed.
    if (auto r = 系统菜单::换时间显示模式(*全局::O); !r) Log::Warn("时间显示模式未能存入档案：" + r.message());
    更新时间();
}

void GamingPanel::机器码b() {
    const std::string& id = Device::UniqueIdentifier();
    // The id stays on the button until the next ShowMe puts the version back.
    机器码->SetText(id);
    widgets::SetClipboardText(id);
}

}  // namespace fh::ui
