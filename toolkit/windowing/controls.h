// The control tree: components with owners, controls with parents, windowless and windowed
// controls. Knows nothing of the game.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class TObject;
class TComponent;
class TControl;
class TWinControl;
class TForm;

using TNotifyEvent = std::function<void(TObject*)>;

// Base of everything with an owner. An owner deletes what it owns, last created first.
class TObject {
  public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override; // deletes the owned components
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    std::string Name;
    int Tag = 0;

  private:
    void Forget(TComponent* c);
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};

enum class TMouseButton : std::uint8_t { Left, Right, Middle };

enum TShiftFlag : std::uint16_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
    ssRepeat = 128 // a key-down that is a held key's auto-repeat
};
using TShiftState = std::uint16_t; // bit set of TShiftFlag

using TMouseEvent = std::function<void(TObject*, TMouseButton, TShiftState, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject*, TShiftState, int x, int y)>;
// key is a virtual-key code (virtual_keys.h); a handler may set it to 0 to say it used the key.
using TKeyEvent = std::function<void(TObject*, std::uint16_t& key, TShiftState)>;

enum class TAlign : std::uint8_t { None, Top, Bottom, Left, Right, Client };

enum TControlStyleFlag : std::uint32_t {
    csOpaque = 1, // Paint covers the whole rectangle: nothing beneath is repainted first
                  // and nothing is filled for it. Without it, windowed or not, the
                  // parent and the siblings beneath show through.
};
using TControlStyle = std::uint32_t;

// Numbered mouse cursors of TScreen; 0 is the standard arrow.
constexpr int crDefault = 0;

class TControl : public TComponent {
  public:
    explicit TControl(TComponent* owner);
    ~TControl() override; // leaves its parent

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* p);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    TRect ClientRect() const { return {0, 0, width_, height_}; }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);
    int Cursor() const { return cursor_; }
    void SetCursor(int n);

    // Background colour and the parent-colour rule: a new control takes its parent's colour
    // until SetColor is called.
    TColor Color() const;
    virtual void SetColor(TColor c);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);

    TControlStyle ControlStyle = 0;

    // True when the control and all its parents are visible and it lies on a form.
    bool Showing() const;
    TForm* GetParentForm() const;
    // The control's rectangle in its form's client coordinates.
    TRect ScreenRectInForm() const;

    // A view onto the form's back buffer with origin at the control's (0, 0) and clipped to
    // the control and its parents. Drawing on it changes the buffer at once; the change is
    // presented after the current pass.
    TCanvas& Canvas();

    // Queue a paint for the next paint pass (what lies beneath is painted first unless
    // csOpaque); Repaint paints now.
    void Invalidate();
    void Repaint();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Called by the form's input routing. Coordinates are the control's own. The base
    // MouseUp raises Click() after a left press and release on this control (the press went
    // through the base MouseDown); a control that raises its own click overrides MouseUp.
    virtual void MouseDown(TMouseButton b, TShiftState s, int x, int y);
    virtual void MouseMove(TShiftState s, int x, int y);
    virtual void MouseUp(TMouseButton b, TShiftState s, int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void MouseWheel(int delta, TShiftState s, int x, int y); // delta > 0: away from user
    virtual void Click();                                            // raises OnClick

    // Draws the control into its Canvas. Called from the paint pass with the canvas set up.
    virtual void Paint() {}

    virtual bool IsWindowed() const { return false; }

  protected:
    virtual void Resized() {}

  private:
    friend class TWinControl;
    friend struct WindowingAccess;
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true, parentColor_ = true;
    TAlign align_ = TAlign::None;
    int cursor_ = crDefault;
    TColor color_ = clBtnFace;
    bool clickPending_ = false; // a left press went down here and has not come up yet
    bool isForm_ = false;       // set by TForm: the walks up the tree run on every draw
    std::unique_ptr<TCanvas> canvas_;
};

// Windowless: painted onto its parent's surface, never focused.
class TGraphicControl : public TControl {
  public:
    using TControl::TControl;
};

// A control that can hold children, take the focus and receive keys. On the host it is
// still drawn into its form's buffer; "windowed" decides paint order (after the windowless
// siblings), focus and the hit test (a windowed child answers "client" for its area).
class TWinControl : public TControl {
  public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    bool IsWindowed() const override { return true; }

    // Children in the order they were added.
    const std::vector<TControl*>& Controls() const { return controls_; }
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    // Lays out children whose Align is not None (Client fills what is left).
    void Realign();

    bool TabStop = false;
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int n);
    virtual bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    TKeyEvent OnKeyDown;
    // Called when the control has the focus. A control that does not use the key leaves it
    // unchanged and the form's own key handler gets it.
    virtual void KeyDown(std::uint16_t& key, TShiftState s);
    virtual void KeyUp(std::uint16_t& key, TShiftState s);
    // Text typed while the control has the focus (UTF-8), after the KeyDown of its keys.
    virtual void TextInput(std::string_view text) { (void)text; }
    virtual void DoEnter() {} // got the focus
    virtual void DoExit() {}  // lost the focus

  private:
    friend struct WindowingAccess;
    std::vector<TControl*> controls_;
    int tabOrder_ = 0;
};

// Windowed and self-painted.
class TCustomControl : public TWinControl {
  public:
    using TWinControl::TWinControl;
};

} // namespace tk
