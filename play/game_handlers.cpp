#include "play/game_handlers.h"

#include "play/game_window.h"
#include "play/window_load.h"
#include "window/messages/message_line.h"

namespace bingo {

void connectGameHandlers(GameWindow& window, std::function<void()> closeOtherWindows)
{
    window.form.onLoad = [&window] { loadGameWindow(window); };
    connectMessageLine(window.lblMessages, window.mnuOptions, window.Timer1, window.Timer2,
                       window.platform.sound);

    // Exit and the window's own close command both end the program at once.
    auto endProgram = [&window, closeOtherWindows] {
        closeOtherWindows();
        window.form.unload();
        window.platform.windows.endProgram();
    };
    window.mnuGameItem[2].onClick = endProgram;
    window.form.onClose = endProgram;
}

} // namespace bingo
