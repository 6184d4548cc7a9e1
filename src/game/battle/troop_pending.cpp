// Stand-ins for rules the troops call that their owners have not landed yet. Each is a weak definition,
// so the owner's own definition replaces it at link time without an edit here; delete an entry once its
// owner's file defines it.

#include <string>

#include "game/battle/global.h"

#define FH_PENDING [[gnu::weak]]

namespace fh {

// ---- floating_text.cpp (E) ----
FH_PENDING void 全局::漂浮文字(const std::string& s, Vec3 point, float y, float life) {
    (void)s, (void)point, (void)y, (void)life;
}
FH_PENDING void 全局::漂浮系数(const std::string& s, Vec3 point, bool 暴击, float y, float life) {
    (void)s, (void)point, (void)暴击, (void)y, (void)life;
}
FH_PENDING void 全局::漂浮地形伤(const std::string& s, Vec3 point, Color color, float y, float life) {
    (void)s, (void)point, (void)color, (void)y, (void)life;
}

}  // namespace fh
