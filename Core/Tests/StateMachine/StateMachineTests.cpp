#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Sources/Core/StateMachine/StateMachine.hpp"
#include "Platform/Base/Error.hpp"

namespace {

using Core::ExecutionContext;
using Core::StateMachine;
using Core::Transition;

enum class Door { open, closed, locked };
enum class Action { push, pull, lock };

struct Refused final : Base::Error {
    std::string description() const override { return "refused"; }
};

// A door that can be pushed shut, pulled open and locked when shut; pushing a shut door keeps it shut.
Door doorLogic(const Door& door, const Action& action) {
    switch (action) {
        case Action::push:
            return door == Door::locked ? Door::locked : Door::closed;
        case Action::pull:
            if (door == Door::locked) throw Refused();
            return Door::open;
        case Action::lock:
            if (door != Door::closed) throw Refused();
            return Door::locked;
    }
    throw Refused();
}

struct Recorder {
    std::vector<std::pair<Door, Door>> seen;
    auto callback() {
        return [this](const Transition<Door>& change) { seen.emplace_back(change.old, change.new_); };
    }
};

TEST(StateMachine, announcesEveryStoredStateButNeverTheInitialOne) {
    auto door = StateMachine<Door, Action>::create(Door::open, doorLogic);
    Recorder recorder;
    door->subscribe(ExecutionContext::synchronous(), recorder.callback());
    EXPECT_TRUE(recorder.seen.empty());
    door->transition(Action::push);
    door->transition(Action::push);  // same state again, still announced
    door->transition(Action::lock);
    EXPECT_EQ(door->state(), Door::locked);
    EXPECT_EQ(recorder.seen,
              (std::vector<std::pair<Door, Door>>{
                  {Door::open, Door::closed}, {Door::closed, Door::closed}, {Door::closed, Door::locked}}));
}

TEST(StateMachine, aRefusedEventChangesNothingAndTellsNobody) {
    auto door = StateMachine<Door, Action>::create(Door::locked, doorLogic);
    Recorder recorder;
    door->subscribe(ExecutionContext::synchronous(), recorder.callback());
    EXPECT_THROW(door->transition(Action::pull), Refused);
    EXPECT_EQ(door->state(), Door::locked);
    EXPECT_TRUE(recorder.seen.empty());
}

TEST(StateMachine, cancelledSubscribersHearNothingMore) {
    auto door = StateMachine<Door, Action>::create(Door::open, doorLogic);
    Recorder recorder;
    auto subscription = door->subscribe(ExecutionContext::synchronous(), recorder.callback());
    door->transition(Action::push);
    subscription.cancel();
    door->transition(Action::pull);
    EXPECT_EQ(recorder.seen.size(), 1u);
}

TEST(ReadOnlyStateMachine, showsAndObservesTheMachineAndKeepsItAlive) {
    auto door = StateMachine<Door, Action>::create(Door::open, doorLogic);
    std::weak_ptr<StateMachine<Door, Action>> watch = door;
    auto view = door->readOnly();
    Recorder recorder;
    view->subscribe(ExecutionContext::synchronous(), recorder.callback());
    door->transition(Action::push);
    door.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(view->state(), Door::closed);
    EXPECT_EQ(recorder.seen.size(), 1u);
}

}  // namespace
