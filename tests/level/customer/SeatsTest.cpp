// The stage's seats: the free list, reservations and their reuse, and the uniform draw of a free seat.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "level/customer/DineArea.h"
#include "level/customer/DineAreaManager.h"
#include "level/customer/DineNumber.h"
#include "level/customer/DineNumberPool.h"
#include "level/stage/DineAreaData.h"

namespace {

// Exercises the DineAreaManager singleton on a layout of three seats, set up before a test and
// reset after it because the instance is shared. A seat leaves the free list through
// GetEmptyDineArea or, wrapped in a reservation, through GetDineNumber, and Leave or Recycle puts
// it back. Being on that list is separate from the seat's State, which the holder sets.
// Reservations themselves are pooled and reused.
class SeatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Random::InitState(7);
        seats->Init({DineAreaData{{1, 2}, 10}, DineAreaData{{3, 2}, 0}, DineAreaData{{5, 2}, -10}});
    }
    void TearDown() override {
        seats->Reset();
        engine::Log::SetEcho(true);
    }
    DineArea* Seat(int number) const { return seats->GetDineArea(number); }
    size_t FreeCount() const { return seats->EmptyDineAreaList().size(); }

    DineAreaManager* seats = DineAreaManager::Instance();
    engine::LogCapture log;
};

TEST_F(SeatsTest, EverySeatOfTheLayoutStartsEmptyAndFreeUnderItsIndex) {
    ASSERT_EQ(seats->DineAreaList().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seats->DineAreaList()[i]->AreaNumber, i);
        EXPECT_EQ(seats->DineAreaList()[i]->State, DineAreaState::Empty);
    }
    EXPECT_EQ(Seat(2)->Data.OffsetX, -10);
    EXPECT_EQ(FreeCount(), 3u);
    // TearDown resets once more after this, so Reset has to cope with a manager that is already
    // empty.
    seats->Reset();
    EXPECT_TRUE(seats->DineAreaList().empty());
    EXPECT_FALSE(seats->CanGetDineNumber());
    // Passing -1 asks for any free seat instead of a given one.
    EXPECT_EQ(seats->GetDineNumber(-1), nullptr) << "no seats, no reservation";
}

TEST_F(SeatsTest, AGivenSeatIsHandedOutOnlyWhileItExistsAndIsFree) {
    EXPECT_EQ(seats->GetEmptyDineArea(5), nullptr) << "seat 5 of a three-seat stage";
    std::shared_ptr<DineNumber> first = seats->GetDineNumber(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DineAreaAgent, Seat(1));
    EXPECT_EQ(seats->GetEmptyDineArea(1), nullptr) << "taken, though its holder has not set its state yet";
    Seat(1)->State = DineAreaState::Reserve;
    EXPECT_EQ(seats->GetEmptyDineArea(1), nullptr) << "reserved";
    EXPECT_EQ(FreeCount(), 2u);
}

TEST_F(SeatsTest, AFreedSeatIsListedOnceAndAForeignOrMissingSeatNever) {
    DineArea* seat = seats->GetEmptyDineArea(0);
    // With seat 0 taken the list holds 1 and 2; the first Leave makes it 1, 2, 0 and the second
    // must not add 0 again.
    seat->Leave();
    seat->Leave();
    EXPECT_EQ(FreeCount(), 3u);
    EXPECT_EQ(seats->EmptyDineAreaList().back(), seat) << "freed seats queue at the end";

    seats->RecycleDineArea(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无法回收空的用餐位置！！！"));
    DineArea stray;  // of no stage: it must not dangle in the free list
    stray.Leave();
    EXPECT_EQ(FreeCount(), 3u);
}

TEST_F(SeatsTest, AReturnedReservationIsQueuedOnceAndReusedOnTheNextSeat) {
    DineNumberPool& pool = seats->NumberPool();
    std::shared_ptr<DineNumber> number = seats->GetDineNumber(0);
    number->Recovery();
    EXPECT_EQ(number->DineAreaAgent, nullptr);
    // The reservation is already queued, so neither this call nor the pool's own Recovery may
    // queue it twice; a double entry would hand one object to two customers.
    number->Recovery();
    pool.Recovery(number);
    EXPECT_EQ(pool.QueuedCount(), 1u);
    std::shared_ptr<DineNumber> reused = seats->GetDineNumber(2);
    // Comparing shared pointers compares addresses, so this is the very same object, now pointed
    // at seat 2.
    EXPECT_EQ(reused, number);
    EXPECT_EQ(reused->DineAreaAgent, Seat(2));
    EXPECT_EQ(pool.QueuedCount(), 0u);
    EXPECT_NE(seats->GetDineNumber(1), number) << "an empty queue makes a new one";
    EXPECT_EQ(pool.GetDineNumber(nullptr), nullptr);
}

TEST_F(SeatsTest, AnyFreeSeatIsDrawnAboutEquallyOften) {
    std::map<int, int> drawn;
    for (int i = 0; i < 3000; ++i) {
        DineArea* seat = seats->GetEmptyDineArea(-1);
        ASSERT_NE(seat, nullptr);
        ++drawn[seat->AreaNumber];
        // Giving the seat back before the next draw keeps three candidates each time. About 1000
        // hits per seat are expected with a standard deviation near 26, so 100 is a wide margin.
        seat->Recycle();
    }
    for (int number = 0; number < 3; ++number) EXPECT_NEAR(drawn[number], 1000, 100) << "seat " << number;
    // These three draws empty the list, which makes the fourth return null.
    for (int i = 0; i < 3; ++i) EXPECT_NE(seats->GetEmptyDineArea(-1), nullptr);
    EXPECT_EQ(seats->GetEmptyDineArea(-1), nullptr) << "all taken";
}

}  // namespace
