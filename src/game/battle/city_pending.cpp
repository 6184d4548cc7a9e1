// Stand-ins for rules the city calls that their owners have not landed yet. Each is a weak definition, so
// the owner's own definition replaces it at link time; delete an entry once its owner's file defines it.

#include "game/battle/city.h"

#define FH_PENDING [[gnu::weak]]

namespace fh {

// ---- the HUD's rules (A3) ----
namespace hudcall {
FH_PENDING bool 城市信息(const std::string& 兵种label, const std::string* 信息) {
    (void)兵种label, (void)信息;
    return false;
}
FH_PENDING void 显示建筑(城& c) {
    (void)c;
}
}  // namespace hudcall

}  // namespace fh
