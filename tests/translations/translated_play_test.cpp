// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game played in each language in both windows, on the real widgets and
// rules, in virtual time: every pattern chosen, each menu opened, New,
// calls, marks, a failed claim, Pause and Resume, Slower and Faster, until
// the player wins. The game asks the catalogue for no text it lacks, and
// pictures of each step land in build/test-artifacts/screenshots/<language>/.
// And what screen readers hear, in each language's own words.
#include "patterns/pattern_catalogue.h"
#include "../patterns/pattern_pictures.h"
#include "tests/support/game_table.h"
#include "tests/support/qt_game_window.h"
#include "tests/translations/installed_catalogue.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <tuple>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

// The language's catalogue, installed before the window's first widget.
struct CatalogueFirst {
    explicit CatalogueFirst(const std::string& language) : catalogue(language) {}
    InstalledCatalogue catalogue;
};

// A game window in the language, and what a player does with it.
struct PlayedWindow : CatalogueFirst, QtGameWindow {
    PlayedWindow(const std::string& language, const GameWindowLayout& layout)
        : CatalogueFirst(language), QtGameWindow(layout)
    {
    }

    template <typename W = QWidget>
    W& shown(const std::string& name)
    {
        W* found = window->findChild<W*>(QString::fromStdString(name));
        if (found == nullptr)
            throw std::logic_error("no widget " + name);
        return *found;
    }
    std::string heard(const std::string& name, QAccessible::Text text = QAccessible::Name)
    {
        return QAccessible::queryAccessibleInterface(&shown(name))->text(text).toStdString();
    }
    void choose(const std::string& item) { shown<QAction>(item).trigger(); }
    void click(const std::string& name) { QTest::mouseClick(&shown(name), Qt::LeftButton); }
    void call() { scheduler.advance(std::chrono::milliseconds(game.Timer1.interval())); }

    static bool marked(const Label& cell) { return cell.backColour() == palette(9); }
    bool calledNow(const Label& cell) const
    {
        return !cell.text().empty() && game.lblDrawnNos[std::stoi(cell.text()) - 1].visible();
    }
    // The player marks each called number on the shown cards, as a player
    // does, and says which card shows the pattern, if any.
    int markCalledNumbers()
    {
        int winning = 0;
        for (std::size_t c = 0; c < game.playerCards.size(); ++c) {
            ControlArray<Label>& card = *game.playerCards[c];
            const std::string name = "lblCard" + std::to_string(c + 1);
            if (!shown(name + "(0)").isVisible())
                continue;
            for (int i = 0; i < card.count(); ++i)
                if (!marked(card[i]) && calledNow(card[i]))
                    click(name + "(" + std::to_string(i) + ")");
            if (winning == 0 && showsPattern(card))
                winning = static_cast<int>(c) + 1;
        }
        return winning;
    }

    // Whether every cell of one winning set of the chosen pattern is marked,
    // by the patterns' own pictures.
    bool showsPattern(ControlArray<Label>& card)
    {
        const int pattern = patternIndex(game.mnuOptionsItem);
        for (const WinningCells& set : everyWinningSet())
            if (set.pattern == pattern &&
                std::all_of(set.cells.begin(), set.cells.end(),
                            [&card](int cell) { return marked(card[cell]); }))
                return true;
        return false;
    }

    // The window as the screen shows it, with an open menu drawn over it.
    void picture(const std::string& what, QMenu* open = nullptr)
    {
        const QString folder = QStringLiteral(BINGO_ARTIFACTS "/screenshots/") +
                               QString::fromStdString(catalogue.language());
        QDir().mkpath(folder);
        QImage shot = window->grab().toImage();
        if (open != nullptr) {
            QPainter painter(&shot);
            painter.drawPixmap(open->geometry().topLeft() - window->geometry().topLeft(), open->grab());
        }
        const QString file = folder + "/" + QString::fromStdString(game.form.name() + "-" + what) + ".png";
        EXPECT_TRUE(shot.save(file)) << file.toStdString();
    }
    void pictureEachMenu()
    {
        auto& bar = *qobject_cast<QMenuBar*>(window->menuWidget());
        int m = 0;
        for (QAction* title : bar.actions()) {
            bar.setActiveAction(title);
            QMenu& menu = *title->menu();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu)) << menu.objectName().toStdString();
            picture("menu-" + std::to_string(++m) + "-" + menu.objectName().toStdString(), &menu);
            menu.close();
        }
    }
};

using PlayCase = std::tuple<std::string, WindowCase>;

struct TranslatedPlay : ::testing::TestWithParam<PlayCase>, PlayedWindow {
    TranslatedPlay() : PlayedWindow(std::get<0>(GetParam()), std::get<1>(GetParam()).layout()) {}
};

