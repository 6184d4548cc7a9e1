#pragma once
// A list of handlers, like a button's click actions: screens add, remove all and re-bind them, and a
// handler may re-bind the list while it runs.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace fh::widgets {

template <class... Args>
class Action {
  public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Fn fn) {
        if (!fn) return 0;
        listeners_.push_back({++last_id_, std::move(fn)});
        return last_id_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // Replaces every handler with this one.
    int Bind(Fn fn) {
        RemoveAllListeners();
        return AddListener(std::move(fn));
    }
    // Runs the handlers bound when the call began, in the order they were added.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        const auto snapshot = listeners_;
        for (const auto& e : snapshot) e.fn(args...);
    }
    std::size_t listener_count() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

  private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> listeners_;
    int last_id_ = 0;
};

}  // namespace fh::widgets
