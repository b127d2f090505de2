/*
 * Drives the idle callback with a fake millisecond clock and checks when it asks for a redraw.
 * SetUp puts readClock into the shared runtime services and TearDown puts the saved services back.
 * Each test sets a rate and a clock time, calls the callback and judges the outcome by the number
 * of clock reads and the noted redraw time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/effect_callbacks.h"
#include "runtime/runtime_services.h"
#include "tests/runtime/recording_effect.h"

namespace {
std::int32_t clockNow = 0;
std::int32_t clockReads = 0;
std::int32_t readClock() {
  ++clockReads;
  return clockNow;
}

// The throttle notes the clock reading of every redraw request it makes.
class IdleThrottleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps a full copy, because the services are shared by the whole process and later tests need
    // the real clock.
    saved = runtimeServices();
    runtimeServices().elapsedMilliseconds = readClock;
    clockNow = 0;
    clockReads = 0;
  }
  void TearDown() override { runtimeServices() = saved; }

  bool idleRequestsRedraw() {
    const std::int32_t before = clockReads;
    Effect_OnIdle(instance.plux);
    // A redraw costs two clock reads, one to compare and one to note the time; a quiet idle must
    // not reach both.
    return clockReads - before == 2 && effect.lastRedrawClock == clockNow;
  }

  RuntimeServices saved;
  PluginInstance instance;
  RecordingEffect& effect = *instance.effect;
};

// Strictly more than 1000 / rate: at 40 and 1000 the interval is a whole number
// of milliseconds, where waiting exactly that long must not redraw yet.
TEST_F(IdleThrottleTest, RedrawsAfterMoreThanAThousandOverTheRateMilliseconds) {
  struct Case {
    double rate;
    std::int32_t quietAfter, redrawAfter;
  };
  // 1000 / 30 is 33.3, so 33 ms stays quiet and 34 ms redraws; 1000 / 40 is exactly 25, so 26 is
  // the first to pass.
  for (const Case& c : {Case{30.0, 33, 34}, Case{40.0, 25, 26}, Case{1000.0, 1, 2}}) {
    SCOPED_TRACE(c.rate);
    effect.redrawRate = c.rate;
    clockNow = 1000;
    EXPECT_TRUE(idleRequestsRedraw());
    clockNow = 1000 + c.quietAfter;
    EXPECT_FALSE(idleRequestsRedraw());
    EXPECT_EQ(effect.lastRedrawClock, 1000);
    clockNow = 1000 + c.redrawAfter;
    EXPECT_TRUE(idleRequestsRedraw());
    // Otherwise the next rate would start at clock 1000 with a later time, such as 1034, already
    // noted.
    effect.lastRedrawClock = 0;
  }
}

TEST_F(IdleThrottleTest, FirstIdleAfterTheResetCountsFromZero) {
  effect.redrawRate = 30.0;
  effect.lastRedrawClock = 5000;
  Effect_OnOpen(instance.plux);
  // 34 - 0 exceeds 33.3, while a kept 5000 would give a negative difference and no redraw.
  clockNow = 34;
  EXPECT_TRUE(idleRequestsRedraw());
}

TEST_F(IdleThrottleTest, RateNotAboveZeroNeverRedraws) {
  for (const double rate : {0.0, -30.0, std::numeric_limits<double>::quiet_NaN()}) {
    effect.redrawRate = rate;
    clockNow = 1000000;
    Effect_OnIdle(instance.plux);
    // The rate is tested before the clock is touched, so the count stays 0 across all three rates,
    // NaN included.
    EXPECT_EQ(clockReads, 0) << "rate " << rate;
    EXPECT_EQ(effect.lastRedrawClock, 0) << "rate " << rate;
  }
}

TEST_F(IdleThrottleTest, MouseEventsRaiseTheRateToThirty) {
  Effect_OnMouseMoved(instance.plux, 1.0, 2.0, 0);
  EXPECT_EQ(effect.redrawRate, 30.0);
  // A rate already above 30 has to survive the next mouse event.
  effect.redrawRate = 60.0;
  Effect_OnMouseDown(instance.plux, 1.0, 2.0, 2);
  EXPECT_EQ(effect.redrawRate, 60.0);
}
}  // namespace
