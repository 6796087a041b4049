/*
 * Keeps a picture as one block of pixels, row after row, with a canvas to draw on and, at a device
 * scale above 1, an extra device layer. SetSize, SetPixels and Assign store the new size first and
 * then resize that layer, so both agree. Device brings the layer up to date before handing it out.
 * Loading from a resource goes through DecodeBmp, which ends in SetPixels.
 */
#include "toolkit/draw/graphics.h"

#include "toolkit/draw/bmp_decode.h"
#include "toolkit/draw/device_layer.h"
#include "toolkit/draw/resources.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tk {

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(this)) {}

TBitmap::TBitmap(int width, int height) : TBitmap() {
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    if (width == 0 || height == 0) {
        // Keep the shape: a 0 x 5 bitmap is still 0 wide and 5 high.
        pixels_.clear();
        width_ = width;
        height_ = height;
        if (device_) device_->Resize(width_, height_);
        return;
    }
    std::vector<TPixel> next(std::size_t(width) * std::size_t(height), ColorToPixel(clWhite));
    const int keepW = std::min(width, width_);
    const int keepH = std::min(height, height_);
    // Rows are copied one by one because their length changes: going from 4 x 3 to 6 x 2 keeps 4 x
    // 2 pixels and leaves columns 4 and 5 white.
    for (int y = 0; y < keepH; ++y) {
        std::memcpy(next.data() + std::size_t(y) * std::size_t(width), ScanLine(y),
                    std::size_t(keepW) * sizeof(TPixel));
    }
    pixels_.swap(next);
    width_ = width;
    height_ = height;
    if (device_) device_->Resize(width_, height_);
}

TColor TBitmap::TransparentColor() const {
    if (TransparentMode == TTransparentMode::Fixed) return ColorToRGB(TransparentColorValue);
    if (Empty()) return clBlack;
    // Outside Fixed mode the bottom left pixel decides the colour.
    return PixelToColor(ScanLine(height_ - 1)[0]);
}

void TBitmap::Assign(const TBitmap& source) {
    if (&source == this) return;
    pixels_ = source.pixels_;
    width_ = source.width_;
    height_ = source.height_;
    Transparent = source.Transparent;
    TransparentMode = source.TransparentMode;
    TransparentColorValue = source.TransparentColorValue;
    // The source's device scale is not taken over; this bitmap keeps its own.
    if (device_) device_->Resize(width_, height_);
}

void TBitmap::LoadFromResourceName(const std::string& name) {
    DecodeBmp(FindResource(TResourceKind::Bitmap, name), name, *this);
}

void TBitmap::SetPixels(int width, int height, std::vector<TPixel> pixels) {
    if (width < 0 || height < 0 || pixels.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("TBitmap::SetPixels: size does not match");
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    if (device_) device_->Resize(width_, height_);
}

void TBitmap::SetDeviceScale(int k) {
    k = std::max(k, 1);
    if (k == DeviceScale()) return;
    // Scale 1 is stored as having no layer, so Device returns null then.
    if (k == 1)
        device_.reset();
    else
        device_ = std::make_unique<TDeviceLayer>(k, width_, height_);
}

int TBitmap::DeviceScale() const {
    return device_ ? device_->Scale() : 1;
}

const TDeviceLayer* TBitmap::Device() const {
    if (device_) device_->Sync(*this);
    return device_.get();
}

} // namespace tk
