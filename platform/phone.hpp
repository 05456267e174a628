// Everything that a phone supplies to the game, under one name.
#pragma once

#include "engine/service.hpp"

namespace vemdrel {

class Controls;
class Device;
class Files;
class Network;
class WallClock;

struct Phone {
    WallClock& clock;
    Files& files;
    Network& network;
    Device& device;
    Controls& controls;
};

inline constinit Service<Phone> phone;

} // namespace vemdrel
