#pragma once

namespace Core {

// One change of a state machine's state.
template <class State>
struct Transition {
    State old;
    State new_;
};

}  // namespace Core
