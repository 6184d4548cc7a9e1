// PNG files of the screen: stb_image_write's encoder with zlib's deflate in place of stb's own, which
// spends most of a shot's time searching for matches in a picture made of flat areas.
#include <zlib.h>

#include <cstdlib>
#include <string>

#include "engine/sdl/canvas.h"

namespace {
unsigned char* Deflate(const unsigned char* data, int size, int* outSize, int /*quality*/) {
    z_stream z{};
    // Run lengths only: after the sub filter a screen is mostly runs of zeros, which this finds at
    // several times the speed of a full match search, in files barely larger.
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return nullptr;
    const uLong cap = deflateBound(&z, uLong(size));
    auto* out = static_cast<unsigned char*>(std::malloc(cap));
    if (!out) {
        deflateEnd(&z);
        return nullptr;
    }
    z.next_in = const_cast<unsigned char*>(data);
    z.avail_in = uInt(size);
    z.next_out = out;
    z.avail_out = uInt(cap);
    const int r = deflate(&z, Z_FINISH);
    *outSize = int(z.total_out);
    deflateEnd(&z);
    if (r != Z_STREAM_END) {
        std::free(out);
        return nullptr;
    }
    return out;
}
}  // namespace

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS Deflate
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace fh {

Result<void> WritePng(const fs::path& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4)
        return Err("图像数据无效");
    // One filter for every row: choosing per row costs more than it saves on a screen.
    stbi_write_force_png_filter = 1;
    std::string bytes;
    auto sink = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(sink, &bytes, width, height, 4, rgba.data(), width * 4))
        return Err("PNG 编码失败");
    // The folder must be there: a mistyped path makes no folders.
    return WriteFileAtomic(path, bytes);
}

}  // namespace fh
