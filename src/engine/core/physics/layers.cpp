/*
 * Gives layer names their indexes in order of first use and keeps a symmetric matrix of which
 * layers collide, one mask per layer.
 */
#include "engine/core/physics/layers.h"

#include <stdexcept>

namespace fh::physics {

Layers::Layers() {
    sees_.fill(kAllLayers);
    // Registered first, so Default is 0 and UI is 1.
    Id("Default");
    Id("UI");
}

int Layers::Id(std::string_view name) {
    if (auto found = Find(name)) return *found;
    if (names_.size() >= kMaxLayers) {
        throw std::length_error("too many physics layers: cannot add \"" + std::string(name) + "\"");
    }
    names_.emplace_back(name);
    return static_cast<int>(names_.size()) - 1;
}

std::optional<int> Layers::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string_view Layers::Name(int layer) const {
    if (layer < 0 || layer >= count()) return {};
    return names_[static_cast<size_t>(layer)];
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view n : names) mask |= Bit(Id(n));
    return mask;
}

// The range is kMaxLayers, not count(), so a pair can be set before its layers are named. version_
// goes up even when the bits stay the same.
void Layers::SetCollides(int a, int b, bool collides) {
    if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return;
    ++version_;
    if (collides) {
        sees_[a] |= Bit(b);
        sees_[b] |= Bit(a);
    } else {
        sees_[a] &= ~Bit(b);
        sees_[b] &= ~Bit(a);
    }
}

}  // namespace fh::physics
