// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's side of the platform: timers, screen, window frames and placement,
// and the game's own pictures.
#include "tests/support/qt_fixture.h"

#include "window/shell/qt/font_database_ahead.h"
#include "window/shell/qt/game_pictures.h"

#include <QLabel>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <sched.h>

using namespace bingo;
using namespace std::chrono_literals;

namespace {

struct TimerDriverTest : ::testing::Test {
    QtScheduler scheduler;
    int ticks = 0;
    std::unique_ptr<TimerDriver> driver = scheduler.makeTimer([this] { ++ticks; });
    const QTimer& timer = dynamic_cast<QtTimerDriver&>(*driver).timer();

    // Holds the event loop up, as a long handler would.
    static void busyFor(std::chrono::milliseconds span) { std::this_thread::sleep_for(span); }
};

TEST_F(TimerDriverTest, TimersArePreciseSoFiveSecondsAreNotCutShort)
{
    driver->start(5000ms);
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timer.interval(), 5000);
    EXPECT_TRUE(timer.isActive());
    EXPECT_FALSE(timer.isSingleShot());
}

TEST_F(TimerDriverTest, StopAndAZeroIntervalLeaveNoTimerRunning)
{
    driver->start(3000ms);
    driver->stop();
    EXPECT_FALSE(timer.isActive());
    driver->start(0ms);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(TimerDriverTest, TickComesOnlyFromTheEventLoopAndLateTicksDoNotPileUp)
{
    driver->start(1ms);
    busyFor(30ms);
    EXPECT_EQ(ticks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerDriverTest, StopDropsATickThatIsDueButNotDelivered)
{
    driver->start(1ms);
    busyFor(10ms);
    driver->stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

// While the binding waits for the window manager inside a handler, ticks
// wait too: one comes afterwards, none for a timer stopped meanwhile.
TEST_F(TimerDriverTest, TicksDueWhileHeldComeOnceAfterwardsAndNotForAStoppedTimer)
{
    driver->start(1ms);
    {
        const HeldTicks held;
        busyFor(10ms);
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        EXPECT_EQ(ticks, 0);
        driver->start(5000ms); // no tick of its own in the test's time
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);

    driver->start(1ms);
    {
        const HeldTicks held;
        busyFor(10ms);
        QCoreApplication::processEvents();
        driver->stop();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

struct PlatformTest : QtFixture {
    static FrameExtents pixelsOf(FrameExtents twips)
    {
        return {twips.left / 15, twips.top / 15, twips.right / 15, twips.bottom / 15};
    }
    int menuBarOf(FormWindow& window)
    {
        return window.clientArea().geometry().top();
    }
};

TEST_F(PlatformTest, ScreenIsTheOffscreenScreenInTwips)
{
    const TwipSize screen = qt.windows().screenSize();
    EXPECT_EQ(screen.width, 1024 * 15);
    EXPECT_EQ(screen.height, 768 * 15);
}

TEST_F(PlatformTest, BeforeAnyWindowIsShownTheFrameIsJustTheMenuBar)
{
    Form& form1 = make(form1Layout().form);
    Form& logo = make(frmLogoLayout());
    const FrameExtents beforeShown = pixelsOf(qt.windows().frameOf(form1));
    EXPECT_EQ(pixelsOf(qt.windows().frameOf(logo)), (FrameExtents{0, 0, 0, 0}));
    EXPECT_EQ(beforeShown.left, 0);
    EXPECT_EQ(beforeShown.right, 0);
    EXPECT_EQ(beforeShown.bottom, 0);
    // Measured on a stand-in bar, it must match the bar the window gets.
    EXPECT_EQ(beforeShown.top, menuBarOf(show(form1)));
    EXPECT_GT(beforeShown.top, 10);
}

TEST_F(PlatformTest, FrameSeenOnAShownWindowIsTheEstimateForTheNextOne)
{
    FormWindow& splash = open(frmLogoLayout());
    const QMargins frame = splash.windowFrame();
    ASSERT_FALSE(frame.isNull()); // the offscreen platform draws a thin frame
    Form& form1 = make(form1Layout().form);
    const FrameExtents estimate = pixelsOf(qt.windows().frameOf(form1));
    FormWindow& window = show(form1);
    EXPECT_EQ(estimate, (FrameExtents{double(frame.left()), double(frame.top() + menuBarOf(window)),
                                      double(frame.right()), double(frame.bottom())}));
    EXPECT_EQ(pixelsOf(qt.windows().frameOf(form1)), estimate);
}

TEST_F(PlatformTest, PlacedWindowAppearsWhereItsFormSaysAndFollowsMoves)
{
    Form& form = make(frmBingo800Layout().form);
    form.setLeft(1500);
    form.setTop(1522.5); // half a pixel rounds away
    FormWindow& window = show(form);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(100, 102));
    form.setLeft(3000);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(200, 102));
}

TEST_F(PlatformTest, WindowCentredByItsLoadStepIsPlacedBeforeItIsFirstShown)
{
    Form& splash = make(frmLogoLayout());
    splash.onLoad = [&splash] { splash.centreOnScreen(); };
    // Where the window stands when Qt first shows it: a move after that
    // would show it elsewhere first.
    struct ShowSpy : QObject {
        bool placed = false;
        QPoint at;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window != nullptr && window->objectName() == "frmLogo" &&
                event->type() == QEvent::Show) {
                placed = window->testAttribute(Qt::WA_Moved);
                at = window->geometry().topLeft();
            }
            return false;
        }
    } spy;
    qApp->installEventFilter(&spy); // the window is only built by the first show
    FormWindow& window = show(splash);
    qApp->removeEventFilter(&spy);
    // No frame is known before the first window: the outer window is taken
    // to be the client area, and 247.5 rounds to 248.
    const QPoint centred((1024 - 446) / 2, 248);
    EXPECT_TRUE(spy.placed);
    EXPECT_EQ(spy.at, centred);
    EXPECT_EQ(window.frameGeometry().topLeft(), centred);
}

// A window manager that says a window's frame only as it takes the window
// on: the shown splash, centred by no frame, is centred again by its own,
// by where its client area stands.
TEST_F(PlatformTest, FrameFoundOnlyOnceShownCentresTheWindowAgainByIt)
{
    Form& splash = make(frmLogoLayout());
    splash.onLoad = [&splash] { splash.centreOnScreen(); };
    FormWindow& window = show(splash);
    window.frameFound(QMargins(0, 41, 0, 0));
    EXPECT_EQ(window.geometry().topLeft(), QPoint((1024 - 446) / 2, (768 - 273 - 41) / 2 + 41));
    EXPECT_EQ(pixelsOf(qt.windows().frameOf(splash)), (FrameExtents{0, 41, 0, 0}));
}

// Notes how many sounds the player had been handed when a widget was first
// redrawn.
struct FirstRedraw final : QObject {
    explicit FirstRedraw(const std::vector<std::string>& played) : played(played) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !soundsBefore)
            soundsBefore = played.size();
        return false;
    }
    const std::vector<std::string>& played;
    std::optional<std::size_t> soundsBefore;
};

