/*
 * Holds the fixed tables of troop types and factions and fills the battle's lists from them.
 * 关卡国家兵种初始化 rebuilds listBZ, listG and listGx together, and in each of them an entry's position is
 * its id. Other code indexes by those ids, so the order of the rows is part of the data. The
 * constructors above it delegate to one another, each adding further values to the simpler one.
 */
#include <algorithm>
#include <cstdio>

#include "game/battle/global.h"

namespace fh {

// Menu texts by troop type id, in the same order as listBZ: entry 1 describes 骑兵, entry 4 冲车. A
// type added or moved there has to be added or moved here and in 兵种cost too.
const std::vector<std::string> 兵种::兵种1{
    "无花费，[步兵]，最基础的兵种",
    "-8000金，[骑兵]，速度×1.5，野战×1.2，攻城×0.8，对[弓兵]×1.5",
    "-5000金，[弓兵]，依据兵力优势最多×1.5",
    "-5000金，[步兵]，对[骑兵]×2",
    "-8000金，[器械]，速度×0.8, 攻城×1.35，野战×0.7",
    "-15000金，[骑兵]，速度×0.8, 野战×1.4，无视瘴气",
};

// The price of each type as a positive amount of gold; the texts above show the same amounts with
// a minus sign.
const std::vector<int> 兵种::兵种cost{0, 8000, 5000, 5000, 8000, 15000};

兵种::兵种(int id_, std::string name_) : id(id_), name(std::move(name_)) {
    // Reads the member name, since the parameter name_ has been moved from by now. A type built
    // without a tag list is thereby tagged with its own name.
    if (!有标签(name)) 标签.push_back(name);
}

兵种::兵种(int id_, std::string name_, float 速度_, float 野战_, float 攻城_) : 兵种(id_, std::move(name_)) {
    速度 = 速度_;
    野战 = 野战_;
    攻城 = 攻城_;
}

兵种::兵种(int id_, std::string name_, float 速度_, float 野战_, float 攻城_, std::vector<std::string> 标签_)
    : 兵种(id_, std::move(name_)) {
    // Replaces the whole list, including the own-name tag that the delegated constructor put in; a
    // caller who wants that tag must pass it.
    标签 = std::move(标签_);
    速度 = 速度_;
    野战 = 野战_;
    攻城 = 攻城_;
}

兵种::兵种(int id_, std::string name_, float 速度_, float 野战_, float 攻城_, std::vector<std::string> 标签_,
           std::vector<克制> 克制关系_)
    : 兵种(id_, std::move(name_), 速度_, 野战_, 攻城_, std::move(标签_)) {
    克制关系 = std::move(克制关系_);
}

bool 兵种::有标签(const std::string& tag) const {
    return std::find(标签.begin(), 标签.end(), tag) != 标签.end();
}

国::国(int id_, std::string nameX_, int 勇气_, int 野心_, int 成长模板_, int 强度_, Color color_,
       Color colorf_, float y, float min, float max)
    : id(id_),
      成长模板(成长模板_),
      勇气(勇气_),
      野心(野心_),
      强度(强度_),
      nameX(std::move(nameX_)),
      color(color_),
      color16(ToHexColor(color_)),
      colorf(colorf_),
      出兵阈值(y),
      出兵下限(max) {
    (void)min;
}

// Writes red, green and blue as hex digits and leaves alpha out. The scaled value is cut, not
// rounded: 0.5 gives 127.5, so 127, written 7f.
std::string 国::ToHexColor(const Color& c) {
    std::string out = "#";
    for (float part : {c.r, c.g, c.b}) {
        int v = static_cast<int>(part * 255);
        if (v == 0) {
            out += "00";
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(v));
            out += buf;
        }
    }
    return out;
}

