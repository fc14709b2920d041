// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the large game window off the screen, in one grab, and checks what
// must hold in any state a player can bring it to:
//   - the demo grid shows exactly one of the ten patterns;
//   - every cell of every shown card is wholly drawn: blue with white digits
//     (marked) or white with dark digits (unmarked), never a mix;
//   - a computer cell is marked exactly when its number is shown on the
//     board, the free centre always;
//   - a cell whose number is shown on the board stands in that number's
//     column;
//   - no number stands twice in a column of a card.
// Numbers are told apart by the shape of their digits: the board and the
// cards draw them in the same font in boxes of the same size.
//   form1_invariants WINDOW MENU_BAR_HEIGHT [--player-line]
// Prints what it found; each broken rule is a line starting "BROKEN" and
// makes the status 1. With --player-line, the status is 3 unless a shown
// player card has a whole line (a column, a row or a diagonal) of numbers
// on the board, as a winning Single Bingo claim needs.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};
int distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
constexpr Rgb blue{0, 0, 255}, white{255, 255, 255}, black{0, 0, 0}, darkRed{192, 0, 0};

constexpr int box = 25; // a cell or a board label, in pixels
using InkMask = std::vector<bool>;

struct WindowImage {
    XImage* image;
    int menuBar;
    Rgb at(int x, int y) const
    {
        const unsigned long pixel = XGetPixel(image, x, y + menuBar);
        return {int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff)};
    }
    int near(int x, int y, int w, int h, Rgb colour) const
    {
        int count = 0;
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column)
                count += distance(at(column, row), colour) <= 30;
        return count;
    }
    // The pixels nearer the ink than the paper.
    InkMask ink(int x, int y, Rgb paper, Rgb inkColour) const
    {
        InkMask mask(box * box);
        const int full = distance(paper, inkColour);
        for (int row = 0; row < box; ++row)
            for (int column = 0; column < box; ++column)
                mask[row * box + column] = 2 * distance(at(x + column, y + row), paper) > full;
        return mask;
    }
};

int inkCount(const InkMask& m)
{
    int n = 0;
    for (bool b : m)
        n += b;
    return n;
}
// Pixels that differ between a and b moved DX right and DY down.
int differingAt(const InkMask& a, const InkMask& b, int dx, int dy)
{
    int differing = 0;
    for (int row = 0; row < box; ++row)
        for (int column = 0; column < box; ++column) {
            const int r = row + dy, c = column + dx;
            const bool inkOfB = r >= 0 && r < box && c >= 0 && c < box && b[std::size_t(r * box + c)];
            differing += a[std::size_t(row * box + column)] != inkOfB;
        }
    return differing;
}
bool sameNumber(const InkMask& a, const InkMask& b)
{
    const int most = std::max(inkCount(a), inkCount(b));
    if (most == 0)
        return false;
    // The same number gives the same shape, to a pixel or two of the
    // smoothing; different numbers differ in a tenth of their pixels or more.
    // A player's cell draws its number a pixel higher than the board and the
    // computer's card do, so the shapes are laid on each other a pixel apart
    // too.
    int fewest = differingAt(a, b, 0, 0);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            fewest = std::min(fewest, differingAt(a, b, dx, dy));
    return fewest * 20 <= most;
}

struct Cell {
    bool drawn = false, marked = false;
    InkMask mask;
};

int broken = 0;
void report(const std::string& what)
{
    std::printf("BROKEN %s\n", what.c_str());
    ++broken;
}

Cell readCell(const WindowImage& screen, int x, int y, const std::string& name)
{
    const int blues = screen.near(x, y, box, box, blue);
    const int whites = screen.near(x, y, box, box, white);
    // The focus outline runs 2 px inside the cell in its text colour, which
    // on the free centre is dark: look for dark digits inside it only.
    constexpr int outline = 4;
    const int darks = screen.near(x + outline, y + outline, box - 2 * outline, box - 2 * outline, black);
    Cell cell;
    if (blues > 300 && darks == 0) {
        cell = {true, true, screen.ink(x, y, blue, white)};
    } else if (whites > 300 && blues == 0) {
        cell = {true, false, screen.ink(x, y, white, black)};
    } else {
        report(name + " is half drawn: blue " + std::to_string(blues) + ", white " +
               std::to_string(whites) + ", dark " + std::to_string(darks));
    }
    return cell;
}

} // namespace

