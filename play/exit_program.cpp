#include "play/exit_program.h"

#include "card_grid/game_window.h"

namespace bingo {

void exitProgram(GameWindow& window, const std::function<void()>& closeOtherWindows)
{
    closeOtherWindows();
    window.form.unload();
    window.platform.windows.endProgram();
}

} // namespace bingo
