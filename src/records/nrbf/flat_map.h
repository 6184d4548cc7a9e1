#pragma once
// An open-addressing hash map from an integer or pointer key to a 32-bit value: one block of memory for
// all entries, so a stream of ten thousand objects costs a few allocations instead of one per object.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace fh::nrbf {

template <class K, class V>
class FlatMap {
    static_assert(std::is_integral_v<K> || std::is_pointer_v<K>);

  public:
    size_t size() const { return size_; }

    // The value of k, or null.
    const V* Find(K k) const {
        if (slots_.empty()) return nullptr;
        for (size_t i = Home(k);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == k) return &s.value;
        }
    }

    // Inserts k -> v unless k is present. Returns the value held for k and whether it was inserted.
    std::pair<V, bool> Insert(K k, V v) {
        bool fresh;
        Slot& s = Place(k, fresh);
        if (fresh) s.value = v;
        return {s.value, fresh};
    }

    // Sets k -> v, whether or not k is present.
    void Set(K k, V v) {
        bool fresh;
        Place(k, fresh).value = v;
    }

    // Empties the map, keeping its memory.
    void Clear() {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        size_ = 0;
    }

    void Reserve(size_t n) {
        while ((n + 1) * 4 > slots_.size() * 3) Grow();
    }

  private:
    struct Slot {
        K key{};
        V value{};
        bool used = false;
    };

    // The slot of k, taken for it when k is new.
    Slot& Place(K k, bool& fresh) {
        if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
        for (size_t i = Home(k);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            fresh = !s.used;
            if (fresh) {
                s.key = k;
                s.used = true;
                ++size_;
                return s;
            }
            if (s.key == k) return s;
        }
    }

    size_t Home(K k) const {
        uint64_t x;
        if constexpr (std::is_pointer_v<K>)
            x = reinterpret_cast<uintptr_t>(k);
        else
            x = static_cast<uint64_t>(static_cast<std::make_unsigned_t<K>>(k));
        x *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(x >> shift_) & mask_;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        size_t n = old.empty() ? 64 : old.size() * 2;
        slots_.assign(n, Slot{});
        mask_ = n - 1;
        shift_ = 64 - std::countr_zero(n);
        size_ = 0;
        for (const Slot& s : old)
            if (s.used) Insert(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    int shift_ = 64;
    size_t size_ = 0;
};

}  // namespace fh::nrbf
