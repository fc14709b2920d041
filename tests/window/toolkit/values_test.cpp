// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/case_names.h"
#include "tests/support/fake_platform.h"
#include "window/toolkit/colour.h"
#include "window/toolkit/conversions.h"
#include "window/toolkit/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace bingo;

namespace {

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
        if (i % 1000 == 0)
            random.seedFromClock();
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        sum += r;
    }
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
    EXPECT_GT(firstDraws.size(), 990u);
}

TEST(ClockSeededRandom, TheClockReadingChangesTheSequence)
{
    SettableClock clock;
    ClockSeededRandom a(clock);
    ClockSeededRandom b(clock);
    clock.reading = 1;
    a.seedFromClock();
    clock.reading = 2;
    b.seedFromClock();
    EXPECT_NE(a.next(), b.next());
}

} // namespace
