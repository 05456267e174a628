// The device's date and time, which its owner can set to anything.
#pragma once

namespace vemdrel {

class WallClock {
public:
    virtual ~WallClock() = default;

    /// Unix time in whole seconds.
    virtual double now() const = 0;
    /// The local date as the number YYYYMMDD.
    virtual int localDate() const = 0;
};

} // namespace vemdrel
