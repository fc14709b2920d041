// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/designs/layout/grids.h"

namespace bingo {

// Appends the labels of the repeated grids to a layout: a row or column of letters, a bingo card
// and the small pattern grid. addCardGrid puts its headings on through addLetters and then adds
// its cells, and both grids number their squares down the columns, so an index means the same
// square in either. A step of 0 keeps the letters in line along that axis. Nothing here clears the
// labels, so calls add up and the caller gives each run of letters its own indices.
void addLetters(FormLayout& layout, const std::string& frame, const std::string& array,
                int firstIndex, Rect first, int stepX, int stepY)
{
    for (int column = 0; column < static_cast<int>(columnLetters.size()); ++column) {
        const Rect rect{first.x + stepX * column, first.y + stepY * column, first.width,
                        first.height};
        layout.labels.push_back({.name = array,
                                 .index = firstIndex + column,
                                 .container = frame,
                                 .rect = rect,
                                 .text = columnLetters[static_cast<std::size_t>(column)],
                                 .back = windowBackground,
                                 .font = letterFont,
                                 .align = Align::Centre});
    }
}

void addCardGrid(FormLayout& layout, const std::string& frame, const std::string& cellArray,
                 int firstLetterIndex, int cellX0, ReaderRole cells)
{
    addLetters(layout, frame, "Label2", firstLetterIndex, {cellX0, 360, 375, 255}, 600, 0);
    // Cell 7 is in column 1 and row 2, at x = cellX0 + 600 and y = 1800; cell 12, in column 2 and
    // row 2, is the centre.
    for (int cell = 0; cell < 25; ++cell) {
        const int column = cell / 5;
        const int row = cell % 5;
        layout.labels.push_back({.name = cellArray,
                                 .index = cell,
                                 .container = frame,
                                 .rect = {cellX0 + 600 * column, 840 + 480 * row, 375, 375},
                                 // the free centre is designed white; the load step marks it
                                 .back = cell == 12 ? Colour::rgb(255, 255, 255) : windowBackground,
                                 .font = cellFont,
                                 .align = Align::Centre,
                                 .reader = cells});
    }
}

void addDemoGrid(FormLayout& layout)
{
    // Square 24 lies at 1560, 1680 and ends at 1815, 1935, inside the 1935 by 2055 that both
    // windows give Frame1.
    for (int square = 0; square < 25; ++square) {
        const int column = square / 5;
        const int row = square % 5;
        layout.labels.push_back({.name = "lblDemo",
                                 .index = square,
                                 .container = "Frame1",
                                 .rect = {120 + 360 * column, 240 + 360 * row, 255, 255},
                                 .back = windowBackground});
    }
}

} // namespace bingo
