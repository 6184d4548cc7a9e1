#pragma once
// The game's fixed word lists. Every subsystem reads them by position, and the positions are the ids of
// the things named (attribute index, building kind, terrain kind, troop type, celebration, roster index).
// A map number is game mode × 100 + position in that mode's list + 1.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

struct 文字 {
    using Texts = std::span<const std::string_view>;

    static constexpr std::array<std::string_view, 20> 教程{
        "本关为教程关卡, 将会为您介绍游戏的操作方法, 点击这段文字继续",
        "您初始拥有汉中一城, 将手指从红色的汉中拖向灰色的街亭, 即可从汉中出兵攻打街亭, "
        "这是本游戏最主要的玩法",
        "注意右下角的按钮, 点击可切换单次模式和路线模式; 路线模式中, 在兵力大于最低守军时, "
        "每隔一段时间就会自动沿着玩家规划的路线出兵",
        "在路线模式中, 正向或者反向再次连接两座城市,即可取消它们间的出兵路线",
        "你也可以选取多城, 在路线模式中, 会依次连接沿途所有己方城市; 在单次模式中, "
        "会令沿途所有己方城市向末尾的城市出兵",
        "王冠表示势力领袖所在位置, 领袖所在的城市即为都城, 所在的部队即为亲征. "
        "并可为所处的城市或部队提供额外的战斗力",
        "当领袖所处的城市被攻克, 或所处的部队被消灭后, 领袖会自动转移到最近的己方城市.",
        "当游戏进行30s, 也就是左下角的6个月时, 会进行第一次奖励三选一, 之后每60s一次奖励选择; "
        "奖励仅本局内有效",
        "主动技能需要你先点击选中一个城市, 再点击下方的技能按钮以施放. 注意释放时机, "
        "这些技能可不会自己区分敌我",
        "在玩家参与的一场战斗结束后, 玩家的战损比会短时间浮现在战场位置; "
        "战损比的影响因素包括技能、兵种、城防和一部分随机波动",
        "手指在空白处拖动即可移动地图, 两根手指靠近远离可以缩放地图; 左上角的 + - 按键还可以调整游戏速度; "
        "点击时间按钮可以隐藏或显示其他所有UI",
        "本关您扮演红色的蜀汉势力, 点击左上角外交页签, 可显示各势力与您的关系",
        "点击一个城市可以在右上角显示该城信息, 最右上角的势力信息中, 会显示更详细的势力概况和势力领袖技能; "
        "点击右上剑形标记即可返回游戏",
        "选中城市后可以在城市中建造建筑获得各种效果, 建筑消耗金钱, 并且立即建成生效",
        "左下角的地图名也是设置菜单, 点击后可以保存读取游戏, 调整各类游戏设置",
        "军队在经过地形时可能受损并减速, 但也有一些技能条目可以利用地形获得优势",
        "游戏的目标是攻克所有敌对城市, 利用您卓越的指挥才能征服天下吧, 祝您游戏愉快",
        "在游戏结束后, 你会根据你的实际游戏时间、局内操作次数、游戏难度、游戏的胜负获得奖励, "
        "如果游戏时间太短的话也可能会累积到下局游戏一起结算",
        "在自由征服模式可以选择地图上任意一个势力. 通过天神难度可能获得试炼之匙进入天道试炼, "
        "此模式可获得更多奖励, "
        "胜利时可获得增强领袖的天道印记",
        "游戏愉快, 拜拜～～",
    };

    static constexpr std::array<std::string_view, 13> 蜀汉战役{
        "五丈原遗梦", "黄天当立", "讨伐董卓", "青徐乱战", "火烧新野", "赤壁之战", "西入巴蜀",
        "血战汉中",   "水淹七军", "立誓伐吴", "七擒孟获", "北定中原", "再兴炎汉",
    };
    static constexpr std::array<int, 13> 蜀汉难度{0, 10, 10, 15, 25, 15, 15, 20, 15, 25, 10, 20, 20};
    static constexpr std::array<int, 13> 曹魏难度{15, 20, 20, 20, 20, 35, 20, 20, 20, 25, 35, 25, 30};
    static constexpr std::array<int, 7> 自由难度{20, 20, 20, 15, 15, 10, 10};
    static constexpr std::array<std::string_view, 13> 曹魏战役{
        "陈留举义", "兖州之叛", "奉天讨逆", "东征吕布", "决胜官渡", "漠北荡寇", "赤壁烈焰",
        "平定雍凉", "合肥浴血", "襄樊惊涛", "洛水之誓", "蜀汉降伏", "天命攸归",
    };
    static constexpr std::array<std::string_view, 7> 自由征服{
        "英雄集结", "风诡云谲", "镜花水月", "群雄崛起", "三国鼎立", "逐鹿中原", "大浪淘沙",
    };
    static constexpr std::array<std::string_view, 1> 天道试炼{"混沌世界"};

    static constexpr std::array<std::string_view, 6> 能力{"勇武", "军略", "统御", "智力", "内政", "魅力"};
    static constexpr std::array<std::string_view, 9> building{"无",   "水利", "粮仓", "军营", "校场",
                                                              "城墙", "寺庙", "官府", "市场"};
    static constexpr std::array<std::string_view, 9> building1{
        "无",
        "人口增长+50%",
        "人口上限+50%",
        "兵力上限+5000\r\n并缓慢增加到人口/10",
        "征兵速度+25%",
        "城防回复+50/月\r\n城防上限+2000",
        "ai对此城攻击欲望下降",
        "直辖城市上限+1",
        "税收+50%\r\n建筑花费-20%",
    };
    static constexpr std::array<std::string_view, 4> 庆典名{"无庆典", "丰收庆典", "战争庆典", "国家庆典"};
    static constexpr std::array<std::string_view, 7> 地形{"无", "水", "山", "林", "毒", "雪", "沙"};
    static constexpr std::array<std::string_view, 6> 兵种{"步兵", "骑兵", "弓手", "枪兵", "冲车", "象兵"};
    // The roster; the last one leads a map that leaves the player's faction open.
    static constexpr std::array<std::string_view, 12> 将名{
        "刘备", "曹操", "孙权", "关羽", "张飞", "赵云", "诸葛亮", "司马懿", "周瑜", "吕布", "袁绍", "马超",
    };

    // The names of the game modes 0..3, as 战役表 gives them.
    static constexpr std::array<std::string_view, 4> 模式名{"自由征服", "蜀汉战役", "曹魏战役", "天道试炼"};

    // The map number of a map name; 300 for a name in no list.
    static int 战役序号(std::string_view str);
    // The name of a game mode: -1 the current mode, up to 100 the mode itself, above that a map number.
    static std::string 战役表(int n);
    // The map names of the current game mode; empty (no list) for another mode.
    static Texts 关卡表();
    static Texts 关卡表(int mode);
    // The experience value of a map number.
    static int GetMapExp(int id);
    // The map name of a map number, "" when the number names no map.
    static std::string_view 战役名(int id);
    // The roster index of a name, -1 when it is not a roster name.
    static int 将序(std::string_view name);

    // The current game mode (全局.战役模式) is the battle's; the game manager binds it here at start-up.
    // Unbound, the mode is 0.
    static void Bind战役模式(std::function<int()> source);
    static int 当前战役模式();

    // Every text of these tables, the number formats and the difficulty texts, for the glyph registry.
    static std::vector<std::string_view> AllTexts();
};

}  // namespace fh
