// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/toolkit/phrase.h"

#include <QString>
#include <QStringList>

#include <string>

class QCoreApplication;

// The game's texts are its own English; the binding shows each through Qt's
// translation system, in the player's language where the catalogue has it
// and as written where it has none.
namespace bingo {

// The context of every text of the game in the catalogues.
inline constexpr const char* gameTextContext = "Bingo";

QString inPlayersLanguage(const std::string& english);
inline QString inPlayersLanguage(const char* english) { return inPlayersLanguage(std::string(english)); }
// Each of its words translated, its numbers and letters kept.
QString inPlayersLanguage(const Phrase& phrase);

// The catalogue of the first of the player's languages (as QLocale::system()
// lists them: LANGUAGE, then LC_ALL, LC_MESSAGES or LANG) that the game has
// one for, tried with its region and then without; none when English or the
// C locale comes first, for the game's own texts are English.
// QTranslator::load(QLocale, ...) walks the same list but passes over a
// language it has no file for, English included: a player who lists
// English first and Spanish second would get Spanish. Hence the game's own
// walk, which stops at English.
QString catalogueFor(const QStringList& playersLanguages);

// Loads that catalogue, if any, for the whole run. Called once, at start.
void speakPlayersLanguage(QCoreApplication& application);

} // namespace bingo
