// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Any bytes as a game: the first byte picks the window, then each byte is
// one event (and the bytes after it its arguments). The events go to the
// game and to the rules model; after each one the two are compared and the
// invariants checked. Returns what went wrong, with the events that led
// there, or nothing.
namespace bingo::model {

std::optional<std::string> playEventBytes(const std::uint8_t* data, std::size_t size);

} // namespace bingo::model
