#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh::physics {

using LayerMask = uint32_t;
inline constexpr int kMaxLayers = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Named layers ("Default", "UI", "troop", ...) mapped to bits, and the matrix of which layers see which.
// Every pair of layers collides until told otherwise.
class Layers {
  public:
    Layers();

    // The layer of that name, registered on first use. Throws std::length_error past kMaxLayers names:
    // layer names come from code, so running out is a programming error.
    int Id(std::string_view name);
    std::optional<int> Find(std::string_view name) const;
    // "" for an index that names no layer.
    std::string_view Name(int layer) const;
    int count() const { return static_cast<int>(names_.size()); }

    static LayerMask Bit(int layer) { return LayerMask{1} << layer; }
    // The mask of the named layers; names not registered yet are registered.
    LayerMask Mask(std::initializer_list<std::string_view> names);

    void SetCollides(int a, int b, bool collides);
    bool Collides(int a, int b) const { return InRange(a) && InRange(b) && ((sees_[a] >> b) & 1u); }
    LayerMask Sees(int layer) const { return InRange(layer) ? sees_[layer] : 0; }
    // Counts changes of the matrix, so caches built on it know when to go.
    uint32_t version() const { return version_; }

  private:
    static bool InRange(int layer) { return static_cast<unsigned>(layer) < kMaxLayers; }

    std::vector<std::string> names_;
    std::array<LayerMask, kMaxLayers> sees_;
    uint32_t version_ = 0;
};

}  // namespace fh::physics
