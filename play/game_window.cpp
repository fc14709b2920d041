/*
 * Binds a game window's members to the controls its form holds, looked up by name once at
 * construction. The layout decides how many player cards there are and whether a Cards menu
 * exists; without one, mnuCards is null.
 */
#include "play/game_window.h"

namespace bingo {

namespace {

bool hasFrame(const FormLayout& layout, const std::string& name)
{
    for (const auto& frame : layout.frames)
        if (frame.name == name)
            return true;
    return false;
}

bool hasMenu(const FormLayout& layout, const std::string& name)
{
    for (const auto& menu : layout.menus)
        if (menu.name == name)
            return true;
    return false;
}

} // namespace

// Members initialise in the order the class declares them, not the order listed here, so form must
// be declared before the members looked up in it.
GameWindow::GameWindow(const FormLayout& layout, Platform& platform, RandomSource& random)
    : form(layout, platform), platform(platform), random(random), lblComp(form.labels("lblComp")),
      lblDrawnNos(form.labels("lblDrawnNos")), lstTemp(form.list("lstTemp")),
      lblDrawnN(form.label("lblDrawnN")), Label3(form.label("Label3")),
      lblMessages(form.label("lblMessages")), lblDemo(form.labels("lblDemo")),
      Timer1(form.timer("Timer1")), Timer2(form.timer("Timer2")),
      cmdPauseResume(form.button("cmdPauseResume")), cmdBingo(form.button("cmdBingo")),
      mnuOptions(form.menu("mnuOptions")), mnuOptionsItem(mnuOptions.items()),
      mnuGameItem(form.menu("mnuGame").items()), mnuSpeedItem(form.menu("mnuSpeed").items()),
      mnuCards(hasMenu(layout, "mnuCards") ? &form.menu("mnuCards") : nullptr)
{
    // Stops at the first missing frame: fraCard1, fraCard2 and fraCard4 give two cards. Both
    // vectors grow together, so index 0 in each is card 1.
    for (int card = 1; hasFrame(layout, "fraCard" + std::to_string(card)); ++card) {
        const std::string number = std::to_string(card);
        playerCards.push_back(&form.labels("lblCard" + number));
        cardFrames.push_back(&form.frame("fraCard" + number));
    }
}

std::vector<ControlArray<Label>*> GameWindow::allCards()
{
    std::vector<ControlArray<Label>*> cards{&lblComp};
    cards.insert(cards.end(), playerCards.begin(), playerCards.end());
    return cards;
}

} // namespace bingo
