// What the faces that mirror the Review controller for QML share: how long the message bar
// shows the texts they announce, and the step that brings a mirrored property up to date.
#pragma once

#include <utility>

namespace tallyvane {

// How long the message bar shows a text that a face announces (transientMessage), in ms.
inline constexpr int kMessageDuration = 4000;

// Stores a new value; true when it differs from the old one, so the change is to be announced.
template <class T>
bool updateMirrored(T& member, T value) {
    if (member == value) return false;
    member = std::move(value);
    return true;
}

}  // namespace tallyvane
