// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// The game's icon, a bingo ball with a "B" on its face, as shapes on a
// 32-unit square. Every picture of it (the window's 16-colour icons, the
// desktop's icons at every size, the scalable one) comes from these shapes.
namespace bingo {

inline constexpr double iconDesignSize = 32;

// The palette colour (0 to 15) at a point of the design, or none where the
// icon is transparent. Sampled at pixel centres on a 32-pixel grid, this is
// the 32 x 32 window icon.
std::optional<int> iconColourAt(double x, double y);

// The same shapes as an SVG document, sized in design units.
std::string iconSvg();

} // namespace bingo
