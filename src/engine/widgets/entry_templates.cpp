/*
 * Keeps factories by path and builds widgets under a given parent by looking the path up.
 * Registering a path again replaces its factory, and an unknown path logs a warning and yields
 * null.
 */
#include "engine/widgets/entry_templates.h"

#include <map>

#include "engine/core/log.h"

namespace fh::widgets {
namespace {

std::map<std::string, EntryTemplates::Factory, std::less<>>& Registry() {
    static std::map<std::string, EntryTemplates::Factory, std::less<>> registry;
    return registry;
}

}  // namespace

void EntryTemplates::Register(std::string_view path, Factory factory) {
    // An empty factory is ignored and leaves an earlier one in place, so Instantiate can call what
    // it finds unchecked.
    if (!factory) return;
    Registry()[std::string(path)] = std::move(factory);
}

bool EntryTemplates::Has(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

Widget* EntryTemplates::Instantiate(std::string_view path, Widget& parent) {
    const auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Warn("没有这个界面模板: " + std::string(path));
        return nullptr;
    }
    const Factory factory = it->second;  // the factory may register others
    return factory(parent);
}

void EntryTemplates::Unregister(std::string_view path) {
    const auto it = Registry().find(path);
    if (it != Registry().end()) Registry().erase(it);
}

}  // namespace fh::widgets
