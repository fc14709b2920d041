// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/designs/layout/splash_layouts.h"

// The splash and the start window that is never shown.
namespace bingo {

namespace {

constexpr Colour lightGrey = Colour::rgb(192, 192, 192);
constexpr Colour blue = Colour::rgb(0, 0, 255);

FormLayout buildLogo()
{
    // Designated initialisers must keep the order in which FormLayout declares its members. With
    // showInTaskbar false, FormWindow makes this a Qt::Tool window, and it turns the empty title
    // into a blank.
    FormLayout f{.name = "frmLogo",
                 .title = "",
                 .clientWidth = 6690,
                 .clientHeight = 4095,
                 .border = Border::FixedDialog,
                 .showInTaskbar = false,
                 .background = lightGrey,
                 .picture = Picture::Splash};
    // The labels stand on the window's own grey.
    f.labels = {
        {.name = "Label1", .rect = {2880, 600, 2295, 735}, .text = "Tarnwick", .back = lightGrey,
         .fore = blue, .font = {24, true, true}},
        {.name = "Label2", .rect = {3720, 1440, 1695, 615}, .text = "Presents", .back = lightGrey,
         .fore = blue, .font = {13.5, true, false}},
        {.name = "Label3", .rect = {4200, 2520, 1695, 855}, .text = "Bingo", .back = lightGrey,
         .fore = blue, .font = {24, true, false}},
    };
    return f;
}

FormLayout buildMain()
{
    FormLayout f{.name = "frmMain", .title = "", .border = Border::FixedSingle};
    // The splash's delay runs on a timer of this form, not of frmLogo.
    f.timers = {{"tmrLogoTimer", splashTimeMs}};
    return f;
}

} // namespace

const FormLayout& frmLogoLayout()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const FormLayout layout = buildLogo();
    return layout;
}

const FormLayout& frmMainLayout()
{
    static const FormLayout layout = buildMain();
    return layout;
}

} // namespace bingo
