#include "ui/ReadableColour.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace lz::ui {
namespace {

double Channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) + 0.0722 * Channel(rgb.blueF());
}

// Moves the lightness of hue towards black or white until it reads on background; false
// when even the end of that way does not.
bool Readable(const QColor& background, const QColor& hue, bool lighter, QColor& out) {
    const QColor hsl = hue.toHsl();
    const float start = hsl.lightnessF();
    constexpr int kSteps = 100;
    for (int step = 0; step <= kSteps; ++step) {
        const float lightness =
            lighter ? start + (1.0f - start) * step / kSteps : start * (1.0f - float(step) / kSteps);
        const QColor candidate = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (ContrastRatio(candidate, background) >= kReadableContrast) {
            out = candidate;
            return true;
        }
    }
    return false;
}

// Keeps a widget's text colour readable on its background as the palette changes.
class ColourKeeper : public QObject {
public:
    ColourKeeper(QWidget* widget, const QColor& hue) : QObject(widget), widget_(widget), hue_(hue) {
        widget->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::PaletteChange) Apply();
        return false;
    }

private:
    void Apply() {
        QPalette palette = widget_->palette();
        const QColor colour = ReadableOn(palette.color(widget_->backgroundRole()), hue_);
        // Setting the palette raises another palette change; an equal colour ends there.
        if (palette.color(widget_->foregroundRole()) == colour) return;
        palette.setColor(widget_->foregroundRole(), colour);
        widget_->setPalette(palette);
    }

    QWidget* widget_;
    QColor hue_;
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& hue) {
    // Darker on a light background first, lighter on a dark one; black or white always
    // reads on one of the two ways.
    const bool lightBackground = Luminance(background) > 0.18;
    QColor out;
    if (Readable(background, hue, !lightBackground, out) || Readable(background, hue, lightBackground, out))
        return out;
    return ContrastRatio(Qt::black, background) > ContrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                       : QColor(Qt::white);
}

void ShowTextInColour(QWidget* widget, const QColor& hue) {
    new ColourKeeper(widget, hue);
}

}  // namespace lz::ui
