// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/case_names.h"
#include "tests/support/fake_platform.h"
#include "window/toolkit/colour.h"
#include "window/toolkit/conversions.h"
#include "window/toolkit/phrase.h"
#include "window/toolkit/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace bingo;

namespace {

// Checks the toolkit's small value helpers: colours, rounding, number texts, random draws and
// translatable phrases. Rounding and phrases run from tables, where each row becomes a test of its
// own, shown by its name field. The random tests drive the generator through a settable clock, so
// the reading behind each seed is fixed by the test. The phrase tests send each phrase through a
// toy dictionary to see which parts get translated and where they land.
TEST(Palette, HoldsTheStandardSixteenColours)
{
    EXPECT_EQ(palette(0), Colour::rgb(0, 0, 0));
    EXPECT_EQ(palette(9), Colour::rgb(0, 0, 255));
    EXPECT_EQ(palette(15), Colour::rgb(255, 255, 255));
    EXPECT_EQ(palette(7), Colour::rgb(192, 192, 192));
    EXPECT_EQ(palette(12), Colour::rgb(255, 0, 0));
}

TEST(Palette, SystemColoursNeverEqualAPaletteColour)
{
    for (int index = 0; index < 16; ++index) {
        // A system colour keeps its own identity: it must not compare equal to any fixed colour,
        // even one that might look the same on screen.
        EXPECT_NE(windowText, palette(index));
        EXPECT_NE(windowBackground, palette(index));
        EXPECT_NE(buttonFace, palette(index));
    }
    EXPECT_NE(windowText, windowBackground);
    EXPECT_EQ(windowText, Colour::system(SystemColour::WindowText));
}

struct RoundingCase {
    const char* name;
    float value;
    int expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name when a case
// fails, where it would otherwise dump the bytes of the struct.
void PrintTo(const RoundingCase& rounding, std::ostream* out) { *out << rounding.name; }

class RoundHalfEven : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEven, GoesToNearestWithTiesToEven)
{
    EXPECT_EQ(roundHalfEven(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    TiesAndBorders, RoundHalfEven,
    ::testing::Values(RoundingCase{"HalfToZero", 0.5f, 0},
                      RoundingCase{"OneAndAHalfToTwo", 1.5f, 2},
                      RoundingCase{"TwoAndAHalfToTwo", 2.5f, 2},
                      RoundingCase{"FourteenAndAHalfToFourteen", 14.5f, 14},
                      RoundingCase{"FifteenAndAHalfToSixteen", 15.5f, 16},
                      RoundingCase{"SeventyFourAndAHalfToSeventyFour", 74.5f, 74},
                      RoundingCase{"SeventyFiveAndAHalfToSeventySix", 75.5f, 76},
                      RoundingCase{"JustUnderAHalfDown", 0.49999997f, 0},
                      RoundingCase{"JustOverAHalfUp", 0.50000006f, 1},
                      RoundingCase{"WholeStaysWhole", 1.0f, 1},
                      RoundingCase{"JustUnderSeventyFiveUp", 74.99999f, 75},
                      RoundingCase{"MinusAHalfToZero", -0.5f, 0},
                      RoundingCase{"MinusOneAndAHalfToMinusTwo", -1.5f, -2}),
    printedName);

TEST(NumberTexts, ArePlainDecimalDigits)
{
    EXPECT_EQ(integerText(7), "7");
    EXPECT_EQ(integerText(75), "75");
    for (int n = 1; n <= 75; ++n)
        EXPECT_EQ(textNumber(integerText(n)), n);
}

TEST(NumberTexts, AnythingButDigitsIsNoNumber)
{
    // The last text is all digits but lies beyond 2147483647, the largest 32-bit int, so a number
    // too large to hold must also give no value rather than wrap.
    for (const char* text : {"", " 7", "7 ", "-7", "+7", "7a", "x", "1e3", "9999999999"})
        EXPECT_FALSE(textNumber(text).has_value()) << '"' << text << '"';
}

TEST(ClockSeededRandom, DrawsLieInTheHalfOpenUnitInterval)
{
    SettableClock clock;
    ClockSeededRandom random(clock);
    float lowest = 1;
    float highest = 0;
    double sum = 0;
    constexpr int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        // Seeds before the first draw and then every 1000 draws, 200 times in all. The clock is
        // not moved, so the spread must hold across seeds taken from one reading.
        if (i % 1000 == 0)
            random.seedFromClock();
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        sum += r;
    }
    // Evenly spread draws put about 200 of the 200000 below 0.001 and as many above 0.999, so
    // missing either end points to a skewed range. The mean's standard error is about 0.00065,
    // which leaves the 0.005 tolerance more than seven times wider.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / draws, 0.5, 0.005);
}

TEST(ClockSeededRandom, ReseedingWithOneFrozenReadingNeverRepeatsASequence)
{
    SettableClock clock;
    clock.reading = 123456;
    ClockSeededRandom random(clock);
    std::set<float> firstDraws;
    for (int i = 0; i < 1000; ++i) {
        random.seedFromClock();
        firstDraws.insert(random.next());
    }
    // A seed made from the reading alone would give the same first draw each time and a set of
    // one. The bound leaves room for up to nine chance repeats among the 1000 draws.
    EXPECT_GT(firstDraws.size(), 990u);
}

TEST(ClockSeededRandom, TheClockReadingChangesTheSequence)
{
    SettableClock clock;
    ClockSeededRandom a(clock);
    ClockSeededRandom b(clock);
    clock.reading = 1;
    a.seedFromClock();
    // Both generators share this clock and have the same history, one seeding each, so only the
    // changed reading can set their draws apart.
    clock.reading = 2;
    b.seedFromClock();
    EXPECT_NE(a.next(), b.next());
}

// A phrase in another language: its words looked up, its parts filled into
// the translation wherever that puts them, numbers and letters left alone.
std::string inToyLanguage(const Phrase& phrase)
{
    // "B" and "7" have entries on purpose: should a part made with asIs be looked up after all,
    // "Be" or "siete" would turn up in the result and fail the case.
    static const std::map<std::string, std::string> words{
        {"Pause", "Pausa"},          {"Card 1", "Cartón 1"}, {"%1, %2, marked", "%2 del %1: marcado"},
        {"B", "Be"},                 {"7", "siete"},         {"%1 row %2", "fila %2 de %1"},
        {"In the pattern: %1", "En la figura: %1"}};
    return phrase.said([](const std::string& english) {
        const auto found = words.find(english);
        // A text without an entry comes back in English, which is what the "Resume" case expects.
        return found == words.end() ? english : found->second;
    });
}

struct PhraseCase {
    const char* name;
    Phrase phrase;
    const char* english;
    const char* translated;
};

void PrintTo(const PhraseCase& c, std::ostream* os) { *os << c.name; }

struct Phrases : ::testing::TestWithParam<PhraseCase> {};

TEST_P(Phrases, SayTheirWordsInEnglishOrTranslatedWithPartsInTheirPlaces)
{
    const PhraseCase& c = GetParam();
    EXPECT_EQ(c.phrase.english(), c.english);
    EXPECT_EQ(c.phrase, c.english);
    EXPECT_EQ(inToyLanguage(c.phrase), c.translated);
}

Phrase places(int count)
{
    std::vector<Phrase> parts;
    // Nests phrases three deep: each row is a phrase with its own two places, the rows form a
    // list, and the list fills the one place of the outer phrase. A translation must therefore
    // reach every level, reordering "B row 3" into "fila 3 de B" inside the list.
    for (int row = 1; row <= count; ++row)
        parts.push_back({"%1 row %2", {Phrase::asIs("B"), Phrase::asIs(std::to_string(row))}});
    return {"In the pattern: %1", {Phrase::listOf(parts)}};
}

// Places are filled by number, not by order of appearance: "%2 del %1: marcado" puts the second
// part first. With a single part only %1 is filled, so the bare percent sign and %3 stay as
// written. The list of twelve also shows the comma and space that listOf puts between its parts.
INSTANTIATE_TEST_SUITE_P(
    Words, Phrases,
    ::testing::Values(
        PhraseCase{"Whole", "Pause", "Pause", "Pausa"},
        PhraseCase{"NotInTheCatalogue", "Resume", "Resume", "Resume"},
        PhraseCase{"PartsMovedByTheTranslation",
                   {"%1, %2, marked", {"Card 1", Phrase::asIs("B 7")}},
                   "Card 1, B 7, marked", "B 7 del Cartón 1: marcado"},
        PhraseCase{"LettersAndNumbersKept",
                   {"%1 row %2", {Phrase::asIs("B"), Phrase::asIs("7")}},
                   "B row 7", "fila 7 de B"},
        PhraseCase{"ListOfTwelve", places(12),
                   "In the pattern: B row 1, B row 2, B row 3, B row 4, B row 5, B row 6, B row 7, "
                   "B row 8, B row 9, B row 10, B row 11, B row 12",
                   "En la figura: fila 1 de B, fila 2 de B, fila 3 de B, fila 4 de B, fila 5 de B, "
                   "fila 6 de B, fila 7 de B, fila 8 de B, fila 9 de B, fila 10 de B, fila 11 de B, "
                   "fila 12 de B"},
        PhraseCase{"PercentSignsThatFillNothing",
                   {"100% of %1 and %3", {Phrase::asIs("B")}}, "100% of B and %3", "100% of B and %3"},
        PhraseCase{"EmptyPartLeavesItsPlaceEmpty",
                   {"%1, %2, marked", {"", Phrase::asIs("N")}}, ", N, marked", "N del : marcado"}),
    PrintedName{});

} // namespace
