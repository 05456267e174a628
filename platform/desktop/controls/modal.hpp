// The two controls that take all input while they show: the alert box and the activity indicator.
#pragma once

#include "engine/displayObject.hpp"

#include <string>

namespace vemdrel {

/// Dims the screen and swallows touches. Its origin is the screen's centre.
class Modal : public Group {
protected:
    Modal();
};

class AlertBox : public Modal {
public:
    AlertBox(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
             std::function<void(int)> onClose);

    /// Presses the button when there is only one. A real choice is never made for the player.
    void dismiss();

private:
    double addText(const std::string& text, const std::string& font, double fontSize, double top);
    double addButtons(const std::vector<std::string>& captions, double top);
    void addButton(int index, const std::string& caption, Bounds cell);
    void close(int index);

    Ref<Group> card = add(std::make_shared<Group>());
    std::function<void(int)> onClose;
    bool hasChoice;
    bool isClosing = false;
};

class ActivityIndicator : public Modal {
public:
    ActivityIndicator();

private:
    void finalize() override { turning.cancel(); }

    Subscription turning;
};

} // namespace vemdrel
