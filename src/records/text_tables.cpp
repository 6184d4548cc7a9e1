/*
 * Converts between battle names and numeric ids, and looks up per-map values by the same ids. The
 * hundreds of an id select the mode and the remainder is a one-based position in that mode's list,
 * so 203 is the third entry of mode 2. Calls that rely on the current mode ask a callback, which
 * has to be bound beforehand or mode 0 is assumed.
 */
#include "records/text_tables.h"

#include <algorithm>

#include "records/difficulty.h"
#include "records/tool.h"

namespace fh {

namespace {

std::function<int()>& ModeSource() {
    static std::function<int()> source;
    return source;
}

template <size_t N>
int IndexOf(const std::array<std::string_view, N>& list, std::string_view s) {
    auto it = std::find(list.begin(), list.end(), s);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <class List>
void Append(std::vector<std::string_view>& out, const List& list) {
    out.insert(out.end(), list.begin(), list.end());
}

}  // namespace

void 文字::Bind战役模式(std::function<int()> source) {
    ModeSource() = std::move(source);
}

int 文字::当前战役模式() {
    return ModeSource() ? ModeSource()() : 0;
}

int 文字::战役序号(std::string_view str) {
    int p = IndexOf(自由征服, str);
    if (p >= 0) return p + 1;
    // IndexOf gives -1 for a missing name, so 100 here means not found, while the first entry
    // gives 101. Lists are tried in order, and a name present in two gets the earlier list's id.
    int a = IndexOf(蜀汉战役, str) + 101;
    if (a != 100) return a;
    a = IndexOf(曹魏战役, str) + 201;
    if (a != 200) return a;
    // A name found nowhere ends as 300, which 战役名 turns into "".
    return IndexOf(天道试炼, str) + 301;
}

std::string 文字::战役表(int n) {
    if (n == -1) n = 当前战役模式();
    // Values up to 100 are taken as a mode, larger ones as a map id: 205 gives mode 2.
    int mode = n <= 100 ? n : n / 100;
    if (mode < 0 || mode >= static_cast<int>(模式名.size())) return "";
    return std::string(模式名[mode]);
}

文字::Texts 文字::关卡表() {
    return 关卡表(当前战役模式());
}

文字::Texts 文字::关卡表(int mode) {
    switch (mode) {
        case 0:
            return 自由征服;
        case 1:
            return 蜀汉战役;
        case 2:
            return 曹魏战役;
        case 3:
            return 天道试炼;
        default:
            return {};
    }
}

int 文字::GetMapExp(int id) {
    int mode = id / 100;
    int position = id % 100;
    std::span<const int> list;
    int beyond = 0;
    switch (mode) {
        case 0:
            list = 自由难度, beyond = 15;
            break;
        case 1:
            list = 蜀汉难度, beyond = 15;
            break;
        case 2:
            list = 曹魏难度, beyond = 20;
            break;
        default:
            return 0;
    }
    // Position 0 (100, 200) and negative numbers name no map.
    if (position <= 0) return 0;
    // Positions past the end of the list share the mode's fallback value instead of giving 0.
    if (position > static_cast<int>(list.size())) return beyond;
    return list[position - 1];
}

std::string_view 文字::战役名(int id) {
    if (id <= 0) return "";
    Texts list = 关卡表(id / 100);
    int position = id % 100;
    // An unknown mode yields an empty list, so id 450 fails here too.
    if (position <= 0 || position > static_cast<int>(list.size())) return "";
    return list[position - 1];
}

// Zero-based, unlike the positions inside map ids; -1 when the name is absent.
int 文字::将序(std::string_view name) {
    return IndexOf(将名, name);
}

std::vector<std::string_view> 文字::AllTexts() {
    std::vector<std::string_view> out;
    Append(out, 教程);
    Append(out, 蜀汉战役);
    Append(out, 曹魏战役);
    Append(out, 自由征服);
    Append(out, 天道试炼);
    Append(out, 能力);
    Append(out, building);
    Append(out, building1);
    Append(out, 庆典名);
    Append(out, 地形);
    Append(out, 兵种);
    Append(out, 将名);
    Append(out, 模式名);
    Append(out, Tool::digits);
    Append(out, Tool::units);
    out.push_back("万");
    out.push_back("亿");
    Append(out, 难度等级::Texts());
    return out;
}

}  // namespace fh
