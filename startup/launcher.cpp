// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/launcher.h"

#include "startup/game_handlers.h"

#include "window/designs/layout/splash_layouts.h"

namespace bingo {

Launcher::Launcher(Platform& platform, RandomSource& random)
    : platform_(platform), random_(random), frmMain_(frmMainLayout(), platform),
      tmrLogoTimer_(frmMain_.timer("tmrLogoTimer"))
{
    frmMain_.onLoad = [this] {
        showSplash();
        tmrLogoTimer_.setEnabled(true);
    };
    tmrLogoTimer_.onTick = [this] { logoTimerTick(); };
}

Launcher::~Launcher() = default;

// frmMain is never shown: it is loaded, hidden, and its load step starts the rest.
void Launcher::start() { frmMain_.load(); }

void Launcher::showSplash()
{
    frmLogo_ = std::make_unique<Form>(frmLogoLayout(), platform_);
    frmLogo_->onLoad = [this] {
        frmLogo_->centreOnScreen();
        platform_.sound.play(Cue::Logo);
    };
    frmLogo_->show();
}

Form* Launcher::gameWindowToCome()
{
    if (!tmrLogoTimer_.enabled())
        return nullptr;
    // Form1 is measured as the tick measures it, but its load step waits
    // for the tick.
    Form& form1 = form1Window().form;
    const FrameExtents frame = platform_.windows.frameOf(form1);
    if (!tooWideForScreen(form1.layout().clientWidth + frame.left + frame.right))
        return &form1;
    return &frmBingo800Window().form;
}

bool Launcher::tooWideForScreen(double outerWidth)
{
    return outerWidth > platform_.windows.screenSize().width;
}

void Launcher::logoTimerTick()
{
    // Measuring Form1 creates it and runs its load step, whichever is shown.
    if (tooWideForScreen(form1Window().form.outerWidth()))
        frmBingo800Window().form.show();
    else
        form1Window().form.show();
    tmrLogoTimer_.setEnabled(false);
    if (frmLogo_) {
        frmLogo_->unload();
        frmLogo_.reset();
    }
}

GameWindow& Launcher::form1Window()
{
    if (!form1_)
        form1_ = makeGameWindow(form1Layout());
    return *form1_;
}

GameWindow& Launcher::frmBingo800Window()
{
    if (!frmBingo800_)
        frmBingo800_ = makeGameWindow(frmBingo800Layout());
    return *frmBingo800_;
}

std::unique_ptr<GameWindow> Launcher::makeGameWindow(const GameWindowLayout& layout)
{
    auto window = std::make_unique<GameWindow>(layout, platform_, random_);
    GameWindow& self = *window;
    connectGameHandlers(self, [this, &self] { closeAllBut(&self); });
    return window;
}

void Launcher::closeAllBut(const GameWindow* window)
{
    frmMain_.unload();
    for (GameWindow* other : {form1_.get(), frmBingo800_.get()})
        if (other != nullptr && other != window)
            other->form.unload();
    if (frmLogo_)
        frmLogo_->unload();
}

void Launcher::endProgram()
{
    closeAllBut(nullptr);
    platform_.windows.endProgram();
}

} // namespace bingo
