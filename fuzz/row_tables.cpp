// Feeds arbitrary bytes to the row-table reader: it must give a table or an error, never crash or
// allocate without bound.
#include "records/row_tables.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto skills = fh::RowTables::Decode<fh::SkillDescContainer, fh::SkillDesc>(bytes);
    (void)skills.ok();
    return 0;
}
