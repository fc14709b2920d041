#pragma once

#include "window/toolkit/form_layout.h"

namespace bingo {

const FormLayout& frmLogoLayout(); // the splash
const FormLayout& frmMainLayout(); // the start window, never shown

} // namespace bingo
