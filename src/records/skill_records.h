#pragma once
// The saved records of the skill system: a skill, its effects and its conditions. Their meaning (what
// each code does) belongs to the game's skill rules; here they are data with their constructors and copies.

#include "records/record.h"

namespace fh {

struct 效果 {
    static constexpr const char* kClass = "效果";
    int id = 0;
    bool 百分比 = false;
    List<float> l = List<float>::New();

    效果() = default;
    效果(int id_, bool 百分比_, std::initializer_list<float> v) : id(id_), 百分比(百分比_), l(List<float>::New(v)) {}
    效果(int id_, bool 百分比_, std::vector<float> v) : id(id_), 百分比(百分比_), l(List<float>::New(std::move(v))) {}

    Ref<效果> DeepCopy() const {
        auto c = New<效果>();
        c->id = id;
        c->百分比 = 百分比;
        c->l = l ? List<float>::New(*l) : List<float>();
        return c;
    }
    static List<Ref<效果>> DeepCopy(const List<Ref<效果>>& xs) {
        auto out = List<Ref<效果>>::New();
        if (xs)
            for (auto& x : *xs) out->push_back(x ? x->DeepCopy() : nullptr);
        return out;
    }

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("百分比", 百分比);
        f("l", l);
    }
};

struct 条件 {
    static constexpr const char* kClass = "条件";
    int id = 0;
    bool 正 = true;
    int x1 = 0;
    int x2 = 0;

    条件() = default;
    条件(int id_, bool 正_, int x1_, int x2_) : id(id_), 正(正_), x1(x1_), x2(x2_) {}

    Ref<条件> DeepCopy() const { return New<条件>(id, 正, x1, x2); }
    static List<Ref<条件>> DeepCopy(const List<Ref<条件>>& xs) {
        auto out = List<Ref<条件>>::New();
        if (xs)
            for (auto& x : *xs) out->push_back(x ? x->DeepCopy() : nullptr);
        return out;
    }

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("正", 正);
        f("x1", x1);
        f("x2", x2);
    }
};

struct 技能 {
    static constexpr const char* kClass = "技能";
    int id = 0;
    int lv = 1;
    List<Ref<效果>> 效果s = List<Ref<效果>>::New();
    List<Ref<条件>> 条件s = List<Ref<条件>>::New();
    float x = 0;

    技能() = default;
    // One effect (required) and at most one condition, both copied.
    技能(int id_, float x_, const Ref<效果>& xg, const Ref<条件>& tj) : id(id_), x(x_) {
        if (xg) 效果s->push_back(xg->DeepCopy());
        if (tj) 条件s->push_back(tj->DeepCopy());
    }
    技能(int id_, float x_, const List<Ref<效果>>& xgs, const List<Ref<条件>>& tjs)
        : id(id_), 效果s(效果::DeepCopy(xgs)), 条件s(tjs ? 条件::DeepCopy(tjs) : List<Ref<条件>>::New()), x(x_) {}

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("lv", lv);
        f("效果s", 效果s);
        f("条件s", 条件s);
        f("x", x);
    }
};

}  // namespace fh
