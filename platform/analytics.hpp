// The analytics service. The game only starts it; what it records is its own affair.
#pragma once

#include "engine/service.hpp"

#include <string>

namespace vemdrel {

class Analytics {
public:
    struct Setup {
        bool hasInfoLog = false;
        bool hasVerboseLog = false;
        std::string build;
        std::string gameKey;
        std::string secretKey;
    };

    virtual ~Analytics() = default;

    virtual void initialize(const Setup& setup) = 0;
};

inline constinit Service<Analytics> analytics;

} // namespace vemdrel
