// A shader program: the plain one, or one built around a filter, each with or without a mask.
#pragma once

#include "engine/render/canvas.hpp"

namespace vemdrel {

class Program {
public:
    /// The attribute locations, the same in every program.
    enum Attribute : unsigned { position, uv, color };

    /// Throws `std::runtime_error` with the compiler's message.
    Program(const Filter* filter, bool isMasked);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use(const DrawState& state, Vec2 viewport) const;

private:
    unsigned program = 0;
    int pixelScale = -1;
    int time = -1;
    int texelSize = -1;
    int pixelToMask = -1;
    std::vector<int> parameters;
};

} // namespace vemdrel
