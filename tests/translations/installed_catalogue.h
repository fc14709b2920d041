// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/shell/qt/players_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bingo {

// The languages the build made catalogues for (translations/CMakeLists.txt).
inline std::vector<std::string> catalogueLanguages()
{
    std::istringstream listed(BINGO_LANGUAGES);
    std::vector<std::string> languages;
    for (std::string language; listed >> language;)
        languages.push_back(language);
    return languages;
}

// A language's catalogue installed as the program installs the player's at
// start, for as long as it lives. It notes each text of the game it was
// asked for and lacks: only numbers and column letters are shown as they are.
class InstalledCatalogue final : public QTranslator {
public:
    explicit InstalledCatalogue(const std::string& language) : language_(language)
    {
        const QString catalogue = catalogueFor({QString::fromStdString(language)});
        loaded_ = !catalogue.isEmpty() && load(catalogue);
        if (loaded_)
            QCoreApplication::installTranslator(this);
    }
    ~InstalledCatalogue() override { QCoreApplication::removeTranslator(this); }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

    bool loaded() const { return loaded_; }
    const std::string& language() const { return language_; }
    const std::set<std::string>& missing() const { return missing_; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        QString found = QTranslator::translate(context, source, disambiguation, n);
        static const std::regex keptAsIs("[0-9]*|[BINGO]");
        if (found.isNull() && std::string(context) == gameTextContext &&
            !std::regex_match(source, keptAsIs))
            missing_.insert(source);
        return found;
    }

private:
    std::string language_;
    bool loaded_ = false;
    mutable std::set<std::string> missing_;
};

inline std::string inEnglish(const QString& text) { return text.toStdString(); }

} // namespace bingo
