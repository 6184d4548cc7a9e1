/*
 * Holds the parts of the preference store that need no template: the shared instance, the joining
 * of field keys and the strict parsing of stored dates.
 */
#include "records/prefs_store.h"

#include <charconv>

namespace fh {

PrefsDataMgr& PrefsDataMgr::Instance() {
    static PrefsDataMgr instance;
    return instance;
}

std::string PrefsDataMgr::FieldKey(std::string_view keyName, std::string_view className,
                                   std::string_view typeName, std::string_view fieldName) {
    std::string k;
    // The extra 3 is for the underscores.
    k.reserve(keyName.size() + className.size() + typeName.size() + fieldName.size() + 3);
    k.append(keyName).append("_").append(className).append("_").append(typeName).append("_").append(
        fieldName);
    return k;
}

// "ticks:kind", as Value writes a date.
bool PrefsDataMgr::ParseDate(const std::string& s, DateTime& v) {
    size_t colon = s.find(':');
    if (colon == std::string::npos) return false;
    int64_t ticks = 0;
    int kind = 0;
    const char* end = s.data() + s.size();
    // from_chars stops quietly at the first character it can't use, so the end pointers are
    // checked too: "12x:1" yields 12 but is refused.
    auto a = std::from_chars(s.data(), s.data() + colon, ticks);
    auto b = std::from_chars(s.data() + colon + 1, end, kind);
    if (a.ec != std::errc() || a.ptr != s.data() + colon || b.ec != std::errc() || b.ptr != end) return false;
    if (ticks < 0 || ticks > DateTime::kMaxTicks || kind < 0 || kind > 2) return false;
    // Assigned only after every check, so a refused text leaves v untouched.
    v = DateTime{ticks, static_cast<uint8_t>(kind)};
    return true;
}

}  // namespace fh