TEST_F(PlatformTest, SoundsReachThePlayerInTheirOrderOnceTheRedrawAskedForWithThemIsOut)
{
    Form& form = make(form1Layout().form);
    auto& cell = widget<QLabel>(show(form), "lblCard1(3)");
    FirstRedraw redraw(sound.played);
    cell.installEventFilter(&redraw);
    // As a click's handler does: a sound, then a change on the screen.
    qt.platform().sound.play(Cue::Click);
    form.labels("lblCard1")[3].setBackColour(palette(9));
    qt.platform().sound.play(Cue::Applause);
    EXPECT_TRUE(sound.played.empty());
    for (int pass = 0; pass < 10 && sound.played.size() < 2; ++pass)
        QCoreApplication::processEvents();
    EXPECT_EQ(sound.played, (std::vector<std::string>{"click.wav", "applause.wav"}));
    EXPECT_EQ(redraw.soundsBefore, 0u);
}

// The splash's own sound is asked for before the splash is drawn: the
// sound player, and its library, start only after that drawing.
TEST_F(PlatformTest, SoundsAskedForBeforeTheFirstWindowIsDrawnWaitForThatDrawing)
{
    qt.platform().sound.play(Cue::Logo);
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    EXPECT_TRUE(sound.played.empty());
    open(frmLogoLayout());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sound.played.empty(); }, 5000))
        << "the sound never reached the player";
    EXPECT_EQ(sound.played, std::vector<std::string>{"logo.wav"});
}

