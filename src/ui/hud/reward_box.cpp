/*
 * Draws the reward offer as three cards with a pick, a free refresh and a paid refresh. Presses
 * are passed to HudRules, and 同步 then paints whatever the rules hold, so the box never changes the
 * offer itself. Two things are cached between calls: the held 将印 count, tied to the box opening
 * and the price label, and the icon last drawn on each card. Build must come before Wire and 同步.
 */
#include "ui/hud/reward_box.h"

#include <string>

#include "records/items.h"
#include "ui/hud/hud_look.h"
#include "ui/theme.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {
using hud::k不可用;
using hud::k可用;
using hud::标签色;
const Color k卡{0.16f, 0.14f, 0.12f, 1};
const Color k卡选{0.27f, 0.22f, 0.13f, 1};
}  // namespace

// Takes the digits that directly follow the first 花费 and stops at the first other character, so
// "花费200x" gives 200 while "花费 200" gives 0.
int 价签价格(const std::string& label) {
    const std::string key = "花费";
    const size_t at = label.find(key);
    if (at == std::string::npos) return 0;
    int n = 0;
    for (size_t i = at + key.size(); i < label.size() && label[i] >= '0' && label[i] <= '9'; ++i) {
        if (n > 100000000) break;  // a label is never that long; no overflow either way
        n = n * 10 + (label[i] - '0');
    }
    return n;
}

void 奖励框::Build(Widget& root) {
    奖励 = th::面板(root, "奖励", hud::墨底(0.94f), 10);
    th::放(*奖励, {0.5f, 0.5f}, {0, 0}, {860, 340});
    auto* frame = th::面板(*奖励, "框", th::金, 10);
    // The negative inset lets the frame stick out 3 past the box on each side, which is the part
    // that stays visible once the fill covers the rest.
    frame->Stretch(-3);
    frame->SetAsFirstSibling();
    frame->set_raycast_target(false);
    // The frame is a gold edge under the box's own fill.
    auto* fill = th::面板(*奖励, "底", hud::墨底(1), 9);
    fill->Stretch(0);
    fill->SetSiblingIndex(1);
    fill->set_raycast_target(false);

    for (size_t i = 0; i < 卡.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // The pick's gold edge lies under its card.
        边[i] = th::面板(*奖励, "选框" + n, th::金, 9);
        // Centres lie at -276, 0 and 276. The edge is 6 larger than the card each way and starts 3
        // higher, so 3 units of gold show all round.
        th::放(*边[i], {0.5f, 0}, {(static_cast<float>(i) - 1) * 276, 19}, {266, 216}, {0.5f, 0});
        边[i]->set_raycast_target(false);
        边[i]->SetActive(false);
        卡[i] = th::按钮(*奖励, "奖励" + n, "", k卡);
        th::放(*卡[i], {0.5f, 0}, {(static_cast<float>(i) - 1) * 276, 22}, {260, 210}, {0.5f, 0});
        if (widgets::Label* l = 卡[i]->label()) l->SetActive(false);
        图[i] = 卡[i]->Add<widgets::Image>("奖励" + n + "p");
        th::放(*图[i], {0.5f, 0}, {0, 18}, {72, 72}, {0.5f, 0});
        图[i]->set_rounding(8);
        图[i]->set_raycast_target(false);
        字[i] = th::文字(*图[i], "字", "", 40);
        字[i]->Stretch();
        字[i]->set_h_align(widgets::HAlign::kCenter);
        字[i]->set_v_align(widgets::VAlign::kMiddle);
        描述[i] = th::文字(*卡[i], "描述", "", th::字小);
        // Anchored to both corners, the label's size is relative to the card: 260 - 28 gives 232
        // wide and 210 - 110 gives 100 high, below the picture.
        描述[i]->SetAnchors({0, 0}, {1, 1});
        描述[i]->set_pivot({0, 0});
        描述[i]->set_position({14, 102});
        描述[i]->set_size({-28, -110});
        描述[i]->set_h_align(widgets::HAlign::kCenter);
    }
    确定奖励 = th::按钮(*奖励, "确定奖励", "确定", th::墨浅, th::字中);
    th::放(*确定奖励, {0.5f, 1}, {-250, -20}, {200, 64}, {0.5f, 1});
    刷新奖励 = th::按钮(*奖励, "刷新奖励", "免费刷新\r\n下次奖励推迟10秒", th::墨浅, 16);
    th::放(*刷新奖励, {0.5f, 1}, {0, -20}, {240, 64}, {0.5f, 1});
    将印刷新奖励 = th::按钮(*奖励, "将印刷新奖励", "", th::墨浅, 18);
    th::放(*将印刷新奖励, {0.5f, 1}, {250, -20}, {200, 64}, {0.5f, 1});
    将印余额 = th::文字(*奖励, "将印余额", "", 16, th::纸暗);
    th::放(*将印余额, {0.5f, 1}, {250, -2}, {200, 18}, {0.5f, 1});
    将印余额->set_h_align(widgets::HAlign::kCenter);
    奖励->SetActive(false);
}

