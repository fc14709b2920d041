// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/form_layout.h"

namespace bingo {

// How long the splash shows (tmrLogoTimer, one tick).
inline constexpr int splashTimeMs = 2500;

const FormLayout& frmLogoLayout(); // the splash
const FormLayout& frmMainLayout(); // the start window, never shown

} // namespace bingo
