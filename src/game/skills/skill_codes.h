#pragma once
// The codes of effects and conditions, one vocabulary for the catalogue, the texts, the conditions and
// the battle rules. The numbers are stored in saved skills and must never change.

namespace fh {

namespace 效果码 {
enum 码 : int {
    空 = 0,  // the placeholder row of the generic pool
    // City and economy.
    征兵速度 = 1,
    兵力上限 = 2,
    人口增长 = 3,
    人口上限 = 4,
    城市税收 = 5,
    直辖 = 6,  // percent: the penalty beyond the limit of directly ruled cities; flat: that limit
    建筑花费 = 7,
    一次性兵力 = 11,  // retired
    一次性人口 = 12,  // retired
    一次性黄金 = 13,  // retired
    荒废恢复 = 21,
    造成荒废 = 22,
    荒废惩罚 = 23,
    攻占建筑 = 31,  // retired text, still read: a chance of a free building on capture
    攻占兵营 = 32,  // retired text, still read: a chance of a free troop camp on capture
    // Skills, battle and troops.
    技能威力 = 41,
    技能急速 = 42,
    天火范围 = 43,
    主动头 = 44,  // the header of an active skill: visual, life, interval, wind-up
    有兵不败 = 45,
    受技能伤害 = 46,
    战斗力 = 51,
    攻城战斗力 = 52,
    守城战斗力 = 53,
    野战战斗力 = 54,
    地形损耗 = 55,
    移动速度 = 56,
    城防回复 = 57,
    城防效果 = 58,
    城防损耗 = 59,  // retired
    攻城时城防 = 60,
    暴击率 = 61,
    暴击伤害 = 62,
    胜后回复 = 63,
    胜后吸收 = 64,
    损失换金 = 65,
    杀伤换金 = 66,
    // Celebrations, crits, overrides and attributes.
    庆典时长 = 81,
    庆典黄金 = 82,
    庆典系数 = 83,
    赠礼效果 = 84,
    溢出暴击 = 85,
    资源奖励 = 86,
    受暴击率 = 87,
    受暴击伤害 = 88,
    固定战斗力 = 89,
    敌固定战斗力 = 90,
    属性计入 = 91,
    属性效果 = 92,
    敌战斗力上限 = 93,
    // Immediate effects.
    首都变化 = 100,
    城市变化 = 101,
    得黄金 = 102,
    得属性 = 103,
    属性机会 = 104,
    开庆典 = 106,
    免费建筑 = 107,
    技能冷却 = 150,
    奖励时间 = 151,
    范围伤害 = 250,
    范围加减速 = 251,
    范围撤退 = 252,
    城市持续 = 260,  // the seven values of a city tick
    废土 = 261,
    复制技能 = 262,
    停战 = 263,
    // Trial traits and specials.
    霸主 = 264,  // marker
    封锁 = 265,  // marker
    猎犬 = 266,  // the yearly raid
    败后进度 = 267,
    败后奖励 = 268,
    免野战 = 270,
    炎主 = 271,  // marker
    雷主 = 272,  // marker
    孽火 = 273,  // marker
    疫主 = 274,  // marker
    守城退敌 = 401,
    野战秒杀 = 402,
    攻陷撤退 = 403,  // retired
    接管城市 = 404,
    城破逃亡 = 405,
    歼敌减冷却 = 406,    // retired
    攻陷募兵 = 407,      // retired
    歼敌得金 = 408,      // retired
    必定暴击 = 409,      // retired
    攻陷加快奖励 = 410,  // retired
    城破伤敌 = 411,      // retired
    驱逐人口 = 412,
    // Retired active skills, kept for their texts.
    旧天火 = 501,
    旧瘟疫 = 502,
    旧雷霆 = 503,
    旧业火 = 504,
    旧赐福 = 551,
    旧天禄 = 552,
    旧破军 = 553,
    旧迷魂 = 554,
};
}  // namespace 效果码

namespace 条件码 {
enum 码 : int {
    总是 = 0,
    城数 = 1,  // cities owned, capped
    月数 = 2,  // months elapsed, capped
    城数门槛 = 3,
    时间门槛 = 4,
    城数比 = 5,
    每城均分 = 6,
    有建筑 = 7,  // the city has a building of a kind
    建筑种类 = 8,
    我方地形 = 11,
    敌方地形 = 12,
    城数领先 = 13,
    领先门槛 = 14,
    兵种对阵 = 15,
    兵种地形 = 16,
    兵种对地形敌 = 17,
    我方兵种 = 18,
    敌方兵种 = 19,
    所在地形 = 20,
    兵营 = 21,
    战况 = 22,  // siege attack, siege defence, field battle
    势力计数 = 23,
    本城存量 = 24,
    进度计数 = 25,
    领袖属性 = 26,
    部队 = 27,
    敌城存量 = 29,
    敌方势力 = 32,
    庆典 = 40,
    亲征 = 41,
    敌亲征 = 42,
    首都 = 43,
    敌首都 = 44,
    // Triggers: the events that apply a skill's effects once.
    建成建筑 = 50,
    攻占城市 = 51,
    失去城市 = 52,
    开局 = 53,
    立即奖励 = 54,
    每年 = 55,
    亲征歼敌 = 56,
    歼敌 = 57,
    大暴击 = 58,
    灭国 = 59,
    领袖获胜 = 60,
    施放技能 = 61,
    获得技能 = 62,
    主动技能 = 66,  // marks an active skill: 0, so it never counts in a sum
    兵力比较 = 70,
    优势比 = 71,
    战损比 = 72,
    总量幂 = 81,
    概率 = 99,
    城数接近 = 110,
    本城门槛 = 124,
};
}  // namespace 条件码

}  // namespace fh
