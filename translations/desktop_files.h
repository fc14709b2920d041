// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translations/game_texts.h"

#include <functional>
#include <string>
#include <vector>

// The desktop entry and the metainfo in every language of the catalogues:
// the entry's Name, GenericName, Comment and Keywords, the metainfo's
// summary and each paragraph of its description.
namespace bingo {

inline constexpr const char* desktopTextContext = "Desktop";

struct Catalogue {
    std::string language; // "pt_BR"
    // The translation of an English text of the desktop files, or "" for none.
    std::function<std::string(const std::string&)> translate;
};

void addDesktopTexts(TextsToTranslate& texts, const std::string& entry, const std::string& metainfo);

// Each translated key or element follows its English one, one per language.
std::string localizedEntry(const std::string& entry, const std::vector<Catalogue>& catalogues);
std::string localizedMetainfo(const std::string& metainfo, const std::vector<Catalogue>& catalogues);

} // namespace bingo
