/*
 * Encodes text with libqrencode, paints the dark modules into a grey QImage and returns it as PNG
 * bytes. A failed encoding or a failed save both give the empty string.
 */
#include "sim/QrPng.h"

#include <qrencode.h>

#include <QBuffer>
#include <QImage>
#include <memory>

namespace lz::sim {
namespace {

constexpr int kQuietZoneModules = 4;

struct QrCodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

std::string QrPng(std::string_view text, int moduleSize) {
    // The encoder takes a NUL-terminated string, which a string_view does not promise.
    const std::string terminated(text);
    std::unique_ptr<QRcode, QrCodeFree> code(
        QRcode_encodeString(terminated.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, /*casesensitive=*/1));
    if (!code) return {};

    // A code 21 modules wide at size 6 gives (21 + 8) * 6 = 174 pixels.
    const int side = (code->width + 2 * kQuietZoneModules) * moduleSize;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Bit 0 of each module byte says whether it is dark.
            if ((code->data[y * code->width + x] & 1) == 0) continue;
            const int left = (x + kQuietZoneModules) * moduleSize;
            const int top = (y + kQuietZoneModules) * moduleSize;
            for (int row = top; row < top + moduleSize; ++row) {
                // Rows are fetched one by one because QImage pads each to a multiple of four
                // bytes.
                uchar* line = image.scanLine(row);
                std::fill(line + left, line + left + moduleSize, uchar{0});
            }
        }
    }

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return png.toStdString();
}

}  // namespace lz::sim