// The bell comes with the sound player, once the first window is drawn; a
// beep before then rings once, as soon as it is there.
TEST_F(PlatformTest, TheBeepRingsTheDesktopsBell)
{
    qt.platform().beeper.beep();
    EXPECT_EQ(bell.rings, 0);
    open(frmLogoLayout());
    ASSERT_TRUE(QTest::qWaitFor([this] { return bell.rings > 0; }, 5000))
        << "the bell held for the first drawing never rang";
    qt.platform().beeper.beep();
    EXPECT_EQ(bell.rings, 2);
}

// The player finds out on its worker that no bell sound can be played; the
// window system's bell is Qt's, rung on the event loop only.
TEST_F(PlatformTest, WhereTheDesktopsBellIsNotPlayedTheWindowSystemsRingsOnTheEventLoop)
{
    std::vector<QThread*> rungOn;
    QtBeeper beeper(bell, [&rungOn] { rungOn.push_back(QThread::currentThread()); });
    beeper.beep();
    ASSERT_EQ(bell.rings, 1);
    ASSERT_TRUE(bell.notPlayed);
    std::thread(bell.notPlayed).join();
    EXPECT_TRUE(rungOn.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(rungOn, std::vector<QThread*>{QCoreApplication::instance()->thread()});
}

TEST_F(PlatformTest, WindowToComeIsBuiltOnceTheFirstWindowIsDrawnAndIsNotLoaded)
{
    Form& splash = make(frmLogoLayout());
    Form& form1 = make(form1Layout().form);
    bool loaded = false;
    form1.onLoad = [&loaded] { loaded = true; };
    int asked = 0;
    qt.startUp().prepareInIdleTime([&asked, &form1] {
        ++asked;
        return &form1;
    });
    splash.show();
    // Nothing is asked for or built before the splash is drawn.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(qt.windows().windowOf(form1), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this, &form1] { return qt.windows().windowOf(form1); }, 5000))
        << "the window to come was not built";
    EXPECT_EQ(asked, 1);
    FormWindow* window = qt.windows().windowOf(form1);
    EXPECT_TRUE(window->hasControls());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(loaded);
}

TEST_F(PlatformTest, EndingTheProgramEndsTheEventLoopAtOnce)
{
    QTimer::singleShot(0, [this] { qt.windows().endProgram(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// Whether the program may run on a second CPU is its affinity's to say,
// as taskset or a container's CPU set gives it.
TEST(FontDatabaseAhead, ReadsOnAThreadOnlyWhereTheProgramMayRunOnASecondCpu)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            cpus.push_back(cpu);
    const auto startedOn = [](std::vector<int> some) {
        cpu_set_t held;
        CPU_ZERO(&held);
        for (const int cpu : some)
            CPU_SET(cpu, &held);
        EXPECT_EQ(sched_setaffinity(0, sizeof held, &held), 0);
        FontDatabaseAhead ahead;
        ahead.start();
        return ahead.started();
    };
    EXPECT_FALSE(startedOn({cpus.front()}));
    if (cpus.size() > 1) {
        EXPECT_TRUE(startedOn({cpus[0], cpus[1]}));
    }
    EXPECT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

TEST(GamePictures, IconIsA32PixelBallIn16ColoursWithTransparentCorners)
{
    const QImage icon = gameIcon();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_EQ(icon.colorCount(), 16);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

TEST(GamePictures, SplashPictureIs165By278In256Colours)
{
    const QImage picture = splashPicture();
    EXPECT_EQ(picture.size(), QSize(165, 278));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_EQ(picture.colorCount(), 256);
    // Drawn in the table's own colours, so many of them are really used.
    QSet<int> used;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            used.insert(picture.pixelIndex(x, y));
    EXPECT_GT(used.size(), 150);
}

} // namespace
