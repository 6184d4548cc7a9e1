#include "game/battle/fog.h"

#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "records/faction_record.h"

namespace fh {

国x* 战争迷雾::g() const {
    return gid_ >= 0 && 全局::O ? 全局::O->Gx(gid_) : nullptr;
}

Vec3 战争迷雾::视野() const {
    // Read on demand, so every reader sees the disc where this frame's leader is.
    if (const 国x* t = g()) {
        if (t->都城 != -1) {
            if (城* c = 城::由id(t->都城)) 中心_ = c->position();
        } else if (兵* b = 兵::由id(t->行在)) {
            中心_ = b->position();
        }
    }
    return 中心_;
}

void 战争迷雾::Update() {
    if (!已开始_) {
        已开始_ = true;
        缩放_ = static_cast<float>(r_) * 2.f / 3.f;
    }
    (void)视野();
}

void 战争迷雾::开启(国x* t) {
    显示_ = true;
    r_ = 14;
    gid_ = t ? t->id : -1;
    // A faction state outside the manager's list cannot be followed safely.
    if (t && g() != t) gid_ = -1;
}

void 战争迷雾::关闭() {
    显示_ = false;
    gid_ = -1;
}

void 战争迷雾::复位() {
    r_ = 12;
    gid_ = -1;
    显示_ = false;
    已开始_ = false;
    缩放_ = 0;
    中心_ = {};
}

战争迷雾& 默认迷雾() {
    static 战争迷雾 f;
    return f;
}

void 注册门城模板() {
    if (!Templates::Has("UI/工具/门城"))
        Templates::Register("UI/工具/门城", [](GameObject& go) { go.AddComponent<DoorCity>(); });
}

namespace {
// There before any set-up asks for it; a test that cleared the templates registers it again.
[[maybe_unused]] const bool k门城已注册 = (注册门城模板(), true);
}  // namespace

}  // namespace fh