int main(int argc, char** argv)
{
    const bool lineWanted = argc == 4 && std::string(argv[3]) == "--player-line";
    if (argc != 3 && !lineWanted) {
        std::fprintf(stderr, "usage: %s WINDOW MENU_BAR_HEIGHT [--player-line]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: no display\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr || attributes.width < 861) {
        std::fprintf(stderr, "%s: cannot read the window\n", argv[0]);
        return 2;
    }
    const WindowImage screen{image, std::atoi(argv[2])};

    // The demo grid: 5 x 5 squares of 17 pixels, 24 apart, blue when lit.
    std::array<int, 25> lit{};
    for (int square = 0; square < 25; ++square)
        lit[square] = screen.near(64 + 24 * (square / 5) + 3, 432 + 24 * (square % 5) + 3, 10, 10,
                                  blue) > 50;
    const std::vector<std::vector<int>> pictures{
        {5, 6, 7, 8, 9},
        {0, 5, 10, 11, 12, 13, 14, 15, 20},
        {0, 4, 20, 24},
        {0, 1, 2, 3, 4, 7, 12, 17, 20, 21, 22, 23, 24},
        {0, 4, 6, 8, 12, 16, 18, 20, 24},
        {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24},
        {0, 4, 5, 8, 10, 12, 15, 16, 20},
        {0, 4, 5, 8, 9, 10, 12, 14, 15, 16, 19, 20, 24},
        {0, 1, 2, 3, 4, 6, 12, 18, 20, 21, 22, 23, 24},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
    };
    int shownPattern = -1;
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        std::array<int, 25> wanted{};
        for (int square : pictures[p])
            wanted[square] = 1;
        if (wanted == lit)
            shownPattern = int(p);
    }
    if (shownPattern < 0)
        report("the demo grid shows none of the ten patterns");

    // The board: label k (number k + 1) in five columns of fifteen.
    std::vector<InkMask> called(75);
    int calls = 0;
    for (int k = 0; k < 75; ++k) {
        const int x = 696 + 32 * (k / 15), y = 64 + 32 * (k % 15);
        const int whites = screen.near(x, y, box, box, white);
        if (whites == 0)
            continue;
        if (whites < 300 || screen.near(x, y, box, box, darkRed) == 0) {
            report("board label " + std::to_string(k + 1) + " is half drawn");
            continue;
        }
        called[std::size_t(k)] = screen.ink(x, y, white, darkRed);
        ++calls;
    }
    auto boardNumberOf = [&](const InkMask& mask) {
        for (int k = 0; k < 75; ++k)
            if (!called[std::size_t(k)].empty() && sameNumber(mask, called[std::size_t(k)]))
                return k + 1;
        return 0;
    };

    const std::array<std::array<int, 2>, 5> frames{{{16, 64}, {240, 64}, {464, 64}, {240, 304}, {464, 304}}};
    const std::array<const char*, 5> cardNames{"computer", "card 1", "card 2", "card 3", "card 4"};
    int shownCards = 0, computerMarks = 0;
    bool playerLine = false;
    const std::array<std::array<int, 5>, 12> lines{{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9},
        {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24}, {0, 6, 12, 18, 24},
        {4, 8, 12, 16, 20}, {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21}, {2, 7, 12, 17, 22},
        {3, 8, 13, 18, 23}, {4, 9, 14, 19, 24}}};
    for (std::size_t card = 0; card < frames.size(); ++card) {
        auto cellX = [&](int i) { return frames[card][0] + 16 + 40 * (i / 5); };
        auto cellY = [&](int i) { return frames[card][1] + 56 + 32 * (i % 5); };
        // A shown card always has its blue free centre.
        if (screen.near(cellX(12), cellY(12), box, box, blue) < 500)
            continue;
        ++shownCards;
        std::array<Cell, 25> cells;
        std::array<bool, 25> onBoard{};
        onBoard[12] = true;
        for (int i = 0; i < 25; ++i) {
            const std::string name = std::string(cardNames[card]) + " cell " + std::to_string(i);
            cells[std::size_t(i)] = readCell(screen, cellX(i), cellY(i), name);
            const Cell& cell = cells[std::size_t(i)];
            if (!cell.drawn || i == 12)
                continue;
            const int number = inkCount(cell.mask) > 0 ? boardNumberOf(cell.mask) : 0;
            onBoard[std::size_t(i)] = number > 0;
            if (number > 0 && (number - 1) / 15 != i / 5)
                report(name + " holds " + std::to_string(number) + ", outside its column");
            if (card == 0 && inkCount(cell.mask) > 0 && cell.marked != (number > 0))
                report(name + (cell.marked ? " is marked but its number is not on the board"
                                           : " is not marked but its number is on the board"));
            computerMarks += card == 0 && cell.marked;
        }
        for (const auto& line : lines) {
            bool whole = card > 0;
            for (int i : line)
                whole = whole && onBoard[std::size_t(i)];
            playerLine = playerLine || whole;
        }
        if (!cells[12].marked || inkCount(cells[12].mask) > 0)
            report(std::string(cardNames[card]) + "'s free centre is not plainly marked");
        for (int column = 0; column < 5; ++column)
            for (int a = column * 5; a < column * 5 + 5; ++a)
                for (int b = a + 1; b < column * 5 + 5; ++b)
                    if (a != 12 && b != 12 && cells[std::size_t(a)].drawn &&
                        cells[std::size_t(b)].drawn && inkCount(cells[std::size_t(a)].mask) > 0 &&
                        sameNumber(cells[std::size_t(a)].mask, cells[std::size_t(b)].mask))
                        report(std::string(cardNames[card]) + " cells " + std::to_string(a) +
                               " and " + std::to_string(b) + " hold the same number");
    }
    if (shownCards < 2)
        report("fewer than two cards are shown");

    std::printf("pattern %d, %d numbers on the board, %d cards shown, %d computer cells marked\n",
                shownPattern, calls, shownCards, computerMarks);
    XDestroyImage(image);
    XCloseDisplay(display);
    if (broken > 0)
        return 1;
    return lineWanted && !playerLine ? 3 : 0;
}
