#pragma once
// The saved-file codec: records to bytes and back.
//
//     std::vector<uint8_t> bytes = fh::nrbf::Write(profile);            // Ref<PlayerData>
//     Result<Ref<PlayerData>> back = fh::nrbf::Read<PlayerData>(bytes);  // an error value when damaged
//
// WriteRoot/ReadRoot take any stored reference kind as the root (a List, an Arr, a Dict). Parse (model.h)
// gives the generic object model without binding it.

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "records/nrbf/bind.h"
#include "records/nrbf/decode.h"
#include "records/nrbf/model.h"
#include "records/nrbf/write.h"

namespace fh::nrbf {

// An empty vector for a null root: there is nothing to store.
template <class H>
std::vector<uint8_t> WriteRoot(const H& root) {
    return Writer().Run(root);
}

template <class T>
std::vector<uint8_t> Write(const Ref<T>& root) {
    return WriteRoot(root);
}

namespace detail {
// The last stream's model on this thread: the next read builds in its tables.
inline Graph& SpareGraph() {
    thread_local Graph g;
    return g;
}
}  // namespace detail

// The general reader: the whole model first, then the binding. It takes every sound stream, and its
// errors say what is wrong.
template <class H>
Result<H> ParseAndBind(std::span<const uint8_t> data) {
    auto g = ParseInPlace(data, {}, std::move(detail::SpareGraph()));
    if (!g) return g.error();
    Result<H> out = Binder(*g).Root<H>();
    g->Clear();
    detail::SpareGraph() = std::move(*g);
    return out;
}

// A stream of the writer's own shape is read in one pass (decode.h); any other, or a damaged one, by the
// general reader, which gives the answer.
template <class H>
Result<H> ReadRoot(std::span<const uint8_t> data) {
    {
        H out{};
        if (Decoder(data).Run(out)) return out;
    }
    return ParseAndBind<H>(data);
}

// A damaged stream gives ErrorCode::invalid; a sound one whose root is not a T gives ErrorCode::missing.
template <class T>
Result<Ref<T>> Read(std::span<const uint8_t> data) {
    return ReadRoot<Ref<T>>(data);
}

template <class T>
Result<Ref<T>> Read(std::string_view data) {
    return Read<T>(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

}  // namespace fh::nrbf
