// An application on the headless host, and controls that write down what reaches them.
#pragma once

#include "toolkit/host/headless/headless_host.h"
#include "toolkit/windowing/controls.h"
#include "toolkit/windowing/forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace wtest {

using namespace tk;

using Log = std::vector<std::string>;

// Names every notice it gets ("A down", "A enter", "A click", ...) in a shared log.
template <class Base> class Recorder : public Base {
  public:
    // Probes given the same log write into one list, so a test can check the order of notices
    // across controls.
    Recorder(TComponent* owner, std::string name, Log& log) : Base(owner), log_(log) {
        this->Name = name;
    }
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
        // Written before the base acts, so this entry comes ahead of whatever the base's handling
        // sets off.
        Note("down " + Where(x, y));
        Base::MouseDown(b, s, x, y);
    }
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
        Note("up " + Where(x, y));
        Base::MouseUp(b, s, x, y);
    }
    void MouseMove(TShiftState s, int x, int y) override {
        if (logMoves) Note("move " + Where(x, y));
        Base::MouseMove(s, x, y);
    }
    // Enter and leave end here; unlike the mouse buttons and moves, they are not passed on to the
    // base.
    void MouseEnter() override { Note("enter"); }
    void MouseLeave() override { Note("leave"); }
    void Click() override {
        Note("click");
        Base::Click();
    }
    // Counts every call, also when fill is clNone and nothing is drawn. The base's own painting
    // does not run.
    void Paint() override {
        ++paints;
        if (fill != clNone) {
            this->Canvas().Brush.Color = fill;
            this->Canvas().FillRect(this->ClientRect());
        }
        if (paintLog) Note("paint");
    }
    void Note(const std::string& what) { log_.push_back(this->Name + " " + what); }
    static std::string Where(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

    bool logMoves = false;
    bool paintLog = false;
    int paints = 0;
    TColor fill = clNone;

  private:
    Log& log_;
};

using GraphicProbe = Recorder<TGraphicControl>;
using WindowedProbe = Recorder<TCustomControl>;

class AppTest : public ::testing::Test {
  protected:
    HeadlessHost host;
    // Declared after the host because it is built with it; members go in reverse order, so the
    // application is gone before the host.
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>(host);
    Log log;

    // A shown form with the given client size at (100, 100).
    TForm* ShownForm(int w, int h, TBorderStyle style = TBorderStyle::None) {
        TForm* f = app->CreateForm<TForm>();
        f->SetBorderStyle(style);
        f->SetClientSize(w, h);
        // Width and Height are read back after the border style and client size are set, so this
        // moves the form without changing its size.
        f->SetBounds(100, 100, f->Width(), f->Height());
        f->Show();
        app->ProcessMessages();
        return f;
    }
    template <class P> P* Probe(TWinControl* parent, const std::string& name, TRect r) {
        auto* p = new P(parent, name, log);
        p->SetParent(parent);
        // The rectangle's edges become a size: {10, 10, 30, 20} is 20 wide and 10 high.
        p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        return p;
    }
    // Drops what showing and setting up wrote.
    void Settle() {
        // The pass comes first, or notices still pending would land in the log after it was
        // cleared.
        app->ProcessMessages();
        log.clear();
        host.ClearPresentLog();
    }
};

} // namespace wtest
