#include "toolkit/windowing/tool_frame.h"
#include "toolkit/windowing/windowing_access.h"

#include <algorithm>

namespace tk {

namespace {

struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

Insets FrameInsets(TBorderStyle b) {
    if (b == TBorderStyle::ToolWindow)
        return {toolframe::kInsetLeft, toolframe::kInsetTop, toolframe::kInsetRight,
                toolframe::kInsetBottom};
    return {};
}

} // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner), impl_(std::make_unique<Impl>()) {
    WindowingAccess::SetVisibleFlag(*this, false); // forms are created hidden
    WindowingAccess::MarkForm(*this);
    WindowingAccess::App(CurrentApplication()).forms.push_back(this);
}

TForm::~TForm() {
    OnDestroy = nullptr; // too late to run: the derived form's fields are gone
    if (Application) {
        auto& app = WindowingAccess::App(*Application);
        std::erase(app.forms, this);
        if (app.activeForm == this) app.activeForm = nullptr;
        if (app.lastFocused == this) app.lastFocused = nullptr;
        if (Application->mainForm_ == this) Application->mainForm_ = nullptr;
        if (impl_->window) Application->GetHost().DestroyWindow(impl_->window);
    }
    // From here on the object is a form no more (the children go in the base destructors).
    WindowingAccess::MarkForm(*this, false);
}

void TForm::SetCaption(const std::string& s) {
    if (s == caption_) return;
    caption_ = s;
    if (impl_->window) CurrentApplication().GetHost().SetWindowTitle(impl_->window, s);
    if (borderStyle_ == TBorderStyle::ToolWindow)
        FormQueuePaint(*this, toolframe::CaptionRect(Width()), nullptr);
}

void TForm::SetBorderStyle(TBorderStyle b) {
    if (b == borderStyle_) return;
    // The client area keeps its size; the frame grows or shrinks around it.
    const int cw = ClientWidth(), ch = ClientHeight();
    borderStyle_ = b;
    const Insets in = FrameInsets(b);
    WindowingAccess::SetRawBounds(*this, Left(), Top(), -1, -1); // forces the resize below
    SetBounds(Left(), Top(), cw + in.left + in.right, ch + in.top + in.bottom);
}

void TForm::SetFormStyle(TFormStyle s) {
    if (s == formStyle_) return;
    formStyle_ = s;
    if (impl_->window)
        CurrentApplication().GetHost().SetStayOnTop(impl_->window, s == TFormStyle::StayOnTop);
}

int TForm::ClientWidth() const {
    const Insets in = FrameInsets(borderStyle_);
    return std::max(0, Width() - in.left - in.right);
}

int TForm::ClientHeight() const {
    const Insets in = FrameInsets(borderStyle_);
    return std::max(0, Height() - in.top - in.bottom);
}

TPoint TForm::ClientOrigin() const {
    const Insets in = FrameInsets(borderStyle_);
    return {in.left, in.top};
}

void TForm::SetClientSize(int w, int h) {
    const Insets in = FrameInsets(borderStyle_);
    SetBounds(Left(), Top(), std::max(0, w) + in.left + in.right,
              std::max(0, h) + in.top + in.bottom);
}

void TForm::SetBounds(int left, int top, int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    const bool moved = left != Left() || top != Top();
    const bool resized = width != Width() || height != Height();
    if (!moved && !resized) return;
    WindowingAccess::SetRawBounds(*this, left, top, width, height);
    Host& host = CurrentApplication().GetHost();
    if (moved && impl_->window) host.MoveWindow(impl_->window, left, top);
    if (resized) {
        impl_->buffer.SetSize(width, height);
        if (impl_->window) host.ResizeWindow(impl_->window, width, height);
        FormQueuePaint(*this, {0, 0, width, height}, nullptr);
        Realign();
        Resized();
    }
}

void TForm::SetVisible(bool v) {
    TApplication& app = CurrentApplication();
    Host& host = app.GetHost();
    if (v) {
        const bool wasVisible = Visible();
        if (!impl_->window) {
            WindowDesc d;
            d.title = caption_;
            d.width = Width();
            d.height = Height();
            d.left = Left();
            d.top = Top();
            // Only the main form stands on its own on the desktop; every other form (the
            // dialogs, a splash shown before the main form) belongs to the program's main window.
            TForm* main = app.MainForm();
            d.taskbarEntry = main == this;
            impl_->ownerWindow = main && main != this ? main->impl_->window : 0;
            // In full screen a window of no owner belongs to the cover (window_policy.h).
            d.owner = impl_->ownerWindow ? impl_->ownerWindow : host.CoverWindow();
            impl_->window = host.CreateWindow(d);
            FormTakeScale(*this, host.DeviceScale());
            host.SetHitTest(impl_->window,
                            [this](int x, int y) { return FormHitTest(*this, x, y); });
        }
        if (!wasVisible && OnShow)
            OnShow(this); // before the window appears, so it can place itself
        if (!wasVisible && !Visible()) {
            WindowingAccess::SetVisibleFlag(*this, true);
            impl_->everShown = true;
            impl_->shownOrder = ++WindowingAccess::App(app).shows;
            // A window manager forgets the stay-on-top state of a window it unmapped: told
            // again on every showing.
            if (formStyle_ == TFormStyle::StayOnTop) host.SetStayOnTop(impl_->window, true);
            FormQueuePaint(*this, {0, 0, Width(), Height()}, nullptr);
            FormFocusFirst(*this);
            // The first picture is on the window before it maps: no flash of garbage.
            FormPaintAndPresent(*this);
            host.ShowWindow(impl_->window, true);
        }
        host.RaiseWindow(impl_->window);
        auto& ai = WindowingAccess::App(app);
        if (ai.activeForm != this) {
            TForm* old = ai.activeForm;
            ai.activeForm = this;
            if (old && old->BorderStyle() == TBorderStyle::ToolWindow)
                FormQueuePaint(*old, {0, 0, old->Width(), old->Height()}, nullptr);
            if (borderStyle_ == TBorderStyle::ToolWindow)
                FormQueuePaint(*this, {0, 0, Width(), Height()}, nullptr);
        }
        return;
    }
    if (!Visible()) return;
    FormPointerGone(*this);
    WindowingAccess::SetVisibleFlag(*this, false);
    if (impl_->window) host.ShowWindow(impl_->window, false);
    auto& ai = WindowingAccess::App(app);
    const bool wasActive = ai.activeForm == this;
    if (wasActive) ai.activeForm = nullptr;
    if (OnHide) OnHide(this);
    // The main window takes the focus of a form of it that closes; a window manager left to
    // itself may hand it to another program.
    TForm* main = app.MainForm();
    if (wasActive && main && main != this && main->Visible() && main->impl_->window)
        host.RaiseWindow(main->impl_->window);
}

void TForm::SetEnabled(bool v) {
    if (v == Enabled()) return;
    if (!v) FormPointerGone(*this);
    WindowingAccess::SetEnabledFlag(*this, v);
}

void TForm::Close() {
    TApplication& app = CurrentApplication();
    Hide();
    if (app.MainForm() == this) app.Terminate();
}

bool TForm::Active() const {
    if (!Application) return false;
    return WindowingAccess::App(*Application).activeForm == this;
}

TBitmap& TForm::Buffer() {
    return impl_->buffer;
}

std::uint32_t TForm::WindowHandle() const {
    return impl_->window;
}

TCanvas& TForm::FormCanvas() {
    return Canvas();
}

void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TForm::DoDestroy() {
    if (OnDestroy) OnDestroy(this);
}

} // namespace tk
