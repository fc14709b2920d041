#include "play/pause_resume.h"

#include "play/game_window.h"

namespace bingo {

void pauseOrResume(GameWindow& window)
{
    if (window.cmdPauseResume.text() == "Pause") {
        window.cmdPauseResume.setText("Resume");
        window.Timer1.setEnabled(false);
    } else {
        window.cmdPauseResume.setText("Pause");
        window.Timer1.setEnabled(true);
    }
}

} // namespace bingo
