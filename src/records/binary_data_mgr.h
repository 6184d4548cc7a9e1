#pragma once
// The file gateway: the one place where saved records become files under the private data folder's
// "Data/" and back. Nothing is cached; every caller loads, changes and saves at once.
//
// Save writes a temporary file and renames it over the old one, so a failed save leaves the old file
// whole. Load tells a missing file (no record, and the log line "不存在" + path) from a damaged one (an
// error value with the reason), so no caller takes a damaged profile for a missing one and saves over it.

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/result.h"
#include "records/nrbf/nrbf.h"
#include "records/record.h"

namespace fh {

class BinaryDataMgr {
  public:
    static constexpr const char* kExtension = ".qbxw";

    static BinaryDataMgr& Instance();
    // Loads no table: the game ships none.
    void InitData() {}

    // The package's row tables: package data folder + "/Binary/".
    static std::string DATA_BINARY_PATH();
    // The private data folder + "/Data/", ending in exactly one "/". Read at every call, so a change of
    // data folder (--data-dir, tests) takes effect at once.
    static std::string SAVE_PATH();
    // SAVE_PATH() + fileName + ".qbxw"; fileName may hold sub-folders.
    static fs::path PathOf(std::string_view fileName);

    // Writes `obj` as SAVE_PATH + 中间 + fileName + ".qbxw", creating the folders. 中间 is "" or a
    // relative folder path ending in "/".
    template <RecordType T>
    Result<void> Save(const Ref<T>& obj, std::string_view fileName, std::string_view 中间 = "") {
        if (!obj) return Err("没有可保存的数据：" + std::string(fileName));
        // The bytes stay in the writer's block, which the next file reuses: no copy, no fresh pages.
        nrbf::Writer writer;
        const std::span<const uint8_t> bytes = writer.Bytes(obj);
        return SaveBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         fileName, 中间);
    }

    // The stored root as a T. Null when the file is missing (logged) or holds a root of another class;
    // an error when the file cannot be read or is damaged.
    template <RecordType T>
    Result<Ref<T>> Load(std::string_view fileName) {
        ReadBuffer buffer;
        auto found = LoadBytesInto(fileName, buffer.bytes);
        if (!found) return found.error();
        if (!*found) return Ref<T>();
        auto root = nrbf::Read<T>(buffer.bytes);
        if (!root) {
            if (root.code() == ErrorCode::missing) return Ref<T>();  // a root of another class
            return Err("文件已损坏：" + PathOf(fileName).string() + "（" + root.message() + "）",
                       ErrorCode::invalid);
        }
        return std::move(root).value();
    }

    // The raw bytes behind Save and Load.
    Result<void> SaveBytes(std::string_view bytes, std::string_view fileName, std::string_view 中间 = "");
    // The file's bytes; none when it is missing (logged as "不存在" + path).
    Result<std::optional<std::string>> LoadBytes(std::string_view fileName);
    // The same into `into`: false when the file is missing.
    Result<bool> LoadBytesInto(std::string_view fileName, std::string& into);

    // Row tables loaded by container class name; the game loads none.
    std::map<std::string, std::shared_ptr<void>> tableDic;

  private:
    BinaryDataMgr() = default;

    // The bytes of the last file loaded on this thread keep their memory for the next load (a profile
    // is loaded at every use); a load inside a load gets a buffer of its own.
    class ReadBuffer {
      public:
        ReadBuffer();
        ~ReadBuffer();
        ReadBuffer(const ReadBuffer&) = delete;
        ReadBuffer& operator=(const ReadBuffer&) = delete;
        std::string bytes;

      private:
        bool spare_ = false;
    };
};

}  // namespace fh
