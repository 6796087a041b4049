// The SDL host's present at a window scale above 1, on SDL's dummy video driver: its window
// surfaces are plain memory, so what a present wrote can be read back pixel by pixel.
#include "toolkit/draw/device_layer.h"
#include "toolkit/host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tk;

constexpr int kW = 9, kH = 7; // odd, so no rectangle falls on an even grid by chance

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A buffer whose device layer at k holds a value of its own in every display pixel, unlike
// any enlargement of the logical pixels (as text drawn at k is).
void FillLayer(TBitmap& b, int k, TPixel base) {
    b.SetSize(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            b.ScanLine(y)[x] = 0x0000F0u;
    b.SetDeviceScale(k);
    (void)b.Device(); // enlarged once; what follows is drawn at k
    TDeviceLayer& d = *b.DeviceLayer();
    for (int y = 0; y < d.Height(); ++y)
        for (int x = 0; x < d.Width(); ++x)
            d.ScanLine(y)[x] = base + TPixel(y * 256 + x);
}

class Present : public ::testing::Test {
  protected:
    EnvVar driver_{"SDL_VIDEODRIVER", "dummy"};
    EnvVar display_{"DISPLAY", nullptr};
    EnvVar gdk_{"GDK_SCALE", nullptr};
    SdlHost host_{320, 240};

    WindowId Window(int k) {
        host_.SetWindowScale(k);
        WindowDesc d;
        d.title = "present";
        d.width = kW;
        d.height = kH;
        return host_.CreateWindow(d);
    }
    // The window's surface as the display has it, XRGB.
    static std::vector<std::uint32_t> Shown(WindowId w, int& width, int& height) {
        SDL_Surface* s = SDL_GetWindowSurface(SDL_GetWindowFromID(w));
        EXPECT_NE(s, nullptr);
        std::vector<std::uint32_t> px;
        if (!s) return px;
        width = s->w;
        height = s->h;
        for (int y = 0; y < s->h; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                       std::size_t(y) * std::size_t(s->pitch));
            for (int x = 0; x < s->w; ++x)
                px.push_back(row[x] & 0x00FFFFFFu);
        }
        return px;
    }
    // Drains the events the host has for the toolkit.
    std::vector<HostEvent> Events() {
        std::vector<HostEvent> out;
        HostEvent ev;
        while (host_.WaitEvent(ev, 0))
            out.push_back(ev);
        return out;
    }
};

struct Case {
    int k;
    std::vector<TRect> rects;
};

TEST_F(Present, AChangedRectangleLandsOnItsScaledRectangleAndNothingElse) {
    const std::vector<Case> cases{
        {2, {{1, 1, 4, 3}}},                 // odd corner and size
        {3, {{3, 2, 4, 3}}},                 // one logical pixel
        {2, {{6, 4, kW, kH}}},               // the bottom-right edge
        {3, {{0, 0, kW, 1}}},                // the top row, edge to edge
        {3, {{-2, -1, 2, kH + 4}}},          // over the left, top and bottom edges
        {2, {{kW - 1, 0, kW + 3, 3}}},       // over the right edge
        {3, {{0, 5, 1, 6}, {7, 1, 9, 2}}},   // two apart in one present
        {2, {{4, 3, 4, 5}, {kW, 0, 12, 3}}}, // empty, and wholly outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("k=" + std::to_string(c.k) + ", first " + std::to_string(c.rects[0].Left) +
                     "," + std::to_string(c.rects[0].Top));
        const WindowId w = Window(c.k);
        TBitmap before, after;
        FillLayer(before, c.k, 0x100000u);
        FillLayer(after, c.k, 0x200000u);
        const TRect whole{0, 0, kW, kH};
        host_.Present(w, before, std::span<const TRect>(&whole, 1));
        host_.Present(w, after, c.rects);
        int sw = 0, sh = 0;
        const std::vector<std::uint32_t> shown = Shown(w, sw, sh);
        ASSERT_EQ(sw, kW * c.k);
        ASSERT_EQ(sh, kH * c.k);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                bool inside = false;
                for (const TRect& r : c.rects)
                    inside = inside || r.Contains(x / c.k, y / c.k);
                const TPixel want = (inside ? 0x200000u : 0x100000u) + TPixel(y * 256 + x);
                ASSERT_EQ(shown[std::size_t(y * sw + x)], want) << x << "," << y;
            }
        host_.DestroyWindow(w);
    }
}

TEST_F(Present, ABufferAtAnotherScaleIsEnlargedFromItsLogicalPixels) {
    const WindowId w = Window(3);
    TBitmap b(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            b.ScanLine(y)[x] = TPixel(0x010000 * y + 0x000100 * x + 7);
    b.SetDeviceScale(2); // painted for a scale the window has left
    const TRect whole{0, 0, kW, kH};
    host_.Present(w, b, std::span<const TRect>(&whole, 1));
    int sw = 0, sh = 0;
    const std::vector<std::uint32_t> shown = Shown(w, sw, sh);
    ASSERT_EQ(sw, kW * 3);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            ASSERT_EQ(shown[std::size_t(y * sw + x)], b.ScanLine(y / 3)[x / 3]) << x << "," << y;
}

TEST_F(Present, ANewScaleIsAnEventAndTheWindowAsksToBePresentedAgain) {
    const WindowId w = Window(2);
    Events();
    TBitmap b;
    FillLayer(b, 2, 0x100000u);
    const TRect whole{0, 0, kW, kH};
    host_.Present(w, b, std::span<const TRect>(&whole, 1));

    host_.SetWindowScale(3);
    EXPECT_EQ(host_.DeviceScale(), 3);
    bool scaleTold = false, exposeTold = false;
    for (const HostEvent& ev : Events()) {
        scaleTold = scaleTold || ev.type == HostEventType::ScaleChanged;
        exposeTold = exposeTold || (ev.type == HostEventType::Exposed && ev.window == w);
    }
    EXPECT_TRUE(scaleTold);
    // Until the toolkit presents again, the window shows its logical picture enlarged.
    EXPECT_TRUE(exposeTold);
    int sw = 0, sh = 0;
    const std::vector<std::uint32_t> shown = Shown(w, sw, sh);
    ASSERT_EQ(sw, kW * 3);
    EXPECT_EQ(shown[std::size_t(4 * sw + 5)], 0x0000F0u);

    host_.SetWindowScale(3); // the scale it has: nothing to tell
    for (const HostEvent& ev : Events())
        EXPECT_NE(ev.type, HostEventType::ScaleChanged);
}

} // namespace
