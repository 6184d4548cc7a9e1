#pragma once
// Memory for the objects one load makes: carved in order from large blocks, so that a load of ten thousand
// records costs a few allocations instead of one per record, and the records sit next to each other.
// The objects outlive the load: each block counts the objects still in it and is freed with its last one,
// so a record kept from an old load holds on to one block at most.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace fh::nrbf {

class Arena {
  public:
    Arena() = default;
    ~Arena() { Retire(); }
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // n bytes aligned to 8.
    void* Allocate(size_t n) {
        size_t need = kHeader + ((n + 7) & ~size_t(7));
        if (static_cast<size_t>(end_ - next_) < need) [[unlikely]] {
            if (need > kBlockBytes / 4) return Alone(need);
            Retire();
            Start(kBlockBytes);
        }
        char* p = next_;
        next_ += need;
        ++made_;
        *reinterpret_cast<Block**>(p) = block_;
        return p + kHeader;
    }

    // Frees nothing until the last object of p's block goes. Safe from any thread.
    static void Deallocate(void* p) {
        Block* b = *reinterpret_cast<Block**>(static_cast<char*>(p) - kHeader);
        if (b->live.fetch_sub(1, std::memory_order_acq_rel) == 1) Free(b);
    }

  private:
    struct Block {
        std::atomic<int64_t> live;
    };
    static constexpr size_t kHeader = 8;
    static constexpr size_t kBlockBytes = 64 << 10;
    // While the arena carves a block it counts what it made there without atomics; the block's count holds
    // this bias meanwhile, so frees during the load never reach zero.
    static constexpr int64_t kCarving = int64_t(1) << 40;

    static Block* NewBlock(size_t bytes) {
        void* m = std::malloc(sizeof(Block) + bytes);
        if (!m) throw std::bad_alloc();
        return new (m) Block{kCarving};
    }
    static void Free(Block* b) {
        b->~Block();
        std::free(b);
    }

    void Start(size_t bytes) {
        block_ = NewBlock(bytes);
        next_ = reinterpret_cast<char*>(block_ + 1);
        end_ = next_ + bytes;
        made_ = 0;
    }

    // Hands the current block over to its objects.
    void Retire() {
        if (!block_) return;
        if (block_->live.fetch_add(made_ - kCarving, std::memory_order_acq_rel) + made_ - kCarving == 0)
            Free(block_);
        block_ = nullptr;
        next_ = end_ = nullptr;
        made_ = 0;
    }

    // A large object gets a block of its own.
    void* Alone(size_t need) {
        Block* b = NewBlock(need);
        b->live.store(1, std::memory_order_relaxed);
        char* p = reinterpret_cast<char*>(b + 1);
        *reinterpret_cast<Block**>(p) = b;
        return p + kHeader;
    }

    Block* block_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    int64_t made_ = 0;
};

// The allocator std::allocate_shared needs; the control block keeps a copy, which only frees.
template <class T>
struct ArenaAllocator {
    using value_type = T;
    static_assert(alignof(T) <= 8, "the arena aligns to 8");

    explicit ArenaAllocator(Arena& a) : arena(&a) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& o) : arena(o.arena) {}

    T* allocate(size_t n) { return static_cast<T*>(arena->Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t) { Arena::Deallocate(p); }

    template <class U>
    bool operator==(const ArenaAllocator<U>& o) const {
        return arena == o.arena;
    }

    Arena* arena;
};

}  // namespace fh::nrbf
