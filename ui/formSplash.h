// The splash window shown while the game loads.
#pragma once

#include "toolkit/windowing/forms.h"

namespace tk {
class TImage;
class TShadowLabel;
} // namespace tk

class TfrmSplash : public tk::TForm {
  public:
    explicit TfrmSplash(tk::TComponent* owner);
    ~TfrmSplash() override;

    tk::TImage* Image1;
    tk::TShadowLabel* RxLabel1;
    tk::TTimer* timerSplash;

    void timerSplashTimer(tk::TObject* sender);
};

extern TfrmSplash* frmSplash;