namespace {

// One faction row without an id: the row's position in the table becomes the id.
struct 国行 {
    const char* name;
    int 勇气, 野心, 成长模板;
    Color color, colorf;
};

// Colour parts written as fractions of 255; together with a red of 1 they form the yellow used in
// several colorf entries.
constexpr float kGold = 235.f / 255.f;
constexpr float kG4 = 4.f / 255.f;

// Rows 1 to 40 are led by leaders and groups of the period; a leader of the roster keeps the roster's name,
// so set-up finds the leader's growth by the row's name.
const 国行 k国表[] = {
    {"无主", 0, 0, 0, {1, 1, 1, 1}, {0, 0, 0, 1}},
    {"刘备", 20, 20, 0, {1, 0, 0, 1}, {0, 0, 0, 1}},
    {"曹操", 10, 40, 0, {0, 0, 1, 1}, {0, 1, 1, 1}},
    {"孙权", -10, 20, 0, {0, 1, 0, 1}, {0, 0, 0, 1}},
    {"袁绍", 40, 40, 2, {1, 0.6f, 0.2f, 1}, {0, 0, 0, 1}},
    {"吕布", 30, 40, 2, {0.2f, 0.2f, 1, 1}, {1, 0, 0, 1}},
    {"董卓", -30, -10, 2, {1, 0, 0, 1}, {0, 0, 0, 1}},
    {"刘表", -50, -30, 1, {0.2f, 0.2f, 1, 1}, {1, 0.85f, 0, 1}},
    {"孙坚", 20, 20, 0, {1, 0, 0, 1}, {0, 0, 0, 1}},
    {"袁术", 10, 40, 0, {0, 0, 1, 1}, {0, 1, 1, 1}},
    {"马腾", 50, 40, 2, {0, 0, 0, 1}, {0, 1, 1, 1}},
    {"张角", -20, 10, 0, {1, 1, 0, 1}, {0, 0, 0, 1}},
    {"刘璋", -30, -30, 1, {0.5f, 0, 1, 1}, {1, kGold, kG4, 1}},
    {"公孙瓒", 30, 40, 2, {1, 0.5f, 0, 1}, {0, 1, 1, 1}},
    {"陶谦", -30, -40, 0, {0.8f, 0.5f, 0.8f, 1}, {1, kGold, kG4, 1}},
    {"孔融", -40, -40, 0, {1, 0.5f, 1, 1}, {0, 0, 0, 1}},
    {"李傕", 40, 80, 2, {0.5f, 0.2f, 0, 1}, {0, 1, 1, 1}},
    {"张鲁", 10, 60, 2, {0.2f, 0.6f, 0.6f, 1}, {1, kGold, kG4, 1}},
    {"孟获", -40, 10, 1, {0, 1, 0.5f, 1}, {0, 0, 0, 1}},
    {"刘繇", -40, 10, 0, {0.5f, 0.5f, 0.5f, 1}, {1, kGold, kG4, 1}},
    {"王朗", -50, -60, 1, {0.5f, 1, 0.5f, 1}, {0, 0, 0, 1}},
    {"严白虎", -30, -50, 1, {0.8f, 0.5f, 0.5f, 1}, {0, 1, 1, 1}},
    {"士燮", -30, -50, 1, {0, 1, 1, 1}, {0, 0, 0, 1}},
    {"韩馥", -50, -60, 1, {0, 0.3f, 1, 1}, {1, 1, 1, 1}},
    {"黑山军", -40, -20, 1, {0.3f, 0, 0.5f, 1}, {0, 1, 1, 1}},
    {"张绣", -50, -30, 1, {0, 1, 0.5f, 1}, {1, 0, 0, 1}},
    {"韩遂", 0, 30, 2, {0.7f, 0.7f, 0, 1}, {1, 0, 0, 1}},
    {"孔伷", -30, -50, 1, {0.2f, 0.5f, 0, 1}, {1, kGold, kG4, 1}},
    {"刘岱", -30, -50, 1, {0, 0.5f, 1, 1}, {1, 0.6f, 0.2f, 1}},
    {"丁原", 30, 80, 2, {0, 0, 0.5f, 1}, {0, 1, 1, 1}},
    {"张邈", -20, -30, 2, {0.5f, 0.35f, 0.2f, 1}, {0, 1, 1, 1}},
    {"鲍信", 0, 0, 2, {0.7f, 0.7f, 0, 1}, {0, 0, 0, 1}},
    {"乔瑁", -20, -30, 1, {1, 0.5f, 0.7f, 1}, {0, 0, 1, 1}},
    {"袁遗", -10, -40, 1, {0.5f, 0.75f, 0.5f, 1}, {0, 0, 0, 1}},
    {"王匡", -10, -20, 2, {0.7f, 1, 1, 1}, {1, 0, 0, 1}},
    {"黄祖", 0, 30, 2, {0, 0.4f, 0, 1}, {1, 0.4f, 0, 1}},
    {"郭汜", 20, 30, 2, {0.2f, 0.2f, 1, 1}, {1, 0, 0, 1}},
    {"何进", 10, 30, 2, {0.7f, 1, 1, 1}, {0, 0, 0, 1}},
    {"臧霸", -10, 20, 2, {0, 1, 0, 1}, {0, 0, 0, 1}},
    {"山越", 0, 30, 1, {1, 1, 0, 1}, {0, 0, 0, 1}},
    {"匈奴", 50, 80, 2, {0.5f, 0.25f, 0, 1}, {1, 1, 1, 1}},
    {"天命者", 0, 0, 0, {0.7f, 1, 1, 1}, {0, 0, 0, 1}},
};

}  // namespace

void 全局::关卡国家兵种初始化() {
    // Everything is cleared before refilling, so the function can run again, as it does when a
    // battle is left, without doubling entries.
    listBZ.clear();
    listBZ.emplace_back(0, "步兵", 1.f, 1.f, 1.f);
    listBZ.emplace_back(1, "骑兵", 1.5f, 1.2f, 0.8f, std::vector<std::string>{},
                        std::vector<克制>{克制("弓兵", 1.5f)});
    listBZ.emplace_back(2, "弓兵", 1.f, 1.f, 1.f);
    listBZ.emplace_back(3, "枪兵", 1.f, 1.2f, 0.8f, std::vector<std::string>{"步兵"},
                        std::vector<克制>{克制("骑兵", 2.f)});
    listBZ.emplace_back(4, "冲车", 0.8f, 0.7f, 1.35f, std::vector<std::string>{"器械"});
    listBZ.emplace_back(5, "象兵", 0.8f, 1.4f, 1.f, std::vector<std::string>{"骑兵"});
    // Only the bow type gains from numbers, and no constructor takes these two fields. A surplus
    // of one garrison gives 0.25, so ×1.25 in a siege; from two garrisons on the cap of 0.5 holds
    // it at ×1.5.
    listBZ[2].优势 = 0.25f;
    listBZ[2].优势max = 0.5f;

    listG.clear();
    int id = 0;
    // Row 0, 无主, is the owner that the siege code treats as neutral, and the last row, 天命者, gets
    // id 41, which the same code tests for in the trial. A row inserted in between would shift the
    // ids after it and break such tests.
    for (const 国行& r : k国表) {
        listG.emplace_back(id, r.name, r.勇气, r.野心, r.成长模板, 0, r.color, r.colorf, 0.8f, 0.5f, 0.6f);
        ++id;
    }

    if (!listGx) listGx = List<Ref<国x>>::New();
    listGx->clear();
    // One fresh state per faction in the order of listG, so the same id finds both the fixed data
    // and the running state.
    for (int i = 0; i < static_cast<int>(listG.size()); ++i) listGx->push_back(New<国x>(i, 0, 0, nullptr));
}

}  // namespace fh
