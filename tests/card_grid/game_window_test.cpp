// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_grid/card_grid.h"
#include "card_grid/game_window.h"
#include "play/game_commands.h"
#include "tests/support/game_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace bingo;

namespace {

// Checks that a constructed game window's members refer to the controls its layout describes, for
// both window designs. Each parameter names a layout and what its window should hold; the fixture
// builds that window on a fake platform, and the tests compare its cards and menus with the
// layout's own frames, labels and menus. No test runs the load step, so the state they see comes
// from construction alone. A last test puts both windows side by side to show that they keep
// separate state.
struct Holders {
    const char* name;
    const GameWindowLayout& (*layout)();
    int playerCards;
    bool cardsMenu;
};

void PrintTo(const Holders& holders, std::ostream* out) { *out << holders.name; }

// The order of the members matters: random reads the clock in fake, and window uses both, so they
// are built in this order and destroyed in reverse.
class GameWindowHolders : public ::testing::TestWithParam<Holders> {
protected:
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    GameWindow window{GetParam().layout(), fake.platform, random};
};

// The frames of a window that show a card, 25 cells of one name under the
// letters B I N G O, in reading order: top to bottom, then left to right.
std::vector<const FrameSpec*> drawnCards(const FormLayout& layout)
{
    std::vector<const FrameSpec*> frames;
    for (const FrameSpec& frame : layout.frames) {
        std::map<std::string, int> held;
        std::string letters;
        for (const LabelSpec& label : layout.labels) {
            if (label.container != frame.name)
                continue;
            // Only labels that belong to an array have an index of 0 or more; they are counted by
            // array name.
            if (label.index >= 0)
                ++held[label.name];
            // Letters join in the order the layout lists its labels, so the headings must be
            // listed from B to O. Any other one-character text in the frame would spoil the word.
            if (label.text.size() == 1)
                letters += label.text;
        }
        if (letters == "BINGO" &&
            std::any_of(held.begin(), held.end(), [](const auto& array) { return array.second == cardCells; }))
            frames.push_back(&frame);
    }
    // Compares tops first, then lefts: a frame at x 464, y 64 comes before one at x 16, y 304.
    // Frames in one row must share the exact same top, as one a pixel lower would sort after the
    // whole row.
    std::sort(frames.begin(), frames.end(), [](const FrameSpec* a, const FrameSpec* b) {
        return std::pair(a->rect.y, a->rect.x) < std::pair(b->rect.y, b->rect.x);
    });
    return frames;
}

// Each window's cards are the ones it draws, in its order: the computer's
// card, then "Card 1" and on, each the cells inside its own frame.
TEST_P(GameWindowHolders, CardsAreTheGridsTheWindowDrawsInItsOrder)
{
    const FormLayout& layout = GetParam().layout().form;
    const auto drawn = drawnCards(layout);
    const auto cards = window.allCards();
    // Both counts must hold before the loop, which uses one index for cards and drawn alike.
    ASSERT_EQ(cards.size(), drawn.size());
    ASSERT_EQ(static_cast<int>(cards.size()), 1 + GetParam().playerCards);
    for (std::size_t card = 0; card < cards.size(); ++card) {
        const std::string caption = card == 0 ? "Computer" : "Card " + std::to_string(card);
        EXPECT_EQ(drawn[card]->caption, caption) << "the card drawn " << card + 1 << "th";
        // The cells of a card share one name, so the first cell's name is enough to look up the
        // whole array.
        const std::string cells = (*cards[card])[0].name();
        EXPECT_TRUE(std::any_of(layout.labels.begin(), layout.labels.end(), [&](const LabelSpec& label) {
            return label.name == cells && label.container == drawn[card]->name;
        })) << caption << ": " << cells << " is not drawn in " << drawn[card]->name;
        // cardFrames leaves out the computer's card, so its indexes run one behind: card 1 has
        // cardFrames[0].
        if (card > 0) {
            EXPECT_EQ(window.cardFrames[card - 1]->name(), drawn[card]->name) << caption;
        }
    }
    EXPECT_EQ(window.mnuCards != nullptr, GetParam().cardsMenu);
}

// The menus the rules click are the ones the window shows, item for item.
TEST_P(GameWindowHolders, MenuItemsAreTheOnesTheWindowShows)
{
    const FormLayout& layout = GetParam().layout().form;
    for (const auto& [menu, items] : {std::pair{"mnuGame", &window.mnuGameItem},
                                      std::pair{"mnuOptions", &window.mnuOptionsItem},
                                      std::pair{"mnuSpeed", &window.mnuSpeedItem}}) {
        const auto shown = std::find_if(layout.menus.begin(), layout.menus.end(),
                                        [&](const MenuSpec& design) { return design.name == menu; });
        // The menu must be found, and the counts must agree, before shown is dereferenced and its
        // items are indexed.
        ASSERT_NE(shown, layout.menus.end()) << menu;
        ASSERT_EQ(static_cast<std::size_t>(items->count()), shown->items.size()) << menu;
        for (int item = 0; item < items->count(); ++item)
            EXPECT_EQ((*items)[item].caption(), shown->items[static_cast<std::size_t>(item)].caption)
                << menu << " item " << item;
    }
    // Pins the two constants to their places in the menu; the handlers for a new game and for exit
    // are hooked up through them.
    EXPECT_EQ(window.mnuGameItem[newItem].caption(), "&New");
    EXPECT_EQ(window.mnuGameItem[exitItem].caption(), "E&xit");
}

TEST_P(GameWindowHolders, StartAsLaidOutBeforeTheLoadStep)
{
    EXPECT_EQ(window.lstTemp.listCount(), 0);
    EXPECT_FALSE(window.Timer1.enabled());
    EXPECT_FALSE(window.Timer2.enabled());
    EXPECT_EQ(window.lblMessages.text(), "");
    // Cell 12 is the free centre. It is still white here, so not yet marked.
    EXPECT_EQ(window.lblComp[12].backColour(), Colour::rgb(255, 255, 255));
}

// The third value leaves out the computer's card: Form1 has 4 and so must draw 5 cards,
// frmBingo800 has 2 and must draw 3.
INSTANTIATE_TEST_SUITE_P(BothWindows, GameWindowHolders,
                         ::testing::Values(Holders{"Form1", form1Layout, 4, true},
                                           Holders{"frmBingo800", frmBingo800Layout, 2, false}),
                         printedName);

TEST(TwoGameWindows, ShareNoHolder)
{
    // Both windows share one platform and one random source, as the launcher's do, and exist at
    // the same time, so a change made in one would show in the other if they had a control in
    // common.
    FakePlatform fake;
    ClockSeededRandom random{fake.clock};
    GameWindow large(form1Layout(), fake.platform, random);
    GameWindow compact(frmBingo800Layout(), fake.platform, random);
    large.lblMessages.setText("You Win!");
    large.lstTemp.addItem("7");
    large.lblComp[3].setBackColour(palette(9));
    EXPECT_EQ(compact.lblMessages.text(), "");
    EXPECT_EQ(compact.lstTemp.listCount(), 0);
    EXPECT_NE(compact.lblComp[3].backColour(), palette(9));
}

} // namespace
