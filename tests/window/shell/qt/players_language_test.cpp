// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which catalogue the game loads for the languages a player's locale lists
// (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES or
// LANG): the first the game has one for, none when English or the C locale
// comes first.
#include "tests/support/case_names.h"
#include "window/shell/qt/players_language.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace bingo;

namespace {

struct ChoiceCase {
    const char* name;
    QStringList languages;
    const char* catalogue; // "" for the game's own English
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

struct LanguageChoice : ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, TakesTheFirstLanguageWithACatalogueUnlessEnglishComesFirst)
{
    EXPECT_EQ(catalogueFor(GetParam().languages).toStdString(), GetParam().catalogue);
}

// As Qt 6.4 lists them for the locale named first.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"CLocale", {"C"}, ""},
        ChoiceCase{"BritishEnglish", {"en-GB", "en-Latn-GB", "en"}, ""},
        ChoiceCase{"EnglishBeforeSpanishInLANGUAGE", {"en-US", "en-Latn-US", "en", "es"}, ""},
        ChoiceCase{"SpainsSpanish", {"es-ES", "es-Latn-ES", "es"}, ":/i18n/es.qm"},
        ChoiceCase{"MexicanSpanishTakesSpanish", {"es-MX", "es-Latn-MX", "es"}, ":/i18n/es.qm"},
        ChoiceCase{"BrazilianPortuguese", {"pt-BR", "pt-Latn-BR", "pt"}, ":/i18n/pt_BR.qm"},
        ChoiceCase{"PortugalsPortugueseHasNone", {"pt-PT", "pt-Latn-PT", "pt"}, ""},
        ChoiceCase{"FrenchOfCanada", {"fr-CA", "fr-Latn-CA", "fr"}, ":/i18n/fr.qm"},
        ChoiceCase{"AustrianGermanWithoutItsLanguageAlone", {"de-AT", "de-Latn-AT"}, ":/i18n/de.qm"},
        ChoiceCase{"ItalianFirstThenGerman", {"it", "it-Latn-IT", "de", "de-Latn-DE"}, ":/i18n/de.qm"},
        ChoiceCase{"OnlyLanguagesWithoutCatalogue", {"it-IT", "nl-NL"}, ""},
        ChoiceCase{"NoLanguageAtAll", {}, ""}),
    printedName);

} // namespace
