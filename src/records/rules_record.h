#pragma once
// The rules of one battle, chosen at level selection and kept in the settings.

#include "records/record.h"

namespace fh {

struct ModeX {
    static constexpr const char* kClass = "ModeX";
    int 人口mode = 1;  // population growth model 0..2
    int 地形适应 = 0;
    int 玩家幸运 = 0;
    int ai建筑 = 1;
    int game1 = 0;
    int 动态难度 = 0;
    bool 禁止建筑 = false;
    bool 禁止政策 = true;
    bool 禁止兵种 = true;
    int 时间显示模式 = 0;
    bool 智能补兵 = false;
    int 逃杀模式 = 0;  // poison circle: 0 off, else game seconds

    template <class F>
    void Fields(F&& f) {
        f("人口mode", 人口mode);
        f("地形适应", 地形适应);
        f("玩家幸运", 玩家幸运);
        f("ai建筑", ai建筑);
        f("game1", game1);
        f("动态难度", 动态难度);
        f("禁止建筑", 禁止建筑);
        f("禁止政策", 禁止政策);
        f("禁止兵种", 禁止兵种);
        f("时间显示模式", 时间显示模式);
        f("智能补兵", 智能补兵);
        f("逃杀模式", 逃杀模式);
    }
};

// The one "" string object that fresh records share, as the class library's interned literal does; a
// saved profile then holds it once and refers back to it.
inline Str 空串() {
    static const Str s("");
    return s;
}

}  // namespace fh
