/*
 * Turns career totals into Chinese text: two helpers format game time and real time, and 生涯Desc
 * joins them with the counters into one paragraph.
 */
#include "records/experience_records.h"

#include "records/tool.h"

namespace fh {

std::string 生涯SToY(int t) {
    if (t < 5) return "0月";
    // Five units make a month and sixty a year: t = 130 gives "2年2月", and t = 120 gives just "2年".
    const int m = (t / 5) % 12;
    std::string s;
    if (t >= 60) {
        s = std::to_string(t / 60) + "年";
        if (m == 0) return s;
    }
    return s + std::to_string(m) + "月";
}

std::string 生涯SToH(int t) {
    if (t <= 0) return "0秒";
    std::string s;
    // Parts that are zero are skipped, so 3605 gives "1小时5秒"; the early return above keeps the
    // result from being empty.
    if (t >= 3600) s = std::to_string(t / 3600) + "小时";
    if (t % 3600 >= 60) s += std::to_string((t % 3600) / 60) + "分";
    if (t % 60 != 0) s += std::to_string(t % 60) + "秒";
    return s;
}

std::string 生涯Desc(const 生涯Data& d) {
    std::string s =
        "    在历次征战中, 您一共在战场上度过了" + 生涯SToY(d.游戏t) + ", 实际时间" + 生涯SToH(d.实际t) +
        ". 获得领袖" + std::to_string(d.person) + "位, 获得经验" + Tool::显示(d.exp) + "; 有效命令" +
        Tool::显示(d.操作) + "次, 建造建筑" + Tool::显示(d.建筑) + "次, 总杀伤" +
        Tool::显示(static_cast<int64_t>(d.killX + d.sk_killX)) + ", 总伤亡" +
        Tool::显示(static_cast<int64_t>(d.deadX + d.tr_deadX)) + ". 灭国" + Tool::Convert(d.灭国) + ", 破城" +
        Tool::Convert(d.攻破) + ", 被破" + Tool::Convert(d.沦陷) + ". ";
    if (d.天道 > 0) s += "最高通关天道试炼" + std::to_string(d.天道) + "重天.";
    return s;
}

}  // namespace fh
