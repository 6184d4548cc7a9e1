#pragma once
// The dictionary type of every saved keyed collection. It keeps the class library's enumeration order:
// entries sit in slots in the order they were added, a removed entry's slot is freed, and the next added
// entry takes the most recently freed slot. Saved files store the entries in that order, and a load adds
// them back in it, so the order survives a save and a load. Keys are found through a hash index, so
// loading a large dictionary stays linear.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/record.h"

namespace fh {

namespace detail {

// Hashes a dictionary key: texts by their characters, other keys by the standard hash.
struct DictKeyHash {
    size_t operator()(const Str& s) const { return std::hash<std::string_view>()(s.str()); }
    template <class K>
    size_t operator()(const K& k) const {
        return std::hash<K>()(k);
    }
};

template <class K>
concept HashableKey = std::is_same_v<K, Str> || requires(const K& k) {
    std::hash<K>()(k);
};

struct NoIndex {};

}  // namespace detail

template <class K, class V>
class SerizlizerDictionary {
  public:
    using key_type = K;
    using mapped_type = V;

    int Count() const { return count_ - freeCount_; }
    // Number of changes made (stored as "Version").
    int Version() const { return version_; }
    // The size of the class library's hash table for this history (stored as "HashSize"): 0 until the
    // first entry, then a prime at least the number of slots; a load keeps the size the file gives.
    int HashSize() const { return hashSize_; }

    bool ContainsKey(const K& k) const { return Find(k) >= 0; }

    // Adds a new key; false (and no change) when the key is present already.
    bool Add(const K& k, V v) {
        if (Find(k) >= 0) return false;
        Insert(k, std::move(v));
        return true;
    }
    // Sets the value of a key, adding it when absent.
    void Set(const K& k, V v) {
        int i = Find(k);
        if (i >= 0) {
            slots_[i].value = std::move(v);
            Bump();
        } else {
            Insert(k, std::move(v));
        }
    }
    bool Remove(const K& k) {
        int i = Find(k);
        if (i < 0) return false;
        if constexpr (kIndexed) index_.erase(slots_[i].key);
        slots_[i].used = false;
        slots_[i].key = K{};
        slots_[i].value = V{};
        slots_[i].nextFree = freeList_;
        freeList_ = i;
        ++freeCount_;
        Bump();
        return true;
    }
    void Clear() {
        if (count_ > 0) {
            slots_.clear();
            if constexpr (kIndexed) index_.clear();
            count_ = 0;
            freeList_ = -1;
            freeCount_ = 0;
            Bump();
        }
    }
    // Pointer to the value, or null when the key is absent.
    V* TryGet(const K& k) {
        int i = Find(k);
        return i >= 0 ? &slots_[i].value : nullptr;
    }
    const V* TryGet(const K& k) const {
        int i = Find(k);
        return i >= 0 ? &slots_[i].value : nullptr;
    }
    // The value, or V{} when absent.
    V Get(const K& k) const {
        const V* v = TryGet(k);
        return v ? *v : V{};
    }

    // Calls f(key, value) for each entry in enumeration order.
    template <class F>
    void ForEach(F&& f) const {
        for (int i = 0; i < count_; ++i)
            if (slots_[i].used) f(slots_[i].key, slots_[i].value);
    }
    template <class F>
    void ForEachMut(F&& f) {
        for (int i = 0; i < count_; ++i)
            if (slots_[i].used) f(slots_[i].key, slots_[i].value);
    }
    std::vector<std::pair<K, V>> Entries() const {
        std::vector<std::pair<K, V>> out;
        out.reserve(Count());
        ForEach([&](const K& k, const V& v) { out.emplace_back(k, v); });
        return out;
    }
    std::vector<K> Keys() const {
        std::vector<K> out;
        ForEach([&](const K& k, const V&) { out.push_back(k); });
        return out;
    }

    // Rebuilds the dictionary with its entries in ascending key order.
    void SortByKey() {
        auto e = Entries();
        std::stable_sort(e.begin(), e.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Clear();
        for (auto& [k, v] : e) Insert(k, std::move(v));
    }

    // For the loader: restores the stored change counter.
    void SetVersion(int v) { version_ = v; }
    // For the loader, before the entries: the stored table size, which the class library keeps on a load
    // and grows from only once the loaded and added entries fill it.
    void SetHashSize(int h) { hashSize_ = h; }

  private:
    struct Slot {
        K key{};
        V value{};
        bool used = false;
        int nextFree = -1;
    };

    static constexpr bool kIndexed = detail::HashableKey<K>;

    // The counter wraps as the class library's does; a stored counter may stand at the top already.
    void Bump() { version_ = static_cast<int>(static_cast<unsigned>(version_) + 1u); }
    int Find(const K& k) const {
        if constexpr (kIndexed) {
            auto it = index_.find(k);
            return it == index_.end() ? -1 : it->second;
        } else {
            for (int i = 0; i < count_; ++i)
                if (slots_[i].used && slots_[i].key == k) return i;
            return -1;
        }
    }
    void Insert(const K& k, V v) {
        int i;
        if (freeCount_ > 0) {
            i = freeList_;
            freeList_ = slots_[i].nextFree;
            --freeCount_;
        } else {
            if (hashSize_ == 0)
                hashSize_ = NextPrime(0);
            else if (count_ == hashSize_)
                hashSize_ = NextPrime(2 * count_);
            i = count_++;
            slots_.resize(count_);
        }
        slots_[i].key = k;
        slots_[i].value = std::move(v);
        slots_[i].used = true;
        if constexpr (kIndexed) index_.emplace(k, i);
        slots_[i].nextFree = -1;
        Bump();
    }
    // The class library's prime sizes for its hash tables.
    static int NextPrime(int min) {
        static const int primes[] = {3,      7,      11,     17,     23,     29,     37,     47,     59,
                                     71,     89,     107,    131,    163,    197,    239,    293,    353,
                                     431,    521,    631,    761,    919,    1103,   1327,   1597,   1931,
                                     2333,   2801,   3371,   4049,   4861,   5839,   7013,   8419,   10103,
                                     12143,  14591,  17519,  21023,  25229,  30293,  36353,  43627,  52361,
                                     62851,  75431,  90523,  108631, 130363, 156437, 187751, 225307, 270371,
                                     324449, 389357, 467237, 560689, 672827, 807403, 968897, 1162687};
        for (int p : primes)
            if (p >= min) return p;
        for (int c = min | 1;; c += 2) {
            bool prime = true;
            for (int d = 3; d * d <= c; d += 2)
                if (c % d == 0) {
                    prime = false;
                    break;
                }
            if (prime && (c - 1) % 101 != 0) return c;
        }
    }

    std::vector<Slot> slots_;
    std::conditional_t<kIndexed, std::unordered_map<K, int, detail::DictKeyHash>, detail::NoIndex> index_;
    int count_ = 0;
    int freeList_ = -1;
    int freeCount_ = 0;
    int version_ = 0;
    int hashSize_ = 0;
};

template <class K, class V>
using Dict = Ref<SerizlizerDictionary<K, V>>;

}  // namespace fh
