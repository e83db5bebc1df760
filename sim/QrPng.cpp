#include "sim/QrPng.h"

#include <png.h>
#include <qrencode.h>

#include <memory>
#include <vector>

namespace lz::sim {
namespace {

constexpr int kQuietZoneModules = 4;

struct QrCodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// libpng leaves an error through longjmp, which must not cross C++ objects with destructors:
// everything that needs one lives in the caller.
bool WritePng(const std::vector<png_bytep>& rows, int side, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendToString, NoFlush);
    png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string QrPng(std::string_view text, int moduleSize) {
    const std::string terminated(text);
    std::unique_ptr<QRcode, QrCodeFree> code(
        QRcode_encodeString(terminated.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, /*casesensitive=*/1));
    if (!code) return {};

    const int side = (code->width + 2 * kQuietZoneModules) * moduleSize;
    std::vector<unsigned char> pixels(static_cast<size_t>(side) * side, 255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Bit 0 of each module byte says whether it is dark.
            if ((code->data[y * code->width + x] & 1) == 0) continue;
            const int left = (x + kQuietZoneModules) * moduleSize;
            const int top = (y + kQuietZoneModules) * moduleSize;
            for (int row = top; row < top + moduleSize; ++row) {
                std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(row) * side + left, moduleSize, 0);
            }
        }
    }

    std::vector<png_bytep> rows(side);
    for (int row = 0; row < side; ++row) rows[row] = pixels.data() + static_cast<ptrdiff_t>(row) * side;
    std::string png;
    if (!WritePng(rows, side, png)) return {};
    return png;
}

}  // namespace lz::sim
