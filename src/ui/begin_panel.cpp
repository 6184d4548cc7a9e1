/*
 * Runs the start screen from its opening animation to the hand-over to a battle or another screen.
 * Build lays out the title, the buttons and three windows, ShowMe hides the windows and restarts
 * the animation, Init wires the controls on the first frame, and Tick moves the animation and then
 * checks once for new update notes. Closing the notes leads on to the welfare gifts. The profile
 * is not kept between actions: each handler that needs it loads it, changes it and saves it.
 * Volumes live in 全局::O while the screen is up and reach the profile when the settings window
 * closes.
 */
#include "ui/begin_panel.h"

#include "engine/core/prefs.h"

#include <algorithm>
#include <string_view>

#include "ads/ad_initializer.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/art_paths.h"
#include "game/battle/battle_save.h"
#include "game/battle/global.h"
#include "game/skills/item_rules.h"
#include "records/binary_data_mgr.h"
#include "records/items.h"
#include "records/profile.h"
#include "ui/effects/button_effects.h"
#include "ui/entries/begin_entries.h"
#include "ui/mode_panel.h"
#include "ui/notices.h"
#include "ui/ranking_panel.h"
#include "ui/roster_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"
#include "ui/warehouse_panel.h"

namespace fh::ui {

namespace th = theme;
using widgets::Button;
using widgets::Widget;

namespace {


// The grey label of an unavailable button; its face darkens too, so the grey stays readable.
void 变灰(Button* b) {
    // Only the colours change and the button still takes presses, so its handler has to check for
    // itself, or be removed as 无存档 does.
    if (!b) return;
    if (b->label()) b->label()->set_color(th::灰字);
    b->set_tint(th::墨浅);
}

void 显隐(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void 播放(音源* s, std::string_view clip) {
    if (s) s->Play(std::string(clip));
}

// The profile, or null when it is missing or cannot be read (logged).
Ref<PlayerData> 读档案() {
    auto pd = LoadPlayerData();
    if (!pd) {
        Log::Error("档案无法读取：" + pd.message());
        return nullptr;
    }
    return *pd;
}

void 存档案(const Ref<PlayerData>& pd) {
    // A failed save is logged and not reported to the caller, which carries on with the changed
    // object in memory.
    if (auto r = SavePlayerData(pd); !r) Log::Error("档案保存失败：" + r.message());
}

// A full-screen window: a dark veil that takes the clicks meant for the screen below, a framed panel
// with a title in the middle. Returns the window; the panel is its child "框".
Widget* 窗口(Widget& root, const char* name, std::string_view title, fh::Vec2 size) {
    auto* w = root.Add<Widget>(name);
    w->Stretch();
    auto* veil = th::面板(*w, "遮罩", th::遮罩, 0);
    veil->Stretch();
    // The gold plate is 6 larger than the box in both directions and has the same centre, so 3
    // units of it show on each side as the frame.
    auto* frame = th::面板(*w, "边", th::金, 10);
    th::放(*frame, {0.5f, 0.5f}, {0, 0}, {size.x + 6, size.y + 6});
    auto* box = th::面板(*w, "框", th::墨浅, 8);
    th::放(*box, {0.5f, 0.5f}, {0, 0}, size);
    auto* t = th::文字(*box, "题", title, th::字大, th::金);
    th::放(*t, {0.5f, 0}, {0, 18}, {size.x - 40, 40}, {0.5f, 0});
    t->set_h_align(widgets::HAlign::kCenter);
    return w;
}

Widget* 框(Widget* window) {
    return window->Find("框");
}

void 文字提示(const std::string& s, Color c, Widget* over) {
    上升变淡::Show(s, c, over);
}

}  // namespace

// ---------------------------------------------------------------- tables

const std::vector<礼包>& 礼包::礼() {
    // The numbers are item and amount in turn: {8, 1, 200, 5} is one of item 8 and five of item
    // 200. The id is what the player types and also what the profile stores as claimed, so
    // renaming a code makes it claimable again.
    static const std::vector<礼包> codes{
        {"山高水长", {100, 1500, 102, 1500, 103, 1500}},
        {"星移斗转", {8, 1, 200, 5}},
        {"海阔天空", {103, 1800, 200, 8}},
        {"金石为开", {200, 5, 5, 5, 100, 500, 102, 500, 103, 500}},
        {"乘风破浪", {107, 1500, 108, 1500, 111, 1500}},
        {"鹏程万里", {100, 2500, 110, 2500}},
        {"春华秋实", {105, 2000, 106, 2000}},
    };
    return codes;
}

// Each stage pairs a progress value with a flat list of item and amount. The highest key, 9, is
// also the number 更新福利 compares with and stores at its end, so a stage with a higher key needs
// both of those raised too.
const std::vector<std::pair<int, std::vector<int>>>& BeginPanel::福利s() {
    static const std::vector<std::pair<int, std::vector<int>>> stages{
        {1, {5, 6, 6, 3, 7, 1, 200, 5}}, {3, {6, 5}}, {4, {7, 3}}, {5, {8, 1}}, {9, {200, 6}},
    };
    return stages;
}

// The version here is just the heading of a note. Whether the notes open by themselves is decided
// in 更新公告 from the app's own version, and the whole list is then shown in this order.
const std::vector<std::pair<std::string, std::string>>& BeginPanel::公告s() {
    static const std::vector<std::pair<std::string, std::string>> notes{
        {"1.35",
         "新增：每个关卡以最高难度首次通关时，额外获得一份首通奖励\r\n"
         "优化：一键建筑会优先补齐缺少的建筑\r\n"
         "调整：印玺的最高等级提升至五级\r\n"
         "修复：奖励刷新的价格偶尔显示错误\r\n"
         "修复：天道试炼偶尔无法进入下一层\r\n"
         "修复：将领列表在锁定后排序错乱\r\n"
         "修复：部分技能描述显示不全\r\n"
         "修复：调整音量后偶尔没有保存"},
        {"1.34",
         "新增：仓库一键分解与将领锁定\r\n"
         "调整：魅力的效果改为提高盟友属性点效果\r\n"
         "调整：通用技能不再有数值上限\r\n"
         "修复：部分将领升级后属性未刷新\r\n"
         "修复：战斗中暂停后倍速显示错误"},
        {"1.33",
         "修复：部分将领技能没有生效\r\n"
         "优化：关卡与将领的信息显示\r\n"
         "新增：天道试炼的难度会记为偏好"},
        {"1.32",
         "修复：天道试炼偶尔无法开始\r\n"
         "修复：抽将时偶尔没有得到将领\r\n"
         "修复：一个将领技能的效果错误\r\n"
         "修复：试炼之匙的获得途径"},
        {"1.31",
         "修复：旧档案迁移后将领丢失技能\r\n"
         "修复：旧档案迁移后物品数量错误\r\n"
         "修复：旧档案迁移后设置被重置"},
        {"1.30",
         "重做：将领系统\r\n"
         "重做：技能系统\r\n"
         "新增：天道试炼，持有试炼之匙即可开启\r\n"
         "新增：物品与仓库\r\n"
         "新增：礼包码\r\n"
         "新增：全新的界面与将领立绘\r\n"
         "新增：观看视频领取奖励\r\n"
         "新增：一键建筑\r\n"
         "注意：旧版本的战斗存档不再兼容"},
    };
    return notes;
}

std::string BeginPanel::群号() {
    return Prefs::GetString(k群号键);
}

// Each path must start with "图标/", because ShowMe cuts off that many bytes and uses the rest as
// the slogan.
const char* BeginPanel::标题图(int r) {
    switch (r) {
        case 0:
            return "图标/号令诸侯";
        case 1:
            return "图标/草长莺飞";
        default:
            return "图标/白马银枪";
    }
}

// ---------------------------------------------------------------- gift codes

bool 礼包::礼包处理(const std::string& text, Widget* rect) {
    // The claimed list is checked before the table, so a used code is told apart from an unknown
    // one. Text must match an id exactly; an unknown or empty entry falls through the loop to the
    // last message. The result is true only when a code was redeemed in this call.
    Ref<PlayerData> pd = 读档案();
    std::string message;
    if (!pd) {
        message = "档案无法读取";
    } else if (pd->礼包 && std::find(pd->礼包->begin(), pd->礼包->end(), Str(text)) != pd->礼包->end()) {
        message = "礼包码已领取";
    } else {
        for (const 礼包& code : 礼()) {
            if (code.id != text) continue;
            if (code.items.size() >= 2) {
                if (auto r = Item::Add(pd, code.items); !r) Log::Error("礼包物品未能加入：" + r.message());
                // The second argument shrinks as the list grows: 4 numbers give 18 / 14, about
                // 1.29, and 10 numbers give 18 / 20 = 0.9. The 10 is added to the count of
                // numbers, not of items.
                上升变淡::Shows(rect, 18.0f / static_cast<float>(code.items.size() + 10), code.items);
            }
            // A profile that has claimed nothing may have no list yet.
            if (!pd->礼包) pd->礼包 = List<Str>::New();
            // The code is noted in the same profile object that received the items, and one save
            // follows, so gift and claim are written together.
            pd->礼包->push_back(Str(text));
            存档案(pd);
            if (全局::O) 播放(全局::O->music1, 资源::k破城);
            return true;
        }
        message = "礼包码不存在";
    }
    文字提示(message, th::红字, rect);
    if (全局::O) 播放(全局::O->music1, 资源::k被破城);
    return false;
}

// ---------------------------------------------------------------- the screen

void BeginPanel::Build(Widget& root) {
    注册开始条目();
    alphaSpeed = 4;

    auto* 底 = th::面板(root, "底", th::墨, 0);
    底->Stretch();
    auto* 上框 = th::面板(root, "上框", th::朱, 0);
    th::放(*上框, {0.5f, 0}, {0, 0}, {4000, 6}, {0.5f, 0});
    auto* 下框 = th::面板(root, "下框", th::朱, 0);
    th::放(*下框, {0.5f, 1}, {0, 0}, {4000, 6}, {0.5f, 1});

    // The title: its picture, a slogan where the picture has no art, the game's name.
    标题 = root.Add<Widget>("标题");
    th::放(*标题, {0.5f, 0.5f}, k标题位, {720, 250});
    g = 标题->Add<widgets::Image>("g");
    th::放(*g, {0.5f, 0}, {0, 0}, {560, 150}, {0.5f, 0});
    g->set_tint({1, 1, 1, 1});
    标语 = th::文字(*标题, "标语", "", 56, th::金);
    th::放(*标语, {0.5f, 0}, {0, 40}, {560, 80}, {0.5f, 0});
    标语->set_h_align(widgets::HAlign::kCenter);
    标语->set_outline_width(2);
    auto* 名 = th::文字(*标题, "名", kTitle, 72, th::纸);
    th::放(*名, {0.5f, 1}, {0, 0}, {560, 90}, {0.5f, 1});
    名->set_h_align(widgets::HAlign::kCenter);
    名->set_outline_color(th::朱);
    名->set_outline_width(3);

    // The main buttons.
    按钮组 = root.Add<Widget>("按钮组");
    th::放(*按钮组, {0.5f, 0.5f}, k按钮组位, {660, 230});
    // The two big buttons are 310 wide at ±165, which leaves a gap of 20; the three below are 200
    // wide at -220, 0 and 220 with the same gap. Both rows therefore span 640 of the group's 660.
    btnLoad = th::按钮(*按钮组, "btnLoad", "读取存档", th::玉, th::字大);
    th::放(*btnLoad, {0.5f, 0}, {-165, 0}, {310, 64}, {0.5f, 0});
    btnNew = th::按钮(*按钮组, "btnNew", "新游戏", th::朱, th::字大);
    th::放(*btnNew, {0.5f, 0}, {165, 0}, {310, 64}, {0.5f, 0});
    btnRecord = th::按钮(*按钮组, "btnRecord", "战绩", th::赭);
    th::放(*btnRecord, {0.5f, 0}, {-220, 84}, {200, 54}, {0.5f, 0});
    btn库 = th::按钮(*按钮组, "btn库", "仓库", th::赭);
    th::放(*btn库, {0.5f, 0}, {0, 84}, {200, 54}, {0.5f, 0});
    btn将 = th::按钮(*按钮组, "btn将", "将领", th::赭);
    th::放(*btn将, {0.5f, 0}, {220, 84}, {200, 54}, {0.5f, 0});
    btnQuit = th::按钮(*按钮组, "btnQuit", "退出游戏", th::墨浅);
    th::放(*btnQuit, {0.5f, 0}, {0, 158}, {200, 50}, {0.5f, 0});
    // The two big buttons catch a band of light; the others ripple from where they are pressed.
    加光带(*btnLoad);
    加光带(*btnNew);
    for (widgets::Button* b : {btnRecord, btn库, btn将, btnQuit}) 加涟漪(*b, {1, 0.93f, 0.75f, 0.45f}, false);

    auto* 版本 = th::文字(root, "版本", std::string("版本 ") + Device::AppVersion(), th::字小, th::纸暗);
    th::放(*版本, {0, 1}, {24, -20}, {300, 26}, {0, 1});
    设置 = th::按钮(root, "设置", "设置", th::赭);
    th::放(*设置, {1, 1}, {-24, -20}, {130, 50}, {1, 1});

    // Settings: the two volumes, the gift code, the notes and the group number.
    设置窗口 = 窗口(root, "设置窗口", "设置", {560, 600});
    Widget* s = 框(设置窗口);
    // The label is placed by the middle of its left edge. A control given the same y and the same
    // {0, 0.5f} lines up with it whatever its height.
    auto 行名 = [&](const char* name, std::string_view text, float y) {
        auto* l = th::文字(*s, name, text, th::字中);
        th::放(*l, {0, 0}, {40, y}, {110, 36}, {0, 0.5f});
        l->set_v_align(widgets::VAlign::kMiddle);
    };
    行名("音乐名", "音乐", 100);
    // Both sliders start at 0 as a placeholder; the real volumes are put in when the settings
    // button is pressed.
    音乐 = s->Add<widgets::Slider>("音乐", 0.f, 1.f, 0.f);
    th::放(*音乐, {0, 0}, {160, 100}, {290, 28}, {0, 0.5f});
    行名("音效名", "音效", 160);
    音效 = s->Add<widgets::Slider>("音效", 0.f, 1.f, 0.f);
    th::放(*音效, {0, 0}, {160, 160}, {290, 28}, {0, 0.5f});
    // Init finds these labels again by path, "框/音乐值" and "框/音效值", so a renamed label would
    // silently lose its percentage.
    for (auto [name, y] : {std::pair{"音乐值", 100.f}, std::pair{"音效值", 160.f}}) {
        auto* v = th::文字(*s, name, "", th::字小, th::纸暗);
        th::放(*v, {0, 0}, {470, y}, {70, 30}, {0, 0.5f});
        v->set_v_align(widgets::VAlign::kMiddle);
    }
    行名("礼包名", "礼包码", 230);
    礼包码输入 = s->Add<widgets::TextInput>("礼包码输入");
    th::放(*礼包码输入, {0, 0}, {160, 230}, {340, 46}, {0, 0.5f});
    礼包码输入->set_placeholder("输入礼包码");
    礼包码输入->set_font_size(th::字中);
    礼包码输入->set_text_color(th::纸);
    btn公告 = th::按钮(*s, "btn公告", "更新公告", th::玉);
    th::放(*btn公告, {0.5f, 0}, {-120, 300}, {210, 50}, {0.5f, 0});
    btn群号 = th::按钮(*s, "btn群号", "复制群号", th::玉);
    th::放(*btn群号, {0.5f, 0}, {120, 300}, {210, 50}, {0.5f, 0});
    行名("隐私名", "奖励视频", 400);
    隐私撤回 = th::按钮(*s, "隐私撤回", k撤回, th::赭);
    th::放(*隐私撤回, {0, 0}, {160, 400}, {240, 46}, {0, 0.5f});
    auto* 按键 = th::文字(*s, "按键", k按键说明, th::字小, th::纸暗);
    th::放(*按键, {0.5f, 0}, {0, 448}, {500, 56}, {0.5f, 0});
    按键->set_h_align(widgets::HAlign::kCenter);
    设置hide = th::按钮(*s, "设置hide", "关闭");
    th::放(*设置hide, {0.5f, 1}, {0, -24}, {180, 50}, {0.5f, 1});

    // The update notes.
    公告窗口 = 窗口(root, "公告窗口", "更新公告", {780, 560});
    Widget* n = 框(公告窗口);
    sv公告 = n->Add<widgets::ScrollView>("sv公告");
    th::放(*sv公告, {0.5f, 0}, {0, 72}, {720, 390}, {0.5f, 0});
    公告hide = th::按钮(*n, "公告hide", "知道了");
    th::放(*公告hide, {0.5f, 1}, {0, -22}, {180, 50}, {0.5f, 1});

    // The welfare gifts.
    福利窗口 = 窗口(root, "福利窗口", "福利", {600, 560});
    Widget* w = 框(福利窗口);
    auto* 说明 = th::文字(*w, "说明", "以下物品已放入仓库", th::字小, th::纸暗);
    th::放(*说明, {0.5f, 0}, {0, 62}, {540, 26}, {0.5f, 0});
    说明->set_h_align(widgets::HAlign::kCenter);
    sv奖 = w->Add<widgets::ScrollView>("sv奖");
    th::放(*sv奖, {0.5f, 0}, {0, 96}, {540, 366}, {0.5f, 0});
    福利hide = th::按钮(*w, "福利hide", "收下");
    th::放(*福利hide, {0.5f, 1}, {0, -22}, {180, 50}, {0.5f, 1});
}

void BeginPanel::ShowMe() {
    // The base sets the opacity to 0 and the first fade step raises it to 1, so nothing of the
    // screen is drawn before its first update.
    BasePanel::ShowMe();
    标题->SetActive(true);
    g->set_path(标题图(CosmeticRandom::Range(0, 4)));
    标语->set_text(g->path().substr(std::string_view("图标/").size()));
    标语->SetActive(!g->HasPicture());
    t = 0;
    if (全局* o = 全局::O) o->切歌(2);
    // The hidden settings button doubles as the mark that the opening has not finished: Tick shows
    // it once at the end and starts the notes check then. Leaving it active here would skip that
    // check.
    设置->SetActive(false);
    设置窗口->SetActive(false);
    福利窗口->SetActive(false);
    公告窗口->SetActive(false);
    开场位置(0);
    // A damaged profile set aside at start-up: the player hears of it here, once.
    if (std::string& notice = StartupNotice(); !notice.empty()) {
        // Slower than a button's notice: this one must be read.
        if (上升变淡* n = 上升变淡::Show(notice, th::红字)) n->f = 0.1f;
        notice.clear();
    }
}

void BeginPanel::Init() {
    读取存档();

    // The greying follows the same conditions that the handlers below test again on a press, since
    // the colour alone stops nothing.
    if (Ref<PlayerData> pd = 读档案()) {
        if (!pd->records || pd->records->Count() == 0) 变灰(btnRecord);
        if (pd->persons.Count() == 0) 变灰(btn将);
    } else {
        变灰(btnRecord);
        变灰(btn将);
    }

    btnNew->on_click.Bind([this] { 新游戏(); });
    // The warehouse and roster buttons keep their checks.
    btnRecord->on_click.Bind([this] {
        Ref<PlayerData> pd = 读档案();
        if (!pd || !pd->records || pd->records->Count() == 0) return;
        // The next screen is requested before this one is told to leave, and its refresh runs only
        // if a panel came back.
        if (auto* r = UIManager::O().ShowPanel<排行Panel>()) {
            r->主页而来 = true;
            r->UpdatePanel();
        }
        Quit();
    });
    btn库->on_click.Bind([this] {
        UIManager::O().ShowPanel<仓库Panel>();
        Quit();
    });
    btn将->on_click.Bind([this] {
        Ref<PlayerData> pd = 读档案();
        if (!pd || pd->persons.Count() == 0) return;
        UIManager::O().ShowPanel<将Panel>();
        Quit();
    });
    btnQuit->on_click.Bind([] { Device::RequestQuit(); });
    // Without a stored group number there is nothing to copy, so the button is not shown at all.
    btn群号->SetActive(!群号().empty());
    btn群号->on_click.Bind([] {
        if (std::string n = 群号(); !n.empty()) widgets::SetClipboardText(n);
    });
    btn公告->on_click.Bind([this] {
        更新公告R();
        设置窗口->SetActive(false);
    });
    设置->on_click.Bind([this] {
        设置窗口->SetActive(true);
        隐私行();
        if (全局* o = 全局::O) {
            // The sliders are refilled on each opening from the live settings, so they also follow
            // a change made elsewhere.
            音乐->SetValue(o->set->音乐);
            音效->SetValue(o->set->音效);
        }
    });
    设置hide->on_click.Bind([this] {
        设置窗口->SetActive(false);
        // Slider moves touch only the live settings; this is where they are stored. The profile is
        // loaded at this moment so that the save carries its current contents, for instance a gift
        // code redeemed while the window was open.
        Ref<PlayerData> pd = 读档案();
        if (pd && 全局::O) {
            pd->set = 全局::O->set;
            存档案(pd);
        }
    });
    隐私撤回->on_click.Bind([this] {
        if (!AdInitializer::Agreed()) return;
        AdInitializer::WithdrawConsent();
        上升变淡::Show(k已撤回, Color{0.5f, 0.5f, 0.5f, 1});
        隐私行();
    });
    福利hide->on_click.Bind([this] { 福利窗口->SetActive(false); });
    公告hide->on_click.Bind([this] {
        // Closing the notes is the one way into the welfare check, whether they opened by
        // themselves or from the settings window.
        公告窗口->SetActive(false);
        更新福利();
    });
    音乐->on_value_changed.Bind([](float x) {
        // The setting is written even when there is no sound source to adjust, so the choice is
        // still there to be saved.
        if (全局* o = 全局::O) {
            o->set->音乐 = x;
            if (o->music) o->music->SetVolume(x);
        }
    });
    音效->on_value_changed.Bind([](float x) {
        if (全局* o = 全局::O) {
            o->set->音效 = x;
            if (o->music1) o->music1->SetVolume(x);
        }
    });
    // The volumes as percentages beside their sliders, also for a value that did not change.
    for (auto [slider, name] : {std::pair{音乐, "框/音乐值"}, std::pair{音效, "框/音效值"}})
        if (auto* v = 设置窗口->Find<widgets::Label>(name)) {
            // Adding 0.5 before the cut to int rounds to the nearest percent: 0.456 becomes 46.1
            // and shows 46%.
            auto show = [v](float x) { v->set_text(std::to_string(static_cast<int>(x * 100 + 0.5f)) + "%"); };
            slider->on_value_changed.AddListener(show);
            // This is added after the handler bound above, which fills the sliders; the text has
            // to be taken from the slider after that.
            设置->on_click.AddListener([slider, show] { show(slider->value()); });
        }
    礼包码输入->on_end_edit.Bind([this](const std::string& s) { 礼包::礼包处理(s, 礼包码输入); });
}

// Called on opening the settings and again after a withdrawal, so that text, colour and
// pressability agree with the stored consent.
void BeginPanel::隐私行() {
    const bool agreed = AdInitializer::Agreed();
    隐私撤回->SetText(agreed ? k撤回 : k未同意);
    隐私撤回->set_interactable(agreed);
    if (widgets::Label* l = 隐私撤回->label()) l->set_color(agreed ? th::纸 : Color{0.5f, 0.5f, 0.5f, 1});
}

void BeginPanel::读取存档() {
    // Assumed false until the save has passed all checks. A load error is logged, while a null or
    // rejected save just leaves the button inert. The null test comes first because both checks
    // after it dereference the save.
    可继续_ = false;
    auto read = BinaryDataMgr::Instance().Load<SaveGame>(SaveGame::kSlot);
    if (!read) {
        Log::Error("存档错误：" + read.message());
        无存档();
        return;
    }
    Ref<SaveGame> sg = *read;
    // A save the battle's load would refuse is not offered either.
    if (!sg || !存档::检查存档(*sg) || !存档::结构错误(*sg).empty()) {
        无存档();
        return;
    }
    可继续_ = true;
    // A save without a map name still gets a readable button text.
    const std::string_view name(sg->mapName);
    btnLoad->SetText(name.empty() ? "继续游戏" : name);
    if (btnLoad->label()) btnLoad->label()->set_color(th::纸);
    btnLoad->set_tint(th::玉);
    // The save read here serves only the check and the label; a press goes through 游戏加载, which
    // loads again and can therefore still fail.
    btnLoad->on_click.Bind([this] {
        if (auto r = 游戏加载(); !r) {
            // The file went bad since the screen read it: nothing was changed, the button goes inert.
            Log::Error("存档错误：" + r.message());
            无存档();
            文字提示("存档无法读取", th::红字, btnLoad);
            return;
        }
        Quit();
    });
}

void BeginPanel::无存档() {
    可继续_ = false;
    btnLoad->SetText("读取存档");
    变灰(btnLoad);
    // Grey alone would leave an earlier handler working, so the listeners go too and a press does
    // nothing.
    btnLoad->on_click.RemoveAllListeners();
}

Result<void> BeginPanel::游戏加载() {
    全局* o = 全局::O;
    if (!o) return Err("没有战场");
    // An error returns before the barrier is touched, so after a failed load the start screen
    // still stands in front of it.
    if (auto r = 存档::Load(*o); !r) return r;
    显隐(o->初始屏障, false);
    return Ok();
}

void BeginPanel::Quit() {
    // The title disappears at once while the rest is left to the panel's hiding. Tick turns it on
    // again if the screen is shown anew before it is gone.
    标题->SetActive(false);
    if (全局::O) 显隐(全局::O->初始屏障, false);
    UIManager::O().HidePanel<BeginPanel>(true);
}

void BeginPanel::新游戏() {
    Ref<PlayerData> pd = 读档案();
    if (pd) {
        const DateTime now = Clock::Now();
        // The stored time only moves forward: with the clock set back the later time stays and
        // nothing is saved.
        if (pd->最近登陆 < now) {
            pd->最近登陆 = now;
            存档案(pd);
        }
    }
    // All conditions must hold, and a missing profile counts as not new and leads to mode choice.
    // The welfare gifts and gift codes contain no item 1, so receiving them does not by itself end
    // this state.
    const bool 新档 = pd && pd->生涯->exp == 0 && pd->将印 == 0 && Item::GetNum(1, pd) == 0;
    if (!新档) {
        UIManager::O().ShowPanel<选战役Panel>();
        Quit();
        return;
    }
    全局* o = 全局::O;
    if (!o) return;
    o->战役模式 = 1;
    if (auto r = o->Load战役(101); !r) {
        // No tutorial map: nothing starts and the screen stays.
        文字提示("教程地图无法读取", th::红字, btnNew);
        return;
    }
    // pd needs no null check here because 新档 can be true only with a profile. A stored mode is
    // reused, otherwise a fresh one is made, and it is in place before the two initialisations
    // run.
    o->mode = pd->set && pd->set->mode ? pd->set->mode : New<ModeX>();
    o->游戏状态初始化(false, false);
    o->地图初始化(false);
    Quit();
}

// f runs from 0 to 1. At 0 both groups are moved by their full start offset and the title has
// double size; at 0.5 half the offset is left and the scale is 1.5; at 1 they rest at normal size.
void BeginPanel::开场位置(float f) {
    按钮组->set_position({k按钮组位.x, k按钮组位.y + k按钮组起 * (1 - f)});
    标题->set_position({k标题位.x, k标题位.y + k标题起 * (1 - f)});
    标题->set_scale(2 - f);
}

void BeginPanel::Tick(float dt) {
    // Shown again while it faded out (back from mode choice at once): the title comes back too.
    if (isShow && !标题->active()) 标题->SetActive(true);
    if (t < t0) {
        // A game left paused (time scale 0) would hold the buttons below the screen: the intro then
        // runs on real time.
        t += Time::timeScale > 0 ? dt : Time::unscaledDeltaTime;
        // The last step usually overshoots t0; without the limit the title would shrink below its
        // normal size and both groups would pass their resting places.
        开场位置(std::min(t / t0, 1.f));
        return;
    }
    // True for a single frame after each showing, since the next line makes the button active. The
    // final position is set again because 跳过开场 may have jumped over the last steps.
    if (!设置->active()) {
        设置->SetActive(true);
        开场位置(1);
        更新公告();
    }
}

void BeginPanel::跳过开场() {
    // Only the clock is moved. The next Tick then takes its ordinary end-of-opening branch, so a
    // skipped opening also places the widgets and checks the notes.
    t = t0;
}

void BeginPanel::更新公告() {
    Ref<PlayerData> pd = 读档案();
    if (!pd) {
        公告窗口->SetActive(false);
        return;
    }
    const std::string version = Device::AppVersion();
    // Any difference counts, not just a newer version. The new version is stored as soon as the
    // notes are shown, without waiting for them to be closed.
    if (std::string_view(pd->生涯->版本号) != version) {
        更新公告R();
        pd->生涯->版本号 = Str(version);
        存档案(pd);
    } else {
        公告窗口->SetActive(false);
    }
}

void BeginPanel::更新公告R() {
    sv公告->ClearEntries();
    for (const auto& [version, note] : 公告s()) {
        Widget* e = sv公告->AddEntry(k更新公告条目);
        if (!e) continue;
        auto* l = e->Find<widgets::Label>("t");
        if (!l) continue;
        l->set_text("版本" + version + "\r\n\r\n" + note);
        // The entry grows with its text, laid out at the list's width.
        const float width = sv公告->RectSize().x - 28;
        // The label is pinned to one point with a fixed width so that Layout wraps the text as the
        // list will. With the list 720 wide that is 692.
        l->SetAnchor({0, 0});
        l->set_size({width, 0});
        const float h = l->Layout().height;
        // Now it stretches with the entry, less a margin of 28 across and 20 down. A text 200 high
        // makes the entry 224 and leaves the label 204, a little more than it needs.
        l->SetAnchors({0, 0}, {1, 1});
        l->set_size({-28, -20});
        e->set_size({0, h + 24});
    }
    // The list may have been scrolled when it was last open.
    sv公告->SetScrollOffset(0);
    公告窗口->SetActive(true);
}

void BeginPanel::更新福利() {
    // Cleared before the early returns, so rows of an earlier gift never remain.
    sv奖->ClearEntries();
    Ref<PlayerData> pd = 读档案();
    if (!pd) {
        福利窗口->SetActive(false);
        return;
    }
    Log::Debug("福利旧进度:" + std::to_string(pd->生涯->福利进度));
    if (pd->生涯->福利进度 >= 9) {
        福利窗口->SetActive(false);
        return;
    }
    福利窗口->SetActive(true);
    // This only draws a row and changes nothing in the profile; if the row cannot be made, the
    // item is still given by 加.
    auto 条目 = [&](int id, const std::string& n) {
        Widget* e = sv奖->AddEntry(k奖励条目);
        if (!e) return;
        if (auto* pic = e->Find<widgets::Image>("pic")) pic->set_path(Item规则::GetPic(id));
        if (auto* l = e->Find<widgets::Label>("t1")) l->set_text(n);
        if (auto* l = e->Find<widgets::Label>("t0")) l->set_text(Item::Name(id));
    };
    auto 加 = [&](const std::vector<int>& items) {
        if (auto r = Item::Add(pd, items); !r) Log::Error("福利物品未能加入：" + r.message());
    };
    for (const auto& [key, items] : 福利s()) {
        // Stages up to the stored progress have been given. Progress 4 leaves stages 5 and 9: one
        // of item 8 and six of item 200. Progress 0 receives all five, with item 6 in two separate
        // rows, 3 and 5.
        if (key <= pd->生涯->福利进度) continue;
        // The test on the second number of a pair keeps a list with an odd count from being read
        // past its end.
        for (size_t k = 0; 2 * k + 1 < items.size(); ++k)
            条目(items[2 * k], std::to_string(items[2 * k + 1]));
        加(items);
        // An extra inside stage 3, so it reaches only a profile whose progress is below 3 and
        // whose 天道 is still 0.
        if (key == 3 && pd->生涯->天道 == 0) {
            条目(2, "10");
            加({2, 10});
        }
    }
    // Set after the loop, which compares each stage with the old progress. Gifts and progress
    // share the one save that follows, so the same stages are not given again once it succeeds.
    pd->生涯->福利进度 = 9;
    存档案(pd);
}

}  // namespace fh::ui
