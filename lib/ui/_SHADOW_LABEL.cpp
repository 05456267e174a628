/*
 * Builds the same text twice, a shadow and the label over it, and passes changes of text, size,
 * width or anchor to both so that they stay aligned.
 */
#include "lib/ui/_SHADOW_LABEL.hpp"

namespace vemdrel {
namespace {

Ref<Text> layer(Group* parent, const ShadowLabel::Options& options, Color color, Vec2 offset) {
    return _LABEL({options.text, options.font, options.fontSize, color, options.align, options.width, options.maxWidth},
                  {.parent = parent, .x = offset.x, .y = offset.y});
}

} // namespace

// The option's shadow colour is laid over kShadowColor, and only the shadow is shifted, by default
// 1 unit along y.
ShadowLabel::ShadowLabel(const Options& options)
    : shadow(layer(this, options, options.shadowColor.over(kShadowColor), options.shadowOffset)),
      label(layer(this, options, options.color, {})) {}

void ShadowLabel::setText(const std::string& text) {
    for (const auto& part : {shadow, label}) part->setText(text);
}

void ShadowLabel::setFontSize(double size) {
    for (const auto& part : {shadow, label}) part->setFontSize(size);
}

void ShadowLabel::setTextWidth(double width) {
    for (const auto& part : {shadow, label}) part->setWidth(width);
}

void ShadowLabel::setAnchor(double anchorX, double anchorY) {
    for (const auto& part : {shadow, label}) part->setAnchor(anchorX, anchorY);
}

} // namespace vemdrel
