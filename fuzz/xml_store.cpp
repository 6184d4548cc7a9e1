// Feeds arbitrary text to the XML store's reader with the profile's settings record, which holds
// numbers, flags, a nested record, a list and a date.
#include "records/xml_store.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/player_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto set = fh::xml::FromDocument<fh::SetData>(text);
    if (set) (void)fh::xml::ToDocument(set.value());
    return 0;
}
