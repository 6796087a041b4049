// The stock controls in one include.
#pragma once

#include "toolkit/bevel.h"
#include "toolkit/checkbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"
#include "toolkit/shadowlabel.h"
