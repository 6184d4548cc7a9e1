#include "engine/core/log.h"
#include "records/battle_records.h"
#include "records/binary_data_mgr.h"

namespace fh {

void SaveGame::作废存档() {
    auto& mgr = BinaryDataMgr::Instance();
    auto sg = mgr.Load<SaveGame>(kSlot);
    if (!sg) {
        // A save that cannot be read is never offered; leave its bytes alone.
        Log::Warn("存档错误：" + sg.message());
        return;
    }
    if (!*sg) return;
    (*sg)->作废 = true;
    if (auto r = mgr.Save(*sg, kSlot, ""); !r) Log::Error("存档作废失败：" + r.message());
}

}  // namespace fh
