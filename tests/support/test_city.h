#pragma once
// The one way the battle tests make a city; each fixture adds what its own rules need.

#include <cstddef>

#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "game/battle/city.h"
#include "game/battle/global.h"

namespace fh::test {

enum class 城来源 {
    组件,  // a bare 城 on a new object: no body, no colliders
    模板,  // the template "城": body, labels, colliders
};

// A city of owner with 兵力 at pos, given id; listC grows to hold it at that place.
inline 城* 新城(全局& o, 城来源 from, int id, int owner, int 兵力, Vec3 pos) {
    城* c = nullptr;
    if (from == 城来源::模板) {
        c = Templates::Instantiate("城", nullptr, pos)->GetComponent<城>();
    } else {
        GameObject* go = GameObject::Create("城");
        go->SetPosition(pos);
        c = go->AddComponent<城>();
    }
    c->S->id = id;
    c->S->位置x = pos.x;
    c->S->位置y = pos.y;
    c->S->所属 = owner;
    c->S->兵力 = 兵力;
    const auto at = static_cast<size_t>(id);
    if (o.listC.size() <= at) o.listC.resize(at + 1, nullptr);
    o.listC[at] = c;
    return c;
}

// The same with id = the next place in listC.
inline 城* 新城(全局& o, 城来源 from, int owner, int 兵力, Vec3 pos = {}) {
    return 新城(o, from, static_cast<int>(o.listC.size()), owner, 兵力, pos);
}

}  // namespace fh::test