TEST_P(TranslatedPlay, AGameToTheWinAsksTheCatalogueForNoTextItLacks)
{
    ASSERT_TRUE(catalogue.loaded());
    const bool large = game.mnuCards != nullptr;
    for (int item = 0; item < game.mnuOptionsItem.count(); ++item)
        choose("mnuOptionsItem(" + std::to_string(item) + ")");
    choose("mnuOptionsItem(1)"); // Letter T: its failed claim says "No Bingo"
    if (large)
        choose("mnuCardsItem(3)");
    choose(game.form.layout().menus.back().itemName + "(0)"); // Slower
    choose(game.form.layout().menus.back().itemName + "(1)"); // Faster
    pictureEachMenu();

    choose("mnuGameItem(0)");
    call();
    call();
    markCalledNumbers();
    picture("game");
    click("cmdBingo");
    ASSERT_EQ(game.lblMessages.text(), "No Bingo");
    EXPECT_EQ(heard("lblMessages"), inEnglish(inPlayersLanguage("No Bingo")));
    picture("no-bingo");
    click("cmdPauseResume");
    EXPECT_EQ(shown<QPushButton>("cmdPauseResume").text(), inPlayersLanguage("Resume"));
    picture("paused");
    click("cmdPauseResume");
    scheduler.advance(3000ms); // the notice goes, the calls go on

    bool won = false;
    for (int games = 0; games < 20 && !won; ++games) {
        while (game.Timer1.enabled() && !won) {
            call();
            if (markCalledNumbers() != 0) {
                click("cmdBingo");
                won = game.lblMessages.text() == "You Win!";
                ASSERT_TRUE(won) << "the claim said " << game.lblMessages.text();
            }
        }
        if (!won) {
            clock.reading += 7919; // a fresh deal
            choose("mnuGameItem(0)");
        }
    }
    ASSERT_TRUE(won) << "twenty games and the computer won each";
    picture("win");

    std::string missing;
    for (const std::string& text : catalogue.missing())
        missing += "\n  \"" + text + "\"";
    EXPECT_TRUE(catalogue.missing().empty())
        << "the " << catalogue.language() << " catalogue has no translation for:" << missing;
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedPlay,
                         ::testing::Combine(::testing::ValuesIn(catalogueLanguages()), bothWindows()),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

// What a screen reader hears of the large window in each language: the
// cells by their card and state, the demo by its pattern, the buttons.
struct HeardCase {
    std::string language;
    std::string blankCell;      // card 1, cell B row 1, before any game
    std::string freeCentre;     // the computer's
    std::string demoFrame;      // Letter T chosen
    std::string firstSquare;    // B row 1 of Letter T
    std::string unmarkedEnding; // of a dealt cell of card 1
    std::string resume;
};

void PrintTo(const HeardCase& c, std::ostream* os) { *os << c.language; }

struct HeardInTheLanguage : ::testing::TestWithParam<HeardCase>, PlayedWindow {
    HeardInTheLanguage() : PlayedWindow(GetParam().language, form1Layout()) {}
};

TEST_P(HeardInTheLanguage, CellsDemoAndButtonsInTheLanguagesWordsWithNumbersAndLettersKept)
{
    const HeardCase& c = GetParam();
    EXPECT_EQ(heard("lblCard1(0)"), c.blankCell);
    EXPECT_EQ(heard("lblComp(12)"), c.freeCentre);
    choose("mnuOptionsItem(1)");
    EXPECT_EQ(heard("Frame1"), c.demoFrame);
    EXPECT_EQ(heard("lblDemo(0)"), c.firstSquare);
    choose("mnuGameItem(0)");
    const std::string number = (*game.playerCards[0])[0].text();
    EXPECT_EQ(heard("lblCard1(0)"), c.blankCell.substr(0, c.blankCell.find(", B,")) + ", B " + number +
                                        c.unmarkedEnding);
    click("cmdPauseResume");
    EXPECT_EQ(heard("cmdPauseResume"), c.resume);
}

INSTANTIATE_TEST_SUITE_P(
    Words, HeardInTheLanguage,
    ::testing::Values(
        HeardCase{"es", "Cartón 1, B, vacío", "Ordenador, N, libre", "Partida actual, Letra T",
                  "Letra T, B fila 1, en la figura", ", sin marcar", "Seguir"},
        HeardCase{"pt_BR", "Cartela 1, B, vazio", "Computador, N, livre", "Jogo atual, Letra T",
                  "Letra T, B linha 1, no padrão", ", não marcado", "Retomar"},
        HeardCase{"fr", "Carton 1, B, vide", "Ordinateur, N, libre", "Partie en cours, Lettre T",
                  "Lettre T, B ligne 1, dans la figure", ", non marqué", "Reprise"},
        HeardCase{"de", "Karte 1, B, leer", "Computer, N, frei", "Aktuelles Spiel, Buchstabe T",
                  "Buchstabe T, B Zeile 1, im Muster", ", nicht markiert", "Weiter"}),
    [](const auto& info) { return info.param.language; });

} // namespace
