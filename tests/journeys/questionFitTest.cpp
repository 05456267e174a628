// Every question that ships, set in the match scene's own widgets on the smallest screen.
#include "journey.hpp"

#include "src/match/quiz.hpp"
#include "src/scenes/room.hpp"
#include "src/ui/room/answerButton.hpp"
#include "src/ui/room/labelQuestion.hpp"

#include <fstream>

namespace vemdrel {
namespace {

using namespace testing;

/// From the top of the screen: where the portraits end, and where a sponsor's logo does.
constexpr double kPortraitsEnd = 110, kLogoEnd = 142;
/// A caption shrinks to stay between the marks on its button, but may not get smaller than this.
constexpr double kSmallestCaption = 12;

QuizSet shippedQuestions(const std::string& language) {
    QuizSet questions = getTutorQuizSet();
    for (const char* bank : {"level1", "level2", "level3", "level4", "realtime", "sport"}) {
        for (const Json& record : Json::parse(std::ifstream(engine->resourceDirectory + "/quiz/" + bank + ".json"))) {
            // The campaign's questions are asked in Chinese whatever the player's language.
            const Json& wording = record.at(record.contains(language) ? language : "zh_tw");
            questions.push_back({.q = wording.at("q"), .o = wording.at("o"), .p = record.value("p", "")});
        }
    }
    return questions;
}

double shownFontSize(const Text& caption) {
    TextStyle free = caption.style();
    free.maxWidth = 0;
    return free.fontSize * caption.width() / Text(caption.text(), free).width();
}

class QuestionFit : public Journey, public WithParamInterface<std::string> {};

TEST_P(QuestionFit, EveryQuestionAndOptionFitsItsPlace) {
    launch({.startup = "uiTest", .language = GetParam(), .size = {640, 960}});
    scene("uiTest");
    storyboard->loadScene("room");
    const auto room = storyboard->getScene<Room>();
    AnswerButton& button = *room->btnAns[1];
    const double buttonsStart = button.boundsInParent().yMin;

    for (const Quiz& quiz : shippedQuestions(GetParam())) {
        room->labelQuestion->setText(quiz.q);
        const Bounds text = room->labelQuestion->boundsInParent();
        EXPECT_GE(text.yMin, _TOP(quiz.p.empty() ? kPortraitsEnd : kLogoEnd)) << quiz.q;
        EXPECT_LE(text.yMax, buttonsStart) << quiz.q;
        for (const std::string& option : quiz.o) {
            button.showOption(option);
            EXPECT_GE(shownFontSize(*button.label->label), kSmallestCaption) << option;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestionFit, Values("en", "zh_tw", "th"),
                         [](const auto& row) { return row.param; });

} // namespace
} // namespace vemdrel
