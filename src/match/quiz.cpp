/*
 * Carries questions from raw JSON to a form that can be played. `checkQuizSetFormat` judges the
 * JSON before it is converted, and `processQuizSet` then works on the converted questions. An `a`
 * of 0 marks a question whose right option still comes first, and it is left out when written, so
 * that a stored set passes the check again.
 */
#include "src/match/quiz.hpp"

#include "lib/fileSystem.hpp"
#include "lib/i18n.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/numbers.hpp"
#include "lib/kelvoEx/text.hpp"
#include "src/data/storedForm.hpp"

namespace vemdrel {

namespace {

/// Older questions still name this logo by the file it once was.
constexpr std::string_view kRenamedLogo = "KAVO.jpg";

// 2.5 fails, and so does 0: a question that is still to be shuffled must leave `a` out.
bool isAnswer(const Json& json) {
    double a = 0;
    return readJson(json, a) && (a == 1 || a == 2 || a == 3 || a == 4);
}

bool isWellFormed(const Json& record) {
    const Json &options = field(record, "o"), &a = field(record, "a");
    return field(record, "c2").is_string() && field(record, "q").is_string() && options.is_array() &&
           options.size() == 4 && std::ranges::all_of(options, &Json::is_string) && (a.is_null() || isAnswer(a));
}

/// The name comes from a server and becomes part of a path, so one with a folder in it is dropped.
std::string tidyLogoName(std::string name) {
    name = trim(name);
    // This comparison is case-sensitive, so it has to come before `toLower`. Other .jpg names keep
    // their ending.
    if (name == kRenamedLogo) name = replaceAll(name, ".jpg", ".png");
    name = replaceAll(toLower(name), ".gif", ".png");
    return isPlainFileName(name) ? name : "";
}

void shuffleOptions(Quiz& quiz) {
    // A copy, because the shuffle moves the options. If two options share the right text, the
    // first of them becomes the answer.
    const std::string right = quiz.o.front();
    shuffle(quiz.o);
    quiz.a = 1 + static_cast<int>(std::ranges::find(quiz.o, right) - quiz.o.begin());
}

// Shared by reading and writing, so that both use the same keys.
void quizFields(auto&& visit, auto& quiz) {
    visit("id", quiz.id)("c2", quiz.c2)("q", quiz.q)("o", quiz.o)("a", quiz.a)("lv", quiz.lv);
    visit("p", quiz.p)("v", quiz.v)("vx", quiz.vx);
}

} // namespace

bool checkQuizSetFormat(const Json& set) {
    const bool isSound = set.is_array() && std::ranges::all_of(set, isWellFormed);
    if (!isSound) echo("[_QUIZ] checkQuizSetFormat FAILED");
    return isSound;
}

QuizSet processQuizSet(QuizSet set) {
    for (Quiz& quiz : set) {
        quiz.q = trim(quiz.q);
        quiz.v = trim(quiz.v);
        quiz.p = tidyLogoName(quiz.p);
        // Shuffling sets `a`, so processing a set twice does not move the options again.
        if (quiz.a == 0) shuffleOptions(quiz);
    }
    return set;
}

QuizSet getTutorQuizSet() {
    QuizSet set;
    for (const auto& [c2, q, o] : i18n->tutorQuizSet()) set.push_back({.c2 = c2, .q = q, .o = o});
    return set;
}

std::optional<std::string> quizLogoPath(const std::string& src, const Quiz& quiz) {
    if (!isPlainFileName(quiz.p)) return {};
    return "logo/" + src + "/" + quiz.p;
}

void to_json(Json& json, const Quiz& quiz) {
    quizFields(FieldWriter(json), quiz);
    if (quiz.a == 0) json.erase("a");
    for (const char* key : {"p", "v", "vx"})
        if (json[key].get_ref<const std::string&>().empty()) json.erase(key);
}

void from_json(const Json& json, Quiz& quiz) { quizFields(FieldReader(json), quiz); }

} // namespace vemdrel
