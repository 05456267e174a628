// One gift in the gift list: its code, its expiry and a tick once it has been received.
#pragma once

#include "lib/uiEx.hpp"
#include "src/player/_USER.hpp"

namespace vemdrel {

class GiftRow : public Group {
public:
    using Options = Gift;
    static constexpr double kHeight = 40;

    explicit GiftRow(const Gift& gift);

    Ref<Shape> highlight;

    void showStatus(Gift::Status status) { tick->isVisible = status == Gift::Status::redeemed; }

private:
    Ref<Image> tick;
};

} // namespace vemdrel
