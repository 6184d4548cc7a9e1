#pragma once
// List entries made by resource path ("UI/条目/提示条目"): a factory builds the entry's widgets under a
// parent and returns the entry's root.

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/widget.h"

namespace fh::widgets {

class EntryTemplates {
  public:
    using Factory = std::function<Widget*(Widget& parent)>;

    // Replaces a factory registered under the same path.
    static void Register(std::string_view path, Factory factory);
    static bool Has(std::string_view path);
    // Builds an entry under the parent; null (and one log line) when the path is not registered.
    static Widget* Instantiate(std::string_view path, Widget& parent);
    static void Unregister(std::string_view path);
};

}  // namespace fh::widgets
