// Colours, pictures and drawing surfaces. Knows nothing of windows or of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tk {

// 0x00BBGGRR, the order the game's numbers are written in (16435300 is RGB 100, 200, 250).
// A value with the top byte 0xFF is a reference to a system colour, resolved by ColorToRGB.
using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int GetRValue(TColor c) {
    return int(c & 0xFF);
}
constexpr int GetGValue(TColor c) {
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(TColor c) {
    return int((c >> 16) & 0xFF);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clNone = 0x1FFFFFFF; // "no colour": a font with this colour draws nothing

enum class TSysColor : std::uint8_t {
    BtnFace,             // 192 192 192
    BtnShadow,           // 128 128 128
    BtnHighlight,        // 255 255 255
    Btn3DLight,          // 223 223 223
    Btn3DDkShadow,       //   0   0   0
    Highlight,           //   0   0 128
    HighlightText,       // 255 255 255
    Window,              // 255 255 255
    WindowText,          //   0   0   0
    ActiveCaption,       //   0   0 128
    CaptionText,         // 255 255 255
    InactiveCaption,     // 128 128 128
    InactiveCaptionText, // 192 192 192
    Count
};
constexpr TColor SysColor(TSysColor s) {
    return 0xFF000000u | TColor(s);
}
constexpr TColor clBtnFace = SysColor(TSysColor::BtnFace);
constexpr TColor clBtnShadow = SysColor(TSysColor::BtnShadow);
constexpr TColor clBtnHighlight = SysColor(TSysColor::BtnHighlight);
constexpr TColor cl3DLight = SysColor(TSysColor::Btn3DLight);
constexpr TColor cl3DDkShadow = SysColor(TSysColor::Btn3DDkShadow);
constexpr TColor clHighlight = SysColor(TSysColor::Highlight);
constexpr TColor clHighlightText = SysColor(TSysColor::HighlightText);
constexpr TColor clWindow = SysColor(TSysColor::Window);
constexpr TColor clWindowText = SysColor(TSysColor::WindowText);
constexpr TColor clActiveCaption = SysColor(TSysColor::ActiveCaption);
constexpr TColor clCaptionText = SysColor(TSysColor::CaptionText);
constexpr TColor clInactiveCaption = SysColor(TSysColor::InactiveCaption);
constexpr TColor clInactiveCaptionText = SysColor(TSysColor::InactiveCaptionText);

// Resolves a system colour reference to RGB through the one table of classic values;
// any other colour comes back as it is.
TColor ColorToRGB(TColor c);

// In memory a pixel is 0x00RRGGBB (XRGB); the top byte is ignored and written as 0.
using TPixel = std::uint32_t;
constexpr TPixel ColorToPixel(TColor rgb) {
    return (TPixel(GetRValue(rgb)) << 16) | (TPixel(GetGValue(rgb)) << 8) | TPixel(GetBValue(rgb));
}
constexpr TColor PixelToColor(TPixel p) {
    return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}

struct TPoint {
    int X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    bool Contains(const TRect& r) const {
        return r.Left >= Left && r.Top >= Top && r.Right <= Right && r.Bottom <= Bottom;
    }
    TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    TRect Intersect(const TRect& r) const;
    TRect Union(const TRect& r) const; // the bounding box; an empty side is ignored
    friend bool operator==(const TRect&, const TRect&) = default;
};
inline TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

enum class TFontStyle : std::uint8_t { Bold = 1, Italic = 2, Underline = 4 };
using TFontStyles = std::uint8_t; // bit set of TFontStyle

class TFont {
  public:
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels
    TFontStyles Style = 0;
    TColor Color = clWindowText;

    bool Bold() const { return Style & std::uint8_t(TFontStyle::Bold); }
    bool Italic() const { return Style & std::uint8_t(TFontStyle::Italic); }
    void Assign(const TFont& f) { *this = f; }
    friend bool operator==(const TFont&, const TFont&) = default;
};

class TPen {
  public:
    TColor Color = clBlack;
    int Width = 1;
};

enum class TBrushStyle : std::uint8_t { Solid, Clear };
class TBrush {
  public:
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::Solid;
};

// Raster operation of rectangle copies.
enum class TCopyMode : std::uint8_t { Copy, And, Or };

enum class TTransparentMode : std::uint8_t { Auto, Fixed };

class TBitmap;
class TDeviceLayer;

// A drawing surface: either a whole bitmap, or a view onto part of one (an origin and a
// clip rectangle, in the bitmap's pixels), which is how a control draws onto its window's
// buffer from its own (0, 0). Every operation clips; nothing writes outside the clip.
// Coordinates are relative to the origin.
class TCanvas {
  public:
    explicit TCanvas(TBitmap* target); // the whole bitmap
    TCanvas(TBitmap* target, TPoint origin, TRect clip);

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = TCopyMode::Copy;

    TBitmap* Target() const { return target_; }
    TPoint Origin() const { return origin_; }
    // In the target's pixels, within the target as it is now (a whole-bitmap canvas follows
    // its bitmap's size).
    TRect ClipRect() const;
    void SetView(TPoint origin, TRect clip);

    // Pixels: an access outside the surface reads clBlack and writes nothing.
    TColor GetPixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

    // A Clear brush or a clNone colour draws nothing of that part. A pen wider than 1 grows
    // outlines inwards, so a shape never leaves its box.
    void FillRect(const TRect& r);                  // brush colour
    void FrameRect(const TRect& r);                 // one-pixel brush-coloured frame
    void Rectangle(int x1, int y1, int x2, int y2); // pen outline, brush inside
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // Outline on x1..x2-1 and y1..y2-1, brush inside; each corner is a quarter of an
    // ellipse ew wide and eh high (so it reaches ew/2 along the edge), clamped to the box.
    // Mirror-symmetric in both axes.
    void RoundRect(int x1, int y1, int x2, int y2, int ew, int eh);
    void MoveTo(int x, int y);
    void LineTo(int x, int y); // the end point is left out; the pen position moves there
    TPoint PenPos() const { return penPos_; }

    // Copies src (in source's pixels) onto dest (in this canvas's coordinates) with CopyMode.
    // Sizes differ: stretched, nearest neighbour.
    void CopyRect(const TRect& dest, const TBitmap& source, const TRect& src);
    // Whole picture at (x, y). A transparent picture leaves its key colour out (the key read
    // now, see TBitmap::TransparentColor); an opaque one is copied with CopyMode.
    void Draw(int x, int y, const TBitmap& picture);
    // Whole picture stretched to r, nearest neighbour; honours transparency like Draw.
    void StretchDraw(const TRect& r, const TBitmap& picture);

    // Text with its top-left corner at (x, y) in Font; the background is filled with the
    // brush colour unless the brush style is Clear.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);

  private:
    TBitmap* target_;
    TPoint origin_{};
    TRect clip_{};
    TPoint penPos_{};
    bool whole_ = true; // a whole-bitmap canvas follows the bitmap's size
};

// Puts a canvas's copy mode back when a scope ends, whatever way it ends.
class TCopyModeGuard {
  public:
    explicit TCopyModeGuard(TCanvas& c) : c_(c), saved_(c.CopyMode) {}
    ~TCopyModeGuard() { c_.CopyMode = saved_; }
    TCopyModeGuard(const TCopyModeGuard&) = delete;
    TCopyModeGuard& operator=(const TCopyModeGuard&) = delete;

  private:
    TCanvas& c_;
    TCopyMode saved_;
};

class TBitmap {
  public:
    TBitmap();
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap();

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    // A resize keeps the pixels that still fit; new pixels are white.
    void SetSize(int width, int height);
    void SetWidth(int w) { SetSize(w, height_); }
    void SetHeight(int h) { SetSize(width_, h); }

    // Row-major XRGB pixels, Width() per row, top row first.
    TPixel* Pixels() { return pixels_.data(); }
    const TPixel* Pixels() const { return pixels_.data(); }
    TPixel* ScanLine(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const TPixel* ScanLine(int y) const {
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }

    TCanvas& Canvas() { return *canvas_; }

    bool Transparent = false;
    TTransparentMode TransparentMode = TTransparentMode::Auto;
    TColor TransparentColorValue = clBlack; // the stored key of the fixed rule
    // The key in force: the bottom-left pixel (automatic, read now) or the stored colour.
    TColor TransparentColor() const;

    // Copies size, pixels and the transparency settings.
    void Assign(const TBitmap& source);

    // Decodes the named bitmap resource; throws EResourceError naming it. On failure the
    // bitmap is left as it was.
    void LoadFromResourceName(const std::string& name);

    // Takes over width x height row-major pixels (top row first); the sizes must match, or
    // std::invalid_argument. Transparency settings are kept.
    void SetPixels(int width, int height, std::vector<TPixel> pixels);

    // A window's buffer keeps a copy of itself at the display's whole scale k, with text drawn
    // from the font at k times its size (device_layer.h). Scale 1, the default, keeps none.
    void SetDeviceScale(int k);
    int DeviceScale() const;
    // The layer, brought up to date; null at scale 1.
    const TDeviceLayer* Device() const;
    // For the canvas, which draws into it; null at scale 1.
    TDeviceLayer* DeviceLayer() { return device_.get(); }

  private:
    int width_ = 0, height_ = 0;
    std::vector<TPixel> pixels_;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TDeviceLayer> device_;
};

} // namespace tk
