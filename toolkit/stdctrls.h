// The stock controls in one include.
#pragma once

#include "toolkit/bevel.h"
#include "toolkit/checkbox.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/paint_box.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/shadow_label.h"
