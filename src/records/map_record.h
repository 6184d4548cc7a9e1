#pragma once
// A map file: the title, number, player faction, start year, size-penalty base, the cities' records and
// the factions' states a battle starts from.

#include "records/city_records.h"
#include "records/faction_record.h"
#include "records/record.h"

namespace fh {

// The local time now, as the class library's DateTime.Now stores it.
DateTime 当前本地时间();
// The author of a new map: "官方" in a development run (the shipped maps), else "".
Str 新图作者();

struct 战役 {
    static constexpr const char* kClass = "战役";
    Str name = 空串();
    Str author = 新图作者();
    DateTime 创建时间 = 当前本地时间();
    int id = 0;
    int player = 0;
    int 起始时间 = 0;
    float 规模惩罚基数 = 5;
    List<Ref<城Data>> listCd = List<Ref<城Data>>::New();
    List<Ref<国x>> listGx = List<Ref<国x>>::New();

    template <class F>
    void Fields(F&& f) {
        f("name", name);
        f("author", author);
        f("创建时间", 创建时间);
        f("id", id);
        f("player", player);
        f("起始时间", 起始时间);
        f("规模惩罚基数", 规模惩罚基数);
        f("listCd", listCd);
        f("listGx", listGx);
    }
};

}  // namespace fh