void 奖励框::Wire(fh::HudRules& rules, std::function<void()> redraw) {
    for (size_t i = 0; i < 卡.size(); ++i)
        卡[i]->on_click.AddListener([&rules, redraw, i] {
            // The rules number the cards from 1, which leaves 0 to mean that nothing is picked.
            rules.选奖励(static_cast<int>(i) + 1);
            redraw();
        });
    确定奖励->on_click.AddListener([&rules, redraw] {
        rules.确定奖励();
        redraw();
    });
    刷新奖励->on_click.AddListener([&rules, redraw] {
        rules.刷新奖励();
        redraw();
    });
    将印刷新奖励->on_click.AddListener([this, &rules, redraw] {
        rules.将印刷新奖励b();
        上次价签.clear();  // the count held changed, or the refusal must show
        redraw();
    });
}

void 奖励框::同步(const fh::HudRules& rules) {
    const bool shown = rules.奖励.shown;
    奖励->SetActive(shown);
    if (!shown) {
        // Forces a fresh read of the held count at the next opening, even if the price label is
        // the same as before.
        上次显示 = false;
        return;
    }
    const std::string& 价签 = rules.将印刷新奖励.text;
    if (!上次显示 || 价签 != 上次价签) {
        持有将印 = Item::GetNum(1);
        上次价签 = 价签;
    }
    上次显示 = true;
    for (size_t i = 0; i < 卡.size(); ++i) {
        const fh::HudRules::奖励项& item = rules.奖励s[i];
        描述[i]->set_text(item.描述);
        const bool picked = rules.已选奖励 == static_cast<int>(i) + 1;
        卡[i]->set_tint(picked ? k卡选 : k卡);
        边[i]->SetActive(picked);
        // The picture is looked up once per offered skill, not every frame.
        const 技能图标& icon = item.图标;
        const 技能图标& last = 上次图[i];
        // The 已画图 flag covers the first pass, when an offered icon could equal the
        // default-constructed record and would otherwise never be drawn.
        if (!已画图[i] || last.path != icon.path || last.字 != icon.字 || !(last.底色 == icon.底色)) {
            上次图[i] = icon;
            已画图[i] = true;
            图[i]->set_path(item.图标.path);
            const bool pic = 图[i]->HasPicture();
            // A path that yields no picture is dropped, and the card falls back to the icon's
            // glyph on its own background colour.
            if (!pic) 图[i]->set_path({});
            图[i]->set_tint(pic ? Color{1, 1, 1, 1} : item.图标.底色);
            字[i]->set_text(pic ? std::string() : item.图标.字);
        }
    }
    标签色(确定奖励, rules.已选奖励 > 0 ? k可用 : k不可用);
    将印刷新奖励->SetText(价签);
    const int price = 价签价格(价签);
    // A label without a price parses to 0, and the first test keeps it grey although any count
    // held would satisfy the second.
    标签色(将印刷新奖励, price > 0 && 持有将印 >= price ? k可用 : k不可用);
    将印余额->set_text("将印 " + std::to_string(持有将印));
}

}  // namespace fh::ui
