// The stock controls in one include.
#pragma once

#include "toolkit/stdctrls/bevel.h"
#include "toolkit/stdctrls/checkbox.h"
#include "toolkit/stdctrls/edit.h"
#include "toolkit/stdctrls/image.h"
#include "toolkit/stdctrls/label.h"
#include "toolkit/stdctrls/listbox.h"
#include "toolkit/stdctrls/paint_box.h"
#include "toolkit/stdctrls/panel.h"
#include "toolkit/stdctrls/radio_button.h"
#include "toolkit/stdctrls/shadow_label.h"
