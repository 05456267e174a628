// A question with a button for each answer.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class ConfirmDialog : public Dialog {
public:
    struct Params {
        std::string title = "TITLE";
        /// Breaks only where it holds a line break.
        std::string desc = "DESC";
        std::string icon = "img/icon/question.png";
        /// A tap beside the panel answers no.
        bool isAutoCancel = false;
        Answer onNo, onYes;
    } params;

    /// What is left out stays as it is.
    struct Error {
        std::optional<std::string> title, desc;
        Answer onYes, onNo;
    };

    void createScene() override;
    void willEnterScene() override;

    /// Turns the shown dialog red, and shakes it.
    void showError(const Error& error);
};

} // namespace vemdrel
