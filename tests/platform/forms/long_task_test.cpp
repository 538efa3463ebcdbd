// A long task of the UI thread: at its steps the windows paint what changed, while the timers and
// the activation of a window wait for its end. (The window system's own exposes and input are
// checked on a real display with a playlist load.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <thread>

#include "platform/forms/forms.h"
#include "support/recording_dialogs.h"

using namespace forms;

namespace {

// A window that counts its paints and activations.
class Frm_Counted : public Form {
public:
    Frm_Counted() : Form(QStringLiteral("Frm_Counted")) { Move(1500, 1500, 3000, 1500); }
    void Form_GotFocus() override { ++focuses; }
    int paints = 0;
    int focuses = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Form::paintEvent(event);
    }
};

// The steps of a task that holds the UI thread for `ms`, each answering the window system.
void Steps(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        AnswerWindowSystem();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The event loop, until `done` or for `ms` at most.
template <class Done>
bool Until(Done done, int ms = 2000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class LongTasks : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.Show();
        Until([] { return false; }, 100);
    }
    ScopedDialogHandler dialogs;
    Frm_Counted form;
};

} // namespace

TEST_F(LongTasks, WhatTheTaskChangesInAWindowIsPaintedAtItsSteps)
{
    const int before = form.paints;
    const LongTask task;
    form.setBackColor(0x0000FF);
    Steps(150);
    EXPECT_GT(form.paints, before);
}

TEST_F(LongTasks, ATimerThatFallsDueTicksOnlyOnceTheTaskHasEnded)
{
    Timer timer(nullptr, 5, true);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    {
        const LongTask task;
        Steps(150);
        EXPECT_EQ(ticks, 0);
    }
    EXPECT_TRUE(Until([&] { return ticks > 0; }));
}

TEST_F(LongTasks, AWindowActivatedDuringTheTaskGetsTheFocusOnceItHasEnded)
{
    Frm_Counted other;
    other.Show();
    form.SetFocus();
    Until([] { return false; }, 200); // every activation asked for so far is done
    ASSERT_TRUE(form.isActiveWindow());
    const int before = other.focuses;
    {
        const LongTask task;
        other.SetFocus();
        Steps(150);
        EXPECT_TRUE(other.isActiveWindow()); // the window system's activation was answered
        EXPECT_EQ(other.focuses, before);
    }
    EXPECT_EQ(other.focuses, before); // raised by the event loop, not inside the task's last step
    EXPECT_TRUE(Until([&] { return other.focuses == before + 1; })) << other.focuses;
}
