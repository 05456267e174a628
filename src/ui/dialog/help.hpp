// A message from the game's guide, on one page or several.
#pragma once

#include "src/ui/dialog/dialog.hpp"

namespace vemdrel {

class Figure;

class HelpDialog : public Dialog {
public:
    /// A title, text or colour that is left out stays as the last show had it.
    struct Params {
        std::optional<std::string> title;
        /// The pages.
        std::vector<std::string> text;
        std::string helper = "img/avatar/big/help.png";
        /// Of the button's label.
        Option<Color> color;
        /// For the press on the last page.
        Answer onYes;
    } params;

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;
    void exitScene() override;

private:
    bool isLastPage() const { return textIndex + 1 == pages.size(); }
    void showPage();
    void proceed();
    void turnPage();
    void slideInNextPage();

    std::vector<std::string> pages{"一二三四五六七八九零"};
    std::size_t textIndex = 0;
    Ref<Text> text;
    Ref<Figure> figure;
};

} // namespace vemdrel
